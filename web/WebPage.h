// The page's side of the back end (web/library.js): the calls the C++ side makes into it.
#pragma once

#include <cstddef>

#include "core/Color.h"

extern "C" {
// Surfaces: canvases, opaque and black when made, off the page until an image of their size shows
// them; 0 when none could be made. The page keeps *canDraw at 1 while the canvas has its drawing
// context, 0 while it has lost it.
int coordinates_surface_new(int width, int height, int* canDraw);
void coordinates_surface_free(int surface);
void coordinates_surface_rectangle(int surface, int x1, int y1, int x2, int y2, TColor pen,
                                   int penWidth, TColor brush);
void coordinates_surface_line(int surface, int x1, int y1, int x2, int y2, TColor pen,
                              int penWidth);
// Texts: the page keeps each as a string of its own, named by the number it returns; clearing
// forgets them all.
int coordinates_text_new(const char* utf8, std::size_t length);
void coordinates_texts_clear();
void coordinates_surface_text(int surface, int x, int y, int text, TColor color, TColor background);
void coordinates_surface_text_extent(int surface, int text, int* width, int* height);
TColor coordinates_surface_pixel(int surface, int x, int y);

// The window: the page's client area element and the controls on it.
int coordinates_window_new(const char* caption, int width, int height);
void coordinates_window_free(int window);
void coordinates_window_show(int window);
// A click on the button calls coordinates_click(target).
int coordinates_button_new(int window, const char* caption, int left, int top, int width,
                           int height, void* target);
void coordinates_control_free(int control);
// The page sets *repaintRequested to false when it repaints the image.
int coordinates_image_new(int window, int left, int top, int width, int height,
                          bool* repaintRequested);
void coordinates_image_set_picture(int image, int surface);
void coordinates_image_invalidate(int image);
// The name and description the image shows screen readers; an empty text is none.
void coordinates_image_describe(int image, const char* name, std::size_t nameLength,
                                const char* description, std::size_t descriptionLength);
// Reads the text out to screen readers once, politely, in the image's live region.
void coordinates_image_announce(int image, const char* text, std::size_t textLength);

// Waits, with the program suspended, for the answer: 1 for OK, 0 for Cancel or closing.
int coordinates_error_dialog(const char* title, const char* text);
// Says on the page that the program has ended with this code and stops taking input.
void coordinates_page_ended(int exitCode);
int coordinates_page_available();
// The program's name, in a string the caller frees; null when none could be allocated.
char* coordinates_program_name();
}
