// Watching arboles while it is driven (sesion.h). After each step the
// watcher reads the client tree and checks its shape (names in order and
// each once, each client's number its own and below the next, every
// invoice once and below the next number, each list a ring linked both
// ways), explains how it changed as one command could change it (a client
// added, an invoice added at the end of its list, one taken out in the
// order removals leave, a client renamed, a client without invoices
// removed, or nothing), and checks the windows: a dialog's window only
// while its dialog waits, on top; outside the dialogs the window stack,
// the menu, the About box, the status line and the hidden text cursor.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "fixture.h"
#include "miembros.h"
#include "demostracion.h"
#include "sesion.h"

namespace vigia {

using ::Sesion;

struct Factura {
  int numero = 0;
  std::string codigo, descripcion;
  std::uint32_t precio = 0;
  int cantidad = 0;
  int dia = 0, mes = 0, anio = 0;
  bool operator==(const Factura&) const = default;
};

struct Cliente {
  int numero = 0;
  std::string nombre, addr;
  std::vector<Factura> facturas;  // in list order, oldest first
  bool operator==(const Cliente&) const = default;
};

// The tree as the watcher remembers it: the clients in name order, and the
// numbers the next client and the next invoice get.
struct Arbol {
  std::vector<Cliente> clientes;
  int siguiente = 1;
  int registro = 1;
  bool operator==(const Arbol&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Arbol& a) {
  os << "{next client " << a.siguiente << ", next invoice " << a.registro << ":";
  for (const Cliente& c : a.clientes) {
    os << " [" << c.numero << " \"" << c.nombre << "\" \"" << c.addr << "\":";
    for (const Factura& f : c.facturas) os << " " << f.numero;
    os << "]";
  }
  return os << "}";
}

// The most invoices a list is walked for before it counts as broken.
inline constexpr int kMaxFacturas = 40000;

// A text of a client or an invoice ends within its 41 characters.
inline bool Acaba(const char (&t)[kLargoTexto + 1]) {
  return ::strnlen(t, sizeof t) <= kLargoTexto;
}

// Reads the tree into `a`; what is wrong with its shape, or an empty text.
inline std::string Lee(const CDesk& d, Arbol& a) {
  a = Arbol{{}, d.Miembros().arbol.clientes, registro};
  std::set<const void*> vistos;
  std::vector<const tree::nodo*> pendientes;
  const tree::nodo* p = d.Miembros().arbol.raiz;
  // In order, on a stack of our own: a chain of clients is as deep as it is long.
  while (p != nullptr || !pendientes.empty()) {
    for (; p != nullptr; p = p->left) {
      if (!vistos.insert(p).second) return "a client is reached twice";
      pendientes.push_back(p);
    }
    p = pendientes.back();
    pendientes.pop_back();
    if (!Acaba(p->nombre) || !Acaba(p->addr)) return "a client's text of more than 40 characters";
    Cliente c{p->numero, p->nombre, p->addr, {}};
    if (!a.clientes.empty()) {
      // Byte by byte, as unsigned characters.
      const std::string& antes = a.clientes.back().nombre;
      const bool menor = std::lexicographical_compare(
          antes.begin(), antes.end(), c.nombre.begin(), c.nombre.end(), [](char x, char y) {
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
          });
      if (!menor) return "names out of order: \"" + antes + "\" before \"" + c.nombre + "\"";
    }
    if (const lista::nodo* actual = p->facturas.actual) {
      const lista::nodo* f = actual;
      int n = 0;
      do {
        if (f->right == nullptr || f->right->left != f)
          return "the invoices of \"" + c.nombre + "\" are not linked both ways";
        f = f->right;
        if (++n > kMaxFacturas) return "the invoices of \"" + c.nombre + "\" never come round";
        if (!Acaba(f->dato1) || !Acaba(f->dato2))
          return "an invoice's text of more than 40 characters";
        c.facturas.push_back({f->numero, f->dato1, f->dato2, f->dato3, f->dato4, f->fecha.da_day,
                              f->fecha.da_mon, f->fecha.da_year});
      } while (f != actual);
    }
    a.clientes.push_back(std::move(c));
    p = p->right;
  }

  std::vector<int> numeros;
  std::set<int> facturas;
  for (const Cliente& c : a.clientes) {
    numeros.push_back(c.numero);
    for (const Factura& f : c.facturas) {
      if (f.numero < 1 || f.numero >= a.registro)
        return "invoice " + std::to_string(f.numero) + " is not below the next number";
      if (!facturas.insert(f.numero).second)
        return "invoice " + std::to_string(f.numero) + " is held twice";
    }
  }
  // A number is given once: a removed client's is not given again.
  std::sort(numeros.begin(), numeros.end());
  for (std::size_t i = 0; i < numeros.size(); ++i) {
    if (numeros[i] < 1 || numeros[i] >= a.siguiente)
      return "client " + std::to_string(numeros[i]) + " is not below the next number";
    if (i > 0 && numeros[i] == numeros[i - 1])
      return "two clients have number " + std::to_string(numeros[i]);
  }
  return "";
}

// What replaying a session's lesson must give again: the tree with its
// shape, and the name the tree window shows the way to.
struct Replica {
  Arbol arbol;
  std::string forma;  // the clients' numbers in pre-order, "." for each empty place
  std::string buscado;
  bool operator==(const Replica&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Replica& r) {
  return os << r.arbol << " shape " << r.forma << " searched \"" << r.buscado << "\"";
}

inline Replica LeeReplica(const CDesk& d) {
  Replica r;
  EXPECT_EQ(Lee(d, r.arbol), "");
  r.buscado = d.Miembros().arbol.buscado;
  std::vector<const tree::nodo*> pendientes{d.Miembros().arbol.raiz};
  while (!pendientes.empty()) {
    const tree::nodo* p = pendientes.back();
    pendientes.pop_back();
    if (p == nullptr) {
      r.forma += ". ";
      continue;
    }
    r.forma += std::to_string(p->numero) + ' ';
    pendientes.push_back(p->right);
    pendientes.push_back(p->left);
  }
  return r;
}

// What a step did to the tree, as one command explains it. A new invoice
// for a name the tree did not hold makes its client on the way.
enum class Cambio {
  kNada,
  kCliente,
  kFactura,
  kClienteConFactura,
  kBorrada,
  kRenombre,
  kClienteBorrado,
  kImposible
};
inline constexpr const char* kNombreCambio[] = {
    "nada",    "cliente",  "factura",         "cliente con factura",
    "borrada", "renombre", "cliente borrado", "imposible"};

// The list `v` after removing its element `i`: an older one leaves a gap;
// the newest, the current node, gives its place to the oldest, which is
// then read last.
inline std::vector<Factura> Sin(std::vector<Factura> v, std::size_t i) {
  if (i + 1 < v.size()) {
    v.erase(v.begin() + static_cast<long>(i));
  } else {
    v.pop_back();
    if (!v.empty()) std::rotate(v.begin(), v.begin() + 1, v.end());
  }
  return v;
}

// An invoice the form may have given: both texts typed, a quantity that
// fits, and today's date.
inline bool Plausible(const Factura& f, int dia, int mes, int anio) {
  return !f.codigo.empty() && !f.descripcion.empty() && f.cantidad >= 0 && f.cantidad <= 32767 &&
         f.dia == dia && f.mes == mes && f.anio == anio;
}

// Explains the step from `antes` to `despues` as one command's doing;
// invoices are made on the date `hoy` (year, month, day).
inline Cambio Explica(const Arbol& antes, const Arbol& despues, const int (&hoy)[3]) {
  if (despues == antes) return Cambio::kNada;
  std::map<int, const Cliente*> a, b;
  for (const Cliente& c : antes.clientes) a[c.numero] = &c;
  for (const Cliente& c : despues.clientes) b[c.numero] = &c;
  const bool nuevoCliente = despues.siguiente == antes.siguiente + 1;
  const bool nuevaFactura = despues.registro == antes.registro + 1;
  if ((!nuevoCliente && despues.siguiente != antes.siguiente) ||
      (!nuevaFactura && despues.registro != antes.registro))
    return Cambio::kImposible;

  // One client without invoices gone, the others as they were.
  if (b.size() + 1 == a.size() && !nuevoCliente && !nuevaFactura) {
    std::vector<const Cliente*> idos;
    for (const auto& [n, c] : a) {
      const auto e = b.find(n);
      if (e == b.end())
        idos.push_back(c);
      else if (!(*e->second == *c))
        return Cambio::kImposible;
    }
    return idos.size() == 1 && idos[0]->facturas.empty() ? Cambio::kClienteBorrado
                                                         : Cambio::kImposible;
  }
  // The clients that differ, by number.
  std::vector<int> distintos;
  for (const auto& [n, c] : b) {
    const auto e = a.find(n);
    if (e == a.end() || !(*e->second == *c)) distintos.push_back(n);
  }
  if (distintos.size() != 1 || a.size() + (nuevoCliente ? 1 : 0) != b.size())
    return Cambio::kImposible;
  const Cliente& d = *b[distintos[0]];
  if (nuevoCliente) {
    if (d.numero != antes.siguiente || d.nombre.empty() || d.addr.empty())
      return Cambio::kImposible;
    if (!nuevaFactura) return d.facturas.empty() ? Cambio::kCliente : Cambio::kImposible;
    return d.facturas.size() == 1 && d.facturas[0].numero == antes.registro &&
                   Plausible(d.facturas[0], hoy[2], hoy[1], hoy[0])
               ? Cambio::kClienteConFactura
               : Cambio::kImposible;
  }
  const Cliente& c = *a[distintos[0]];
  if (nuevaFactura) {
    if (d.nombre != c.nombre || d.addr != c.addr || d.facturas.size() != c.facturas.size() + 1 ||
        !std::equal(c.facturas.begin(), c.facturas.end(), d.facturas.begin()))
      return Cambio::kImposible;
    const Factura& f = d.facturas.back();
    return f.numero == antes.registro && Plausible(f, hoy[2], hoy[1], hoy[0]) ? Cambio::kFactura
                                                                              : Cambio::kImposible;
  }
  if (d.facturas == c.facturas)
    return !d.nombre.empty() && !d.addr.empty() ? Cambio::kRenombre : Cambio::kImposible;
  if (d.nombre != c.nombre || d.addr != c.addr || d.facturas.size() + 1 != c.facturas.size())
    return Cambio::kImposible;
  for (std::size_t i = 0; i < c.facturas.size(); ++i)
    if (Sin(c.facturas, i) == d.facturas) return Cambio::kBorrada;
  return Cambio::kImposible;
}

// The identifier every dialog's window has, as the About box does.
inline const CWnd* VentanaDeDialogo(const CDesk& d) { return d.Ventana(ID_DIALOGO); }

// A dialog waits for the user: its window is on top, the one with the
// dialogs' identifier and not the About box, which it closed; no menu is
// open; the status line is blank from column 10 in the menu's colours, but
// for the mark of step mode while that is on.
inline void ExpectDialogoEsperando(const Sesion& s) {
  const CDesk& d = *s.desk;
  ASSERT_EQ(d.WndActiva->_nID, ID_DIALOGO) << "a dialog waits without its window on top";
  ASSERT_NE(std::string(d.WndActiva->Name), "Acerca de...");
  ASSERT_EQ(d.OnDlg, 0);
  ASSERT_EQ(d.OnMenu, 0);
  for (const CWnd* w = d.WndBase->NextWnd; w != nullptr; w = w->NextWnd) {
    ASSERT_GE(w->iX, 1) << "window " << w->_nID;
    ASSERT_GE(w->iY, 2) << "window " << w->_nID;
    ASSERT_LE(w->iX + w->iAncho - 1, plat::kCols) << "window " << w->_nID;
    ASSERT_LE(w->iY + w->iAlto - 1, plat::kRows - 1) << "window " << w->_nID;
  }
  Buffer blanca;
  pasoapaso::Marca(blanca.bytes, d.pasoAPaso, 0, 0);
  for (int x = 10; x <= plat::kCols; ++x)
    ASSERT_EQ(s.hl->ch(x, plat::kRows), blanca.ch(x, plat::kRows))
        << "the status line is not blank at column " << x;
}

// Everything the watcher checks after a step. `modelo` holds the tree as
// it was before it and becomes what it is after it. `enDialogo`: a dialog
// is open, waiting for input; `pulsado`: the left button is held.
inline Cambio Revisa(Sesion& s, Arbol& modelo, bool pulsado, bool enDialogo) {
  const CDesk& d = *s.desk;
  Arbol ahora;
  const std::string problema = Lee(d, ahora);
  EXPECT_EQ(problema, "") << modelo;
  if (!problema.empty()) return Cambio::kImposible;
  const int hoy[3] = {s.hl->year, s.hl->month, s.hl->day};
  const Cambio c = Explica(modelo, ahora, hoy);
  EXPECT_NE(c, Cambio::kImposible)
      << "no command changes the tree this way: from " << modelo << " to " << ahora;
  modelo = std::move(ahora);

  if (enDialogo && d.enPasos) {
    // An operation's steps: their window on top (unless there was no
    // memory for it), no menu open.
    if (const CWnd* w = d.Ventana(arboles::kPasos)) {
      EXPECT_EQ(d.WndActiva, w);
    }
    EXPECT_EQ(d.OnMenu, 0);
    return c;
  }
  if (enDialogo) {
    ExpectDialogoEsperando(s);
    if (!::testing::Test::HasFatalFailure()) ExpectStackLinked(d);
    return c;
  }
  // No dialog outlives its own: the only window that may carry their
  // identifier here is the About box.
  if (const CWnd* w = VentanaDeDialogo(d)) {
    EXPECT_EQ(std::string(w->Name), "Acerca de...") << "a dialog's window outlived it";
  }
  EXPECT_EQ(s.hl->cursorX, 0) << "the text cursor shows outside a dialog";
  ExpectDesktopInPlace(d);
  if (::testing::Test::HasFatalFailure()) return c;
  // The clock moves on: the status line at rest shows the time it was last
  // drawn with, or nothing yet after a redraw, until the time changes.
  const bool sinReloj = s.hl->row(plat::kRows, 2, 9) == std::string(8, ' ');
  utils::print(2, plat::kRows, sinReloj ? "        " : d.Reloj, utils::BLACK, utils::LIGHTGRAY,
               s.barra.bytes);
  ExpectMenuYVentanas(s, pulsado);
  return c;
}

}  // namespace vigia
