// Long random use of colas through the real event loop: the user of
// paseo.h, and now and then an allocation refused. The watcher checks every
// event. A walk is fixed by its seed, so a failure names the seed and the
// event that shows it.
//
// The short walks run with the tests. The long walk is disabled there; it
// runs on its own (`make soak`) and prints what it went through:
//   SOAK_EVENTOS   events in all (1000000 by default)
//   SOAK_SEMILLA   first seed (1001 by default); each seed walks 50000 events
#include <algorithm>
#include <cstdio>

#include "operaciones.h"
#include "paseo.h"
#include "repeticion.h"
#include "vigia.h"

namespace {

using vigia::Cambio;
using vigia::Colas;
using vigia::Sesion;

struct Cifras : Eventos {
  long rechazos = 0, perdidos = 0, finales = 0, pitidos = 0;
  std::array<long, 3> menu{};  // events that left it closed, with the mouse, with the keyboard
  std::array<long, 7> cambios{};
  std::array<long, 5> ventanas{};  // events that left 0, 1, 2, 3, 4+ windows
  std::size_t colaMayor = 0;
  long desplazadas = 0;  // events that left the boxes scrolled down
  long repetidas = 0;    // lines of the sessions' lessons replayed
  long enPasos = 0;      // keys given while an operation's steps showed
};

class Paseo : public Caminante {
 public:
  using Caminante::Caminante;

 protected:
  // Now and then a scroll of the window on top.
  void Tecla(plat::Headless& hl) override {
    if (Pick(5) == 0)
      Desplaza(hl);
    else
      Caminante::Tecla(hl);
  }

 public:
  // Walks `eventos` events; false at the first check that fails.
  bool Corre(long eventos, Cifras& c) {
    auto s = std::make_unique<Sesion>();
    Vigila(*s, c);
    Conoce(*s);
    Colas modelo = vigia::Lee(*s->desk);
    for (long e = 0; e < eventos; ++e) {
      plat::Headless& hl = *s->hl;
      long armada = 0;
      if (Pick(100) == 0) {
        armada = 1 + Pick(4);
        hl.failAllocation(armada);
      }
      const long pedidas = hl.allocations;
      const int pitidos = hl.beeps;
      Genera(*s, c);
      const bool sigue = s->Run() != 0;
      const bool rechazo = armada > 0 && hl.allocations - pedidas >= armada;
      hl.failAllocation(0);
      ++c.eventos;
      c.rechazos += rechazo;
      c.pitidos += hl.beeps - pitidos;
      if (!sigue) {
        // The program ended (Alt+X, "Cerrar programa", Alt+F3 with no
        // window): the user starts it again.
        ++c.finales;
        Termina(s);
        s = std::make_unique<Sesion>();
        Vigila(*s, c);
        Conoce(*s);
        modelo = vigia::Lee(*s->desk);
        continue;
      }
      const vigia::Lectura l = vigia::Revisa(*s, modelo, rechazo, pulsado_);
      grabacion_.Sigue(*s->desk, modelo);
      if (::testing::Test::HasFailure()) {
        ADD_FAILURE() << "seed " << semilla_ << ", event " << e;
        return false;
      }
      ++c.cambios[static_cast<std::size_t>(l.cambio)];
      c.perdidos += l.perdidos;
      const CDesk& d = *s->desk;
      ++c.menu[d.OnMenu == 0 ? 0 : d.LOCK == 0 ? 1 : 2];
      int n = 0;
      for (CWnd* w = d.WndBase->NextWnd; w != nullptr; w = w->NextWnd) ++n;
      ++c.ventanas[static_cast<std::size_t>(std::min(n, 4))];
      for (const auto& cola : modelo.caja) c.colaMayor = std::max(c.colaMayor, cola.size());
      if (const CWnd* w = d.Ventana(colas::kVentanaCajas); w != nullptr)
        c.desplazadas += w->listado.fila > 0;
    }
    Termina(s);
    return !::testing::Test::HasFailure();
  }

 private:
  // The only wait inside a command of colas is an operation's steps (step
  // mode, F9): there the watcher checks what they show and the walk gives
  // the next key.
  void Vigila(Sesion& s, Cifras& c) {
    s.hl->onIdle = [this, &s, &c] {
      if (!s.desk->enPasos) throw std::runtime_error("colas waits for input inside a command");
      vigia::ExpectPasos(s);
      TeclaEnPasos(*s.hl);
      ++c.enPasos;
    };
  }

  // The session ends: what it did is done again from its lesson.
  void Termina(std::unique_ptr<Sesion>& s) {
    grabacion_.Sigue(*s->desk, vigia::Lee(*s->desk));
    s.reset();
    grabacion_.Reproduce(
        colas::RepiteLinea,
        vigia::Lee, repetidas_);
  }

  Grabacion<Colas> grabacion_;

 public:
  long repetidas_ = 0;
};

constexpr Caminata kCaminatas[] = {{1, 10000}, {2, 10000}, {3, 10000}, {4, 10000}};

TEST(Soak, RandomUseKeepsColasCoherent) {
  Cifras c;
  for (const Caminata& w : kCaminatas) {
    Paseo p(w.semilla);
    const bool bien = p.Corre(w.eventos, c);
    c.repetidas += p.repetidas_;
    if (!bien) return;
  }
  // The walks reach what they are meant to test.
  EXPECT_GT(c.menu[1], 0);
  EXPECT_GT(c.menu[2], 0);
  EXPECT_GT(c.finales, 0);
  EXPECT_GT(c.perdidos + c.rechazos, 0);
  EXPECT_GT(c.desplazadas, 0);
  EXPECT_GT(c.repetidas, 0);
  EXPECT_GT(c.enPasos, 0) << "no operation was shown step by step";
  for (Cambio k :
       {Cambio::kInserta, Cambio::kExtrae, Cambio::kVacia, Cambio::kAleatorio, Cambio::kVaciaTodo})
    EXPECT_GT(c.cambios[static_cast<std::size_t>(k)], 0) << vigia::kNombreCambio[int(k)];
}

TEST(Soak, DISABLED_Largo) {
  Cifras c;
  CaminaLargo("colas", c, [&c](unsigned semilla, long eventos) {
    Paseo p(semilla);
    const bool bien = p.Corre(eventos, c);
    c.repetidas += p.repetidas_;
    return bien;
  });
  std::printf("  events    presses %ld, drag steps %ld, releases %ld, keys %ld\n", c.pulsaciones,
              c.arrastres, c.sueltas, c.teclas);
  std::printf("  menu      closed %ld, mouse %ld, keyboard %ld (events left in each state)\n",
              c.menu[0], c.menu[1], c.menu[2]);
  std::printf("  windows   0: %ld, 1: %ld, 2: %ld, 3: %ld, 4+: %ld\n", c.ventanas[0], c.ventanas[1],
              c.ventanas[2], c.ventanas[3], c.ventanas[4]);
  std::printf("  queues    ");
  for (std::size_t k = 0; k + 1 < c.cambios.size(); ++k)
    std::printf("%s %ld%s", vigia::kNombreCambio[k], c.cambios[k],
                k + 2 < c.cambios.size() ? ", " : "\n");
  std::printf("  longest queue %zu; boxes scrolled down after %ld events\n", c.colaMayor,
              c.desplazadas);
  std::printf("  beeps %ld; program ends %ld; lesson lines replayed %ld\n", c.pitidos, c.finales,
              c.repetidas);
  std::printf("  allocations refused %ld, elements lost to them %ld\n", c.rechazos, c.perdidos);
  std::printf("  keys while an operation's steps showed %ld\n", c.enPasos);
}

}  // namespace
