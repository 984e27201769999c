// What screen readers learn of an image: its name and description, handed over off the way
// from press to picture.
var CoordinatesAccessibilityLibrary = {
  $Accessibility__deps: ['$Page'],
  $Accessibility: {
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
    // the error dialog (web/dialog.js counts them): the text of what was drawn before it opened
    // is handed over then.
    dialogsOpen: 0,
    describeTimer: 0,
    describeSoon: function() {
      if (Accessibility.describeTimer) return;
      Accessibility.describeTimer = setTimeout(function() {
        Accessibility.describeTimer = 0;
        if (Page.ended) return;
        if (Accessibility.dialogsOpen) return;
        Module['_coordinates_describe_images']();
      });
    }
  },

  coordinates_image_describe__deps: ['$Page', '$Accessibility'],
  coordinates_image_describe: function(image, name, nameLength, description, descriptionLength) {
    Accessibility.describe(Page.controls[image], {
      name: UTF8ToString(name, nameLength),
      description: UTF8ToString(description, descriptionLength)
    });
  }
};

mergeInto(LibraryManager.library, CoordinatesAccessibilityLibrary);
