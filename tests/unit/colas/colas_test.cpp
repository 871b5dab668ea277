// colas as the user drives it: start-up, the box commands, random elements,
// the two windows and the help text that follows the focus, the About box,
// the redraw, and what the program writes when it ends.
#include "colas.h"

#include <string>
#include <vector>

#include "arranque.h"
#include "colas_fixture.h"
#include "fixture.h"
#include "glifos.h"
#include "miembros.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

using glifos::Cp437;

using colas::kIdsCaja;
using namespace colas;
constexpr unsigned kCajas = kVentanaCajas, kMensajes = kVentanaMensajes;

class Colas : public ColasTest {
 protected:
  // The windows saved the desktop beneath them, and the screen's rows 2 to
  // 24 are the windows painted over it from the bottom up.
  void ExpectSettled() { ExpectStackSettled(*desk, desktop, ScreenNow(), 2, 24); }

  std::vector<unsigned> Stack() const {
    std::vector<unsigned> ids;
    for (CWnd* w = desk->WndBase->NextWnd; w != nullptr; w = w->NextWnd) ids.push_back(w->_nID);
    return ids;
  }
  std::vector<int> Levels(int box) const {
    std::vector<int> v;
    for (const nodo* p = desk->Miembros().caja[box - 1].base; p != nullptr; p = p->next)
      v.push_back(p->nivel);
    return v;
  }
  // The elements box n shows on the screen, in the "Cajas" window at its
  // place after start-up: "[2]" each, until a row without one.
  std::vector<int> Shown(int box) const {
    std::vector<int> v;
    const CWnd* w = Win(kCajas);
    const int x = w->iX + 8 * box - 1, rows = w->iAlto - 2;
    for (int y = 3; y <= rows && hl.ch(x, w->iY + y) == '['; ++y)
      v.push_back(hl.ch(x + 1, w->iY + y) - '0');
    return v;
  }

  // Which help text the "Mensajes" window shows on the screen: 0 or 1.
  int HelpShown() const {
    const CWnd* m = Win(kMensajes);
    const std::string line = hl.row(m->iY + 2, m->iX + 1, m->iX + 10);
    if (line == "En una col") return 0;
    if (line == "En el caso") return 1;
    ADD_FAILURE() << "no help text: \"" << line << "\"";
    return -1;
  }
  // The help text a window's content holds, written or not.
  static int HelpHeld(const CWnd* m) {
    switch (m->Contenido[plat::cellOffset(4, 2)]) {
      case 'u':
        return 0;  // "En una cola"
      case 'e':
        return 1;  // "En el caso"
      default:
        return -1;
    }
  }
};

// Right after start-up: the bar, "Cajas" on top with five empty boxes, and
// the inactive "Mensajes" window below with the general text.
TEST_F(Colas, StartsWithTheBoxesOnTopAndTheGeneralTextBelow) {
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kMensajes, kCajas}));
  EXPECT_EQ(RectOf(*Win(kCajas)), (Rect{1, 2, 80, 14}));
  EXPECT_EQ(RectOf(*Win(kMensajes)), (Rect{1, 16, 80, 9}));
  EXPECT_EQ(hl.beeps, 0);
  EXPECT_EQ(desk->OnDlg, 0);
  struct Row {
    int y;
    std::string text;  // from column 1
  };
  const Row rows[] = {
      {3, Cp437("║     CAJA:   CAJA:   CAJA:   CAJA:   CAJA:")},
      {4, Cp437("║      (1)     (2)     (3)     (4)     (5)")},
      {5, Cp437("║                 ")},
      {18,
       Cp437("│En una cola de prioridad se  deben insertar  elementos de la misma manera que │")},
      {19,
       Cp437("│se insertan en una cola normal. La diferencia que tiene una cola de prioridad │")},
      {20,
       Cp437("│con respecto a  una cola comun  y  corriente es  que en una cola manejada por │")},
      {21,
       Cp437("│prioridades,  al extraer un elemento,  se  obtiene  el  elemento con el nivel │")},
      {22, Cp437("│mas alto.      ")},
  };
  for (const Row& r : rows) {
    const std::string& text = r.text;
    EXPECT_EQ(hl.row(r.y, 1, static_cast<int>(text.size())), text) << "row " << r.y;
  }
  // Colours: white headers and the light cyan number on blue; the help
  // text blue on cyan.
  EXPECT_EQ(hl.attr(7, 3), attr(WHITE, BLUE));
  EXPECT_EQ(hl.attr(9, 4), attr(LIGHTCYAN, BLUE));
  EXPECT_EQ(hl.attr(40, 4), attr(WHITE, BLUE));
  EXPECT_EQ(hl.attr(2, 18), attr(BLUE, CYAN));
  EXPECT_EQ(hl.attr(10, 22), attr(BLUE, CYAN));
  ExpectSettled();
}

