// Press to picture in one page: a click on the program's button until its picture is on the
// page's canvas and read back, against the same picture drawn straight with the canvas 2D API.
'use strict';

var PressBench = (function() {
  function rawCanvases(font) {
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
    return {surface: surface, ctx: ctx, shown: shown, shownCtx: shown.getContext('2d')};
  }

  // A press: the click, then the repaint the program queued for once the click has been handled,
  // then one pixel read back from the page's canvas, which waits for the drawing to be done.
  async function programPress(button, image) {
    button.click();
    await Promise.resolve();
    image.getContext('2d').getImageData(150, 100, 1, 1);
  }

  async function rawPress(raw, draw) {
    draw(raw.ctx);
    raw.shownCtx.drawImage(raw.surface, 0, 0);
    await Promise.resolve();
    raw.shownCtx.getImageData(150, 100, 1, 1);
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

  // Runs presses of one button; resolves to the median time per press of each side (ms) and
  // the number of pixels in which the two pictures differ.
  async function run(which, presses, warmup) {
    var buttons = document.querySelectorAll('.coordinates-window button');
    var image = document.querySelector('.coordinates-image');
    var button = buttons[which == 'mathematical' ? 0 : 1];
    var draw = RawPictures[which];
    var raw = rawCanvases('12px system-ui, sans-serif');
    var program = [], straight = [];
    var pressProgram = function() { return programPress(button, image); };
    var pressRaw = function() { return rawPress(raw, draw); };
    await block(pressProgram, warmup);
    await block(pressRaw, warmup);
    // Blocks of 25 presses, the two sides taking turns.
    for (var done = 0; done < presses; done += 25) {
      program.push(await block(pressProgram, 25));
      straight.push(await block(pressRaw, 25));
    }
    var median = function(values) {
      var sorted = values.slice().sort(function(a, b) { return a - b; });
      return sorted[Math.floor(sorted.length / 2)];
    };
    return {
      program: median(program),
      raw: median(straight),
      differing: differing(pixels(image), pixels(raw.shown))
    };
  }

  return {run: run};
})();
