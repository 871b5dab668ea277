// The window stack: placement, raising, moving and resizing, zoom states,
// the hit test, running out of memory, and random sequences of all of it.
#include <random>
#include <set>
#include <vector>

#include "fixture.h"
#include "ventanas.h"

namespace {

// Gives the window tests an empty desktop and a picture of it taken before a window is opened.
// After an operation, ExpectSettled hands the desktop, that picture and the present screen to
// ExpectStackSettled, so a test needs no expected screen of its own. Tests that destroy the last
// window compare the screen with the picture directly.
class Stack : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    background = ScreenNow();
  }
  void ExpectSettled() { ExpectStackSettled(*desk, background, ScreenNow()); }

  Buffer background;
};

// Create moves a window that sticks out: 20 columns from 70 go to 80 - 20 + 1 = 61, and 10 rows
// from 20 go to 24 - 10 + 1 = 15, row 24 being the last one allowed. A shadow adds 2 columns and 1
// row. The smallest size is 16 x 2, except where the right edge leaves less, as from column 78.
TEST_F(Stack, PlacementAndClamps) {
  struct Case {
    int x, y, w, h;
    unsigned long style;
    Rect want;
  } cases[] = {
      {0, 0, 0, 0, 0x00FB, {1, 2, 50, 15}},
      {5, 0, 30, 10, 0x00FB, {1, 2, 50, 15}},  // any zero: automatic
      {70, 5, 20, 5, 0x00FB, {61, 5, 20, 5}},
      {5, 20, 20, 10, 0x00FB, {5, 15, 20, 10}},
      {5, 1, 20, 30, 0x00FB, {5, 2, 20, 23}},
      {1, 1, 90, 5, 0x00FB, {1, 2, 80, 5}},
      {10, 5, 40, 12, 0x20FB | WS_SHADOW, {10, 5, 42, 13}},
      {50, 20, 40, 12, 0x20FB | WS_SHADOW, {41, 13, 40, 12}},  // grown past the edges, clamped
                                                               // again
      {3, 3, 5, 1, 0x00FB, {3, 3, 16, 2}},
      {78, 3, 3, 5, 0x00FB, {78, 3, 3, 5}},  // narrow at the right edge
  };
  for (const auto& c : cases) {
    ASSERT_EQ(desk->Create("W", c.style, 1, c.x, c.y, c.w, c.h), 1);
    const Rect r = RectOf(*desk->WndActiva);
    EXPECT_EQ(r.x, c.want.x) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    EXPECT_EQ(r.y, c.want.y) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    EXPECT_EQ(r.w, c.want.w) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    EXPECT_EQ(r.h, c.want.h) << c.x << "," << c.y << " " << c.w << "x" << c.h;
    // The cases share identifier 1, which Create would only raise while it is open, and a window
    // left open would also shift automatic placement.
    desk->Destroy();
  }
}

// The next window starts 2 columns and 1 row further on and is 2 columns and 1 row smaller: 50 x
// 15 becomes 48 x 14. C has 46 x 13 plus its shadow, again 48 x 14; D takes off that shadow and
// one more step, which gives 44 x 12.
TEST_F(Stack, AutomaticPlacementCascadesFromTheActiveWindow) {
  ASSERT_EQ(desk->Create("A", 0x00FB, 1, 0, 0, 0, 0), 1);
  EXPECT_EQ(desk->WndActiva->_nState, 0);  // never moved from the default rectangle
  ASSERT_EQ(desk->Create("B", 0x00FB, 2, 0, 0, 0, 0), 1);
  Rect r = RectOf(*desk->WndActiva);
  EXPECT_EQ(r.x, 3);
  EXPECT_EQ(r.y, 3);
  EXPECT_EQ(r.w, 48);
  EXPECT_EQ(r.h, 14);
  EXPECT_EQ(desk->WndActiva->_nState, 1);
  // A shadowed window hands on its size without the shadow, and the new
  // one adds its own.
  ASSERT_EQ(desk->Create("C", 0x20FB | WS_SHADOW, 3, 0, 0, 0, 0), 1);
  r = RectOf(*desk->WndActiva);
  EXPECT_EQ(r.x, 5);
  EXPECT_EQ(r.w, 48);
  EXPECT_EQ(r.h, 14);
  ASSERT_EQ(desk->Create("D", 0x00FB, 4, 0, 0, 0, 0), 1);
  r = RectOf(*desk->WndActiva);
  EXPECT_EQ(r.x, 7);
  EXPECT_EQ(r.w, 44);
  EXPECT_EQ(r.h, 12);
  ExpectSettled();
}

