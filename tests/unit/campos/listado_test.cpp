// Estructura scrolls: the fields and the closing "};" move under the
// heading by the keys and the wheel, the frame marks where more lies once
// the user scrolled, the place is kept when the structure is rebuilt, and
// nothing changes on the screen until the user scrolls.
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "campos_fixture.h"
#include "comandos.h"
#include "glifos.h"
#include "vistas.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

using glifos::Cp437;

constexpr unsigned kEstructura = campos::kVentanaEstructura;

// An input of the user: a key, or wheel notches (negative: up) over the
// window.
struct Entrada {
  unsigned char tecla;
  int muescas = 0;
};

class ListadoEstructura : public CamposIniciado {
 protected:
  // n char fields named a, b, c, ... and the windows rebuilt (F7).
  void Campos(int n) {
    for (int i = 0; i < n; ++i) {
      const std::string nombre = std::string(1, static_cast<char>('a' + i)) + " ";
      ASSERT_NE(Agrega(2, nombre.c_str(), 1, "x"), nullptr);
    }
    Key(keys::kF(7));
  }
  void Da(Entrada e) {
    if (e.muescas != 0)
      hl.wheel(10, 8, e.muescas);
    else
      hl.key(e.tecla);
    Run();
  }
  const Listado& L() const { return Win(kEstructura)->listado; }
  void ExpectSettled() { ExpectStackSettled(*desk, fondo, ScreenNow(), 2, 24); }

  // The window at its place after start-up, as the screen shows it, with
  // `n` char fields from field `primera` (0: a) on, and the marks.
  static std::vector<std::string> Esperada(int n, int primera, bool arriba, bool abajo) {
    std::vector<std::string> v;
    v.push_back("╔═[■]═1═ Estructura ══════[↓][↑]═╗");
    v.push_back("║" + std::string(32, ' ') + (arriba ? "▲" : "║"));
    v.push_back("║ struct NOMBRE {" + std::string(16, ' ') + "║");
    for (int r = 0; r < 10; ++r) {
      const int i = primera + r;
      std::string linea = i < n    ? "   char " + std::string(1, static_cast<char>('a' + i)) + ";"
                          : i == n ? " };"
                                   : "";
      linea.resize(32, ' ');
      v.push_back("║" + linea + (r == 9 && abajo ? "▼" : "║"));
    }
    std::string fondo = "╚";
    for (int k = 0; k < 31; ++k) fondo += "═";
    v.push_back(fondo + "//");
    return v;
  }
  // Screen rows 2 to 15, columns 1 to 34, match `esperada`.
  void ExpectVentana(const std::vector<std::string>& esperada) {
    for (int y = 2; y <= 15; ++y)
      EXPECT_EQ(hl.row(y, 1, 34), Cp437(esperada[static_cast<std::size_t>(y - 2)])) << "row " << y;
  }
};

// 24 fields: the first ten under the heading, then every key and the
// wheel in turn; the rows that scroll never cover the heading, End shows
// the last field and "};" on the last row, Home the first field again.
TEST_F(ListadoEstructura, KeysAndTheWheelScrollTheFieldsUnderTheHeading) {
  Campos(24);
  ExpectVentana(Esperada(24, 0, false, false));
  EXPECT_EQ(L().filas, 25);
  struct Paso {
    Entrada entrada;
    int fila;  // the first field shown
    bool arriba, abajo;
  };
  const Paso pasos[] = {
      {{keys::kDown}, 1, true, true},   {{keys::kPgDn}, 11, true, true},
      {{keys::kPgDn}, 15, true, false}, {{keys::kDown}, 15, true, false},
      {{keys::kUp}, 14, true, true},    {{0, 1}, 15, true, false},
      {{keys::kPgUp}, 5, true, true},   {{0, -1}, 2, true, true},
      {{0, -3}, 0, false, true},        {{keys::kUp}, 0, false, true},
      {{keys::kEnd}, 15, true, false},  {{keys::kHome}, 0, false, true},
      {{0, 2}, 6, true, true},          {{keys::kLeft}, 6, true, true},
      {{keys::kRight}, 6, true, true},
  };
  int paso = 0;
  for (const Paso& p : pasos) {
    SCOPED_TRACE(paso++);
    Da(p.entrada);
    EXPECT_EQ(L().fila, p.fila);
    EXPECT_EQ(L().columna, 0);
    ExpectVentana(Esperada(24, p.fila, p.arriba, p.abajo));
  }
  EXPECT_EQ(hl.beeps, 0);
  ExpectSettled();
}

