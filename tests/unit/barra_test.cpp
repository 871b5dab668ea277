// The menu on the screen: the bar, the status line, the pull-down box, and
// walking the menu with the mouse and the keyboard as the event loop does.
#include <random>

#include "glifos.h"
#include "menu_fixture.h"

namespace keys = plat::keys;

namespace {

using glifos::Codigo;
using glifos::Cp437;
using utils::LB;
using utils::MouseX;
using utils::MouseY;


// Geometry of the system menu "≡", the same in every program: items from
// column 3, 17 wide, on rows 3 to 5; the box from column 1, 23 wide, on
// rows 2 to 7.
constexpr int kSysX = 3;

TEST_F(Nav, PaintMenuDrawsTheBarAndTheStatusLine) {
  std::string bar, hints(80, ' ');
  std::vector<int> red;
  if (IsProgram("colas")) {
    bar = Cp437("  ≡ ");
    for (char n = '1'; n <= '5'; ++n) bar += std::string(" Caja ") + n + " ";
    bar += " Aleatorio " + std::string(8, ' ') + " Ventana  Ayuda  ";
    red = {3, 11, 19, 27, 35, 43, 46, 65, 75};
  } else if (IsProgram("campos")) {
    bar = Cp437("  ≡  Datos  Actualiza ") + std::string(41, ' ') + " Ventana  Ayuda  ";
    red = {3, 6, 13, 65, 75};
  } else {
    bar = Cp437("  ≡  Clientes  Facturas ") + std::string(39, ' ') + " Ventana  Ayuda  ";
    red = {3, 6, 16, 65, 75};
    hints = std::string(12, ' ') + "F1 Ayuda  F5 Maximiza  Alt-X Salir";
    hints.resize(80, ' ');
  }
  ASSERT_EQ(bar.size(), 80u);
  EXPECT_EQ(Text(1), bar);
  EXPECT_EQ(Text(25), hints);
  // Items are black on grey with their hot-key letter red; the rest of
  // the bar and of the status line is blank grey on grey.
  for (int x = 1; x <= 80; ++x) {
    const bool hot = std::find(red.begin(), red.end(), x) != red.end();
    const CMenu* item = desk->IsMenuHere(x, 1);
    EXPECT_EQ(hl.attr(x, 1), hot ? kHotAttr : item != nullptr ? kBarAttr : kBlankAttr) << x;
    const bool key = programa::kDiferencias.pistasTeclas &&
                     ((x >= 13 && x <= 14) || (x >= 23 && x <= 24) || (x >= 36 && x <= 40));
    EXPECT_EQ(hl.attr(x, 25), key                                             ? kHotAttr
                              : hints[static_cast<std::size_t>(x - 1)] != ' ' ? kBarAttr
                                                                              : kBlankAttr)
        << x;
  }
  EXPECT_EQ(hl.ch(1, 2), Codigo(U'▒'));  // the desktop is left alone
}

TEST_F(Nav, APressOnABarItemOpensItsBoxWithNothingChosen) {
  Hold(kSysX, 1);
  EXPECT_EQ(desk->OnMenu, 1);
  EXPECT_EQ(desk->LOCK, 0);
  EXPECT_EQ(desk->ParentMenuItem, 1);
  EXPECT_EQ(desk->ActiveMenuItem, 0);
  EXPECT_EQ(desk->MnuWnd, 1);
  CWnd* box = desk->MenuWindow();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->FirstMenu, 0);
  EXPECT_EQ(box->_dwStyle, WS_MENU & 0x0FFF);
  EXPECT_STREQ(box->Name, " ");
  EXPECT_EQ(box->iX, 1);
  EXPECT_EQ(box->iY, 2);
  EXPECT_EQ(box->iAncho, 23);
  EXPECT_EQ(box->iAlto, 6);

  // The bar item lit, its description on the status line.
  EXPECT_EQ(Text(1, 2, 4), Cp437(" ≡ "));
  EXPECT_EQ(hl.attr(2, 1), kLitAttr);
  EXPECT_EQ(hl.attr(3, 1), kLitHot);
  EXPECT_EQ(hl.attr(4, 1), kLitAttr);
  ExpectStatus("Comandos de sistema");

