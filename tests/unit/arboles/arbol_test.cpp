// The clients and their invoices: numbering, lookups that create nothing,
// the order of names and of invoice lists, the owner of an invoice, the
// rename that moves a client, the number limits, and a chain of clients as
// deep as the numbers go, walked on a small stack.

#include "arbol.h"

#include <cstring>
#include <string>
#include <vector>

#include "arboles_fixture.h"

namespace {

class Arbol : public HeadlessTest {
 protected:
  tree::nodo* Alta(const char* nombre, const char* addr = "calle") {
    return arbol.insert(nombre, addr);
  }
  void Factura(tree::nodo* c) {
    const date f{1998, 5, 3};
    ASSERT_EQ(c->facturas.insert("cod", "desc", 150, 3, &f), 1);
  }
  // The names in the order of the walk.
  std::vector<std::string> Nombres() {
    std::vector<std::string> v;
    arbol.recorre([&](tree::nodo& n) { v.emplace_back(n.nombre); });
    return v;
  }
  // The invoice numbers in list order, after checking that the ring is
  // linked the same both ways.
  static std::vector<int> Numeros(const lista& l) {
    std::vector<int> v;
    l.recorre([&](lista::nodo& n) {
      EXPECT_EQ(n.right->left, &n);
      EXPECT_EQ(n.left->right, &n);
      v.push_back(n.numero);
    });
    return v;
  }

