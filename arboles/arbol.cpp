/*
 * Searches, grows and reshapes the client tree with loops that carry the address of the link to
 * rewrite, so the root and a child link are handled alike. insert serves as both lookup and
 * creation; renombra uses it as a lookup, then detaches the client with quita and hangs it again
 * with cuelga, while borra detaches through the same quita. When testigo is set, these operations
 * and the invoice search report their steps to it, whereas encuentra reports nothing.
 */
#include "arbol.h"

#include "utils.h"

using utils::beep;
using utils::Nuevo;

int tree::Compara(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  while (*x != 0 && *x == *y) ++x, ++y;
  // The terminating zero takes part in the difference: "ab" against "abc" gives 0 - 99 = -99, so
  // the prefix sorts lower.
  return static_cast<int>(*x) - static_cast<int>(*y);
}

tree::tree() { registro = 1; }

tree::~tree() {
  // Rotates each left child up until the root has none, then frees the
  // root: every node is freed once, without a stack.
  while (raiz != nullptr) {
    if (nodo* l = raiz->left) {
      // The names between l and the root hang right of l, so they move to the root's left and the
      // order holds.
      raiz->left = l->right;
      l->right = raiz;
      raiz = l;
    } else {
      nodo* r = raiz->right;
      delete raiz;
      raiz = r;
    }
  }
}

tree::nodo* tree::maketree(const char* nombre, const char* addr) {
  if (ClientesAgotados()) {
    beep();
    return nullptr;
  }
  nodo* n = Nuevo<nodo>();
  if (n == nullptr) return nullptr;
  CopiaTexto(n->nombre, nombre);
  CopiaTexto(n->addr, addr);
  // The number is taken only once the node exists, so a failed allocation uses none up.
  n->numero = static_cast<std::int16_t>(clientes++);
  return n;
}

tree::nodo* tree::encuentra(const char* nombre, nodo** padre) const {
  nodo* arriba = nullptr;
  for (nodo* p = raiz; p != nullptr;) {
    const int c = Compara(nombre, p->nombre);
    if (c == 0) return p;
    arriba = p;
    p = c < 0 ? p->left : p->right;
  }
  // Written only when the search fails; on a match the caller's pointer keeps its old value.
  if (padre != nullptr) *padre = arriba;
  return nullptr;
}

tree::nodo* tree::insert(const char* nombre, const char* addr) {
  CopiaTexto(buscado, nombre);
  nodo** enlace = &raiz;
  nodo* padre = nullptr;
  int c = 0;
  for (nodo* p = raiz; p != nullptr;) {
    c = Compara(nombre, p->nombre);
    if (testigo != nullptr) testigo->Compara(*p, c);
    if (c == 0) return p;
    padre = p;
    enlace = c < 0 ? &p->left : &p->right;
    p = *enlace;
  }
  // In an empty tree c is still 0 and padre null, so the side reported is false.
  if (testigo != nullptr) testigo->Vacio(padre, c < 0);
  if (addr == nullptr) return nullptr;
  nodo* n = maketree(nombre, addr);
  if (n == nullptr) return nullptr;
  if (testigo != nullptr) testigo->Enlace(*enlace);
  *enlace = n;
  return n;
}

tree::nodo* tree::busca(int numero) { return busca(raiz, numero); }

// Invoice numbers are unique, so the order of the walk does not change
// which client is found.
tree::nodo* tree::busca(nodo* desde, int numero) {
  nodo* hallado = nullptr;
  recorre(desde, [&](nodo& n) {
    // The walk can't be cut short, since recorre must still remove its threads; the remaining
    // visits just return.
    if (hallado != nullptr) return;
    if (testigo == nullptr) {
      if (n.facturas.busca(numero) != 0) hallado = &n;
      return;
    }
    testigo->Visita(n);
    n.facturas.recorre([&](const lista::nodo& f) {
      if (hallado != nullptr) return;
      testigo->Mira(n, f);
      if (f.numero == numero) hallado = &n;
    });
  });
  return hallado;
}

// Each link is told to the witness, if any, before it is written.
void tree::Escribe(nodo*& enlace, nodo* valor) {
  if (testigo != nullptr) testigo->Enlace(enlace);
  enlace = valor;
}

void tree::quita(nodo* cliente) {
  nodo** enlace = &raiz;
  // The client must be in the tree under its current name: the descent follows that name and has
  // no check for a null link.
  while (*enlace != cliente) {
    nodo* p = *enlace;
    enlace = Compara(cliente->nombre, p->nombre) < 0 ? &p->left : &p->right;
  }
  if (cliente->left == nullptr || cliente->right == nullptr) {
    nodo* hijo = cliente->left != nullptr ? cliente->left : cliente->right;
    if (testigo != nullptr) testigo->Sale(*cliente, hijo, false);
    Escribe(*enlace, hijo);
  } else {
    // The next name up takes the client's place: the lowest name of its
    // right subtree, the first on the way down its left children that has
    // none.
    nodo** e = &cliente->right;
    if (testigo != nullptr) testigo->Sucesor(**e);
    while ((*e)->left != nullptr) {
      e = &(*e)->left;
      if (testigo != nullptr) testigo->Sucesor(**e);
    }
    nodo* sucesor = *e;
    if (testigo != nullptr) testigo->Sale(*cliente, sucesor, true);
    // This must come first. When the successor is the client's own right child, e is
    // &cliente->right, so this write leaves the successor's right subtree there for the later
    // copy; otherwise the successor would end up pointing to itself.
    Escribe(*e, sucesor->right);
    Escribe(sucesor->left, cliente->left);
    Escribe(sucesor->right, cliente->right);
    Escribe(*enlace, sucesor);
  }
  // A detached client keeps no children, so cuelga can hang it again as a leaf.
  Escribe(cliente->left, nullptr);
  Escribe(cliente->right, nullptr);
}

void tree::borra(nodo* cliente) {
  ++cambios;
  quita(cliente);
  // Takes ownership of the detached client and frees the one removed before it.
  borrado_.reset(cliente);
}

void tree::cuelga(nodo* cliente) {
  nodo** enlace = &raiz;
  nodo* padre = nullptr;
  int c = 0;
  while (*enlace != nullptr) {
    padre = *enlace;
    c = Compara(cliente->nombre, padre->nombre);
    if (testigo != nullptr) testigo->Compara(*padre, c);
    enlace = c < 0 ? &padre->left : &padre->right;
  }
  if (testigo != nullptr) testigo->Vacio(padre, c < 0);
  Escribe(*enlace, cliente);
}

unsigned char tree::renombra(nodo* cliente, const char* nombre, const char* addr) {
  // The null address makes this a pure lookup, though it still updates buscado.
  const nodo* otro = insert(nombre, nullptr);
  if (otro != nullptr && otro != cliente) return 0;
  // Under the same name it stays where it is.
  if (Compara(cliente->nombre, nombre) == 0) {
    if (testigo != nullptr) testigo->Textos(*cliente);
    CopiaTexto(cliente->addr, addr);
    return 1;
  }
  ++cambios;
  // Detached before its name is overwritten, because quita finds it by the old one.
  quita(cliente);
  if (testigo != nullptr) testigo->Textos(*cliente);
  CopiaTexto(cliente->nombre, nombre);
  CopiaTexto(cliente->addr, addr);
  cuelga(cliente);
  return 1;
}
