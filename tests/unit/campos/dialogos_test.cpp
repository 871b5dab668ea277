// The field dialogs as the user drives them through the event loop: the
// new field's three steps on the screen, rejections and their beeps, the
// abort by Esc or by a press outside, keys without a character, the
// consult view, the delete, what happens without memory, and the wait for
// input, which sleeps.
#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "campos_fixture.h"
#include "comandos.h"
#include "vistas.h"

namespace keys = plat::keys;

using namespace utils;
using namespace campos;

namespace {

constexpr unsigned kEstructura = kVentanaEstructura, kMemoria = kVentanaMemoria;

class Dialogos : public CamposIniciado {
 protected:
  void ExpectSettled() { ExpectStackSettled(*desk, fondo, ScreenNow(), 2, 24); }
  void ExpectCursor(int x, int y) {
    EXPECT_EQ(hl.cursorX, x);
    EXPECT_EQ(hl.cursorY, y);
  }
  // The fields: name and type code, in chain order.
  std::vector<std::string> Campos() const {
    std::vector<std::string> v;
    for (const Nodo* n = desk->Miembros().NBase->Next; n != nullptr; n = n->Next)
      v.push_back(std::string(n->_name) + std::to_string(n->_tipo));
    return v;
  }
};

// "Nuevo dato" step by step, as the screen shows it: the prompt and its
// blue field, the echo over the field with the cursor behind it, the type
// kept in light grey while the name is asked, and the value; then the
// field in the windows, the dialog gone and the cursor hidden.
TEST_F(Dialogos, NewFieldStepByStep) {
  AlEsperar({
      [&] {
        const CWnd* w = desk->WndActiva;
        EXPECT_EQ(w->_nID, ID_DIALOGO);
        EXPECT_EQ(RectOf(*w), (Rect{20, 6, 41, 12}));
        EXPECT_STREQ(w->Name, "Nuevo dato (ESC aborta)");
        EXPECT_EQ(hl.row(8, 21, 59), " Escriba el tipo del campo:            ");
        EXPECT_EQ(hl.attr(22, 8), attr(BLACK, LIGHTGRAY));
        EXPECT_EQ(hl.row(9, 21, 59), " " + std::string(37, ' ') + " ");
        EXPECT_EQ(hl.attr(22, 9), attr(WHITE, BLUE));
        EXPECT_EQ(hl.attr(58, 9), attr(WHITE, BLUE));
        EXPECT_EQ(hl.attr(59, 9), attr(BLACK, LIGHTGRAY));
        EXPECT_EQ(hl.ch(60, 9), 0xBA);
        ExpectCursor(23, 9);
        Teclea("Int[5");
      },
      [&] {
        EXPECT_EQ(hl.row(9, 22, 30), " int [5  ");
        EXPECT_EQ(hl.attr(24, 9), attr(WHITE, BLUE));
        ExpectCursor(29, 9);
        Teclea("]");
        Enter();
      },
      [&] {
        EXPECT_EQ(hl.row(9, 22, 31), " int [5]  ");
        EXPECT_EQ(hl.attr(23, 9), attr(LIGHTGRAY, BLUE));
        EXPECT_EQ(hl.row(11, 22, 49), "Escriba el nombre del campo:");
        EXPECT_EQ(hl.row(12, 22, 58), std::string(37, ' '));
        ExpectCursor(23, 12);
        Teclea("Edad");
        Enter();
      },
      [&] {
        EXPECT_EQ(hl.row(12, 22, 28), " edad  ");
        EXPECT_EQ(hl.row(14, 22, 48), "Escriba el valor del campo:");
        ExpectCursor(23, 15);
        Teclea("40000,7,");
      },
      [&] {
        EXPECT_EQ(hl.row(15, 23, 30), "40000,7,");
        ExpectCursor(31, 15);
        Enter();
      },
  });
  hl.key(keys::kF(3));
  Run();
  EXPECT_EQ(Campos(), std::vector<std::string>{"edad 14"});
  const Nodo& n = *desk->Miembros().Dato(1);
  EXPECT_EQ(n._size, 5);
  EXPECT_EQ(n._bytes, 10);
  const unsigned char esperado[10] = {0x40, 0x9c, 7, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(std::memcmp(n.Bytes(), esperado, 10), 0);
  EXPECT_EQ(desk->Mem, 10);
  EXPECT_EQ(hl.beeps, 0);
  EXPECT_EQ(Win(ID_DIALOGO), nullptr);
  EXPECT_EQ(desk->WndActiva->_nID, kEstructura);
  ExpectCursor(0, 0);
  EXPECT_EQ(hl.row(5, 2, 20), "   int edad[5];    ");
  EXPECT_EQ(hl.row(25, 2, 11), "Mem: 50   ");
  ExpectModelo();
  ExpectSettled();
}

// Rejected steps: one beep, the field blank again and the cursor at its
// start; an empty value gives four. Backspace on nothing beeps.
TEST_F(Dialogos, RejectionsBeepAndBlankTheField) {
  AlEsperar({
      [&] {
        Teclea("float x");
        Enter();
      },
      [&] {
        EXPECT_EQ(hl.beeps, 1);
        EXPECT_EQ(hl.row(9, 22, 58), std::string(37, ' '));
        ExpectCursor(23, 9);
        Retroceso();
      },
      [&] {
        EXPECT_EQ(hl.beeps, 2);
        Teclea("char");
        Enter();
        Teclea("int");
        Enter();
      },
      [&] {
        EXPECT_EQ(hl.beeps, 3);
        EXPECT_EQ(hl.row(12, 22, 58), std::string(37, ' '));
        ExpectCursor(23, 12);
        Teclea("c");
        Enter();
        Enter();
      },
      [&] {
        EXPECT_EQ(hl.beeps, 7);
        ExpectCursor(23, 15);
        Teclea("zz");
      },
      [&] {
        EXPECT_EQ(hl.beeps, 8);
        EXPECT_EQ(hl.row(15, 23, 24), "z ");
        Enter();
      },
  });
  hl.key(keys::kF(3));
  Run();
  EXPECT_EQ(Campos(), std::vector<std::string>{"c 2"});
  EXPECT_EQ(desk->Miembros().Dato(1)->Bytes()[0], 'z');
  ExpectModelo();
}

// Esc in any step, or a press outside the dialog, closes it with nothing
// changed and no window rebuilt or raised; a press inside does nothing.
TEST_F(Dialogos, AbortedByEscOrAPressOutside) {
  struct Case {
    const char* que;
    int pasos;  // steps completed before
    bool fuera;
  };
  const Case cases[] = {{"Esc in the type", 0, false},
                        {"Esc in the name", 1, false},
                        {"Esc in the value", 2, false},
                        {"press outside in the value", 2, true},
                        {"press outside in the type", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.que);
    Do(campos::kAbreMemoria);  // Memoria on top
    const Buffer antes = ScreenNow();
    hl.key(keys::kF(3));
    const char* pasos[] = {"long", "peso", "12"};
    for (int i = 0; i < c.pasos; ++i) {
      Teclea(pasos[i]);
      Enter();
    }
    hl.mouse(40, 10, true);  // inside
    hl.mouse(40, 10, false);
    if (c.fuera) {
      hl.mouse(70, 20, true);
      hl.mouse(70, 20, false);
    } else {
      Esc();
    }
    Run();
    EXPECT_EQ(Win(ID_DIALOGO), nullptr);
    EXPECT_EQ(desk->Miembros().Campos, 0);
    EXPECT_EQ(hl.beeps, 0);
    ExpectCursor(0, 0);
    // The click outside only closed the dialog: Pila, under it, stays
    // where it was.
    EXPECT_EQ(desk->WndActiva->_nID, kMemoria);
    EXPECT_TRUE(ScreenNow() == antes);
    ExpectModelo();
  }
}

// Keys without a character do nothing in any step: F1 (0 then ";") and
// the arrows (0 then "H", "P", …) are not typed; an extended key also
// leaves the consult view.
TEST_F(Dialogos, KeysWithoutACharacterAreIgnored) {
  hl.key(keys::kF(3));
  for (unsigned char k : {keys::kF(1), keys::kUp, keys::kDown, keys::kLeft}) hl.key(k);
  Teclea("char []");
  Enter();
  hl.key(keys::kF(1));
  Teclea("k");
  Enter();
  hl.key(keys::kF(1));
  hl.key(keys::kUp);
  Teclea("ab");
  hl.key(keys::kF(10));
  Enter();
  hl.key(keys::kF(2));
  hl.key(keys::kUp);
  Teclea("1");
  hl.key(keys::kF(1));
  Enter();
  hl.key(keys::kUp);  // leaves the view
  Run();
  EXPECT_EQ(Campos(), std::vector<std::string>{"k 12"});
  EXPECT_EQ(desk->Miembros().Dato(1)->_size, 3);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(desk->Miembros().Dato(1)->Bytes())), "ab");
  EXPECT_EQ(Win(ID_DIALOGO), nullptr);
  EXPECT_EQ(hl.beeps, 0);
}

