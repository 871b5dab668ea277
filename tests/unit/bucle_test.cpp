// The event loop driven as the user drives it: mouse reports and keys go
// into the headless queues and the passes run until the program has taken
// them all, as it does before it sleeps.
#include <functional>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "arranque.h"
#include "comandos_comunes.h"
#include "menu_fixture.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

constexpr unsigned long kStyle = 0x00FB;     // frame, title, buttons, size grips
constexpr unsigned char kBackAttr = 0x17;    // "▒" light grey on blue
constexpr unsigned char kStatusAttr = 0x70;  // black on light grey

class Loop : public ConBucle<ProgramMenuTest> {
 protected:
  void SetUp() override {
    ProgramMenuTest::SetUp();
    bare = ScreenNow();
    Run();  // the first pass draws the status element of the program
    start = ScreenNow();
    hl.spinLimit = 100000;
  }

  // Rows 2 to 24 outside the window show the bare background.
  void ExpectBackgroundAround(const CWnd* w) {
    const Rect r = RectOf(*w);
    for (int y = 2; y <= 24; ++y)
      for (int x = 1; x <= 80; ++x) {
        if (x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h) continue;
        ASSERT_EQ(hl.ch(x, y), 0xB1) << x << "," << y;
        ASSERT_EQ(hl.attr(x, y), kBackAttr) << x << "," << y;
      }
  }
  // An About box as the programs open it, with the dialog state set.
  void OpenAbout() {
    ASSERT_EQ(desk->Create("Acerca de...", 0x3204, ID_DIALOGO, 20, 6, 40, 12), 1);
    desk->OnDlg = 1;
  }

  // Each standing window's command opened its window, and nothing else is open.
  void ExpectOnlyStandingWindows() {
    EXPECT_EQ(Count(), static_cast<int>(programa::kDiferencias.ventanasFijas.size()));
  }
  void CloseAll() {
    while (desk->Destroy() != 0) {
    }
  }

  Buffer bare;   // the menu bar drawn, before the first pass
  Buffer start;  // after the first pass
};

// A window follows the pointer with the pressed cell under it, and never
// leaves columns 1 to 80 or rows 2 to 24.
TEST_F(Loop, DraggingByTheTitleKeepsTheWindowOnTheDesktop) {
  struct Case {
    unsigned long style;
    int tx, ty;  // where the pointer is released
    Rect expected;
  };
  // The window is 30 x 8 at (10, 5), pressed on its title at column 20.
  const Case cases[] = {
      {kStyle, 25, 8, {15, 8, 30, 8}},
      {kStyle, 80, 5, {51, 5, 30, 8}},              // last column at 80
      {kStyle | WS_SHADOW, 80, 5, {49, 5, 32, 9}},  // the shadow's too
      {kStyle, 20, 1, {10, 2, 30, 8}},              // row 1 counts as row 2
      {kStyle, 20, 25, {10, 17, 30, 8}},            // row 25 as row 24
      {kStyle, 1, 12, {1, 12, 30, 8}},
      {kStyle, 80, 25, {51, 17, 30, 8}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.tx) + "," + std::to_string(c.ty));
    ASSERT_EQ(desk->Create("W", c.style, 5, 10, 5, 30, 8), 1);
    CWnd* w = Win(5);
    Drag(20, 5, c.tx, c.ty);
    EXPECT_EQ(RectOf(*w), c.expected);
    EXPECT_EQ(desk->OnMenu, 0) << "a drag onto the bar opened the menu";
    EXPECT_EQ(w->bMoving, 0);
    ExpectBackgroundAround(w);
    desk->Destroy();
  }
}

TEST_F(Loop, TheMovingLookLastsWhileTheButtonIsHeld) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  Press(20, 5);
  EXPECT_EQ(Win(5)->bMoving, 1);
  hl.mouse(30, 9, true);
  Run();
  EXPECT_EQ(Win(5)->bMoving, 1);
  EXPECT_EQ(Win(5)->iX, 20);
  Release(30, 9);
  EXPECT_EQ(Win(5)->bMoving, 0);
}

