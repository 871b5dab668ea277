// The menu list: declaring, inserting and removing items, hot keys, and
// the layout of each program's bar and pull-downs.
#include <cstring>
#include <set>

#include "menu_fixture.h"

namespace keys = plat::keys;

namespace {

using Layout = MenuTest;
using MenuList = MenuTest;

// One bar item as expected or as read back from the list; the row is left out because it is 1 for
// all of them and is checked apart.
struct BarItem {
  unsigned id;
  int x, width;
  unsigned char key;
};

// Each left-hand item starts where the one before it ends: 2 + 3 = 5, then 5 + 8 = 13 in the first
// list. Items 16 and 28 are set from the right instead, 64 + 9 = 73 and 73 + 7 = 80, so the bar
// ends at column 79. A key of 0 means no hot key. A program matching neither name gets the last
// list.
std::vector<BarItem> ExpectedBar() {
  using keys::altDigitScan;
  using keys::scanOf;
  if (IsProgram("colas"))
    return {{1, 2, 3, 0},
            {5, 5, 8, altDigitScan('1')},
            {13, 13, 8, altDigitScan('2')},
            {33, 21, 8, altDigitScan('3')},
            {39, 29, 8, altDigitScan('4')},
            {45, 37, 8, altDigitScan('5')},
            {52, 45, 11, scanOf('A')},
            {16, 64, 9, scanOf('V')},
            {28, 73, 7, scanOf('Y')}};
  if (IsProgram("campos"))
    return {{1, 2, 3, 0},
            {5, 5, 7, scanOf('D')},
            {10, 12, 11, scanOf('A')},
            {16, 64, 9, scanOf('V')},
            {28, 73, 7, scanOf('Y')}};
  return {{1, 2, 3, 0},
          {5, 5, 10, scanOf('C')},
          {13, 15, 10, scanOf('F')},
          {16, 64, 9, scanOf('V')},
          {28, 73, 7, scanOf('Y')}};
}

TEST_F(Layout, ProgramBarItemsSitWhereTheyShould) {
  programa::DeclaraMenu(*desk);
  EXPECT_EQ(hl.beeps, 0);
  std::vector<BarItem> bar;
  for (CMenu* p = desk->MenuBase->NextMenu; p != nullptr; p = p->NextMenu)
    if (p->_nLevel == 1) bar.push_back({p->_nID, p->iX, p->iAncho, p->FastKey});
  const std::vector<BarItem> want = ExpectedBar();
  // Must stop the test on a mismatch, since the loop below indexes both vectors by the size of
  // one.
  ASSERT_EQ(bar.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(want[i].id);
    EXPECT_EQ(bar[i].id, want[i].id);
    EXPECT_EQ(bar[i].x, want[i].x);
    EXPECT_EQ(bar[i].width, want[i].width);
    EXPECT_EQ(bar[i].key, want[i].key);
    EXPECT_EQ(Item(want[i].id)->iY, 1);
  }
}

// What drawing and hit testing rely on, for every pull-down of the program.
TEST_F(Layout, ProgramPullDownsAreConsistentBlocks) {
  programa::DeclaraMenu(*desk);
  // Starting the set with 0 makes an item numbered zero fail just as a repeated identifier does.
  std::set<unsigned> ids{0};
  for (CMenu* p = desk->MenuBase->NextMenu; p != nullptr; p = p->NextMenu)
    EXPECT_TRUE(ids.insert(p->_nID).second) << p->_nID;

  // The inner walk relies on list order: a bar item's pull-down is the run of level 2 items
  // directly behind it. The count n doubles as the row offset, so the first item is on row 3.
  for (CMenu* bar = desk->MenuBase->NextMenu; bar != nullptr; bar = bar->NextMenu) {
    if (bar->_nLevel != 1) continue;
    SCOPED_TRACE(bar->_nID);
    int n = 0, widest = 0;
    CMenu* p = bar->NextMenu;
    for (; p != nullptr && p->_nLevel == 2; p = p->NextMenu, ++n) {
      EXPECT_EQ(p->nParent, bar->_nID);
      EXPECT_EQ(p->iBlock, bar->iBlock + 1);
      EXPECT_EQ(p->iY, 3 + n);
      EXPECT_EQ(p->iAncho, bar->NextMenu->iAncho);
      EXPECT_GE(std::strlen(p->Name), 9u);
      // The "&" takes no column, so the byte count of std::strlen would not do here: "&Vacia   "
      // has nine bytes, eight of them visible, and is 10 wide with a blank at each side.
      if (utils::strlen(p->Name) + 2 > widest) widest = utils::strlen(p->Name) + 2;
      if (p->_nState == MNU_SEPARATOR) {
        EXPECT_STREQ(p->Description, bar->Description);
      }
    }
    // A bar item with nothing under it would make the next line read another bar item, or null at
    // the end of the list.
    ASSERT_GT(n, 0);
    const CMenu& first = *bar->NextMenu;
    EXPECT_EQ(first.iAncho, widest);
    EXPECT_EQ(bar->iMenuAlto, n + 3);
    // The box (two columns each side of the items, two of shadow) fits the
    // screen: next to its bar item, or pulled back to end at column 80.
    const int anchor = bar->Align == 1 ? bar->iX + 1 : bar->iX + bar->iAncho + 1;
    EXPECT_GE(first.iX - 2, 1);
    // At a sum of exactly 80 both branches ask for the same column, so the limit of 79 leaves no
    // gap between them.
    if (anchor + first.iAncho + 3 <= 79) {
      EXPECT_EQ(first.iX, anchor);
    } else {
      EXPECT_EQ(first.iX + first.iAncho + 3, 80);
    }
  }
}

// Text, hot key and width of one item declared on its own behind a bar item.
TEST_F(MenuList, TextsHotKeysAndWidths) {
  // Only bar items depend on this setting; the digits of pull-down items expect the plain scan
  // code in either case.
  const bool altDigits = programa::kDiferencias.digitosAlt;
  struct Case {
    unsigned level;
    const char* text;
    const char* stored;
    unsigned char key;
    int width;
  };
  // Holds 38 characters; "&q" brings the text to 40. Both strings must outlive the table, whose
  // last row keeps a pointer into longText.
  const std::string long40(38, 'x');
  const std::string longText = long40 + "&q";
  // The width is the stored characters other than "&" plus two: "&a&b&c" gives 3 + 2 = 5. Only
  // level 2 texts are padded, to nine bytes with the "&" counted. A "&" before a character outside
  // ASCII, or at the end of the text, gives no hot key.
  const Case cases[] = {
      {2, "&Vacia", "&Vacia   ", keys::scanOf('V'), 10},
      {2, "Nivel &1", "Nivel &1 ", keys::scanOf('1'), 10},
      {2, "&1 Elemento", "&1 Elemento", keys::scanOf('1'), 12},
      {2, "abc", "abc      ", 0, 11},  // no "&": padded, no hot key
      {1, "&\xF0", "&\xF0", 0, 3},
      {1, "Caja &1", "Caja &1", altDigits ? keys::altDigitScan('1') : keys::scanOf('1'), 8},
      {1, "1&0", "1&0", altDigits ? keys::altDigitScan('0') : keys::scanOf('0'), 4},
      {1, "A&yuda", "A&yuda", keys::scanOf('Y'), 7},
      {1, "&a&b&c", "&a&b&c", keys::scanOf('C'), 5},  // the last "&" wins
      {1, "&&x", "&&x", keys::scanOf('X'), 3},
      {1, "Tama&\xA4o", "Tama&\xA4o", 0, 8},
      {1, "fin&", "fin&", 0, 5},
      {1, longText.c_str(), "xxxxxxxxxxxxxxxxxxxxxxxxxxxx", keys::scanOf('Q'),
       30},  // cut; key from the whole text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The old desktop is destroyed before the new one is built; the assignment alone would have
    // both alive at once.
    desk.reset();
    desk = std::make_unique<CDesk>();
    if (c.level == 2) {
      ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 1, "B", "bar", 1, 1), 1);
    }
    ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 7, c.text, "desc", c.level, 1), 1);
    const CMenu* p = Item(7);
    EXPECT_STREQ(p->Name, c.stored);
    EXPECT_EQ(p->FastKey, c.key);
    EXPECT_EQ(p->iAncho, c.width);
    EXPECT_EQ(desk->MenuActivo, p);
  }
  EXPECT_EQ(hl.beeps, 0);
}