// The consult dialog lists the fields on the screen, takes a number and
// shows everything about that field; any key closes it and the windows
// are rebuilt.
TEST_F(Dialogos, ConsultShowsTheField) {
  Agrega(4, "edad ", 1, "40000");
  Agrega(18, "medidas ", 3, "1.5,2.25,3");
  AlEsperar({
      [&] {
        EXPECT_STREQ(desk->WndActiva->Name, "Consultar dato (ESC aborta)");
        EXPECT_EQ(RectOf(*desk->WndActiva), (Rect{20, 6, 40, 12}));
        EXPECT_EQ(hl.row(8, 22, 53), "Escriba el dato a consultar:    ");
        EXPECT_EQ(hl.attr(49, 8), attr(BLACK, LIGHTGRAY));
        EXPECT_EQ(hl.attr(50, 8), attr(WHITE, BLUE));
        EXPECT_EQ(hl.attr(53, 8), attr(WHITE, BLUE));
        EXPECT_EQ(hl.row(9, 22, 30), "1  edad  ");
        EXPECT_EQ(hl.row(10, 22, 33), "2  medidas  ");
        EXPECT_EQ(hl.attr(22, 9), attr(RED, LIGHTGRAY));
        EXPECT_EQ(hl.attr(25, 9), attr(BLUE, LIGHTGRAY));
        ExpectCursor(51, 8);
        Teclea("3");
        Enter();
      },
      [&] {
        EXPECT_EQ(hl.beeps, 1);
        EXPECT_EQ(hl.row(9, 22, 30), std::string(9, ' ')) << "the repaint wipes the list";
        ExpectCursor(51, 8);
        Teclea("02");
        Enter();
      },
      [&] {
        EXPECT_STREQ(desk->WndActiva->Name, "Consulta:");
        ExpectCursor(0, 0);
        // Hidden, the cursor rests on the value line, where a braille
        // display shows what was asked for.
        EXPECT_EQ(TextoEnFoco(hl, 23), "Valor:  numero flotante");
        EXPECT_EQ(hl.focusY, 12);
        // The interior, 38 cells wide.
        const auto fila = [](std::string t) { return t + std::string(38 - t.size(), ' '); };
        EXPECT_EQ(hl.row(8, 21, 58), fila("   Nombre: medidas"));
        EXPECT_EQ(hl.row(9, 21, 58), fila(""));
        EXPECT_EQ(hl.row(10, 21, 58), fila("   Tipo: float  (ARREGLO)"));
        EXPECT_EQ(hl.row(12, 21, 58), fila("   Valor:  numero flotante"));
        EXPECT_EQ(hl.row(13, 21, 58), fila("   Tama\xA4o en memoria:   12"));
        EXPECT_EQ(hl.row(14, 21, 58), fila("   Bloques que ocupa:"));
        EXPECT_EQ(hl.row(15, 21, 58), fila("   3 4 5 6 7 8 9 10 11 12 13 14"));
        EXPECT_EQ(hl.attr(24, 8), attr(RED, LIGHTGRAY));
        EXPECT_EQ(hl.attr(32, 8), attr(BLUE, LIGHTGRAY));
        EXPECT_EQ(hl.attr(24, 15), attr(BLUE, LIGHTGRAY));
        EXPECT_EQ(hl.attr(21, 11), attr(BLACK, LIGHTGRAY));
        Esc();
      },
  });
  Do(campos::kAbreMemoria);
  hl.key(keys::kF(2));
  Run();
  EXPECT_EQ(Win(ID_DIALOGO), nullptr);
  EXPECT_EQ(desk->WndActiva->_nID, kEstructura) << "the windows were rebuilt";
  EXPECT_EQ(TextoEnFoco(hl, 10), "Estructura");
  EXPECT_EQ(desk->Miembros().Campos, 2);
  EXPECT_EQ(hl.beeps, 1);
  ExpectSettled();
}

