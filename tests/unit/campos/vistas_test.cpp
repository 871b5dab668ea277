// The windows of campos: a memory block as drawn, Memoria, Pila and
// Estructura rebuilt from the model, the commands that open and rebuild
// them, start-up, the redraw and the About box.
#include "vistas.h"

#include <functional>
#include <string>
#include <vector>

#include "campos_fixture.h"
#include "comandos.h"

namespace keys = plat::keys;

using namespace utils;
using namespace campos;

namespace {

constexpr unsigned kEstructura = kVentanaEstructura, kMensajes = kVentanaMensajes,
                   kMemoria = kVentanaMemoria, kPila = kVentanaPila;

class Vistas : public CamposIniciado {
 protected:
  // The attribute of content cell (x, y) of window `id`.
  unsigned char AttrDe(unsigned id, int x, int y) const {
    return Win(id)->Contenido[plat::cellOffset(x, y) + 1];
  }
  std::string Texto(unsigned id, int y) const { return Contenido(id, y, 1, Win(id)->iAncho - 2); }
  // The screen rows y0 to y1, columns x0 to x1, as text.
  std::vector<std::string> Pantalla(int x0, int x1, int y0, int y1) const {
    std::vector<std::string> v;
    for (int y = y0; y <= y1; ++y) v.push_back(hl.row(y, x0, x1));
    return v;
  }
  void ExpectSettled() { ExpectStackSettled(*desk, fondo, ScreenNow(), 2, 24); }
};

// Bytes 65, 200 and 5 in block 1 of the default Memoria: bits, "-", the
// value in hexadecimal and the character, in the field's colour on blue;
// the cells between are not written.
TEST_F(Vistas, ABlockShowsItsBitsHexAndCharacter) {
  struct Case {
    unsigned char byte;
    const char* texto;  // columns 15 to 26
  };
  const Case cases[] = {{65, "01000001-41Q"}, {200, "11001000-c8Q"}, {5, "00000101-5QQ"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.byte));
    CWnd* w = desk->Abre("Memoria", 0x00FB, kMemoria, 35, 2, 30, 23);
    ASSERT_NE(w, nullptr);
    plat::fillCells(w->Contenido, 'Q', 0x07);
    desk->Miembros().Blocks(1, YELLOW, static_cast<char>(c.byte), w->Contenido);
    EXPECT_EQ(Contenido(kMemoria, 21, 15, 26), c.texto);
    EXPECT_EQ(Win(kMemoria)->Contenido[plat::cellOffset(27, 21)], c.byte);
    const std::string texto(c.texto);
    for (int x = 15; x <= 27; ++x)
      if (x > 26 || texto[static_cast<std::size_t>(x - 15)] != 'Q') {
        EXPECT_EQ(AttrDe(kMemoria, x, 21), attr(YELLOW, BLUE)) << x;
      }
    EXPECT_EQ(Contenido(kMemoria, 20, 14, 28), std::string(15, 'Q')) << "only its own row";
  }
}

// 21 blocks a column at the default height: block 21 on the first interior
// row, block 22 at the bottom of the column to the left, whose first cell
// falls outside the buffer; blocks past 42 are not in the buffer at all.
TEST_F(Vistas, BlocksFillColumnsFromTheRightAndTheBottom) {
  CWnd* w = Win(kMemoria);
  desk->MenuAccion(campos::kAbreMemoria);  // Memoria on top
  plat::fillCells(w->Contenido, 'Q', 0x07);
  desk->Miembros().Blocks(21, GREEN, 'x', w->Contenido);
  EXPECT_EQ(Contenido(kMemoria, 1, 15, 27), "01111000-78Qx");
  desk->Miembros().Blocks(22, GREEN, 'y', w->Contenido);
  EXPECT_EQ(Contenido(kMemoria, 21, 1, 12), "1111001-79Qy");
  Buffer contenido;
  std::memcpy(contenido.bytes, w->Contenido, plat::kCellBytes);
  desk->Miembros().Blocks(43, GREEN, 'z', w->Contenido);
  desk->Miembros().Blocks(60, GREEN, 'z', w->Contenido);
  EXPECT_EQ(std::memcmp(contenido.bytes, w->Contenido, plat::kCellBytes), 0);
}