  tree arbol;
};

TEST_F(Arbol, ClientsAreNumberedInOrderOfCreationAndHungByName) {
  EXPECT_EQ(arbol.raiz, nullptr);
  EXPECT_EQ(arbol.clientes, 1);
  tree::nodo* perez = Alta("Perez");
  tree::nodo* alba = Alta("Alba");
  tree::nodo* zamora = Alta("Zamora");
  EXPECT_EQ(perez->numero, 1);
  EXPECT_EQ(alba->numero, 2);
  EXPECT_EQ(zamora->numero, 3);
  EXPECT_EQ(arbol.raiz, perez);
  EXPECT_EQ(perez->left, alba);
  EXPECT_EQ(perez->right, zamora);
  EXPECT_EQ(arbol.clientes, 4);
}

// A lookup finds, and never creates; creating an existing name gives the
// client that has it, its address unchanged and no number used.
TEST_F(Arbol, LookupsCreateNothing) {
  EXPECT_EQ(arbol.insert("Perez", nullptr), nullptr);
  EXPECT_EQ(arbol.raiz, nullptr);
  tree::nodo* perez = Alta("Perez", "Reforma 1");
  EXPECT_EQ(arbol.insert("Alba", nullptr), nullptr);
  EXPECT_EQ(arbol.insert("Perez", nullptr), perez);
  EXPECT_EQ(Alta("Perez", "otra"), perez);
  EXPECT_STREQ(perez->addr, "Reforma 1");
  EXPECT_EQ(arbol.clientes, 2);
  EXPECT_EQ(perez->left, nullptr);
  EXPECT_EQ(perez->right, nullptr);
}

// Names compare as bytes: case counts, a prefix comes first, and the
// letters above 127 of code page 437 come after every ASCII letter.
TEST_F(Arbol, NamesCompareByteByByte) {
  struct Case {
    std::vector<const char*> creados;
    std::vector<std::string> orden;
  };
  const Case cases[] = {
      {{"ana", "Ana"}, {"Ana", "ana"}},
      {{"alvarez", "Zapata"}, {"Zapata", "alvarez"}},
      {{"Perez", "Pere", "Perez "}, {"Pere", "Perez", "Perez "}},
      {{"Zoe",
        "\xA5"
        "and\xA3",
        "Muoz", "Mu\xA4oz"},
       {"Muoz", "Mu\xA4oz", "Zoe",
        "\xA5"
        "and\xA3"}},
  };
  for (const Case& c : cases) {
    tree t;
    for (const char* n : c.creados) ASSERT_NE(t.insert(n, "x"), nullptr);
    std::vector<std::string> v;
    t.recorre([&](tree::nodo& n) { v.emplace_back(n.nombre); });
    EXPECT_EQ(v, c.orden);
  }
  tree t;
  tree::nodo* ana = t.insert("ana", "x");
  EXPECT_EQ(t.insert("Ana", "x"), ana->left);
}

// Names and texts keep at most 40 characters.
TEST_F(Arbol, TextsKeepFortyCharacters) {
  const std::string largo(50, 'n');
  tree::nodo* c = Alta(largo.c_str(), largo.c_str());
  EXPECT_EQ(std::string(c->nombre), largo.substr(0, 40));
  EXPECT_EQ(std::string(c->addr), largo.substr(0, 40));
}

TEST_F(Arbol, InvoiceNumbersAreSharedAndNeverGivenTwice) {
  tree::nodo* a = Alta("A");
  tree::nodo* b = Alta("B");
  Factura(a);
  Factura(b);
  Factura(a);
  EXPECT_EQ(Numeros(a->facturas), (std::vector<int>{1, 3}));
  EXPECT_EQ(Numeros(b->facturas), (std::vector<int>{2}));
  EXPECT_EQ(a->facturas.remove(3), 1);
  Factura(b);
  EXPECT_EQ(Numeros(b->facturas), (std::vector<int>{2, 4}));
  EXPECT_EQ(registro, 5);
  EXPECT_EQ(arbol.cuenta(a), 1);
  EXPECT_EQ(arbol.cuenta(b), 2);
}

TEST_F(Arbol, AnInvoiceKeepsWhatItWasGiven) {
  tree::nodo* a = Alta("A");
  const date f{1998, 5, 3};
  const std::string largo(45, 'c');
  ASSERT_EQ(a->facturas.insert(largo.c_str(), "Tornillo", 4294967295u, 32767, &f), 1);
  const lista::nodo* n = a->facturas.actual;
  EXPECT_EQ(std::string(n->dato1), largo.substr(0, 40));
  EXPECT_STREQ(n->dato2, "Tornillo");
  EXPECT_EQ(n->dato3, 4294967295u);
  EXPECT_EQ(n->dato4, 32767);
  EXPECT_EQ(n->fecha.da_year, 1998);
  EXPECT_EQ(n->fecha.da_day, 5);
  EXPECT_EQ(n->fecha.da_mon, 3);
}

// A list reads oldest first from the right of `actual`; removing `actual`
// makes the oldest the current node, and a later invoice follows it.
TEST_F(Arbol, ListOrderAfterRemovals) {
  struct Paso {
    int quita;  // 0: add the next invoice
    std::vector<int> lee;
    int actual;  // 0: empty
  };
  const std::vector<std::vector<Paso>> cases = {
      {{0, {1}, 1}, {0, {1, 2}, 2}, {0, {1, 2, 3}, 3}, {3, {2, 1}, 1}, {0, {2, 1, 4}, 4}},
      {{0, {1}, 1}, {0, {1, 2}, 2}, {0, {1, 2, 3}, 3}, {1, {2, 3}, 3}, {0, {2, 3, 4}, 4}},
      {{0, {1}, 1}, {0, {1, 2}, 2}, {0, {1, 2, 3}, 3}, {2, {1, 3}, 3}, {3, {1}, 1}},
      {{0, {1}, 1}, {1, {}, 0}, {0, {2}, 2}},
      {{0, {1}, 1}, {0, {1, 2}, 2}, {2, {1}, 1}, {1, {}, 0}},
  };
  for (const auto& pasos : cases) {
    registro = 1;
    lista l;
    for (const Paso& p : pasos) {
      if (p.quita == 0) {
        const date f{};
        ASSERT_EQ(l.insert("c", "d", 1, 1, &f), 1);
      } else {
        ASSERT_EQ(l.remove(p.quita), 1);
      }
      EXPECT_EQ(Numeros(l), p.lee);
      EXPECT_EQ(l.cuenta(), static_cast<int>(p.lee.size()));
      EXPECT_EQ(l.actual == nullptr ? 0 : l.actual->numero, p.actual);
    }
  }
}

TEST_F(Arbol, RemovingAnAbsentNumberChangesNothing) {
  lista l;
  EXPECT_EQ(l.remove(1), 0);
  EXPECT_EQ(l.cuenta(), 0);
  const date f{};
  l.insert("c", "d", 1, 1, &f);
  l.insert("c", "d", 1, 1, &f);
  for (int n : {0, -1, 3, 65537}) EXPECT_EQ(l.remove(n), 0) << n;
  EXPECT_EQ(Numeros(l), (std::vector<int>{1, 2}));
}

// The owner of an invoice is found wherever it sits; numbers no list
// holds find nobody.
TEST_F(Arbol, TheOwnerOfAnInvoice) {
  tree::nodo* m = Alta("M");
  tree::nodo* c = Alta("C");
  tree::nodo* t = Alta("T");
  tree::nodo* a = Alta("A");
  tree::nodo* e = Alta("E");
  for (tree::nodo* n : {a, e, t, m, c, e}) Factura(n);
  EXPECT_EQ(arbol.busca(1), a);
  EXPECT_EQ(arbol.busca(2), e);
  EXPECT_EQ(arbol.busca(6), e);
  EXPECT_EQ(arbol.busca(4), m);
  EXPECT_EQ(arbol.busca(c, 3), nullptr);
  EXPECT_EQ(arbol.busca(c, 2), e);
  for (int n : {0, -1, 7, 65537, -65535}) EXPECT_EQ(arbol.busca(n), nullptr) << n;
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"A", "C", "E", "M", "T"}));
  // The walk left no thread behind.
  EXPECT_EQ(a->right, nullptr);
  EXPECT_EQ(e->right, nullptr);
}

