// What the mouse does to the windows, done by keyboard: F6 and Shift+F6
// take the windows round, Ctrl+F5 moves and resizes the active one within
// the limits a drag has, F10 opens the first pull-down, Shift+F1 the help
// window; and none of them changes the screen until it is pressed.
#include <string>
#include <vector>

#include "ayuda.h"
#include "comandos_comunes.h"
#include "menu_fixture.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

constexpr unsigned long kStyle = 0x00FB;  // frame, title, buttons, size grips

class Teclado : public ConBucle<ProgramMenuTest> {
 protected:
  void SetUp() override {
    ProgramMenuTest::SetUp();
    while (desk->Destroy() != 0) {
    }
    desk->PintaFondo();
    Run();
    background = ScreenNow();
    hl.spinLimit = 100000;
  }

  std::vector<unsigned> Stack() const {
    std::vector<unsigned> ids;
    for (CWnd* w = desk->WndBase->NextWnd; w != nullptr; w = w->NextWnd) ids.push_back(w->_nID);
    return ids;
  }
  // Three windows that overlap, 5 at the bottom and 7 on top.
  void OpenThree() {
    ASSERT_EQ(desk->Create("Cinco", kStyle, 5, 2, 3, 40, 10), 1);
    ASSERT_EQ(desk->Create("Seis", kStyle, 6, 12, 6, 40, 10), 1);
    ASSERT_EQ(desk->Create("Siete", kStyle, 7, 22, 9, 40, 10), 1);
  }
  unsigned char Keys(std::initializer_list<plat::Key> ks) {
    for (const plat::Key& k : ks) hl.key(k.scan, k.ascii, k.alt, k.shift);
    return Run();
  }
  void ExpectSettled() { ExpectStackSettled(*desk, background, ScreenNow(), 2, 24); }

  Buffer background;  // the desktop with no window open
};

constexpr plat::Key kF6{keys::kF(6)}, kShiftF6{keys::kShiftF(6)}, kCtrlF5{keys::kCtrlF(5)};
constexpr plat::Key kEnter{keys::kEnter, keys::kCharEnter}, kEsc{keys::kEsc, keys::kCharEsc};
constexpr plat::Key kLeft{keys::kLeft}, kRight{keys::kRight}, kUp{keys::kUp}, kDown{keys::kDown};
constexpr plat::Key Shift(plat::Key k) { return plat::Key{k.scan, 0, false, true}; }

// F6 brings the window at the bottom to the top, again and again through
// all of them; a minimized one comes back to its size as it arrives.
// Shift+F6 goes the other way, so it undoes F6.
TEST_F(Teclado, F6AndShiftF6TakeTheWindowsRound) {
  OpenThree();
  CWnd* seis = Win(6);
  const Rect normal = RectOf(*seis);
  ASSERT_EQ(desk->BringWindowToTop(6), 1);
  ASSERT_EQ(seis->ShowWindow(SW_MINIMIZE, scr()), 1);
  ASSERT_EQ(desk->BringWindowToTop(7), 1);
  ASSERT_EQ(Stack(), (std::vector<unsigned>{5, 6, 7}));
  const int pitidos = hl.beeps;

  const struct {
    plat::Key tecla;
    std::vector<unsigned> pila;
  } pasos[] = {
      {kF6, {6, 7, 5}},      {kF6, {7, 5, 6}},      {kF6, {5, 6, 7}}, {kShiftF6, {7, 5, 6}},
      {kShiftF6, {6, 7, 5}}, {kShiftF6, {5, 6, 7}}, {kF6, {6, 7, 5}}, {kShiftF6, {5, 6, 7}},
  };
  for (const auto& p : pasos) {
    SCOPED_TRACE(testing::PrintToString(p.pila));
    Keys({p.tecla});
    EXPECT_EQ(Stack(), p.pila);
    ExpectSettled();
  }
  // Six came to the top by the second F6, restored.
  EXPECT_EQ(seis->_nState, ST_NORMAL);
  EXPECT_EQ(RectOf(*seis), normal);
  EXPECT_EQ(hl.beeps, pitidos);
}

