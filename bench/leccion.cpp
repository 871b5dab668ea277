// Lessons at the largest size arboles holds: a lesson of 32,767 clients and
// 10,000 invoices opened (the file read, checked whole in a model of its
// own, then replayed as its commands draw it) and its last record undone
// (all but the last replayed into a fresh model), with names in an order
// that keeps the tree shallow and typed in order, which makes it a chain.
// Prints times and the peak memory, never a verdict.
#include "leccion.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "argumentos.h"
#include "arranque.h"
#include "headless.h"
#include "lecciones.h"
#include "ventanas.h"

namespace {

constexpr int kClientes = 32767, kFacturas = 10000, kRepeticiones = 5;

std::string Leccion(bool cadena) {
  std::vector<std::string> l;
  for (int i = 0; i < kClientes; ++i) {
    char t[48];
    std::snprintf(t, sizeof t, "cliente C%05d \"Calle %d\"", cadena ? i : (i * 7919) % 32768, i);
    l.push_back(t);
  }
  for (int i = 0; i < kFacturas; ++i) {
    char t[80];
    std::snprintf(t, sizeof t, "factura C%05d F-%d Tornillos 2,50 3 03/01/2027",
                  cadena ? i * 3 : ((i * 3) * 7919) % 32768, i);
    l.push_back(t);
  }
  return leccion::TextoArchivo("arboles", l);
}

double Ms(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

template <class F>
void Mide(const char* que, F f) {
  std::vector<double> ms;
  for (int i = 0; i < kRepeticiones; ++i) ms.push_back(f());
  std::sort(ms.begin(), ms.end());
  std::printf("%-58s %9.1f %9.1f\n", que, ms[ms.size() / 2], ms.front());
}

}  // namespace

int main() {
  char plantilla[] = "/tmp/bench-leccion-XXXXXX";
  if (mkdtemp(plantilla) == nullptr) return 1;
  const std::string carpeta = plantilla;
  std::printf("arboles: a lesson of %d clients and %d invoices (ms)\n", kClientes, kFacturas);
  std::printf("%-58s %9s %9s\n", "", "median", "fastest");
  for (const bool cadena : {false, true}) {
    const std::string ruta = carpeta + (cadena ? "/cadena.leccion" : "/arbol.leccion");
    const std::string texto = Leccion(cadena);
    std::ofstream(ruta) << texto;
    const std::string orden = cadena ? "names in order (a chain)" : "names in a shallow order";
    Mide(("read and checked before the terminal, " + orden).c_str(), [&] {
      const char* argv[] = {"arboles", ruta.c_str()};
      argumentos::Lectura l = argumentos::Lee(2, argv);
      lecciones::Inicio inicio;
      std::string error;
      const auto t0 = std::chrono::steady_clock::now();
      if (!lecciones::Prepara(l, false, inicio, error)) std::printf("%s\n", error.c_str());
      return Ms(std::chrono::steady_clock::now() - t0);
    });
    plat::Headless hl;
    plat::install(&hl);
    {
      CDesk desk;
      arranque::Inicia(desk);
      Mide(("opened with Ctrl+O, " + orden).c_str(), [&] {
        const auto t0 = std::chrono::steady_clock::now();
        if (const auto f = lecciones::AbreArchivo(desk, ruta)) std::printf("%s\n", f->que.c_str());
        return Ms(std::chrono::steady_clock::now() - t0);
      });
      // One invoice more after the lesson opened: undoing it replays the
      // lesson's records into a fresh model.
      Mide(("an invoice more undone, " + orden).c_str(), [&] {
        lecciones::AbreArchivo(desk, ruta);
        const std::string e =
            programa::kDiferencias.repiteLinea(desk, "factura C00000 X-1 Clavos 1,00 1 03/01/2027");
        if (!e.empty()) std::printf("%s\n", e.c_str());
        const auto t0 = std::chrono::steady_clock::now();
        lecciones::Deshaz(desk);
        return Ms(std::chrono::steady_clock::now() - t0);
      });
    }
    plat::install(nullptr);
  }
  rusage u{};
  getrusage(RUSAGE_SELF, &u);
  std::printf("%-58s %9ld\n", "peak resident memory (kB)", u.ru_maxrss);
  std::filesystem::remove_all(carpeta);
  return 0;
}
