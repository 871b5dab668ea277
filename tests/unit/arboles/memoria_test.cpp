// arboles with memory running out at every point of a scripted session:
// clients created, invoices for them and for a client made on the way, the
// list windows, two print-outs, one client's list, a rename through
// "Consultar", removals, a client without invoices removed by Supr, a
// walk numbered in the tree window, every window closed and the lists
// reopened. The
// script is run once in full, counting the allocations it asks for, and
// then once more for each of them with exactly that one refused. The
// program goes on to the end with the watcher's checks holding after
// every step (and wherever a dialog waits); nothing already stored is
// lost; a client or an invoice that cannot get its memory is not made,
// without a sound; a form or a window that cannot be made is announced
// with a beep; a raise or a move without memory is silent; nothing leaks
// (the sanitizer build checks the heap at exit).
#include <array>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "comandos.h"
#include "guion.h"
#include "vigia.h"

namespace keys = plat::keys;

namespace {

using vigia::Cambio;

using namespace arboles;
using comando::kCerrarTodas;
using comando::kVentana;

// An item of the open pull-down chosen by its letter, and what its
// dialogs are given.
Accion Orden(unsigned item, std::string texto = "") {
  return Junto({Elige(item), Escribe(std::move(texto))});
}

// A step that beeps with memory enough would hide a refusal's beep: the
// script has none. Each pull-down is opened in a step of its own, so that
// a menu refused shows in the menu's state.
struct Paso {
  const char* que;
  Accion accion;
  Cambio espera = Cambio::kNada;  // what it does to the tree with memory enough
};

const std::vector<Paso>& Guion() {
  static const Paso clientes{"Alt + Clientes", AbreMenu(kMenuClientes)};
  static const Paso facturas{"Alt + Facturas", AbreMenu(kMenuFacturas)};
  static const Paso ventana{"Alt + Ventana", AbreMenu(kVentana)};
  static const std::vector<Paso> guion = {
      clientes,
      {"Crear: Perez", Orden(kCrear, "Perez\tReforma 1\r"), Cambio::kCliente},
      clientes,
      {"Crear: Alba", Orden(kCrear, "Alba\tCalle 5\r"), Cambio::kCliente},
      clientes,
      {"Crear: Zamora", Orden(kCrear, "Zamora\tx\r"), Cambio::kCliente},
      {"F8: the tree window", Tecla(keys::kF(8))},
      clientes,
      {"Crear: Nieto, the tree window raised and drawn again", Orden(kCrear, "Nieto\tSur 3\r"),
       Cambio::kCliente},
      {"Down in the tree window", Tecla(keys::kDown)},
      facturas,
      {"an invoice for Perez", Orden(kCrearFactura, "Perez\rT-1\tTornillo\t1.5\t3\r"),
       Cambio::kFactura},
      facturas,
      {"an invoice for Alba", Orden(kCrearFactura, "Alba\rA\tClavo\t0.05\t100\r"),
       Cambio::kFactura},
      facturas,
      {"another for Perez", Orden(kCrearFactura, "Perez\rB\tTuerca\t10\t2\r"), Cambio::kFactura},
      facturas,
      {"an invoice for Ruiz, made on the way",
       Orden(kCrearFactura, "Ruiz\rAvenida 9\rC\tArandela\t0.5\t7\r"), Cambio::kClienteConFactura},
      facturas,
      {"a third for Perez", Orden(kCrearFactura, "Perez\rD\tBroca\t2.25\t4\r"), Cambio::kFactura},
      facturas,
      {"Lista facturas", Orden(kListaFacturas)},
      clientes,
      {"Lista clientes", Orden(kListaClientes)},
      facturas,
      {"Buscar factura 3: its print-out", Orden(kBuscarFactura, "3\r")},
      facturas,
      {"Buscar factura 1 in the same window", Orden(kBuscarFactura, "1\r")},
      facturas,
      {"Perez's invoices", Orden(kListaPorCliente, "Perez\r")},
      clientes,
      {"Consultar: Perez becomes Zuniga, last in name order",
       Orden(kConsultar, "Perez\r\b\b\b\b\bZuniga\r"), Cambio::kRenombre},
      facturas,
      {"Borrar factura 5, the newest of three: the oldest is read last",
       Orden(kBorrarFactura, "5\r"), Cambio::kBorrada},
      facturas,
      {"Borrar factura 4, Ruiz's only one", Orden(kBorrarFactura, "4\r"), Cambio::kBorrada},
      facturas,
      {"Alba's invoices in the same window", Orden(kListaPorCliente, "Alba\r")},
      facturas,
      {"Borrar factura 2", Orden(kBorrarFactura, "2\r"), Cambio::kBorrada},
      {"Supr: Ruiz, without invoices now, removed; the tree window raised",
       Junto({Tecla(keys::kDel), Escribe("Ruiz\r")}), Cambio::kClienteBorrado},
      {"P: the tree window's clients numbered in pre-order", Tecla(keys::scanOf('P'))},
      ventana,
      {"Cerrar Todas", Orden(kCerrarTodas)},
      ventana,
      {"Clientes reopens the client list", Orden(kAbreClientes)},
      ventana,
      {"Facturas reopens the invoice list", Orden(kAbreFacturas)},
  };
  return guion;
}

// The headless platform, noting with each allocation the numbers the next
// client and the next invoice would get: the allocation after which one
// of them moved on made that client or invoice.
class Anotador : public plat::Headless {
 public:
  struct Nota {
    int clientes, registro;
    bool operator==(const Nota&) const = default;
  };
  bool allowAllocation() override {
    notas.push_back(Ahora());
    return Headless::allowAllocation();
  }
  Nota Ahora() const { return {arbol != nullptr ? arbol->clientes : 1, registro}; }

