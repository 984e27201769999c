// The window as the page's HTML carries it, before the program takes it over (web/library.js):
// Button1 has the focus as the program would give it, the window fits a narrow screen as
// web/embed.js fits it, each press on a button is kept, in order, for the program, and the
// program's script runs once the window is painted. Run in the page's head, so that the
// program's files are asked for as soon as the page's own text is read.
(function() {
  var win = null, buttons = [], presses = [];
  var find = function() {
    if (win) return;
    win = document.querySelector('.coordinates-window');
    if (win) buttons = [].slice.call(win.getElementsByTagName('button'));
  };
  var click = function(event) {
    find();
    var at = buttons.indexOf(event.target);
    if (at >= 0) presses.push(at);
  };
  var press = function(event) {
    find();
    if (win && win.contains(event.target) && buttons.indexOf(event.target) < 0) {
      event.preventDefault();
    }
  };
  document.addEventListener('click', click);
  document.addEventListener('mousedown', press);
  // A page that arrives in parts (a slow network) may draw a frame before its window is read:
  // what needs the window waits until the page is parsed.
  var parsed = function(then) {
    if (document.readyState != 'loading') return true;
    document.addEventListener('DOMContentLoaded', then);
    return false;
  };
  // The fit and the focus in the first frame's own update, before its paint: asked for while
  // the page is parsed, each would lay the page out once more.
  var prepare = function() {
    if (self.CoordinatesEarly === null) return;  // the program has taken the window already
    if (!parsed(prepare)) return;
    find();
    if (!win) return;
    var width = document.documentElement.clientWidth, own = parseInt(win.style.width, 10);
    if (width > 0 && width < own) win.style.zoom = String(width / own);
    if (window.self === window.top && buttons.length) buttons[0].focus();
  };
  // Added at once, the program's script would run as soon as it is there, before the first frame
  // when it comes from the cache, and hold the paint back by its running time. It is added after
  // the first frame instead (or at most 100 ms on, where no frames are drawn), but fetched now,
  // beside the .wasm: by a preload that this script adds, which the policy's 'strict-dynamic'
  // lets through as it lets through the script added below.
  var program = document.querySelector('meta[name=coordinates-program]'), started = false;
  var preload = document.createElement('link');
  preload.rel = 'preload';
  preload.as = 'script';
  preload.href = program.content;
  document.head.appendChild(preload);
  var start = function() {
    if (started || !parsed(start)) return;
    started = true;
    var script = document.createElement('script');
    script.src = program.content;
    document.head.appendChild(script);
  };
  requestAnimationFrame(function() {
    prepare();
    setTimeout(start);
  });
  setTimeout(start, 100);
  // The .wasm is compiled while the window is painted, on the browser's own threads, where the
  // page may fetch it (not from a file, nor in a frame sandboxed into an opaque origin); the
  // program's start (web/start.js) takes the response and the module, or on a failure the
  // response alone, and says what went wrong.
  var wasm = null;
  if (/^https?:$/.test(location.protocol) && self.origin != 'null' &&
      typeof WebAssembly == 'object' && WebAssembly.compileStreaming) {
    var response = fetch(program.content.replace(/\.js$/, '.wasm'), {credentials: 'same-origin'});
    // Its failure is the program's start's to report, once it runs.
    response.catch(function() {});
    wasm = {
      response: response,
      module: response.then(function(fetched) {
        if (!fetched.ok || !/^application\/wasm\b/.test(fetched.headers.get('Content-Type') || '')) {
          return null;
        }
        return WebAssembly.compileStreaming(fetched.clone()).catch(function() { return null; });
      }, function() { return null; })
    };
  }
  // The program takes the window once: from then on its own listeners answer.
  self.CoordinatesEarly = {
    get window() {
      find();
      return win;
    },
    wasm: wasm,
    take: function() {
      self.CoordinatesEarly = null;
      document.removeEventListener('click', click);
      document.removeEventListener('mousedown', press);
      return presses;
    }
  };
})();
