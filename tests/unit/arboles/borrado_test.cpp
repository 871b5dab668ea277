// A client taken out of the tree: a leaf, a client with one child on
// either side, one with two (its next name up a leaf, or with a right
// child of its own, or its right child itself), the root in each case; the
// shape, the order and the numbers after each; and a chain as deep as the
// client numbers go, taken from both ends on a small stack.
#include <map>
#include <string>
#include <vector>

#include "arbol.h"
#include "arboles_fixture.h"

namespace {

// A subtree written out: a client's name, and its two subtrees in brackets
// when it has a child ("." for an empty one). Small trees only: it recurses.
std::string Forma(const tree::nodo* n) {
  if (n == nullptr) return ".";
  if (n->left == nullptr && n->right == nullptr) return n->nombre;
  return std::string(n->nombre) + "(" + Forma(n->left) + "," + Forma(n->right) + ")";
}

std::vector<std::string> EnOrden(tree& t) {
  std::vector<std::string> v;
  t.recorre([&](tree::nodo& n) { v.emplace_back(n.nombre); });
  return v;
}

// Eleven clients on four levels:
//            M
//        F       T
//      B   H   P   X
//     A   G K   R
const std::vector<const char*> kOnce = {"M", "F", "T", "B", "H", "P", "X", "A", "G", "K", "R"};

class Borrado : public HeadlessTest {};

TEST_F(Borrado, CadaCasoDejaElArbolOrdenado) {
  const struct {
    const char* que;
    std::vector<const char*> nombres;  // in the order they are made
    const char* quita;
    const char* forma;  // afterwards
  } kCasos[] = {
      {"a leaf", kOnce, "A", "M(F(B,H(G,K)),T(P(.,R),X))"},
      {"one child, on its left", kOnce, "B", "M(F(A,H(G,K)),T(P(.,R),X))"},
      {"one child, on its right", kOnce, "P", "M(F(B(A,.),H(G,K)),T(R,X))"},
      {"two children, the next name up a leaf", kOnce, "F", "M(G(B(A,.),H(.,K)),T(P(.,R),X))"},
      {"two children, the next name up its right child", kOnce, "T",
       "M(F(B(A,.),H(G,K)),X(P(.,R),.))"},
      {"the root, two children, the next name up with a right child", kOnce, "M",
       "P(F(B(A,.),H(G,K)),T(R,X))"},
      {"the root, a leaf", {"M"}, "M", "."},
      {"the root, one child on its left", {"M", "F", "B"}, "M", "F(B,.)"},
      {"the root, one child on its right", {"M", "T", "X"}, "M", "T(.,X)"},
      {"the root, two children, the next name up a leaf", {"M", "F", "T"}, "M", "T(F,.)"},
  };
  for (const auto& c : kCasos) {
    SCOPED_TRACE(c.que);
    tree t;
    std::map<std::string, int> numeros;
    tree::nodo* quien = nullptr;
    for (const char* n : c.nombres) {
      tree::nodo* k = t.insert(n, "dir");
      ASSERT_NE(k, nullptr);
      const date f{};
      if (std::string(n) != c.quita)
        k->facturas.insert("c", "d", 1, 1, &f);  // kept with their clients
      else
        quien = k;
      numeros[n] = k->numero;
    }
    const int siguiente = t.clientes;
    const unsigned long cambios = t.cambios;
    t.borra(quien);
    EXPECT_EQ(Forma(t.raiz), c.forma);
    // The others in name order, each with its number, address and invoice.
    numeros.erase(c.quita);
    std::vector<std::string> quedan;
    for (const auto& [n, numero] : numeros) quedan.push_back(n);
    EXPECT_EQ(EnOrden(t), quedan);
    for (const auto& [n, numero] : numeros) {
      const tree::nodo* k = t.insert(n.c_str(), nullptr);
      ASSERT_NE(k, nullptr) << n;
      EXPECT_EQ(k->numero, numero) << n;
      EXPECT_STREQ(k->addr, "dir");
      EXPECT_EQ(t.cuenta(k), 1) << n;
    }
    EXPECT_EQ(t.insert(c.quita, nullptr), nullptr);
    // Its number is not given again; the drawing is laid out afresh.
    EXPECT_EQ(t.clientes, siguiente);
    EXPECT_EQ(t.cambios, cambios + 1);
    EXPECT_EQ(t.insert(c.quita, "otra")->numero, siguiente);
  }
}

// A chain as deep as the numbers go, taken from its top and from its
// bottom, up and down: no step of it recurses.
TEST_F(Borrado, UnaCadenaDeCadaNumeroPorAmbosExtremos) {
  constexpr int kClientes = 32767;
  for (const bool creciente : {true, false}) {
    EnPilaPequena(256 * 1024, [&] {
      tree t;
      Cadena(t, kClientes, creciente);
      tree::nodo* raiz = t.raiz;
      tree::nodo* segundo = creciente ? raiz->right : raiz->left;
      t.borra(raiz);
      EXPECT_EQ(t.raiz, segundo);
      const int fondo = creciente ? kClientes - 1 : 0;
      tree::nodo* ultimo = t.insert(NombreEnCadena(fondo).c_str(), nullptr);
      ASSERT_NE(ultimo, nullptr);
      const tree::nodo* penultimo =
          t.insert(NombreEnCadena(creciente ? fondo - 1 : 1).c_str(), nullptr);
      t.borra(ultimo);
      EXPECT_EQ(penultimo->left, nullptr);
      EXPECT_EQ(penultimo->right, nullptr);
      int vistos = 0;
      t.recorre([&](tree::nodo&) { ++vistos; });
      EXPECT_EQ(vistos, kClientes - 2);
      EXPECT_EQ(t.insert(NombreEnCadena(fondo).c_str(), nullptr), nullptr);
    });
  }
}

}  // namespace