  // The box: margin, frame, the items, a separator joined to the frame.
  EXPECT_EQ(Text(2, 1, 21), Cp437(" ┌─────────────────┐ "));
  EXPECT_EQ(Text(3, 1, 21), Cp437(" │ Redibujar       │ "));
  EXPECT_EQ(Text(4, 1, 21), Cp437(" ├─────────────────┤ "));
  EXPECT_EQ(Text(5, 1, 21), Cp437(" │ Cerrar programa │ "));
  EXPECT_EQ(Text(6, 1, 21), Cp437(" └─────────────────┘ "));
  for (int x = 1; x <= 21; ++x) {
    EXPECT_EQ(hl.attr(x, 3), x == 4 ? kHotAttr : kBarAttr) << x;
    EXPECT_EQ(hl.attr(x, 5), x == 5 ? kHotAttr : kBarAttr) << x;
  }
  for (CMenu* p = desk->MenuBase; p != nullptr; p = p->NextMenu)
    EXPECT_EQ(p->Enabled, p->_nID == 1 ? 1 : 0) << p->_nID;
  EXPECT_TRUE(Same(8, 24));
}

// Presses, drags and the release, with what the release hands over.
TEST_F(Nav, MouseGestures) {
  struct Case {
    const char* name;
    std::vector<std::pair<int, int>> holds;
    int rx, ry;
    unsigned command;
    bool heldForKeys;
  };
  const int ventana = 66, ayuda = 75;
  const Case cases[] = {
      {"release on the bar item pressed", {{kSysX, 1}}, kSysX, 1, 0, true},
      {"release on an item", {{kSysX, 1}, {6, 3}}, 6, 3, 2, false},
      {"release on a separator", {{kSysX, 1}, {6, 4}}, 6, 4, 0, false},
      {"release off the menu", {{kSysX, 1}, {40, 15}}, 40, 15, 0, false},
      {"straight to another item", {{kSysX, 1}, {6, 3}, {6, 5}}, 6, 5, 4, false},
      {"release on a grayed item", {{ventana, 1}, {55, 3}}, 55, 3, 0, false},
      {"release on an enabled item", {{ventana, 1}, {55, 4}}, 55, 4, 18, false},
      {"across the bar to another menu",
       {{kSysX, 1}, {6, 3}, {ayuda, 1}, {66, 3}},
       66,
       3,
       29,
       false},
      {"release on an empty part of the bar", {{kSysX, 1}, {6, 3}, {58, 1}}, 58, 1, 0, false},
      {"release on the frame", {{kSysX, 1}, {2, 3}}, 2, 3, 0, false},
      // The item stays lit while the pointer is back on its own bar item.
      {"back from an item to the bar item", {{kSysX, 1}, {6, 5}, {kSysX, 1}}, kSysX, 1, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (auto [x, y] : c.holds) Hold(x, y);
    EXPECT_EQ(Release(c.rx, c.ry), c.command);
    if (c.heldForKeys) {
      EXPECT_EQ(desk->OnMenu, 1);
      EXPECT_EQ(desk->LOCK, 1);
      const unsigned first = desk->MenuParent->NextMenu->_nID;
      EXPECT_EQ(desk->ActiveMenuItem, first);
      ExpectLit(first);
      EXPECT_EQ(Key(keys::kEsc), 0u);
    }
    ExpectClosed();
  }
}

TEST_F(Nav, AnEmptyPartOfTheBarHidesTheBoxAndLightsNothing) {
  Hold(kSysX, 1);
  Hold(6, 3);
  ExpectLit(2);
  Hold(58, 1);
  EXPECT_TRUE(Same(1, 24));
  EXPECT_EQ(desk->ParentMenuItem, 0);
  EXPECT_EQ(desk->ActiveMenuItem, 0);
  ASSERT_NE(desk->MenuWindow(), nullptr);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 1);
  // The bar in front of the status text stays; the text goes.
  EXPECT_EQ(hl.ch(programa::kDiferencias.columnaEstado, 25), Codigo(U'│'));
  EXPECT_EQ(Text(25, 12, 80), std::string(69, ' '));
  // Back onto a bar item: the box comes back.
  Hold(kSysX, 1);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 0);
  EXPECT_EQ(Text(3, 1, 21), Cp437(" │ Redibujar       │ "));
  EXPECT_EQ(Release(30, 10), 0u);
  ExpectClosed();
}

