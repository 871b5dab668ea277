// Window painting: frames, buttons, number, title, shadow, margins,
// contents, and showing and hiding a window.
#include "fixture.h"
#include "glifos.h"
#include "ventanas.h"

namespace {

using glifos::Codigo;
using glifos::Cp437;

class Painting : public DeskTest {
 protected:
  CWnd& top() { return *desk->WndActiva; }
  // The characters of row y from x0 to x1, with `want` checked cell by cell.
  void ExpectRow(int y, int x0, const std::string& want, unsigned char a) {
    for (std::size_t i = 0; i < want.size(); ++i) {
      const int x = x0 + static_cast<int>(i);
      EXPECT_EQ(hl.ch(x, y), static_cast<unsigned char>(want[i])) << "column " << x;
      EXPECT_EQ(hl.attr(x, y), a) << "column " << x;
    }
  }
};

TEST_F(Painting, ActiveProgramWindowTopAndBottomLines) {
  ASSERT_EQ(desk->Create("Clientes", 0x00FB, 1, 1, 2, 80, 23), 1);
  const unsigned char frame = attr(15, 1), button = attr(10, 1);
  std::string top = Cp437("╔═[■]═1═ Clientes ") + Cp437("═", 54) + Cp437("[↓][↑]═╗");
  ASSERT_EQ(top.size(), 80u);
  for (int x = 1; x <= 80; ++x) {
    EXPECT_EQ(hl.ch(x, 2), static_cast<unsigned char>(top[x - 1])) << x;
    const bool glyph = x == 4 || x == 74 || x == 77;
    EXPECT_EQ(hl.attr(x, 2), glyph ? button : frame) << x;
  }
  EXPECT_EQ(hl.ch(1, 24), Codigo(U'╚'));
  EXPECT_EQ(hl.ch(78, 24), Codigo(U'═'));
  ExpectRow(24, 79, "//", frame);
  ExpectRow(12, 1, Cp437("║"), frame);
  ExpectRow(12, 80, Cp437("║"), frame);
  ExpectRow(12, 2, std::string(78, ' '), frame);  // blank content
}

TEST_F(Painting, InactiveWindowHasASingleFrameInItsSecondColourAndNoButtons) {
  ASSERT_EQ(desk->Create("Clientes", 0x00FB, 1, 1, 2, 80, 23), 1);
  top().Turn(0, scr());
  const unsigned char a = attr(7, 1);
  ExpectRow(2, 1, Cp437("┌─1─ Clientes ──"), a);
  ExpectRow(2, 78, Cp437("──┐"), a);
  ExpectRow(24, 78, Cp437("──┘"), a);
  ExpectRow(10, 1, Cp437("│"), a);
}

TEST_F(Painting, MovingLookIsALightGreenSingleFrameWithContents) {
  ASSERT_EQ(desk->Create("Clientes", 0x00FB, 1, 1, 2, 80, 23), 1);
  utils::print(1, 1, "dato", 14, 1, top().Contenido);
  top().BM(1);
  const unsigned char a = attr(10, 1);
  ExpectRow(2, 1, Cp437("┌") + Cp437("─", 78) + Cp437("┐"), a);
  ExpectRow(24, 1, Cp437("└") + Cp437("─", 77) + "/", a);  // the grip stays
  ExpectRow(24, 80, "/", a);
  ExpectRow(3, 2, "dato", attr(14, 1));
  top().BM(0);
  EXPECT_EQ(hl.ch(7, 2), '1');
}

TEST_F(Painting, ButtonsFollowStyleAndState) {
  ASSERT_EQ(desk->Create("", 0x00EB, 1, 11, 5, 30, 8), 1);
  EXPECT_EQ(hl.row(5, 11, 40), Cp437("╔═[■]═════════════════[↓][↑]═╗"));
  top().ShowWindow(SW_MINIMIZE, scr());
  // Minimized: the restore glyph, no minimize button, no room for a title.
  EXPECT_EQ(hl.row(2, 1, 16), Cp437("╔═[■]══════[↕]═╗"));
  EXPECT_EQ(hl.row(3, 1, 16), Cp437("╚═════════════//"));
  top().ShowWindow(SW_RESTORE, scr());
  EXPECT_EQ(hl.row(5, 11, 40), Cp437("╔═[■]═════════════════[↓][↑]═╗"));
  top().ShowWindow(SW_MAXIMIZE, scr());
  EXPECT_EQ(hl.row(2, 73, 80), Cp437("[↓][↕]═╗"));
}

TEST_F(Painting, BlockFrameAndNoCloseButton) {
  // An About box: block frame whatever the state, brackets of the block set.
  ASSERT_EQ(desk->Create("Acerca de", 0x3204, 50, 20, 8, 30, 8), 1);
  const unsigned char a = attr(0, 7);
  EXPECT_EQ(hl.row(8, 20, 24), Cp437("■═╡■╞"));
  EXPECT_EQ(hl.attr(20, 8), a);
  EXPECT_EQ(hl.attr(22, 8), a);
  EXPECT_EQ(hl.attr(23, 8), attr(10, 7));
  EXPECT_EQ(hl.row(15, 20, 49), Cp437("■") + Cp437("═", 28) + Cp437("■"));
  top().Turn(0, scr());
  EXPECT_EQ(hl.row(8, 20, 24), Cp437("■════"));
  EXPECT_EQ(hl.attr(20, 8), attr(0, 7));  // the second colour of this set is black too

  ASSERT_EQ(desk->Create("Sin cierre", 0x0100 | WS_DOUBLEFRAME | WS_CAPTION, 7, 1, 2, 30, 5), 1);
  EXPECT_EQ(hl.row(2, 1, 15), Cp437("╔═ Sin cierre ═"));
}

TEST_F(Painting, WithoutFrameBitsTheActiveFrameIsARingOfBlanks) {
  ASSERT_EQ(desk->Create("", WS_NOCLOSE, 3, 10, 10, 20, 4), 1);
  EXPECT_EQ(hl.row(10, 10, 29), std::string(20, ' '));
  EXPECT_EQ(hl.row(13, 10, 29), std::string(20, ' '));
  EXPECT_EQ(hl.attr(10, 10), attr(15, 1));
  top().Turn(0, scr());
  EXPECT_EQ(hl.ch(10, 10), Codigo(U'┌'));
}

TEST_F(Painting, TitleIsCutToTheRoomLeft) {
  // Width 30 with close, zoom, minimize and number: the room is 10 in
  // arboles and one more in the other programs.
  const int room = IsProgram("arboles") ? 10 : 11;
  ASSERT_EQ(desk->Create("Facturas de: Juan Perez Gomez", 0x00FB, 20, 1, 2, 30, 10), 1);
  const std::string shown =
      std::string("Facturas de: Juan").substr(0, static_cast<std::size_t>(room));
  // A two-digit number takes three columns before the title.
  EXPECT_EQ(hl.row(2, 6, 11 + room), Cp437("═20═ ") + shown + " ");
  // The longer title of campos and colas reaches the minimize button.
  EXPECT_EQ(hl.ch(12 + room, 2), IsProgram("arboles") ? Codigo(U'═') : '[');

  // At the minimum width the room is gone: no title and no blanks.
  desk->WndActiva->MoveWindow(1, 2, 16, 5, 1, scr());
  EXPECT_EQ(hl.row(2, 1, 16), Cp437("╔═[■]═20[↓][↑]═╗"));
}

TEST_F(Painting, ShadowShowsTheCoveredCellsInDarkGrey) {
  utils::print(1, 10, "ABCDEFGHIJ", 14, 4, scr());                      // under the shadow row
  ASSERT_EQ(desk->Create("S", 0x00FB | WS_SHADOW, 4, 1, 2, 20, 8), 1);  // 22 x 9
  CWnd& w = top();
  ASSERT_EQ(w.iAncho, 22);
  ASSERT_EQ(w.iAlto, 9);
  // Shadow row 10: the first two cells keep their colours, the rest go dark grey.
  EXPECT_EQ(hl.row(10, 1, 10), "ABCDEFGHIJ");
  EXPECT_EQ(hl.attr(1, 10), attr(14, 4));
  EXPECT_EQ(hl.attr(2, 10), attr(14, 4));
  EXPECT_EQ(hl.attr(3, 10), attr(8, 0));
  EXPECT_EQ(hl.ch(22, 10), Codigo(U'▒'));
  EXPECT_EQ(hl.attr(22, 10), attr(8, 0));
  // Shadow columns 21 and 22: the first row keeps the background's colours.
  for (int x : {21, 22}) {
    EXPECT_EQ(hl.ch(x, 2), Codigo(U'▒'));
    EXPECT_EQ(hl.attr(x, 2), attr(7, 1));
    for (int y = 3; y <= 10; ++y) {
      EXPECT_EQ(hl.ch(x, y), Codigo(U'▒'));
      EXPECT_EQ(hl.attr(x, y), attr(8, 0)) << x << "," << y;
    }
  }
  EXPECT_EQ(hl.ch(20, 2), Codigo(U'╗'));  // the frame ends before the shadow
  EXPECT_EQ(hl.ch(20, 9), '/');
}

TEST_F(Painting, PopupMarginsAndContentsInsideTheMargins) {
  ASSERT_EQ(desk->Create(" ", 0x3F01, 100, 10, 3, 20, 6), 1);  // popup: not drawn
  CWnd& w = top();
  EXPECT_EQ(hl.ch(10, 3), Codigo(U'▒'));
  EXPECT_EQ(w.Enabled, 1);
  EXPECT_EQ(w.FirstMenu, 1);
  // 22 x 7 with the shadow: margins in columns 10 and 29, frame from 11 to
  // 28 and rows 3 to 8, shadow in columns 30 and 31 and row 9.
  utils::print(1, 1, "XY", 0, 7, w.Contenido);  // under the left frame: never shown
  utils::print(2, 1, "ab", 0, 7, w.Contenido);
  w.PaintWindow(scr());  // still off the screen: nothing is drawn
  EXPECT_EQ(hl.ch(11, 3), Codigo(U'▒'));
  w.FirstMenu = 0;  // shown, as the menu code shows its box
  w.ShowWindow(SW_SHOW, scr());
  EXPECT_EQ(hl.ch(10, 3), ' ');
  EXPECT_EQ(hl.attr(10, 3), attr(0, 7));
  EXPECT_EQ(hl.ch(11, 3), Codigo(U'┌'));
  EXPECT_EQ(hl.ch(28, 3), Codigo(U'┐'));
  EXPECT_EQ(hl.ch(29, 3), ' ');
  EXPECT_EQ(hl.ch(29, 8), ' ');
  EXPECT_EQ(hl.ch(10, 8), ' ');
  EXPECT_EQ(hl.ch(30, 3), Codigo(U'▒'));
  EXPECT_EQ(hl.ch(11, 4), Codigo(U'│'));
  EXPECT_EQ(hl.row(4, 12, 13), "ab");
  EXPECT_EQ(hl.ch(28, 4), Codigo(U'│'));
  EXPECT_EQ(hl.ch(10, 9), Codigo(U'▒'));  // shadow row: first two cells keep the background
  EXPECT_EQ(hl.attr(10, 9), attr(7, 1));
  EXPECT_EQ(hl.attr(12, 9), attr(8, 0));
}

TEST_F(Painting, ContentsAreClippedToTheFrame) {
  ASSERT_EQ(desk->Create("C", 0x00FB, 1, 5, 5, 20, 6), 1);
  CWnd& w = top();
  for (int y = 1; y <= 25; ++y)
    utils::print(1, y, std::string(80, 'o').c_str(), 14, 1, w.Contenido);
  w.PaintWindow(scr());
  EXPECT_EQ(hl.ch(5, 6), Codigo(U'║'));
  EXPECT_EQ(hl.ch(6, 6), 'o');
  EXPECT_EQ(hl.ch(23, 9), 'o');
  EXPECT_EQ(hl.ch(24, 9), Codigo(U'║'));
  EXPECT_EQ(hl.ch(6, 10), Codigo(U'═'));
  EXPECT_EQ(hl.ch(25, 6), Codigo(U'▒'));
}

TEST_F(Painting, EnableWithoutAScreenOnlyChangesTheFlag) {
  CWnd w;
  w.SetWindowStyle(0x00FB);
  w.SetWindowID(9);
  const Buffer before = ScreenNow();
  EXPECT_EQ(w.EnableWindow(1, nullptr), 0);
  EXPECT_EQ(w.Enabled, 1);
  EXPECT_EQ(w.EnableWindow(0, nullptr), 1);
  EXPECT_EQ(w.Enabled, 0);
  EXPECT_TRUE(ScreenNow() == before);
}

TEST_F(Painting, HidingAfterShowingRestoresTheExactCells) {
  for (int y = 1; y <= 25; ++y)
    for (int x = 1; x <= 80; ++x)
      utils::print(x, y, static_cast<char>(x + y), x % 16, y % 8, scr());
  const Buffer before = ScreenNow();
  CWnd w;
  w.SetWindowStyle(0x20FB | WS_SHADOW);
  w.SetWindowID(2);
  w.MoveWindow(7, 4, 40, 12, 0, scr());
  EXPECT_EQ(w.EnableWindow(1, scr()), 0);
  EXPECT_NE(hl.ch(7, 4), before.ch(7, 4));
  EXPECT_EQ(w.EnableWindow(0, scr()), 1);
  EXPECT_TRUE(ScreenNow() == before);
}

TEST_F(Painting, OnlyArbolesWaitsForTheRetrace) {
  const long before = hl.retraces;
  ASSERT_EQ(desk->Create("R", 0x00FB, 1, 1, 2, 30, 8), 1);
  EXPECT_EQ(hl.retraces > before, IsProgram("arboles"));
}

TEST_F(Painting, RootWindowIgnoresEveryShowCode) {
  for (unsigned code : {SW_HIDE, SW_MINIMIZE, SW_MAXIMIZE, SW_RESTORE, SW_SHOW, 3u})
    EXPECT_EQ(desk->WndBase->ShowWindow(code, scr()), 0) << code;
  CWnd w;
  w.SetWindowID(5);
  EXPECT_EQ(w.ShowWindow(3, scr()), 1);  // unknown codes do nothing
}

}  // namespace
