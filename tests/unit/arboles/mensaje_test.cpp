// The message box of arboles, driven as the user drives it: the dialog runs
// its own loop and sleeps when nothing is queued, and the test acts
// (looks at the screen, types, moves the mouse) each time it sleeps.
#include <cstring>
#include <string>

#include "arboles_fixture.h"
#include "glifos.h"

using namespace utils;
namespace keys = plat::keys;

namespace {

using Dialogos = ArbolesTest;

TEST_F(Dialogos, OneLineMessage) {
  Guion({[&] {
    const CWnd* w = Dlg();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(RectOf(*w), (Rect{20, 7, 40, 7}));
    EXPECT_EQ(std::string(w->Name), "ERROR!");
    EXPECT_EQ(hl.beeps, 1);
    ExpectCells(scr(), 25, 9, "Numero de factura no valido.", A(YELLOW, RED));
    ExpectCells(scr(), 24, 9, " ", A(WHITE, RED));
    ExpectCells(scr(), 34, 11, " Aceptar ", A(BLACK, LIGHTGRAY));
    ExpectCells(scr(), 43, 11, glifos::Cp437("▄"), A(BLACK, RED));
    ExpectCells(scr(), 35, 12, glifos::Cp437("▀", 9), A(BLACK, RED));
    ExpectEstadoEnDialogo(" 9:05:07");
    Tecla(teclado::kEsc);
  }});
  desk->Miembros().mensaje("ERROR!", "Numero de factura no valido.");
  EXPECT_TRUE(GuionAcabado());
  EXPECT_EQ(hl.beeps, 1);
  ExpectCerrado();
}

TEST_F(Dialogos, TwoLineMessage) {
  Guion({[&] {
    ASSERT_NE(Dlg(), nullptr);
    EXPECT_EQ(RectOf(*Dlg()), (Rect{20, 6, 40, 8}));
    ExpectCells(scr(), 28, 8, "No existen facturas del", A(YELLOW, RED));
    ExpectCells(scr(), 28, 9, "cliente especificado.", A(YELLOW, RED));
    ExpectCells(scr(), 34, 11, " Aceptar ", A(BLACK, LIGHTGRAY));
    Tecla(teclado::kEnter);
  }});
  desk->Miembros().mensaje("AVISO!", "No existen facturas del", "cliente especificado.");
  EXPECT_TRUE(GuionAcabado());
  EXPECT_EQ(Dlg(), nullptr);
}

// Space, Enter and Esc close the box; any other key, extended keys and
// Alt keys included, leaves it open.
TEST_F(Dialogos, OnlySpaceEnterAndEscCloseTheMessage) {
  struct Case {
    const char* que;
    plat::Key k;
    bool cierra;
  };
  const Case cases[] = {
      {"Space", {keys::kSpace, ' '}, true},
      {"Enter", teclado::kEnter, true},
      {"Esc", teclado::kEsc, true},
      {"a", {keys::scanOf('a'), 'a'}, false},
      {"Tab", teclado::kTab, false},
      {"F1", {keys::kF(1), 0}, false},
      {"Up", {keys::kUp, 0}, false},
      {"Alt+X", {keys::scanOf('X'), 0, true}, false},
      {"Alt+Enter", {keys::kEnter, 0, true}, false},
  };
  for (const Case& c : cases) {
    bool abierto = false;
    Guion({[&] { hl.key(c.k.scan, c.k.ascii, c.k.alt); },
           [&] {
             abierto = true;
             Tecla(teclado::kEsc);
           }});
    desk->Miembros().mensaje("AVISO!", "Cliente ya existente.");
    EXPECT_EQ(abierto, !c.cierra) << c.que;
    EXPECT_EQ(Dlg(), nullptr) << c.que;
  }
}

// The clock keeps running while the box waits: the box sleeps until the
// next second and shows it.
TEST_F(Dialogos, TheClockRunsWhileADialogWaits) {
  Guion({[&] {
           EXPECT_EQ(hl.lastIdleMs, 1000);
           EXPECT_EQ(Texto(25, 2, 9), " 9:05:07");
         },
         [&] { ExpectEstadoEnDialogo(" 9:05:08"); },
         [&] {
           ExpectEstadoEnDialogo(" 9:05:09");
           Tecla(keys::kSpace, ' ');
         }});
  desk->Miembros().mensaje("AVISO!", "Cliente ya existente.");
  EXPECT_TRUE(GuionAcabado());
}

// A click on "Aceptar" closes the box, even a quick one whose press and
// release come in two passes in a row; the button reacts from the cell
// right of its left edge through its shadow.
TEST_F(Dialogos, AClickOnTheButton) {
  struct Case {
    int x;
    bool cierra;
  };
  for (const Case& c : {Case{34, false}, Case{35, true}, Case{43, true}, Case{44, false}}) {
    bool abierto = false;
    Guion({[&] {
             Raton(c.x, 11, true);
             Raton(c.x, 11, false);
           },
           [&] {
             abierto = true;
             Tecla(teclado::kEsc);
           }});
    desk->Miembros().mensaje("AVISO!", "Cliente ya existente.");
    EXPECT_EQ(abierto, !c.cierra) << "column " << c.x;
  }
}

// Held on the button it shows pressed; moved off, released again, and a
// release there does nothing; back on it, the release closes the box.
TEST_F(Dialogos, TheButtonFollowsThePointerWhileHeld) {
  Guion({[&] { Raton(38, 11, true); },
         [&] {
           ExpectCells(scr(), 34, 11, " ", A(BLACK, RED));
           ExpectCells(scr(), 35, 11, " Aceptar ", A(WHITE, LIGHTGRAY));
           ExpectCells(scr(), 35, 12, std::string(9, ' '), A(BLACK, RED));
           Raton(38, 10, true);
         },
         [&] {
           ExpectCells(scr(), 34, 11, " Aceptar ", A(BLACK, LIGHTGRAY));
           ExpectCells(scr(), 43, 11, glifos::Cp437("▄"), A(BLACK, RED));
           Raton(38, 10, false);
         },
         [&] {
           ASSERT_NE(Dlg(), nullptr);
           Raton(38, 11, true);
         },
         [&] { Raton(38, 11, false); }});
  desk->Miembros().mensaje("AVISO!", "Cliente ya existente.");
  EXPECT_TRUE(GuionAcabado());
  EXPECT_EQ(Dlg(), nullptr);
}

// Dragged by its title bar the box follows the pointer, in the moving look,
// and stops at column 80 and row 24; a drag that starts elsewhere (on the
// button) moves nothing.
TEST_F(Dialogos, DraggingTheMessageToItsClamps) {
  Guion({[&] {
           Raton(30, 7, true);
           Raton(40, 9, true);
         },
         [&] {
           EXPECT_EQ(RectOf(*Dlg()), (Rect{30, 9, 40, 7}));
           EXPECT_EQ(Dlg()->bMoving, 1);
           Raton(80, 25, true);
         },
         [&] {
           EXPECT_EQ(RectOf(*Dlg()), (Rect{41, 18, 40, 7}));
           Raton(1, 2, true);
         },
         [&] {
           EXPECT_EQ(RectOf(*Dlg()), (Rect{1, 2, 40, 7}));
           Raton(1, 2, false);
         },
         [&] {
           EXPECT_EQ(Dlg()->bMoving, 0);
           // The button follows its window.
           ExpectCells(scr(), 15, 6, " Aceptar ", A(BLACK, LIGHTGRAY));
           Raton(17, 6, true);
           Raton(10, 2, true);
           Raton(10, 2, false);
         },
         [&] {
           EXPECT_EQ(RectOf(*Dlg()), (Rect{1, 2, 40, 7}));
           Tecla(teclado::kEsc);
         }});
  desk->Miembros().mensaje("AVISO!", "Cliente ya existente.");
  EXPECT_TRUE(GuionAcabado());
  EXPECT_TRUE(ScreenNow().LooksLike(reposo, 2, 24));
}

// Hidden, the text cursor rests on the button, wherever the box is dragged;
// once the box is gone it is back on what had the focus before.
TEST_F(Dialogos, TheCursorRestsOnTheButton) {
  Guion({[&] {
           EXPECT_EQ(hl.cursorX, 0) << "the cursor shows";
           EXPECT_EQ(TextoEnFoco(hl, 7), "Aceptar");
           EXPECT_EQ(hl.focusY, 11);
           Raton(30, 6, true);
           Raton(40, 12, true);
           Raton(40, 12, false);
         },
         [&] {
           EXPECT_EQ(RectOf(*Dlg()), (Rect{30, 12, 40, 8}));
           EXPECT_EQ(TextoEnFoco(hl, 7), "Aceptar");
           EXPECT_EQ(hl.focusY, 17);
           Tecla(teclado::kEnter);
         }});
  desk->Miembros().mensaje("AVISO!", "El cliente especificado", "no existe.");
  EXPECT_TRUE(GuionAcabado());
  Run();
  EXPECT_EQ(TextoEnFoco(hl, 1), glifos::Cp437("≡"));  // the first bar item: no window is open
}

// The close box closes the box at the press, and the rest of that press
// is not taken by the desktop for a press of its own.
TEST_F(Dialogos, TheCloseBoxAndThePressThatClosedIt) {
  ASSERT_EQ(desk->Create("Debajo", 0x00FB, 1, 1, 2, 40, 10), 1);
  ASSERT_EQ(desk->Create("Arriba", 0x00FB, 2, 50, 14, 30, 10), 1);
  Guion({[&] { Raton(23, 7, true); }});
  desk->Miembros().mensaje("AVISO!", "Cliente ya existente.");
  EXPECT_TRUE(GuionAcabado());
  EXPECT_EQ(Dlg(), nullptr);
  EXPECT_EQ(desk->nTopWindow, 2u);
  hl.onIdle = nullptr;
  Raton(24, 7, true);
  Run();
  Release(24, 7);
  EXPECT_EQ(desk->nTopWindow, 2u);
  EXPECT_EQ(RectOf(*Win(1)), (Rect{1, 2, 40, 10}));
}

// A dialog opened over the About box closes it first and gets a window of
// its own; one that cannot make its window draws into no other.
TEST_F(Dialogos, AboutBoxAndNoMemory) {
  ASSERT_EQ(desk->Create("Acerca de...", 0x3204, ID_DIALOGO, 20, 6, 40, 12), 1);
  desk->OnDlg = 1;
  Guion({[&] {
    ASSERT_NE(Dlg(), nullptr);
    EXPECT_EQ(std::string(Dlg()->Name), "AVISO!");
    EXPECT_EQ(Dlg()->BGColor, RED);
    EXPECT_EQ(Count(), 1);
    Tecla(teclado::kEsc);
  }});
  desk->Miembros().mensaje("AVISO!", "Cliente ya existente.");
  EXPECT_EQ(Count(), 0);
  EXPECT_EQ(desk->OnDlg, 0);

  ASSERT_EQ(desk->Create("Clientes", 0x00FB, 1, 1, 2, 80, 11), 1);
  const Buffer antes = ScreenNow();
  Buffer contenido;
  std::memcpy(contenido.bytes, Win(1)->Contenido, plat::kCellBytes);
  hl.beeps = 0;
  hl.failAllAllocations(true);
  Guion({});
  desk->Miembros().mensaje("AVISO!", "Cliente ya existente.");
  EXPECT_EQ(hl.beeps, 2);  // the message's own, and the window that could not be made
  char a1[41] = "Perez";
  EXPECT_EQ(desk->Miembros().ask_info("Crear", "t", "", "Nombre:", a1), 0);
  EXPECT_EQ(hl.beeps, 3);
  hl.failAllAllocations(false);
  EXPECT_STREQ(a1, "Perez");
  EXPECT_EQ(std::memcmp(contenido.bytes, Win(1)->Contenido, plat::kCellBytes), 0);
  EXPECT_TRUE(ScreenNow() == antes);
  EXPECT_EQ(hl.cursorX, 0);
}

}  // namespace