TEST_F(Nav, NothingIsRedrawnWhileThePointerStaysOnTheSameItem) {
  Hold(kSysX, 1);
  utils::print(kSysX, 1, 'Z', 0, 7, scr());  // a mark only a redraw would remove
  Hold(kSysX, 1);
  EXPECT_EQ(hl.ch(kSysX, 1), 'Z');
  Hold(6, 3);
  utils::print(10, 3, 'Z', 0, 7, scr());
  Hold(8, 3);
  EXPECT_EQ(hl.ch(10, 3), 'Z');
  Hold(6, 5);  // another item: that one is redrawn
  EXPECT_EQ(hl.ch(10, 3), 'j');
  Release(6, 5);
}

TEST_F(Nav, LeavingTheItemsPutsTheBarItemsDescriptionBack) {
  Hold(kSysX, 1);
  Hold(6, 3);
  ExpectLit(2);
  Hold(40, 12);
  EXPECT_EQ(desk->ActiveMenuItem, 0);
  EXPECT_EQ(Item(2)->Enabled, 0);
  EXPECT_EQ(hl.attr(5, 3), kBarAttr);
  ExpectLit(1);
  Hold(6, 4);  // a separator can be lit by the pointer: drawn as it is
  EXPECT_EQ(desk->ActiveMenuItem, 3);
  EXPECT_EQ(Text(4, 2, 20), Cp437("├─────────────────┤"));
  ExpectStatus("Comandos de sistema");
  EXPECT_EQ(Release(6, 4), 0u);
  ExpectClosed();
}

struct KeyStep {
  unsigned char code;
  bool alt;
};

