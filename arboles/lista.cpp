/*
 * Keeps invoices in a ring of nodes that the list owns and deletes. Inserting copies the caller's
 * texts and date into a new node linked after `actual`; removing unlinks a node and moves `actual`
 * when that was the one. Lookup and counting walk the ring through `recorre`, and both removal and
 * the yes-or-no search build on `encuentra`.
 */
#include "lista.h"

#include <cstring>

#include "utils.h"

using utils::beep;
using utils::Nuevo;

int registro = 1;

void CopiaTexto(char (&dest)[kLargoTexto + 1], const char* src) {
  std::size_t n = 0;
  while (n < kLargoTexto && src[n] != '\0') ++n;
  std::memmove(dest, src, n);  // a text may be copied onto itself
  dest[n] = '\0';
}

date Hoy() {
  int y = 0, m = 0, d = 0;
  utils::FechaDeHoy(y, m, d);
  date f;
  f.da_year = static_cast<std::int16_t>(y);
  f.da_mon = static_cast<std::int8_t>(m);
  f.da_day = static_cast<std::int8_t>(d);
  return f;
}

lista::~lista() {
  if (actual == nullptr) return;
  nodo* p = actual->right;
  actual->right = nullptr;  // the ring becomes a line that ends at `actual`
  while (p != nullptr) {
    nodo* next = p->right;
    delete p;
    p = next;
  }
  actual = nullptr;
}

unsigned char lista::insert(const char* dato1, const char* dato2, unsigned long dato3, int dato4,
                            const date* fecha) {
  if (FacturasAgotadas()) {
    beep();
    return 0;
  }
  nodo* n = Nuevo<nodo>();
  if (n == nullptr) return 0;
  if (actual == nullptr) {
    n->left = n->right = n;
  } else {
    // The old right neighbour is reached through `actual->right`, so that link is changed last.
    // With one node A, inserting B leaves both links of each pointing at the other.
    n->right = actual->right;
    n->left = actual;
    actual->right->left = n;
    actual->right = n;
  }
  actual = n;
  // The number is taken only once the node exists, so a failed allocation uses none up. The check
  // above keeps it within 16 bits.
  n->numero = static_cast<std::int16_t>(registro++);
  CopiaTexto(n->dato1, dato1);
  CopiaTexto(n->dato2, dato2);
  n->dato3 = static_cast<std::uint32_t>(dato3);
  n->dato4 = static_cast<std::int16_t>(dato4);
  n->fecha = *fecha;
  return 1;
}

lista::nodo* lista::encuentra(int numero) const {
  nodo* hallado = nullptr;
  recorre([&](nodo& n) {
    if (hallado == nullptr && n.numero == numero) hallado = &n;
  });
  return hallado;
}

unsigned char lista::busca(int numero) const { return encuentra(numero) != nullptr ? 1 : 0; }

unsigned char lista::remove(int numero) {
  nodo* n = encuentra(numero);
  if (n == nullptr) return 0;
  n->left->right = n->right;
  n->right->left = n->left;
  // A node that is its own right neighbour was the last one, and the list becomes empty.
  if (n == actual) actual = n->right != n ? n->right : nullptr;
  delete n;
  return 1;
}

int lista::cuenta() const {
  int n = 0;
  recorre([&](const nodo&) { ++n; });
  return n;
}
