// Drawing arboles's tree window for the deepest tree the client numbers
// allow: 32,767 clients in one chain, names typed in order and backwards,
// at the top of the drawing and at its far end. Prints the time of one
// drawing (median and fastest of many), never a verdict.
#include "arbol.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "headless.h"

namespace {

constexpr int kClientes = 32767;
constexpr int kRepeticiones = 31;

// The chain names typed in increasing (or decreasing) order make, hung
// directly rather than inserted one by one at its end.
void Cadena(tree& t, bool creciente) {
  tree::nodo* fondo = nullptr;
  for (int i = 0; i < kClientes; ++i) {
    const int k = creciente ? i : kClientes - 1 - i;
    const char nombre[] = {static_cast<char>(33 + k / 190), static_cast<char>(33 + k % 190), 0};
    tree::nodo* c = t.maketree(nombre, "dir");
    (fondo == nullptr ? t.raiz : creciente ? fondo->right : fondo->left) = c;
    fondo = c;
  }
}

// Milliseconds of one drawing of 20 rows by 78 cells from (fila, columna).
void Mide(const char* que, const tree& t, int fila, int columna) {
  std::vector<unsigned char> buf(plat::kCellBytes);
  std::vector<double> ms;
  for (int i = 0; i < kRepeticiones; ++i) {
    const auto t0 = std::chrono::steady_clock::now();
    DibujaArbol(t, buf.data(), fila, columna, 20, 78);
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-52s %8.2f %8.2f\n", que, ms[ms.size() / 2], ms.front());
}

}  // namespace

int main() {
  plat::Headless hl;
  plat::install(&hl);
  std::printf("arboles: the tree window, %d clients in a chain (ms of one drawing)\n", kClientes);
  std::printf("%-52s %8s %8s\n", "drawing", "median", "fastest");
  const int lejos = (kClientes - 1) * ArbolDibujado::kAnchoNodo;
  const int fondo = 2 * kClientes - 1 - 20;
  for (const bool creciente : {true, false}) {
    tree t;
    Cadena(t, creciente);
    // The last client typed was the last one searched: its way is the
    // whole chain, lit.
    const tree::nodo* ultimo = t.raiz;
    while (ultimo->left != nullptr || ultimo->right != nullptr)
      ultimo = ultimo->left != nullptr ? ultimo->left : ultimo->right;
    CopiaTexto(t.buscado, ultimo->nombre);
    const std::string orden = creciente ? "names in order" : "names backwards";
    Mide((orden + ", its top (the root)").c_str(), t, 0, creciente ? 0 : lejos);
    Mide((orden + ", its far end (the last client)").c_str(), t, fondo, creciente ? lejos : 0);
  }
  plat::install(nullptr);
  return 0;
}