// Every box command acts on its own box, in the boxes window brought to
// the top, and shows the result at once.
TEST_F(Colas, EachBoxCommandActsOnItsBox) {
  struct Case {
    int box;
    unsigned n1, n2, n3, extraer, vacia;
  };
  const Case cases[] = {{1, 6, 7, 8, 12, 60},
                        {2, 14, 15, 31, 32, 61},
                        {3, 34, 35, 36, 38, 62},
                        {4, 40, 41, 42, 44, 63},
                        {5, 46, 47, 48, 50, 64}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    Do(kAbreMensajes);  // "Mensajes" on top before each step
    for (unsigned id : {c.n1, c.n3, c.n2, c.n3}) EXPECT_EQ(Do(id), 1);
    EXPECT_EQ(Levels(c.box), (std::vector<int>{1, 3, 2, 3}));
    EXPECT_EQ(Shown(c.box), (std::vector<int>{1, 3, 2, 3}));
    EXPECT_EQ(desk->WndActiva->_nID, kCajas);
    Do(kAbreMensajes);
    EXPECT_EQ(Do(c.extraer), 1);
    EXPECT_EQ(Shown(c.box), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(desk->WndActiva->_nID, kCajas);
    for (int other = 1; other <= 5; ++other)
      if (other != c.box) {
        EXPECT_EQ(Levels(other), std::vector<int>{}) << other;
      }
    Do(kAbreMensajes);
    EXPECT_EQ(Do(c.vacia), 1);
    EXPECT_EQ(Shown(c.box), std::vector<int>{});
    EXPECT_EQ(Levels(c.box), std::vector<int>{});
    EXPECT_EQ(hl.beeps, 0);
    EXPECT_EQ(Activo, 1);
  }
}

// Extracting from an empty box beeps, and still brings the boxes to the
// top; "Vacia Todo" leaves every box empty.
TEST_F(Colas, EmptyBoxesBeepOnExtraerAfterVaciaTodo) {
  for (unsigned id : {6u, 15u, 36u, 42u, 46u, 47u}) Do(id);
  EXPECT_EQ(Do(kVaciaTodo), 1);
  for (int box = 1; box <= 5; ++box) EXPECT_EQ(Shown(box), std::vector<int>{});
  EXPECT_EQ(hl.beeps, 0);
  int expected = 0;
  for (unsigned id : {12u, 32u, 38u, 44u, 50u}) {
    Do(kAbreMensajes);
    EXPECT_EQ(Do(id), 1);
    EXPECT_EQ(hl.beeps, ++expected) << id;
    EXPECT_EQ(desk->WndActiva->_nID, kCajas);
  }
}

// Random elements: each picks its box, then its level, from the one
// sequence that starts at 1 in every run.
TEST_F(Colas, RandomElementsFollowTheSequenceAndRepeatInEveryRun) {
  std::uint32_t model = 1;
  std::vector<int> expected[5];
  auto insert = [&](int n) {
    for (int i = 0; i < n; ++i) {
      const int box = colas::Azar(model) % 5;
      expected[box].push_back(colas::Azar(model) % 3 + 1);
    }
  };
  struct Step {
    unsigned id;
    int elements;
  };
  for (const Step s : {Step{53, 1}, Step{54, 5}, Step{55, 10}, Step{56, 20}}) {
    SCOPED_TRACE(s.id);
    EXPECT_EQ(Do(s.id), 1);
    insert(s.elements);
    for (int box = 1; box <= 5; ++box) EXPECT_EQ(Levels(box), expected[box - 1]) << box;
  }
  EXPECT_EQ(hl.beeps, 0);

  // A new run gives the same boxes.
  std::vector<int> first[5];
  for (int box = 1; box <= 5; ++box) first[box - 1] = Levels(box);
  desk = std::make_unique<CDesk>();
  arranque::Inicia(*desk);
  for (unsigned id : {53u, 54u, 55u, 56u}) Do(id);
  for (int box = 1; box <= 5; ++box) EXPECT_EQ(Levels(box), first[box - 1]) << box;
}

// The boxes window shows the first 10 elements of a box at its normal
// size, the first 19 zoomed, and draws them again after a resize.
TEST_F(Colas, ShowsTenElementsAtNormalSizeAndNineteenZoomed) {
  for (int i = 0; i < 25; ++i) Do(i % 3 == 0 ? 8u : 7u);
  std::vector<int> all = Levels(1);
  ASSERT_EQ(all.size(), 25u);
  EXPECT_EQ(Shown(1), std::vector<int>(all.begin(), all.begin() + 10));
  Do(comando::kZoom);
  EXPECT_EQ(Win(kCajas)->iAlto, 23);
  EXPECT_EQ(Shown(1), std::vector<int>(all.begin(), all.begin() + 19));
  Do(comando::kZoom);
  EXPECT_EQ(Shown(1), std::vector<int>(all.begin(), all.begin() + 10));
  // The bottom-right corner dragged down by 4 rows: 14 elements.
  const CWnd* w = Win(kCajas);
  const int bottom = w->iY + w->iAlto - 1;
  Drag(80, bottom, 80, bottom + 4);
  EXPECT_EQ(Shown(1), std::vector<int>(all.begin(), all.begin() + 14));
}

// The "Mensajes" text follows the focus: its own text while it is the
// window the user looks at, the general text once the focus leaves it.
TEST_F(Colas, TheHelpTextFollowsTheFocus) {
  EXPECT_EQ(HelpShown(), 0);
  Do(kAbreMensajes);  // "Mensajes" raised
  EXPECT_EQ(desk->WndActiva->_nID, kMensajes);
  EXPECT_EQ(HelpShown(), 1);
  EXPECT_EQ(hl.row(22, 2, 10), "         ");
  EXPECT_EQ(hl.attr(2, 19), attr(WHITE, CYAN));
  Do(kIdsCaja[3][kNivel2]);
  EXPECT_EQ(desk->WndActiva->_nID, kCajas);
  EXPECT_EQ(HelpShown(), 0);
  EXPECT_EQ(Shown(4), std::vector<int>{2});

  // By the mouse: a press on the inactive "Mensajes", then on "Cajas".
  Click(40, 20);
  EXPECT_EQ(desk->WndActiva->_nID, kMensajes);
  EXPECT_EQ(HelpShown(), 1);
  Click(40, 10);
  EXPECT_EQ(desk->WndActiva->_nID, kCajas);
  EXPECT_EQ(HelpShown(), 0);

  // "Cajas" from the menu, and "Mensajes" asked for while it is on top.
  Do(kAbreMensajes);
  Do(kAbreCajas);
  EXPECT_EQ(HelpShown(), 0);
  Do(kAbreMensajes);
  Do(kAbreMensajes);
  EXPECT_EQ(HelpShown(), 1);

  // A third window raised over "Mensajes" turns it to the general text.
  ASSERT_EQ(desk->Create("Otra", 0x00FB, 7, 20, 5, 30, 8), 1);
  Do(kAbreMensajes);
  EXPECT_EQ(HelpShown(), 1);
  desk->Create("Otra", 0x00FB, 7, 20, 5, 30, 8);
  EXPECT_EQ(desk->WndActiva->_nID, 7u);
  EXPECT_EQ(HelpShown(), 0);
  EXPECT_EQ(hl.beeps, 0);
  ExpectSettled();
}

// Closing a window leaves the boxes in their queues: "Cajas" comes back
// with them, by its menu item or by any box command.
TEST_F(Colas, ClosedWindowsComeBackWithTheBoxesKept) {
  for (unsigned id : {6u, 7u, 8u, 48u}) Do(id);
  Do(comando::kCerrar);  // "Cajas" closed
  EXPECT_EQ(Stack(), std::vector<unsigned>{kMensajes});
  EXPECT_EQ(Do(kAbreCajas), 1);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kMensajes, kCajas}));
  EXPECT_EQ(Shown(1), (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(Shown(5), std::vector<int>{3});

  Do(comando::kCerrarTodas);                // all closed
  EXPECT_EQ(Do(kIdsCaja[1][kExtraer]), 1);  // on the empty box 2
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(Stack(), std::vector<unsigned>{kCajas});
  EXPECT_EQ(Shown(1), (std::vector<int>{1, 2, 3}));
  Do(comando::kCerrarTodas);
  EXPECT_EQ(Do(kAbreMensajes), 1);
  EXPECT_EQ(Stack(), std::vector<unsigned>{kMensajes});
  EXPECT_EQ(HelpShown(), 1);
}

// The redraw brings both windows back as after start-up, with the boxes
// as they were.
TEST_F(Colas, RedrawBringsBothWindowsBackWithTheBoxesKept) {
  for (unsigned id : {7u, 8u, 36u, 40u}) Do(id);
  Do(kAbreMensajes);
  Do(kAbreCajas);
  const Buffer before = ScreenNow();
  Do(comando::kZoom);
  ASSERT_EQ(desk->Create("Otra", 0x00FB, 7, 20, 5, 30, 8), 1);
  EXPECT_EQ(Do(comando::kRedibujar), 1);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kMensajes, kCajas}));
  EXPECT_TRUE(ScreenNow() == before);
  EXPECT_EQ(Levels(1), (std::vector<int>{2, 3}));
  EXPECT_EQ(hl.beeps, 0);
}