// Over-long texts are cut without refusing the item: descriptions at 63 characters, names at 28,
// whether set by SetMenuString or at creation.
TEST_F(MenuList, DescriptionsKeepSixtyThreeCharacters) {
  const std::string d(80, 'd');
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 1, "&Uno", d.c_str(), 1, 1), 1);
  EXPECT_EQ(std::strlen(Item(1)->Description), 63u);
  char buf[100];
  Item(1)->GetMenuString(buf);
  EXPECT_STREQ(buf, "&Uno");
  Item(1)->SetMenuString(d.c_str());
  EXPECT_EQ(std::strlen(Item(1)->Name), 28u);
}

// The refused identifiers are one held by a bar item, one held by a pull-down item, and zero; 3 is
// free and fails only for lack of memory. After each refusal the list must be untouched, down to
// the height of 4, which is one item plus three.
TEST_F(MenuList, DuplicateZeroOrNoMemoryRefusesWithABeep) {
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 1, "&Uno", "uno", 1, 1), 1);
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 2, "&Dos", "dos", 2, 1), 1);
  struct Case {
    unsigned id;
    bool noMemory;
  };
  for (const Case c : {Case{1, false}, Case{2, false}, Case{0, false}, Case{3, true}}) {
    SCOPED_TRACE(c.id);
    const int beeps = hl.beeps;
    // Refuses the very next allocation, so it is armed right before the call under test.
    if (c.noMemory) hl.failAllocation(1);
    EXPECT_EQ(desk->CreateMenu(MNU_ITEM, c.id, "&Otro", "otro", 2, 1), 0);
    EXPECT_EQ(hl.beeps, beeps + 1);
    EXPECT_EQ(Ids(), (std::vector<unsigned>{1, 2}));
    EXPECT_STREQ(Item(2)->Name, "&Dos     ");
    EXPECT_EQ(Item(1)->iMenuAlto, 4);
  }
}

