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

template <>
const TPublished& PublishedOf<TForm1>();

extern TForm1* Form1;
extern std::int32_t X;
extern std::int32_t Y;