// With no field: 60 free blocks in black, the whole stack, an empty
// structure; the four windows where the table puts them, Estructura on
// top, and "Mem: 60".
TEST_F(Vistas, StartScreen) {
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kPila, kMemoria, kMensajes, kEstructura}));
  EXPECT_EQ(RectOf(*Win(kEstructura)), (Rect{1, 2, 34, 14}));
  EXPECT_EQ(RectOf(*Win(kMensajes)), (Rect{1, 16, 34, 9}));
  EXPECT_EQ(RectOf(*Win(kMemoria)), (Rect{35, 2, 30, 23}));
  EXPECT_EQ(RectOf(*Win(kPila)), (Rect{65, 2, 16, 23}));
  EXPECT_EQ(hl.row(25, 2, 11), "Mem: 60   ");
  EXPECT_EQ(hl.beeps, 0);

  // A free block's character is 0.
  const std::string libres("0000000-0  \0  00000000-0  \0 ", 28);
  for (int y = 1; y <= 21; ++y) {
    EXPECT_EQ(Texto(kMemoria, y), libres) << y;
    EXPECT_EQ(AttrDe(kMemoria, 15, y), attr(BLACK, BLUE));
    EXPECT_EQ(AttrDe(kMemoria, 28, y), attr(WHITE, BLUE));
  }
  const char* pila[] = {"60 59 58 57 56", "55 54 53 52 51", "50 49 48 47 46", "45 44 43 42 41",
                        "40 39 38 37 36", "35 34 33 32 31", "30 29 28 27 26", "25 24 23 22 21",
                        "20 19 18 17 16", "15 14 13 12 11", "10 9 8 7 6 5  ", "4 3 2 1       ",
                        "              "};
  for (int y = 1; y <= 13; ++y) EXPECT_EQ(Texto(kPila, y), pila[y - 1]) << y;
  EXPECT_EQ(AttrDe(kPila, 1, 1), attr(WHITE, BLUE));

  EXPECT_EQ(Texto(kEstructura, 1), std::string(32, ' '));
  EXPECT_EQ(Texto(kEstructura, 2), " struct NOMBRE {" + std::string(16, ' '));
  EXPECT_EQ(Texto(kEstructura, 3), " }; // Estructura vacia" + std::string(9, ' '));
  EXPECT_EQ(AttrDe(kEstructura, 2, 2), attr(WHITE, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 9, 2), attr(YELLOW, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 15, 2), attr(YELLOW, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 16, 2), attr(WHITE, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 5, 3), attr(LIGHTGRAY, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 2, 3), attr(WHITE, BLUE));
  EXPECT_EQ(Texto(kMensajes, 1), std::string(32, ' '));
  EXPECT_EQ(AttrDe(kMensajes, 1, 1), attr(WHITE, CYAN));
  ExpectSettled();
}

// Fields in colours 2, 3, …, 15 and round again, their bytes in their
// blocks; the structure row by row; the stack without their blocks.
TEST_F(Vistas, FieldsInTheThreeWindows) {
  Agrega(4, "edad ", 1, "40000");
  Agrega(12, "nombre ", 5, "hola");
  Agrega(19, "medidas ", 2, "1");
  Agrega(2, "abcdefghijklmnopqr", 1, "Z");  // a name of 18 letters: no blank
  Do(campos::kTodo);
  // int: 40 9c in blocks 1 and 2, colour 2.
  EXPECT_EQ(Contenido(kMemoria, 21, 15, 27), "01000000-40 @");
  EXPECT_EQ(Contenido(kMemoria, 20, 15, 26), "10011100-9c ");
  EXPECT_EQ(AttrDe(kMemoria, 15, 21), attr(GREEN, BLUE));
  // "hola" and its zero in blocks 3 to 7, colour 3.
  EXPECT_EQ(Contenido(kMemoria, 19, 15, 27), "01101000-68 h");
  EXPECT_EQ(Contenido(kMemoria, 15, 15, 26), "00000000-0  ");
  EXPECT_EQ(AttrDe(kMemoria, 15, 15), attr(CYAN, BLUE));
  // The double 1.0 ends in f0 3f in blocks 14 and 15; its second element
  // is 0. Block 24 holds the char, colour 5; 25 on is free.
  EXPECT_EQ(Contenido(kMemoria, 8, 15, 26), "11110000-f0 ");
  EXPECT_EQ(Contenido(kMemoria, 7, 15, 26), "00111111-3f ");
  EXPECT_EQ(AttrDe(kMemoria, 15, 7), attr(RED, BLUE));
  EXPECT_EQ(Contenido(kMemoria, 19, 1, 12), "1011010-5a Z");
  EXPECT_EQ(AttrDe(kMemoria, 1, 19), attr(MAGENTA, BLUE));
  EXPECT_EQ(AttrDe(kMemoria, 1, 18), attr(BLACK, BLUE));

  EXPECT_EQ(Texto(kPila, 1), "60 59 58 57 56");
  EXPECT_EQ(Texto(kPila, 8), "25            ");

  // The name's trailing blank takes the ";" or the "[", or its last letter
  // when the name was too long to keep one.
  EXPECT_EQ(Texto(kEstructura, 3), "   int edad;" + std::string(20, ' '));
  EXPECT_EQ(Texto(kEstructura, 4), "   char nombre[5];" + std::string(14, ' '));
  EXPECT_EQ(Texto(kEstructura, 5), "   double medidas[2];" + std::string(11, ' '));
  EXPECT_EQ(Texto(kEstructura, 6), "   char abcdefghijklmnopq;" + std::string(6, ' '));
  EXPECT_EQ(Texto(kEstructura, 7), " };" + std::string(29, ' '));
  EXPECT_EQ(AttrDe(kEstructura, 4, 3), attr(WHITE, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 8, 3), attr(YELLOW, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 12, 3), attr(WHITE, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 15, 4), attr(WHITE, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 16, 4), attr(LIGHTCYAN, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 17, 4), attr(WHITE, BLUE));
  EXPECT_EQ(AttrDe(kEstructura, 18, 4), attr(WHITE, BLUE));
  EXPECT_EQ(desk->WndActiva->_nID, kEstructura);
  ExpectSettled();
}

