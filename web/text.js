// The texts the program draws: each handed over once, measured once per font, drawn in its cell.
var CoordinatesTextLibrary = {
  $Texts__deps: ['$Page', '$Pen'],
  $Texts: {
    // A text's handle is its index; the program clears them all at once.
    all: null,

    // A text's cell in the surface's font: the advance width by the font's line height, in whole
    // pixels, and where the baseline lies. Measured once per text and font: the text keeps the
    // cell of the font it was last drawn in at hand, and those of any others in a map.
    cell: function(s, text) {
      var t = Texts.all[text];
      if (t.font === s.font) return t.cell;
      var cells = t.fonts || (t.fonts = new Map());
      var cell = cells.get(s.font);
      if (!cell) {
        var metrics = s.ctx.measureText(t.string);
        var ascent = Math.ceil(metrics.fontBoundingBoxAscent);
        cell = {width: Math.ceil(metrics.width), ascent: ascent,
                height: ascent + Math.ceil(metrics.fontBoundingBoxDescent)};
        cells.set(s.font, cell);
      }
      t.font = s.font;
      t.cell = cell;
      return cell;
    }
  },

  coordinates_text_new__deps: ['$Texts'],
  coordinates_text_new: function(utf8, length) {
    var texts = Texts.all || (Texts.all = []);
    texts.push({string: UTF8ToString(utf8, length), font: null, cell: null, fonts: null});
    return texts.length - 1;
  },

  coordinates_texts_clear__deps: ['$Texts'],
  coordinates_texts_clear: function() {
    Texts.all = [];
  },

  coordinates_surface_text__deps: ['$Page', '$Pen', '$Texts'],
  coordinates_surface_text: function(surface, x, y, text, color, background) {
    var s = Page.surfaces[surface], cell = Texts.cell(s, text);
    Page.changed(s);
    Pen.fill(s, background);
    s.ctx.fillRect(x, y, cell.width, cell.height);
    Pen.fill(s, color);
    s.ctx.fillText(Texts.all[text].string, x, y + cell.ascent);
  },

  coordinates_surface_text_extent__deps: ['$Page', '$Texts'],
  coordinates_surface_text_extent: function(surface, text, width, height) {
    var cell = Texts.cell(Page.surfaces[surface], text);
    HEAP32[width >> 2] = cell.width;
    HEAP32[height >> 2] = cell.height;
  }
};

mergeInto(LibraryManager.library, CoordinatesTextLibrary);