// Until the user scrolls, nothing shows the listing: rebuilding, a key
// that is not a scroll key, the zoom and back leave the screen as it was.
// Up at the top moves nothing but marks what lies below; the marks stay
// through a rebuild.
TEST_F(ListadoEstructura, NothingChangesUntilTheUserScrolls) {
  Campos(12);
  Run();
  const Buffer antes = ScreenNow();
  const std::vector<Entrada> sinDesplazar[] = {
      {{keys::kF(7)}}, {{keys::kF(8)}}, {{keys::kF(5)}, {keys::kF(5)}}, {{keys::kSpace}}};
  for (const std::vector<Entrada>& entradas : sinDesplazar) {
    SCOPED_TRACE(int(entradas.front().tecla));
    for (Entrada e : entradas) Da(e);
    EXPECT_FALSE(L().marcas);
    EXPECT_TRUE(ScreenNow() == antes);
  }
  Do(campos::kAbreEstructura);
  EXPECT_TRUE(ScreenNow() == antes);

  Da({keys::kUp});
  EXPECT_EQ(L().fila, 0);
  Buffer conMarca = antes;
  print(34, 14, '\x1F', WHITE, BLUE, conMarca.bytes);  // ▼ on the right side's last row
  EXPECT_TRUE(ScreenNow() == conMarca);
  Da({keys::kF(7)});
  EXPECT_TRUE(ScreenNow() == conMarca);
  ExpectSettled();
}

// The place the user scrolled to is kept when the structure is rebuilt,
// within what it holds and what the window shows: a field more, five
// fields fewer, the window taller by its corner. Closed and opened again,
// the window starts at the top, without marks.
TEST_F(ListadoEstructura, ThePlaceIsKeptThroughRebuilds) {
  Campos(23);
  Da({keys::kEnd});
  struct Caso {
    const char* que;
    int fila, filasVistas;
    bool arriba, abajo;
    const char* primera;  // the first row that scrolls, and the last one shown
    const char* ultima;
  };
  const auto otroCampo = [this] {
    Agrega(2, "x ", 1, "x");  // the 24th, the most there may be
    Key(keys::kF(7));
  };
  const auto cincoMenos = [this] {
    for (int i = 0; i < 5; ++i) desk->Miembros().Borra(1);
    Key(keys::kF(7));
  };
  const auto masAlta = [this] { Drag(34, 15, 34, 19); };
  const auto reabierta = [this] {
    Do(comando::kCerrar);
    Do(campos::kAbreEstructura);
  };
  struct Accion {
    std::function<void()> hace;
    Caso caso;
  };
  const Accion acciones[] = {
      {otroCampo, {"a field more", 14, 10, true, true, "   char o;", "   char x;"}},
      {cincoMenos, {"five fewer", 10, 10, true, false, "   char p;", " };"}},
      {masAlta, {"taller", 6, 14, true, false, "   char l;", " };"}},
      {reabierta, {"reopened", 0, 10, false, false, "   char f;", "   char o;"}},
  };
  for (const Accion& a : acciones) {
    const Caso& c = a.caso;
    SCOPED_TRACE(c.que);
    a.hace();
    const CWnd* w = Win(kEstructura);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(L().fila, c.fila);
    EXPECT_EQ(w->FilasVistas(), c.filasVistas);
    const int abajo = w->iY + w->iAlto - 2;
    EXPECT_EQ(hl.row(5, 2, 11), c.primera);
    EXPECT_EQ(hl.row(abajo, 2, 1 + static_cast<int>(std::strlen(c.ultima))), c.ultima);
    EXPECT_EQ(hl.ch(34, 3) == 0x1E, c.arriba);
    EXPECT_EQ(hl.ch(34, abajo) == 0x1F, c.abajo);
    ExpectSettled();
  }
}