// The About box: F1 or the menu opens it once; Esc or a press on another
// window closes it, even when a command raised a window above it.
TEST_F(Colas, AboutBoxOpensOnceAndClosesWhereverItIs) {
  const Buffer start = ScreenNow();
  EXPECT_EQ(Key(keys::kF(1)), 1);
  ASSERT_EQ(desk->WndActiva->_nID, ID_DIALOGO);
  EXPECT_EQ(desk->OnDlg, 1);
  const CWnd* about = desk->WndActiva;
  EXPECT_EQ(RectOf(*about), (Rect{20, 6, 42, 13}));
  EXPECT_EQ(hl.row(9, 21, 50), std::string(8, ' ') + "Estructuras de datos" + "  ");
  EXPECT_EQ(hl.attr(29, 9), attr(BLUE, LIGHTGRAY));
  EXPECT_EQ(hl.row(10, 30, 48), "Colas por prioridad");
  EXPECT_EQ(hl.attr(30, 10), attr(RED, LIGHTGRAY));
  const Buffer with = ScreenNow();
  EXPECT_EQ(Do(comando::kAcercaDe), 1);  // not twice
  EXPECT_EQ(Key(keys::kF(1)), 1);
  EXPECT_EQ(Count(), 3);
  EXPECT_TRUE(ScreenNow() == with);
  EXPECT_EQ(Key(keys::kEsc), 1);
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_TRUE(ScreenNow() == start);

  // Raised over by "Mensajes", the box still closes with Esc, and
  // "Mensajes" stays.
  Do(comando::kAcercaDe);
  Do(kAbreMensajes);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kCajas, ID_DIALOGO, kMensajes}));
  Key(keys::kEsc);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kCajas, kMensajes}));
  EXPECT_EQ(desk->OnDlg, 0);

  // Raised over by a box command, a press on "Mensajes" closes it.
  Do(comando::kAcercaDe);
  Do(kIdsCaja[0][kNivel1]);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kMensajes, ID_DIALOGO, kCajas}));
  Click(40, 20);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kCajas, kMensajes}));
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(HelpShown(), 1);

  // A press on the box itself, below another window, only raises it.
  Do(comando::kAcercaDe);
  Do(kAbreCajas);
  Click(21 + 10, 6 + 11);
  EXPECT_EQ(desk->WndActiva->_nID, ID_DIALOGO);
  EXPECT_EQ(desk->OnDlg, 1);
  Key(keys::kEsc);
  EXPECT_EQ(Count(), 2);
  EXPECT_EQ(hl.beeps, 0);
}