// Each corner moves its two edges; the opposite ones stay, and the window
// keeps 16 columns and 2 rows besides its shadow.
TEST_F(Loop, ResizingByEachCorner) {
  struct Case {
    const char* name;
    bool shadow;
    int fx, fy;  // the corner pressed
    int tx, ty;
    Rect expected;
  };
  // The window is 30 x 10 at (20, 6), its last column 49 and its bottom
  // row 15; a shadow adds a column and a row beyond those.
  const Case cases[] = {
      {"bottom-right", false, 49, 15, 60, 20, {20, 6, 41, 15}},
      {"bottom-right past the top-left", false, 49, 15, 5, 3, {20, 6, 16, 2}},
      {"bottom-right with shadow, past", true, 49, 15, 5, 3, {20, 6, 18, 3}},
      {"bottom-right with shadow", true, 49, 15, 59, 19, {20, 6, 42, 15}},
      {"top-left", false, 20, 6, 10, 3, {10, 3, 40, 13}},
      {"top-left past the bottom-right", false, 20, 6, 70, 22, {34, 14, 16, 2}},
      {"top-left with shadow, past", true, 20, 6, 70, 22, {34, 14, 18, 3}},
      {"top-right", false, 49, 6, 60, 4, {20, 4, 41, 12}},
      {"top-right past", false, 49, 6, 2, 23, {20, 14, 16, 2}},
      {"bottom-left", false, 20, 15, 15, 20, {15, 6, 35, 15}},
      {"bottom-left past", false, 20, 15, 79, 2, {34, 6, 16, 2}},
      {"bottom-right to the screen's corner", false, 49, 15, 80, 25, {20, 6, 61, 19}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const unsigned long style = c.shadow ? kStyle | WS_SHADOW : kStyle;
    ASSERT_EQ(desk->Create("W", style, 5, 20, 6, 30, 10), 1);
    CWnd* w = Win(5);
    ASSERT_EQ(w->IsHere(c.fx, c.fy) & 0x0FFF, HT_SIZE);
    Drag(c.fx, c.fy, c.tx, c.ty);
    EXPECT_EQ(RectOf(*w), c.expected);
    ExpectBackgroundAround(w);
    desk->Destroy();
  }
}

// A press beside the bottom-right corner starts the same resize; since the
// pointer cannot be moved onto the corner, the corner keeps its distance
// from the pointer and the window does not jump.
TEST_F(Loop, ResizingFromBesideTheCornerKeepsThePointersOffset) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 20, 6, 30, 10), 1);
  CWnd* w = Win(5);
  ASSERT_EQ(w->IsHere(48, 15), HT_SIZE_BR);
  Press(48, 15);
  EXPECT_EQ(RectOf(*w), (Rect{20, 6, 30, 10}));
  hl.mouse(58, 17, true);
  Run();
  EXPECT_EQ(RectOf(*w), (Rect{20, 6, 40, 12}));
  Release(58, 17);
  // The next resize from the corner itself has no offset.
  Drag(59, 17, 49, 15);
  EXPECT_EQ(RectOf(*w), (Rect{20, 6, 30, 10}));
}

TEST_F(Loop, ThePressPicksTheTopWindowUnderThePointer) {
  ASSERT_EQ(desk->Create("A", kStyle, 5, 5, 3, 30, 8), 1);
  ASSERT_EQ(desk->Create("B", kStyle, 6, 40, 10, 30, 8), 1);
  ASSERT_EQ(desk->WndActiva->_nID, 6u);

  // The client area of the active window: nothing happens.
  Buffer before = ScreenNow();
  Drag(50, 13, 60, 15);
  EXPECT_TRUE(ScreenNow() == before);
  EXPECT_EQ(RectOf(*Win(6)), (Rect{40, 10, 30, 8}));

  // Inside an inactive window: it is raised, and the drag moves nothing.
  Drag(10, 6, 20, 8);
  EXPECT_EQ(desk->WndActiva->_nID, 5u);
  EXPECT_EQ(RectOf(*Win(5)), (Rect{5, 3, 30, 8}));

  // On an inactive window's frame: raised, then moved by the same press.
  Drag(40, 13, 30, 15);
  EXPECT_EQ(desk->WndActiva->_nID, 6u);
  EXPECT_EQ(RectOf(*Win(6)), (Rect{30, 12, 30, 8}));
  EXPECT_EQ(Win(6)->bMoving, 0);

  // On the background: nothing.
  before = ScreenNow();
  Drag(75, 4, 70, 20);
  EXPECT_TRUE(ScreenNow() == before);
}