// A key of the desktop with nothing to act on changes nothing: no window
// open, or one window already at its size.
TEST_F(Teclado, WithNothingToActOnTheKeysDoNothing) {
  for (const plat::Key k : {kF6, kShiftF6, kCtrlF5}) {
    Keys({k, kEnter});
    EXPECT_TRUE(ScreenNow() == background);
  }
  ASSERT_EQ(desk->Create("Cinco", kStyle, 5, 2, 3, 40, 10), 1);
  const Buffer una = ScreenNow();
  Keys({kF6});
  Keys({kShiftF6});
  EXPECT_TRUE(ScreenNow() == una);
  EXPECT_EQ(hl.beeps, 0);
}

// As a press on another window does, F6 closes the About box first.
TEST_F(Teclado, F6ClosesTheAboutBoxFirst) {
  OpenThree();
  ASSERT_EQ(desk->MenuAccion(comando::kAcercaDe), 1);
  ASSERT_EQ(desk->OnDlg, 1);
  Keys({kF6});
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{6, 7, 5}));
  ExpectSettled();
}

// Ctrl+F5: the arrows move the window a cell, Shift with them its
// bottom-right corner, within what a drag allows: never over row 1 or 25
// nor past column 80, never below 16 x 2 (and the shadow). Enter keeps.
TEST_F(Teclado, CtrlF5MovesAndResizesWithinTheLimitsOfADrag) {
  struct Case {
    const char* nombre;
    bool sombra;
    plat::Key tecla;
    int veces;
    Rect esperado;
  };
  // The window is 30 x 8 at (10, 5) (32 x 9 with its shadow).
  const Case cases[] = {
      {"right", false, kRight, 3, {13, 5, 30, 8}},
      {"up to row 2", false, kUp, 10, {10, 2, 30, 8}},
      {"down to row 24", false, kDown, 30, {10, 17, 30, 8}},
      {"right to column 80", false, kRight, 100, {51, 5, 30, 8}},
      {"left to column 1", false, kLeft, 30, {1, 5, 30, 8}},
      {"with its shadow, down", true, kDown, 30, {10, 16, 32, 9}},
      {"narrower to 16", false, Shift(kLeft), 30, {10, 5, 16, 8}},
      {"lower to 2", false, Shift(kUp), 30, {10, 5, 30, 2}},
      {"with its shadow, narrower", true, Shift(kLeft), 30, {10, 5, 18, 9}},
      {"wider to column 80", false, Shift(kRight), 100, {10, 5, 71, 8}},
      {"taller to row 24", false, Shift(kDown), 30, {10, 5, 30, 20}},
      {"with its shadow, taller", true, Shift(kDown), 30, {10, 5, 32, 20}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nombre);
    ASSERT_EQ(desk->Create("W", c.sombra ? kStyle | WS_SHADOW : kStyle, 5, 10, 5, 30, 8), 1);
    hl.key(kCtrlF5.scan);
    for (int i = 0; i < c.veces; ++i) hl.key(c.tecla.scan, 0, false, c.tecla.shift);
    Keys({kEnter});
    const CWnd* w = Win(5);
    EXPECT_EQ(RectOf(*w), c.esperado);
    EXPECT_EQ(w->bMoving, 0);
    ExpectSettled();
    desk->Destroy();
  }
}

