// The page's side of the web back end: surfaces' canvases, the window and its controls as
// elements, and the keys. Drawing is web/pen.js and web/text.js; screen readers' text
// web/accessibility.js; the error dialog and the program's end web/dialog.js.
var CoordinatesPageLibrary = {
  $Page__deps: ['$Embed', '$ImageScaling'],
  $Page: {
    // Handles are indices into these lists; 0 is never a handle.
    surfaces: [null],
    controls: [null],
    windows: [null],
    ended: false,
    // Clicks being handled (a handler's click can click again), and the images whose repaint
    // they asked for: painted as the outermost click returns, with no task or microtask of their
    // own.
    clicking: 0,
    repaints: [],
    // A freed surface's canvas and context, kept for the next surface of the same size.
    spare: null,

    add: function(list, item) {
      list.push(item);
      return list.length - 1;
    },

    // The platform's user-interface font at 12 px, the size of a desktop's 9-point message font.
    font: function() {
      return '12px system-ui, sans-serif';
    },

    changed: function(surface) {
      surface.pixels = null;
      surface.blank = false;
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

    // An image's canvas's context, made once: by the warm-up, before the first press needs it.
    // It is not opaque, so that made before any picture it shows nothing (an opaque canvas is
    // black); every picture drawn on it is opaque.
    imageContext: function(image) {
      if (!image.ctx) {
        image.ctx = image.element.getContext('2d');
        if (image.ctx) image.ctx.font = Page.font();
      }
      return image.ctx;
    },

    // An image shows a picture of its own size by drawing it straight on its canvas: the
    // browser shows nothing of a canvas before the script that draws returns, so the page still
    // shows each finished picture at once, and no copy is made.
    adopt: function(image, s) {
      if (s.shownBy || image.adopted || s.width != image.width || s.height != image.height) {
        return false;
      }
      var ctx = Page.imageContext(image);
      if (!ctx) return false;
      var old = s.canvas;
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

    // The repaints the clicks just handled asked for, once the outermost has returned.
    repaintAsked: function() {
      var asked = Page.repaints;
      if (asked.length == 0) return;
      Page.repaints = [];
      for (var i = 0; i < asked.length; i += 2) {
        if (Page.controls[asked[i]] === asked[i + 1]) Page.repaint(asked[i + 1]);
      }
    },

    repaint: function(image) {
      // The program's flag, cleared in place: no call back into the program on the way.
      HEAP8[image.repaintFlag] = 0;
      var surface = Page.surfaces[image.picture];
      if (!surface || surface.shownBy !== image) {
        var ctx = Page.imageContext(image);
        // A picture is opaque: where it covers the whole image there is nothing to clear.
        if (!surface || surface.width < image.width || surface.height < image.height) {
          ctx.clearRect(0, 0, image.width, image.height);
        }
        if (surface) ctx.drawImage(surface.canvas, 0, 0);
      }
      ImageScaling.show(image);
    },

    // The element the page's HTML carried for the next control the program makes, when it is
    // the one the program would make: the same tag, place and size and, for a button, caption.
    premade: function(win, tag, left, top, width, height, text) {
      var element = win.premade[0], style = element && element.style;
      if (!element || element.tagName != tag || style.left != left + 'px' ||
          style.top != top + 'px' || style.width != width + 'px' || style.height != height + 'px' ||
          (text !== null && element.textContent != text) ||
          (tag == 'CANVAS' && (element.width != width || element.height != height))) {
        return null;
      }
      win.premade.shift();
      return element;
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
    // Enter clicks the focused one at every key-down, the keyboard's repeats too, as a desktop's
    // button and the browser's own <button> do (Space is the browser's: once, on release),
    // Escape does nothing.
    onKey: function(win, event) {
      if (Page.ended) return;
      // WebKitGTK names Shift+Tab's key (X's ISO_Left_Tab) "Unidentified"; its code is Tab's.
      var key = event.key == 'Unidentified' && event.code == 'Tab' ? 'Tab' : event.key;
      switch (key) {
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
          if (win.buttons.indexOf(document.activeElement) >= 0) {
            document.activeElement.click();
          }
          break;
        case 'Escape':
          break;
        default:
          return;
      }
      event.preventDefault();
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
    // No memory for it: the program takes a null name for its default one (WebProcess.cpp).
    if (text) stringToUTF8(name, text, size);
    return text;
  },
  coordinates_program_name__deps: ['$Page', 'malloc'],

  coordinates_page_available: function() {
    return typeof document == 'object' && typeof document.createElement == 'function' ? 1 : 0;
  },

  coordinates_surface_new__deps: ['$Page'],
  coordinates_surface_new: function(width, height, canDraw) {
    if (typeof document != 'object') return 0;
    var canvas, ctx, spare = Page.spare;
    if (spare && spare.canvas.width == width && spare.canvas.height == height) {
      Page.spare = null;
      canvas = spare.canvas;
      ctx = spare.ctx;
    } else {
      canvas = document.createElement('canvas');
      canvas.width = width;
      canvas.height = height;
      ctx = canvas.getContext('2d', {alpha: false});
      if (!ctx) return 0;
    }
    var s = {canvas: null, ctx: null, width: width, height: height, pixels: null,
             canDraw: canDraw, fill: 0, font: '', shownBy: null, blank: true};
    Page.bind(s, canvas, ctx);
    ctx.fillRect(0, 0, width, height);
    return Page.add(Page.surfaces, s);
  },

  coordinates_surface_free__deps: ['$Page'],
  coordinates_surface_free: function(surface) {
    var s = Page.surfaces[surface];
    if (s.shownBy) Page.release(s.shownBy);
    s.canDraw = 0;
    // Its canvas is kept for the next surface of its size (the warm-up's for the first picture):
    // a new canvas and context cost more than a whole picture drawn on one.
    if (!(s.ctx.isContextLost && s.ctx.isContextLost())) {
      Page.spare = {canvas: s.canvas, ctx: s.ctx};
    }
    s.ctx = null;
    Page.surfaces[surface] = null;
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
    // The page's HTML carries the window already (web/early.js): the program takes it and its
    // controls over where they are what it would make, so that nothing moves.
    var early = self.CoordinatesEarly, element = early && early.window, premade = [];
    if (element && element.style.width == width + 'px' && element.style.height == height + 'px') {
      premade = [].slice.call(element.children);
    } else {
      if (element) element.remove();
      element = document.createElement('div');
      element.className = 'coordinates-window';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
      element.style.visibility = 'hidden';
    }
    var win = {element: element, caption: UTF8ToString(caption), buttons: [], width: width,
               premade: premade, early: early ? early.take() : []};
    element.addEventListener('keydown', function(event) { Page.onKey(win, event); });
    // Only the buttons take the focus: a press anywhere else leaves it where it was, except that
    // in a frame it brings the focus into the frame (web/embed.js).
    element.addEventListener('mousedown', function(event) {
      if (win.buttons.indexOf(event.target) >= 0) return;
      event.preventDefault();
      Embed.pressed(win);
    });
    if (!element.isConnected) {
      (document.getElementById('desktop') || document.body).appendChild(element);
    }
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
    // What the page's HTML carried beyond what the program made is not the program's.
    win.premade.forEach(function(element) { element.remove(); });
    win.premade = [];
    document.title = win.caption;
    win.element.style.visibility = 'visible';
    // The page's start is over: what fails from here on is the program's (web/start.js).
    if (Module['coordinatesShown']) Module['coordinatesShown']();
    // A frame waits to be given the focus: taking it would take it from its host and scroll the
    // host to the frame.
    if (!Embed.framed && win.buttons.length && win.buttons.indexOf(document.activeElement) < 0) {
      win.buttons[0].focus();
    }
    // The presses made before the program ran, each once and in order, once main has returned
    // and before any later input. With none waiting, the drawing code runs once unseen in a task
    // of its own, which a press that comes first goes before, so that the first press finds it
    // compiled (app/WarmUp.cpp) and the images' canvases with their contexts; the mark says it
    // has run.
    var early = win.early;
    win.early = [];
    queueMicrotask(function() {
      if (early.length == 0 && Module['_coordinates_warm_up']) {
        setTimeout(function() {
          Page.controls.forEach(function(control) {
            if (control && control.image) Page.imageContext(control);
          });
          Module['_coordinates_warm_up']();
          performance.mark('coordinates-warmed-up');
        });
      }
      early.forEach(function(at) {
        var button = win.buttons[at];
        if (button && !Page.ended && !document.querySelector('dialog[open]')) button.click();
      });
    });
  },

  coordinates_button_new__deps: ['$Page'],
  coordinates_button_new: function(window, caption, left, top, width, height, target) {
    var win = Page.windows[window], text = UTF8ToString(caption);
    var button = Page.premade(win, 'BUTTON', left, top, width, height, text);
    if (!button) {
      button = document.createElement('button');
      button.type = 'button';
      button.textContent = text;
      button.style.left = left + 'px';
      button.style.top = top + 'px';
      button.style.width = width + 'px';
      button.style.height = height + 'px';
      win.element.appendChild(button);
    }
    button.style.font = Page.font();
    button.addEventListener('mousedown', function() { button.focus(); });
    button.addEventListener('click', function() {
      ++Page.clicking;
      try {
        // Returns at once when the handler waits for the error dialog; it goes on after the answer.
        Module['_coordinates_click'](target);
      } finally {
        if (--Page.clicking == 0) Page.repaintAsked();
      }
    });
    win.buttons.push(button);
    return Page.add(Page.controls, button);
  },

  coordinates_control_free__deps: ['$Page'],
  coordinates_control_free: function(control) {
    var element = Page.controls[control];
    if (element.image) {
      element.description.remove();
      element.announcement.remove();
      ImageScaling.forget(element);
      if (element.adopted) element.adopted.shownBy = null;
      element = element.element;
    }
    element.remove();
    Page.controls[control] = null;
  },

  coordinates_image_new__deps: ['$Page', '$Accessibility'],
  coordinates_image_new: function(window, left, top, width, height, repaintFlag) {
    var win = Page.windows[window];
    var element = Page.premade(win, 'CANVAS', left, top, width, height, null);
    if (!element) {
      element = document.createElement('canvas');
      element.className = 'coordinates-image';
      element.width = width;
      element.height = height;
      element.style.left = left + 'px';
      element.style.top = top + 'px';
      element.style.width = width + 'px';
      element.style.height = height + 'px';
      element.setAttribute('role', 'img');
      win.element.appendChild(element);
    }
    var description = document.createElement('span');
    description.id = 'coordinates-image-description-' + Page.controls.length;
    description.hidden = true;
    element.after(description);
    var announcement = Accessibility.liveRegion();
    description.after(announcement);
    // The canvas's context is made once it is known whether it shows a picture drawn on it.
    var image = {image: true, element: element, ctx: null, adopted: null, width: width,
                 height: height, description: description, announcement: announcement, picture: 0,
                 repaintFlag: repaintFlag, scaled: null, observer: null};
    ImageScaling.observe(image);
    return Page.add(Page.controls, image);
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

  // The repaint, once the handler that drew has returned (or waits for the error dialog): as the
  // click returns when a click's handler drew, else in a microtask.
  coordinates_image_invalidate__deps: ['$Page', '$Accessibility'],
  coordinates_image_invalidate: function(image) {
    var control = Page.controls[image];
    Accessibility.describeSoon();
    if (Page.clicking) {
      Page.repaints.push(image, control);
      return;
    }
    queueMicrotask(function() {
      if (Page.controls[image] === control) Page.repaint(control);
    });
  }
};

mergeInto(LibraryManager.library, CoordinatesPageLibrary);