// A press that no window took can still reach the bar: the menu opens
// when the held button gets there.
TEST_F(Loop, APressOnTheBackgroundOpensTheMenuOnReachingTheBar) {
  const CMenu* ventana = Item(16);
  Press(40, 12);
  EXPECT_EQ(desk->OnMenu, 0);
  hl.mouse(ventana->iX + 1, 1, true);
  Run();
  EXPECT_EQ(desk->OnMenu, 1);
  EXPECT_EQ(desk->ParentMenuItem, 16);
  Release(40, 12);
  EXPECT_EQ(desk->OnMenu, 0);
  EXPECT_TRUE(ScreenNow().LooksLike(start));
}

// Zoom, minimize, restore and close act once per press, however long the
// button stays down.
TEST_F(Loop, TitleButtonsActOncePerPress) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  CWnd* w = Win(5);
  const auto hold = [&](int x, int y) {
    hl.mouse(x, y, true);
    for (int i = 0; i < 3; ++i) hl.mouse(x + (i % 2), y, true);
    hl.mouse(x, y, false);
    Run();
  };
  // The window ends at column 39: zoom at 35-37, minimize at 32-34.
  hold(36, 5);
  EXPECT_EQ(w->_nState, SW_MAXIMIZE);
  EXPECT_EQ(RectOf(*w), (Rect{1, 2, 80, 23}));
  hold(76, 2);  // restore, where the zoom box was
  EXPECT_EQ(w->_nState, 1);
  EXPECT_EQ(RectOf(*w), (Rect{10, 5, 30, 8}));
  hold(33, 5);
  EXPECT_EQ(w->_nState, SW_MINIMIZE);
  hold(w->iX + 2, w->iY);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(ScreenNow() == start);
}

TEST_F(Loop, F5MaximizesAndRestoresTheActiveWindow) {
  Key(keys::kF(5));  // no window: nothing
  EXPECT_TRUE(ScreenNow() == start);
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  Key(keys::kF(5));
  EXPECT_EQ(Win(5)->IsZoomed(), 1);
  Key(keys::kF(5));
  EXPECT_EQ(Win(5)->IsZoomed(), 0);
  EXPECT_EQ(RectOf(*Win(5)), (Rect{10, 5, 30, 8}));
  EXPECT_EQ(hl.beeps, 0);
}

TEST_F(Loop, AltF3ClosesTheActiveWindowAndEndsWithTheLast) {
  ASSERT_EQ(desk->Create("A", kStyle, 5, 5, 3, 30, 8), 1);
  ASSERT_EQ(desk->Create("B", kStyle, 6, 40, 10, 30, 8), 1);
  EXPECT_EQ(Key(keys::kAltF(3)), 1);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(desk->WndActiva->_nID, 5u);
  EXPECT_EQ(Key(keys::kAltF(3)), 0);
  EXPECT_EQ(Count(), 0);
}

TEST_F(Loop, AltF3WithNoWindowEnds) { EXPECT_EQ(Key(keys::kAltF(3)), 0); }

TEST_F(Loop, XEndsOnlyWithAlt) {
  EXPECT_EQ(Key(keys::scanOf('X')), 1);
  EXPECT_TRUE(ScreenNow() == start);
  EXPECT_EQ(Key(keys::scanOf('X'), true), 0);
}

