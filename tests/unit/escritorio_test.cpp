// Window objects and the desktop's construction and destruction.
#include "fixture.h"
#include "ventanas.h"

namespace {

using Objects = HeadlessTest;

// The colours checked here, 15 on 1 with 7 as the second, are also what the style cases further
// down expect whenever a style selects no other set.
TEST_F(Objects, NewWindowDefaults) {
  CWnd w;
  ASSERT_EQ(w.IsOK(), 1);
  int x, y, wd, h;
  w.GetWndPos(x, y, wd, h);
  EXPECT_EQ(x, 1);
  EXPECT_EQ(y, 2);
  EXPECT_EQ(wd, 50);
  EXPECT_EQ(h, 15);
  EXPECT_EQ(w.GetWindowID(), 0u);
  EXPECT_EQ(w.IsWindowEnabled(), 0);
  EXPECT_EQ(w.IsZoomed(), 0);
  EXPECT_EQ(w._nState, 0);
  EXPECT_EQ(w.FGColor, 15);
  EXPECT_EQ(w.BGColor, 1);
  EXPECT_EQ(w.FGColorSecond, 7);
  EXPECT_STREQ(w.Name, "");
}

TEST_F(Objects, WindowWithoutMemoryIsNotOkAndLeaksNothing) {
  for (long n : {1L, 2L}) {
    // Refusing allocation 1 hits the first of the window's two buffers, and refusing 2 hits the
    // second when the first is already held. Both pointers must be null either way, so a
    // half-built window keeps neither.
    hl.failAllocation(n);
    CWnd w;
    EXPECT_EQ(w.IsOK(), 0) << n;
    EXPECT_EQ(w.Contenido, nullptr);
    EXPECT_EQ(w.WndBack, nullptr);
  }
}

TEST_F(Objects, TitleKeepsTwentyEightCharacters) {
  CWnd w;
  // Forty digits go in; two full runs of ten and then 0 to 7 make the 28 that stay.
  w.SetWindowText("0123456789012345678901234567890123456789");
  EXPECT_STREQ(w.Name, "0123456789012345678901234567");
}

TEST_F(Objects, StylesGiveShadowMarginColoursAndKeptBits) {
  // The expected colours of style 0x4000 depend on which program the test is built with, so those
  // rows pick theirs at run time.
  const bool set4000 = IsProgram("arboles");
  struct Case {
    unsigned long style;
    int shadowX, shadowY, plusX, bg, fg, fg2;
    unsigned kept;
  } cases[] = {
      {0x3F01, 2, 1, 1, 7, 0, 0, 0x0F01},
      {0x0801, 0, 0, 1, 1, 15, 7, 0},
      {0x3801, 0, 0, 1, 1, 15, 7, 0},  // a popup without WS_FIXED drops its colour set too
      {0x00FB, 0, 0, 0, 1, 15, 7, 0x00FB},
      {0x20FB, 0, 0, 0, 3, 15, 1, 0x00FB},
      {0x1003, 0, 0, 0, 4, 15, 7, 0x0003},
      {0x3204, 2, 1, 0, 7, 0, 0, 0x0204},
      {0x420A, 2, 1, 0, set4000 ? 7 : 1, 15, set4000 ? 0 : 7, 0x020A},
      {0x4000, 0, 0, 0, set4000 ? 7 : 1, 15, set4000 ? 0 : 7, 0},
      {0x5000, 0, 0, 0, 1, 15, 7, 0},
      {0xF0FB, 0, 0, 0, 1, 15, 7, 0x00FB},
  };
  // Each case starts from a new window, so colours set by one style cannot carry into the next.
  for (const auto& c : cases) {
    CWnd w;
    w.SetWindowStyle(c.style);
    SCOPED_TRACE(::testing::Message() << std::hex << c.style);
    EXPECT_EQ(w.PlusShadowX, c.shadowX);
    EXPECT_EQ(w.PlusShadowY, c.shadowY);
    EXPECT_EQ(w.PlusX, c.plusX);
    EXPECT_EQ(w.BGColor, c.bg);
    EXPECT_EQ(w.FGColor, c.fg);
    EXPECT_EQ(w.FGColorSecond, c.fg2);
    // The top hex digit only selects colours and is not stored: 0x20FB gives background 3 and
    // keeps 0x00FB.
    EXPECT_EQ(w._dwStyle, c.kept);
    const auto a = attr(c.fg, c.bg);
    for (int i = 0; i < plat::kCellBytes; i += 2) {
      ASSERT_EQ(w.Contenido[i], ' ');
      ASSERT_EQ(w.Contenido[i + 1], a);
    }
  }
}

TEST_F(Objects, DesktopPaintsTheBackgroundOnly) {
  // Rows 1 and 25 are not painted by the desktop, so they must hold known blanks in 0x07
  // beforehand.
  hl.setTextColours(7, 0);
  hl.clearScreen();
  {
    CDesk desk;
    for (int y = 1; y <= 25; ++y) {
      for (int x = 1; x <= 80; ++x) {
        const bool desktop = y >= 2 && y <= 24;
        ASSERT_EQ(hl.ch(x, y), desktop ? 0xB1 : ' ') << x << "," << y;
        ASSERT_EQ(hl.attr(x, y), desktop ? 0x17 : 0x07) << x << "," << y;
      }
    }
    EXPECT_EQ(desk.WndActiva, desk.WndBase);
    EXPECT_EQ(desk.WndBase->PrevWnd, nullptr);
    EXPECT_EQ(desk.WndBase->NextWnd, nullptr);
    EXPECT_EQ(desk.nTopWindow, 0);
    EXPECT_EQ(desk.MemOld, 1);
    EXPECT_EQ(desk.Mem, 0);
    EXPECT_EQ(utils::Instalado, 1);
    EXPECT_EQ(utils::Activo, 1);
    EXPECT_TRUE(hl.mouseShown);
    EXPECT_EQ(hl.beeps, 0);
  }
  EXPECT_EQ(utils::Activo, 0);  // destruction hides the pointer
}

TEST_F(Objects, DesktopDestructionTakesEveryWindowOffTheScreen) {
  CDesk* desk = new CDesk;
  const Buffer background = ScreenNow();
  utils::MouseHide();
  // The two windows overlap in columns 20 to 34 and rows 8 to 14. What Dos saved there is part of
  // Uno, so the background returns only if Dos is taken off first.
  ASSERT_EQ(desk->Create("Uno", 0x00FB, 1, 5, 5, 30, 10), 1);
  ASSERT_EQ(desk->Create("Dos", 0x20FB | WS_SHADOW, 2, 20, 8, 30, 10), 1);
  delete desk;
  EXPECT_TRUE(ScreenNow() == background);
}

using ObjectsDeathTest = Objects;

TEST_F(ObjectsDeathTest, DesktopWithoutMemoryBeepsTwiceAndEndsWithStatusOne) {
  // The menu list's head, the root window, then each of its two buffers.
  for (long n : {1L, 2L, 3L, 4L}) {
    // The statement runs in a child process, so neither the exit nor the armed refusal reaches the
    // next round. The text is matched against what the child writes to stderr.
    EXPECT_EXIT(
        {
          hl.failAllocation(n);
          CDesk desk;
        },
        ::testing::ExitedWithCode(1), "exit 1 after 2 beeps")
        << n;
  }
}

TEST_F(ObjectsDeathTest, TerminateBeepsOnlyForANonZeroCode) {
  EXPECT_EXIT(CDesk::Terminate(0), ::testing::ExitedWithCode(0), "exit 0 after 0 beeps");
  EXPECT_EXIT(CDesk::Terminate(3), ::testing::ExitedWithCode(3), "exit 3 after 1 beeps");
}

}  // namespace