// MNU_SEPARATOR here makes the first argument a position counted from 1, whatever kind of item
// stands there. Removing position 1 each time takes a bar item away before its pull-down, so the
// list passes through states that start with level 2 items, and these must not beep.
TEST_F(MenuList, DestroyingByPositionEmptiesTheList) {
  programa::DeclaraMenu(*desk);
  const std::size_t n = Ids().size();
  for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(desk->DestroyMenu(1, MNU_SEPARATOR), 1) << i;
  EXPECT_EQ(desk->DestroyMenu(1, MNU_SEPARATOR), 0);
  EXPECT_EQ(desk->MenuActivo, desk->MenuBase);
  EXPECT_EQ(desk->MenuBase->NextMenu, nullptr);
  EXPECT_EQ(hl.beeps, 0);
}

TEST_F(MenuList, DestroyingFindsByIdentifierOrPosition) {
  programa::DeclaraMenu(*desk);
  const std::size_t n = Ids().size();
  // Misses: an identifier beeps, a position does not.
  EXPECT_EQ(desk->DestroyMenu(999, MNU_ITEM), 0);
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(desk->DestroyMenu(0, MNU_ITEM), 0);  // the head is not an item
  EXPECT_EQ(hl.beeps, 2);
  EXPECT_EQ(desk->DestroyMenu(static_cast<unsigned>(n) + 1, MNU_SEPARATOR), 0);
  EXPECT_EQ(desk->DestroyMenu(0, MNU_SEPARATOR), 0);
  EXPECT_EQ(hl.beeps, 2);
  EXPECT_EQ(Ids().size(), n);

  // The second item of the system menu goes: the one behind it moves up.
  EXPECT_EQ(desk->DestroyMenu(2, MNU_ITEM), 1);
  // The current item becomes the one behind the removed item, and the layout is redone at once:
  // two items remain, on rows 3 and 4, and the height is 2 + 3 = 5.
  EXPECT_EQ(desk->MenuActivo, Item(3));
  EXPECT_EQ(Item(3)->iY, 3);
  EXPECT_EQ(Item(4)->iY, 4);
  EXPECT_EQ(Item(1)->iMenuAlto, 5);
  // The last item goes: MenuActivo falls back to the head.
  EXPECT_EQ(desk->DestroyMenu(29, MNU_ITEM), 1);
  EXPECT_EQ(desk->MenuActivo, desk->MenuBase);
  EXPECT_EQ(Ids().size(), n - 2);
}

