/*
 * Presses the buttons of a real main window form and compares the image's pixels, read back into a
 * flat vector, with what should be there. The parameterised tests judge every pixel against the
 * segments and labels of a PictureLayout, while the fixture tests look at chosen pixels, repeated
 * presses and the accessible text. Forms are loaded from the resource that Application's window
 * system supplies, so Application has to be initialised before a test runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "Pictures.h"
#include "Unit1/Unit1.h"
#include "core/Application.h"
#include "core/FormLoader.h"
#include "tests/common/SurfacePixel.h"

namespace {

// The raster size that Take, At and the pixel loops rely on; a test below holds the surface to it.
constexpr int kWidth = 300;
constexpr int kHeight = 200;

// A new main window, made from the description the program carries, as start-up makes it.
std::unique_ptr<TForm1> NewForm() {
  auto form = std::make_unique<TForm1>();
  const TPublished& published = PublishedOf<TForm1>();
  LoadForm(*form, published,
           Application.WindowSystem().Resource(FormResourceName(published.className)));
  return form;
}

using Picture = std::vector<TColor>;

// Stores the pixels row by row, the order At relies on. Asking for the canvas already gives an
// image without a picture a black one, so HasPicture has to be tested before this is called.
Picture Take(TImage& image) {
  platform::Surface& surface = image.Canvas().Surface();
  Picture picture;
  picture.reserve(kWidth * kHeight);
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) picture.push_back(SurfacePixel(surface, x, y));
  }
  return picture;
}

TColor At(const Picture& picture, int x, int y) {
  // Pixel (75, 100) is at 100 * 300 + 75 = 30075. Nothing checks the range: x = 300 would read the
  // first pixel of the next row.
  return picture[static_cast<size_t>(y * kWidth + x)];
}
// Judges by the brightest channel, so pure red (255) is not dark, and smoothed grey text counts
// once all its channels are below 128.
bool IsDark(TColor c) {
  return std::max({RedOf(c), GreenOf(c), BlueOf(c)}) < 128;
}

struct Nearness {
  double distance;  // from the segment
  bool alongside;   // beside the segment, not beyond or at one of its ends
};

// Projects p onto the segment's line; t is 0 at from and 1 at to. For (0, 100) to (300, 100), the
// point (75, 102) has t = 0.25 and distance 2, alongside. The point (303, 100) has t = 1.01,
// clamped to 1, so its distance is 3 from the end and it is not alongside.
Nearness Near(TPoint p, const Segment& s) {
  double dx = s.to.X - s.from.X, dy = s.to.Y - s.from.Y;
  double length2 = dx * dx + dy * dy;
  // A segment of no length would divide by zero; t = 0 measures from its single point instead and
  // leaves alongside false.
  double t = length2 == 0 ? 0 : ((p.X - s.from.X) * dx + (p.Y - s.from.Y) * dy) / length2;
  double along = std::clamp(t, 0.0, 1.0);
  return {std::hypot(p.X - (s.from.X + along * dx), p.Y - (s.from.Y + along * dy)), t > 0 && t < 1};
}

struct Cell {
  int left, top, right, bottom;  // right and bottom exclusive
  bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Keeps the order of layout.labels, since the label test uses one index for both. Sizes come from
// the image's own canvas, so the cells follow the font in use.
std::vector<Cell> Cells(TImage& image, const PictureLayout& layout) {
  std::vector<Cell> cells;
  for (const Label& label : layout.labels) {
    TSize size = image.Canvas().TextExtent(label.text);
    cells.push_back({label.at.X, label.at.Y, label.at.X + size.Width, label.at.Y + size.Height});
  }
  return cells;
}

struct Drawing {
  const char* button;
  PictureLayout (*layout)();
};

class EachPicture : public testing::TestWithParam<Drawing> {
 protected:
  // The press has to come before Take, or the pixels read would be those of a fresh black picture;
  // Cells needs the layout already stored.
  void SetUp() override {
    form = NewForm();
    Press();
    layout = GetParam().layout();
    picture = Take(*form->Image1);
    cells = Cells(*form->Image1, layout);
  }
  // Any name other than "Button1" presses Button2.
  void Press() {
    (std::string(GetParam().button) == "Button1" ? form->Button1 : form->Button2)->Click();
  }
  bool InCell(int x, int y) const {
    return std::any_of(cells.begin(), cells.end(), [&](const Cell& c) { return c.Contains(x, y); });
  }
  // Red for sure: within a pixel of a line, beside it. Maybe red: up to a pen's round end away.
  bool MustBeRed(int x, int y) const {
    return std::any_of(layout.lines.begin(), layout.lines.end(), [&](const Segment& line) {
      Nearness n = Near({x, y}, line);
      return n.distance <= 1.0 && n.alongside;
    });
  }
  // For a horizontal line at y = 100, away from its ends, row 101 must be red, row 102 may be red
  // or white, and row 103, at distance 3, must be white.
  bool MayBeRed(int x, int y) const {
    return std::any_of(layout.lines.begin(), layout.lines.end(), [&](const Segment& line) {
      return Near({x, y}, line).distance <= 2.5;
    });
  }

  std::unique_ptr<TForm1> form;
  PictureLayout layout;
  Picture picture;
  std::vector<Cell> cells;
};

TEST_P(EachPicture, IsRedOnTheLinesAndWhiteElsewhereOutsideTheLabels) {
  int wrong = 0;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      // Labels cover the lines beneath them, so their cells follow other rules and have a test of
      // their own.
      if (InCell(x, y)) continue;
      TColor c = At(picture, x, y);
      bool ok = MustBeRed(x, y)  ? c == clRed
                : MayBeRed(x, y) ? c == clRed || c == clWhite
                                 : c == clWhite;
      // Every wrong pixel is counted, but only the first ten are reported one by one.
      if (!ok && ++wrong <= 10) {
        ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex << c;
      }
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST_P(EachPicture, LabelsAreDarkTextOnWhiteCellsThatHideTheLinesBeneath) {
  for (size_t i = 0; i < cells.size(); ++i) {
    const Cell& cell = cells[i];
    // A text measured as nothing would leave no cell to look in: that is a fault, not a pass.
    ASSERT_GT(cell.right, cell.left) << "label " << layout.labels[i].text << " has no width";
    ASSERT_GT(cell.bottom, cell.top) << "label " << layout.labels[i].text << " has no height";
    int dark = 0, visible = 0;
    // A cell may stick out of the surface, and SurfacePixel takes only pixels inside the raster,
    // so the loops are clipped to it.
    for (int y = std::max(cell.top, 0); y < std::min(cell.bottom, kHeight); ++y) {
      for (int x = std::max(cell.left, 0); x < std::min(cell.right, kWidth); ++x) {
        ++visible;
        TColor c = At(picture, x, y);
        ASSERT_NE(c, clRed) << "label " << layout.labels[i].text << " leaves red at (" << x << ", "
                            << y << ")";
        if (IsDark(c)) ++dark;
      }
    }
    // Only a cell wholly off the surface (a label at x = 300) has nothing to show.
    const bool onSurface =
        cell.left < kWidth && cell.top < kHeight && cell.right > 0 && cell.bottom > 0;
    // Compares the pixels actually visited with an overlap worked out from the edges alone: a cell
    // starting at x = 300 must give zero visits.
    EXPECT_EQ(visible > 0, onSurface) << "label " << layout.labels[i].text;
    if (onSurface) {
      EXPECT_GT(dark, 0) << "label " << layout.labels[i].text << " has no text";
    }
  }
}

// The layout's name becomes part of the test's name, so it must be unique and made of characters
// that GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Pictures, EachPicture,
                         testing::Values(Drawing{"Button1", &MathematicalLayout},
                                         Drawing{"Button2", &ComputerLayout}),
                         [](const auto& info) { return info.param.layout().name; });

// GoogleTest makes a new fixture object for each test, so each starts with its own unpressed form.
struct PictureFixture : testing::Test {
  std::unique_ptr<TForm1> form = NewForm();
  Picture After(TButton* button) {
    button->Click();
    return Take(*form->Image1);
  }
};

TEST_F(PictureFixture, TheImageHasNoPictureUntilTheFirstPress) {
  EXPECT_FALSE(form->Image1->HasPicture());
  form->Button2->Click();
  EXPECT_TRUE(form->Image1->HasPicture());
}

TEST_F(PictureFixture, TheFirstUseOfTheCanvasGivesABlackPictureThatKeepsItsSize) {
  TCanvas& canvas = form->Image1->Canvas();
  EXPECT_EQ(canvas.Surface().Size(), (TSize{kWidth, kHeight}));
  Picture fresh = Take(*form->Image1);
  EXPECT_TRUE(std::all_of(fresh.begin(), fresh.end(), [](TColor c) { return c == clBlack; }));
  // Resizing the control once the picture exists must neither replace the canvas nor change its
  // raster.
  form->Image1->Width = 500;
  form->Image1->Height = 20;
  EXPECT_EQ(&form->Image1->Canvas(), &canvas);
  EXPECT_EQ(canvas.Surface().Size(), (TSize{kWidth, kHeight}));
}

TEST_F(PictureFixture, EachPressReplacesThePictureWhole) {
  // The first press clears with a 1-pixel white frame, later ones with a 3-pixel one: the same.
  Picture mathematical = After(form->Button1);
  Picture computer = After(form->Button2);
  // Without this, the equalities below would also hold if both buttons drew the same picture.
  EXPECT_NE(mathematical, computer);
  EXPECT_EQ(After(form->Button1), mathematical);
  EXPECT_EQ(After(form->Button1), mathematical);
  EXPECT_EQ(After(form->Button2), computer);
  EXPECT_EQ(After(form->Button2), computer);
  EXPECT_EQ(After(form->Button1), mathematical);
}

// The test above always starts with the mathematical picture; this one covers a computer picture
// drawn on a fresh canvas, with the pen not yet left 3 pixels wide.
TEST_F(PictureFixture, TheComputerPictureFirstIsTheSameAsAfterTheOther) {
  Picture first = After(form->Button2);
  After(form->Button1);
  EXPECT_EQ(After(form->Button2), first);
}

TEST_F(PictureFixture, ThePenBrushAndCountersStayAsThePressLeftThem) {
  // Both presses use one form, so the second round also starts from what the first left behind.
  for (TButton* button : {form->Button1, form->Button2}) {
    button->Click();
    TCanvas& canvas = form->Image1->Canvas();
    EXPECT_EQ(canvas.Pen.Color, clRed);
    EXPECT_EQ(canvas.Pen.Width, 3);
    EXPECT_EQ(canvas.Brush.Color, clWhite);
    EXPECT_EQ(X, 350);
    EXPECT_EQ(Y, 250);
  }
}

// The axes are centred on y = 100 and x = 150. Column 75 and row 70 are sampled because they lie
// between the ticks, which would hide the axis's width.
TEST_F(PictureFixture, TheMathematicalAxesAreThreePixelsWideAndCentred) {
  Picture p = After(form->Button1);
  for (int y : {99, 100, 101}) EXPECT_EQ(At(p, 75, y), clRed) << y;
  for (int y : {98, 102}) EXPECT_EQ(At(p, 75, y), clWhite) << y;
  for (int x : {149, 150, 151}) EXPECT_EQ(At(p, x, 70), clRed) << x;
  for (int x : {148, 152}) EXPECT_EQ(At(p, x, 70), clWhite) << x;
}

// With a line height of 13, the label's cell covers rows 105 to 117; row 104 above it and row 120
// below it must still show the axis.
TEST_F(PictureFixture, TheMathematicalZeroBlanksTheYAxisJustBelowTheOrigin) {
  Picture p = After(form->Button1);
  TSize zero = form->Image1->Canvas().TextExtent("0");
  EXPECT_EQ(At(p, 150, 104), clRed);
  for (int y = 105; y < 105 + zero.Height; ++y) EXPECT_NE(At(p, 150, y), clRed) << y;
  EXPECT_EQ(At(p, 150, 105 + zero.Height + 2), clRed);
}

TEST_F(PictureFixture, TheMathematicalEdgesShowOnlyWhatLiesInside) {
  Picture p = After(form->Button1);
  // No tick at the top end of the y axis: only the axis itself.
  for (int x : {145, 146, 147, 153, 154, 155}) EXPECT_EQ(At(p, x, 0), clWhite) << x;
  // Of the ticks at x = 300 and y = 200 one column or row is inside.
  for (int y = 96; y <= 104; ++y) EXPECT_EQ(At(p, 299, y), clRed) << y;
  // Column 154 is the last before the labels that start at x = 155.
  for (int x = 146; x <= 154; ++x) EXPECT_EQ(At(p, x, 199), clRed) << x;
}

// An axis centred on row or column 0 loses one of its three pixels off the surface, so only 0 and
// 1 are red and 2 is white.
TEST_F(PictureFixture, TheComputerAxesRunAlongTheTopAndLeftEdges) {
  Picture p = After(form->Button2);
  for (int y : {0, 1}) EXPECT_EQ(At(p, 75, y), clRed) << y;
  EXPECT_EQ(At(p, 75, 2), clWhite);
  for (int x : {0, 1}) EXPECT_EQ(At(p, x, 75), clRed) << x;
  EXPECT_EQ(At(p, 2, 75), clWhite);
  // Ticks reach 10 pixels into the surface, up to their label.
  for (int y = 0; y < 10; ++y) EXPECT_EQ(At(p, 100, y), clRed) << y;
  for (int x = 0; x < 10; ++x) EXPECT_EQ(At(p, x, 100), clRed) << x;
}

// A screen-reader user hears the labels to be seen on the picture, and where each one is.
TEST_F(PictureFixture, TheImageNamesTheLabelsToBeSeenOnItsPicture) {
  EXPECT_EQ(form->Image1->Accessible().name, "");
  struct Expected {
    TButton* button;
    const char* name;
    const char* description;
  };
  // The third press returns to the first button to show that the text is replaced, not added to.
  // No list has a label at x = 300, the first column off the surface.
  const Expected presses[] = {
      {form->Button1, "-150, -100, -50, 0, 50, 100, 50, 0, -50, -100",
       "-150 (0, 105); -100 (50, 105); -50 (100, 105); 0 (150, 105); 50 (200, 105); "
       "100 (250, 105); 50 (155, 35); 0 (155, 85); -50 (155, 135); -100 (155, 185)"},
      {form->Button2, "0, 50, 100, 150, 200, 250, 50, 100, 150",
       "0 (0, 10); 50 (50, 10); 100 (100, 10); 150 (150, 10); 200 (200, 10); 250 (250, 10); "
       "50 (10, 50); 100 (10, 100); 150 (10, 150)"},
      {form->Button1, "-150, -100, -50, 0, 50, 100, 50, 0, -50, -100", nullptr},
  };
  for (const Expected& press : presses) {
    SCOPED_TRACE(press.name);
    press.button->Click();
    platform::AccessibleText text = form->Image1->Accessible();
    EXPECT_EQ(text.name, press.name);
    // A null description means that only the name is compared.
    if (press.description) {
      EXPECT_EQ(text.description, press.description);
    }
  }
}

// Unlike NewForm, this goes through Application.CreateForm, which fills the global Form1 and makes
// it the main form. The ASSERT lines stop the test before a null pointer is dereferenced.
TEST(StartUp, CreateFormMakesTheMainWindowFromTheDescriptionTheProgramCarries) {
  Application.CreateForm(Form1);
  ASSERT_NE(Form1, nullptr);
  EXPECT_EQ(Application.MainForm(), Form1);
  EXPECT_EQ(Form1->Caption, "Велдрана");
  ASSERT_NE(Form1->Image1, nullptr);
  EXPECT_FALSE(Form1->Image1->HasPicture());
  EXPECT_EQ(Application.Title(), "picture_tests");
}

}  // namespace
