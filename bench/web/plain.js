// The floor of the web press: both pictures as a plain canvas 2D program draws them, straight on a
// canvas on the page, each label measured where its cell needs its width.
'use strict';

var PlainPictures = (function() {
  // A crisp line 3 pixels wide with round ends: on pixels, its round ends are square, and
  // along an axis it is one rectangle a pixel larger on every side.
  function line(ctx, x1, y1, x2, y2) {
    ctx.fillStyle = '#f00';
    ctx.fillRect(Math.min(x1, x2) - 1, Math.min(y1, y2) - 1, Math.abs(x2 - x1) + 3,
                 Math.abs(y2 - y1) + 3);
  }

  // A number in black on white, the white hiding what lies beneath; (x, y) is its top-left corner.
  function number(ctx, x, y, value) {
    var text = String(value);
    var m = ctx.measureText(text);
    var ascent = Math.ceil(m.fontBoundingBoxAscent);
    ctx.fillStyle = '#fff';
    ctx.fillRect(x, y, Math.ceil(m.width), ascent + Math.ceil(m.fontBoundingBoxDescent));
    ctx.fillStyle = '#000';
    ctx.fillText(text, x, y + ascent);
  }

  function clear(ctx) {
    ctx.fillStyle = '#fff';
    ctx.fillRect(0, 0, 300, 200);
  }

  return {
    mathematical: function(ctx) {
      clear(ctx);
      line(ctx, 0, 100, 300, 100);
      line(ctx, 150, 0, 150, 200);
      for (var x = 0; x <= 300; x += 50) {
        line(ctx, x, 95, x, 105);
        number(ctx, x, 105, x - 150);
      }
      for (var y = 50; y <= 250; y += 50) {
        line(ctx, 145, y, 155, y);
        number(ctx, 155, y - 15, 100 - y);
      }
    },
    computer: function(ctx) {
      clear(ctx);
      line(ctx, 0, 0, 0, 200);
      line(ctx, 0, 0, 300, 0);
      for (var x = 0; x <= 300; x += 50) {
        line(ctx, x, 0, x, 10);
        number(ctx, x, 10, x);
      }
      for (var y = 50; y <= 250; y += 50) {
        line(ctx, 0, y, 10, y);
        number(ctx, 10, y, y);
      }
    }
  };
})();