TEST_F(Stack, CreatingAnOpenIdentifierRaisesIt) {
  ASSERT_EQ(desk->Create("A", 0x00FB, 1, 1, 2, 40, 10), 1);
  ASSERT_EQ(desk->Create("B", 0x00FB, 2, 20, 5, 40, 10), 1);
  // Create returns 0 because no window was made, yet window 1 comes to the top; the title, style
  // and place passed here are ignored.
  EXPECT_EQ(desk->Create("otra", 0x20FB, 1, 30, 12, 20, 5), 0);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(desk->nTopWindow, 1);
  EXPECT_STREQ(desk->WndActiva->Name, "A");
  EXPECT_EQ(desk->WndActiva->iX, 1);
  ExpectSettled();
}

TEST_F(Stack, DestroyReportsWhetherWindowsRemain) {
  EXPECT_EQ(desk->Destroy(), 0);
  EXPECT_TRUE(ScreenNow() == background);
  ASSERT_EQ(desk->Create("A", 0x00FB, 1, 1, 2, 40, 10), 1);
  ASSERT_EQ(desk->Create("B", 0x00FB, 2, 20, 5, 40, 10), 1);
  ASSERT_EQ(desk->Create("About", 0x3204, ID_DIALOGO, 20, 6, 40, 12), 1);
  desk->OnDlg = 1;
  EXPECT_EQ(desk->Destroy(), 1);
  EXPECT_EQ(desk->OnDlg, 0);  // the About box is gone
  desk->OnDlg = 1;
  EXPECT_EQ(desk->Destroy(), 1);
  EXPECT_EQ(desk->OnDlg, 1);  // only a dialog ends the dialog state
  EXPECT_EQ(desk->WndActiva->bActiva, 1);
  ExpectSettled();
  // The pointer is shown first, otherwise finding it hidden afterwards would prove nothing.
  utils::MouseShow();
  EXPECT_EQ(desk->Destroy(), 0);
  EXPECT_EQ(utils::Activo, 0);  // the last window leaves the pointer hidden
  EXPECT_EQ(desk->nTopWindow, 0);
  EXPECT_TRUE(ScreenNow() == background);
}

TEST_F(Stack, RaisingComposesTheNewOrder) {
  ASSERT_EQ(desk->Create("A", 0x00FB, 1, 1, 2, 40, 12), 1);
  ASSERT_EQ(desk->Create("B", 0x20FB | WS_SHADOW, 2, 10, 6, 40, 12), 1);
  ASSERT_EQ(desk->Create("C", 0x00FB, 3, 30, 4, 30, 15), 1);
  EXPECT_EQ(desk->BringWindowToTop(3), 1);  // already on top
  EXPECT_EQ(desk->BringWindowToTop(1), 1);
  EXPECT_EQ(desk->nTopWindow, 1);
  EXPECT_EQ(desk->WndActiva->PrevWnd->GetWindowID(), 3u);
  ExpectSettled();
  EXPECT_EQ(desk->BringWindowToTop(2), 1);
  ExpectSettled();
  const int beeps = hl.beeps;
  const Buffer before = ScreenNow();
  EXPECT_EQ(desk->BringWindowToTop(7), 0);
  EXPECT_EQ(hl.beeps, beeps + 1);
  EXPECT_EQ(desk->BringWindowToTop(0), 0);  // the root stays at the bottom
  EXPECT_TRUE(ScreenNow() == before);
  ExpectSettled();
}

TEST_F(Stack, RaisingWithoutAScratchBufferGivesTheSameScreen) {
  Buffer composed;
  for (bool scratch : {true, false}) {
    desk.reset();
    desk = std::make_unique<CDesk>();
    ASSERT_EQ(desk->Create("A", 0x00FB, 1, 1, 2, 40, 12), 1);
    ASSERT_EQ(desk->Create("B", 0x20FB | WS_SHADOW, 2, 10, 6, 40, 12), 1);
    ASSERT_EQ(desk->Create("C", 0x00FB, 3, 30, 4, 30, 15), 1);
    // The next allocation, the scratch buffer of the raise, is refused. Raising must still return
    // 1 and end with the screen that the first pass stored in composed, so the way without the
    // buffer has to give the same cells.
    if (!scratch) hl.failAllocation(1);
    EXPECT_EQ(desk->BringWindowToTop(1), 1);
    hl.failAllocation(0);
    ExpectSettled();
    if (scratch)
      composed = ScreenNow();
    else
      EXPECT_TRUE(ScreenNow() == composed);
  }
}

