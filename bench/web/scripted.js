// scripted.html's one script: compiles coordinates.wasm as it arrives, then makes the bare
// page's window (bare.html) with the DOM's own calls.
'use strict';

(function() {
  function element(parent, tag, style, text) {
    var made = document.createElement(tag);
    made.style.cssText = style;
    if (text) made.textContent = text;
    parent.appendChild(made);
    return made;
  }

  function show() {
    var win = document.createElement('div');
    win.className = 'w';
    var canvas = element(win, 'canvas', 'left: 48px; top: 31px; width: 300px; height: 200px');
    canvas.width = 300;
    canvas.height = 200;
    var first = element(win, 'button', 'left: 73px; top: 242px; width: 246px; height: 28px',
                        'Математическая система координат');
    element(win, 'button', 'left: 73px; top: 281px; width: 246px; height: 30px',
            'Компьютерная система координат');
    document.body.appendChild(win);
    first.focus();
  }

  WebAssembly.compileStreaming(fetch('coordinates.wasm', {credentials: 'same-origin'})).then(show);
})();
