// What arboles draws into its windows, cell by cell: the client list, the
// invoice list, one client's invoices in two columns, and the invoice
// lines of the print-out.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "arbol.h"
#include "arboles_fixture.h"
#include "glifos.h"

using namespace utils;

namespace {

const unsigned char kGris = A(LIGHTGRAY, BLUE), kBlanco = A(WHITE, BLUE),
                    kAmarillo = A(YELLOW, BLUE), kCian = A(LIGHTCYAN, BLUE),
                    kRojo = A(LIGHTRED, BLUE);

std::string Texto(const Buffer& b, int y, int x0, int x1) { return TextoEn(b.bytes, y, x0, x1); }

class Vistas : public HeadlessTest {
 protected:
  tree::nodo* Cliente(const char* nombre, const char* addr = "Calle 1") {
    return arbol.insert(nombre, addr);
  }
  void Factura(tree::nodo* c, const char* codigo, const char* desc, std::uint32_t precio,
               int cantidad, date f = {1998, 5, 3}) {
    ASSERT_EQ(c->facturas.insert(codigo, desc, precio, cantidad, &f), 1);
  }

  tree arbol;
  Buffer b{'#', 0x00};  // anything the drawing leaves alone shows
};

TEST_F(Vistas, EmptyTreeAndNoInvoices) {
  arbol.show(b.bytes);
  ExpectCells(b.bytes, 1, 1, "Nombre", kBlanco);
  ExpectCells(b.bytes, 30, 1, " |", kGris);
  ExpectCells(b.bytes, 70, 1, "Facturas", kBlanco);
  ExpectCells(b.bytes, 1, 2, std::string(80, '-'), kGris);
  ExpectCells(b.bytes, 1, 3, "Arbol vacio ", kBlanco);
  ExpectCells(b.bytes, 1, 25, std::string(80, ' '), kBlanco);

  Cliente("Perez");
  arbol.show_facturas(b.bytes);
  EXPECT_EQ(Texto(b, 1, 1, 30), "Numero | Codigo  | Descripcion");
  ExpectCells(b.bytes, 1, 2, std::string(80, '-'), kGris);
  ExpectCells(b.bytes, 1, 3, "No hay facturas ", kBlanco);
}

TEST_F(Vistas, ClientListHeadingAndColumns) {
  arbol.show(b.bytes);  // with nothing in it first: the list is drawn afresh
  tree::nodo* p = Cliente("Perez", "Av. Sur 10");
  Factura(p, "A", "a", 100, 1);
  Factura(p, "B", "b", 100, 1);
  Cliente("Alba", "Norte 1");
  arbol.show(b.bytes);
  EXPECT_EQ(Texto(b, 1, 1, 80),
            "Nombre                        | Numero  | Direccion                | Facturas   ");
  EXPECT_EQ(Texto(b, 2, 1, 80),
            "------------------------------+---------+--------------------------+---------   ");
  EXPECT_EQ(Texto(b, 3, 1, 80),
            "Alba                          | 2       | Norte 1                  | 0          ");
  EXPECT_EQ(Texto(b, 4, 1, 80),
            "Perez                         | 1       | Av. Sur 10               | 2          ");
  EXPECT_EQ(Texto(b, 5, 1, 80), std::string(80, ' '));
  ExpectCells(b.bytes, 33, 1, "Numero", kBlanco);
  ExpectCells(b.bytes, 31, 1, "|", kGris);
  ExpectCells(b.bytes, 41, 1, "|", kGris);
  ExpectCells(b.bytes, 68, 1, "|", kGris);
  ExpectCells(b.bytes, 1, 4, "Perez", kAmarillo);
  ExpectCells(b.bytes, 6, 4, std::string(24, ' '), kBlanco);
  ExpectCells(b.bytes, 30, 4, " | ", kGris);
  ExpectCells(b.bytes, 33, 4, "1", kCian);
  ExpectCells(b.bytes, 43, 4, "Av. Sur 10", kCian);
  ExpectCells(b.bytes, 70, 4, "2", kBlanco);
  ExpectCells(b.bytes, 71, 4, " ", kGris);
}

// Names show at most 29 characters and addresses 24; longer ones are cut
// with dots.
TEST_F(Vistas, LongNamesAndAddressesAreCut) {
  struct Case {
    int largoNombre, largoAddr;
    std::string nombre, addr;  // as shown in columns 1-30 and 43-67
  };
  const std::string n(40, 'n'), a(40, 'a');
  const Case cases[] = {
      {29, 24, n.substr(0, 29) + " ", a.substr(0, 24) + " "},
      {30, 24, n.substr(0, 29) + " ", a.substr(0, 24) + " "},
      {31, 25, n.substr(0, 26) + "... ", a.substr(0, 21) + "... "},
      {40, 40, n.substr(0, 26) + "... ", a.substr(0, 21) + "... "},
  };
  for (const Case& c : cases) {
    tree t;
    t.insert(n.substr(0, c.largoNombre).c_str(), a.substr(0, c.largoAddr).c_str());
    t.show(b.bytes);
    EXPECT_EQ(Texto(b, 3, 1, static_cast<int>(c.nombre.size())), c.nombre) << c.largoNombre;
    EXPECT_EQ(Texto(b, 3, 43, 42 + static_cast<int>(c.addr.size())), c.addr) << c.largoAddr;
    EXPECT_EQ(Texto(b, 3, 30, 33), " | 1") << c.largoNombre;
    EXPECT_EQ(Texto(b, 3, 40, 42), " | ") << c.largoNombre;
    EXPECT_EQ(Texto(b, 3, 67, 70), " | 0") << c.largoAddr;
  }
}

// Rows past the buffer are not drawn: the first 23 clients in name order.
TEST_F(Vistas, MoreClientsThanRows) {
  for (int i = 30; i >= 1; --i) {
    char nombre[8];
    std::snprintf(nombre, sizeof nombre, "C%02d", i);
    Cliente(nombre);
  }
  arbol.show(b.bytes);
  EXPECT_EQ(Texto(b, 3, 1, 4), "C01 ");
  EXPECT_EQ(Texto(b, 25, 1, 4), "C23 ");
  EXPECT_EQ(Texto(b, 25, 30, 34), " | 8 ");  // numbered in the order they came
}

TEST_F(Vistas, InvoiceListBySeparatorRowPerClient) {
  tree::nodo* p = Cliente("Perez");
  Factura(p, "T-1", "Tornillo", 150, 3, {1998, 5, 3});
  Factura(p, "T-2", "Tuerca", 5, 1, {2001, 31, 12});
  Factura(Cliente("Alba"), "C", "Clavo", 12345, 2);
  Cliente("Zoe");  // no invoices: no row
  arbol.show_facturas(b.bytes);
  EXPECT_EQ(Texto(b, 1, 1, 80),
            "Numero | Codigo  | Descripcion                  | Fecha      |Cant.| Total      ");
  EXPECT_EQ(Texto(b, 2, 1, 80),
            "-Alba--+---------+------------------------------+------------+-----+------------");
  EXPECT_EQ(Texto(b, 3, 1, 80),
            "3      | C       | Clavo                        | 05/03/1998 | 2   | 246.90     ");
  EXPECT_EQ(Texto(b, 4, 1, 80),
            "-Perez-+---------+------------------------------+------------+-----+----------  ");
  EXPECT_EQ(Texto(b, 5, 1, 80),
            "1      | T-1     | Tornillo                     | 05/03/1998 | 3   | 4.50       ");
  EXPECT_EQ(Texto(b, 6, 1, 80),
            "2      | T-2     | Tuerca                       | 31/12/2001 | 1   | .05        ");
  EXPECT_EQ(Texto(b, 7, 1, 80), std::string(80, ' '));
  ExpectCells(b.bytes, 1, 1, "Numero", kBlanco);
  ExpectCells(b.bytes, 8, 1, "|", kGris);
  ExpectCells(b.bytes, 2, 2, "Alba", kGris);
  ExpectCells(b.bytes, 1, 5, "1", kAmarillo);
  ExpectCells(b.bytes, 2, 5, "      |", kGris);
  ExpectCells(b.bytes, 10, 5, "T-1", kAmarillo);
  ExpectCells(b.bytes, 20, 5, "Tornillo", kAmarillo);
  ExpectCells(b.bytes, 51, 5, "05", kCian);
  ExpectCells(b.bytes, 53, 5, "/", kBlanco);
  ExpectCells(b.bytes, 54, 5, "03", kCian);
  ExpectCells(b.bytes, 56, 5, "/", kBlanco);
  ExpectCells(b.bytes, 57, 5, "1998", kCian);
  ExpectCells(b.bytes, 64, 5, "3", kAmarillo);
  ExpectCells(b.bytes, 70, 5, "4.50", kRojo);
}

// A listing scrolled to any row shows each of its rows as the listing
// drawn from its top shows it, cell for cell across the window (columns 1
// to 78), and nothing below its last row: an invoice moved up to the row
// of the heading's rule keeps no dash of it. Each listing row is compared
// with its drawing where it lands below row 2 (row 2 itself for the first).
TEST_F(Vistas, ScrolledListingsShowEachRowAsItIs) {
  tree::nodo* ana = Cliente("Ana");
  for (int i = 0; i < 10; ++i) Factura(ana, "K", "Kilo", 250, 3);
  tree::nodo* perez = Cliente("Perez");
  for (int i = 0; i < 25; ++i) Factura(perez, "T-1", "Tornillo", 5, i + 1);
  Factura(Cliente("Alba"), "C", "Clavo", 12345, 2);
  for (int i = 0; i < 30; ++i) {
    char nombre[8];
    std::snprintf(nombre, sizeof nombre, "C%02d", i);
    Cliente(nombre);
  }
  struct Listado {
    const char* nombre;
    int primera;  // the content row of its first row
    int (*dibuja)(tree&, unsigned char*, int);
  };
  const Listado listados[] = {
      {"invoices", tree::kPrimeraFactura,
       [](tree& t, unsigned char* c, int desde) { return t.show_facturas(c, desde); }},
      {"clients", tree::kPrimeraCliente,
       [](tree& t, unsigned char* c, int desde) { return t.show(c, desde); }},
  };
  constexpr int kAncho = 78;
  const auto celdas = [](const Buffer& g, int y) {
    return std::string(reinterpret_cast<const char*>(g.bytes + plat::cellOffset(1, y)), 2 * kAncho);
  };
  for (const Listado& l : listados) {
    SCOPED_TRACE(l.nombre);
    const int filas = l.dibuja(arbol, b.bytes, 0);
    ASSERT_GT(filas, plat::kRows);
    // Row k of the listing as drawn from the first position that shows it
    // below the rule's row.
    std::vector<std::string> referencia;
    for (int k = 0; k < filas; ++k) {
      const int desde = std::max(0, k - (plat::kRows - l.primera - 1));
      Buffer g;
      l.dibuja(arbol, g.bytes, desde);
      referencia.push_back(celdas(g, l.primera + k - desde));
    }
    Buffer blanco(' ', kBlanco);
    for (int desde = 0; desde < filas; ++desde) {
      Buffer g{'#', 0x00};
      ASSERT_EQ(l.dibuja(arbol, g.bytes, desde), filas);
      for (int y = l.primera; y <= plat::kRows; ++y) {
        const int k = desde + y - l.primera;
        ASSERT_EQ(celdas(g, y),
                  k < filas ? referencia[static_cast<std::size_t>(k)] : celdas(blanco, y))
            << "scrolled to " << desde << ", row " << y << ": \"" << TextoEn(g.bytes, y, 1, kAncho)
            << "\"";
      }
    }
  }
  // Under the heading of the invoice list scrolled past Alba and Ana's
  // separator: Ana's first invoice, its amount in a blank column.
  arbol.show_facturas(b.bytes, 3);
  EXPECT_EQ(Texto(b, 2, 61, 80), " | 3   | 7.50       ");
}

// The list reads from the current node's right round to it: after the
// newest was removed the oldest is the current node, and a new invoice
// follows it.
TEST_F(Vistas, InvoiceOrderAfterRemovals) {
  tree::nodo* p = Cliente("Perez");
  for (const char* c : {"A", "B", "C"}) Factura(p, c, c, 100, 1);
  ASSERT_EQ(p->facturas.remove(3), 1);
  Factura(p, "D", "D", 100, 1);
  EXPECT_EQ(p->facturas.show(10, b.bytes), 13);
  EXPECT_EQ(Texto(b, 10, 10, 10) + Texto(b, 11, 10, 10) + Texto(b, 12, 10, 10), "BAD");
  EXPECT_EQ(p->facturas.show(10, b.bytes) - 10, p->facturas.cuenta());
  lista vacia;
  EXPECT_EQ(vacia.show(7, b.bytes), 7);
}

TEST_F(Vistas, CompactListInTwoColumnSets) {
  tree::nodo* p = Cliente("Perez");
  for (int i = 1; i <= 43; ++i) Factura(p, "K", "desc", 150, i);
  p->facturas.showB(1, b.bytes);
  EXPECT_EQ(Texto(b, 1, 1, 39), "1      | K       | 05/03/1998 |#1.50###");
  ExpectCells(b.bytes, 1, 1, "1", kAmarillo);
  ExpectCells(b.bytes, 8, 1, "|", kGris);
  ExpectCells(b.bytes, 10, 1, "K", kAmarillo);
  ExpectCells(b.bytes, 20, 1, "05", kCian);
  ExpectCells(b.bytes, 22, 1, "/", kBlanco);
  ExpectCells(b.bytes, 33, 1, "1.50", kRojo);
  EXPECT_EQ(Texto(b, 21, 1, 4), "21  ");
  EXPECT_EQ(Texto(b, 22, 1, 4), "####");
  // The 22nd opens the right half, with a bar in column 40 of its rows.
  EXPECT_EQ(Texto(b, 1, 40, 80), glifos::Cp437("│22     | K       | 05/03/1998 |#33.00###"));
  ExpectCells(b.bytes, 40, 1, glifos::Cp437("│"), kGris);
  EXPECT_EQ(Texto(b, 21, 41, 42), "42");
  // The 43rd falls outside the buffer; row 1 of the left half is intact.
  EXPECT_EQ(Texto(b, 1, 1, 2), "1 ");
}

TEST_F(Vistas, InvoiceLineOfThePrintOut) {
  tree::nodo* p = Cliente("Perez");
  Factura(p, "T-1", "Tornillo", 150, 3, {1998, 5, 3});
  Buffer g(' ', A(BLACK, LIGHTGRAY));
  p->facturas.muestra(2, g.bytes);  // not in the list: nothing
  EXPECT_EQ(g, Buffer(' ', A(BLACK, LIGHTGRAY)));
  p->facturas.muestra(1, g.bytes);
  ExpectCells(g.bytes, 50, 2, "Fecha: 05/03/1998", A(BLACK, LIGHTGRAY));
  ExpectCells(g.bytes, 54, 19, "4.50", A(RED, LIGHTGRAY));
  ExpectCells(g.bytes, 58, 7, "4.50", A(BLUE, LIGHTGRAY));
  ExpectCells(g.bytes, 2, 7, "3", A(BLUE, LIGHTGRAY));
  ExpectCells(g.bytes, 7, 7, "T-1", A(BLUE, LIGHTGRAY));
  ExpectCells(g.bytes, 17, 7, "Tornillo", A(BLUE, LIGHTGRAY));
  ExpectCells(g.bytes, 48, 7, "1.50", A(BLUE, LIGHTGRAY));
}

// Every value at the limit of its column: a text is cut where its column
// ends, a number moves into the blank before it when it needs the room and
// shows as asterisks filling the column when even that is too little; no
// bar is overwritten, and nothing is written past column 78, the last the
// window shows.
TEST_F(Vistas, InvoiceListColumnsHoldTheirValues) {
  tree::nodo* p = Cliente("Perez");
  const std::string codigo = "CODIGO-LARGO-DE-CUARENTA-CARACTERES-XXXX";
  const std::string desc = "Descripcion muy larga que ocupa cuarenta";
  Factura(p, codigo.c_str(), desc.c_str(), 99999999, 9999);  // 9999 x 999999.99
  Factura(p, "K", "d", 4294967295u, 1);                      // 11 characters
  Factura(p, "K", "d", 999999999u, 1);                       // 10 characters
  Factura(p, "K", "d", 99999999u, 1);                        // 9 characters
  Factura(p, "K", "d", 1, 32767);                            // a quantity of 5 digits
  arbol.show_facturas(b.bytes);
  // clang-format off
  EXPECT_EQ(Texto(b, 3, 1, 80),
            "1      | CODIGO-L| Descripcion muy larga que ocu| 05/03/1998 | 9999|**********  ");
  EXPECT_EQ(Texto(b, 4, 1, 80),
            "2      | K       | d                            | 05/03/1998 | 1   |**********  ");
  EXPECT_EQ(Texto(b, 5, 1, 80),
            "3      | K       | d                            | 05/03/1998 | 1   |9999999.99  ");
  EXPECT_EQ(Texto(b, 6, 1, 80),
            "4      | K       | d                            | 05/03/1998 | 1   | 999999.99  ");
  EXPECT_EQ(Texto(b, 7, 1, 80),
            "5      | K       | d                            | 05/03/1998 |32767| 327.67     ");
  // clang-format on
  ExpectCells(b.bytes, 10, 3, "CODIGO-L", kAmarillo);
  ExpectCells(b.bytes, 18, 3, "|", kGris);
  ExpectCells(b.bytes, 49, 3, "|", kGris);
  ExpectCells(b.bytes, 69, 3, std::string(10, '*'), kRojo);
  ExpectCells(b.bytes, 69, 5, "9999999.99", kRojo);
  ExpectCells(b.bytes, 62, 7, "|", kGris);
  ExpectCells(b.bytes, 63, 7, "32767", kAmarillo);
  ExpectCells(b.bytes, 68, 7, "|", kGris);
}

TEST_F(Vistas, CompactListColumnsHoldTheirValues) {
  tree::nodo* p = Cliente("Perez");
  const std::uint32_t precios[] = {9999999, 99999999, 999999, 100};  // 8, 9, 7, 4 characters
  for (int i = 0; i < 25; ++i)
    Factura(p, "CODIGO-LARGO", "d", i < 21 ? precios[i % 4] : precios[(i - 21) % 4], 1);
  p->facturas.showB(1, b.bytes);
  // Left half: the amount may take the blank after the bar, up to column 39.
  EXPECT_EQ(Texto(b, 1, 1, 40), glifos::Cp437("1      | CODIGO-L| 05/03/1998 |99999.99│"));
  EXPECT_EQ(Texto(b, 2, 1, 40), glifos::Cp437("2      | CODIGO-L| 05/03/1998 |********│"));
  EXPECT_EQ(Texto(b, 3, 1, 40), glifos::Cp437("3      | CODIGO-L| 05/03/1998 |#9999.99│"));
  EXPECT_EQ(Texto(b, 4, 1, 40), glifos::Cp437("4      | CODIGO-L| 05/03/1998 |#1.00###│"));
  // Right half: up to column 78, the last one the window shows.
  EXPECT_EQ(Texto(b, 1, 41, 80), "22     | CODIGO-L| 05/03/1998 |*******##");
  EXPECT_EQ(Texto(b, 2, 41, 80), "23     | CODIGO-L| 05/03/1998 |*******##");
  EXPECT_EQ(Texto(b, 3, 41, 80), "24     | CODIGO-L| 05/03/1998 |9999.99##");
  EXPECT_EQ(Texto(b, 4, 41, 80), "25     | CODIGO-L| 05/03/1998 |#1.00####");
  ExpectCells(b.bytes, 32, 2, "********", kRojo);
  ExpectCells(b.bytes, 72, 3, "9999.99", kRojo);
  ExpectCells(b.bytes, 58, 1, "|", kGris);
}

// The print-out's line: each value between the rules of its column, the
// total whole on its own row.
TEST_F(Vistas, PrintOutColumnsHoldTheirValues) {
  struct Case {
    std::uint32_t precio;
    int cantidad;
    std::string cant, pu, importe, total;  // as the columns show them
  };
  const Case cases[] = {
      {1000000000u, 4, "4   ", "*********", "**********", "40000000.00  "},
      {99999999u, 42, "42  ", "999999.99", "**********", "41999999.58  "},  // 11 characters
      {99999999u, 1, "1   ", "999999.99", "999999.99 ", "999999.99    "},
      {1, 10000, "****", ".01      ", "100.00    ", "100.00       "},
  };
  const std::string d40 = "Descripcion muy larga que ocupa cuarenta";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.precio);
    tree t;
    tree::nodo* p = t.insert("Perez", "Calle 1");
    const date f{1998, 5, 3};
    ASSERT_EQ(p->facturas.insert("CODIGO-LARGO-DE-CUARENTA", d40.c_str(), c.precio, c.cantidad, &f),
              1);
    Buffer g(' ', A(BLACK, LIGHTGRAY));
    Impresion(*p, 1, g.bytes);
    const std::string barra = glifos::Cp437("│");
    EXPECT_EQ(TextoEn(g.bytes, 7, 1, 68), barra + c.cant + barra + "CODIGO-LA" + barra +
                                              d40.substr(0, 30) + barra + c.pu + barra + c.importe +
                                              barra);
    EXPECT_EQ(TextoEn(g.bytes, 19, 47, 66), "Total: " + c.total);
    EXPECT_EQ(g.bytes[plat::cellOffset(57, 7) + 1], A(DARKGRAY, LIGHTGRAY));
    ExpectCells(g.bytes, 58, 7, c.importe.substr(0, c.importe.find_last_not_of(' ') + 1),
                A(BLUE, LIGHTGRAY));
  }
}

// A chain as deep as the numbers go, listed without a stack per level and
// without the row cursor wrapping round into the buffer.
TEST_F(Vistas, ListingAChainOfEveryClient) {
  EnPilaPequena(256 * 1024, [&] {
    tree t;
    Cadena(t, 32767, true);
    int i = 0;
    tree::recorre(t.raiz, [&](tree::nodo& c) {
      if (i++ % 2 == 0) Factura(&c, "K", "d", 1, 1);
    });
    t.show(b.bytes);
    EXPECT_EQ(Texto(b, 3, 1, 3), NombreEnCadena(0) + " ");
    EXPECT_EQ(Texto(b, 25, 1, 3), NombreEnCadena(22) + " ");
    t.show_facturas(b.bytes);
    EXPECT_EQ(Texto(b, 2, 1, 4), "-" + NombreEnCadena(0) + "-");
    EXPECT_EQ(Texto(b, 3, 1, 2), "1 ");
    EXPECT_EQ(Texto(b, 25, 1, 3), "12 ");
  });
}

}  // namespace