// A width or height of 0 keeps the present one. Unlike Create, MoveWindow keeps the corner and
// cuts the size: at column 60 a width of 30 becomes 81 - 60 = 21. A y of 30 becomes row 24, where
// a height of 5 is cut to 1. The edge wins over the minimum of 16 x 2, as the width of 1 at column
// 80 shows.
TEST_F(Stack, MoveWindowClamps) {
  ASSERT_EQ(desk->Create("M", 0x00FB, 1, 10, 5, 30, 10), 1);
  struct Case {
    int x, y, w, h;
    Rect want;
  } cases[] = {
      {80, 5, 0, 0, {80, 5, 1, 10}},    {0, 5, 0, 0, {1, 5, 30, 10}},
      {10, 5, 30, 1, {10, 5, 30, 2}},   {10, 0, 100, 30, {10, 2, 71, 23}},
      {10, 30, 20, 5, {10, 24, 20, 1}}, {60, 20, 30, 10, {60, 20, 21, 5}},
      {5, 5, 10, 10, {5, 5, 16, 10}},
  };
  for (const auto& c : cases) {
    CWnd& w = *desk->WndActiva;
    EXPECT_EQ(w.MoveWindow(c.x, c.y, c.w, c.h, 1, scr()), 10);
    const Rect r = RectOf(w);
    EXPECT_EQ(r.x, c.want.x) << c.x << "," << c.y;
    EXPECT_EQ(r.y, c.want.y) << c.x << "," << c.y;
    EXPECT_EQ(r.w, c.want.w) << c.x << "," << c.y;
    EXPECT_EQ(r.h, c.want.h) << c.x << "," << c.y;
    ExpectSettled();
    // Back to the starting rectangle, since a size of 0 in the next case takes the present one.
    w.MoveWindow(10, 5, 30, 10, 1, scr());
  }
}

TEST_F(Stack, MoveWindowResults) {
  ASSERT_EQ(desk->Create("M", 0x00FB, 1, 10, 5, 30, 10), 1);
  CWnd& w = *desk->WndActiva;
  EXPECT_EQ(w.MoveWindow(10, 5, 30, 10, 1, scr()), 1);  // unchanged
  EXPECT_EQ(w.MoveWindow(12, 6, 0, 0, 1, scr()), 10);
  ExpectSettled();
  // With 10 the caller repaints: the cells are saved and restored but the
  // window is not drawn at its new place yet.
  EXPECT_EQ(w.MoveWindow(40, 6, 0, 0, 10, scr()), 10);
  // Column 45 lies in the new place and column 12 in the old one; both show the bare desktop until
  // PaintWindow draws the window.
  EXPECT_EQ(hl.ch(45, 6), 0xB1);
  EXPECT_EQ(hl.ch(12, 6), 0xB1);
  w.PaintWindow(scr());
  ExpectSettled();
  hl.failAllocation(1);
  const Buffer before = ScreenNow();
  EXPECT_EQ(w.MoveWindow(1, 2, 0, 0, 1, scr()), 0);
  EXPECT_EQ(w.iX, 40);
  EXPECT_TRUE(ScreenNow() == before);
  ExpectSettled();
}