// After a deletion the windows show the gap: its blocks free in black, the
// stack with them on top, the fields after it one colour earlier.
TEST_F(Vistas, AfterADeletionTheWindowsShowTheGap) {
  Agrega(4, "a ", 1, "1");    // blocks 1, 2
  Agrega(12, "b ", 3, "xy");  // 3 to 5
  Agrega(7, "c ", 1, "65");   // 6 to 9
  desk->Miembros().Borra(2);
  Do(campos::kTodo);
  for (int bloque : {3, 4, 5}) {
    EXPECT_EQ(Contenido(kMemoria, 22 - bloque, 15, 24), "00000000-0") << bloque;
    EXPECT_EQ(AttrDe(kMemoria, 15, 22 - bloque), attr(BLACK, BLUE)) << bloque;
  }
  EXPECT_EQ(Contenido(kMemoria, 16, 15, 27), "01000001-41 A");
  EXPECT_EQ(AttrDe(kMemoria, 15, 16), attr(CYAN, BLUE));
  EXPECT_EQ(Texto(kPila, 10), "15 14 13 12 11");
  EXPECT_EQ(Texto(kPila, 11), "10 5 4 3      ");
  EXPECT_EQ(Texto(kEstructura, 3), "   int a;" + std::string(23, ' '));
  EXPECT_EQ(Texto(kEstructura, 4), "   long c;" + std::string(22, ' '));
  EXPECT_EQ(Texto(kEstructura, 5), " };" + std::string(29, ' '));
  ExpectSettled();
}

// The colour goes from 2 to 15 and back to 2: the fifteenth field is green
// again.
TEST_F(Vistas, FieldColoursCycleFromTwoToFifteen) {
  for (int i = 0; i < 16; ++i) {
    const std::string nombre(1, static_cast<char>('a' + i));
    Agrega(2, (nombre + " ").c_str(), 1, "x");
  }
  Do(campos::kMemoria);
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const int color = i < 14 ? 2 + i : i - 12;
    EXPECT_EQ(AttrDe(kMemoria, 15, 21 - i), attr(color, BLUE));
  }
}

// Zoomed and rebuilt, Memoria is 80 x 23: three columns of 21 blocks from
// columns 65, 50 and 35, the last one holding blocks 43 to 60. A resize by
// its corner rebuilds it at once.
TEST_F(Vistas, ZoomedAndResizedMemoriaRebuilt) {
  Do(campos::kAbreMemoria);
  Do(comando::kZoom);
  EXPECT_EQ(RectOf(*Win(kMemoria)), (Rect{1, 2, 80, 23}));
  Do(campos::kMemoria);
  for (int x : {65, 50, 35}) EXPECT_EQ(Contenido(kMemoria, 21, x, x + 9), "00000000-0") << x;
  EXPECT_EQ(Contenido(kMemoria, 4, 35, 44), "00000000-0");
  EXPECT_EQ(Contenido(kMemoria, 3, 35, 44), std::string(10, ' '));
  EXPECT_EQ(Contenido(kMemoria, 21, 20, 29), std::string(10, ' '));
  Do(comando::kZoom);
  // Six columns wider by its corner, through the event loop: the columns
  // start at 21 and 6.
  const CWnd* w = Win(kMemoria);
  Drag(64, 24, 70, 24);
  EXPECT_EQ(RectOf(*w), (Rect{35, 2, 36, 23}));
  EXPECT_EQ(Contenido(kMemoria, 21, 21, 30), "00000000-0");
  EXPECT_EQ(Contenido(kMemoria, 21, 6, 15), "00000000-0");
  ExpectSettled();
}

