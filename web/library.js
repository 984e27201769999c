// The page's side of the web back end: canvases, elements, the error dialog, the program's end.
var CoordinatesPageLibrary = {
  $Page__deps: ['$Embed', '$ImageScaling'],
  $Page: {
    // Handles are indices into these lists; 0 is never a handle.
    surfaces: [null],
    controls: [null],
    windows: [null],
    texts: null,
    ended: false,

    add: function(list, item) {
      list.push(item);
      return list.length - 1;
    },

    // Colours are numbers up to 0xffffff, kept in a Map (an object would hold them as sparse
    // indices); made on first use, as the library's objects are written out as literals.
    css: function(color) {
      var colours = Page.colours || (Page.colours = new Map());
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
      s.ctx.fillStyle = Page.css(color);
    },

    // The platform's user-interface font at 12 px, the size of a desktop's 9-point message font.
    font: function() {
      return '12px system-ui, sans-serif';
    },

    changed: function(surface) {
      surface.pixels = null;
      surface.blank = false;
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
        Page.fill(s, color);
        return Page.thinLine(ctx, x1, y1, x2, y2);
      }
      if (x1 != x2 && y1 != y2) {
        Page.fill(s, color);
        Page.setPen(ctx, color, width);
        ctx.beginPath();
        ctx.moveTo(x1 + 0.5, y1 + 0.5);
        ctx.lineTo(x2 + 0.5, y2 + 0.5);
        ctx.stroke();
        return;
      }
      var vertical = x1 == x2, at = vertical ? x1 : y1;
      var from = Math.min(vertical ? y1 : x1, vertical ? y2 : x2);
      var to = Math.max(vertical ? y1 : x1, vertical ? y2 : x2);
      var runs = Page.penRuns(width);
      for (var i = 0; i < runs.length; i += 4) {
        var across = at + runs[i], thickness = runs[i + 1];
        var along = from + runs[i + 2], length = to - from + runs[i + 3];
        if (vertical) {
          Page.fillRect(s, color, across, along, thickness, length, covered);
        } else {
          Page.fillRect(s, color, along, across, length, thickness, covered);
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
      Page.fill(s, color);
      s.ctx.fillRect(x, y, w, h);
    },

    // A wide pen's line from `from` to `to` along an axis, as rectangles across it: for each, its
    // offset and thickness across the line, and how far it starts before `from` and how much
    // longer than the line it is. Rows across the line with the same span share a rectangle.
    penRuns: function(width) {
      var all = Page.runs || (Page.runs = new Map());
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
      ctx.strokeStyle = Page.css(color);
      ctx.lineWidth = width;
      ctx.lineCap = width > 1 ? 'round' : 'butt';
      ctx.lineJoin = width > 1 ? 'round' : 'miter';
    },

    // A text's cell in the surface's font: the advance width by the font's line height, in whole
    // pixels, and where the baseline lies. Measured once per text and font: the text keeps the
    // cell of the font it was last drawn in, and those of any others in a map.
    cell: function(s, text) {
      var t = Page.texts[text];
      if (t.font === s.font) return t;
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
      t.width = cell.width;
      t.height = cell.height;
      t.ascent = cell.ascent;
      return t;
    },

    // Draws from now on with ctx on canvas; the drawing state is set as when made, and again once
    // a lost context is restored (with its defaults). The program reads the flag itself instead
    // of asking before each drawing call.
    bind: function(s, canvas, ctx) {
      s.canvas = canvas;
      s.ctx = ctx;
      var prepare = function() {
        s.fill = 0;
        s.font = Page.font();
        ctx.fillStyle = '#000';
        ctx.font = s.font;
        ctx.textBaseline = 'alphabetic';
      };
      var update = function() {
        if (s.canDraw && s.ctx === ctx) {
          HEAP32[s.canDraw >> 2] = ctx.isContextLost && ctx.isContextLost() ? 0 : 1;
        }
      };
      prepare();
      canvas.addEventListener('contextlost', update);
      canvas.addEventListener('contextrestored', function() {
        if (s.ctx !== ctx) return;
        prepare();
        update();
      });
      update();
    },

    // An image shows a picture of its own size by drawing it straight on its canvas: the
    // browser shows nothing of a canvas before the script that draws returns, so the page still
    // shows each finished picture at once, and no copy is made. The image's canvas is opaque
    // from then on.
    adopt: function(image, s) {
      if (s.shownBy || image.adopted || image.ctx || s.width != image.width ||
          s.height != image.height) {
        return false;
      }
      var ctx = image.element.getContext('2d', {alpha: false});
      if (!ctx) return false;
      var old = s.canvas;
      image.ctx = ctx;
      image.adopted = s;
      s.shownBy = image;
      Page.bind(s, image.element, ctx);
      // A picture not drawn on yet is black, as made: there is nothing to copy.
      if (s.blank) {
        ctx.fillRect(0, 0, s.width, s.height);
      } else {
        ctx.drawImage(old, 0, 0);
      }
      return true;
    },

    // The image shows another picture or none: the one it drew takes its pixels to a canvas of
    // its own, and the image gets a fresh canvas that can be clear again.
    release: function(image) {
      var s = image.adopted;
      if (!s) return;
      image.adopted = null;
      s.shownBy = null;
      var canvas = document.createElement('canvas');
      canvas.width = s.width;
      canvas.height = s.height;
      var ctx = canvas.getContext('2d', {alpha: false});
      ctx.drawImage(image.element, 0, 0);
      Page.bind(s, canvas, ctx);
      var fresh = image.element.cloneNode(false);
      fresh.style.opacity = '';
      ImageScaling.forget(image);
      image.element.replaceWith(fresh);
      image.element = fresh;
      image.ctx = null;
      image.scaled = null;
      ImageScaling.observe(image);
    },

    repaint: function(image) {
      // The program's flag, cleared in place: no call back into the program on the way.
      HEAP8[image.repaintFlag] = 0;
      var surface = Page.surfaces[image.picture];
      if (!surface || surface.shownBy !== image) {
        var ctx = image.ctx || (image.ctx = image.element.getContext('2d'));
        // A picture is opaque: where it covers the whole image there is nothing to clear.
        if (!surface || surface.width < image.width || surface.height < image.height) {
          ctx.clearRect(0, 0, image.width, image.height);
        }
        if (surface) ctx.drawImage(surface.canvas, 0, 0);
      }
      ImageScaling.show(image);
    },

    // The name as the canvas's accessible name, the description in an element it is described by;
    // an empty text leaves the canvas without one.
    describe: function(image, text) {
      var element = image.element;
      if (text.name) {
        element.setAttribute('aria-label', text.name);
      } else {
        element.removeAttribute('aria-label');
      }
      image.description.textContent = text.description;
      if (text.description) {
        element.setAttribute('aria-describedby', image.description.id);
      } else {
        element.removeAttribute('aria-describedby');
      }
    },

    // The program describes its images after the handler that drew has returned, in a task of
    // their own, off the way from press to picture. It is not entered while a handler waits for
    // the error dialog: the text of what was drawn before it opened is handed over then.
    dialogsOpen: 0,
    describeTimer: 0,
    describeSoon: function() {
      if (Page.describeTimer) return;
      Page.describeTimer = setTimeout(function() {
        Page.describeTimer = 0;
        if (Page.ended) return;
        if (Page.dialogsOpen) return;
        Module['_coordinates_describe_images']();
      });
    },

    focusNext: function(win, from, step) {
      var buttons = win.buttons.filter(function(b) { return b.isConnected; });
      if (buttons.length == 0) return;
      var at = buttons.indexOf(from);
      var next = at < 0 ? 0 : (at + step + buttons.length) % buttons.length;
      buttons[next].focus();
    },

    // Keys as on the desktop: Tab, Shift+Tab and the arrows move the focus between the buttons
    // only (in a frame Tab and Shift+Tab leave it from the last and the first, web/embed.js),
    // Enter clicks the focused one once per press, Escape does nothing.
    onKey: function(win, event) {
      if (Page.ended) return;
      switch (event.key) {
        case 'Tab':
          if (Embed.leaves(win, event)) return;
          Page.focusNext(win, document.activeElement, event.shiftKey ? -1 : 1);
          break;
        case 'ArrowRight':
        case 'ArrowDown':
          Page.focusNext(win, document.activeElement, 1);
          break;
        case 'ArrowLeft':
        case 'ArrowUp':
          Page.focusNext(win, document.activeElement, -1);
          break;
        case 'Enter':
          if (!event.repeat && win.buttons.indexOf(document.activeElement) >= 0) {
            document.activeElement.click();
          }
          break;
        case 'Escape':
          break;
        default:
          return;
      }
      event.preventDefault();
    },

    endedText: function(exitCode) {
      return 'The program has ended with exit code ' + exitCode + '.';
    }
  },

  // The program's name: its script's file name without directory and extension, as an
  // executable's on a desktop.
  $Page__postset: 'Page.program = typeof document == "object" && document.currentScript ? ' +
      'document.currentScript.src : typeof process == "object" ? process.argv[1] : "";',
  coordinates_program_name: function() {
    var name = (Page.program || '').replace(/[?#].*$/, '').replace(/^.*[\\/]/, '')
        .replace(/\.[^.]*$/, '') || 'coordinates';
    var size = lengthBytesUTF8(name) + 1;
    var text = _malloc(size);
    stringToUTF8(name, text, size);
    return text;
  },
  coordinates_program_name__deps: ['$Page', 'malloc'],

  coordinates_page_available: function() {
    return typeof document == 'object' && typeof document.createElement == 'function' ? 1 : 0;
  },

  coordinates_surface_new__deps: ['$Page'],
  coordinates_surface_new: function(width, height, canDraw) {
    if (typeof document != 'object') return 0;
    var canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    var ctx = canvas.getContext('2d', {alpha: false});
    if (!ctx) return 0;
    var s = {canvas: null, ctx: null, width: width, height: height, pixels: null,
             canDraw: canDraw, fill: 0, font: '', shownBy: null, blank: true};
    Page.bind(s, canvas, ctx);
    ctx.fillRect(0, 0, width, height);
    return Page.add(Page.surfaces, s);
  },

  coordinates_surface_free__deps: ['$Page'],
  coordinates_surface_free: function(surface) {
    if (Page.surfaces[surface].shownBy) Page.release(Page.surfaces[surface].shownBy);
    Page.surfaces[surface].canDraw = 0;
    Page.surfaces[surface] = null;
  },

  coordinates_surface_rectangle__deps: ['$Page'],
  coordinates_surface_rectangle: function(surface, x1, y1, x2, y2, pen, penWidth, brush) {
    var s = Page.surfaces[surface];
    if (x2 <= x1 || y2 <= y1) return;
    Page.changed(s);
    Page.fill(s, brush);
    s.ctx.fillRect(x1, y1, x2 - x1, y2 - y1);
    // The frame runs along the outermost pixels of the filled area, centred on them; a wide pen's
    // round ends make its round corners. In the brush's colour, only what it draws outside the
    // fill can change a pixel.
    var right = x2 - 1, bottom = y2 - 1;
    var covered = pen == brush ? [x1, y1, x2, y2] : null;
    if (penWidth <= 1) {
      if (covered) return;
      Page.fill(s, pen);
      s.ctx.fillRect(x1, y1, x2 - x1, 1);
      s.ctx.fillRect(x1, bottom, x2 - x1, 1);
      s.ctx.fillRect(x1, y1, 1, y2 - y1);
      s.ctx.fillRect(right, y1, 1, y2 - y1);
      return;
    }
    Page.line(s, pen, penWidth, x1, y1, right, y1, covered);
    Page.line(s, pen, penWidth, right, y1, right, bottom, covered);
    Page.line(s, pen, penWidth, right, bottom, x1, bottom, covered);
    Page.line(s, pen, penWidth, x1, bottom, x1, y1, covered);
  },

  coordinates_surface_line__deps: ['$Page'],
  coordinates_surface_line: function(surface, x1, y1, x2, y2, pen, penWidth) {
    var s = Page.surfaces[surface];
    Page.changed(s);
    Page.line(s, pen, penWidth, x1, y1, x2, y2, null);
  },

  coordinates_text_new__deps: ['$Page'],
  coordinates_text_new: function(utf8, length) {
    var texts = Page.texts || (Page.texts = []);
    texts.push({string: UTF8ToString(utf8, length), font: null, width: 0, height: 0, ascent: 0,
                fonts: null});
    return texts.length - 1;
  },

  coordinates_texts_clear__deps: ['$Page'],
  coordinates_texts_clear: function() {
    Page.texts = [];
  },

  coordinates_surface_text__deps: ['$Page'],
  coordinates_surface_text: function(surface, x, y, text, color, background) {
    var s = Page.surfaces[surface], cell = Page.cell(s, text);
    Page.changed(s);
    Page.fill(s, background);
    s.ctx.fillRect(x, y, cell.width, cell.height);
    Page.fill(s, color);
    s.ctx.fillText(cell.string, x, y + cell.ascent);
  },

  coordinates_surface_text_extent__deps: ['$Page'],
  coordinates_surface_text_extent: function(surface, text, width, height) {
    var cell = Page.cell(Page.surfaces[surface], text);
    HEAP32[width >> 2] = cell.width;
    HEAP32[height >> 2] = cell.height;
  },

  coordinates_surface_pixel__deps: ['$Page'],
  coordinates_surface_pixel: function(surface, x, y) {
    var s = Page.surfaces[surface];
    if (!s.pixels) s.pixels = s.ctx.getImageData(0, 0, s.width, s.height).data;
    var at = (y * s.width + x) * 4;
    return s.pixels[at] | (s.pixels[at + 1] << 8) | (s.pixels[at + 2] << 16);
  },

  coordinates_window_new__deps: ['$Page', '$Embed'],
  coordinates_window_new: function(caption, width, height) {
    var element = document.createElement('div');
    element.className = 'coordinates-window';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    element.style.visibility = 'hidden';
    var win = {element: element, caption: UTF8ToString(caption), buttons: [], width: width};
    element.addEventListener('keydown', function(event) { Page.onKey(win, event); });
    // Only the buttons take the focus: a press anywhere else leaves it where it was, except that
    // in a frame it brings the focus into the frame (web/embed.js).
    element.addEventListener('mousedown', function(event) {
      if (win.buttons.indexOf(event.target) >= 0) return;
      event.preventDefault();
      Embed.pressed(win);
    });
    (document.getElementById('desktop') || document.body).appendChild(element);
    Embed.attach(win);
    return Page.add(Page.windows, win);
  },

  coordinates_window_free__deps: ['$Page'],
  coordinates_window_free: function(window) {
    Page.windows[window].element.remove();
    Page.windows[window] = null;
  },

  coordinates_window_show__deps: ['$Page', '$Embed'],
  coordinates_window_show: function(window) {
    var win = Page.windows[window];
    document.title = win.caption;
    win.element.style.visibility = 'visible';
    // The page's start is over: what fails from here on is the program's (web/start.js).
    if (Module['coordinatesShown']) Module['coordinatesShown']();
    // A frame waits to be given the focus: taking it would take it from its host and scroll the
    // host to the frame.
    if (!Embed.framed && win.buttons.length && win.buttons.indexOf(document.activeElement) < 0) {
      win.buttons[0].focus();
    }
  },

  coordinates_button_new__deps: ['$Page'],
  coordinates_button_new: function(window, caption, left, top, width, height, target) {
    var win = Page.windows[window];
    var button = document.createElement('button');
    button.type = 'button';
    button.textContent = UTF8ToString(caption);
    button.style.left = left + 'px';
    button.style.top = top + 'px';
    button.style.width = width + 'px';
    button.style.height = height + 'px';
    button.style.font = Page.font();
    button.addEventListener('mousedown', function() { button.focus(); });
    button.addEventListener('click', function() {
      // Returns at once when the handler waits for the error dialog; it goes on after the answer.
      Module['_coordinates_click'](target);
    });
    win.buttons.push(button);
    win.element.appendChild(button);
    return Page.add(Page.controls, button);
  },

  coordinates_control_free__deps: ['$Page'],
  coordinates_control_free: function(control) {
    var element = Page.controls[control];
    if (element.image) {
      element.description.remove();
      ImageScaling.forget(element);
      if (element.adopted) element.adopted.shownBy = null;
      element = element.element;
    }
    element.remove();
    Page.controls[control] = null;
  },

  coordinates_image_new__deps: ['$Page'],
  coordinates_image_new: function(window, left, top, width, height, repaintFlag) {
    var element = document.createElement('canvas');
    element.className = 'coordinates-image';
    element.width = width;
    element.height = height;
    element.style.left = left + 'px';
    element.style.top = top + 'px';
    element.style.width = width + 'px';
    element.style.height = height + 'px';
    element.setAttribute('role', 'img');
    var description = document.createElement('span');
    description.id = 'coordinates-image-description-' + Page.controls.length;
    description.hidden = true;
    var win = Page.windows[window].element;
    win.appendChild(element);
    win.appendChild(description);
    // The canvas's context is made once it is known whether it shows a picture drawn on it.
    var image = {image: true, element: element, ctx: null, adopted: null, width: width,
                 height: height, description: description, picture: 0,
                 repaintFlag: repaintFlag, scaled: null, observer: null};
    ImageScaling.observe(image);
    return Page.add(Page.controls, image);
  },

  coordinates_image_describe__deps: ['$Page'],
  coordinates_image_describe: function(image, name, nameLength, description, descriptionLength) {
    Page.describe(Page.controls[image], {name: UTF8ToString(name, nameLength),
                                         description: UTF8ToString(description, descriptionLength)});
  },

  coordinates_image_set_picture__deps: ['$Page'],
  coordinates_image_set_picture: function(image, surface) {
    var control = Page.controls[image];
    if (control.picture != surface) {
      Page.release(control);
      control.picture = surface;
      if (surface) Page.adopt(control, Page.surfaces[surface]);
    }
  },

  // The repaint, once the handler that drew has returned (or waits for the error dialog).
  coordinates_image_invalidate__deps: ['$Page'],
  coordinates_image_invalidate: function(image) {
    var control = Page.controls[image];
    Page.describeSoon();
    queueMicrotask(function() {
      if (Page.controls[image] === control) Page.repaint(control);
    });
  },

  coordinates_error_dialog__deps: ['$Page'],
  coordinates_error_dialog: function(title, text) {
    return Asyncify.handleAsync(function() {
      return new Promise(function(resolve) {
        var focused = document.activeElement;
        var dialog = document.createElement('dialog');
        dialog.className = 'coordinates-error';
        dialog.setAttribute('role', 'alertdialog');
        dialog.setAttribute('aria-labelledby', 'coordinates-error-title');
        dialog.setAttribute('aria-describedby', 'coordinates-error-text');
        dialog.innerHTML =
            '<div class="title"><span id="coordinates-error-title"></span>' +
            '<button type="button" class="close" aria-label="Close">\u00d7</button></div>' +
            '<div class="body"><span class="sign" role="img" aria-label="Error">\u00d7</span>' +
            '<p id="coordinates-error-text"></p></div>' +
            '<div class="answers"><button type="button" class="ok">OK</button>' +
            '<button type="button" class="cancel">Cancel</button></div>';
        dialog.querySelector('#coordinates-error-title').textContent = UTF8ToString(title);
        dialog.querySelector('#coordinates-error-text').textContent = UTF8ToString(text);
        var answer = function(ok) {
          --Page.dialogsOpen;
          // What the handler draws once it goes on is described after it has returned.
          Page.describeSoon();
          dialog.close();
          dialog.remove();
          if (ok && focused && focused.isConnected) focused.focus();
          resolve(ok ? 1 : 0);
        };
        dialog.querySelector('.ok').addEventListener('click', function() { answer(true); });
        dialog.querySelector('.cancel').addEventListener('click', function() { answer(false); });
        dialog.querySelector('.close').addEventListener('click', function() { answer(false); });
        // Escape closes a modal dialog: that is Cancel.
        dialog.addEventListener('cancel', function(event) {
          event.preventDefault();
          answer(false);
        });
        var font = Page.font();
        dialog.style.font = font;
        dialog.querySelectorAll('button').forEach(function(b) { b.style.font = font; });
        document.body.appendChild(dialog);
        ++Page.dialogsOpen;
        dialog.showModal();
        dialog.querySelector('.ok').focus();
      });
    });
  },

  coordinates_page_ended__deps: ['$Page'],
  coordinates_page_ended: function(exitCode) {
    if (typeof document != 'object') return;
    Page.ended = true;
    // The runtime ends by throwing ExitStatus through whatever called the program; that is the
    // program's end, not an error of the page's.
    var isEnd = function(thrown) { return thrown && thrown.name == 'ExitStatus'; };
    window.addEventListener('error', function(event) {
      if (isEnd(event.error)) event.preventDefault();
    });
    window.addEventListener('unhandledrejection', function(event) {
      if (isEnd(event.reason)) event.preventDefault();
    });
    document.querySelectorAll('dialog.coordinates-error').forEach(function(d) {
      d.close();
      d.remove();
    });
    Page.windows.forEach(function(win) {
      if (!win) return;
      win.element.inert = true;
      win.buttons.forEach(function(b) { b.disabled = true; });
    });
    var status = document.getElementById('ended') || document.createElement('p');
    status.id = 'ended';
    status.setAttribute('role', 'status');
    status.dataset.exitCode = exitCode;
    status.textContent = Page.endedText(exitCode);
    if (!status.isConnected) document.body.appendChild(status);
  }
};

mergeInto(LibraryManager.library, CoordinatesPageLibrary);
