// The field record, its value storage and the free-block stack.
#include "nodo.h"

#include <cstring>
#include <utility>

#include "utils.h"

namespace campos {

// Keeps the free blocks on one stack shared by every field, and each field's value in separate
// storage. The head's constructor fills the stack, a field's constructor pops its blocks, and the
// destructor pushes them back and sorts. The head must come first, since with tope at 0 no field
// gets blocks.
std::int16_t pila[kBloques + 1];
std::int16_t tope = 0;

namespace {

template <class E>
bool Crea(E*& p, int n) {
  p = utils::NuevoArray<E>(static_cast<std::size_t>(n));
  if (p == nullptr) return false;
  std::memset(p, 0, sizeof(E) * static_cast<std::size_t>(n));
  return true;
}

// Puts the stack's entries 1 to tope back in descending order, by exchanges.
void Ordena() {
  for (int q = 1; q < tope; ++q)
    for (int w = q + 1; w <= tope; ++w)
      if (pila[w] > pila[q]) std::swap(pila[w], pila[q]);
}

}  // namespace

bool Valores::Reserva(int escalar, int n) {
  Libera();
  if (n <= 0) return false;
  int i = 0;
  bool hecho = false;
  // Counts through the ten pointers and allocates only at the match: code 4 reaches Valor4. A code
  // outside 1 to 10 matches none and gives false.
  std::apply([&](auto&... p) { ((++i == escalar && (hecho = Crea(p, n))), ...); }, Todos());
  return hecho;
}

const unsigned char* Valores::Bytes() const {
  const unsigned char* b = nullptr;
  std::apply(
      [&b](const auto&... p) {
        ((b = b == nullptr && p != nullptr ? reinterpret_cast<const unsigned char*>(p) : b), ...);
      },
      Todos());
  return b;
}

// as_const picks the const overload; without it this would call itself endlessly.
unsigned char* Valores::Bytes() { return const_cast<unsigned char*>(std::as_const(*this).Bytes()); }

void Valores::Pasa(Valores& a) {
  // Passing to itself would free the very elements being handed over.
  if (&a == this) return;
  a.Libera();
  a.Todos() = Todos();
  std::apply([](auto&... p) { ((p = nullptr), ...); }, Todos());
}

void Valores::Libera() {
  std::apply([](auto&... p) { ((delete[] p, p = nullptr), ...); }, Todos());
}

Nodo::Nodo() {
  tope = kBloques;
  for (int i = 0; i <= kBloques; ++i) pila[i] = static_cast<std::int16_t>(kBloques + 1 - i);
  pila[0] = 0;
}

Nodo::Nodo(int tipo, const char* Name, int size, int bytes) {
  utils::strcpy(_name, Name, sizeof _name);
  _size = static_cast<std::int16_t>(size);
  _tipo = static_cast<std::int16_t>(tipo);
  // Leaving here keeps _bytes at 0, so the destructor returns no blocks.
  if (bytes <= 0 || bytes > tope) return;
  BLK = utils::NuevoArray<std::int16_t>(static_cast<std::size_t>(bytes));
  if (BLK == nullptr) return;
  _bytes = static_cast<std::int16_t>(bytes);
  for (int k = 0; k < bytes; ++k) BLK[k] = pila[tope--];
}

Nodo::~Nodo() {
  // With blocks 1, 2 freed before 3, 4, the top reads 5, 2, 1, 4, 3 until Ordena restores 5, 4, 3,
  // 2, 1.
  for (int k = _bytes - 1; k >= 0; --k) pila[++tope] = BLK[k];
  Ordena();
  delete[] BLK;
}

}  // namespace campos