// Commands the program does not have beep and change nothing.
TEST_F(Colas, UnknownCommandsBeep) {
  const Buffer start = ScreenNow();
  int beeps = 0;
  for (unsigned id : {3u, 5u, 11u, 13u, 16u, 17u, 20u, 23u, 28u, 57u, 51u, 52u, 66u, 99u}) {
    EXPECT_EQ(Do(id), 1) << id;
    EXPECT_EQ(hl.beeps, ++beeps) << id;
  }
  EXPECT_TRUE(ScreenNow() == start);
  EXPECT_EQ(Activo, 1);
}

// Without memory for a window, nothing is drawn into another one: the
// window manager's beep is all, and a box command still acts on its queue.
TEST_F(Colas, WithoutMemoryForAWindowNothingLandsInAnother) {
  Do(comando::kCerrar);  // "Cajas" closed; "Mensajes" is active with the general text
  CWnd* m = Win(kMensajes);
  const Buffer before = ScreenNow();
  hl.failAllocation(1);  // the window, not the element
  EXPECT_EQ(Do(kIdsCaja[0][kNivel2]), 1);
  hl.failAllAllocations(true);
  EXPECT_EQ(Do(kAbreCajas), 1);
  EXPECT_EQ(Do(comando::kAcercaDe), 1);
  hl.failAllAllocations(false);
  EXPECT_EQ(hl.beeps, 3);
  EXPECT_EQ(Stack(), std::vector<unsigned>{kMensajes});
  EXPECT_EQ(HelpHeld(m), 0);
  EXPECT_EQ(m->Contenido[plat::cellOffset(7, 1)], ' ');  // no box header
  EXPECT_TRUE(ScreenNow() == before);
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(Levels(1), std::vector<int>{2});

  Do(comando::kCerrarTodas);
  hl.failAllAllocations(true);
  EXPECT_EQ(Do(kAbreMensajes), 1);
  hl.failAllAllocations(false);
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(Do(kAbreCajas), 1);
  EXPECT_EQ(Shown(1), std::vector<int>{2});
}

