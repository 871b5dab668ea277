// What arboles draws into its windows: the client list, the invoice list,
// one client's invoices in two columns, and the invoice print-out. Each
// draws into the 80 x 25 content buffer it is given, the listings from the
// row the window scrolled to; rows past the buffer are dropped.
#include <cstdio>
#include <cstring>

#include "arbol.h"
#include "cifras.h"
#include "controles.h"
#include "utils.h"

using namespace utils;

namespace {

// The first content row past the buffer: rows from there on are counted,
// not drawn, so a chain of thousands of clients draws only what shows.
constexpr int kFueraDeVista = 26;
// A listing scrolled down starts its row cursor above `primera`, its first
// content row; rows above it are counted, not drawn.
bool Muestra(int y, int primera) { return y >= primera && y < kFueraDeVista; }

// The last content column the list windows show: they are 80 columns
// wide, frame included.
constexpr int kBorde = 78;

// A number in its column, from `desde` to `hasta`, written from x (see
// printCifra: never cut, asterisks when the column cannot hold it).
void Numero(int desde, int x, int hasta, int y, long n, int fc, int bc, unsigned char* c) {
  char t[24];
  std::snprintf(t, sizeof t, "%ld", n);
  printCifra(desde, x, hasta, y, t, fc, bc, c);
}

// The amount of an invoice, its unit price times its quantity.
std::uint64_t Importe(const lista::nodo& f) {
  return static_cast<std::uint64_t>(f.dato3) *
         static_cast<std::uint64_t>(f.dato4 < 0 ? 0 : f.dato4);
}

void Dinero(int desde, int x, int hasta, int y, std::uint64_t centavos, int fc, int bc,
            unsigned char* c) {
  char t[52];
  TextoDinero(centavos, t);
  printCifra(desde, x, hasta, y, t, fc, bc, c);
}

// A date as day/month/year: the slashes at x + 2 and x + 5 in `fcBarras`,
// the day and month with two digits, the year with all of its.
void Fecha(int x, int y, const date& f, int fcBarras, int fc, int bc, unsigned char* c) {
  print(x + 2, y, "/  /", fcBarras, bc, c);
  char t[8];
  std::snprintf(t, sizeof t, "%02d", static_cast<int>(f.da_day));
  print(x, y, t, fc, bc, c);
  std::snprintf(t, sizeof t, "%02d", static_cast<int>(f.da_mon));
  print(x + 3, y, t, fc, bc, c);
  std::snprintf(t, sizeof t, "%d", static_cast<int>(f.da_year));
  print(x + 6, y, t, fc, bc, c);
}

void Llena(unsigned char* c) { LlenaCeldas(c, ' ', BLUE * 16 + WHITE); }

void Guiones(int y, unsigned char* c) {
  for (int x = 1; x <= 80; ++x) print(x, y, '-', LIGHTGRAY, BLUE, c);
}

// An invoice row's rule, with the blanks of the amount's column to the
// end of the row: a row drawn where the listing's dashes were (a list
// scrolled up under its heading) shows nothing of them.
constexpr char kRenglonFacturas[] =
    "       |         |                              |            |     |            ";

}  // namespace

int tree::show(unsigned char* Contenido, int desde) {
  unsigned char* c = Contenido;
  Llena(c);
  print(1, 1, "Nombre", WHITE, BLUE, c);
  print(30, 1, " |                  ", LIGHTGRAY, BLUE, c);
  print(33, 1, "Numero", WHITE, BLUE, c);
  print(40, 1, " |                  ", LIGHTGRAY, BLUE, c);
  print(43, 1, "Direccion", WHITE, BLUE, c);
  print(67, 1, " |                  ", LIGHTGRAY, BLUE, c);
  print(70, 1, "Facturas", WHITE, BLUE, c);
  print(1, 2, "------------------------------+---------+--------------------------+---------",
        LIGHTGRAY, BLUE, c);
  y = kPrimeraCliente - desde;
  orden(raiz, c);
  const int filas = y - (kPrimeraCliente - desde);
  if (filas == 0) {
    Guiones(2, c);
    print(1, 3, "Arbol vacio", WHITE, BLUE, c);
  }
  return filas;
}