// Memoria, Pila and Estructura follow their size: zoomed, restored and
// zoomed again (by F5, by the zoom button or by the menu's "Zoom"), and
// minimised and restored by the buttons, each shows at once what it shows
// once rebuilt for that size (the command that rebuilds it changes no cell
// of the screen), never the layout made for the size before.
TEST_F(Vistas, DataWindowsAreRebuiltForEverySize) {
  // More fields than Estructura shows (a field a byte), and Memoria's
  // blocks past the 42 its normal size shows.
  for (int i = 0; i < 14; ++i) {
    const std::string nombre = std::string("campo") + char('a' + i) + char('a' + i) + " ";
    Agrega(2, nombre.c_str(), 1, "x");
  }
  Agrega(12, "texto ", 30, "abc");
  Do(campos::kTodo);
  struct Ventana {
    unsigned id, comando, abre;
  };
  const Ventana ventanas[] = {{kMemoria, campos::kMemoria, campos::kAbreMemoria},
                              {kPila, campos::kPila, campos::kAbrePila},
                              {kEstructura, campos::kEstructura, campos::kAbreEstructura}};
  const auto texto = [](const Buffer& b) {
    std::string t;
    for (int y = 1; y <= plat::kRows; ++y) t += TextoEn(b.bytes, y, 1, plat::kCols) + "\n";
    return t;
  };
  // A title-bar button of the active window, `desde` cells left of its
  // right end.
  const auto boton = [&](int desde) {
    const CWnd& w = *desk->WndActiva;
    Click(w.iX + w.iAncho - w.PlusShadowX - desde, w.iY);
  };
  const struct {
    const char* nombre;
    std::function<void()> zoom;
  } maneras[] = {
      {"F5", [&] { Key(plat::keys::kF(5)); }},
      {"zoom button", [&] { boton(4); }},
      {"Zoom item", [&] { Do(comando::kZoom); }},
  };
  for (const Ventana& v : ventanas) {
    SCOPED_TRACE(v.id);
    Do(v.abre);
    const auto expectRehecha = [&](const char* paso) {
      SCOPED_TRACE(paso);
      ASSERT_EQ(desk->WndActiva->_nID, v.id);
      const Buffer visto = ScreenNow();
      Do(v.comando);
      desk->PintaActiva();
      EXPECT_TRUE(ScreenNow() == visto) << "as shown:\n"
                                        << texto(visto) << "rebuilt:\n"
                                        << texto(ScreenNow());
    };
    for (const auto& m : maneras) {
      SCOPED_TRACE(m.nombre);
      m.zoom();
      EXPECT_EQ(desk->WndActiva->IsZoomed(), 1);
      expectRehecha("zoomed");
      m.zoom();
      EXPECT_EQ(desk->WndActiva->IsZoomed(), 0);
      expectRehecha("restored");
      m.zoom();
      expectRehecha("zoomed again");
      m.zoom();
      expectRehecha("restored again");
    }
    boton(7);  // minimise
    ASSERT_EQ(desk->WndActiva->iAlto, 2);
    boton(4);  // restore
    expectRehecha("restored from minimised");
  }
  // As the user sees it: restored, Memoria shows its first blocks again.
  Do(campos::kAbreMemoria);
  Key(plat::keys::kF(5));
  Key(plat::keys::kF(5));
  EXPECT_EQ(hl.row(23, 50, 63), "01111000-78 x ");
  ExpectSettled();
}

// A minimised window keeps the content it had; a later command rebuilds
// it once it is restored.
TEST_F(Vistas, AMinimisedWindowKeepsItsContent) {
  Do(campos::kAbrePila);
  ASSERT_EQ(Win(kPila)->ShowWindow(SW_MINIMIZE, scr()), 1);
  Agrega(7, "x ", 1, "1");  // blocks 1 to 4
  Do(campos::kPila);
  EXPECT_EQ(Contenido(kPila, 12, 1, 14), "4 3 2 1       ");
  Win(kPila)->ShowWindow(SW_RESTORE, scr());
  Do(campos::kPila);
  EXPECT_EQ(Contenido(kPila, 11, 1, 14), "10 9 8 7 6 5  ");
  EXPECT_EQ(Contenido(kPila, 12, 1, 14), std::string(14, ' '));
}