// While it lasts the window has the moving look and the status line names
// the keys; Esc puts the window back as it was, maximized included, and
// the status line as it was.
TEST_F(Teclado, CtrlF5ShowsItsKeysAndEscPutsTheWindowBack) {
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  CWnd* w = Win(5);
  ASSERT_EQ(w->ShowWindow(SW_MAXIMIZE, scr()), 1);
  Run();
  const Buffer antes = ScreenNow();
  const int x = programa::kDiferencias.columnaDescripcion;
  std::string estado;
  int mirando = 0;
  hl.onIdle = [&] {
    if (++mirando > 1) return;
    // Down found no room below; the corner went a column left.
    EXPECT_EQ(w->bMoving, 1);
    EXPECT_EQ(RectOf(*w), (Rect{1, 2, 79, 23}));
    EXPECT_EQ(w->_nState, ST_NORMAL);
    estado = hl.row(25, x, x + 58);
    EXPECT_EQ(hl.attr(x, 25), attr(RED, LIGHTGRAY));
    EXPECT_EQ(hl.attr(x + 8, 25), attr(BLACK, LIGHTGRAY));
    hl.key(kEsc.scan, kEsc.ascii);
  };
  Keys({kCtrlF5, kDown, Shift(kLeft)});
  hl.onIdle = nullptr;
  EXPECT_EQ(estado, "Flechas mueve  May\xA3s+flechas tama\xA4o  Intro deja  Esc vuelve");
  EXPECT_EQ(RectOf(*w), (Rect{1, 2, 80, 23}));
  EXPECT_EQ(w->_nState, ST_MAXIMIZED);
  // arboles's clock went on meanwhile.
  EXPECT_TRUE(ScreenNow().LooksLike(antes, 1, 24));
  EXPECT_EQ(hl.row(25, 10, 80), TextoEn(antes.bytes, 25, 10, 80));
}

// A window without a size grip (the About box) moves and keeps its size;
// a press of the button ends the mode where the window stands, and is used
// up, as the press that ends a dialog is.
TEST_F(Teclado, CtrlF5ResizesOnlyWhatADragResizes) {
  ASSERT_EQ(desk->MenuAccion(comando::kAcercaDe), 1);
  const CWnd* a = Win(ID_DIALOGO);
  const Rect antes = RectOf(*a);
  Keys({kCtrlF5, Shift(kRight), Shift(kDown), kLeft, kEnter});
  EXPECT_EQ(RectOf(*a), (Rect{antes.x - 1, antes.y, antes.w, antes.h}));
  ASSERT_EQ(desk->Create("W", kStyle, 5, 10, 5, 30, 8), 1);
  bool pulsado = false;
  hl.onIdle = [&] {
    if (pulsado) return;
    pulsado = true;
    hl.mouse(50, 15, true);  // on the About box, beneath
    hl.mouse(50, 15, false);
  };
  Keys({kCtrlF5, kRight});
  hl.onIdle = nullptr;
  EXPECT_EQ(RectOf(*Win(5)), (Rect{11, 5, 30, 8}));
  EXPECT_EQ(Win(5)->bMoving, 0);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{ID_DIALOGO, 5})) << "the press raised the box";
}

// F10 opens "≡" for the keyboard, as a click on it does; with a menu open
// it closes it and opens nothing again (the status line's blanks it
// leaves may take another, unseen, colour).
TEST_F(Teclado, F10OpensTheFirstPullDownOrOnlyClosesTheMenu) {
  const CMenu* primero = desk->MenuBase->NextMenu;
  Click(primero->iX + 1, 1);
  ASSERT_EQ(desk->OnMenu, 1);
  const Buffer porClic = ScreenNow();
  Keys({kEsc});
  ASSERT_EQ(desk->OnMenu, 0);
  ASSERT_TRUE(ScreenNow().LooksLike(background));

  Keys({plat::Key{keys::kF(10)}});
  EXPECT_EQ(desk->OnMenu, 1);
  EXPECT_EQ(desk->LOCK, 1);
  EXPECT_EQ(desk->ParentMenuItem, primero->_nID);
  EXPECT_TRUE(ScreenNow().LooksLike(porClic));
  Keys({plat::Key{keys::kF(10)}});
  EXPECT_EQ(desk->OnMenu, 0);
  EXPECT_TRUE(ScreenNow().LooksLike(background));
}

