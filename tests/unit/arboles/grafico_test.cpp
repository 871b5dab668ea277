// The tree window's drawing, cell by cell: small trees of every shape, the
// way of the last search in its colours, and a chain as deep as the client
// numbers go, drawn and scrolled on a small stack.
#include <algorithm>
#include <random>
#include <string>
#include <vector>

#include "arbol.h"
#include "arboles_fixture.h"
#include "glifos.h"

using namespace utils;

namespace {

constexpr unsigned char kNodo = A(YELLOW, BLUE), kCamino = A(BLACK, CYAN),
                        kLinea = A(LIGHTGRAY, BLUE), kLineaCamino = A(LIGHTCYAN, BLUE);

class Grafico : public HeadlessTest {
 protected:
  void Clientes(std::initializer_list<const char*> nombres) {
    for (const char* n : nombres) ASSERT_NE(arbol.insert(n, "dir"), nullptr);
  }
  ArbolDibujado Dibuja(int fila = 0, int columna = 0) {
    return DibujaArbol(arbol, b.bytes, fila, columna, kAlto, kAncho);
  }
  // Content row y from column 1, its trailing blanks cut.
  std::string Texto(int y, int hasta = kAncho) const {
    std::string t = TextoEn(b.bytes, y, 1, hasta);
    return t.erase(t.find_last_not_of(' ') + 1);
  }
  unsigned char Atributo(int x, int y) const { return b.bytes[plat::cellOffset(x, y) + 1]; }

