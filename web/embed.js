// The window in an <iframe> of another page and on a narrow screen: it takes the focus only when
// it is given, lets the keyboard leave the frame, and scales down whole to fit the width.
var CoordinatesEmbedLibrary = {
  $Embed: {
    // Set once the page runs (below): whether it is a frame of another page.
    framed: false,

    // The window's zoom follows the page's width, one factor for all of it, never above 1.
    fit: function(win) {
      var fit = function() {
        var width = document.documentElement.clientWidth;
        win.element.style.zoom = width > 0 && width < win.width ? String(width / win.width) : '';
      };
      window.addEventListener('resize', fit);
      fit();
    },

    // The frame was given the focus (a click or Tab into it, or its host's script): a button of
    // the window takes it, Button1 unless one had it before.
    enter: function(win) {
      var buttons = win.buttons.filter(function(b) { return b.isConnected && !b.disabled; });
      if (buttons.length == 0) return;
      var active = document.activeElement;
      var target = buttons.indexOf(active) >= 0 ? active : buttons[0];
      if (active !== target || !document.hasFocus()) target.focus();
    },

    attach: function(win) {
      Embed.fit(win);
      if (!Embed.framed) return;
      window.addEventListener('focus', function() {
        // Firefox tells the frame's window before it moves the focus in (to the last button on
        // Shift+Tab): the button that it gives the focus keeps it.
        if (win.buttons.indexOf(document.activeElement) >= 0) return;
        setTimeout(function() { Embed.enter(win); });
      });
    },

    // A press on the window outside its buttons, in a frame, brings the focus into the frame.
    pressed: function(win) {
      if (Embed.framed) Embed.enter(win);
    },

    // Tab from the last button and Shift+Tab from the first leave a frame as they leave any
    // other part of its host: the browser moves the focus on. The arrows still cycle.
    leaves: function(win, event) {
      if (!Embed.framed) return false;
      var buttons = win.buttons.filter(function(b) { return b.isConnected; });
      var at = buttons.indexOf(document.activeElement);
      return at >= 0 && at == (event.shiftKey ? 0 : buttons.length - 1);
    }
  },
  $Embed__postset: 'Embed.framed = typeof window == "object" && window.self !== window.top;'
};

mergeInto(LibraryManager.library, CoordinatesEmbedLibrary);
