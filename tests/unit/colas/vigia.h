// Watching colas while it is driven (sesion.h). After each step the
// watcher checks the window stack, the menu's state, the About box, the
// five queues against a model of what the commands may do to them, and
// that the boxes window holds what the queues hold.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "arranque.h"
#include "colas.h"
#include "comandos.h"
#include "fixture.h"
#include "headless.h"
#include "miembros.h"
#include "sesion.h"

namespace vigia {

using ::Sesion;

// The levels in each box, head first, and the random generator's state.
struct Colas {
  std::array<std::vector<int>, 5> caja{};
  std::uint32_t azar = 1;
  bool operator==(const Colas&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Colas& c) {
  for (const auto& v : c.caja) {
    os << "[";
    for (std::size_t i = 0; i < v.size(); ++i) os << (i > 0 ? " " : "") << v[i];
    os << "] ";
  }
  return os << "state " << c.azar;
}

inline Colas Lee(const CDesk& d) {
  Colas c;
  for (int n = 0; n < 5; ++n)
    for (const nodo* p = d.Miembros().caja[n].base; p != nullptr; p = p->next)
      c.caja[n].push_back(p->nivel);
  c.azar = d.Miembros().azar;
  return c;
}

// What a step did to the queues, as one command of colas explains it.
enum class Cambio { kNada, kInserta, kExtrae, kVacia, kAleatorio, kVaciaTodo, kImposible };
inline constexpr const char* kNombreCambio[] = {"nada",      "inserta",    "extrae",   "vacia",
                                                "aleatorio", "vacia todo", "imposible"};

struct Lectura {
  Cambio cambio = Cambio::kNada;
  int elementos = 0;  // random elements asked for
  int perdidos = 0;   // elements a refused allocation lost
};

// The queue `v` with its oldest element of the highest level taken out.
inline std::vector<int> SinElMayor(std::vector<int> v) {
  const auto mayor = std::max_element(v.begin(), v.end());  // the first of the highest
  if (mayor != v.end()) v.erase(mayor);
  return v;
}

// Whether `real` is `esperado` with at most `faltan` elements left out.
inline bool ConFaltas(const std::vector<int>& real, const std::vector<int>& esperado, int& faltan) {
  std::size_t i = 0;
  for (int e : esperado) {
    if (i < real.size() && real[i] == e) {
      ++i;
    } else if (faltan-- <= 0) {
      return false;
    }
  }
  return i == real.size();
}

// Explains the step from `antes` to `despues`. With `rechazo` an allocation
// was refused during the step, so one element may be missing.
inline Lectura Explica(const Colas& antes, const Colas& despues, bool rechazo) {
  if (despues == antes) return {};
  if (despues.azar != antes.azar) {
    // Random elements: as many draws as take the generator to its new
    // state, each a box and a level, appended in order.
    std::uint32_t estado = antes.azar;
    Colas esperado = antes;
    for (int k = 1; k <= 20; ++k) {
      const int n = colas::Azar(estado) % 5;
      esperado.caja[static_cast<std::size_t>(n)].push_back(colas::Azar(estado) % 3 + 1);
      if (estado != despues.azar) continue;
      if (k != 1 && k != 5 && k != 10 && k != 20) break;
      int faltan = rechazo ? 1 : 0;
      for (int b = 0; b < 5; ++b)
        if (!ConFaltas(despues.caja[b], esperado.caja[b], faltan)) return {Cambio::kImposible};
      return {Cambio::kAleatorio, k, (rechazo ? 1 : 0) - faltan};
    }
    return {Cambio::kImposible};
  }
  int cambiadas = 0, vacias = 0, cual = 0;
  for (int b = 0; b < 5; ++b) {
    if (despues.caja[b] != antes.caja[b]) ++cambiadas, cual = b;
    if (despues.caja[b].empty()) ++vacias;
  }
  if (cambiadas > 1) return {vacias == 5 ? Cambio::kVaciaTodo : Cambio::kImposible};
  const std::vector<int>& a = antes.caja[cual];
  const std::vector<int>& d = despues.caja[cual];
  if (d.size() == a.size() + 1 && std::equal(a.begin(), a.end(), d.begin()) && d.back() >= 1 &&
      d.back() <= 3)
    return {Cambio::kInserta};
  if (d == SinElMayor(a)) return {Cambio::kExtrae};
  if (d.empty()) return {Cambio::kVacia};
  return {Cambio::kImposible};
}

// The boxes window, when open, holds each box's header and 22 of its
// elements from the first row it shows, in the columns the boxes are drawn
// in. That row lies within the fullest box, and is the first until the user
// scrolled.
inline void ExpectCajasMuestran(const CDesk& d, const Colas& c) {
  const CWnd* w = d.Ventana(colas::kVentanaCajas);
  if (w == nullptr) return;
  const Listado& l = w->listado;
  std::size_t mayor = 0;
  for (const auto& v : c.caja) mayor = std::max(mayor, v.size());
  ASSERT_EQ(l.filas, static_cast<int>(mayor));
  ASSERT_GE(l.fila, 0);
  ASSERT_LE(l.fila, std::max(0, l.filas - 1));
  if (!l.marcas) {
    ASSERT_EQ(l.fila, 0) << "scrolled, and no scroll marks";
  }
  const unsigned char* buf = w->Contenido;
  const auto ch = [buf](int x, int y) { return buf[plat::cellOffset(x, y)]; };
  for (int n = 1; n <= 5; ++n) {
    const int x = 8 * n - 1;
    const std::vector<int>& v = c.caja[static_cast<std::size_t>(n - 1)];
    ASSERT_EQ(ch(x - 1, 1), 'C') << "box " << n << " has no header";
    ASSERT_EQ(ch(x + 1, 2), '0' + n) << "box " << n << " has the wrong number";
    for (int y = 3; y <= 24; ++y) {
      const std::size_t i = static_cast<std::size_t>(l.fila + y - 3);
      const std::string held{static_cast<char>(ch(x, y)), static_cast<char>(ch(x + 1, y)),
                             static_cast<char>(ch(x + 2, y))};
      const std::string want = i < v.size() ? "[" + std::to_string(v[i]) + "]" : std::string("   ");
      ASSERT_EQ(held, want) << "box " << n << ", row " << y << ", scrolled to " << l.fila;
    }
  }
}

// While an operation's steps show: the boxes window on top (unless there
// was no memory for it), no menu open, and the screen the windows painted
// bottom to top, whatever step shows.
inline void ExpectPasos(Sesion& s) {
  const CDesk& d = *s.desk;
  if (const CWnd* w = d.Ventana(colas::kVentanaCajas)) {
    EXPECT_EQ(d.WndActiva, w);
  }
  EXPECT_EQ(d.OnMenu, 0);
  ExpectStackSettled(*s.desk, s.fondo, s.Pantalla(), 2, plat::kRows - 1);
}

// Everything the watcher checks after a step. `modelo` holds the queues as
// they were before it and becomes what they are after it.
inline Lectura Revisa(const Sesion& s, Colas& modelo, bool rechazo, bool pulsado) {
  const CDesk& d = *s.desk;
  const Colas ahora = Lee(d);
  const Lectura l = Explica(modelo, ahora, rechazo);
  EXPECT_NE(l.cambio, Cambio::kImposible)
      << "no command changes the queues this way: from " << modelo << " to " << ahora;
  modelo = ahora;

  ExpectDesktopInPlace(d);
  if (::testing::Test::HasFatalFailure()) return l;
  ExpectMenuYVentanas(s, pulsado);
  ExpectCajasMuestran(d, ahora);
  return l;
}

}  // namespace vigia
