// The image control's picture shown at the scale the screen really shows it.
var CoordinatesImageScalingLibrary = {
  // The canvas of an image is as many pixels as its picture, shown at whatever the browser's zoom,
  // the screen's pixel ratio and any CSS zoom around the window make of it. Where that is a whole
  // number n the browser shows each pixel as an n x n block (the canvas's pixelated rendering).
  // Anywhere else neither the browser's pixelated rendering (it drops or doubles whole rows and
  // columns: a 1-pixel minus sign vanishes below 1 x) nor its smoothing (a bilinear filter, whose
  // ink at factors below 1 depends on where a stroke falls) is even, so a second canvas, one
  // canvas pixel per device pixel, shows each device pixel as the mean of the picture's pixels it
  // covers, each weighted by the area it covers: every stroke keeps its ink, width times scale.
  $ImageScaling: {
    // Where the canvas's size in device pixels cannot be observed (WebKit), it is worked out from
    // its layout size, the CSS zoom around it and the ratio, and again when any of them changes.
    observe: function(image) {
      var observer = new ResizeObserver(function(entries) {
        var entry = entries[entries.length - 1];
        var size = entry.devicePixelContentBoxSize && entry.devicePixelContentBoxSize[0];
        if (size) {
          ImageScaling.setDeviceSize(image, size.inlineSize, size.blockSize);
        } else {
          ImageScaling.estimate(image);
        }
      });
      try {
        observer.observe(image.element, {box: 'device-pixel-content-box'});
      } catch (unsupported) {
        observer.observe(image.element);
        ImageScaling.watchRatio(image);
        // A page zoom that WebKit keeps out of the ratio changes the window's inner size; the
        // narrow fit's zoom follows the same event, so the size is taken in the next frame.
        image.onResize = function() {
          requestAnimationFrame(function() {
            if (image.element.isConnected) ImageScaling.estimate(image);
          });
        };
        window.addEventListener('resize', image.onResize);
      }
      image.observer = observer;
    },

    estimate: function(image) {
      // WebKit's getBoundingClientRect leaves out the CSS zoom of the element's ancestors (the
      // narrow fit's): the layout size times every zoom on the way up is what is shown.
      var zoom = 1;
      for (var e = image.element; e; e = e.parentElement) {
        zoom *= parseFloat(getComputedStyle(e).zoom) || 1;
      }
      var ratio = ImageScaling.ratio() * zoom;
      ImageScaling.setDeviceSize(image, Math.round(image.element.offsetWidth * ratio),
                                 Math.round(image.element.offsetHeight * ratio), ratio);
    },

    // Device pixels per CSS pixel. WebKit leaves its page zoom out of devicePixelRatio and out of
    // the resolution media queries, but not out of the window: its outer width is in screen
    // pixels, its inner width in CSS pixels. A frame cannot read its top window, whose width is
    // the one to compare; a difference of a few pixels (window borders) is no zoom.
    ratio: function() {
      var ratio = window.devicePixelRatio || 1, top = window;
      try {
        if (window.top.innerWidth > 0) top = window.top;
      } catch (crossOrigin) {
        return ratio;
      }
      // The visual viewport's width is not rounded to a whole pixel as innerWidth is.
      var inner = top.visualViewport ? top.visualViewport.width : top.innerWidth;
      var zoom = top.outerWidth / inner;
      if (!(zoom > 0) || Math.abs(top.outerWidth - inner) <= 16) return ratio;
      return ratio * zoom;
    },

    watchRatio: function(image) {
      var query = matchMedia('(resolution: ' + (window.devicePixelRatio || 1) + 'dppx)');
      query.addEventListener('change', function() {
        if (!image.element.isConnected) return;
        ImageScaling.estimate(image);
        ImageScaling.watchRatio(image);
      }, {once: true});
    },

    forget: function(image) {
      if (image.observer) image.observer.disconnect();
      if (image.onResize) window.removeEventListener('resize', image.onResize);
      if (image.scaled) image.scaled.remove();
    },

    // ratio: device pixels per CSS pixel where the size was worked out, not observed. The second
    // canvas is then made as many CSS pixels as its device pixels make, not the picture's: shown
    // at a fraction of a pixel more or less, a pixelated canvas drops or doubles a row.
    setDeviceSize: function(image, width, height, ratio) {
      if (!width || !height) return;
      var n = width / image.width;
      var whole = n == Math.round(n) && height == n * image.height;
      // A resize that changes none of them (WebKit sends many while a window is dragged) leaves
      // the picture as it is shown; a fresh canvas (Page.release) has no scaled copy yet.
      var size = width + 'x' + height + '@' + ratio;
      if (size === image.deviceSize && (whole || image.scaled)) return;
      image.deviceSize = size;
      if (whole) {
        if (image.scaled) {
          image.scaled.hidden = true;
          image.element.style.opacity = '';
        }
        return;
      }
      var scaled = image.scaled;
      if (!scaled) {
        scaled = image.scaled = document.createElement('canvas');
        scaled.className = 'coordinates-image-scaled';
        scaled.setAttribute('aria-hidden', 'true');
        scaled.style.cssText = image.element.style.cssText;
        image.element.after(scaled);
      }
      scaled.hidden = false;
      if (scaled.width != width) scaled.width = width;
      if (scaled.height != height) scaled.height = height;
      if (ratio) {
        // Up to WebKit's unit of layout, 1/64 pixel: a hair short, it drops a row too.
        scaled.style.width = Math.ceil(width / ratio * 64) / 64 + 'px';
        scaled.style.height = Math.ceil(height / ratio * 64) / 64 + 'px';
      }
      // The picture canvas stays where it is, for screen readers and the pointer, unseen.
      image.element.style.opacity = '0';
      ImageScaling.show(image);
    },

    // Called after every repaint of the image's canvas.
    show: function(image) {
      var scaled = image.scaled;
      if (!scaled || scaled.hidden) return;
      var ctx = scaled.ctx || (scaled.ctx = scaled.getContext('2d'));
      if (!image.ctx) {
        ctx.clearRect(0, 0, scaled.width, scaled.height);
        return;
      }
      var source = image.ctx.getImageData(0, 0, image.width, image.height);
      var target = ctx.createImageData(scaled.width, scaled.height);
      ImageScaling.resample(source, target);
      ctx.putImageData(target, 0, 0);
    },

    // For each target pixel along one axis, the source pixels it covers and the share of the
    // target pixel each covers; kept per pair of lengths.
    spans: function(from, to) {
      var all = ImageScaling.allSpans || (ImageScaling.allSpans = new Map());
      var key = from + 'x' + to, known = all.get(key);
      if (known) return known;
      var most = Math.ceil(from / to) + 1;
      var first = new Int32Array(to), count = new Int32Array(to);
      var weight = new Float64Array(to * most);
      for (var j = 0; j < to; ++j) {
        var a = j * from / to, b = (j + 1) * from / to;
        // Rounding must not add a source pixel that the target pixel only touches.
        var i0 = Math.floor(a + 1e-9), i1 = Math.min(Math.ceil(b - 1e-9), from);
        first[j] = i0;
        count[j] = i1 - i0;
        for (var i = i0; i < i1; ++i) {
          weight[j * most + i - i0] = (Math.min(b, i + 1) - Math.max(a, i)) * to / from;
        }
      }
      known = {first: first, count: count, weight: weight, most: most};
      all.set(key, known);
      return known;
    },
    allSpans: null,

    // Area-weighted, on colours weighted by their opacity, across and then down.
    resample: function(source, target) {
      var sw = source.width, sh = source.height, tw = target.width, th = target.height;
      var s = source.data, t = target.data;
      var across = ImageScaling.spans(sw, tw), down = ImageScaling.spans(sh, th);
      var aFirst = across.first, aCount = across.count, aWeight = across.weight;
      var dFirst = down.first, dCount = down.count, dWeight = down.weight;
      var aMost = across.most, dMost = down.most;
      var rows = ImageScaling.rows;
      // Kept between repaints: the scale seldom changes.
      if (!rows || rows.length < tw * sh * 4) {
        rows = ImageScaling.rows = new Float32Array(tw * sh * 4);
      }
      var out = 0;
      for (var y = 0; y < sh; ++y) {
        var line = y * sw * 4;
        for (var j = 0; j < tw; ++j) {
          var r = 0, g = 0, b = 0, a = 0;
          var at = line + aFirst[j] * 4, n = aCount[j], w0 = j * aMost;
          for (var k = 0; k < n; ++k, at += 4) {
            var w = aWeight[w0 + k] * s[at + 3];
            r += w * s[at];
            g += w * s[at + 1];
            b += w * s[at + 2];
            a += w;
          }
          rows[out] = r;
          rows[out + 1] = g;
          rows[out + 2] = b;
          rows[out + 3] = a;
          out += 4;
        }
      }
      var stride = tw * 4, px = 0;
      for (var yy = 0; yy < th; ++yy) {
        var first = dFirst[yy] * stride, m = dCount[yy], v0 = yy * dMost;
        for (var x = 0; x < stride; x += 4, px += 4) {
          var R = 0, G = 0, B = 0, A = 0;
          for (var q = 0, row = first + x; q < m; ++q, row += stride) {
            var v = dWeight[v0 + q];
            R += v * rows[row];
            G += v * rows[row + 1];
            B += v * rows[row + 2];
            A += v * rows[row + 3];
          }
          if (A > 0) {
            t[px] = R / A;
            t[px + 1] = G / A;
            t[px + 2] = B / A;
          }
          t[px + 3] = A;
        }
      }
    },
    rows: null
  }
};

mergeInto(LibraryManager.library, CoordinatesImageScalingLibrary);