TEST_F(Nav, KeyboardWalks) {
  const unsigned char V = Item(16)->FastKey, Y = Item(28)->FastKey;
  ASSERT_EQ(V, keys::scanOf('V'));
  ASSERT_EQ(Y, keys::scanOf('Y'));
  using namespace utils;
  const unsigned beforeVentana = BarBefore(16), lastVentana = LastOf(16);
  const unsigned firstOfBefore = Item(beforeVentana)->NextMenu->_nID;
  // "E" of "Extraer" in colas, "B" of "Borrar" in the others.
  const unsigned char otherMenusKey = IsProgram("colas") ? keys::scanOf('E') : keys::scanOf('B');
  struct Case {
    const char* name;
    std::vector<KeyStep> keys;
    unsigned parent, active;  // 0, 0: closed
    unsigned command;
  };
  const Case cases[] = {
      {"Alt+hot key opens with the first item lit", {{V, true}}, 16, 17, 0},
      {"down visits grayed items",
       {{V, true}, {keys::kDown, false}, {keys::kDown, false}},
       16,
       19,
       0},
      {"down skips the separator",
       {{V, true},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kDown, false}},
       16,
       24,
       0},
      {"up from the first goes to the last", {{V, true}, {keys::kUp, false}}, 16, lastVentana, 0},
      {"down from the last goes to the first",
       {{V, true}, {keys::kUp, false}, {keys::kDown, false}},
       16,
       17,
       0},
      {"up skips the separator",
       {{V, true},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kDown, false},
        {keys::kUp, false}},
       16,
       22,
       0},
      {"left opens the bar item in front",
       {{V, true}, {keys::kLeft, false}},
       beforeVentana,
       firstOfBefore,
       0},
      {"right on the last bar item opens the first", {{Y, true}, {keys::kRight, false}}, 1, 2, 0},
      {"left on the first bar item opens the last",
       {{Y, true}, {keys::kRight, false}, {keys::kLeft, false}},
       28,
       29,
       0},
      {"a one-item pull-down stays put",
       {{Y, true}, {keys::kDown, false}, {keys::kUp, false}},
       28,
       29,
       0},
      {"Alt+another hot key opens that menu", {{V, true}, {Y, true}}, 28, 29, 0},
      {"a key that is nobody's hot key", {{V, true}, {keys::scanOf('Q'), false}}, 16, 17, 0},
      {"another pull-down's hot key does nothing", {{V, true}, {otherMenusKey, false}}, 16, 17, 0},
      {"a hot key without Alt opens nothing", {{V, false}}, 0, 0, 0},
      {"F11 is no closing key", {{V, true}, {keys::kF(11), false}}, 16, 17, 0},
      {"Enter on a grayed item runs nothing", {{V, true}, {keys::kEnter, false}}, 0, 0, 0},
      {"Enter runs the lit item",
       {{V, true}, {keys::kDown, false}, {keys::kEnter, false}},
       0,
       0,
       18},
      {"Space runs the lit item",
       {{V, true}, {keys::kDown, false}, {keys::kSpace, false}},
       0,
       0,
       18},
      {"a pull-down hot key runs its item at once",
       {{V, true}, {keys::scanOf('Z'), false}},
       0,
       0,
       18},
      {"a grayed item's hot key runs nothing", {{V, true}, {keys::scanOf('S'), false}}, 0, 0, 0},
      {"Esc closes", {{V, true}, {keys::kDown, false}, {keys::kEsc, false}}, 0, 0, 0},
      {"X closes", {{V, true}, {keys::scanOf('X'), false}}, 0, 0, 0},
      {"Alt+X closes", {{V, true}, {keys::scanOf('X'), true}}, 0, 0, 0},
      {"F1 closes", {{V, true}, {keys::kF(1), false}}, 0, 0, 0},
      {"F10 closes", {{V, true}, {keys::kF(10), false}}, 0, 0, 0},
      {"Alt+F1 closes", {{V, true}, {keys::kAltF(1), false}}, 0, 0, 0},
      {"Alt+F10 closes", {{V, true}, {keys::kAltF(10), false}}, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    unsigned command = 0;
    for (const KeyStep& k : c.keys) command = Key(k.code, k.alt);
    EXPECT_EQ(command, c.command);
    if (c.parent == 0) {
      ExpectClosed();
      continue;
    }
    EXPECT_EQ(desk->OnMenu, 1);
    EXPECT_EQ(desk->LOCK, 1);
    EXPECT_EQ(desk->ParentMenuItem, c.parent);
    EXPECT_EQ(desk->OldParent, c.parent);
    EXPECT_EQ(desk->ActiveMenuItem, c.active);
    EXPECT_EQ(desk->OldActive, c.active);
    ASSERT_NE(desk->MenuActive, nullptr);
    EXPECT_EQ(desk->MenuActive->_nID, c.active);
    ExpectLit(c.active);
    int lit = 0;
    for (CMenu* p = desk->MenuBase; p != nullptr; p = p->NextMenu) lit += p->Enabled;
    EXPECT_EQ(lit, 2);  // the bar item and one pull-down item
    EXPECT_EQ(Key(keys::kEsc), 0u);
    EXPECT_EQ(MouseY, 2);  // so the closing is not taken for a release on the bar
    ExpectClosed();
  }
}

TEST_F(Nav, TheMouseInAMenuHeldForTheKeyboard) {
  const unsigned char V = Item(16)->FastKey;
  // A click outside the box closes it without a command.
  Key(V, true);
  Hold(10, 12);
  EXPECT_EQ(Release(10, 12), 0u);
  ExpectClosed();
  // A click inside it hands the menu to the mouse.
  Key(V, true);
  Hold(55, 4);
  EXPECT_EQ(desk->LOCK, 0);
  EXPECT_EQ(desk->ActiveMenuItem, 18);
  EXPECT_EQ(Release(55, 4), 18u);
  ExpectClosed();
  // A click on the bar is outside too: it closes, and the press held on
  // opens the menu again for the mouse.
  Key(V, true);
  Hold(kSysX, 1);
  EXPECT_EQ(desk->OnMenu, 0);
  Hold(kSysX, 1);
  EXPECT_EQ(desk->OnMenu, 1);
  EXPECT_EQ(desk->LOCK, 0);
  EXPECT_EQ(desk->ParentMenuItem, 1);
  EXPECT_EQ(Release(40, 12), 0u);
  ExpectClosed();
}