// A list of 24 fields stays inside the dialog: 8 a column, from columns 2,
// 17 and 32, each name cut to its column so that a blank stays before the
// next column's numbers, the third column's names cut at the dialog's
// frame.
TEST_F(Dialogos, TheListStaysInsideTheDialog) {
  for (int i = 0; i < 24; ++i) {
    const std::string nombre = std::string(i == 1 ? 11 : 18, static_cast<char>('a' + i)) + " ";
    Agrega(2, nombre.c_str(), 1, "x");
  }
  const Buffer antes = ScreenNow();
  AlEsperar({[&] {
    EXPECT_EQ(hl.row(9, 22, 38), "1  aaaaaaaaaaa 9 ");
    EXPECT_EQ(hl.row(10, 22, 38), "2  bbbbbbbbbbb 10");  // 11 letters and the blank
    for (int x = 25; x <= 35; ++x) EXPECT_EQ(hl.attr(x, 9), attr(BLUE, LIGHTGRAY)) << x;
    EXPECT_EQ(hl.attr(36, 9), attr(BLACK, LIGHTGRAY));
    EXPECT_EQ(hl.row(16, 22, 24), "8  ");
    EXPECT_EQ(hl.row(9, 37, 41), "9  ii");
    EXPECT_EQ(hl.row(9, 52, 58), "17 qqqq");
    EXPECT_EQ(hl.row(16, 52, 58), "24 xxxx");
    for (int y = 7; y <= 16; ++y) {
      EXPECT_EQ(hl.ch(59, y), 0xBA) << "the frame at row " << y;
      EXPECT_EQ(hl.ch(60, y), antes.ch(60, y)) << "outside the dialog, row " << y;
    }
    Esc();
  }});
  hl.key(keys::kF(2));
  Run();
}