// Allocations failing one by one while "20 Elementos" runs: each refusal
// costs at most an element or a window, and the boxes stay coherent.
TEST_F(Colas, TwentyElementsWithAllocationsFailing) {
  for (long n = 1; n <= 60; ++n) {
    SCOPED_TRACE(n);
    desk = std::make_unique<CDesk>();
    arranque::Inicia(*desk);
    hl.failAllocation(n);
    EXPECT_EQ(Do(kVeinteElementos), 1);
    hl.failAllocation(0);
    std::size_t total = 0;
    for (int box = 1; box <= 5; ++box) total += Levels(box).size();
    EXPECT_GE(total, 19u);
    EXPECT_LE(total, 20u);
    ExpectSettled();
    Do(kAbreCajas);
    for (int box = 1; box <= 5; ++box) {
      const std::vector<int> all = Levels(box);
      EXPECT_EQ(Shown(box),
                std::vector<int>(all.begin(), all.begin() + std::min<std::size_t>(all.size(), 10)));
    }
  }
}

// The lines written when the program ends: each after a line break, a
// blank line after the date, and a line break at the end.
TEST(Despedida, WritesTheClosingLines) {
  const std::string out = programa::Despedida();
  const std::vector<std::string> lines = Lineas(out);
  ASSERT_EQ(lines.size(), 10u) << out;
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[2], "  Colas por prioridad.");
  EXPECT_EQ(lines[3], "  Estructuras de Datos   Noviembre - 1998.");
  EXPECT_EQ(lines[4], "");
  for (int i : {1, 5, 6, 7, 8})
    EXPECT_EQ(lines[static_cast<std::size_t>(i)].substr(0, 3).size(), 3u) << i;
  EXPECT_EQ(lines[9], "");
}

}  // namespace