  static constexpr int kAlto = 20, kAncho = 78;
  tree arbol;
  Buffer b{'#', 0x00};
};

TEST_F(Grafico, EmptyAndOneClient) {
  ArbolDibujado m = Dibuja();
  EXPECT_EQ(Texto(1), "Arbol vacio");
  EXPECT_EQ(Texto(2), "");
  EXPECT_EQ(m.clientes, 0);
  EXPECT_EQ(m.altura, 0);
  EXPECT_EQ(m.filas, 0);
  // Only the part it owns is drawn: rows below it and cells right of it
  // stay as they were.
  EXPECT_EQ(b.bytes[plat::cellOffset(1, kAlto + 1)], '#');
  EXPECT_EQ(b.bytes[plat::cellOffset(kAncho + 1, 1)], '#');

  Clientes({"Ana"});
  m = Dibuja();
  EXPECT_EQ(Texto(1), "  1 Ana");
  EXPECT_EQ(Texto(2), "");
  EXPECT_EQ(m.clientes, 1);
  EXPECT_EQ(m.altura, 1);
  EXPECT_EQ(m.filas, 1);
  EXPECT_EQ(m.columnas, ArbolDibujado::kAnchoNodo);
  EXPECT_EQ(m.centroRaiz, 4);
}

// Names typed in an order that fills three levels: each client a slot
// across in name order, the lines meeting under each parent.
TEST_F(Grafico, ThreeFullLevels) {
  Clientes({"D", "B", "F", "A", "C", "E", "G"});
  const ArbolDibujado m = Dibuja();
  const std::vector<std::string> esperado = {
      "                                 1 D",
      "              ┌───────────────────┴───────────────────┐",
      "             2 B                                     3 F",
      "    ┌─────────┴─────────┐                   ┌─────────┴─────────┐",
      "   4 A                 5 C                 6 E                 7 G",
  };
  for (int y = 1; y <= 5; ++y) EXPECT_EQ(Texto(y), glifos::Cp437(esperado[y - 1])) << "row " << y;
  EXPECT_EQ(Texto(6), "");
  EXPECT_EQ(m.altura, 3);
  EXPECT_EQ(m.filas, 5);
  EXPECT_EQ(m.columnas, 70);
  EXPECT_EQ(m.centroRaiz, 34);
  EXPECT_EQ(m.centroFondo, 4);  // A, the first on the lowest level
  // The last search (for G) lit its way: D, F, G and the lines between.
  ExpectCells(b.bytes, 34, 1, "1 D", kCamino);
  ExpectCells(b.bytes, 14, 3, "2 B", kNodo);
  ExpectCells(b.bytes, 54, 3, "3 F", kCamino);
  ExpectCells(b.bytes, 64, 5, "7 G", kCamino);
  EXPECT_EQ(Atributo(15, 2), kLinea);        // D to B
  EXPECT_EQ(Atributo(35, 2), kLineaCamino);  // the meeting under D
  EXPECT_EQ(Atributo(50, 2), kLineaCamino);  // D to F
  EXPECT_EQ(Atributo(50, 4), kLinea);        // F to E
  EXPECT_EQ(Atributo(60, 4), kLineaCamino);  // F to G
}

// Names typed in order make the diagonal they are, down to the right or
// down to the left.
TEST_F(Grafico, ChainsAreDiagonals) {
  struct Caso {
    std::initializer_list<const char*> nombres;
    std::vector<std::string> filas;
  };
  const Caso casos[] = {
      {{"A", "B", "C"},
       {"   1 A", "    └─────────┐", "             2 B", "              └─────────┐",
        "                       3 C"}},
      {{"C", "B", "A"},
       {"                       1 C", "              ┌─────────┘", "             2 B",
        "    ┌─────────┘", "   3 A"}},
  };
  for (const Caso& c : casos) {
    tree t;
    for (const char* n : c.nombres) ASSERT_NE(t.insert(n, "dir"), nullptr);
    const ArbolDibujado m = DibujaArbol(t, b.bytes, 0, 0, kAlto, kAncho);
    for (int y = 1; y <= 5; ++y)
      EXPECT_EQ(Texto(y), glifos::Cp437(c.filas[static_cast<std::size_t>(y - 1)])) << "row " << y;
    EXPECT_EQ(m.altura, 3);
  }
}

// The way of a lookup that finds its client, of one that fails (to where
// it stopped), and of a rename, which moves the client where its new name
// belongs.
TEST_F(Grafico, TheLastSearchIsLit) {
  Clientes({"D", "B", "F", "A", "C"});
  struct Caso {
    const char* buscado;
    std::vector<int> lit;  // the clients lit, by their number
  };
  // Slots across: A 0, B 1, C 2, D 3, F 4; numbers D 1, B 2, F 3, A 4, C 5.
  const int centro[] = {0, 34, 14, 44, 4, 24};
  const int fila[] = {0, 1, 3, 3, 5, 5};
  const Caso casos[] = {{"C", {1, 2, 5}}, {"Bz", {1, 2, 5}}, {"E", {1, 3}}, {"A", {1, 2, 4}}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.buscado);
    arbol.insert(c.buscado, nullptr);
    Dibuja();
    for (int n = 1; n <= 5; ++n) {
      const bool lit = std::find(c.lit.begin(), c.lit.end(), n) != c.lit.end();
      EXPECT_EQ(Atributo(1 + centro[n], fila[n]), lit ? kCamino : kNodo) << "client " << n;
    }
  }

  // B renamed H: C takes its place, and H hangs where its name belongs,
  // under F, its way lit.
  tree::nodo* cliente = arbol.insert("B", nullptr);
  ASSERT_EQ(arbol.renombra(cliente, "H", "dir"), 1);
  const ArbolDibujado m = Dibuja();
  const std::vector<std::string> esperado = {
      "                       1 D",
      "              ┌─────────┴─────────┐",
      "             5 C                 3 F",
      "    ┌─────────┘                   └─────────┐",
      "   4 A                                     2 H",
  };
  for (int y = 1; y <= 5; ++y) EXPECT_EQ(Texto(y), glifos::Cp437(esperado[y - 1])) << "row " << y;
  EXPECT_EQ(m.clientes, 5);
  ExpectCells(b.bytes, 44, 5, "2 H", kCamino);
  ExpectCells(b.bytes, 34, 3, "3 F", kCamino);
  ExpectCells(b.bytes, 14, 3, "5 C", kNodo);
}