// Delete takes a field out: its blocks go back, the windows are rebuilt.
TEST_F(Dialogos, DeleteRemovesTheField) {
  Agrega(4, "a ", 1, "1");
  Agrega(2, "b ", 1, "2");
  Agrega(7, "c ", 1, "3");
  hl.key(keys::kF(4));
  Teclea("0");
  Enter();
  Teclea("2");
  Enter();
  Run();
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(Campos(), (std::vector<std::string>{"a 4", "c 7"}));
  EXPECT_EQ(pila[tope], 3);
  EXPECT_EQ(desk->WndActiva->_nID, kEstructura);
  EXPECT_EQ(hl.row(6, 2, 14), "   long c;   ");
  Run();
  EXPECT_EQ(hl.row(25, 2, 11), "Mem: 54   ");
  ExpectModelo();
  ExpectSettled();
}

// With no field, consult and delete do nothing at all.
TEST_F(Dialogos, ConsultAndDeleteWithoutFieldsDoNothing) {
  const Buffer antes = ScreenNow();
  for (unsigned char k : {keys::kF(2), keys::kF(4)}) hl.key(k);
  Run();
  EXPECT_TRUE(ScreenNow() == antes);
  EXPECT_EQ(hl.beeps, 0);
}

// With 24 fields, or with no free byte, there is no room for another
// field: F3, and "Nuevo" from the menu, beep and ask nothing. The screen
// stays as it was. One field fewer, or one byte free, and the dialog opens.
TEST_F(Dialogos, NoRoomForAFieldIsToldAtOnce) {
  const struct {
    const char* nombre;
    int campos, tipo, size;  // fields of `tipo` and `size`
  } cases[] = {{"24 fields", 24, 2, 1}, {"no free byte", 2, 12, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.nombre);
    while (desk->Miembros().Campos > 0) desk->Miembros().Borra(1);
    for (int i = 0; i < c.campos; ++i)
      Agrega(c.tipo, (std::string(1, char('a' + i)) + " ").c_str(), c.size, "x");
    Do(campos::kTodo);
    Run();
    hl.beeps = 0;
    const Buffer antes = ScreenNow();
    for (const bool menu : {false, true}) {
      if (menu)
        Do(campos::kNuevo);
      else
        hl.key(plat::keys::kF(3));
      Run();
    }
    EXPECT_EQ(hl.beeps, 2);
    EXPECT_TRUE(ScreenNow() == antes);
    EXPECT_EQ(desk->WndActiva->_nID, kEstructura);
    EXPECT_EQ(desk->Miembros().Campos, c.campos);

    desk->Miembros().Borra(c.campos);
    AlEsperar({[&] {
      EXPECT_NE(Win(ID_DIALOGO), nullptr);
      Esc();
    }});
    hl.key(plat::keys::kF(3));
    Run();
    EXPECT_EQ(hl.beeps, 2);
    AlEsperar({});
  }
  ExpectModelo();
}