TEST_F(Nav, WithoutAMenuWindowTheMenuStaysClosed) {
  const unsigned char V = Item(16)->FastKey;
  for (bool mouse : {true, false}) {
    SCOPED_TRACE(mouse ? "mouse" : "keyboard");
    const int beeps = hl.beeps;
    hl.failAllocation(1);
    if (mouse) {
      Hold(kSysX, 1);
      Release(kSysX, 1);
    } else {
      EXPECT_EQ(Key(V, true), 0u);
    }
    EXPECT_EQ(hl.beeps, beeps + 2);  // the window manager's and the menu's
    ExpectClosed();
  }
}

TEST_F(Nav, ABoxThatCannotBePlaced) {
  // The menu window takes four allocations; the fifth places the box.
  hl.failAllocation(5);
  Hold(66, 1);
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(desk->OnMenu, 1);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 1);
  EXPECT_TRUE(Same(2, 24));
  Hold(66, 1);  // the next pass tries again
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 0);
  EXPECT_EQ(Text(3, 51, 76), Cp437(" Tamaño/Mover     Ctrl+F5 "));
  EXPECT_EQ(Release(40, 12), 0u);
  ExpectClosed();

  // Opened by the keyboard, the event loop is told.
  hl.failAllocation(5);
  EXPECT_EQ(desk->MenuKey(Item(16)->FastKey, true), 0);
  EXPECT_EQ(desk->OnMenu, 1);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 1);
  Key(keys::kEsc);
  ExpectClosed();
}

TEST_F(Nav, ABoxThatCannotMoveIsTakenOffTheScreen) {
  Hold(kSysX, 1);
  hl.failAllocation(1);
  Hold(66, 1);
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 1);
  EXPECT_TRUE(Same(2, 24));  // no items outside a box, no box left behind
  ExpectLit(16);
  EXPECT_EQ(Item(1)->Enabled, 0);
  EXPECT_EQ(hl.attr(2, 1), kBarAttr);
  Hold(66, 1);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 0);
  EXPECT_EQ(Release(40, 12), 0u);
  ExpectClosed();
}

TEST_F(Nav, TheAboutBoxAndTheMenu) {
  ASSERT_EQ(desk->Create("Acerca de...", 0x3204, ID_DIALOGO, 20, 6, 40, 12), 1);
  desk->OnDlg = 1;
  Snapshot();
  Hold(kSysX, 1);
  EXPECT_EQ(desk->OnMenu, programa::kDiferencias.menuConDialogo ? 1 : 0);
  Release(40, 12);
  ExpectClosed();
  EXPECT_EQ(desk->OnDlg, 1);
  Key(Item(16)->FastKey, true);  // the keyboard opens it in every program
  EXPECT_EQ(desk->OnMenu, 1);
  Key(keys::kEsc);
  ExpectClosed();
  EXPECT_EQ(desk->OnDlg, 1);  // closing the menu window leaves the About box open
  EXPECT_EQ(desk->WndActiva->GetWindowID(), ID_DIALOGO);
  EXPECT_EQ(desk->WndActiva->bActiva, 1);
}

// Bar items of their own, for cases the programs' menus do not have.
class OwnMenu : public Nav {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    const ItemMenu items[] = {
        {MNU_ITEM, 1, "&Uno", "uno", 1, 1},
        {MNU_ITEM, 2, "&Primero", "primero", 2, 1},
        {MNU_ITEM, 3, "&Salir", "salir", 1, 1},
        {MNU_GRAYED, 4, "&Nada", "nada", 1, 1},
        {MNU_ITEM, 5, "&P", "p", 1, 2},
        {MNU_ITEM, 6, "&Alfa", "alfa", 2, 1},
        {MNU_SEPARATOR, 7, kSeparadorTexto, kSeparadorDescripcion, 2, 1},
        {MNU_ITEM, 8, "&Q", "q", 1, 2},
        {MNU_ITEM, 9, "&Beta xyzw", "beta", 2, 1},
        {MNU_ITEM, 10, "&Gamma", "gamma", 2, 1},
        {MNU_ITEM, 11, "&Fin", "fin", 1, 2},
    };
    ASSERT_TRUE(DeclaraItems(*desk, items));
    desk->PaintMenu();
    Snapshot();
  }
};

