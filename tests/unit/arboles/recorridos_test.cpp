// The four walks: their orders for trees of several shapes, the same from
// the tree and from the drawing's layout, the numbers drawn in front of the
// labels, and a chain as deep as the client numbers go, walked and drawn
// on a small stack.
#include "recorridos.h"

#include <string>
#include <vector>

#include "arbol.h"
#include "arboles_fixture.h"

using namespace utils;

namespace {

using arboles::Recorrido;

constexpr Recorrido kTodos[] = {Recorrido::kEnOrden, Recorrido::kPreorden, Recorrido::kPostorden,
                                Recorrido::kPorNiveles};

// Walk `r` of the tree itself: `visita(n, espera)` told each client and
// those waiting.
template <class F>
void Recorre(const tree& t, Recorrido r, F visita) {
  arboles::Recorre(
      r, static_cast<const tree::nodo*>(t.raiz), static_cast<const tree::nodo*>(nullptr),
      [](const tree::nodo* n) {
        return std::pair{n->left, n->right};
      },
      [&](const arboles::EnEspera<const tree::nodo*>& e, arboles::Motivo,
          const arboles::Espera<const tree::nodo*>& w) {
        visita(*e.n, w);
        return true;
      });
}

// The names in the order walk `r` visits them.
std::vector<std::string> Orden(const tree& t, Recorrido r) {
  std::vector<std::string> v;
  Recorre(t, r, [&](const tree::nodo& n, const auto&) { v.emplace_back(n.nombre); });
  return v;
}

std::vector<std::string> Nombres(const std::vector<const tree::nodo*>& v) {
  std::vector<std::string> n;
  for (const tree::nodo* c : v) n.emplace_back(c->nombre);
  return n;
}

class Recorridos : public HeadlessTest {};

TEST_F(Recorridos, CadaOrdenEnArbolesDeVariasFormas) {
  using V = std::vector<std::string>;
  const struct {
    std::vector<const char*> nombres;  // in the order they are made
    V enOrden, preorden, postorden, porNiveles;
  } kCasos[] = {
      {{}, {}, {}, {}, {}},
      {{"M"}, {"M"}, {"M"}, {"M"}, {"M"}},
      // Four levels, leaves on both sides and a one-child client each way.
      {{"M", "F", "T", "B", "H", "P", "X", "A", "G", "K", "R"},
       {"A", "B", "F", "G", "H", "K", "M", "P", "R", "T", "X"},
       {"M", "F", "B", "A", "H", "G", "K", "T", "P", "R", "X"},
       {"A", "B", "G", "K", "H", "F", "R", "P", "X", "T", "M"},
       {"M", "F", "T", "B", "H", "P", "X", "A", "G", "K", "R"}},
      // Chains down to the right and down to the left.
      {{"A", "B", "C"}, {"A", "B", "C"}, {"A", "B", "C"}, {"C", "B", "A"}, {"A", "B", "C"}},
      {{"C", "B", "A"}, {"A", "B", "C"}, {"C", "B", "A"}, {"A", "B", "C"}, {"C", "B", "A"}},
      // A zigzag.
      {{"A", "E", "B", "D", "C"},
       {"A", "B", "C", "D", "E"},
       {"A", "E", "B", "D", "C"},
       {"C", "D", "B", "E", "A"},
       {"A", "E", "B", "D", "C"}},
  };
  for (const auto& c : kCasos) {
    tree t;
    for (const char* n : c.nombres) ASSERT_NE(t.insert(n, "dir"), nullptr);
    TrazadoArbol trazado;
    const V* esperado[] = {&c.enOrden, &c.preorden, &c.postorden, &c.porNiveles};
    for (int i = 0; i < 4; ++i) {
      SCOPED_TRACE(arboles::NombreRecorrido(kTodos[i]));
      EXPECT_EQ(Orden(t, kTodos[i]), *esperado[i]);
      // The drawing numbers its slots by the same walk.
      EXPECT_EQ(Nombres(trazado.Visitados(t, kTodos[i], 100)), *esperado[i]);
      EXPECT_EQ(Nombres(trazado.Visitados(t, kTodos[i], 2)).size(),
                std::min<std::size_t>(2, esperado[i]->size()));
    }
  }
}

// Those each walk keeps waiting: for a walk on a stack its top first, for
// the walk by levels the queue's front first.
TEST_F(Recorridos, LosQueEsperan) {
  tree t;
  for (const char* n : {"M", "F", "T", "B", "H"}) ASSERT_NE(t.insert(n, "dir"), nullptr);
  const auto espera = [&](Recorrido r) {
    std::vector<std::string> v;
    Recorre(t, r, [&](const tree::nodo& n, const arboles::Espera<const tree::nodo*>& w) {
      std::string s = std::string(n.nombre) + ":";
      for (std::size_t i = 0; i < w.size(); ++i) s += std::string(" ") + w[i]->nombre;
      v.push_back(s);
    });
    return v;
  };
  using V = std::vector<std::string>;
  EXPECT_EQ(espera(Recorrido::kEnOrden), (V{"B: F M", "F: M", "H: M", "M:", "T:"}));
  EXPECT_EQ(espera(Recorrido::kPreorden), (V{"M: T", "F: H T", "B: H T", "H: T", "T:"}));
  EXPECT_EQ(espera(Recorrido::kPostorden), (V{"B: F M", "H: F M", "F: M", "T: M", "M:"}));
  EXPECT_EQ(espera(Recorrido::kPorNiveles), (V{"M: F T", "F: T B H", "T: B H", "B: H", "H:"}));
}

// The walk's number in front of each label, white on magenta; a label
// keeps the room its level leaves, the number first. Only the first
// `hasta` clients of the walk are numbered.
TEST_F(Recorridos, LosNumerosEnElDibujo) {
  tree t;
  for (const char* n : {"D", "B", "F", "A", "C", "E", "G"}) ASSERT_NE(t.insert(n, "dir"), nullptr);
  Buffer b{'#', 0x00};
  TrazadoArbol trazado;
  const TrazadoArbol::Numeros postorden{Recorrido::kPostorden};
  trazado.Dibuja(t, b.bytes, 0, 0, 20, 78, nullptr, &postorden);
  const auto fila = [&](int y) {
    std::string s = TextoEn(b.bytes, y, 1, 78);
    return s.erase(s.find_last_not_of(' ') + 1);
  };
  const auto en = [](int columna, const char* t) { return std::string(columna - 1, ' ') + t; };
  // Each label centred as before, two cells wider.
  EXPECT_EQ(fila(1), en(33, "7 1 D"));
  EXPECT_EQ(fila(3), en(13, "3 2 B") + std::string(35, ' ') + "6 3 F");
  EXPECT_EQ(fila(5), en(3, "1 4 A") + en(16, "2 5 C") + en(16, "4 6 E") + en(16, "5 7 G"));
  ExpectCells(b.bytes, 33, 1, "7", A(WHITE, MAGENTA));
  ExpectCells(b.bytes, 34, 1, " 1 D", A(BLACK, CYAN));  // the way to G, the last made
  ExpectCells(b.bytes, 3, 5, "1", A(WHITE, MAGENTA));
  ExpectCells(b.bytes, 4, 5, " 4 A", A(YELLOW, BLUE));
  // The first three only, as a step shows them.
  const TrazadoArbol::Numeros tres{Recorrido::kPostorden, 3};
  trazado.Dibuja(t, b.bytes, 0, 0, 20, 78, nullptr, &tres);
  EXPECT_EQ(fila(1), en(34, "1 D"));
  EXPECT_EQ(fila(3), en(13, "3 2 B") + std::string(36, ' ') + "3 F");
}

// Every walk of a chain of 32,767 clients, up and down, on a small stack:
// all are visited, in the order the walk gives; the drawing numbers them
// as well, and draws the deep end with its numbers.
TEST_F(Recorridos, UnaCadenaDeCadaNumeroEnPilaPequena) {
  constexpr int kClientes = 32767;
  for (const bool creciente : {true, false}) {
    EnPilaPequena(256 * 1024, [&] {
      tree t;
      Cadena(t, kClientes, creciente);
      TrazadoArbol trazado;
      for (const Recorrido r : kTodos) {
        SCOPED_TRACE(arboles::NombreRecorrido(r));
        int vistos = 0;
        std::string primero, ultimo;
        Recorre(t, r, [&](const tree::nodo& n, const auto&) {
          if (vistos++ == 0) primero = n.nombre;
          ultimo = n.nombre;
        });
        EXPECT_EQ(vistos, kClientes);
        // From the root down the chain, or from its far end up.
        const std::string raiz = t.raiz->nombre;
        const bool desdeLaRaiz = r == Recorrido::kPreorden || r == Recorrido::kPorNiveles ||
                                 (r == Recorrido::kEnOrden && creciente);
        EXPECT_EQ(desdeLaRaiz ? primero : ultimo, raiz);
        const auto v = trazado.Visitados(t, r, 1);
        ASSERT_EQ(v.size(), 1u);
        EXPECT_EQ(std::string(v[0]->nombre), primero);
      }
      // The deep end: in order the last client up the chain, the first down.
      Buffer b;
      const TrazadoArbol::Numeros enOrden{Recorrido::kEnOrden};
      const ArbolDibujado m = trazado.Dibuja(t, b.bytes, 0, 0, 20, 78, nullptr, &enOrden);
      trazado.Dibuja(t, b.bytes, m.filas - 20, creciente ? m.columnas - 78 : 0, 20, 78, nullptr,
                     &enOrden);
      const std::string fondo = TextoEn(b.bytes, 20, 1, 78);
      const std::string esperado = creciente ? "32767 32767 " + NombreEnCadena(kClientes - 1)
                                             : "1 32767 " + NombreEnCadena(0);
      EXPECT_NE(fondo.find(esperado), std::string::npos) << fondo;
    });
  }
}

}  // namespace