// A field that passes its steps but does not fit, and a field whose
// memory is refused: one beep, nothing added, the dialog closed and the
// windows rebuilt.
TEST_F(Dialogos, FieldsThatDoNotFitBeep) {
  Agrega(20, "grande ", 4, "1");  // 40 bytes
  Do(campos::kAbreMemoria);
  Declara("char []", "texto", std::string(25, 'x'));  // 26 bytes
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(desk->Miembros().Campos, 1);
  EXPECT_EQ(desk->WndActiva->_nID, kEstructura);
  ExpectModelo();

  // A type that does not fit is refused at its own step, before the name
  // and the value are asked.
  AlEsperar({[&] {
               Teclea("double [3]");  // 24 bytes; 20 are free
               Enter();
             },
             [&] {
               EXPECT_EQ(hl.beeps, 2);
               EXPECT_EQ(hl.row(11, 22, 49), std::string(28, ' '));  // no name asked
               Esc();
             }});
  hl.key(plat::keys::kF(3));
  Run();
  EXPECT_EQ(desk->Miembros().Campos, 1);
  AlEsperar({});

  desk->Miembros().Borra(1);
  for (int i = 0; i < 23; ++i) Agrega(2, (std::string(1, char('a' + i)) + " ").c_str(), 1, "x");

  // Once the value is typed, the field asks for its value's storage, the
  // node and the node's block list, in that order.
  for (long n = 1; n <= 3; ++n) {
    SCOPED_TRACE(n);
    hl.key(keys::kF(3));
    Teclea("char");
    Enter();
    Teclea("y");
    Enter();
    Teclea("y");
    AlEsperar({[&] {
      hl.failAllocation(n);
      Enter();
    }});
    Run();
    EXPECT_EQ(hl.beeps, 2 + n);
    EXPECT_EQ(desk->Miembros().Campos, 23);
    EXPECT_EQ(Win(ID_DIALOGO), nullptr);
    EXPECT_EQ(desk->WndActiva->_nID, kEstructura);
    ExpectModelo();
  }
}

// Without memory for the dialog's window nothing is drawn anywhere: the
// window manager's beep, and the command is over.
TEST_F(Dialogos, ADialogWithoutAWindowDrawsNowhere) {
  Agrega(4, "a ", 1, "1");
  for (unsigned char k : {keys::kF(3), keys::kF(2), keys::kF(4)}) {
    SCOPED_TRACE(int(k));
    Run();
    const Buffer antes = ScreenNow();
    const int pitidos = hl.beeps;
    hl.failAllAllocations(true);
    hl.key(k);
    Run();
    hl.failAllAllocations(false);
    EXPECT_EQ(hl.beeps, pitidos + 1);
    EXPECT_TRUE(ScreenNow() == antes);
    EXPECT_EQ(Win(ID_DIALOGO), nullptr);
    ExpectCursor(0, 0);
  }
}

// The dialog waits the way the event loop waits: asleep in the platform
// until a key comes, once per key typed slowly, input only (no clock).
TEST_F(Dialogos, WaitsAsleepForEachKey) {
  std::vector<std::function<void()>> pasos;
  for (char c : std::string("int")) pasos.push_back([this, c] { Teclea(std::string(1, c)); });
  pasos.push_back([this] { Enter(); });
  for (char c : std::string("n")) pasos.push_back([this, c] { Teclea(std::string(1, c)); });
  pasos.push_back([this] { Enter(); });
  pasos.push_back([this] { Teclea("5"); });
  pasos.push_back([this] { Enter(); });
  AlEsperar(pasos);
  hl.spinLimit = 10;
  const long idles = hl.idles;
  hl.key(keys::kF(3));
  Run();
  EXPECT_EQ(hl.idles - idles, static_cast<long>(pasos.size()));
  EXPECT_EQ(hl.lastIdleMs, -1);
  EXPECT_EQ(Campos(), std::vector<std::string>{"n 4"});
}

// The lines written when the program ends, in code page 437.
TEST(Despedida, WritesTheClosingLines) {
  ExpectDespedida(programa::Despedida(), "  Tema 10: Campos est\xA0ticos en memoria.",
                  "Noviembre - 1998.", "   \xFE ");
}

}  // namespace
