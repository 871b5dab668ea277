// campos with memory running out at every point of a scripted session:
// fields of several types and arrays declared, one consulted, one deleted,
// windows moved, resized, zoomed, closed and reopened, the About box, the
// redraw. The script is run once in full, counting the allocations it asks
// for, and then once more for each of them with exactly that one refused.
// The program goes on to the end with the watcher's checks holding after
// every step; a field that cannot get memory for its dialog's window, its
// value, its node or its block list is not made, with one beep; a window
// or the menu that cannot be made is announced with a beep; a move, a
// resize, a zoom or a raise without memory is silent; nothing leaks (the
// sanitizer build checks the heap at exit).
#include <array>
#include <string>
#include <vector>

#include "comandos.h"
#include "guion.h"
#include "vigia.h"

namespace keys = plat::keys;

namespace {

using vigia::Cambio;

// "Nuevo dato" by F3, its three steps typed.
Accion Dato(std::string tipo, std::string nombre, std::string valor) {
  return [=](Sesion& s) { campos_prueba::TecleaDato(*s.hl, tipo, nombre, valor); };
}

// A step that beeps with memory enough would hide a refusal's beep: the
// script has none.
struct Paso {
  const char* que;
  Accion accion;
  Cambio espera = Cambio::kNada;  // what it does to the fields with memory enough
};

using namespace campos;
using comando::kCerrarTodas;
using comando::kRedibujar;
using comando::kSistema;
using comando::kVentana;

const std::vector<Paso>& Guion() {
  static const std::vector<Paso> guion = {
      {"F3: an int", Dato("int", "edad", "42"), Cambio::kNuevo},
      {"Alt + Datos", AbreMenu(kDatos)},
      {"Nuevo: a char array",
       Junto({Elige(kNuevo), Escribe("char [8]"), Intro(), Escribe("nombre"), Intro(),
              Escribe("hola"), Intro()}),
       Cambio::kNuevo},
      {"F3: a double array", Dato("double[2]", "medidas", "1.5,2"), Cambio::kNuevo},
      {"F3: an unsigned long", Dato("unsigned long", "grande", "4000000000"), Cambio::kNuevo},
      {"F3: a char array sized by its text", Dato("char []", "texto", "abcdefghij"),
       Cambio::kNuevo},
      {"F1: About box", Tecla(keys::kF(1))},
      {"F3 closes it: a float", Dato("float", "f", "0.5"), Cambio::kNuevo},
      {"F2: consult field 2", Junto({Tecla(keys::kF(2)), Escribe("2"), Intro(), Escape()})},
      {"F4: delete field 1", Junto({Tecla(keys::kF(4)), Escribe("1"), Intro()}), Cambio::kBorrado},
      {"press on Memoria's title", Pulsa(50, 2)},
      {"drag it", Mueve(46, 3)},
      {"release", Suelta(46, 3)},
      {"press on its lower right corner", Pulsa(75, 24)},
      {"drag the corner", Mueve(70, 22)},
      {"release", Suelta(70, 22)},
      {"F5: zoom", Tecla(keys::kF(5))},
      {"Alt + Actualiza", AbreMenu(kActualiza)},
      {"Memoria rebuilt", Elige(kMemoria)},
      {"F5: restore", Tecla(keys::kF(5))},
      {"F7: everything rebuilt", Tecla(keys::kF(7))},
      {"Alt + Ventana", AbreMenu(kVentana)},
      {"Cerrar Todas", Elige(kCerrarTodas)},
      {"Alt + Ventana", AbreMenu(kVentana)},
      {"Memoria reopens", Elige(kAbreMemoria)},
      {"Alt + Ventana", AbreMenu(kVentana)},
      {"Estructura reopens", Elige(kAbreEstructura)},
      {"press on the system menu", SobreItem(kSistema)},
      {"release there", SueltaSobreItem(kSistema)},
      {"Redibujar", Elige(kRedibujar)},
      {"F3: a long double", Dato("long double", "ld", "0.1"), Cambio::kNuevo},
      {"F4: delete the last field", Junto({Tecla(keys::kF(4)), Escribe("5"), Intro()}),
       Cambio::kBorrado},
  };
  return guion;
}

// What a step leaves, to compare a refusal against: the windows, the menu,
// the beeps, the fields' names and where the windows stand.
struct Rastro {
  Huella huella;
  std::vector<std::string> campos;
  std::vector<std::array<int, 4>> marcos;
};

// Runs the script with allocation `falla` refused (0: none), checking
// every step.
Recorrido<Rastro> Corre(long falla) {
  Sesion s(falla);
  // Each step queues all its keys, so a dialog never waits in the full
  // run. After a refusal the keys may reach another place (a pull-down
  // held without its box takes a letter for one of its items): a dialog
  // opened that way is left with Esc.
  s.hl->onIdle = [&s, falla] {
    if (falla == 0) throw std::runtime_error("a dialog waits for keys the script never gives");
    campos_prueba::Esc(*s.hl);
  };
  vigia::Campos modelo = vigia::Lee(*s.desk);
  std::vector<int> libres = vigia::Libres();
  return CorreGuion<Rastro>(
      s, falla, Guion().size(),
      [](Sesion& s, std::size_t k) {
        Guion()[k - 1].accion(s);
        return Guion()[k - 1].que;
      },
      [&](Sesion& s, std::size_t k, bool) {
        const Cambio c = vigia::Revisa(s, modelo, libres, k > 0 && utils::LB != 0, false);
        if (falla == 0 && k > 0) {
          EXPECT_EQ(c, Guion()[k - 1].espera);
        }
        Rastro r{HuellaDe(s), {}, {}};
        for (const campos::Nodo* n = s.desk->Miembros().NBase->Next; n != nullptr; n = n->Next)
          r.campos.push_back(n->_name);
        for (const CWnd* w = s.desk->WndBase->NextWnd; w != nullptr; w = w->NextWnd)
          r.marcos.push_back({w->iX, w->iY, w->iAncho, w->iAlto});
        return r;
      });
}

TEST(SinMemoria, EveryAllocationRefusedInTurn) {
  int campos = 0;
  std::array<int, 3> sonidos{};
  Barre<Rastro>(Corre,
                [&](std::size_t k, const Recorrido<Rastro>& completo, const Recorrido<Rastro>& r) {
                  const Rastro& esperado = completo.rastros[k];
                  const Rastro& visto = r.rastros[k];
                  if (visto.campos != esperado.campos) {
                    // A field not made, or not deleted since its dialog could not open.
                    EXPECT_EQ(visto.huella.pitidos - esperado.huella.pitidos, 1)
                        << "step " << k << ": a field refused";
                    ++campos;
                    return;
                  }
                  // A zoom refused leaves the window at its size, drawn for it: what
                  // it holds is not what the full run rebuilt for the size it got.
                  Huella vista = visto.huella;
                  if (visto.marcos != esperado.marcos)
                    vista.contenidos = esperado.huella.contenidos;
                  ++sonidos[static_cast<std::size_t>(JuzgaRechazo(
                      k, esperado.huella, vista, r.pedidasPorPaso[k], completo.pedidasPorPaso[k]))];
                });
  // The sweep does reach every kind.
  EXPECT_GT(campos, 0);
  for (int n : sonidos) EXPECT_GT(n, 0);
}

}  // namespace