TEST_F(Stack, ZoomStates) {
  ASSERT_EQ(desk->Create("Z", 0x20FB | WS_SHADOW, 2, 10, 5, 30, 10), 1);
  CWnd& w = *desk->WndActiva;
  const Rect start = RectOf(w);
  EXPECT_EQ(w.ShowWindow(SW_MAXIMIZE, scr()), 1);
  EXPECT_EQ(w.IsZoomed(), 1);
  Rect r = RectOf(w);
  EXPECT_EQ(r.x, 1);
  EXPECT_EQ(r.y, 2);
  EXPECT_EQ(r.w, 80);
  EXPECT_EQ(r.h, 23);
  ExpectSettled();
  EXPECT_EQ(w.ShowWindow(SW_RESTORE, scr()), 1);
  r = RectOf(w);
  EXPECT_EQ(r.x, start.x);
  EXPECT_EQ(r.y, start.y);
  EXPECT_EQ(r.w, start.w);
  EXPECT_EQ(r.h, start.h);
  EXPECT_EQ(w._nState, 1);
  ExpectSettled();
  EXPECT_EQ(w.ShowWindow(SW_MINIMIZE, scr()), 1);
  r = RectOf(w);
  EXPECT_EQ(r.x, 1);
  EXPECT_EQ(r.y, 2);
  EXPECT_EQ(r.w, 18);  // 16 plus the shadow
  EXPECT_EQ(r.h, 3);
  EXPECT_EQ(w._nState, 2);
  ExpectSettled();
  // Without memory the zoom is refused and nothing changes.
  hl.failAllocation(1);
  EXPECT_EQ(w.ShowWindow(SW_MAXIMIZE, scr()), 0);
  EXPECT_EQ(w._nState, 2);
  EXPECT_EQ(w.iAncho, 18);
  ExpectSettled();
  hl.failAllocation(1);
  EXPECT_EQ(w.ShowWindow(SW_RESTORE, scr()), 0);
  EXPECT_EQ(w._nState, 2);
  EXPECT_EQ(w.iAncho, 18);
  ExpectSettled();
}

// The close button is columns 13 to 15, minimise 33 to 35 and zoom 36 to 38, two columns short of
// the frame's right end. The grip at the bottom right takes two columns, 39 and 40, and a hit on
// either puts the pointer on the corner itself.
TEST_F(Stack, HitTestOfAnActiveWindow) {
  // 0xFB at (11, 5), 30 x 10: frame columns 11..40, rows 5..14.
  ASSERT_EQ(desk->Create("H", 0x00FB, 1, 11, 5, 30, 10), 1);
  CWnd& w = *desk->WndActiva;
  struct Case {
    int x, y;
    unsigned code;
  } cases[] = {
      {10, 5, HT_NOWHERE}, {41, 5, HT_NOWHERE},  {11, 4, HT_NOWHERE},  {11, 15, HT_NOWHERE},
      {11, 5, HT_SIZE_TL}, {40, 5, HT_SIZE_TR},  {12, 5, HT_CAPTION},  {13, 5, HT_CLOSE},
      {15, 5, HT_CLOSE},   {16, 5, HT_CAPTION},  {33, 5, HT_MINIMIZE}, {35, 5, HT_MINIMIZE},
      {36, 5, HT_ZOOM},    {38, 5, HT_ZOOM},     {39, 5, HT_CAPTION},  {11, 14, HT_SIZE_BL},
      {38, 14, HT_CLIENT}, {39, 14, HT_SIZE_BR}, {40, 14, HT_SIZE_BR}, {12, 14, HT_CLIENT},
      {11, 8, HT_CLIENT},  {25, 10, HT_CLIENT},  {40, 9, HT_CLIENT},
  };
  for (const auto& c : cases) {
    // Cleared before each case so that only the present call can have put the pointer on the
    // corner.
    hl.mouseX = hl.mouseY = 0;
    EXPECT_EQ(w.IsHere(c.x, c.y), c.code) << c.x << "," << c.y;
    if (c.code == HT_SIZE_BR) {
      EXPECT_EQ(hl.mouseX, 40);  // the pointer goes to the corner
      EXPECT_EQ(hl.mouseY, 14);
    }
  }
  w.ShowWindow(SW_MAXIMIZE, scr());  // maximized with a minimize box: restore
  // Maximised, the frame ends at column 80, so the zoom place is 76 to 78; minimised it ends at
  // 16, and column 13 falls in 12 to 14.
  EXPECT_EQ(w.IsHere(78, 2), HT_RESTORE);
  EXPECT_EQ(w.IsHere(73, 2), HT_MINIMIZE);
  w.ShowWindow(SW_MINIMIZE, scr());  // minimized: restore, and no minimize button
  EXPECT_EQ(w.IsHere(13, 2), HT_RESTORE);
  EXPECT_EQ(w.IsHere(9, 2), HT_CAPTION);
}