// Shift+F1 opens the help window over the About box it closes, Esc closes
// the help window when it is on top, and Alt+F3 as any window.
TEST_F(Teclado, ShiftF1OpensTheHelpAndEscOrAltF3CloseIt) {
  const plat::Key kShiftF1{keys::kShiftF(1)};
  ASSERT_EQ(desk->MenuAccion(comando::kAcercaDe), 1);
  Keys({kShiftF1});
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(Stack(), std::vector<unsigned>{ID_AYUDA});
  const CWnd* w = Win(ID_AYUDA);
  EXPECT_EQ(RectOf(*w), (Rect{3, 3, 76, 20}));
  EXPECT_STREQ(w->Name, "Ayuda");
  Keys({kShiftF1});
  EXPECT_EQ(Stack(), std::vector<unsigned>{ID_AYUDA});
  Keys({kEsc});
  EXPECT_TRUE(ScreenNow() == background);

  // F1 over it: Esc closes the About box first, then the help window.
  Keys({kShiftF1, plat::Key{keys::kF(1)}});
  EXPECT_EQ(Stack(), (std::vector<unsigned>{ID_AYUDA, ID_DIALOGO}));
  Keys({kEsc});
  EXPECT_EQ(Stack(), std::vector<unsigned>{ID_AYUDA});
  Keys({plat::Key{keys::kAltF(3)}});
  EXPECT_TRUE(ScreenNow() == background);
  EXPECT_EQ(hl.beeps, 0);
}

// The help window shows the help's lines from its second column: headings
// in yellow, an entry's term in light cyan, the rest in white, on blue; the
// keys and the wheel scroll it, with its marks.
TEST_F(Teclado, TheHelpWindowShowsAndScrollsTheHelp) {
  const std::vector<ayuda::Linea> lineas = ayuda::LineasDeVentana(ayuda::DelPrograma(), 72);
  ASSERT_GT(lineas.size(), 60u);
  Keys({plat::Key{keys::kShiftF(1)}});
  const CWnd* w = Win(ID_AYUDA);
  const int filas = w->iAlto - 2;
  // The content shows row r of the listing at screen row 4 + r - fila.
  const auto muestra = [&](int fila) {
    for (int r = fila; r < fila + filas; ++r) {
      const std::string& t = lineas[static_cast<std::size_t>(r)].texto;
      SCOPED_TRACE("line " + std::to_string(r) + ": " + t);
      const std::string en = hl.row(4 + r - fila, 5, 5 + 71);
      ASSERT_EQ(en, t + std::string(72 - t.size(), ' '));
      ASSERT_EQ(hl.ch(4, 4 + r - fila), ' ');
      if (t.empty()) continue;
      const ayuda::Linea& l = lineas[static_cast<std::size_t>(r)];
      const int color = l.titulo ? YELLOW : l.termino > 0 ? LIGHTCYAN : WHITE;
      ASSERT_EQ(hl.attr(5, 4 + r - fila), attr(color, BLUE));
    }
  };
  muestra(0);
  EXPECT_TRUE(lineas[0].titulo);
  Keys({plat::Key{keys::kDown}});
  muestra(1);
  Keys({plat::Key{keys::kPgDn}});
  muestra(1 + filas);
  hl.wheel(40, 10, 2);
  Run();
  muestra(7 + filas);
  Keys({plat::Key{keys::kEnd}});
  muestra(static_cast<int>(lineas.size()) - filas);
  Keys({plat::Key{keys::kHome}});
  muestra(0);
}

// Every program's About box says where help is, on the row its credits
// leave free.
TEST_F(Teclado, TheAboutBoxSaysWhereHelpIs) {
  Keys({plat::Key{keys::kF(1)}});
  const CWnd* a = Win(ID_DIALOGO);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(TextoEn(a->Contenido, 9, 1, 38),
            std::string(9, ' ') + "May\xA3sculas+F1: ayuda" + std::string(9, ' '));
  EXPECT_EQ(a->Contenido[plat::cellOffset(10, 9) + 1], attr(BLUE, LIGHTGRAY));
}

}  // namespace
