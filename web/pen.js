// Drawing as a desktop's pen and brush draw: every pixel exactly where a desktop puts it.
var CoordinatesPenLibrary = {
  $Pen: {
    // Colours are numbers up to 0xffffff, kept in a Map (an object would hold them as sparse
    // indices); made on first use, as the library's objects are written out as literals.
    css: function(color) {
      var colours = Pen.colours || (Pen.colours = new Map());
      var css = colours.get(color);
      if (css === undefined) {
        css = '#' + ((color & 255) << 16 | color & 0xff00 | (color >> 16) & 255 | 1 << 24)
            .toString(16).slice(1);
        colours.set(color, css);
      }
      return css;
    },
    colours: null,

    // Setting a style parses its text each time: set it only when the colour changes.
    fill: function(s, color) {
      if (s.fill === color) return;
      s.fill = color;
      s.ctx.fillStyle = Pen.css(color);
    },

    // Lines as a desktop's pen draws them, without smoothing: a pixel is the pen's when its centre
    // lies within half the pen's width of the line (so a wide pen has round ends), and a 1-pixel
    // line leaves out its last pixel. A canvas smooths every path, so straight lines are filled
    // as rectangles here; only slanted wide lines, which this program never draws, are stroked.
    // Rectangles wholly inside `covered` (left, top, right, bottom, already in the pen's colour)
    // or off the canvas change nothing and are left out.
    line: function(s, color, width, x1, y1, x2, y2, covered) {
      var ctx = s.ctx;
      if (width <= 1) {
        Pen.fill(s, color);
        return Pen.thinLine(ctx, x1, y1, x2, y2);
      }
      if (x1 != x2 && y1 != y2) {
        Pen.fill(s, color);
        Pen.setPen(ctx, color, width);
        ctx.beginPath();
        ctx.moveTo(x1 + 0.5, y1 + 0.5);
        ctx.lineTo(x2 + 0.5, y2 + 0.5);
        ctx.stroke();
        return;
      }
      var vertical = x1 == x2, at = vertical ? x1 : y1;
      var from = Math.min(vertical ? y1 : x1, vertical ? y2 : x2);
      var to = Math.max(vertical ? y1 : x1, vertical ? y2 : x2);
      var runs = Pen.penRuns(width);
      for (var i = 0; i < runs.length; i += 4) {
        var across = at + runs[i], thickness = runs[i + 1];
        var along = from + runs[i + 2], length = to - from + runs[i + 3];
        if (vertical) {
          Pen.fillRect(s, color, across, along, thickness, length, covered);
        } else {
          Pen.fillRect(s, color, along, across, length, thickness, covered);
        }
      }
    },

    fillRect: function(s, color, x, y, w, h, covered) {
      if (covered) {
        var left = Math.max(x, 0), top = Math.max(y, 0);
        var right = Math.min(x + w, s.width), bottom = Math.min(y + h, s.height);
        if (right <= left || bottom <= top) return;
        if (left >= covered[0] && top >= covered[1] && right <= covered[2] &&
            bottom <= covered[3]) {
          return;
        }
      }
      Pen.fill(s, color);
      s.ctx.fillRect(x, y, w, h);
    },

    // A wide pen's line from `from` to `to` along an axis, as rectangles across it: for each, its
    // offset and thickness across the line, and how far it starts before `from` and how much
    // longer than the line it is. Rows across the line with the same span share a rectangle.
    penRuns: function(width) {
      var all = Pen.runs || (Pen.runs = new Map());
      var known = all.get(width);
      if (known) return known;
      // An even width has its centre between two pixels, up and left of the point.
      var r = width / 2, centre = width % 2 ? 0 : -0.5, runs = [];
      for (var across = Math.floor(-r); across <= Math.ceil(r); ++across) {
        var d = across - centre;
        if (d * d > r * r) continue;
        var half = Math.sqrt(r * r - d * d);
        var first = Math.ceil(centre - half), last = Math.floor(centre + half);
        var n = runs.length;
        if (n && runs[n - 4] + runs[n - 3] == across && runs[n - 2] == first &&
            runs[n - 1] == last - first + 1) {
          ++runs[n - 3];
        } else {
          runs.push(across, 1, first, last - first + 1);
        }
      }
      all.set(width, runs);
      return runs;
    },
    runs: null,

    thinLine: function(ctx, x1, y1, x2, y2) {
      if (x1 == x2 && y1 == y2) return;
      if (x1 == x2) {
        ctx.fillRect(x1, y2 > y1 ? y1 : y2 + 1, 1, Math.abs(y2 - y1));
      } else if (y1 == y2) {
        ctx.fillRect(x2 > x1 ? x1 : x2 + 1, y1, Math.abs(x2 - x1), 1);
      } else {
        ctx.strokeStyle = ctx.fillStyle;
        ctx.lineWidth = 1;
        ctx.lineCap = 'butt';
        ctx.beginPath();
        ctx.moveTo(x1 + 0.5, y1 + 0.5);
        ctx.lineTo(x2 + 0.5, y2 + 0.5);
        ctx.stroke();
      }
    },

    setPen: function(ctx, color, width) {
      ctx.strokeStyle = Pen.css(color);
      ctx.lineWidth = width;
      ctx.lineCap = width > 1 ? 'round' : 'butt';
      ctx.lineJoin = width > 1 ? 'round' : 'miter';
    }
  },

  coordinates_surface_rectangle__deps: ['$Page', '$Pen'],
  coordinates_surface_rectangle: function(surface, x1, y1, x2, y2, pen, penWidth, brush) {
    var s = Page.surfaces[surface];
    if (x2 <= x1 || y2 <= y1) return;
    Page.changed(s);
    Pen.fill(s, brush);
    s.ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
    // The frame runs along the outermost pixels of the filled area, centred on them; a wide pen's
    // round ends make its round corners. In the brush's colour, only what it draws outside the
    // fill can change a pixel.
    var right = x2 - 1, bottom = y2 - 1;
    var covered = pen == brush ? [x1, y1, x2, y2] : null;
    if (penWidth <= 1) {
      if (covered) return;
      Pen.fill(s, pen);
      s.ctx.fillRect(x1, y1, x2 - x1, 1);
      s.ctx.fillRect(x1, bottom, x2 - x1, 1);
      s.ctx.fillRect(x1, y1, 1, y2 - y1);
      s.ctx.fillRect(right, y1, 1, y2 - y1);
      return;
    }
    Pen.line(s, pen, penWidth, x1, y1, right, y1, covered);
    Pen.line(s, pen, penWidth, right, y1, right, bottom, covered);
    Pen.line(s, pen, penWidth, right, bottom, x1, bottom, covered);
    Pen.line(s, pen, penWidth, x1, bottom, x1, y1, covered);
  },

  coordinates_surface_line__deps: ['$Page', '$Pen'],
  coordinates_surface_line: function(surface, x1, y1, x2, y2, pen, penWidth) {
    var s = Page.surfaces[surface];
    Page.changed(s);
    Pen.line(s, pen, penWidth, x1, y1, x2, y2, null);
  }
};

mergeInto(LibraryManager.library, CoordinatesPenLibrary);
