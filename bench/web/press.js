// Press to picture in one page: a click on the program's button until its picture is on the
// page's canvas and read back, against a click on a button that draws the same picture as a plain
// canvas 2D program does (plain.js).
'use strict';

var PressBench = (function() {
  // The plain side as a press too: a button of its own whose click draws the picture straight
  // on a canvas on the page, which the browser shows once the click has been handled.
  function plainSide(font, draw) {
    var shown = document.createElement('canvas');
    shown.width = 300;
    shown.height = 200;
    document.body.appendChild(shown);
    var ctx = shown.getContext('2d', {alpha: false});
    ctx.font = font;
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = 'plain';
    document.body.appendChild(button);
    button.addEventListener('click', function() { draw(ctx); });
    return {button: button, shown: shown, shownCtx: ctx};
  }

  // A press: the click, then the repaint queued for once the click has been handled, then one
  // pixel read back from the page's canvas, which waits for the drawing to be done. The same on
  // both sides.
  async function press(button, shownCtx) {
    button.click();
    await Promise.resolve();
    shownCtx.getImageData(150, 100, 1, 1);
  }

  // The time of a block of presses: the browser's clock is too coarse for one.
  async function block(press, count) {
    var start = performance.now();
    for (var i = 0; i < count; ++i) await press();
    return (performance.now() - start) / count;
  }

  function pixels(canvas) {
    return canvas.getContext('2d').getImageData(0, 0, 300, 200).data;
  }

  function differing(a, b) {
    var count = 0;
    for (var i = 0; i < a.length; i += 4) {
      if (a[i] != b[i] || a[i + 1] != b[i + 1] || a[i + 2] != b[i + 2]) ++count;
    }
    return count;
  }

  // Runs presses of one button; resolves to the median time per press of each side (ms), the
  // median of the paired ratios and the number of pixels in which the two pictures differ.
  async function run(which, presses, warmup) {
    var buttons = document.querySelectorAll('.coordinates-window button');
    var image = document.querySelector('.coordinates-image');
    var button = buttons[which == 'mathematical' ? 0 : 1];
    var plain = plainSide('12px system-ui, sans-serif', PlainPictures[which]);
    var program = [], straight = [];
    var imageCtx = image.getContext('2d');
    var pressProgram = function() { return press(button, imageCtx); };
    var pressPlain = function() { return press(plain.button, plain.shownCtx); };
    await block(pressProgram, warmup);
    await block(pressPlain, warmup);
    // Blocks of 25 presses, the two sides taking turns and either going first in turn; each pair
    // of blocks gives one ratio.
    var ratios = [];
    for (var done = 0; done < presses; done += 25) {
      var ours, theirs;
      if (program.length % 2 == 0) {
        ours = await block(pressProgram, 25);
        theirs = await block(pressPlain, 25);
      } else {
        theirs = await block(pressPlain, 25);
        ours = await block(pressProgram, 25);
      }
      program.push(ours);
      straight.push(theirs);
      ratios.push(ours / theirs);
    }
    var median = function(values) {
      var sorted = values.slice().sort(function(a, b) { return a - b; });
      return sorted[Math.floor(sorted.length / 2)];
    };
    return {
      program: median(program),
      plain: median(straight),
      ratio: median(ratios),
      differing: differing(pixels(image), pixels(plain.shown))
    };
  }

  return {run: run};
})();