TEST_F(Loop, EscClosesTheAboutBoxAndNothingElse) {
  ASSERT_EQ(desk->Create("A", kStyle, 5, 5, 3, 30, 8), 1);
  const Buffer withWindow = ScreenNow();
  OpenAbout();
  Key(keys::kEsc);
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(Count(), 1);
  EXPECT_TRUE(ScreenNow() == withWindow);
  Key(keys::kEsc);  // no About box: Esc does nothing
  EXPECT_EQ(Count(), 1);
}

TEST_F(Loop, APressOnAnotherWindowClosesTheAboutBoxAndRaisesThatWindow) {
  ASSERT_EQ(desk->Create("A", kStyle, 5, 1, 14, 30, 8), 1);
  ASSERT_EQ(desk->Create("B", kStyle, 6, 50, 14, 30, 8), 1);
  OpenAbout();
  Click(10, 18);
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(Win(ID_DIALOGO), nullptr);
  EXPECT_EQ(desk->WndActiva->_nID, 5u);
  EXPECT_EQ(Count(), 2);
}

// A press on the menu bar while the About box is open opens the menu,
// except in arboles.
TEST_F(Loop, TheBarWithTheAboutBoxOpen) {
  OpenAbout();
  const CMenu* ventana = Item(16);
  Press(ventana->iX + 1, 1);
  EXPECT_EQ(desk->OnMenu, programa::kDiferencias.menuConDialogo ? 1 : 0);
  Release(ventana->iX + 1, 1);
  Key(keys::kEsc);  // closes the menu, then the About box
  EXPECT_EQ(desk->OnMenu, 0);
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(Count(), 0);
  EXPECT_TRUE(ScreenNow().LooksLike(start));
}

// The window menu reached by the mouse, by Alt and the arrows, and by an
// item's hot key, each running "Zoom".
TEST_F(Loop, ChoosingZoomFromTheMenu) {
  const CMenu* ventana = Item(16);
  const CMenu* zoom = Item(18);
  const unsigned char altV = To_Scan_Code('V', 1);
  struct Case {
    const char* how;
    std::function<void()> act;
  };
  const Case cases[] = {
      {"press, drag and release",
       [&] {
         hl.mouse(ventana->iX + 1, 1, true);
         hl.mouse(zoom->iX + 2, zoom->iY, true);
         hl.mouse(zoom->iX + 2, zoom->iY, false);
         Run();
       }},
      {"click on the bar, then on the item",
       [&] {
         Click(ventana->iX + 1, 1);
         EXPECT_EQ(desk->LOCK, 1);
         Click(zoom->iX + 2, zoom->iY);
       }},
      {"click on the bar with Down and Enter typed at once",
       [&] {
         hl.mouse(ventana->iX + 1, 1, true);
         hl.mouse(ventana->iX + 1, 1, false);
         hl.key(keys::kDown);
         hl.key(keys::kEnter);
         Run();
       }},
      {"Alt+V, Down, Enter",
       [&] {
         Key(altV, true);
         Key(keys::kDown);
         Key(keys::kEnter);
       }},
      {"Alt+V, Z",
       [&] {
         Key(altV, true);
         Key(To_Scan_Code('Z'));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.how);
    ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
    c.act();
    EXPECT_EQ(desk->OnMenu, 0);
    EXPECT_EQ(Win(5)->IsZoomed(), 1);
    EXPECT_EQ(hl.beeps, 0);
    desk->Destroy();
    EXPECT_TRUE(ScreenNow().LooksLike(start));
  }
}

// A key that closes the menu then acts as a command key.
TEST_F(Loop, KeysThatCloseTheMenuActAgain) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  const unsigned char altV = To_Scan_Code('V', 1);
  Key(altV, true);
  ASSERT_EQ(desk->OnMenu, 1);
  Key(keys::kF(5));
  EXPECT_EQ(desk->OnMenu, 0);
  EXPECT_EQ(Win(5)->IsZoomed(), 1);

  Key(altV, true);
  EXPECT_EQ(Key(keys::scanOf('X'), true), 0);
  EXPECT_EQ(desk->OnMenu, 0);
}