// Only what the window shows is drawn, but everything that shows is: a
// client's label, and a line that crosses the window between clients
// outside it. Two views of the same drawing agree on every cell they
// share, wherever each starts, for trees of many shapes and the way of a
// search lit; the layout is made once for all of them.
TEST_F(Grafico, EveryViewShowsItsPartOfTheDrawing) {
  std::mt19937 azar(437);
  for (int forma = 0; forma < 6; ++forma) {
    SCOPED_TRACE("tree " + std::to_string(forma));
    tree t;
    std::vector<std::string> nombres;
    for (int i = 0; i < 40 + 30 * forma; ++i) {
      std::string n;
      for (int k = 0, largo = 1 + static_cast<int>(azar() % 4); k < largo; ++k)
        n += static_cast<char>('a' + azar() % (forma < 3 ? 26 : 3 + forma));
      if (forma == 5 && i < 30) n = std::string(1, static_cast<char>('A' + i));  // a chain first
      t.insert(n.c_str(), "dir");
      nombres.push_back(n);
    }
    t.insert(nombres[azar() % nombres.size()].c_str(), nullptr);  // the way of a search
    TrazadoArbol trazado;
    Buffer a, b2;
    const ArbolDibujado m = trazado.Dibuja(t, a.bytes, 0, 0, kAlto, kAncho);
    const int pasos[][2] = {{1, 0}, {0, 1}, {3, 7}, {2, 13}, {5, 0}};
    for (int fila = -1; fila < m.filas; fila += 2) {
      for (int columna = -7; columna < m.columnas; columna += 23) {
        trazado.Dibuja(t, a.bytes, fila, columna, kAlto, kAncho);
        for (const auto& [dy, dx] : pasos) {
          trazado.Dibuja(t, b2.bytes, fila + dy, columna + dx, kAlto, kAncho);
          for (int y = 1 + dy; y <= kAlto; ++y)
            for (int x = 1 + dx; x <= kAncho; ++x) {
              const int en = plat::cellOffset(x, y), otra = plat::cellOffset(x - dx, y - dy);
              ASSERT_TRUE(a.bytes[en] == b2.bytes[otra] && a.bytes[en + 1] == b2.bytes[otra + 1])
                  << "drawing row " << fila + y - 1 << ", cell " << columna + x - 1
                  << " from the view at " << fila << ", " << columna << ": '" << a.bytes[en]
                  << "' against '" << b2.bytes[otra] << "' seen from " << fila + dy << ", "
                  << columna + dx;
            }
        }
      }
    }
    EXPECT_EQ(trazado.trazados, 1);
  }
}

// A node's label: its number and as much of its name as the room
// between it and its neighbours on its level holds, halfway to each with
// a blank between; alone, the window's width.
TEST_F(Grafico, LabelsTakeTheRoomTheirLevelLeaves) {
  const struct {
    std::initializer_list<const char*> nombres;
    int fila;
    std::string texto;
  } kCasos[] = {
      {{"Maximiliano Fernandez de la Garza"}, 1, "1 Maximiliano Fernandez de la Garza"},
      {{"M", "Bartolome", "Zacarias"}, 3, "2 Bartolome         3 Zacarias"},
      {{"M", "Bartolome Fernandez Garza", "Zacarias"}, 3, "2 Bartolome Fe      3 Zacarias"},
      {{"M", "B", "Zacarias Fernandez de la Garza Montes"},
       3,
       "   2 B         3 Zacarias Fernandez de la Garza Montes"},
  };
  for (const auto& c : kCasos) {
    tree t;
    for (const char* n : c.nombres) ASSERT_NE(t.insert(n, "dir"), nullptr);
    DibujaArbol(t, b.bytes, 0, 0, kAlto, kAncho);
    EXPECT_EQ(Texto(c.fila), c.texto) << *c.nombres.begin();
  }
}