TEST_F(MenuList, InsertingInFrontOfAnItem) {
  EXPECT_EQ(desk->InsertMenu(1, MNU_ITEM, 9, "&Nueva", "x", 2), 0);  // empty list
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 1, "&Uno", "uno", 1, 1), 1);
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 2, "&Dos", "dos", 2, 1), 1);
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 3, "&Tres", "tres", 2, 1), 1);
  EXPECT_EQ(hl.beeps, 0);

  // By identifier: the text is kept as given, with no hot key.
  ASSERT_EQ(desk->InsertMenu(3, MNU_ITEM, 9, "&Nueva larga", "nueva", 2), 1);
  EXPECT_EQ(Ids(), (std::vector<unsigned>{1, 2, 9, 3}));
  EXPECT_EQ(desk->MenuActivo, Item(9));
  EXPECT_STREQ(Item(9)->Name, "&Nueva larga");
  EXPECT_EQ(Item(9)->FastKey, 0);
  EXPECT_EQ(Item(9)->iY, 4);
  EXPECT_EQ(Item(9)->iAncho, 13);
  EXPECT_EQ(Item(2)->iAncho, 13);
  EXPECT_EQ(Item(9)->nParent, 1);

  // By position, which also makes the item a separator.
  ASSERT_EQ(desk->InsertMenu(2, MNU_SEPARATOR, 8, "       ", "s", 2), 1);
  EXPECT_EQ(Ids(), (std::vector<unsigned>{1, 8, 2, 9, 3}));
  EXPECT_STREQ(Item(8)->Description, "uno");
  EXPECT_EQ(Item(8)->iY, 3);
  EXPECT_EQ(hl.beeps, 0);

  // Refusals: positions outside quietly, unknown or taken identifiers and
  // no memory with a beep.
  EXPECT_EQ(desk->InsertMenu(0, MNU_SEPARATOR, 20, "x", "x", 2), 0);
  // The list holds five items, so 6 is the first position past its end.
  EXPECT_EQ(desk->InsertMenu(6, MNU_SEPARATOR, 20, "x", "x", 2), 0);
  EXPECT_EQ(hl.beeps, 0);
  EXPECT_EQ(desk->InsertMenu(77, MNU_ITEM, 20, "x", "x", 2), 0);
  EXPECT_EQ(desk->InsertMenu(0, MNU_ITEM, 20, "x", "x", 2), 0);  // nothing goes before the head
  EXPECT_EQ(desk->InsertMenu(3, MNU_ITEM, 2, "x", "x", 2), 0);
  hl.failAllocation(1);
  EXPECT_EQ(desk->InsertMenu(3, MNU_ITEM, 20, "x", "x", 2), 0);
  // One beep for each of the four refusals by identifier: unknown, the head, already taken, and no
  // memory.
  EXPECT_EQ(hl.beeps, 4);
  EXPECT_EQ(Ids(), (std::vector<unsigned>{1, 8, 2, 9, 3}));
}

// An empty list fails quietly, while an unknown identifier in a list with items beeps.
TEST_F(MenuList, LayoutOfAnUnknownItemOrAnEmptyList) {
  EXPECT_EQ(desk->AdjustMenuUpTo(1), 0);
  EXPECT_EQ(hl.beeps, 0);
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 1, "&Uno", "uno", 1, 1), 1);
  EXPECT_EQ(desk->AdjustMenuUpTo(42), 0);
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(desk->AdjustMenuUpTo(1), 1);
}

TEST_F(MenuList, ABarWiderThanTheScreenBeepsAndRunsPastColumnEighty) {
  // Each name has eight visible characters and so takes 10 columns; the eighth item would cover 72
  // to 81, which is the first to pass the edge.
  for (unsigned id = 1; id <= 7; ++id)
    ASSERT_EQ(desk->CreateMenu(MNU_ITEM, id, "&Abcdefgh", "d", 1, 1), 1);
  EXPECT_EQ(hl.beeps, 0);  // seven items of 10 from column 2 end at column 71
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 8, "&Ijklmnop", "d", 1, 1), 1);
  EXPECT_EQ(hl.beeps, 1);
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 9, "&Qrstuvwx", "d", 1, 1), 1);
  EXPECT_EQ(Item(8)->iX, 72);
  EXPECT_EQ(Item(9)->iX, 82);
  // Drawing has to cope with item 8 cut by the edge and item 9 wholly beyond it: column 72 holds
  // the leading blank, 73 to 80 the eight letters, and the trailing blank is lost.
  desk->PaintMenu();
  EXPECT_EQ(Text(1, 72, 80), " Ijklmnop");
}

// The last argument, 2, aligns an item to the right. "Fin" is 5 wide and takes 75 to 79, and
// "Derecha", 9 wide, takes 66 to 74 before it. The pull-down would start at 75 + 5 + 1 = 81, so it
// is pulled back until 67 + 10 + 3 = 80.
TEST_F(MenuList, PullDownOfTheLastRightAlignedItemEndsAtColumnEighty) {
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 1, "&Izquierda", "i", 1, 1), 1);
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 2, "&Derecha", "d", 1, 2), 1);
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 3, "&Fin", "f", 1, 2), 1);
  ASSERT_EQ(desk->CreateMenu(MNU_ITEM, 4, "&Uno", "u", 2, 1), 1);
  EXPECT_EQ(Item(2)->iX, 66);
  EXPECT_EQ(Item(3)->iX, 75);  // the last right-aligned item ends at column 79
  EXPECT_EQ(Item(4)->iAncho, 10);
  EXPECT_EQ(Item(4)->iX, 67);  // 77 - width: the shadow's last column is 80
  EXPECT_EQ(Item(3)->iMenuAlto, 4);
}

}  // namespace