// A click outside a menu held for the keyboard closes it and runs nothing;
// the press is not taken by the window under it either.
TEST_F(Loop, AClickOutsideAKeyboardMenuOnlyClosesIt) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 30, 12, 30, 8), 1);
  const Buffer before = ScreenNow();
  Key(To_Scan_Code('V', 1), true);
  Click(45, 12);  // the title of the window
  EXPECT_EQ(desk->OnMenu, 0);
  EXPECT_TRUE(ScreenNow().LooksLike(before));
}

// A press held outside a keyboard menu closes it, then, still held, is
// taken by the window under it.
TEST_F(Loop, APressHeldOutsideAKeyboardMenuThenRaisesTheWindow) {
  ASSERT_EQ(desk->Create("A", kStyle, 5, 1, 14, 30, 8), 1);
  ASSERT_EQ(desk->Create("B", kStyle, 6, 50, 14, 30, 8), 1);
  Key(To_Scan_Code('V', 1), true);
  ASSERT_EQ(desk->OnMenu, 1);
  Press(10, 18);
  EXPECT_EQ(desk->OnMenu, 0);
  EXPECT_EQ(desk->WndActiva->_nID, 5u);
  Release(10, 18);
}

// Without memory for the pull-down the keyboard opens, the menu closes
// with a beep and the program goes on, whichever allocation fails.
TEST_F(Loop, AKeyboardMenuWithoutMemoryClosesAndTheProgramGoesOn) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  const Buffer before = ScreenNow();
  const unsigned char altV = To_Scan_Code('V', 1);
  for (long n = 1; n <= 8; ++n) {
    SCOPED_TRACE(n);
    hl.failAllocation(n);
    EXPECT_EQ(Key(altV, true), 1);
    hl.failAllocation(0);
    if (desk->OnMenu == 1) {
      EXPECT_NE(desk->MenuWindow(), nullptr);
      EXPECT_EQ(desk->MenuWindow()->FirstMenu, 0) << "a menu held open without its box";
      EXPECT_EQ(Key(keys::kRight), 1);
      EXPECT_EQ(Key(keys::kEsc), 1);
    }
    EXPECT_EQ(desk->OnMenu, 0);
    EXPECT_TRUE(ScreenNow().LooksLike(before));
  }
  // Moving to the next pull-down without memory closes the menu too.
  Key(altV, true);
  ASSERT_EQ(desk->OnMenu, 1);
  hl.failAllAllocations(true);
  const int beeps = hl.beeps;
  EXPECT_EQ(Key(keys::kRight), 1);
  hl.failAllAllocations(false);
  EXPECT_EQ(desk->OnMenu, 0);
  EXPECT_GT(hl.beeps, beeps);
  EXPECT_TRUE(ScreenNow().LooksLike(before));
}

TEST_F(Loop, TheClockOfArboles) {
  hl.hour = 9, hl.minute = 5, hl.second = 7;
  Run();
  if (!IsProgram("arboles")) {
    EXPECT_TRUE(ScreenNow() == start) << "no clock outside arboles";
    return;
  }
  EXPECT_EQ(Text(25, 2, 9), " 9:05:07");
  for (int x = 2; x <= 9; ++x) EXPECT_EQ(hl.attr(x, 25), kStatusAttr) << x;
  // Written again only when the text changes.
  print(2, 25, 'Q', BLACK, LIGHTGRAY, scr());
  Run();
  EXPECT_EQ(Text(25, 2, 9), "Q9:05:07");
  hl.hour = 10, hl.minute = 0, hl.second = 0;
  Run();
  EXPECT_EQ(Text(25, 2, 9), "10:00:00");
}

