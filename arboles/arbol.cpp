#include "arbol.h"

#include "utils.h"

using utils::beep;
using utils::Nuevo;

int tree::Compara(const char* a, const char* b) {
  const auto* x = reinterpret_cast<const unsigned char*>(a);
  const auto* y = reinterpret_cast<const unsigned char*>(b);
  while (*x != 0 && *x == *y) ++x, ++y;
  return static_cast<int>(*x) - static_cast<int>(*y);
}

tree::tree() { registro = 1; }

tree::~tree() {
  // Rotates each left child up until the root has none, then frees the
  // root: every node is freed once, without a stack.
  while (raiz != nullptr) {
    if (nodo* l = raiz->left) {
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
  if (padre != nullptr) *padre = arriba;
  return nullptr;
}

tree::nodo* tree::insert(const char* nombre, const char* addr) {
  CopiaTexto(buscado, nombre);
  nodo* padre = nullptr;
  if (nodo* p = encuentra(nombre, &padre)) return p;
  if (addr == nullptr) return nullptr;
  nodo* n = maketree(nombre, addr);
  if (n == nullptr) return nullptr;
  if (padre == nullptr)
    raiz = n;
  else if (Compara(nombre, padre->nombre) < 0)
    padre->left = n;
  else
    padre->right = n;
  return n;
}

tree::nodo* tree::busca(int numero) { return busca(raiz, numero); }

// Invoice numbers are unique, so the order of the walk does not change
// which client is found.
tree::nodo* tree::busca(nodo* desde, int numero) {
  nodo* hallado = nullptr;
  recorre(desde, [&](nodo& n) {
    if (hallado == nullptr && n.facturas.busca(numero) != 0) hallado = &n;
  });
  return hallado;
}

void tree::quita(nodo* cliente) {
  nodo** enlace = &raiz;
  while (*enlace != cliente) {
    nodo* p = *enlace;
    enlace = Compara(cliente->nombre, p->nombre) < 0 ? &p->left : &p->right;
  }
  if (cliente->left == nullptr) {
    *enlace = cliente->right;
  } else if (cliente->right == nullptr) {
    *enlace = cliente->left;
  } else {
    // The next name up takes the client's place.
    nodo** e = &cliente->right;
    while ((*e)->left != nullptr) e = &(*e)->left;
    nodo* sucesor = *e;
    *e = sucesor->right;
    sucesor->left = cliente->left;
    sucesor->right = cliente->right;
    *enlace = sucesor;
  }
  cliente->left = cliente->right = nullptr;
}

void tree::cuelga(nodo* cliente) {
  nodo** enlace = &raiz;
  while (*enlace != nullptr)
    enlace = Compara(cliente->nombre, (*enlace)->nombre) < 0 ? &(*enlace)->left : &(*enlace)->right;
  *enlace = cliente;
}

unsigned char tree::renombra(nodo* cliente, const char* nombre, const char* addr) {
  const nodo* otro = insert(nombre, nullptr);
  if (otro != nullptr && otro != cliente) return 0;
  if (Compara(cliente->nombre, nombre) != 0) ++cambios;
  quita(cliente);
  CopiaTexto(cliente->nombre, nombre);
  CopiaTexto(cliente->addr, addr);
  cuelga(cliente);
  return 1;
}
