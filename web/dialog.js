// The error dialog, modal, with its answers; and what the page shows once the program has ended.
var CoordinatesDialogLibrary = {
  $Dialog__deps: ['$Page', '$Accessibility'],
  $Dialog: {
    // A new dialog from the page's template (web/index.html), its title and text filled in.
    make: function(title, text) {
      var template = document.getElementById('coordinates-error-dialog');
      var dialog = template.content.firstElementChild.cloneNode(true);
      dialog.querySelector('#coordinates-error-title').textContent = title;
      dialog.querySelector('#coordinates-error-text').textContent = text;
      var font = Page.font();
      dialog.style.font = font;
      dialog.querySelectorAll('button').forEach(function(b) { b.style.font = font; });
      return dialog;
    },

    endedText: function(exitCode) {
      return 'The program has ended with exit code ' + exitCode + '.';
    }
  },

  coordinates_error_dialog__deps: ['$Dialog', '$Accessibility'],
  coordinates_error_dialog: function(title, text) {
    return Asyncify.handleAsync(function() {
      return new Promise(function(resolve) {
        var focused = document.activeElement;
        var dialog = Dialog.make(UTF8ToString(title), UTF8ToString(text));
        var answer = function(ok) {
          --Accessibility.dialogsOpen;
          // What the handler draws once it goes on is described after it has returned.
          Accessibility.describeSoon();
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
        document.body.appendChild(dialog);
        ++Accessibility.dialogsOpen;
        dialog.showModal();
        dialog.querySelector('.ok').focus();
      });
    });
  },

  coordinates_page_ended__deps: ['$Page', '$Dialog'],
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
    status.textContent = Dialog.endedText(exitCode);
    if (!status.isConnected) document.body.appendChild(status);
  }
};

mergeInto(LibraryManager.library, CoordinatesDialogLibrary);