TEST_F(Loop, TheMemoryIndicatorOfCampos) {
  desk->Mem = 12;
  Run();
  if (!IsProgram("campos")) {
    EXPECT_TRUE(ScreenNow() == start) << "no indicator outside campos";
    return;
  }
  EXPECT_EQ(Text(25, 2, 11), "Mem: 48   ");
  for (int x = 2; x <= 11; ++x) EXPECT_EQ(hl.attr(x, 25), kStatusAttr) << x;
  EXPECT_EQ(desk->MemOld, 12);
  print(7, 25, 'Q', BLACK, LIGHTGRAY, scr());
  Run();
  EXPECT_EQ(Text(25, 2, 11), "Mem: Q8   ") << "redrawn without a change";
  desk->Mem = 0;
  Run();
  EXPECT_EQ(Text(25, 2, 11), "Mem: 60   ");
  // The redraw clears the status line; the next pass puts it back.
  desk->MenuAccion(comando::kRedibujar);
  EXPECT_EQ(Text(25, 2, 11), std::string(10, ' '));
  Run();
  EXPECT_EQ(Text(25, 2, 11), "Mem: 60   ");
}

// The calling contract of the command dispatcher and the shared commands.
TEST_F(Loop, SharedCommands) {
  struct Case {
    unsigned id;
    int windowsBefore;
    unsigned char result;
    int beeps;
    short pointerAfter;
    int windowsAfter;
  };
  const Case cases[] = {
      {0, 2, 1, 0, 0, 2},                         // nothing, and the pointer is left alone
      {comando::kCerrarPrograma, 2, 0, 0, 0, 2},  // end the program, the pointer hidden
      {comando::kSalir, 2, 0, 0, 0, 2},           // also in colas, which has no such item
      {comando::kTamanoMover, 1, 1, 1, 1, 1},     // disabled items' commands beep
      {comando::kSiguiente, 1, 1, 1, 1, 1},
      {999, 1, 1, 1, 1, 1},
      {comando::kCascada, 2, 1, 0, 1, 2},
      {comando::kCerrar, 2, 1, 0, 1, 1},
      {comando::kCerrar, 0, 1, 0, 1, 0},
      {comando::kCerrarTodas, 3, 1, 0, 1, 0},
      {comando::kCerrarTodas, 0, 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    for (int i = 0; i < c.windowsBefore; ++i)
      ASSERT_EQ(desk->Create("W", kStyle, 5 + i, 5 + 10 * i, 3 + 2 * i, 30, 8), 1);
    const Buffer before = ScreenNow();
    MouseHide();
    const int beeps = hl.beeps;
    EXPECT_EQ(desk->MenuAccion(c.id), c.result);
    EXPECT_EQ(hl.beeps - beeps, c.beeps);
    EXPECT_EQ(Activo, c.pointerAfter);
    EXPECT_EQ(Count(), c.windowsAfter);
    if (c.windowsAfter == c.windowsBefore && c.id != comando::kCascada) {
      EXPECT_TRUE(ScreenNow() == before);
    }
    MouseShow();
    while (desk->Destroy() != 0) {
    }
  }
}

TEST_F(Loop, ZoomCommandMaximizesThenRestores) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  desk->MenuAccion(comando::kZoom);
  EXPECT_EQ(Win(5)->IsZoomed(), 1);
  desk->MenuAccion(comando::kZoom);
  EXPECT_EQ(RectOf(*Win(5)), (Rect{10, 5, 30, 8}));
  // Without memory the window stays as it was, and the command goes on.
  hl.failAllAllocations(true);
  EXPECT_EQ(desk->MenuAccion(comando::kZoom), 1);
  hl.failAllAllocations(false);
  EXPECT_EQ(RectOf(*Win(5)), (Rect{10, 5, 30, 8}));
  EXPECT_EQ(Win(5)->IsZoomed(), 0);
  desk->Destroy();
  desk->MenuAccion(comando::kZoom);  // only the root: nothing
  EXPECT_TRUE(ScreenNow() == start);
}

