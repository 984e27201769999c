// The main window module: Form1, the tick counters X and Y, and the two drawing handlers.
#include "Unit1.h"

#include "core/Color.h"
#include "core/IntToStr.h"

TForm1* Form1 = nullptr;
std::int32_t X = 0;
std::int32_t Y = 0;

// Both pictures start with the tick counters X and Y at 0, from a white surface and with a red
// pen 3 pixels wide.
static void PrepareSurface(TCanvas& Canvas) {
  X = 0;
  Y = 0;
  Canvas.Pen.Color = clWhite;
  Canvas.Brush.Color = clWhite;
  Canvas.Rectangle(0, 0, 300, 200);
  Canvas.Pen.Color = clRed;
  Canvas.Pen.Width = 3;
}

// The mathematical coordinate system: origin in the middle, y growing upwards.
void TForm1::Button1Click(TObject* /*Sender*/) {
  TCanvas& Canvas = Image1->Canvas();
  PrepareSurface(Canvas);

  Canvas.MoveTo(0, 100);
  Canvas.LineTo(300, 100);
  Canvas.MoveTo(150, 0);
  Canvas.LineTo(150, 200);

  while (X <= 300) {
    Canvas.MoveTo(X, 95);
    Canvas.LineTo(X, 105);
    Canvas.TextOut(X, 105, IntToStr(X - 150));
    X = X + 50;
  }
  while (Y <= 200) {
    Y = Y + 50;
    Canvas.MoveTo(145, Y);
    Canvas.LineTo(155, Y);
    Canvas.TextOut(155, Y - 15, IntToStr(100 - Y));
  }
}

// The computer coordinate system: origin in the top-left corner, y growing downwards.
void TForm1::Button2Click(TObject* /*Sender*/) {
  TCanvas& Canvas = Image1->Canvas();
  PrepareSurface(Canvas);

  Canvas.MoveTo(0, 0);
  Canvas.LineTo(0, 200);
  Canvas.MoveTo(0, 0);
  Canvas.LineTo(300, 0);

  while (X <= 300) {
    Canvas.MoveTo(X, 0);
    Canvas.LineTo(X, 10);
    Canvas.TextOut(X, 10, IntToStr(X));
    X = X + 50;
  }
  while (Y <= 200) {
    Y = Y + 50;
    Canvas.MoveTo(0, Y);
    Canvas.LineTo(10, Y);
    Canvas.TextOut(10, Y, IntToStr(Y));
  }
}