int tree::orden(nodo* desde, unsigned char* Contenido) {
  if (desde == nullptr) return 0;
  unsigned char* c = Contenido;
  recorre(desde, [&](const nodo& n) {
    if (Muestra(y, kPrimeraCliente)) {
      for (int x = 1; x <= 29; ++x) print(x, y, ' ', WHITE, BLUE, c);
      print(1, y, n.nombre, YELLOW, BLUE, c);
      if (std::strlen(n.nombre) > 30) print(27, y, "...", YELLOW, BLUE, c);
      print(30, y, " |        ", LIGHTGRAY, BLUE, c);
      Numero(32, 33, 39, y, n.numero, LIGHTCYAN, BLUE, c);
      print(40, y, " |                            ", LIGHTGRAY, BLUE, c);
      print(43, y, n.addr, LIGHTCYAN, BLUE, c);
      if (std::strlen(n.addr) > 24) print(64, y, "...", LIGHTCYAN, BLUE, c);
      print(67, y, " |                  ", LIGHTGRAY, BLUE, c);
      Numero(69, 70, kBorde, y, cuenta(&n), WHITE, BLUE, c);
    }
    ++y;
  });
  return 1;
}

int tree::show_facturas(unsigned char* Contenido, int desde) {
  unsigned char* c = Contenido;
  Llena(c);
  print(1, 1, kRenglonFacturas, LIGHTGRAY, BLUE, c);
  print(1, 1, "Numero", WHITE, BLUE, c);
  print(10, 1, "Codigo", WHITE, BLUE, c);
  print(20, 1, "Descripcion", WHITE, BLUE, c);
  print(51, 1, "Fecha", WHITE, BLUE, c);
  print(63, 1, "Cant.", WHITE, BLUE, c);
  print(70, 1, "Total", WHITE, BLUE, c);
  Guiones(2, c);
  y = kPrimeraFactura - desde;
  orden2(raiz, c);
  const int filas = y - (kPrimeraFactura - desde);
  if (filas == 0) print(1, 3, "No hay facturas", WHITE, BLUE, c);
  return filas;
}

int tree::orden2(nodo* desde, unsigned char* Contenido) {
  if (desde == nullptr) return 0;
  unsigned char* c = Contenido;
  recorre(desde, [&](const nodo& n) {
    if (n.facturas.actual == nullptr) return;
    if (Muestra(y, kPrimeraFactura)) {
      print(1, y, "-------+---------+------------------------------+------------+-----+----------",
            LIGHTGRAY, BLUE, c);
      print(2, y, n.nombre, LIGHTGRAY, BLUE, c);
    }
    y = n.facturas.show(y + 1, c, kPrimeraFactura);
  });
  return 1;
}

int lista::show(int y, unsigned char* Contenido, int primera) const {
  unsigned char* c = Contenido;
  recorre([&](const nodo& f) {
    if (!Muestra(y, primera)) {
      ++y;
      return;
    }
    print(1, y, kRenglonFacturas, LIGHTGRAY, BLUE, c);
    Numero(1, 1, 7, y, f.numero, YELLOW, BLUE, c);
    printHasta(10, 17, y, f.dato1, YELLOW, BLUE, c);
    printHasta(20, 48, y, f.dato2, YELLOW, BLUE, c);
    Fecha(51, y, f.fecha, WHITE, LIGHTCYAN, BLUE, c);
    Numero(63, 64, 67, y, f.dato4, YELLOW, BLUE, c);
    Dinero(69, 70, kBorde, y, Importe(f), LIGHTRED, BLUE, c);
    ++y;
  });
  return y;
}