// The window covers columns 20 to 49 and rows 8 to 17. Column 22 is the place of the close button,
// 43 that of minimise and 46 that of zoom; what a point there means depends on the style.
TEST_F(Stack, HitTestByStyle) {
  struct Case {
    unsigned long style;
    int x, y;
    unsigned code;
  } cases[] = {
      {0x3204, 25, 10, HT_CAPTION},  // block frame drags from anywhere
      {0x3204, 22, 8, HT_CLOSE},
      {0x3F01 & ~WS_POPUP, 25, 10, HT_CLIENT},  // fixed: everything is content
      {0x3F01 & ~WS_POPUP, 22, 8, HT_CLIENT},
      {0x0100 | WS_CAPTION, 22, 8, HT_CAPTION},   // no close button
      {0x0040 | WS_CAPTION, 46, 8, HT_MINIMIZE},  // minimize alone takes the zoom place
      {0x0040 | WS_CAPTION, 43, 8, HT_CAPTION},
      {0x0020 | WS_CAPTION, 43, 8, HT_CAPTION},
      {0x0003, 49, 8, HT_CAPTION},  // without a grip the corners are title or content
      {0x0003, 49, 17, HT_CLIENT},
      {0x0003, 20, 17, HT_CLIENT},
  };
  for (const auto& c : cases) {
    ASSERT_EQ(desk->Create("S", c.style, 9, 20, 8, 30, 10), 1);
    EXPECT_EQ(desk->WndActiva->IsHere(c.x, c.y), c.code)
        << std::hex << c.style << std::dec << " " << c.x << "," << c.y;
    desk->Destroy();
  }
}

// The shadow makes A 32 x 11, but its frame is still columns 11 to 40 and rows 5 to 14. A frame
// cell raises and moves, the inside only raises, the shadow counts as outside, and the close
// button at column 13 acts as plain frame while A is not active.
TEST_F(Stack, HitTestOfAnInactiveWindow) {
  ASSERT_EQ(desk->Create("A", 0x20FB | WS_SHADOW, 1, 11, 5, 30, 10), 1);  // 32 x 11
  ASSERT_EQ(desk->Create("B", 0x00FB, 2, 60, 15, 20, 5), 1);
  CWnd& a = *desk->WndBase->NextWnd;
  struct Case {
    int x, y;
    unsigned code;
  } cases[] = {
      {40, 10, HT_RAISEMOVE}, {11, 10, HT_RAISEMOVE}, {20, 5, HT_RAISEMOVE}, {20, 14, HT_RAISEMOVE},
      {20, 10, HT_RAISE},     {41, 10, HT_NOWHERE},   {20, 15, HT_NOWHERE},  {13, 5, HT_RAISEMOVE},
  };
  for (const auto& c : cases) EXPECT_EQ(a.IsHere(c.x, c.y), c.code) << c.x << "," << c.y;
}

TEST_F(Stack, CreateWithoutMemoryLeavesEverythingAsItWas) {
  ASSERT_EQ(desk->Create("A", 0x00FB, 1, 1, 2, 40, 12), 1);
  const Buffer before = ScreenNow();
  // The window, its two buffers, the saved cells of its own rectangle.
  for (long n = 1; n <= 4; ++n) {
    const int beeps = hl.beeps;
    // n picks the allocation that fails, counted from here, so the steps of Create are cut short
    // one after another.
    hl.failAllocation(n);
    EXPECT_EQ(desk->Create("B", 0x00FB, 2, 10, 6, 40, 12), 0) << n;
    hl.failAllocation(0);
    EXPECT_EQ(hl.beeps, beeps + 1);
    EXPECT_EQ(Count(), 1);
    EXPECT_TRUE(ScreenNow() == before);
    ExpectSettled();
  }
  EXPECT_EQ(desk->Create("B", 0x00FB, 2, 10, 6, 40, 12), 1);
}

// A popup is created off the screen and stays off it until it is shown:
// raising windows past it, raising it, or destroying it draws nothing of it.
TEST_F(Stack, APopupOffTheScreenIsNeverDrawnByTheStack) {
  ASSERT_EQ(desk->Create("A", 0x00FB, 1, 1, 2, 40, 12), 1);
  ASSERT_EQ(desk->Create("B", 0x00FB, 2, 20, 6, 40, 12), 1);
  const Buffer before = ScreenNow();
  ASSERT_EQ(desk->Create(" ", WS_MENU, ID_MENU, 0, 0, 0, 0), 1);
  EXPECT_EQ(desk->WndActiva->FirstMenu, 1);
  EXPECT_TRUE(ScreenNow() == before);
  for (unsigned id : {1u, 2u, ID_MENU, 1u, ID_MENU}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(desk->BringWindowToTop(id), 1);
    ExpectSettled();
  }
  EXPECT_EQ(desk->Destroy(), 1);
  ExpectSettled();
}

