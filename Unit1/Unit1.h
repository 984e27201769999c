// The main window class TForm1, what it publishes to its form description, and the module state.
#pragma once

#include <cstdint>

#include "core/Button.h"
#include "core/Form.h"
#include "core/Image.h"
#include "core/Published.h"

class TForm1 : public TForm {
 public:
  TButton* Button1 = nullptr;
  TButton* Button2 = nullptr;
  TImage* Image1 = nullptr;
  void Button1Click(TObject* Sender);
  void Button2Click(TObject* Sender);
};

// The fields and handlers above, by the names the form description uses.
template <>
inline const TPublished& PublishedOf<TForm1>() {
  static const TPublished published{
      "TForm1",
      {PublishedField("Button1", &TForm1::Button1), PublishedField("Button2", &TForm1::Button2),
       PublishedField("Image1", &TForm1::Image1)},
      {PublishedMethod("Button1Click", &TForm1::Button1Click),
       PublishedMethod("Button2Click", &TForm1::Button2Click)}};
  return published;
}

extern TForm1* Form1;
extern std::int32_t X;
extern std::int32_t Y;
