// What screen readers learn of an image: its name and description, and what each press
// announces, handed over off the way from press to picture.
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

    // Where an image's announcements are read out, politely, after what is being said: in the
    // tree, out of sight.
    liveRegion: function() {
      var region = document.createElement('div');
      region.className = 'coordinates-announcement';
      region.setAttribute('aria-live', 'polite');
      region.setAttribute('aria-atomic', 'true');
      region.style.cssText = 'position: absolute; left: 0; top: 0; width: 1px; height: 1px; ' +
          'overflow: hidden; clip-path: inset(50%); white-space: nowrap';
      return region;
    },

    // A new node each time: the same text again is an addition too, and is read again.
    announce: function(image, text) {
      var line = document.createElement('span');
      line.textContent = text;
      image.announcement.replaceChildren(line);
    },

    // The program describes its images once the frame with the new picture is drawn, in a task
    // of their own: a task queued at once would run before that frame where the browser draws at
    // the display's next tick, and hold the picture back. Where no frame comes (a hidden page
    // draws none) it runs 100 ms on. It is not entered while a handler waits for the error
    // dialog (web/dialog.js counts them): the text of what was drawn before it opened is handed
    // over then.
    dialogsOpen: 0,
    describeAsked: false,
    describeSoon: function() {
      if (Accessibility.describeAsked) return;
      Accessibility.describeAsked = true;
      var done = false;
      var describe = function() {
        if (done) return;
        done = true;
        Accessibility.describeAsked = false;
        clearTimeout(late);
        if (Page.ended) return;
        if (Accessibility.dialogsOpen) return;
        Module['_coordinates_describe_images']();
      };
      var late = setTimeout(describe, 100);
      requestAnimationFrame(function() { setTimeout(describe); });
    }
  },

  coordinates_image_announce__deps: ['$Page', '$Accessibility'],
  coordinates_image_announce: function(image, text, textLength) {
    Accessibility.announce(Page.controls[image], UTF8ToString(text, textLength));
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