// Cascade puts the top window at the default rectangle, 50 x 15 at (1, 2), and leaves A at column
// 20. With no window open it still returns 1.
TEST_F(Stack, CascadeMovesOnlyTheTopWindow) {
  EXPECT_EQ(desk->Cascade(), 1);
  ASSERT_EQ(desk->Create("A", 0x00FB, 1, 20, 5, 40, 12), 1);
  ASSERT_EQ(desk->Create("B", 0x00FB, 2, 30, 8, 40, 12), 1);
  EXPECT_EQ(desk->Cascade(), 1);
  const Rect r = RectOf(*desk->WndActiva);
  EXPECT_EQ(r.x, 1);
  EXPECT_EQ(r.y, 2);
  EXPECT_EQ(r.w, 50);
  EXPECT_EQ(r.h, 15);
  EXPECT_EQ(desk->WndBase->NextWnd->iX, 20);
  ExpectSettled();
}

// Forty fixed seeds of 150 steps each. After a step, whether it was carried out or refused for
// want of memory, the stack and the screen must agree.
TEST_F(Stack, RandomSequencesKeepTheStackAndTheScreenRight) {
  const unsigned long styles[] = {
      0x00FB, 0x20FB | WS_SHADOW, 0x00EB, 0x300A, 0x310A, 0x1003, 0x420A, 0x3204};
  for (unsigned seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(::testing::Message() << "seed " << seed);
    std::mt19937 rng(seed);
    // The standard fixes the numbers of mt19937 but not how uniform_int_distribution uses them, so
    // a seed may give another sequence under another standard library.
    auto pick = [&rng](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); };
    std::string log;  // the operations so far, shown when a step fails
    for (int step = 0; step < 150; ++step) {
      if (pick(0, 9) == 0) {
        const int n = pick(1, 3);  // now and then, no memory
        hl.failAllocation(n);
        log += "fail" + std::to_string(n) + " ";
      }
      // With no window open this is the root, which the two move cases skip but the ShowWindow
      // cases reach.
      CWnd& top = *desk->WndActiva;
      const int op = pick(0, 9);
      log += std::to_string(op) + " ";
      switch (op) {
        case 0:
        case 1: {
          const bool autoPlace = pick(0, 3) == 0;
          // With only eight identifiers the chosen one is often open already, which takes the
          // raising path instead of making a window.
          desk->Create("Ventana de prueba", styles[pick(0, 7)], static_cast<unsigned>(pick(1, 8)),
                       autoPlace ? 0 : pick(-5, 85), pick(-2, 27), pick(0, 90), pick(0, 30));
          break;
        }
        case 2:
          desk->Destroy();
          break;
        case 3:
        case 4:
          desk->BringWindowToTop(static_cast<unsigned>(pick(1, 8)));
          break;
        case 5:
          if (&top != desk->WndBase) top.MoveWindow(pick(-3, 85), pick(0, 27), 0, 0, 1, scr());
          break;
        case 6:
          if (&top != desk->WndBase)
            top.MoveWindow(top.iX, top.iY, pick(1, 85), pick(1, 26), 1, scr());
          break;
        case 7:
          top.ShowWindow(pick(0, 1) ? SW_MINIMIZE : SW_MAXIMIZE, scr());
          break;
        case 8:
          top.ShowWindow(SW_RESTORE, scr());
          break;
        case 9:
          desk->Cascade();
          break;
      }
      // A refusal that this step did not use up must not reach the checks or the next step.
      hl.failAllocation(0);
      ExpectSettled();
      // Stops at the first bad step, since later ones would start from a broken stack; the log
      // gives the operations that led to it.
      if (HasFailure()) {
        ADD_FAILURE() << "after " << log;
        return;
      }
    }
    while (desk->Destroy() != 0) {
    }
    EXPECT_TRUE(ScreenNow() == background);
  }
}

}  // namespace