// The redraw closes everything, the About box too, and paints the bare
// desktop with its menu bar.
TEST_F(Loop, RedrawGivesBackTheBareDesktop) {
  for (int i = 0; i < 3; ++i)
    ASSERT_EQ(desk->Create("W", kStyle, 5 + i, 5 + 10 * i, 3 + 2 * i, 30, 8), 1);
  OpenAbout();
  print(30, 25, 'Q', RED, GREEN, scr());  // something stray on the status line
  const long retraces = hl.retraces;
  EXPECT_EQ(desk->MenuAccion(comando::kRedibujar), 1);
  ExpectOnlyStandingWindows();
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(desk->MemOld, 100);
  EXPECT_EQ(hl.retraces > retraces, programa::kDiferencias.esperaRetrazo);
  EXPECT_EQ(Activo, 1);
  CloseAll();
  EXPECT_TRUE(ScreenNow() == bare);
}

// Chosen from the system menu with the mouse, as a user does.
TEST_F(Loop, RedrawFromTheSystemMenu) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  const CMenu* sistema = Item(1);
  const CMenu* redibujar = Item(2);
  Click(sistema->iX + 1, 1);
  Click(redibujar->iX + 2, redibujar->iY);
  ExpectOnlyStandingWindows();
  // The pass after the command draws the memory indicator again; the clock
  // comes back when its text next changes.
  CloseAll();
  EXPECT_TRUE(ScreenNow().LooksLike(IsProgram("campos") ? start : bare));
  Click(sistema->iX + 1, 1);
  const CMenu* cerrar = Item(4);
  EXPECT_EQ(Click(cerrar->iX + 2, cerrar->iY), 0);
}

// The program's loop: the menu declared, the bar drawn, then passes until
// the user leaves, asleep whenever nothing it can take is queued.
class Program : public DeskTest {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    hl.spinLimit = 10000;
  }
};

TEST_F(Program, NeverSleepsWithInputWaiting) {
  const unsigned char altV = To_Scan_Code('V', 1);
  hl.key(altV, 'v', true);
  hl.key(keys::kDown);
  hl.key(keys::kEsc);
  hl.mouse(40, 12, true);
  hl.mouse(40, 12, false);
  hl.key(keys::scanOf('X'), 'x', true);
  EXPECT_NO_THROW(arranque::Corre(*desk));
  EXPECT_EQ(hl.idles, 0);
  EXPECT_EQ(desk->OnMenu, 0);
  EXPECT_EQ(hl.row(1).substr(0, 3), "  \xF0");
}

// Keys wait while the button is held, so a key queued then must not keep
// the loop awake.
TEST_F(Program, SleepsWithAKeyWaitingBehindAHeldButton) {
  hl.mouse(40, 12, true);
  hl.key(keys::scanOf('X'), 'x', true);
  int wakes = 0;
  hl.onIdle = [&] {
    if (++wakes == 2) hl.mouse(40, 12, false);
  };
  EXPECT_NO_THROW(arranque::Corre(*desk));
  EXPECT_EQ(wakes, 2);
}

// Idle, arboles wakes once a second for its clock; the others wait for input.
TEST_F(Program, WakesForTheClockOnlyInArboles) {
  hl.hour = 9, hl.minute = 59, hl.second = 58;
  int wakes = 0;
  hl.onIdle = [&] {
    if (++wakes == 3) hl.key(keys::scanOf('X'), 'x', true);
  };
  arranque::Corre(*desk);
  if (IsProgram("arboles")) {
    EXPECT_EQ(hl.lastIdleMs, 1000);
    EXPECT_EQ(hl.row(25, 2, 9), "10:00:01");
  } else {
    EXPECT_EQ(hl.lastIdleMs, -1);
  }
}

}  // namespace