int lista::showB(int y, unsigned char* Contenido, int desde) const {
  unsigned char* c = Contenido;
  int x = 0, n = 0;
  recorre([&](const nodo& f) {
    // The first `desde` are scrolled off; past the second column nothing
    // shows.
    if (n++ < desde || x >= 80) return;
    print(x + 1, y, "       |         |            |", LIGHTGRAY, BLUE, c);
    if (x > 0) print(40, y, '\xB3', LIGHTGRAY, BLUE, c);
    Numero(x + 1, x + 1, x + 7, y, f.numero, YELLOW, BLUE, c);
    printHasta(x + 10, x + 17, y, f.dato1, YELLOW, BLUE, c);
    Fecha(x + 20, y, f.fecha, WHITE, LIGHTCYAN, BLUE, c);
    // The left half's amount ends before the bar between the halves.
    Dinero(x + 32, x + 33, x > 0 ? kBorde : 39, y, Importe(f), LIGHTRED, BLUE, c);
    if (++y > 21) {
      x += 40;
      y = 1;
    }
  });
  return y;
}

void lista::muestra(int numero, unsigned char* Contenido) const {
  const nodo* f = encuentra(numero);
  if (f == nullptr) return;
  unsigned char* c = Contenido;
  print(50, 2, "Fecha:   /  /", BLACK, LIGHTGRAY, c);
  Fecha(57, 2, f->fecha, BLACK, BLACK, LIGHTGRAY, c);
  // Each in its column, between the rules of the box.
  Dinero(54, 54, 67, 19, Importe(*f), RED, LIGHTGRAY, c);
  Dinero(58, 58, 67, 7, Importe(*f), BLUE, LIGHTGRAY, c);
  Numero(2, 2, 5, 7, f->dato4, BLUE, LIGHTGRAY, c);
  printHasta(7, 15, 7, f->dato1, BLUE, LIGHTGRAY, c);
  printHasta(17, 46, 7, f->dato2, BLUE, LIGHTGRAY, c);
  Dinero(48, 48, 56, 7, f->dato3, BLUE, LIGHTGRAY, c);
}

// The print-out of invoice `numero` of client `c`: its frame, rules and
// headings, the client, and the invoice's line and total.
void Impresion(const tree::nodo& c, int numero, unsigned char* s) {
  Borde3D(1, 4, 67, 16, s);
  for (int x = 2; x <= 67; ++x) {
    print(x, 6, '\xC4', DARKGRAY, LIGHTGRAY, s);
    print(x, 18, '\xCD', DARKGRAY, LIGHTGRAY, s);
  }
  for (int x : {57, 47, 16, 6}) {
    for (int y = 7; y <= 17; ++y) print(x, y, '\xB3', DARKGRAY, LIGHTGRAY, s);
    print(x, 6, '\xC2', DARKGRAY, LIGHTGRAY, s);
    print(x, 18, '\xCF', DARKGRAY, LIGHTGRAY, s);
  }
  print(2, 5, "Cant", DARKGRAY, LIGHTGRAY, s);
  print(9, 5, "Clave", DARKGRAY, LIGHTGRAY, s);
  print(25, 5, "Descripcion", DARKGRAY, LIGHTGRAY, s);
  print(51, 5, "P.U.", DARKGRAY, LIGHTGRAY, s);
  print(59, 5, "Importe", DARKGRAY, LIGHTGRAY, s);
  print(47, 19, "Total:", DARKGRAY, LIGHTGRAY, s);
  print(2, 1, "Cliente:", BLACK, LIGHTGRAY, s);
  print(3, 2, c.nombre, RED, LIGHTGRAY, s);
  print(44, 1, "Factura No.:", BLACK, LIGHTGRAY, s);
  Numero(57, 57, 67, 1, numero, BLACK, LIGHTGRAY, s);
  print(3, 3, c.addr, RED, LIGHTGRAY, s);
  c.facturas.muestra(numero, s);
}
