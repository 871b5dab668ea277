// The boxes scroll: their elements move together under the headers, a row
// each, as far as the fullest box reaches; the frame marks where more lies
// once the user scrolled; the box commands keep the place; nothing changes
// on the screen until the user scrolls.
#include <functional>
#include <string>
#include <vector>

#include "arranque.h"
#include "colas.h"
#include "colas_fixture.h"
#include "fixture.h"
#include "glifos.h"
#include "miembros.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

using namespace colas;
using glifos::Codigo;
using glifos::Cp437;

constexpr unsigned kCajas = kVentanaCajas;
constexpr unsigned char kArriba = 0x1E, kAbajo = 0x1F;  // ▲ and ▼

// An input of the user: a key, or wheel notches (negative: up).
struct Entrada {
  unsigned char tecla;
  int muescas = 0;
};

class ListadoCajas : public ColasTest {
 protected:
  // n elements into box `caja`, the levels 1, 2, 3, 1, ... in turn.
  void Llena(int caja, int n) {
    for (int i = 0; i < n; ++i) Do(kIdsCaja[caja - 1][kNivel1 + i % 3]);
  }
  void Da(Entrada e) {
    if (e.muescas != 0)
      hl.wheel(40, 8, e.muescas);
    else
      hl.key(e.tecla);
    Run();
  }
  const Listado& L() const { return Win(kCajas)->listado; }

  // What box n shows on rows 5 to the window's last interior row: "[2]"
  // or "   " each.
  std::vector<std::string> Columna(int n) const {
    const CWnd* w = Win(kCajas);
    std::vector<std::string> v;
    for (int y = w->iY + 3; y <= w->iY + w->iAlto - 2; ++y)
      v.push_back(hl.row(y, 8 * n, 8 * n + 2));
    return v;
  }
  // The same from the queue: `filas` rows from element `desde` on.
  std::vector<std::string> Esperada(int n, int desde, int filas) const {
    std::vector<std::string> v;
    std::vector<int> niveles;
    for (const nodo* p = desk->Miembros().caja[n - 1].base; p != nullptr; p = p->next)
      niveles.push_back(p->nivel);
    for (int i = desde; i < desde + filas; ++i)
      v.push_back(i < static_cast<int>(niveles.size()) ? "[" + std::to_string(niveles[i]) + "]"
                                                       : "   ");
    return v;
  }
  // The five boxes show their elements from `fila` on, under the headers.
  void ExpectCajasDesde(int fila) {
    const CWnd* w = Win(kCajas);
    EXPECT_EQ(hl.row(w->iY + 1, 2, 43), "     CAJA:   CAJA:   CAJA:   CAJA:   CAJA:");
    EXPECT_EQ(hl.row(w->iY + 2, 2, 43), "      (1)     (2)     (3)     (4)     (5) ");
    for (int n = 1; n <= 5; ++n)
      EXPECT_EQ(Columna(n), Esperada(n, fila, w->iAlto - 4)) << "box " << n;
  }
  // The marks on the right side: at its first and its last inner row.
  bool MarcaArriba() const { return hl.ch(80, Win(kCajas)->iY + 1) == kArriba; }
  bool MarcaAbajo() const {
    const CWnd* w = Win(kCajas);
    return hl.ch(80, w->iY + w->iAlto - 2) == kAbajo;
  }
  void ExpectSettled() { ExpectStackSettled(*desk, desktop, ScreenNow(), 2, 24); }
};

// Box 1 with 13 elements, box 2 with 25, box 4 with 3: the window shows
// ten element rows; every key and the wheel move all five boxes together,
// End shows the last element of the fullest box on the last row, and Home
// the first ones again.
TEST_F(ListadoCajas, TheBoxesScrollTogetherByElementRows) {
  Llena(1, 13);
  Llena(2, 25);
  Llena(4, 3);
  ExpectCajasDesde(0);
  EXPECT_FALSE(MarcaArriba());
  EXPECT_FALSE(MarcaAbajo());
  EXPECT_EQ(L().filas, 25);
  struct Paso {
    Entrada entrada;
    int fila;
    bool arriba, abajo;
  };
  const Paso pasos[] = {
      {{keys::kDown}, 1, true, true},   {{keys::kPgDn}, 11, true, true},
      {{keys::kPgDn}, 15, true, false}, {{keys::kDown}, 15, true, false},
      {{keys::kUp}, 14, true, true},    {{0, 3}, 15, true, false},
      {{keys::kHome}, 0, false, true},  {{0, 2}, 6, true, true},
      {{keys::kPgUp}, 0, false, true},  {{keys::kEnd}, 15, true, false},
      {{0, -1}, 12, true, true},        {{keys::kRight}, 12, true, true},
  };
  int paso = 0;
  for (const Paso& p : pasos) {
    SCOPED_TRACE(paso++);
    Da(p.entrada);
    EXPECT_EQ(L().fila, p.fila);
    ExpectCajasDesde(p.fila);
    EXPECT_EQ(MarcaArriba(), p.arriba);
    EXPECT_EQ(MarcaAbajo(), p.abajo);
  }
  // At the end the 25th element of box 2 is on the last row.
  Da({keys::kEnd});
  EXPECT_EQ(hl.row(14, 1, 20), Cp437("║              [1]  "));
  EXPECT_EQ(hl.ch(80, 14), Codigo(U'║'));
  EXPECT_EQ(hl.beeps, 0);
  ExpectSettled();
}

