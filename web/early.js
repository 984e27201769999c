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
  // What would hold the first paint back waits until the first frame is drawn (or at most
  // 100 ms, where no frames are drawn): the program's script, which would run as soon as it is
  // there, before that frame when it comes from the cache, and the .wasm's compile, which
  // shares the processor with the paint.
  var waiting = [];
  var painted = function() {
    var run = waiting;
    waiting = null;
    if (run) run.forEach(function(then) { then(); });
  };
  var afterPaint = function(then) {
    if (waiting) {
      waiting.push(then);
    } else {
      then();
    }
  };
  requestAnimationFrame(function() {
    prepare();
    setTimeout(painted);
  });
  setTimeout(painted, 100);
  // Both are fetched now, the script by a preload that this script adds, which the policy's
  // 'strict-dynamic' lets through as it lets through the script added later.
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
  afterPaint(start);
  // The .wasm is compiled on the browser's own threads while the script is read, where the page
  // may fetch it (not from a file, nor in a frame sandboxed into an opaque origin); the program's
  // start (web/start.js) takes the response and the module, or on a failure the response alone,
  // and says what went wrong.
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
        return new Promise(afterPaint).then(function() {
          return WebAssembly.compileStreaming(fetched.clone());
        }).catch(function() { return null; });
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