  const tree* arbol = nullptr;
  std::vector<Nota> notas;  // by allocation, from the platform's first
};

// What a step leaves, to compare a refusal against: the windows, the menu,
// the beeps and the tree.
struct Rastro {
  Huella huella;
  vigia::Arbol arbol;
};

// The clients and invoices of a tree, each as a text that says all of it.
std::set<std::string> Datos(const vigia::Arbol& a) {
  std::set<std::string> d;
  for (const vigia::Cliente& c : a.clientes) {
    const std::string cliente = std::to_string(c.numero) + " " + c.nombre + "|" + c.addr;
    d.insert(cliente);
    for (const vigia::Factura& f : c.facturas)
      d.insert(cliente + " #" + std::to_string(f.numero) + " " + f.codigo + "|" + f.descripcion +
               "|" + std::to_string(f.precio) + "x" + std::to_string(f.cantidad));
  }
  return d;
}

// The allocations of the full run (counted from start-up) that made a
// client or an invoice.
std::set<long> nodos;

// Runs the script with allocation `falla` refused (0: none), checking
// every step.
::Recorrido<Rastro> Corre(long falla) {
  auto anotador = std::make_unique<Anotador>();
  Anotador& notas = *anotador;
  Sesion s(falla, std::move(anotador));
  notas.arbol = &s.desk->Miembros().arbol;
  vigia::Arbol modelo;
  EXPECT_EQ(vigia::Lee(*s.desk, modelo), "");
  // Each step queues all its keys, so a dialog never waits in the full
  // run. After a refusal the keys may reach another place (a pull-down
  // held without its box takes a letter for one of its items, a form
  // takes keys meant for the next one): a dialog that waits is checked
  // and left with Esc.
  s.hl->onIdle = [&] {
    if (falla == 0) throw std::runtime_error("a dialog waits for keys the script never gives");
    vigia::Revisa(s, modelo, false, true);
    teclado::Esc(*s.hl);
  };
  ::Recorrido<Rastro> r = CorreGuion<Rastro>(
      s, falla, Guion().size(),
      [](Sesion& s, std::size_t k) {
        Guion()[k - 1].accion(s);
        return Guion()[k - 1].que;
      },
      [&](Sesion& s, std::size_t k, bool) {
        const Cambio c = vigia::Revisa(s, modelo, k > 0 && utils::LB != 0, false);
        if (falla == 0 && k > 0) {
          EXPECT_EQ(c, Guion()[k - 1].espera) << vigia::kNombreCambio[int(c)];
          EXPECT_EQ(s.hl->beeps, 0);
        }
        return Rastro{HuellaDe(s), modelo};
      });
  if (falla == 0) {
    notas.notas.push_back(notas.Ahora());
    for (std::size_t i = s.base; i + 1 < notas.notas.size(); ++i)
      if (!(notas.notas[i + 1] == notas.notas[i])) nodos.insert(static_cast<long>(i + 1 - s.base));
  }
  return r;
}

TEST(SinMemoria, EveryAllocationRefusedInTurn) {
  int datos = 0, formularios = 0;
  std::array<int, 3> sonidos{};
  nodos.clear();
  long n = 0;
  Barre<Rastro>(
      [&n](long falla) {
        n = falla;
        return Corre(falla);
      },
      [&](std::size_t k, const ::Recorrido<Rastro>& completo, const ::Recorrido<Rastro>& r) {
        const Rastro& esperado = completo.rastros[k];
        const Rastro& visto = r.rastros[k];
        const int extra = visto.huella.pitidos - esperado.huella.pitidos;
        // Nothing stored before the step is lost, and nothing appears that
        // the step would not have made.
        const std::set<std::string> antes =
            k > 0 ? Datos(completo.rastros[k - 1].arbol) : std::set<std::string>{};
        const std::set<std::string> despues = Datos(esperado.arbol), ahora = Datos(visto.arbol);
        for (const std::string& d : antes) {
          if (despues.count(d) != 0) {
            EXPECT_EQ(ahora.count(d), 1u) << "step " << k << ": lost " << d;
          }
        }
        for (const std::string& d : ahora) {
          EXPECT_TRUE(antes.count(d) != 0 || despues.count(d) != 0)
              << "step " << k << ": made " << d;
        }
        if (nodos.count(n) != 0) {
          // The client or the invoice itself: not made, without a sound.
          EXPECT_NE(visto.arbol, esperado.arbol) << "step " << k << ": made without memory";
          EXPECT_EQ(extra, 0) << "step " << k << ": a client or invoice refused aloud";
          ++datos;
        } else if (visto.arbol != esperado.arbol) {
          // A form that could not open counts as cancelled, with a beep
          // (the menu window refused gives two).
          EXPECT_GE(extra, 1) << "step " << k << ": a form did not open, unheard";
          ++formularios;
        } else {
          ++sonidos[static_cast<std::size_t>(JuzgaRechazo(
              k, esperado.huella, visto.huella, r.pedidasPorPaso[k], completo.pedidasPorPaso[k]))];
        }
      });
  // The sweep does reach every kind: the 5 clients and 5 invoices the
  // script makes were each refused once.
  EXPECT_EQ(nodos.size(), 10u);
  EXPECT_EQ(datos, 10);
  EXPECT_GT(formularios, 0);
  EXPECT_GT(sonidos[static_cast<std::size_t>(Sonido::kAnunciado)], 0);
  EXPECT_GT(sonidos[static_cast<std::size_t>(Sonido::kCallado)], 0);
}

}  // namespace