// Until the user scrolls, the window draws as it always did: the box
// commands, the zoom and back, the window's own item and a key that is not
// a scroll key leave no mark. Up at the top moves nothing but marks what
// lies below; from then on the marks follow the boxes as the commands
// change them.
TEST_F(ListadoCajas, NothingChangesUntilTheUserScrolls) {
  Llena(1, 13);
  const auto sinMarcas = [this] {
    EXPECT_FALSE(L().marcas);
    EXPECT_EQ(L().fila, 0);
    EXPECT_EQ(hl.ch(80, 3), Codigo(U'║'));
    EXPECT_EQ(hl.ch(80, 14), Codigo(U'║'));
  };
  sinMarcas();
  const Buffer antes = ScreenNow();
  for (unsigned char k : {keys::kF(5), keys::kF(5), keys::kSpace, keys::kF(8)}) Da({k});
  Do(kAbreCajas);
  sinMarcas();
  EXPECT_TRUE(ScreenNow() == antes);
  Do(kIdsCaja[2][kNivel3]);
  Do(kIdsCaja[0][kExtraer]);
  sinMarcas();

  Da({keys::kUp});
  Buffer conMarca = ScreenNow();
  print(80, 14, kAbajo, WHITE, BLUE, conMarca.bytes);
  EXPECT_TRUE(ScreenNow() == conMarca);
  for (int i = 0; i < 2; ++i) Do(kIdsCaja[0][kExtraer]);  // box 1 down to ten elements
  EXPECT_EQ(hl.ch(80, 14), Codigo(U'║'));
  Do(kIdsCaja[4][kNivel2]);  // box 5 at one, the others unchanged
  EXPECT_EQ(hl.ch(80, 14), Codigo(U'║'));
  Do(kIdsCaja[0][kNivel1]);  // box 1 at eleven
  EXPECT_EQ(hl.ch(80, 14), kAbajo);
  ExpectSettled();
}

// The place the user scrolled to is kept by the commands that draw the
// boxes, within the fullest box and what the window shows. Closed and
// opened again, the window starts at the top without marks.
TEST_F(ListadoCajas, ThePlaceIsKeptThroughTheCommands) {
  Llena(1, 25);
  Llena(3, 14);
  Da({keys::kEnd});
  struct Caso {
    const char* que;
    std::function<void()> hace;
    int fila;
    bool arriba, abajo;
  };
  const Caso casos[] = {
      {"an element more in box 1", [this] { Do(kIdsCaja[0][kNivel2]); }, 15, true, true},
      {"the Cajas item", [this] { Do(kAbreCajas); }, 15, true, true},
      {"box 1 emptied", [this] { Do(kIdsCaja[0][kVacia]); }, 4, true, false},
      {"the window taller by its corner", [this] { Drag(80, 15, 80, 18); }, 1, true, false},
      {"an element taken from box 3", [this] { Do(kIdsCaja[2][kExtraer]); }, 0, false, false},
      {"closed and opened again",
       [this] {
         Llena(3, 5);
         Do(comando::kCerrar);
         Do(kAbreCajas);
       },
       0, false, false},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.que);
    c.hace();
    ASSERT_NE(Win(kCajas), nullptr);
    EXPECT_EQ(L().fila, c.fila);
    ExpectCajasDesde(c.fila);
    EXPECT_EQ(MarcaArriba(), c.arriba);
    EXPECT_EQ(MarcaAbajo(), c.abajo);
    ExpectSettled();
  }
}

// With a pull-down open the arrows and the wheel are the menu's; with the
// About box on top they scroll nothing.
TEST_F(ListadoCajas, MenusAndTheAboutBoxKeepTheirKeys) {
  Llena(2, 15);
  const Buffer antes = ScreenNow();
  Key(MenuItem(*desk, kIdsCaja[0][kBarra])->FastKey, true);
  ASSERT_EQ(desk->OnMenu, 1);
  const unsigned primero = desk->ActiveMenuItem;
  Key(keys::kDown);
  EXPECT_NE(desk->ActiveMenuItem, primero);
  hl.wheel(40, 8, 2);
  Run();
  Key(keys::kPgDn);
  Key(keys::kEsc);
  Key(keys::kEsc);
  ASSERT_EQ(desk->OnMenu, 0);
  EXPECT_FALSE(L().marcas);
  EXPECT_TRUE(ScreenNow().LooksLike(antes));

  Key(keys::kF(1));
  ASSERT_EQ(desk->OnDlg, 1);
  Key(keys::kDown);
  hl.wheel(40, 8, 2);
  Run();
  Key(keys::kEsc);
  EXPECT_EQ(desk->OnDlg, 0);
  EXPECT_EQ(L().fila, 0);
  EXPECT_FALSE(L().marcas);
  EXPECT_TRUE(ScreenNow().LooksLike(antes));
}

}  // namespace