// A line wider than the window scrolls across: Right and Left by a
// column, the heading with it; End keeps the column, Home goes back to
// the first. The marks sit on the bottom line, clear of the size grip.
TEST_F(ListadoEstructura, WideLinesScrollAcross) {
  Agrega(4, "n ", 1, "1");
  Agrega(16, "abcdefghijklmnopqr", 2, "1");  // "unsigned long abcdefghijklmnopq[2];" to column 38
  Key(keys::kF(7));
  EXPECT_EQ(L().columnas, 38);
  struct Paso {
    unsigned char tecla;
    int columna;
    const char* cabecera;  // content row 2 and the long line, columns 1 to 32
    const char* larga;
    bool izquierda, derecha;
  };
  const Paso pasos[] = {
      {keys::kRight, 1, "struct NOMBRE {", "  unsigned long abcdefghijklmnop", true, true},
      {keys::kEnd, 1, "struct NOMBRE {", "  unsigned long abcdefghijklmnop", true, true},
      {keys::kLeft, 0, " struct NOMBRE {", "   unsigned long abcdefghijklmno", false, true},
      {keys::kLeft, 0, " struct NOMBRE {", "   unsigned long abcdefghijklmno", false, true},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(int(p.tecla));
    Da({p.tecla});
    EXPECT_EQ(L().columna, p.columna);
    EXPECT_EQ(hl.row(4, 2, 1 + static_cast<int>(std::strlen(p.cabecera))), p.cabecera);
    EXPECT_EQ(hl.row(6, 2, 33), p.larga);
    EXPECT_EQ(hl.ch(2, 15) == 0x11, p.izquierda);
    EXPECT_EQ(hl.ch(32, 15) == 0x10, p.derecha);
  }
  for (int i = 0; i < 10; ++i) Da({keys::kRight});
  EXPECT_EQ(L().columna, 6);
  EXPECT_EQ(hl.row(6, 27, 33), "opq[2];");  // the ";" on the last column
  EXPECT_EQ(hl.row(15, 31, 34), Cp437("══//"));
  Da({keys::kHome});
  EXPECT_EQ(L().columna, 0);
  EXPECT_EQ(L().fila, 0);
  ExpectSettled();
}

// With a pull-down open the arrows and the wheel are the menu's; in a
// dialog the keys are the dialog's. The listing stays unscrolled, without
// marks.
TEST_F(ListadoEstructura, MenusAndDialogsKeepTheirKeys) {
  Campos(24);
  Run();
  const Buffer antes = ScreenNow();
  Key(MenuItem(*desk, campos::kDatos)->FastKey, true);
  ASSERT_EQ(desk->OnMenu, 1);
  EXPECT_EQ(desk->ActiveMenuItem, campos::kConsultar);
  Key(keys::kDown);
  EXPECT_EQ(desk->ActiveMenuItem, campos::kNuevo);
  hl.wheel(10, 8, 2);
  Run();
  Key(keys::kPgDn);
  Key(keys::kEnd);
  EXPECT_EQ(desk->OnMenu, 1);
  Key(keys::kEsc);
  Key(keys::kEsc);
  ASSERT_EQ(desk->OnMenu, 0);
  EXPECT_EQ(L().fila, 0);
  EXPECT_FALSE(L().marcas);
  EXPECT_TRUE(ScreenNow().LooksLike(antes));

  // F3's dialog: Down, End and PgDn, then Esc.
  AlEsperar({[this] {
    for (unsigned char k : {keys::kDown, keys::kEnd, keys::kPgDn}) hl.key(k);
    Esc();
  }});
  Key(keys::kF(3));
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(L().fila, 0);
  EXPECT_FALSE(L().marcas);
  EXPECT_TRUE(ScreenNow().LooksLike(antes));
}

}  // namespace
