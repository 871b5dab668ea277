// Watching campos while it is driven (sesion.h). After each step the
// watcher checks the simulated memory's invariants, the fields against
// what a command may do to them (nothing, one field added at the end with
// the smallest free blocks, or one field taken out), and, outside the
// dialogs, the window stack, the menu, the About box and the "Mem:"
// indicator.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "campos_fixture.h"
#include "sesion.h"
#include "vistas.h"

namespace vigia {

using ::Sesion;

// A field as the watcher remembers it.
struct Campo {
  int tipo = 0, size = 0;
  std::string nombre;
  std::vector<unsigned char> bytes;
  std::vector<int> bloques;
  bool operator==(const Campo&) const = default;
};
using Campos = std::vector<Campo>;

inline Campos Lee(const CDesk& d) {
  Campos v;
  for (const campos::Nodo* n = d.Miembros().NBase->Next; n != nullptr; n = n->Next) {
    Campo c{n->_tipo, n->_size, n->_name, {}, {}};
    if (n->Bytes() != nullptr) c.bytes.assign(n->Bytes(), n->Bytes() + n->_bytes);
    if (n->BLK != nullptr) c.bloques.assign(n->BLK, n->BLK + n->_bytes);
    v.push_back(std::move(c));
  }
  return v;
}

// The free blocks, the next one handed out first.
inline std::vector<int> Libres() {
  return std::vector<int>(campos::pila + 1, campos::pila + 1 + campos::tope);
}

// What replaying a session's lesson must give again: the fields, the free
// blocks and the bytes in use.
struct Replica {
  Campos campos;
  std::vector<int> libres;
  int mem = 0;
  bool operator==(const Replica&) const = default;
};

inline Replica LeeReplica(const CDesk& d) { return {Lee(d), Libres(), d.Mem}; }

enum class Cambio { kNada, kNuevo, kBorrado, kImposible };
inline constexpr const char* kNombreCambio[] = {"nada", "nuevo", "borrado", "imposible"};

// A field the dialog may have made: a type code, a name of small letters
// with its blank (cut to 18 characters), and a char array ending in zero.
inline bool Plausible(const Campo& c) {
  if (c.tipo < 1 || c.tipo > 20 || c.nombre.empty() || c.nombre.size() > 18) return false;
  for (std::size_t i = 0; i < c.nombre.size(); ++i) {
    const char ch = c.nombre[i];
    if (!(ch >= 'a' && ch <= 'z') && !(ch == ' ' && i + 1 == c.nombre.size())) return false;
  }
  if (c.nombre.size() < 18 && c.nombre.back() != ' ') return false;
  return (c.tipo != 11 && c.tipo != 12) || c.bytes.back() == 0;
}

// Explains the step from `antes` (with the free blocks `libres`) to
// `despues`.
inline Cambio Explica(const Campos& antes, const std::vector<int>& libres, const Campos& despues) {
  if (despues == antes) return Cambio::kNada;
  if (despues.size() == antes.size() + 1 &&
      std::equal(antes.begin(), antes.end(), despues.begin())) {
    const Campo& nuevo = despues.back();
    // The smallest free blocks, in ascending order.
    const std::vector<int> esperados(
        libres.rbegin(),
        libres.rbegin() + static_cast<long>(std::min(libres.size(), nuevo.bloques.size())));
    if (nuevo.bloques == esperados && Plausible(nuevo)) return Cambio::kNuevo;
    return Cambio::kImposible;
  }
  if (despues.size() + 1 == antes.size()) {
    for (std::size_t i = 0; i < antes.size(); ++i) {
      Campos sin = antes;
      sin.erase(sin.begin() + static_cast<long>(i));
      if (sin == despues) return Cambio::kBorrado;
    }
  }
  return Cambio::kImposible;
}

inline std::ostream& operator<<(std::ostream& os, const Campos& v) {
  for (const Campo& c : v) os << "[" << c.tipo << " \"" << c.nombre << "\" x" << c.size << "] ";
  return os;
}

// Estructura's listing: its first row and column within it, both the
// first until the user scrolled, and its heading on content row 2 however
// far it scrolled down.
inline void ExpectEstructuraEnSuSitio(const CDesk& d) {
  const CWnd* e = d.Ventana(campos::kVentanaEstructura);
  if (e == nullptr) return;
  const Listado& v = e->listado;
  EXPECT_GE(v.fila, 0);
  EXPECT_LE(v.fila, std::max(0, v.filas - 1));
  EXPECT_GE(v.columna, 0);
  EXPECT_LE(v.columna, std::max(0, v.columnas - 1));
  if (!v.marcas) {
    EXPECT_EQ(v.fila, 0);
    EXPECT_EQ(v.columna, 0);
  }
  // The heading as far as the window shows it (what lies outside is not
  // blanked).
  const std::string cabecera = " struct NOMBRE {";
  if (e->iAlto >= 4 && v.columna < static_cast<int>(cabecera.size())) {
    std::string vista = cabecera.substr(static_cast<std::size_t>(v.columna));
    vista.resize(std::min(vista.size(), static_cast<std::size_t>(e->iAncho - 2)));
    EXPECT_EQ(TextoEn(e->Contenido, 2, 1, static_cast<int>(vista.size())), vista)
        << "the heading, scrolled to row " << v.fila << ", column " << v.columna;
  }
}

// Everything the watcher checks after a step. `modelo` and `libres` hold
// the fields and the free blocks as they were before it and become what
// they are after it. `enDialogo`: a dialog is open, waiting for a key.
inline Cambio Revisa(Sesion& s, Campos& modelo, std::vector<int>& libres, bool pulsado,
                     bool enDialogo) {
  const CDesk& d = *s.desk;
  campos_prueba::ExpectModelo(d);
  if (::testing::Test::HasFatalFailure()) return Cambio::kImposible;
  const Campos ahora = Lee(d);
  const Cambio c = Explica(modelo, libres, ahora);
  EXPECT_NE(c, Cambio::kImposible)
      << "no command changes the fields this way: from " << modelo << "to " << ahora;
  modelo = ahora;
  libres = Libres();

  if (enDialogo && d.enPasos) {
    // An operation's steps: Memoria or Pila on top (unless neither could
    // be made), no menu open, and the screen the windows painted bottom to
    // top, whatever step shows.
    const unsigned arriba = d.WndActiva->_nID;
    if (d.Ventana(campos::kVentanaMemoria) != nullptr ||
        d.Ventana(campos::kVentanaPila) != nullptr) {
      EXPECT_TRUE(arriba == campos::kVentanaMemoria || arriba == campos::kVentanaPila) << arriba;
    }
    EXPECT_EQ(d.OnMenu, 0);
    ExpectStackSettled(*s.desk, s.fondo, s.Pantalla(), 2, plat::kRows - 1);
    return c;
  }
  if (enDialogo) {
    // The dialog on top, where the dialogs open.
    const CWnd& w = *d.WndActiva;
    EXPECT_EQ(w._nID, ID_DIALOGO);
    EXPECT_EQ(w.iX, 20);
    EXPECT_EQ(w.iY, 6);
    EXPECT_EQ(w.iAlto, 12);
    return c;
  }
  ExpectDesktopInPlace(d);
  if (::testing::Test::HasFatalFailure()) return c;
  ExpectEstructuraEnSuSitio(d);
  // The indicator shows the free bytes whenever the button is up.
  if (!pulsado) {
    EXPECT_EQ(d.MemOld, d.Mem);
  }
  char indicador[12];
  std::snprintf(indicador, sizeof indicador, "Mem: %-5d", campos::kBloques - d.MemOld);
  utils::print(2, plat::kRows, indicador, utils::BLACK, utils::LIGHTGRAY, s.barra.bytes);
  ExpectMenuYVentanas(s, pulsado);
  return c;
}

inline std::ostream& operator<<(std::ostream& os, const Replica& r) {
  os << r.campos << "free";
  for (int b : r.libres) os << ' ' << b;
  return os << ", " << r.mem << " bytes in use";
}

}  // namespace vigia
