// Press to picture in one page: a click on the program's button until its picture is on the
// page's canvas and read back, against a click on a button that draws the same picture straight
// with the canvas 2D API.
'use strict';

var PressBench = (function() {
  // The straight side as a press too: a button of its own whose click draws the picture and asks
  // for the repaint once the click has been handled, as the program's button does.
  function rawSide(font, draw) {
    var surface = document.createElement('canvas');
    surface.width = 300;
    surface.height = 200;
    var ctx = surface.getContext('2d', {alpha: false});
    ctx.font = font;
    var shown = document.createElement('canvas');
    shown.width = 300;
    shown.height = 200;
    shown.style.imageRendering = 'pixelated';
    document.body.appendChild(shown);
    var shownCtx = shown.getContext('2d');
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = 'raw';
    document.body.appendChild(button);
    button.addEventListener('click', function() {
      draw(ctx);
      queueMicrotask(function() { shownCtx.drawImage(surface, 0, 0); });
    });
    return {button: button, shown: shown, shownCtx: shownCtx};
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
    var raw = rawSide('12px system-ui, sans-serif', RawPictures[which]);
    var program = [], straight = [];
    var imageCtx = image.getContext('2d');
    var pressProgram = function() { return press(button, imageCtx); };
    var pressRaw = function() { return press(raw.button, raw.shownCtx); };
    await block(pressProgram, warmup);
    await block(pressRaw, warmup);
    // Blocks of 25 presses, the two sides taking turns and either going first in turn; each pair
    // of blocks gives one ratio.
    var ratios = [];
    for (var done = 0; done < presses; done += 25) {
      var ours, theirs;
      if (program.length % 2 == 0) {
        ours = await block(pressProgram, 25);
        theirs = await block(pressRaw, 25);
      } else {
        theirs = await block(pressRaw, 25);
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
      raw: median(straight),
      ratio: median(ratios),
      differing: differing(pixels(image), pixels(raw.shown))
    };
  }

  return {run: run};
})();
