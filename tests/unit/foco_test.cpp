// Where the hidden text cursor rests: on what has the focus, for screen
// readers and braille displays. Checked by the text the cursor stands on
// after the flush, as those tools read it.
#include <cstring>
#include <string>
#include <vector>

#include "acerca.h"
#include "arranque.h"
#include "comandos_comunes.h"
#include "fixture.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

constexpr unsigned long kStyle = 0x00FB;  // frame, title, number, buttons, size grips

class Foco : public ConBucle<DeskTest> {
 protected:
  void SetUp() override {
    DeskTest::SetUp();
    arranque::Inicia(*desk);
    Run();
    hl.spinLimit = 100000;
  }

  // The bar items in order, and the items of one's pull-down that the
  // arrows stop on (separators are passed over).
  std::vector<const CMenu*> Barra() const {
    std::vector<const CMenu*> v;
    for (const CMenu* p = desk->MenuBase->NextMenu; p != nullptr; p = p->NextMenu)
      if (p->_nLevel == 1) v.push_back(p);
    return v;
  }
  std::vector<const CMenu*> Elementos(const CMenu& barra) const {
    std::vector<const CMenu*> v;
    for (const CMenu* p = desk->MenuBase->NextMenu; p != nullptr; p = p->NextMenu)
      if (p->_nLevel != 1 && p->nParent == barra._nID && p->_nState != MNU_SEPARATOR)
        v.push_back(p);
    return v;
  }

  // The cursor rests on the first letter of a menu item.
  void ExpectEnMenu(const CMenu& item) {
    const std::string texto = TextoDeMenu(item.Name);
    EXPECT_EQ(hl.focusY, item.iY) << texto;
    EXPECT_EQ(TextoEnFoco(hl, static_cast<int>(texto.size())), texto);
  }
  // The cursor rests on the first letter of a window's title.
  void ExpectEnTitulo(const CWnd& w) {
    const std::string titulo(w.Name, std::min<std::size_t>(std::strlen(w.Name), 5));
    EXPECT_EQ(hl.focusY, w.iY) << w.Name;
    EXPECT_EQ(TextoEnFoco(hl, static_cast<int>(titulo.size())), titulo);
    EXPECT_EQ(hl.ch(hl.focusX - 1, hl.focusY), ' ') << "not the title's first letter";
  }
  // At rest: the window on top, or the first bar item with none.
  void ExpectEnReposo() {
    if (desk->WndActiva != desk->WndBase)
      ExpectEnTitulo(*desk->WndActiva);
    else
      ExpectEnMenu(*Barra().front());
  }
};

TEST_F(Foco, TheWindowOnTopElseTheFirstBarItem) {
  EXPECT_EQ(Count(), static_cast<int>(programa::kDiferencias.ventanasFijas.size()));
  ExpectEnReposo();
  while (desk->Destroy() != 0) {
  }
  Run();
  ExpectEnMenu(*Barra().front());

  ASSERT_EQ(desk->Create("Uno", kStyle, 6, 5, 5, 30, 8), 1);
  ASSERT_EQ(desk->Create("Dos", kStyle, 7, 40, 12, 30, 8), 1);
  Run();
  ExpectEnTitulo(*Win(7));
  Click(10, 9);  // raises Uno
  ExpectEnTitulo(*Win(6));
  Key(keys::kF(5));
  ASSERT_EQ(Win(6)->IsZoomed(), 1);
  ExpectEnTitulo(*Win(6));
  Key(keys::kF(5));
  ExpectEnTitulo(*Win(6));

  // Dragged, the window shows no title: its top-left corner has the focus.
  Press(20, 5);
  hl.mouse(25, 8, true);
  Run();
  ASSERT_EQ(Win(6)->bMoving, 1);
  EXPECT_EQ(hl.focusX, 10);
  EXPECT_EQ(hl.focusY, 8);
  Release(25, 8);
  ExpectEnTitulo(*Win(6));

  Key(keys::kAltF(3));
  ExpectEnTitulo(*Win(7));
  desk->Destroy();
  Run();
  ExpectEnMenu(*Barra().front());
}