namespace {

// Random presses, drags, releases and keys through the real loop, over
// three windows and sometimes an About box, with allocations failing in
// some seeds. After every step the window stack, the menu state and the
// menu bar must be coherent; at the end, with everything closed, the
// desktop must look as it did at the start.
TEST_F(Loop, RandomUseKeepsTheDesktopCoherent) {
  // A dialog that the keys open (the field commands of campos) waits for
  // the user, who gives it up at once.
  hl.onIdle = [this] { hl.key(keys::kEsc, 27); };
  std::vector<int> barColumns;
  std::vector<unsigned char> keys = {keys::kUp,    keys::kDown,      keys::kLeft, keys::kRight,
                                     keys::kEnter, keys::kSpace,     keys::kEsc,  keys::kF(5),
                                     keys::kF(1),  keys::scanOf('X')};
  for (CMenu* p = desk->MenuBase->NextMenu; p != nullptr; p = p->NextMenu) {
    if (p->_nLevel == 1) barColumns.push_back(p->iX + 1);
    if (p->FastKey != 0) keys.push_back(p->FastKey);
  }
  int steps = 0, withMenu = 0, withWindows = 0;
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    ASSERT_EQ(desk->Create("Uno", kStyle, 5, 1, 2, 50, 12), 1);
    ASSERT_EQ(desk->Create("Dos", 0x20FB | WS_SHADOW, 6, 30, 8, 45, 14), 1);
    ASSERT_EQ(desk->Create("Tres", kStyle, 7, 10, 14, 30, 8), 1);
    if (seed % 3 == 0) OpenAbout();
    bool ended = false;
    for (int step = 0; step < 250 && !ended; ++step) {
      if (seed % 4 == 1 && pick(8) == 0) hl.failAllocation(1 + pick(6));
      const int what = pick(10);
      if (what < 4) {
        // A place worth pressing: a title bar, a corner, a button, the bar.
        int x = 1 + pick(80), y = 1 + pick(25);
        const CWnd* w = desk->WndActiva;
        if (pick(2) == 0 && w != desk->WndBase) {
          const int r = w->iX + w->iAncho - w->PlusShadowX - 1;
          const int b = w->iY + w->iAlto - w->PlusShadowY - 1;
          const int xs[] = {w->iX, w->iX + 3, r - 4, r - 7, r - 1, r};
          x = xs[pick(6)];
          y = pick(3) == 0 ? b : w->iY;
        } else if (pick(3) == 0) {
          x = barColumns[static_cast<std::size_t>(pick(static_cast<int>(barColumns.size())))];
          y = 1;
        }
        hl.mouse(x, y, true);
        for (int i = pick(3); i > 0; --i) hl.mouse(1 + pick(80), 1 + pick(25), true);
      } else if (what < 7) {
        hl.mouse(1 + pick(80), 1 + pick(25), false);
      } else {
        // Alt+X, and the rarer ways out, end a walk early.
        const unsigned char k = keys[static_cast<std::size_t>(pick(static_cast<int>(keys.size())))];
        hl.key(k, 0, pick(3) == 0);
      }
      ended = Run() == 0;
      hl.failAllocation(0);
      ++steps;
      withMenu += desk->OnMenu;
      withWindows += desk->WndActiva != desk->WndBase;

      // Every window on the desktop, the About box and the menu's window.
      // With the menu closed, the bar is as it was and the desktop holds
      // exactly the windows painted bottom to top (the open box draws its
      // items on the screen, outside any window's contents).
      ExpectDesktopInPlace(*desk);
      if (HasFailure()) return;
      if (desk->OnMenu == 0) {
        ASSERT_TRUE(ScreenNow().LooksLike(start, 1, 1)) << "the bar is not as it was";
        ExpectStackSettled(*desk, start, ScreenNow(), 2, 24);
      }
      if (HasFailure()) return;
    }
    // Everything closed: the desktop as it was.
    hl.mouse(40, 12, false);
    hl.key(keys::kEsc);
    Run();
    desk->MenuAccion(comando::kCerrarTodas);
    Run();
    EXPECT_EQ(desk->OnMenu, 0);
    EXPECT_EQ(Count(), 0);
    EXPECT_TRUE(ScreenNow().LooksLike(start, 1, 24));
    if (HasFailure()) return;
  }
  // The walk does reach the states it is meant to test.
  EXPECT_GT(withMenu, steps / 10);
  EXPECT_GT(withWindows, steps / 3);
}

}  // namespace
