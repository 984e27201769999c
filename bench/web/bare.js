// The bare page's one script (bench/web/run.py writes the page from the program's, the same
// markup and CSS): each button draws its picture with plain canvas 2D code (plain.js).
'use strict';

(function() {
  var win = document.querySelector('.coordinates-window');
  var buttons = win.querySelectorAll('button');
  var ctx = win.querySelector('canvas').getContext('2d', {alpha: false});
  ctx.font = '12px system-ui, sans-serif';
  buttons[0].addEventListener('click', function() { PlainPictures.mathematical(ctx); });
  buttons[1].addEventListener('click', function() { PlainPictures.computer(ctx); });
  buttons[0].focus();
  // Ready for a press: the mark the bench waits for on both pages.
  win.style.visibility = 'visible';
})();
