// arboles's tree window for the deepest tree the client numbers allow:
// 32,767 clients in one chain, names typed in order and backwards, the
// last search's way (the whole chain) lit. First the tree drawn afresh, at
// the top of the drawing and at its far end; then, in arboles's desktop on
// the headless platform, a step of the window's scrolling, a walk numbered
// in it, and a client created and the deepest removed with the window open
// (and, to compare, with only the client list open). Prints the time of
// one (median and fastest of many), never a verdict; the goal for a
// drawing is 1 ms.
#include "arbol.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "arranque.h"
#include "comandos.h"
#include "headless.h"
#include "miembros.h"
#include "utils.h"
#include "ventanas.h"

namespace {

constexpr int kClientes = 32767;
constexpr int kRepeticiones = 31;

// The name of client k of a chain, in the order the names sort.
std::string Nombre(int k) {
  return {static_cast<char>(33 + k / 190), static_cast<char>(33 + k % 190)};
}

// The chain that names typed in increasing (or decreasing) order make,
// hung directly rather than inserted one by one at its end; the last
// client typed is the last one searched, so its way is the whole chain.
void Cadena(tree& t, int n, bool creciente) {
  tree::nodo* fondo = nullptr;
  for (int i = 0; i < n; ++i) {
    const int k = creciente ? i : n - 1 - i;
    tree::nodo* c = t.maketree(Nombre(k).c_str(), "dir");
    (fondo == nullptr ? t.raiz : creciente ? fondo->right : fondo->left) = c;
    fondo = c;
  }
  CopiaTexto(t.buscado, fondo->nombre);
}

// Milliseconds of `f`, median and fastest of `veces`, on one row; `antes`
// sets each one up, unmeasured.
void Mide(
    const std::string& que, int veces, const std::function<void()>& f,
    const std::function<void()>& antes = [] {}) {
  std::vector<double> ms;
  for (int i = 0; i < veces; ++i) {
    antes();
    const auto t0 = std::chrono::steady_clock::now();
    f();
    const auto t1 = std::chrono::steady_clock::now();
    ms.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
  }
  std::sort(ms.begin(), ms.end());
  std::printf("%-60s %8.3f %8.3f\n", que.c_str(), ms[ms.size() / 2], ms.front());
}

// The drawing alone, laid out afresh each time as after a change: the
// name searched last goes from the last client typed to the one before
// and back, each way the whole chain, or all of it but one.
void Dibujos() {
  std::vector<unsigned char> buf(plat::kCellBytes);
  const int lejos = (kClientes - 1) * ArbolDibujado::kAnchoNodo;
  const int fondo = 2 * kClientes - 1 - 20;
  for (const bool creciente : {true, false}) {
    tree t;
    Cadena(t, kClientes, creciente);
    const std::string ultimo = Nombre(creciente ? kClientes - 1 : 0);
    const std::string penultimo = Nombre(creciente ? kClientes - 2 : 1);
    TrazadoArbol trazado;
    bool cambia = false;
    const auto busca = [&] {
      CopiaTexto(t.buscado, (cambia ? penultimo : ultimo).c_str());
      cambia = !cambia;
    };
    const std::string orden = creciente ? "names in order" : "names backwards";
    Mide(
        "drawn afresh, way lit, " + orden + ", at its top", kRepeticiones,
        [&] { trazado.Dibuja(t, buf.data(), 0, creciente ? 0 : lejos, 20, 78); }, busca);
    Mide(
        "drawn afresh, way lit, " + orden + ", at its far end", kRepeticiones,
        [&] { trazado.Dibuja(t, buf.data(), fondo, creciente ? lejos : 0, 20, 78); }, busca);
    if (trazado.trazados != 2 * kRepeticiones) std::printf("(not laid out each time)\n");
  }
}

// Types a name into the form the command opens, then Enter; with an
// address, Tab and the address first.
void TecleaCliente(plat::Headless& hl, const std::string& nombre, bool direccion = true) {
  for (char c : nombre) hl.key(0, static_cast<unsigned char>(c));
  if (direccion) {
    hl.key(plat::keys::kTab, plat::keys::kCharTab);
    hl.key(0, 'd');
  }
  hl.key(plat::keys::kEnter, plat::keys::kCharEnter);
}

// The tree window in the program: a scroll step, and clients created.
void EnElPrograma() {
  constexpr int kNuevos = 11;  // clients created in each measure
  for (const bool arbolAbierto : {true, false}) {
    plat::Headless hl;
    plat::install(&hl);
    auto desk = std::make_unique<CDesk>();
    arranque::Inicia(*desk);
    tree& t = desk->Miembros().arbol;
    Cadena(t, kClientes - 2 * kNuevos, true);
    if (arbolAbierto) {
      desk->MenuAccion(arboles::kAbreArbol);
      bool abajo = true;
      Mide("a scroll step (Down, Up) of the tree window on top", kRepeticiones, [&] {
        hl.key(abajo ? plat::keys::kDown : plat::keys::kUp);
        abajo = !abajo;
        arranque::Pasadas(*desk);
      });
      // Each a walk other than the last, numbered afresh.
      int w = 0;
      Mide("a walk numbered (I, P, O, N in turn) in the tree window", kRepeticiones, [&] {
        hl.key(plat::keys::scanOf("IPON"[w++ % 4]));
        arranque::Pasadas(*desk);
      });
    }
    // Each client made with the client list on top (over the tree
    // window), as after a command on the list.
    int k = kClientes - 2 * kNuevos;
    Mide(
        arbolAbierto ? "a client created, the tree window open under the list"
                     : "a client created, only the client list open",
        kNuevos, [&] { desk->MenuAccion(arboles::kCrear); },
        [&] {
          desk->MenuAccion(arboles::kListaClientes);
          TecleaCliente(hl, Nombre(k++));
        });
    // The deepest client of the chain removed, found at its far end.
    Mide(
        arbolAbierto ? "the deepest client removed, the tree window under the list"
                     : "the deepest client removed, only the client list open",
        kNuevos, [&] { desk->MenuAccion(arboles::kBorraCliente); },
        [&] {
          desk->MenuAccion(arboles::kListaClientes);
          TecleaCliente(hl, Nombre(--k), false);
        });
    desk.reset();
    plat::install(nullptr);
  }
}

// Step mode at the chain's end: a client made below its last one shows as
// many steps as the chain is long; End at the first reaches the end.
void PasoAPaso() {
  plat::Headless hl;
  plat::install(&hl);
  auto desk = std::make_unique<CDesk>();
  arranque::Inicia(*desk);
  tree& t = desk->Miembros().arbol;
  Cadena(t, kClientes - kRepeticiones, true);
  desk->pasoAPaso = true;
  int k = kClientes - kRepeticiones;
  Mide(
      "a client at the chain's end in step mode, End at its first step", kRepeticiones - 1,
      [&] { desk->MenuAccion(arboles::kCrear); },
      [&] {
        desk->MenuAccion(arboles::kListaClientes);
        TecleaCliente(hl, Nombre(k++));
        hl.key(plat::keys::kEnd);
      });
  desk.reset();
  plat::install(nullptr);
}

}  // namespace

int main() {
  plat::Headless hl;
  plat::install(&hl);
  std::printf("arboles: the tree window, %d clients in a chain (ms of one)\n", kClientes);
  std::printf("%-60s %8s %8s\n", "drawing", "median", "fastest");
  Dibujos();
  plat::install(nullptr);
  EnElPrograma();
  PasoAPaso();
  return 0;
}