// A search that finds nothing marks the empty place where it stopped,
// below the level it reached, in its way's colours; the drawing grows a
// level's rows for a mark below the lowest one.
TEST_F(Grafico, AFailedSearchMarksWhereItStopped) {
  Clientes({"D", "B", "F"});
  EXPECT_EQ(Dibuja().filas, 3);
  arbol.insert("E", nullptr);  // D, F, and F has no left child
  const ArbolDibujado m = Dibuja();
  EXPECT_EQ(m.filas, 5);
  EXPECT_EQ(Texto(4), glifos::Cp437("                     ┌──┘"));
  EXPECT_EQ(Texto(5), glifos::Cp437("                     ♦"));
  EXPECT_EQ(Atributo(22, 4), kLineaCamino);
  EXPECT_EQ(Atributo(22, 5), kCamino);
  arbol.insert("D", nullptr);  // found: no mark
  Dibuja();
  EXPECT_EQ(Texto(5), "");
}

// What a step of step mode lights instead: the way it went, the client it
// looks at, the empty place it points to.
TEST_F(Grafico, AStepLightsItsOwnWay) {
  Clientes({"D", "B", "F"});
  arbol.insert("B", nullptr);
  tree::nodo* d = arbol.insert("D", nullptr);
  tree::nodo* f = arbol.insert("F", nullptr);
  TrazadoArbol trazado;
  TrazadoArbol::Resalte r;
  r.camino = {d};
  r.foco = f;
  r.vacio = true;
  r.padre = f;
  r.izquierda = false;
  trazado.Dibuja(arbol, b.bytes, 0, 0, kAlto, kAncho, &r);
  const unsigned char kFoco = A(WHITE, RED);
  ExpectCells(b.bytes, 14, 1, "1 D", kCamino);
  ExpectCells(b.bytes, 4, 3, "2 B", kNodo);
  ExpectCells(b.bytes, 24, 3, "3 F", kFoco);
  EXPECT_EQ(Texto(4), glifos::Cp437("                        └──┐"));
  EXPECT_EQ(Texto(5), glifos::Cp437("                           ♦"));
  EXPECT_EQ(Atributo(28, 5), kFoco);
  int fila = 0, centro = 0;
  ASSERT_TRUE(trazado.Posicion(arbol, f, fila, centro));
  EXPECT_EQ(fila, 2);
  EXPECT_EQ(centro, 24);
}

// Every client number used, in one chain: drawn at its top and at its
// far end, on a stack far smaller than one frame per level would need.
TEST_F(Grafico, DeepestChainOnASmallStack) {
  for (const bool creciente : {true, false}) {
    SCOPED_TRACE(creciente ? "names typed in order" : "names typed backwards");
    tree t;
    Cadena(t, 32767, creciente);
    ArbolDibujado arriba, abajo;
    const int fondo = 2 * 32767 - 1 - kAlto;
    // The root's slot and the last client's, at opposite ends across.
    const int lejos = 32766 * ArbolDibujado::kAnchoNodo;
    EnPilaPequena(64 * 1024, [&] {
      arriba = DibujaArbol(t, b.bytes, 0, creciente ? 0 : lejos, kAlto, kAncho);
    });
    EXPECT_EQ(arriba.clientes, 32767);
    EXPECT_EQ(arriba.altura, 32767);
    EXPECT_EQ(arriba.filas, 65533);
    EXPECT_EQ(arriba.columnas, 327670);
    EXPECT_EQ(arriba.centroRaiz, creciente ? 4 : 327664);
    EXPECT_EQ(Texto(1), "   1 " + NombreEnCadena(creciente ? 0 : 32766));

    EnPilaPequena(64 * 1024, [&] {
      abajo = DibujaArbol(t, b.bytes, fondo, creciente ? lejos : 0, kAlto, kAncho);
    });
    EXPECT_EQ(abajo.centroFondo, creciente ? 327664 : 4);
    // The last row shows the last client typed, at the chain's far end.
    EXPECT_EQ(Texto(kAlto), " 32767 " + NombreEnCadena(creciente ? 32766 : 0));
  }
}

}  // namespace
