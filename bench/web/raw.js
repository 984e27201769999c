// The two pictures drawn straight with the canvas 2D API, as the baseline of press to picture:
// the same pixels as the program's, from the fewest canvas calls that give them.
'use strict';

var RawPictures = (function() {
  // A 3-pixel line with round ends, from (x1, y1) to (x2, y2) with x1 <= x2 and y1 <= y2, covers
  // one pixel more on every side: one rectangle.
  function line(ctx, x1, y1, x2, y2) {
    ctx.fillRect(x1 - 1, y1 - 1, x2 - x1 + 3, y2 - y1 + 3);
  }

  function label(ctx, x, y, text) {
    var m = ctx.measureText(text);
    var ascent = Math.ceil(m.fontBoundingBoxAscent);
    ctx.fillStyle = '#fff';
    ctx.fillRect(x, y, Math.ceil(m.width), ascent + Math.ceil(m.fontBoundingBoxDescent));
    ctx.fillStyle = '#000';
    ctx.fillText(text, x, y + ascent);
    ctx.fillStyle = '#f00';
  }

  function prepare(ctx) {
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, 300, 200);
    ctx.fillStyle = '#f00';
  }

  return {
    mathematical: function(ctx) {
      prepare(ctx);
      line(ctx, 0, 100, 300, 100);
      line(ctx, 150, 0, 150, 200);
      for (var x = 0; x <= 300; x += 50) {
        line(ctx, x, 95, x, 105);
        label(ctx, x, 105, String(x - 150));
      }
      for (var y = 50; y <= 250; y += 50) {
        line(ctx, 145, y, 155, y);
        label(ctx, 155, y - 15, String(100 - y));
      }
    },
    computer: function(ctx) {
      prepare(ctx);
      line(ctx, 0, 0, 0, 200);
      line(ctx, 0, 0, 300, 0);
      for (var x = 0; x <= 300; x += 50) {
        line(ctx, x, 0, x, 10);
        label(ctx, x, 10, String(x));
      }
      for (var y = 50; y <= 250; y += 50) {
        line(ctx, 0, y, 10, y);
        label(ctx, 10, y, String(y));
      }
    }
  };
})();
