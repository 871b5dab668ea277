// The menu of colas as the toolkit lays it out and walks it: the box of
// "Caja 1", the digit hot keys of its bar items, and its whole layout.
#include "glifos.h"
#include "menu_fixture.h"

namespace keys = plat::keys;

namespace {

using glifos::Cp437;
using Layout = MenuTest;

// Items start at column 6 and are 11 wide, so they end at 16. The box adds two columns on their
// left and four on their right: 4 to 20, which is 17.
TEST_F(Nav, CajaUnoOpensASeventeenColumnBox) {
  Hold(8, 1);
  const CWnd* box = desk->MenuWindow();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->iX, 4);
  EXPECT_EQ(box->iAncho, 17);
  EXPECT_EQ(box->iY, 2);
  EXPECT_EQ(box->iY + box->iAlto - 1, 10);
  // The lit title is "Caja 1" with a blank on each side, columns 5 to 12, so its hot digit falls
  // on 11.
  for (int x = 5; x <= 12; ++x) EXPECT_EQ(hl.attr(x, 1), x == 11 ? kLitHot : kLitAttr) << x;
  ExpectStatus("Modificacion de los datosen la caja 1");
  // Opened with the mouse held on the bar, the box has no item chosen yet; opened from the
  // keyboard, it lights its first.
  EXPECT_EQ(desk->ActiveMenuItem, 0);
  EXPECT_EQ(Text(3, 4, 18), Cp437(" │ Nivel 1   │ "));
  EXPECT_EQ(Text(6, 4, 18), Cp437(" ├───────────┤ "));
  EXPECT_EQ(Text(8, 4, 18), Cp437(" │ Vacia     │ "));
}

TEST_F(Nav, DigitHotKeys) {
  EXPECT_EQ(Key(keys::altDigitScan('1'), true), 0u);
  EXPECT_EQ(desk->ParentMenuItem, 5);
  ExpectLit(6);
  EXPECT_EQ(Key(keys::scanOf('2')), 7u);  // 2 runs "Nivel 2" at once
  ExpectClosed();
  Key(keys::altDigitScan('1'), true);
  // From item 6, Down steps over the separator, 11, and wraps from the last item, 60, back to 6.
  for (unsigned want : {7u, 8u, 12u, 60u, 6u}) {
    Key(keys::kDown);
    EXPECT_EQ(desk->ActiveMenuItem, want);
  }
  Key(keys::kUp);
  Key(keys::kUp);
  EXPECT_EQ(desk->ActiveMenuItem, 12);
  Key(keys::kUp);
  EXPECT_EQ(desk->ActiveMenuItem, 8);
  EXPECT_EQ(Key(keys::scanOf('V'), true), 0u);  // "Ventana"
  EXPECT_EQ(desk->ParentMenuItem, 16);
  Key(keys::kLeft);
  EXPECT_EQ(desk->ParentMenuItem, 52);
  EXPECT_EQ(Key(keys::scanOf('V')), 65u);  // V in "Aleatorio" is "Vacia Todo", not a box's "Vacia"
  ExpectClosed();
  EXPECT_EQ(Key(keys::scanOf('1')), 0u);  // 1 without Alt opens nothing
  ExpectClosed();
}

TEST_F(Layout, TheWholeMenu) {
  programa::DeclaraMenu(*desk);
  EXPECT_EQ(Ids().size(), 58u);

  // These ids are in screen order, not numeric order: 60 sits below 12, on row 3 + 5 = 8.
  const unsigned caja1[] = {6, 7, 8, 11, 12, 60};
  for (int i = 0; i < 6; ++i) {
    const CMenu* p = Item(caja1[i]);
    EXPECT_EQ(p->iX, 6);
    EXPECT_EQ(p->iY, 3 + i);
    EXPECT_EQ(p->iAncho, 11);
    EXPECT_EQ(p->nParent, 5);
  }
  EXPECT_EQ(Item(5)->iMenuAlto, 9);
  EXPECT_STREQ(Item(60)->Name, "&Vacia   ");
  EXPECT_STREQ(Item(11)->Name, "         ");
  EXPECT_STREQ(Item(12)->Name, "&Extraer ");
  EXPECT_STREQ(Item(5)->Name, "Caja &1");
  EXPECT_STREQ(Item(1)->Name, "&\xF0");

  // Both wide pull-downs end their items at column 76 (51 + 26 - 1 and 63 + 14 - 1), which leaves
  // four columns of an 80-column screen for the box's right side.
  EXPECT_EQ(Item(17)->iX, 51);
  EXPECT_EQ(Item(17)->iAncho, 26);
  EXPECT_EQ(Item(29)->iX, 63);
  EXPECT_EQ(Item(29)->iAncho, 14);
  EXPECT_EQ(Item(16)->iMenuAlto, 12);

  EXPECT_STREQ(Item(3)->Description, "Comandos de sistema");
  EXPECT_STREQ(Item(51)->Description, "Modificacion de los datosen la caja 2");
  EXPECT_STREQ(Item(61)->Description, "Borra todos los elementos en la caja 2");
  EXPECT_STREQ(Item(50)->Description, "Borra el elemento con prioridad mas alta en la caja 5");

  // Pull-down digits are the plain keys.
  EXPECT_EQ(Item(6)->FastKey, keys::scanOf('1'));
  // The same key can serve several pull-downs, because a plain key is looked up in the open one.
  EXPECT_EQ(Item(53)->FastKey, keys::scanOf('1'));
  EXPECT_EQ(Item(55)->FastKey, keys::scanOf('0'));
  EXPECT_EQ(Item(56)->FastKey, keys::scanOf('2'));
  EXPECT_EQ(Item(65)->FastKey, keys::scanOf('V'));
}

}  // namespace
