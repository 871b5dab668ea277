// A window moved, resized, zoomed and closed with real mouse reports and
// keys, on the toolkit built with one window open (con_ventana).
#include "programs.h"

namespace e2e {
namespace {

struct Rect {
  int x, y, w, h;
};

// Rows 2 to 24 show the window exactly on `r` and the background elsewhere.
std::string windowProblem(const Term& t, Rect r) {
  for (int y = 2; y <= 24; ++y)
    for (int x = 1; x <= 80; ++x) {
      const bool inside = x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      const Cell c = t.cell(x, y);
      const bool background = c.ch() == U'\u2592' && c.bg == 1;
      if (inside == background) {
        std::ostringstream os;
        os << "cell (" << x << "," << y << ") is " << c << ", expected "
           << (inside ? "the window" : "the background") << " for a window at (" << r.x << ","
           << r.y << ") " << r.w << " x " << r.h;
        return os.str();
      }
    }
  return "";
}

class Window : public ::testing::Test {
 protected:
  void SetUp() override {
    term = std::make_unique<Term>(Options{.program = "con_ventana"});
    ASSERT_TRUE(t().waitUntil([&] { return windowProblem(t(), {10, 5, 30, 8}); }));
  }
  Term& t() { return *term; }
  ::testing::AssertionResult shows(Rect r) {
    return t().waitUntil([&] { return windowProblem(t(), r); });
  }
  std::unique_ptr<Term> term;
};

// The pressed cell of the title stays under the pointer, and the window
// stops at the edges of the desktop.
TEST_F(Window, DraggedByItsTitle) {
  t().press(20, 5);
  t().drag(25, 7);
  t().drag(40, 10);
  EXPECT_TRUE(shows({30, 10, 30, 8}));
  t().drag(80, 1);
  t().release(80, 1);
  EXPECT_TRUE(shows({51, 2, 30, 8}));
  EXPECT_EQ(t().bells(), 0);
}

TEST_F(Window, ResizedByItsBottomRightCorner) {
  t().press(39, 12);
  t().drag(49, 16);
  t().release(49, 16);
  EXPECT_TRUE(shows({10, 5, 40, 12}));
  // Pressed beside the corner: the corner keeps its distance from the
  // pointer, so the window does not jump when the drag starts.
  t().press(48, 16);
  t().sleep(100ms);
  EXPECT_EQ(windowProblem(t(), {10, 5, 40, 12}), "");
  t().drag(2, 3);
  t().release(2, 3);
  EXPECT_TRUE(shows({10, 5, 16, 2}));
}

TEST_F(Window, ResizedByItsTopLeftCorner) {
  t().press(10, 5);
  t().drag(4, 3);
  t().release(4, 3);
  EXPECT_TRUE(shows({4, 3, 36, 10}));
}

// The zoom box maximizes once per press; F5 restores.
TEST_F(Window, ZoomedByItsButtonAndRestoredByF5) {
  t().press(36, 5);
  t().drag(37, 5);
  t().drag(36, 5);
  t().release(36, 5);
  EXPECT_TRUE(shows({1, 2, 80, 23}));
  t().key(Key::F5);
  EXPECT_TRUE(shows({10, 5, 30, 8}));
}

// A click on the close box, sent as one write, closes the window; Alt+F3
// with no window left ends the program.
TEST_F(Window, ClosedByItsBoxThenAltF3Ends) {
  t().send(mouseReport(MouseAction::Press, 12, 5) + mouseReport(MouseAction::Release, 12, 5));
  EXPECT_TRUE(t().waitUntil([&] { return desktopProblem(t()); }));
  t().key(Key::F3, kAlt);
  EXPECT_TRUE(t().exitsWith(0));
  EXPECT_TRUE(t().terminalRestored());
  EXPECT_EQ(t().bells(), 0);
}

TEST_F(Window, AltF3ClosesTheLastWindowAndEnds) {
  t().key(Key::F3, kAlt);
  EXPECT_TRUE(t().exitsWith(0));
}

}  // namespace
}  // namespace e2e
