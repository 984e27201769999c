// The window as the page's HTML carries it, before the program takes it over (web/library.js):
// Button1 has the focus as the program would give it, the window fits a narrow screen as
// web/embed.js fits it, each press on a button is kept, in order, for the program, and the
// program's script runs once the window is painted.
(function() {
  var win = document.currentScript.previousElementSibling;
  var buttons = [].slice.call(win.getElementsByTagName('button'));
  var presses = [];
  var click = function(event) {
    var at = buttons.indexOf(event.target);
    if (at >= 0) presses.push(at);
  };
  var press = function(event) {
    if (buttons.indexOf(event.target) < 0) event.preventDefault();
  };
  win.addEventListener('click', click);
  win.addEventListener('mousedown', press);
  // The fit and the focus in the first frame's own update, before its paint: asked for here,
  // while the page is parsed, each would lay the page out once more.
  var prepare = function() {
    if (self.CoordinatesEarly === null) return;  // the program has taken the window already
    var width = document.documentElement.clientWidth, own = parseInt(win.style.width, 10);
    if (width > 0 && width < own) win.style.zoom = String(width / own);
    if (window.self === window.top && buttons.length) buttons[0].focus();
  };
  // Added at once, the program's script would run as soon as it is there, before the first frame
  // when it comes from the cache, and hold the paint back by its running time. It is added after
  // the first frame instead (or at most 100 ms on, where no frames are drawn).
  var program = document.querySelector('meta[name=coordinates-program]'), started = false;
  // Its fetch starts now, beside the .wasm's: a preload that this script adds, which the
  // policy's 'strict-dynamic' lets through as it lets through the script added below.
  var preload = document.createElement('link');
  preload.rel = 'preload';
  preload.as = 'script';
  preload.href = program.content;
  document.head.appendChild(preload);
  var start = function() {
    if (started) return;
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
  // The program takes the window once: from then on its own listeners answer.
  self.CoordinatesEarly = {
    window: win,
    take: function() {
      self.CoordinatesEarly = null;
      win.removeEventListener('click', click);
      win.removeEventListener('mousedown', press);
      return presses;
    }
  };
})();
