// The page's start: how the .wasm arrives (streamed from a server, from a script beside the page
// when it is opened as a file), and one plain message in the client area when it cannot start.
(function() {
  var script = typeof document == 'object' ? document.currentScript : null;
  if (!script) return;
  var base = script.src.replace(/[?#].*$/, '').replace(/\.js$/, '');
  var wasmName = base.replace(/^.*\//, '') + '.wasm';
  // A browser fetches nothing from a file:// page, but it runs the scripts beside it. Nor may a
  // page fetch from another origin (a frame sandboxed without allow-same-origin has an opaque
  // one, every address another origin) unless the server allows it; a script it may load.
  var fromFile = location.protocol == 'file:';
  var fromScript = fromFile || self.origin == 'null' ||
      new URL(script.src, location.href).origin != self.origin;
  var state = {shown: false, failed: false};

  // What is missing and what to do, in the page's language.
  var texts = {
    wasm: 'Программе нужен WebAssembly, а этот браузер его не выполняет: он выключен или не ' +
        'поддерживается. Откройте страницу в другом браузере или попросите администратора ' +
        'включить WebAssembly.',
    fetch: 'Не удалось загрузить файл «' + wasmName + '». Проверьте подключение к сети и ' +
        'обновите страницу.',
    status: 'Сервер не отдал файл «' + wasmName + '» (ответ «STATUS»): страница выложена не ' +
        'целиком. Сообщите об этом тому, кто её выложил.',
    script: 'Не удалось загрузить файл «' + wasmName + '.js». Проверьте подключение к сети и ' +
        'обновите страницу; если это не поможет, сообщите тому, кто выложил страницу, что ' +
        'рядом с index.html нет этого файла.',
    file: 'Рядом с index.html нет файла «' + wasmName + '.js». Распакуйте архив целиком и ' +
        'снова откройте index.html.',
    error: 'Программа не запустилась из-за ошибки в браузере. Обновите страницу; если это не ' +
        'поможет, откройте её в другом браузере.'
  };

  function fail(kind, reason, detail) {
    if (state.shown || state.failed) return;
    state.failed = true;
    // Without WebAssembly the message says all there is.
    if (reason && kind != 'wasm') console.error('coordinates did not start:', reason);
    var put = function() {
      // Into the window when it is there already, else where it would have been.
      var client = document.querySelector('.coordinates-window');
      if (client) {
        client.inert = true;
        for (var child = client.firstChild; child; child = child.nextSibling) {
          child.hidden = true;
        }
      } else {
        client = document.createElement('div');
        client.className = 'coordinates-window';
        document.body.appendChild(client);
      }
      client.classList.add('coordinates-start-failure');
      client.style.visibility = 'visible';
      var message = document.createElement('p');
      message.setAttribute('role', 'alert');
      message.textContent = texts[kind].replace('STATUS', detail);
      client.appendChild(message);
    };
    if (document.body) {
      put();
    } else {
      document.addEventListener('DOMContentLoaded', put);
    }
  }

  // An error before the window shows is a start that failed; the runtime's own end is none.
  var onError = function(thrown) {
    if (state.shown || (thrown && (thrown.name == 'ExitStatus' || thrown == 'unwind'))) return;
    fail(typeof WebAssembly == 'object' ? 'error' : 'wasm', thrown);
  };
  window.addEventListener('error', function(event) {
    // Without WebAssembly the runtime stops with an error of its own as it starts ("WebAssembly
    // is not defined"): the page's message is its report.
    if (typeof WebAssembly != 'object' && !state.shown) event.preventDefault();
    onError(event.error || event.message);
  });
  window.addEventListener('unhandledrejection', function(event) { onError(event.reason); });

  Module['onAbort'] = function(what) {
    onError(what || 'abort');
  };

  // Streamed and compiled while it arrives when the server says what it is; from its bytes when
  // it does not, or when it comes from the script beside a file:// page. The page's inline script
  // (web/early.js) has fetched and compiled it already where it could.
  Module['instantiateWasm'] = function(imports, receive) {
    var compiled = function(result) {
      receive(result.instance, result.module);
    };
    var early = !fromScript && self.CoordinatesEarly && self.CoordinatesEarly.wasm;
    var started = fromScript ? carried() :
        (early ? early.response : fetch(base + '.wasm', {credentials: 'same-origin'}))
        .then(function(response) {
          if (!response.ok) {
            throw {missing: 'status', reason: response.status + ' ' + response.url,
                   detail: (response.status + ' ' + response.statusText).trim()};
          }
          if (/^application\/wasm\b/.test(response.headers.get('Content-Type') || '')) {
            return (early ? early.module : Promise.resolve(null)).then(function(module) {
              if (!module) return WebAssembly.instantiateStreaming(response, imports);
              return WebAssembly.instantiate(module, imports).then(function(instance) {
                return {instance: instance, module: module};
              });
            });
          }
          return response.arrayBuffer().then(function(bytes) {
            return WebAssembly.instantiate(bytes, imports);
          });
        }, function(reason) {
          throw {missing: 'fetch', reason: reason};
        });
    started.then(compiled).catch(function(thrown) {
      if (thrown && thrown.missing) {
        fail(thrown.missing, thrown.reason, thrown.detail);
      } else {
        onError(thrown);
      }
    });
    return {};

    function carried() {
      return new Promise(function(resolve, reject) {
        var carrier = document.createElement('script');
        carrier.src = base + '.wasm.js';
        carrier.onload = function() {
          var text = atob(self.CoordinatesWasm), bytes = new Uint8Array(text.length);
          for (var i = 0; i < text.length; ++i) bytes[i] = text.charCodeAt(i);
          self.CoordinatesWasm = null;
          resolve(WebAssembly.instantiate(bytes, imports));
        };
        carrier.onerror = function() {
          reject({missing: fromFile ? 'file' : 'script', reason: carrier.src});
        };
        document.head.appendChild(carrier);
      });
    }
  };

  // The window is up: from here on an error is the program's, shown as its own (web/library.js).
  Module['coordinatesShown'] = function() {
    state.shown = true;
  };
})();