// Each command raises its window, or makes it again where the table puts
// it when the user closed it, and shows its content at once; Mensajes is
// only opened.
TEST_F(Vistas, CommandsRaiseOrReopenTheirWindows) {
  struct Case {
    unsigned comando, ventana;
  };
  const Case cases[] = {{11, kMemoria},  {12, kPila},    {30, kEstructura}, {24, kEstructura},
                        {25, kMensajes}, {26, kMemoria}, {27, kPila}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.comando);
    Do(comando::kCerrarTodas);
    ASSERT_EQ(Count(), 0);
    EXPECT_EQ(Do(c.comando), 1);
    EXPECT_EQ(Stack(), std::vector<unsigned>{c.ventana});
    EXPECT_EQ(Activo, 1);
    ExpectSettled();
    for (unsigned id : {27u, 26u, 25u, 24u}) Do(id);
    Do(c.comando);
    EXPECT_EQ(desk->WndActiva->_nID, c.ventana);
    ExpectSettled();
  }
  // F7: all three rebuilt and Estructura painted on top.
  Agrega(3, "u ", 1, "7");
  hl.key(keys::kF(7));
  Run();
  EXPECT_EQ(desk->WndActiva->_nID, kEstructura);
  EXPECT_EQ(hl.row(5, 5, 18), "unsigned int u");
  EXPECT_EQ(Texto(kPila, 1), "60 59 58 57 56");
  EXPECT_EQ(Contenido(kMemoria, 21, 15, 24), "00000111-7");
  EXPECT_EQ(hl.beeps, 0);
  ExpectSettled();
}

// "Redibujar" with fields: the four windows back with the current model,
// the indicator back on the next pass.
TEST_F(Vistas, RedrawReopensTheFourWindowsWithTheFields) {
  Agrega(9, "d ", 1, "2");
  Do(campos::kTodo);
  Run();
  const Buffer antes = ScreenNow();
  Do(comando::kRedibujar);
  EXPECT_EQ(desk->MemOld, 100);
  EXPECT_EQ(Stack(), (std::vector<unsigned>{kPila, kMemoria, kMensajes, kEstructura}));
  EXPECT_EQ(hl.row(25, 2, 11), std::string(10, ' '));
  Run();
  EXPECT_EQ(hl.row(25, 2, 11), "Mem: 52   ");
  EXPECT_TRUE(ScreenNow() == antes);
}

// F1 opens the About box once; Esc closes it; F1 opens it again. "Nuevo
// dato" closes it first, and so do consult and delete.
TEST_F(Vistas, AboutBox) {
  hl.key(keys::kF(1));
  Run();
  const CWnd* a = Win(ID_DIALOGO);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(RectOf(*a), (Rect{20, 6, 42, 13}));
  EXPECT_EQ(desk->OnDlg, 1);
  EXPECT_EQ(hl.row(10, 31, 46), "Campos Est\xA0ticos");
  EXPECT_EQ(hl.attr(31, 10), attr(RED, LIGHTGRAY));
  EXPECT_EQ(hl.row(9, 29, 48), "Estructuras de datos");
  EXPECT_EQ(hl.attr(29, 9), attr(BLUE, LIGHTGRAY));
  const Buffer conCaja = ScreenNow();
  hl.key(keys::kF(1));
  Run();
  EXPECT_TRUE(ScreenNow() == conCaja);
  hl.key(keys::kEsc);
  Run();
  EXPECT_EQ(Win(ID_DIALOGO), nullptr);
  EXPECT_EQ(desk->OnDlg, 0);
  ExpectSettled();

  Agrega(2, "c ", 1, "c");
  for (unsigned char f : {keys::kF(3), keys::kF(2), keys::kF(4)}) {
    SCOPED_TRACE(int(f));
    hl.key(keys::kF(1));
    Run();
    ASSERT_EQ(desk->OnDlg, 1);
    hl.key(f);
    // The dialog's own window, on top, in place of the About box.
    hl.onIdle = [this] {
      const CWnd* w = desk->WndActiva;
      EXPECT_EQ(w->_nID, ID_DIALOGO);
      EXPECT_EQ(w->iAlto, 12);
      EXPECT_EQ(std::string(w->Name).substr(0, 5), std::string(hl.row(6, 23, 27)));
      EXPECT_EQ(Count(), 5);
      Esc();
    };
    Run();
    EXPECT_EQ(desk->OnDlg, 0);
    EXPECT_EQ(Count(), 4);
    ExpectSettled();
  }
}

}  // namespace