TEST_F(OwnMenu, ABarItemWithoutAPullDownRunsOnRelease) {
  const int salir = Item(3)->iX + 1, nada = Item(4)->iX + 1;
  Hold(salir, 1);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 1);
  ExpectLit(3);
  EXPECT_EQ(Release(salir, 1), 3u);
  ExpectClosed();
  Hold(nada, 1);
  EXPECT_EQ(Release(nada, 1), 0u);  // grayed
  ExpectClosed();
  // From a box to such an item the box goes; below the bar it goes dark.
  Hold(Item(1)->iX + 1, 1);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 0);
  Hold(salir, 1);
  EXPECT_EQ(desk->MenuWindow()->FirstMenu, 1);
  EXPECT_TRUE(Same(2, 24));
  Hold(salir, 6);
  EXPECT_EQ(desk->ParentMenuItem, 0);
  EXPECT_EQ(Item(3)->Enabled, 0);
  EXPECT_EQ(Text(25, 12, 80), std::string(69, ' '));
  EXPECT_EQ(Release(salir, 6), 0u);
  ExpectClosed();
  // Right from the last item of the list, a bar item without pull-down,
  // finds nothing.
  Key(Item(8)->FastKey, true);
  Key(keys::kRight);
  EXPECT_EQ(desk->ParentMenuItem, 11);
  EXPECT_EQ(desk->MoveMenu(keys::kRight), 0);
  EXPECT_EQ(desk->ParentMenuItem, 11);
  Key(keys::kEsc);
  ExpectClosed();
}

TEST_F(OwnMenu, SwitchingBetweenBoxesOfTheSameRectangleRedrawsTheFrame) {
  // Both pull-downs are pulled back to end at column 80, both 11 wide with
  // two items: the box does not move, but its contents change.
  ASSERT_EQ(Item(6)->iX, Item(9)->iX);
  ASSERT_EQ(Item(6)->iAncho, Item(9)->iAncho);
  const int x = Item(6)->iX;
  Hold(Item(5)->iX + 1, 1);
  EXPECT_EQ(hl.ch(x - 1, 4), Codigo(U'├'));
  Hold(Item(8)->iX + 1, 1);
  EXPECT_EQ(hl.ch(x - 1, 4), Codigo(U'│'));
  EXPECT_EQ(hl.ch(x + Item(9)->iAncho, 4), Codigo(U'│'));
  EXPECT_EQ(Text(4, x, x + 10), " Gamma     ");
  EXPECT_EQ(Release(1, 12), 0u);
  ExpectClosed();
}

TEST_F(OwnMenu, AltOnTheOpenMenuLightsItsFirstItemAlone) {
  const unsigned char Q = Item(8)->FastKey;
  Key(Q, true);
  Key(keys::kDown);
  EXPECT_EQ(desk->ActiveMenuItem, 10);
  Key(Q, true);
  EXPECT_EQ(desk->ActiveMenuItem, 9);
  EXPECT_EQ(Item(10)->Enabled, 0);
  EXPECT_EQ(hl.attr(Item(10)->iX, Item(10)->iY), kBarAttr);
  Key(keys::kEsc);
  ExpectClosed();
}