// A window can name the cell of its content that has the focus; while that
// cell shows, the cursor rests there instead of on the title.
TEST_F(Foco, ACellTheWindowNames) {
  ASSERT_EQ(desk->Create("Uno", kStyle, 6, 5, 5, 30, 8), 1);
  ASSERT_EQ(desk->Create("Dos", kStyle, 7, 40, 12, 30, 8), 1);
  CWnd* uno = Win(6);
  print(3, 4, "Elegido", WHITE, BLUE, uno->Contenido);
  uno->PonFoco(3, 4);
  Click(10, 9);
  EXPECT_EQ(TextoEnFoco(hl, 7), "Elegido");
  EXPECT_EQ(hl.focusX, 5 + 3);
  Click(45, 15);
  ExpectEnTitulo(*Win(7));
  Click(10, 9);
  EXPECT_EQ(TextoEnFoco(hl, 7), "Elegido");
  // Shrunk by its bottom-right corner until row 4 of its content is gone.
  Drag(34, 12, 34, 9);
  ASSERT_EQ(uno->iAlto, 5);
  ExpectEnTitulo(*uno);
}

// Each pull-down walked by the keyboard: Alt and the bar item's letter,
// Down through every item and round, Right to the next bar item, Esc.
TEST_F(Foco, TheMenuWalkedByTheKeyboard) {
  const std::vector<const CMenu*> barra = Barra();
  for (const CMenu* b : barra) {
    const std::vector<const CMenu*> items = Elementos(*b);
    if (items.empty() || b->FastKey == 0) continue;
    SCOPED_TRACE(b->Name);
    Key(b->FastKey, true);
    ExpectEnMenu(*items.front());
    for (std::size_t i = 1; i <= items.size(); ++i) {
      Key(keys::kDown);
      ExpectEnMenu(*items[i % items.size()]);
    }
    Key(keys::kUp);
    ExpectEnMenu(*items.back());
    Key(keys::kEsc);
    EXPECT_EQ(desk->OnMenu, 0);
    ExpectEnReposo();
  }

  // Right goes round the bar: the next pull-down's first item, or the bar
  // item itself when it has none.
  std::size_t primero = 0;
  while (barra[primero]->FastKey == 0) ++primero;
  Key(barra[primero]->FastKey, true);
  for (std::size_t i = primero + 1; i <= primero + barra.size(); ++i) {
    Key(keys::kRight);
    const CMenu& b = *barra[i % barra.size()];
    const std::vector<const CMenu*> items = Elementos(b);
    SCOPED_TRACE(b.Name);
    ExpectEnMenu(items.empty() ? b : *items.front());
  }
  Key(keys::kEsc);
  ExpectEnReposo();
}

// With the mouse: the bar item pressed, an item under the held pointer,
// the bar item again once the pointer leaves the box, and at rest after.
TEST_F(Foco, TheMenuFollowedByTheMouse) {
  for (const CMenu* b : Barra()) {
    const std::vector<const CMenu*> items = Elementos(*b);
    if (items.size() < 2) continue;
    SCOPED_TRACE(b->Name);
    Press(b->iX + 1, 1);
    ExpectEnMenu(*b);
    hl.mouse(items[1]->iX + 2, items[1]->iY, true);
    Run();
    ExpectEnMenu(*items[1]);
    hl.mouse(79, 24, true);
    Run();
    ExpectEnMenu(*b);
    Release(79, 24);
    EXPECT_EQ(desk->OnMenu, 0);
    ExpectEnReposo();
  }
}

TEST_F(Foco, TheAboutBoxOnItsFirstLine) {
  desk->MenuAccion(comando::kAcercaDe);
  Run();
  const CWnd* w = Win(ID_DIALOGO);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(TextoEnFoco(hl, static_cast<int>(std::strlen(creditos::kInstitucion))),
            creditos::kInstitucion);
  EXPECT_EQ(hl.focusY, w->iY + 2);
  Key(keys::kF(5));  // zoomed, the line moves with the box
  EXPECT_EQ(TextoEnFoco(hl, static_cast<int>(std::strlen(creditos::kInstitucion))),
            creditos::kInstitucion);
  Key(keys::kEsc);
  EXPECT_EQ(Win(ID_DIALOGO), nullptr);
  ExpectEnReposo();
}

// The desktop gives the point while it lives; gone, nothing is asked.
TEST_F(Foco, OnlyWhileTheDesktopLives) {
  desk.reset();
  hl.flush();
  EXPECT_EQ(hl.focusX, 0);
  EXPECT_EQ(hl.focusY, 0);
}

}  // namespace
