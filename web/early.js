// The window as the page's HTML carries it, before the program takes it over (web/library.js):
// Button1 has the focus as the program would give it, the window fits a narrow screen as
// web/embed.js fits it, and each press on a button is kept, in order, for the program.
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
  var width = document.documentElement.clientWidth, own = parseInt(win.style.width, 10);
  if (width > 0 && width < own) win.style.zoom = String(width / own);
  if (window.self === window.top && buttons.length) buttons[0].focus();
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