// Random presses, drags, releases and keys over a desktop with windows:
// the menu's state stays coherent, the box always holds what lies under
// it, and closing the menu always gives the screen back as it was.
TEST_F(Nav, RandomWalksKeepTheMenuCoherent) {
  ASSERT_EQ(desk->Create("Uno", 0x00FB, 1, 1, 2, 60, 12), 1);
  ASSERT_EQ(desk->Create("Dos", 0x20FB | WS_SHADOW, 2, 30, 8, 45, 14), 1);
  desk->PaintMenu();
  Snapshot();
  std::vector<unsigned char> codes = {keys::kUp,         keys::kDown,       keys::kLeft,
                                      keys::kRight,      keys::kEnter,      keys::kSpace,
                                      keys::kEsc,        keys::kF(1),       keys::scanOf('Q'),
                                      keys::scanOf('E'), keys::scanOf('R'), keys::scanOf('Z')};
  std::vector<int> barColumns;
  for (CMenu* p = desk->MenuBase->NextMenu; p != nullptr; p = p->NextMenu) {
    if (p->FastKey != 0) codes.push_back(p->FastKey);
    if (p->_nLevel == 1) barColumns.push_back(p->iX + 1);
  }
  for (unsigned seed = 1; seed <= 30; ++seed) {
    SCOPED_TRACE(seed);
    std::mt19937 rng(seed);
    const auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    bool held = false;
    for (int step = 0; step < 200; ++step) {
      if (seed > 20 && pick(10) == 0) hl.failAllocation(1 + pick(6));
      // A menu held for the keyboard mostly gets keys.
      const int what = desk->LOCK == 1 && pick(10) < 7 ? 9 : pick(10);
      if (what < 5) {
        int x = 1 + pick(80), y = 1 + pick(25);
        if (pick(3) == 0)
          x = barColumns[static_cast<std::size_t>(pick(static_cast<int>(barColumns.size())))],
          y = 1;
        if (pick(3) == 0 && desk->MenuActive != nullptr) y = desk->MenuActive->iY + pick(3) - 1;
        Hold(x, y);
        held = true;
      } else if (what < 7 || held) {
        Release(1 + pick(80), 1 + pick(25));
        held = false;
      } else {
        const unsigned char k =
            codes[static_cast<std::size_t>(pick(static_cast<int>(codes.size())))];
        const unsigned char result = desk->MenuKey(k, pick(2) == 0);
        Settle();
        if (result == 0) {
          ASSERT_EQ(desk->OnMenu, 1);
        }
      }
      hl.failAllocation(0);

      // The state's coherence.
      ASSERT_LE(desk->LOCK, desk->OnMenu);
      CWnd* box = desk->MenuWindow();
      ASSERT_EQ(box != nullptr, desk->OnMenu == 1);
      if (desk->OnMenu == 0) {
        ExpectClosed();
        if (HasFailure()) return;
        continue;
      }
      ASSERT_EQ(desk->MenuActive != nullptr, desk->ActiveMenuItem != 0);
      if (desk->ParentMenuItem != 0) {
        ASSERT_NE(desk->MenuParent, nullptr);
        ASSERT_EQ(desk->MenuParent->_nID, desk->ParentMenuItem);
      }
      int lit = 0;
      for (CMenu* p = desk->MenuBase; p != nullptr; p = p->NextMenu) {
        const bool shouldBe =
            (p == desk->MenuActive) || (p == desk->MenuParent && desk->ParentMenuItem != 0);
        if (p->Enabled != 0) ++lit;
        if (p->_nLevel == 2) {
          EXPECT_EQ(p->Enabled != 0, shouldBe) << p->_nID;
        }
      }
      EXPECT_LE(lit, 2);
      if (desk->MenuActive != nullptr) {
        EXPECT_EQ(desk->MenuActive->nParent, desk->ParentMenuItem);
      }
      // The box saved exactly the cells beneath it; outside it the desktop
      // is untouched.
      if (box->FirstMenu == 0) {
        for (int r = 0; r < box->iAlto; ++r)
          for (int c = 0; c < box->iAncho; ++c) {
            const unsigned char* saved = box->WndBack + 2 * (box->iAncho * r + c);
            ASSERT_EQ(saved[0], initial.ch(box->iX + c, box->iY + r));
            ASSERT_EQ(saved[1], initial.attr(box->iX + c, box->iY + r));
          }
      }
      for (int y = 2; y <= 24; ++y)
        for (int x = 1; x <= 80; ++x) {
          const bool inBox = box->FirstMenu == 0 && x >= box->iX && x < box->iX + box->iAncho &&
                             y >= box->iY && y < box->iY + box->iAlto;
          if (!inBox) {
            ASSERT_EQ(hl.ch(x, y), initial.ch(x, y)) << x << "," << y;
          }
        }
    }
    // Leave the menu closed for the next seed.
    if (desk->OnMenu == 1) {
      desk->LOCK = 0;
      MouseY = 2;
      desk->ResetMenu();
    }
    ExpectClosed();
  }
}

}  // namespace