// A renamed client is hung where its new name belongs, with its number,
// address and invoices; a name another client has is refused.
TEST_F(Arbol, RenameMovesTheClient) {
  struct Case {
    const char* de;
    const char* a;
    std::vector<std::string> orden;
  };
  const Case cases[] = {
      {"M", "Z", {"A", "C", "E", "R", "T", "Z"}},  // the root, two children
      {"A", "N", {"C", "E", "M", "N", "R", "T"}},  // a leaf
      {"T", "B", {"A", "B", "C", "E", "M", "R"}},  // one child
      {"C", "C", {"A", "C", "E", "M", "R", "T"}},  // its own name
  };
  for (const Case& k : cases) {
    tree t;
    tree::nodo* quien = nullptr;
    for (const char* n : {"M", "C", "T", "A", "E", "R"}) {
      tree::nodo* c = t.insert(n, "dir");
      if (std::strcmp(n, k.de) == 0) quien = c;
    }
    const date f{};
    quien->facturas.insert("c", "d", 1, 1, &f);
    const int numero = quien->numero;
    ASSERT_EQ(t.renombra(quien, k.a, "nueva"), 1) << k.de;
    std::vector<std::string> v;
    t.recorre([&](tree::nodo& n) { v.emplace_back(n.nombre); });
    EXPECT_EQ(v, k.orden) << k.de << " -> " << k.a;
    EXPECT_EQ(t.insert(k.a, nullptr), quien);
    EXPECT_EQ(quien->numero, numero);
    EXPECT_STREQ(quien->addr, "nueva");
    EXPECT_EQ(t.cuenta(quien), 1);
    EXPECT_EQ(t.clientes, 7);
  }
  tree::nodo* perez = Alta("Perez");
  Alta("Alba");
  EXPECT_EQ(arbol.renombra(perez, "Alba", "x"), 0);
  EXPECT_STREQ(perez->nombre, "Perez");
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Alba", "Perez"}));
}

// The numbers stop at 32767: the client or invoice that would pass it is
// refused with a beep, and nothing changes.
TEST_F(Arbol, NumbersStopAt32767) {
  arbol.clientes = 32767;
  tree::nodo* ultimo = Alta("Ultimo");
  ASSERT_NE(ultimo, nullptr);
  EXPECT_EQ(ultimo->numero, 32767);
  EXPECT_EQ(hl.beeps, 0);
  EXPECT_EQ(Alta("Otro"), nullptr);
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(arbol.insert("Otro", nullptr), nullptr);
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Ultimo"}));

  registro = 32767;
  Factura(ultimo);
  EXPECT_EQ(ultimo->facturas.actual->numero, 32767);
  const date f{};
  EXPECT_EQ(ultimo->facturas.insert("c", "d", 1, 1, &f), 0);
  EXPECT_EQ(hl.beeps, 2);
  EXPECT_EQ(Numeros(ultimo->facturas), (std::vector<int>{32767}));
}

// Without memory nothing is created and no number is used.
TEST_F(Arbol, WithoutMemoryNothingIsCreated) {
  hl.failAllocation(1);
  EXPECT_EQ(Alta("Perez"), nullptr);
  EXPECT_EQ(arbol.raiz, nullptr);
  EXPECT_EQ(arbol.clientes, 1);
  tree::nodo* p = Alta("Perez");
  hl.failAllocation(1);
  const date f{};
  EXPECT_EQ(p->facturas.insert("c", "d", 1, 1, &f), 0);
  EXPECT_EQ(registro, 1);
  EXPECT_EQ(p->facturas.actual, nullptr);
  EXPECT_EQ(hl.beeps, 0);
}

// Names typed in order make a chain as deep as there are clients: it is
// built, searched, walked, renamed and released without recursion.
TEST_F(Arbol, AChainOfEveryNumberOnASmallStack) {
  constexpr int kClientes = 32767;
  for (const bool creciente : {true, false}) {
    EnPilaPequena(256 * 1024, [&] {
      tree t;
      // All but the last hung at once; the last inserted at the far end.
      Cadena(t, kClientes - 1, creciente, creciente ? 0 : 1);
      const int k = creciente ? kClientes - 1 : 0;
      tree::nodo* ultimo = t.insert(NombreEnCadena(k).c_str(), "dir");
      ASSERT_NE(ultimo, nullptr);
      int hondo = 0;
      for (const tree::nodo* p = t.raiz; p != ultimo; p = creciente ? p->right : p->left) ++hondo;
      EXPECT_EQ(hondo, kClientes - 1);
      EXPECT_EQ(ultimo->numero, kClientes);
      EXPECT_EQ(t.insert("x", "dir"), nullptr);  // the numbers are used up
      const date f{};
      ultimo->facturas.insert("c", "d", 1, 1, &f);
      EXPECT_EQ(t.busca(registro - 1), ultimo);
      int vistos = 0;
      std::string antes;
      t.recorre([&](tree::nodo& n) {
        EXPECT_LT(antes, std::string(n.nombre));
        antes = n.nombre;
        ++vistos;
      });
      EXPECT_EQ(vistos, kClientes);
      // The deepest client moves to the other end of the chain.
      ASSERT_EQ(t.renombra(ultimo, creciente ? " " : "\xFF", "dir"), 1);
      EXPECT_EQ(creciente ? t.raiz->left : t.raiz->right, ultimo);
      EXPECT_EQ(t.busca(registro - 1), ultimo);
    });
  }
}

}  // namespace
