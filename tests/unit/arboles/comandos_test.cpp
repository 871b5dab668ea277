// The commands of arboles run as the user runs them: each form and message
// box answered by a script, then the tree, the windows and their contents
// checked.
#include "comandos.h"

#include <functional>
#include <string>
#include <vector>

#include "arbol.h"
#include "arboles_fixture.h"
#include "glifos.h"
#include "miembros.h"
#include "recorridos.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

using namespace arboles;
using comando::kAcercaDe;

class Comandos : public ArbolesTest {
 protected:
  void Enter() { Tecla(teclado::kEnter); }
  void Tab() { Tecla(teclado::kTab); }
  void Esc() { Tecla(teclado::kEsc); }
  void Borra(int n) {
    for (int i = 0; i < n; ++i) Tecla(teclado::kBorra);
  }
  // Types each text into the focused field and Tab to the next, then Enter.
  Paso Llena(std::vector<std::string> textos) {
    return [this, textos] {
      for (std::size_t i = 0; i < textos.size(); ++i) {
        if (i > 0) Tab();
        Escribe(textos[i]);
      }
      Enter();
    };
  }
  // The dialog up now is `caption`, and its row `y` of content begins so.
  Paso Ve(std::string caption, int y, std::string texto, Paso luego) {
    return [=, this] {
      ASSERT_NE(Dlg(), nullptr);
      // The title as much as the window's title field holds of it.
      const std::string titulo = Dlg()->Name;
      EXPECT_FALSE(titulo.empty());
      EXPECT_EQ(caption.substr(0, titulo.size()), titulo);
      EXPECT_EQ(Contenido(*Dlg(), y, static_cast<int>(texto.size()), 2), texto);
      luego();
    };
  }
  // A message box with its lines, closed by Enter.
  Paso Mensaje(std::string titulo, std::string a, std::string b = "") {
    return [=, this] {
      ASSERT_NE(Dlg(), nullptr);
      EXPECT_EQ(std::string(Dlg()->Name), titulo);
      EXPECT_NE(Renglon(*Dlg(), 2).find(a), std::string::npos) << Renglon(*Dlg(), 2);
      if (!b.empty()) {
        EXPECT_NE(Renglon(*Dlg(), 3).find(b), std::string::npos);
      }
      Enter();
    };
  }

  // A command run to its end with a script for its dialogs.
  void Corre(unsigned int id, std::vector<Paso> pasos) {
    Guion(std::move(pasos));
    EXPECT_EQ(desk->MenuAccion(id), 1);
    EXPECT_TRUE(GuionAcabado()) << "command " << id;
    EXPECT_EQ(Dlg(), nullptr);
  }

  static std::string Contenido(const CWnd& w, int y, int n, int x = 1) {
    return TextoEn(w.Contenido, y, x, x + n - 1);
  }
  static std::string Renglon(const CWnd& w, int y) { return Contenido(w, y, 80); }
  unsigned char Color(const CWnd& w, int x, int y) const {
    return w.Contenido[plat::cellOffset(x, y) + 1];
  }

  tree::nodo* Cliente(const char* nombre, const char* addr = "dir") {
    return desk->Miembros().arbol.insert(nombre, addr);
  }
  // The client of that name, or null; nothing is created.
  tree::nodo* Busca(const char* nombre) { return desk->Miembros().arbol.insert(nombre, nullptr); }
  void Factura(tree::nodo* c, const char* codigo, const char* desc, std::uint32_t precio,
               int cantidad) {
    const date f{1998, 5, 3};
    ASSERT_EQ(c->facturas.insert(codigo, desc, precio, cantidad, &f), 1);
  }
  std::vector<std::string> Nombres() {
    std::vector<std::string> v;
    desk->Miembros().arbol.recorre([&](tree::nodo& n) { v.push_back(n.nombre); });
    return v;
  }
  std::vector<int> Facturas(const tree::nodo* c) {
    std::vector<int> v;
    c->facturas.recorre([&](const lista::nodo& f) { v.push_back(f.numero); });
    return v;
  }
};

TEST_F(Comandos, CreatingClients) {
  Corre(kCrear, {Ve("Crear un nuevo cliente...", 2, "Cliente numero: 1", [&] {
          Llena({"Perez", "Calle 5"})();
        })});
  const CWnd* lista = Win(1);
  ASSERT_NE(lista, nullptr);
  EXPECT_EQ(RectOf(*lista), (Rect{1, 2, 80, 11}));
  EXPECT_EQ(std::string(lista->Name), "Clientes");
  EXPECT_EQ(desk->WndActiva, lista);
  EXPECT_EQ(Texto(5, 2, 30), "Perez                        ");
  EXPECT_EQ(Texto(5, 31, 40), " | 1      ");
  EXPECT_EQ(Texto(5, 44, 50), "Calle 5");

  // A name already there: told, nothing created, the number not spent.
  hl.beeps = 0;
  Corre(kCrear, {Llena({"Perez", "Otra"}), Mensaje("AVISO!", "Cliente ya existente.")});
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(Nombres(), std::vector<std::string>{"Perez"});
  EXPECT_STREQ(Busca("Perez")->addr, "Calle 5");

  // Cancelled: no list drawn.
  ASSERT_EQ(desk->MenuAccion(comando::kCerrar), 1);  // the list closed
  Corre(kCrear, {[&] {
          Escribe("Alba");
          Esc();
        }});
  EXPECT_EQ(Win(1), nullptr);
  Corre(kCrear, {Ve("Crear un nuevo cliente...", 2, "Cliente numero: 2", [&] {
          Llena({"Alba", "Norte 1"})();
        })});
  EXPECT_EQ(Texto(5, 2, 6), "Alba ");
  EXPECT_EQ(Texto(6, 2, 7), "Perez ");
  EXPECT_EQ(Texto(5, 31, 34), " | 2");
}

// An invoice for a name not yet a client: the new client's form comes
// first, with the name filled in; both lists are drawn afterwards, the
// invoice list on top.
TEST_F(Comandos, InvoiceForANewClient) {
  Corre(kCrearFactura,
        {Ve("Crear nueva factura...", 2, "Escriba el nombre del cliente para", Llena({"Zoe"})),
         Ve("Crear un nuevo cliente...", 2, "El cliente especificado no existe.",
            [&] {
              EXPECT_EQ(Contenido(*Dlg(), 3, 25, 2), "Creando cliente numero: 1");
              EXPECT_EQ(Contenido(*Dlg(), 6, 3, 3), "Zoe");
              Llena({"Norte 1"})();  // the focus on the empty field
            }),
         Ve("Nueva factura...", 2, "Cliente: Zoe", [&] {
           EXPECT_EQ(Contenido(*Dlg(), 3, 17, 2), "Factura Numero: 1");
           Llena({"T-1", "Tornillo", "1.50", "3"})();
         })});
  const tree::nodo* zoe = Busca("Zoe");
  ASSERT_NE(zoe, nullptr);
  EXPECT_STREQ(zoe->addr, "Norte 1");
  ASSERT_EQ(Facturas(zoe), std::vector<int>{1});
  EXPECT_EQ(zoe->facturas.actual->dato3, 150u);
  EXPECT_EQ(zoe->facturas.actual->dato4, 3);
  ASSERT_NE(Win(1), nullptr);
  ASSERT_NE(Win(2), nullptr);
  EXPECT_EQ(desk->WndActiva, Win(2));
  EXPECT_EQ(RectOf(*Win(2)), (Rect{1, 13, 80, 12}));
  EXPECT_EQ(Renglon(*Win(2), 3).substr(0, 18), "1      | T-1     |");
  EXPECT_EQ(Renglon(*Win(2), 3).substr(69, 4), "4.50");
  EXPECT_EQ(Renglon(*Win(1), 3).substr(69, 1), "1");

  // A second invoice for the same client: straight to the invoice form.
  Corre(kCrearFactura, {Llena({"Zoe"}), Ve("Nueva factura...", 3, "Factura Numero: 2",
                                           Llena({"T-2", "Tuerca", ".05", "1"}))});
  EXPECT_EQ(Facturas(zoe), (std::vector<int>{1, 2}));
  EXPECT_EQ(Renglon(*Win(2), 4).substr(69, 3), ".05");
}

// The invoice form cancelled after a client was made on the way: the
// client stays, no invoice is made and the lists are not drawn.
TEST_F(Comandos, InvoiceCancelledAfterANewClient) {
  Corre(kCrearFactura, {Llena({"Zoe"}), Llena({"Norte 1"}), [&] { Esc(); }});
  EXPECT_EQ(Nombres(), std::vector<std::string>{"Zoe"});
  EXPECT_TRUE(Facturas(Busca("Zoe")).empty());
  EXPECT_EQ(Win(1), nullptr);
  EXPECT_EQ(Win(2), nullptr);
  EXPECT_EQ(registro, 1);
  // Cancelled at the new client's form: nothing at all.
  Corre(kCrearFactura, {Llena({"Ana"}), [&] { Esc(); }});
  EXPECT_EQ(Nombres(), std::vector<std::string>{"Zoe"});
}

// The new client's name edited into one that exists: the address typed is
// dropped and the invoice goes to that client.
TEST_F(Comandos, NewClientRenamedToAnExistingOne) {
  Cliente("Alba", "Sur 2");
  Corre(kCrearFactura, {Llena({"Zoe"}),
                        [&] {
                          Tab();
                          Borra(3);
                          Escribe("Alba");
                          Tab();
                          Escribe("Norte 1");
                          Enter();
                        },
                        Mensaje("AVISO!", "Cliente ya existente,", "Omitiendo direccion."),
                        Ve("Nueva factura...", 2, "Cliente: Alba", Llena({"K", "D", "2", "1"}))});
  EXPECT_EQ(Nombres(), std::vector<std::string>{"Alba"});
  EXPECT_STREQ(Busca("Alba")->addr, "Sur 2");
  EXPECT_EQ(Facturas(Busca("Alba")), std::vector<int>{1});
}

// Invoice numbers as typed: what converts to 0 or does not fit 16 bits is
// not valid, an unknown one does not exist, and a valid one is removed
// without a question.
TEST_F(Comandos, RemovingInvoicesByNumber) {
  tree::nodo* p = Cliente("Perez");
  for (const char* c : {"A", "B", "C"}) Factura(p, c, c, 100, 1);
  struct Case {
    const char* texto;
    const char* mensaje;  // null: removed
    std::vector<int> quedan;
  };
  const Case cases[] = {
      {"0", "Numero de factura no valido.", {1, 2, 3}},
      {"abc", "Numero de factura no valido.", {1, 2, 3}},
      {"65537", "Numero de factura no valido.", {1, 2, 3}},
      {"-65535", "Numero de factura no valido.", {1, 2, 3}},
      {"99999999999999999999", "Numero de factura no valido.", {1, 2, 3}},
      {"9", "Numero de factura no existente.", {1, 2, 3}},
      {"-1", "Numero de factura no existente.", {1, 2, 3}},
      {" 2", nullptr, {1, 3}},
      {"+3x", nullptr, {1}},
      {"2", "Numero de factura no existente.", {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.texto);
    std::vector<Paso> pasos{
        Ve("Localizar factura...", 2, "Deme el numero de factura que", Llena({c.texto}))};
    if (c.mensaje != nullptr) pasos.push_back(Mensaje("ERROR!", c.mensaje));
    Corre(kBorrarFactura, pasos);
    EXPECT_EQ(Facturas(p), c.quedan);
    // The lists are drawn only when an invoice was removed.
    EXPECT_EQ(Win(2) != nullptr, c.mensaje == nullptr || c.quedan.size() < 3);
  }
}

TEST_F(Comandos, ThePrintOutShowsOnlyTheInvoiceAsked) {
  tree::nodo* p = Cliente("Perez", "Calle 5");
  Factura(p, "T-1", "Tornillos de rosca fina", 150, 3);
  Factura(p, "T-2", "Tuerca", 5, 1);
  Corre(kBuscarFactura, {Llena({"1"})});
  const CWnd* w = Win(21);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(RectOf(*w), (Rect{5, 2, 70, 23}));
  EXPECT_EQ(std::string(w->Name), "Factura de la empresa X");
  EXPECT_EQ(Contenido(*w, 1, 8, 2), "Cliente:");
  EXPECT_EQ(Contenido(*w, 2, 5, 3), "Perez");
  EXPECT_EQ(Color(*w, 3, 2), A(RED, LIGHTGRAY));
  EXPECT_EQ(Contenido(*w, 3, 7, 3), "Calle 5");
  EXPECT_EQ(Contenido(*w, 1, 14, 44), "Factura No.: 1");
  EXPECT_EQ(Contenido(*w, 4, 68, 1),
            glifos::Cp437("┌") + glifos::Cp437("─", 66) + glifos::Cp437("┐"));
  EXPECT_EQ(Contenido(*w, 5, 64, 2),
            "Cant   Clave           Descripcion               P.U.    Importe");
  EXPECT_EQ(Contenido(*w, 6, 66, 2), glifos::Cp437("────┬") + glifos::Cp437("─", 9) +
                                         glifos::Cp437("┬") + glifos::Cp437("─", 30) +
                                         glifos::Cp437("┬") + glifos::Cp437("─", 9) +
                                         glifos::Cp437("┬") + glifos::Cp437("─", 10));
  EXPECT_EQ(Color(*w, 6, 6), A(DARKGRAY, LIGHTGRAY));
  EXPECT_EQ(Contenido(*w, 7, 66, 2),
            glifos::Cp437("3   │T-1      │Tornillos de rosca fina       │1.50     │4.50      "));
  EXPECT_EQ(Color(*w, 7, 7), A(BLUE, LIGHTGRAY));
  EXPECT_EQ(Contenido(*w, 17, 12, 1), glifos::Cp437("│    │      "));
  EXPECT_EQ(Contenido(*w, 18, 7, 5), glifos::Cp437("═╧═════"));
  EXPECT_EQ(Contenido(*w, 19, 11, 47), "Total: 4.50");
  EXPECT_EQ(Color(*w, 54, 19), A(RED, LIGHTGRAY));
  EXPECT_EQ(Contenido(*w, 2, 17, 50), "Fecha: 05/03/1998");
  EXPECT_EQ(Contenido(*w, 20, 68, 1),
            glifos::Cp437("└") + glifos::Cp437("─", 66) + glifos::Cp437("┘"));

  // Another invoice in the same window: nothing of the first is left.
  Corre(kBuscarFactura, {Llena({"2"})});
  ASSERT_EQ(Win(21), w);
  EXPECT_EQ(Contenido(*w, 7, 46, 2),
            glifos::Cp437("1   │T-2      │Tuerca                        │"));
  EXPECT_EQ(Contenido(*w, 1, 14, 44), "Factura No.: 2");
  EXPECT_EQ(Contenido(*w, 19, 11, 47), "Total: .05 ");
}

TEST_F(Comandos, OneClientsInvoices) {
  tree::nodo* p = Cliente("Perez");
  Factura(p, "T-1", "Tornillo", 150, 3);
  Factura(p, "T-2", "Tuerca", 5, 1);
  tree::nodo* a = Cliente("Alba");
  Factura(a, "C", "Clavo", 100, 1);
  Cliente("Zoe");

  Corre(kListaPorCliente,
        {Ve("Localizar cliente...", 2, "Escriba el nombre del cliente que", Llena({"Nadie"})),
         Mensaje("AVISO!", "El cliente especificado no existe.", "Verifique el nombre.")});
  Corre(kListaPorCliente,
        {Llena({"Zoe"}), Mensaje("AVISO!", "No existen facturas del", "cliente especificado.")});
  EXPECT_EQ(Win(20), nullptr);

  Corre(kListaPorCliente, {Llena({"Perez"})});
  const CWnd* w = Win(20);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(RectOf(*w), (Rect{1, 2, 80, 23}));
  EXPECT_EQ(std::string(w->Name).substr(0, 18), "Facturas de: Perez");
  EXPECT_EQ(Contenido(*w, 1, 36), "1      | T-1     | 05/03/1998 | 4.50");
  EXPECT_EQ(Contenido(*w, 2, 35), "2      | T-2     | 05/03/1998 | .05");

  // Reused for another client: its name in the title, its invoices alone.
  Corre(kListaPorCliente, {Llena({"Alba"})});
  ASSERT_EQ(Win(20), w);
  EXPECT_EQ(std::string(w->Name).substr(0, 17), "Facturas de: Alba");
  EXPECT_EQ(Contenido(*w, 1, 37), "3      | C       | 05/03/1998 | 1.00 ");
  EXPECT_EQ(Contenido(*w, 2, 40), std::string(40, ' '));
}

// "Consultar" changes a client's name and address: the client keeps its
// number and invoices, and moves to where its new name sorts.
TEST_F(Comandos, ConsultingAndRenamingAClient) {
  tree::nodo* alba = Cliente("Alba", "Norte 1");
  Factura(alba, "C", "Clavo", 100, 1);
  Cliente("Perez", "Sur 2");
  Corre(kConsultar,
        {Llena({"Alba"}), Ve("Consultar o modificar un cliente...", 2, "Consultando y/o", [&] {
           EXPECT_EQ(Contenido(*Dlg(), 3, 29, 2), "Modificando cliente numero: 1");
           EXPECT_EQ(Contenido(*Dlg(), 6, 4, 3), "Alba");
           EXPECT_EQ(Contenido(*Dlg(), 9, 7, 3), "Norte 1");
           Borra(4);  // the focus on the name
           Escribe("Zulu");
           Enter();
         })});
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Perez", "Zulu"}));
  const tree::nodo* zulu = Busca("Zulu");
  ASSERT_NE(zulu, nullptr);
  EXPECT_EQ(zulu, alba);
  EXPECT_EQ(zulu->numero, 1);
  EXPECT_EQ(Facturas(zulu), std::vector<int>{1});
  EXPECT_EQ(desk->Miembros().arbol.busca(1), zulu);
  ASSERT_NE(Win(1), nullptr);
  ASSERT_NE(Win(2), nullptr);
  EXPECT_EQ(Renglon(*Win(1), 4).substr(0, 4), "Zulu");
  EXPECT_EQ(Renglon(*Win(2), 2).substr(0, 6), "-Zulu-");

  // To another client's name: refused, nothing changed.
  Corre(kConsultar, {Llena({"Zulu"}),
                     [&] {
                       Borra(4);
                       Escribe("Perez");
                       Enter();
                     },
                     Mensaje("AVISO!", "El cliente especificado", "no es el correcto.")});
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Perez", "Zulu"}));

  // Accepted unchanged: written again, and both lists drawn.
  ASSERT_EQ(desk->MenuAccion(comando::kCerrarTodas), 1);  // every window closed
  Corre(kConsultar, {Llena({"Perez"}), [&] { Enter(); }});
  EXPECT_NE(Win(1), nullptr);
  EXPECT_NE(Win(2), nullptr);
  EXPECT_STREQ(Busca("Perez")->addr, "Sur 2");
}

// Supr asks for a name in the lookup's form and removes that client; one
// with invoices is refused and kept, as is a name nobody has; nothing
// happens while the About box is open.
TEST_F(Comandos, RemovingClientsBySupr) {
  for (const char* n : {"Marta", "Bea", "Zoe"}) Cliente(n);
  Factura(Busca("Zoe"), "C", "Clavo", 100, 1);
  const auto supr = [&](std::vector<Paso> pasos) {
    Guion(std::move(pasos));
    Key(keys::kDel);
    EXPECT_TRUE(GuionAcabado());
    EXPECT_EQ(Dlg(), nullptr);
  };
  supr({Ve("Borrar un cliente...", 2, "Escriba el nombre del cliente que", Llena({"Zoe"})),
        Mensaje("AVISO!", "Cliente con facturas: no se borra.", "Borre antes sus facturas.")});
  supr({Llena({"Nadie"}),
        Mensaje("AVISO!", "El cliente especificado no existe.", "Verifique el nombre.")});
  supr({[&] {
    Escribe("Marta");
    Esc();
  }});
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Bea", "Marta", "Zoe"}));
  EXPECT_EQ(Win(kClientes), nullptr);

  // Removed: the lists drawn again, the client list without it.
  supr({Llena({"Marta"})});
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Bea", "Zoe"}));
  EXPECT_EQ(desk->Miembros().arbol.raiz, Busca("Zoe"));
  ASSERT_NE(Win(kClientes), nullptr);
  ASSERT_NE(Win(kFacturas), nullptr);
  EXPECT_EQ(Renglon(*Win(kClientes), 3).substr(0, 4), "Bea ");
  EXPECT_EQ(Renglon(*Win(kClientes), 4).substr(0, 4), "Zoe ");
  EXPECT_EQ(Renglon(*Win(kClientes), 5).substr(0, 4), "    ");

  // The About box: Supr is not for it.
  ASSERT_EQ(desk->MenuAccion(kAcercaDe), 1);
  Guion({});
  Key(keys::kDel);
  EXPECT_EQ(std::string(Dlg()->Name), "Acerca de...");
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Bea", "Zoe"}));
}

// Blanks at either end of a client's name are dropped before it is
// stored, looked up or compared, wherever it is typed; blanks inside it
// stay, and a name of blanks only is as empty as no name.
TEST_F(Comandos, NamesWithoutEdgeBlanks) {
  // Stored without them, and then found whatever blanks a lookup brings.
  Corre(kCrear, {Llena({"  Zoe  ", "Norte 1"})});
  EXPECT_EQ(Nombres(), std::vector<std::string>{"Zoe"});
  EXPECT_EQ(Texto(5, 2, 5), "Zoe ");
  Corre(kCrear, {Llena({"Zoe ", "Sur 2"}), Mensaje("AVISO!", "Cliente ya existente.")});
  Corre(kCrear, {Llena({" Zoe", "Sur 2"}), Mensaje("AVISO!", "Cliente ya existente.")});
  Corre(kCrear, {Llena({" Ana  Maria ", "Sur 2"})});
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Ana  Maria", "Zoe"}));
  Corre(kCrearFactura, {Llena({"Zoe   "}), Ve("Nueva factura...", 2, "Cliente: Zoe ", [&] {
                          Llena({"K", "D", "1", "1"})();
                        })});
  EXPECT_EQ(Facturas(Busca("Zoe")), std::vector<int>{1});
  EXPECT_EQ(Nombres().size(), 2u);
  Corre(kListaPorCliente, {Llena({"   Zoe"})});
  ASSERT_NE(Win(20), nullptr);
  EXPECT_EQ(std::string(Win(20)->Name), "Facturas de: Zoe");
  // A new client made on the way takes the name without its blanks too.
  Corre(kCrearFactura,
        {Llena({" Eva "}), Ve("Crear un nuevo cliente...", 6, " Eva", [&] { Llena({"Este 3"})(); }),
         Ve("Nueva factura...", 2, "Cliente: Eva ", [&] { Esc(); })});
  EXPECT_NE(Busca("Eva"), nullptr);
  // A rename compares and stores the name without them.
  Corre(kConsultar, {Llena({"Eva"}),
                     [&] {
                       Borra(3);
                       Escribe("Zoe  ");
                       Enter();
                     },
                     Mensaje("AVISO!", "El cliente especificado", "no es el correcto.")});
  Corre(kConsultar, {Llena({"Eva"}), [&] {
                       Borra(3);
                       Escribe("  Ada ");
                       Enter();
                     }});
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Ada", "Ana  Maria", "Zoe"}));

  // Blanks only: the form stays open on the name, as for an empty one,
  // whether the name is the only field or the first of two.
  for (unsigned int id : {kCrear, kCrearFactura, kListaPorCliente, kConsultar}) {
    SCOPED_TRACE(id);
    hl.beeps = 0;
    Corre(id, {[&] {
                 Escribe("   ");
                 Enter();
               },
               [&] {
                 ASSERT_NE(Dlg(), nullptr);
                 EXPECT_EQ(hl.cursorY, Dlg()->iY + 6);
                 EXPECT_EQ(hl.cursorX, Dlg()->iX + 6);
                 Esc();
               }});
    EXPECT_EQ(hl.beeps, 0);
  }
  EXPECT_EQ(Nombres(), (std::vector<std::string>{"Ada", "Ana  Maria", "Zoe"}));
}

// The numbers used up: the command beeps before it asks for anything, and
// makes nothing. An invoice for a known client can still be made while
// the client numbers are used up, but not a client on the way.
TEST_F(Comandos, NumbersUsedUp) {
  Cliente("Perez");
  desk->Miembros().arbol.clientes = 32768;
  hl.beeps = 0;
  Corre(kCrear, {});
  EXPECT_EQ(Nombres(), std::vector<std::string>{"Perez"});
  EXPECT_EQ(hl.beeps, 1);
  EXPECT_EQ(Win(1), nullptr);
  Corre(kCrearFactura, {Llena({"Nadie"})});
  EXPECT_EQ(Nombres(), std::vector<std::string>{"Perez"});
  EXPECT_EQ(hl.beeps, 2);
  Corre(kCrearFactura, {Llena({"Perez"}), Llena({"K", "D", "1", "1"})});
  EXPECT_EQ(Facturas(Busca("Perez")), std::vector<int>{1});
  EXPECT_EQ(hl.beeps, 2);

  registro = 32768;
  ASSERT_EQ(desk->MenuAccion(comando::kCerrarTodas), 1);  // every window closed
  Corre(kCrearFactura, {});
  EXPECT_EQ(Facturas(Busca("Perez")), std::vector<int>{1});
  EXPECT_EQ(hl.beeps, 3);
  EXPECT_EQ(Win(1), nullptr);
  EXPECT_EQ(Win(2), nullptr);

  // The last numbers are still given out.
  desk->Miembros().arbol.clientes = 32767;
  registro = 32767;
  Corre(kCrearFactura, {Llena({"Zoe"}), Llena({"Norte"}), Llena({"K", "D", "1", "1"})});
  EXPECT_EQ(Busca("Zoe")->numero, 32767);
  EXPECT_EQ(Facturas(Busca("Zoe")), std::vector<int>{32767});
  EXPECT_EQ(hl.beeps, 3);
}

TEST_F(Comandos, TheListWindows) {
  Corre(kListaClientes, {});
  ASSERT_NE(Win(1), nullptr);
  EXPECT_EQ(Renglon(*Win(1), 3).substr(0, 12), "Arbol vacio ");
  Corre(kListaFacturas, {});
  ASSERT_NE(Win(2), nullptr);
  EXPECT_EQ(Renglon(*Win(2), 3).substr(0, 16), "No hay facturas ");
  EXPECT_EQ(desk->WndActiva, Win(2));
  // Asked again, a list comes to the top and shows the tree as it is now.
  Cliente("Perez");
  Corre(kListaClientes, {});
  EXPECT_EQ(desk->WndActiva, Win(1));
  EXPECT_EQ(Renglon(*Win(1), 3).substr(0, 6), "Perez ");
  EXPECT_EQ(Texto(5, 2, 7), "Perez ");
}

// The About box once, whatever asks for it again; its hidden zone shows
// when it is zoomed.
TEST_F(Comandos, AboutBoxAndItsHiddenZone) {
  ASSERT_EQ(desk->MenuAccion(kAcercaDe), 1);
  const CWnd* a = Dlg();
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(RectOf(*a), (Rect{20, 6, 42, 13}));  // with its shadow
  EXPECT_EQ(Contenido(*a, 4, 25, 7), "Arboles binarios y listas");
  EXPECT_EQ(Color(*a, 7, 4), A(RED, LIGHTGRAY));
  EXPECT_EQ(Contenido(*a, 13, 31, 4), "Zona escondida de la ventana :)");
  EXPECT_EQ(Contenido(*a, 16, 58, 4), "semestre de ls carrera de Ing. en Sistemas Computacionales");
  EXPECT_EQ(Color(*a, 4, 18), A(RED, LIGHTGRAY));
  for (int y = 3; y <= 10; ++y)
    for (int x = 45; x <= 68; ++x) {
      const unsigned char c = a->Contenido[plat::cellOffset(x, y)];
      EXPECT_TRUE(c == ' ' || c == 0xDB || c == 0xDC || c == 0xDF) << x << "," << y;
    }
  const int pitidos = hl.beeps;
  EXPECT_EQ(desk->MenuAccion(kAcercaDe), 1);
  EXPECT_EQ(Dlg(), a);
  EXPECT_EQ(Count(), 1);
  EXPECT_EQ(hl.beeps, pitidos);
  EXPECT_NE(Texto(19, 24, 54), "Zona escondida de la ventana :)");  // below the box
  ASSERT_EQ(desk->MenuAccion(comando::kZoom), 1);                   // zoom
  EXPECT_EQ(Texto(15, 5, 35), "Zona escondida de la ventana :)");
}

// The frame's marks of where more lies: up at the top of the right side,
// down at its bottom, left and right on the bottom line.
struct Marcas {
  bool arriba, abajo;
  bool operator==(const Marcas&) const = default;
  friend std::ostream& operator<<(std::ostream& os, const Marcas& m) {
    return os << (m.arriba ? "up " : "") << (m.abajo ? "down" : "");
  }
};

class Desplaza : public Comandos {
 protected:
  Marcas MarcasDe(const CWnd& w) {
    const int der = w.iX + w.iAncho - 1;
    return {hl.ch(der, w.iY + 1) == 0x1E, hl.ch(der, w.iY + w.iAlto - 2) == 0x1F};
  }
  // Screen row of content row y of `w`, its content columns.
  std::string Ve(const CWnd& w, int y, int n) { return Texto(w.iY + y, w.iX + 1, w.iX + n); }
};

// Nine clients in a list that shows seven: nothing marks the frame until
// the user scrolls; the arrows, PgDn, End and Home then move the rows
// under the heading, and the marks follow.
TEST_F(Desplaza, ClientListScrollsUnderItsHeading) {
  for (const char* n : {"Ana", "Beto", "Carla", "Dora", "Eva", "Fabio", "Gil", "Hugo", "Ines"})
    Cliente(n);
  ASSERT_EQ(desk->MenuAccion(kListaClientes), 1);
  const CWnd& w = *Win(kClientes);
  const Buffer antes = ScreenNow();
  EXPECT_EQ(MarcasDe(w), (Marcas{false, false}));
  EXPECT_EQ(Ve(w, 9, 4), "Gil ");

  struct Paso {
    unsigned char tecla;
    const char* primera;  // the first client row after it
    const char* ultima;   // the last
    Marcas marcas;
  };
  const Paso pasos[] = {
      {keys::kDown, "Beto", "Hugo", {true, true}},   {keys::kDown, "Carla", "Ines", {true, false}},
      {keys::kDown, "Carla", "Ines", {true, false}},  // at the end already
      {keys::kUp, "Beto", "Hugo", {true, true}},     {keys::kHome, "Ana ", "Gil ", {false, true}},
      {keys::kPgDn, "Carla", "Ines", {true, false}}, {keys::kPgUp, "Ana ", "Gil ", {false, true}},
      {keys::kEnd, "Carla", "Ines", {true, false}},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.primera);
    Key(p.tecla);
    EXPECT_EQ(Ve(w, 1, 6), "Nombre");  // the heading stays
    const std::string primera = p.primera, ultima = p.ultima;
    EXPECT_EQ(Ve(w, 3, static_cast<int>(primera.size())), primera);
    EXPECT_EQ(Ve(w, 9, static_cast<int>(ultima.size())), ultima);
    EXPECT_EQ(MarcasDe(w), p.marcas);
  }
  // Drawn again by a command, it keeps its place; Home takes it back to
  // the screen it showed, marks aside.
  ASSERT_EQ(desk->MenuAccion(kListaClientes), 1);
  EXPECT_EQ(Ve(w, 9, 4), "Ines");
  Key(keys::kHome);
  for (int y = 2; y <= 24; ++y)
    for (int x = 1; x <= 80; ++x)
      if (!(x == 80 && y == w.iY + w.iAlto - 2)) {
        EXPECT_EQ(hl.ch(x, y), antes.ch(x, y)) << x << "," << y;
        EXPECT_EQ(hl.attr(x, y), antes.attr(x, y)) << x << "," << y;
      }
  EXPECT_EQ(hl.beeps, 0);
}

// The wheel scrolls by three rows a notch; in an open menu the arrows
// still move the menu, and keys with no listing on top do nothing.
TEST_F(Desplaza, WheelAndKeysThatAreNotForTheListing) {
  for (int i = 0; i < 20; ++i) Cliente(NombreEnCadena(i).c_str());
  ASSERT_EQ(desk->MenuAccion(kListaClientes), 1);
  const CWnd& w = *Win(kClientes);
  hl.wheel(40, 6, 1);
  Run();
  EXPECT_EQ(w.listado.fila, 3);
  hl.wheel(40, 6, -2);
  Run();
  EXPECT_EQ(w.listado.fila, 0);

  Key(keys::scanOf('C'), true);  // "Clientes", held for the keyboard
  ASSERT_EQ(desk->OnMenu, 1);
  const unsigned int antes = desk->ActiveMenuItem;
  Key(keys::kDown);
  EXPECT_NE(desk->ActiveMenuItem, antes);
  EXPECT_EQ(w.listado.fila, 0);
  Key(keys::kEsc);
  Key(keys::kEsc);
  ASSERT_EQ(desk->OnMenu, 0);

  ASSERT_EQ(desk->MenuAccion(kAcercaDe), 1);  // the About box on top has no listing
  const Buffer arriba = ScreenNow();
  Key(keys::kDown);
  Key(keys::kEnd);
  EXPECT_TRUE(ScreenNow() == arriba);
  EXPECT_EQ(w.listado.fila, 0);
}

// The invoice list at its end shows the last invoice of the last client;
// one client's invoices past the 42 its two columns hold scroll too.
TEST_F(Desplaza, InvoiceListsReachTheirLastInvoice) {
  for (const char* n : {"Ana", "Beto", "Carla"}) {
    tree::nodo* c = Cliente(n);
    for (int i = 0; i < 5; ++i) Factura(c, n, "d", 100, 1);
  }
  ASSERT_EQ(desk->MenuAccion(kListaFacturas), 1);
  const CWnd& f = *Win(kFacturas);
  Key(keys::kEnd);
  const int ultima = f.iAlto - 2;
  EXPECT_EQ(Ve(f, ultima, 7), "15     ");
  EXPECT_EQ(Ve(f, ultima - 5, 6), "-Carla");
  EXPECT_EQ(Ve(f, 1, 6), "Numero");
  EXPECT_EQ(MarcasDe(f), (Marcas{true, false}));

  tree::nodo* dora = Cliente("Dora");
  for (int i = 0; i < 45; ++i) Factura(dora, "D", "d", 100, 1);
  Corre(kListaPorCliente, {Llena({"Dora"})});
  const CWnd& d = *Win(kFacturasDe);
  // Dora's invoices are 16 to 60: 16 to 36 in the first column, 37 to 57
  // in the second.
  EXPECT_EQ(Ve(d, 21, 7), "36     ");
  EXPECT_EQ(MarcasDe(d), (Marcas{false, false}));
  Key(keys::kEnd);  // three down: 19 to 60 show
  EXPECT_EQ(Ve(d, 1, 7), "19     ");
  EXPECT_EQ(Texto(d.iY + 21, d.iX + 41, d.iX + 47), "60     ");
  EXPECT_EQ(MarcasDe(d), (Marcas{true, false}));
  // Another client's invoices start from the top again.
  Corre(kListaPorCliente, {Llena({"Ana"})});
  EXPECT_EQ(d.listado.fila, 0);
  EXPECT_EQ(Ve(d, 1, 7), "1      ");
}

// F8 opens the tree over the whole desktop, its counts on the last row;
// while open it follows the commands, raised when the tree changed; it
// scrolls both ways, and its marks show from the start.
TEST_F(Desplaza, TheTreeWindowFollowsTheTree) {
  Key(keys::kF(8));
  const CWnd* a = Win(kArbol);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(RectOf(*a), (Rect{1, 2, 80, 23}));
  EXPECT_EQ(std::string(a->Name), "Arbol de clientes");
  EXPECT_EQ(Ve(*a, 1, 11), "Arbol vacio");
  EXPECT_EQ(Ve(*a, 21, 24), " Clientes: 0   Altura: 0");

  Corre(kCrear, {Llena({"Mario", "dir"})});
  Corre(kCrear, {Llena({"Ana", "dir"})});
  EXPECT_EQ(desk->WndActiva, a);  // over the client list the command raised
  EXPECT_EQ(Ve(*a, 1, 18), "           1 Mario");
  EXPECT_EQ(Ve(*a, 3, 8), "  2 Ana ");
  EXPECT_EQ(Ve(*a, 21, 24), " Clientes: 2   Altura: 2");
  EXPECT_EQ(hl.attr(a->iX + 3, a->iY + 3), A(BLACK, CYAN));  // the way to Ana

  // A failed lookup: the way to where it stopped, drawn once the message
  // box is gone; a lookup changes nothing, so nothing is raised.
  Corre(kConsultar, {Llena({"Zoe"}), Mensaje("AVISO!", "El cliente especificado no existe.",
                                             "Verifique el nombre.")});
  EXPECT_EQ(hl.attr(a->iX + 3, a->iY + 3), A(YELLOW, BLUE));
  EXPECT_EQ(hl.attr(a->iX + 14, a->iY + 1), A(BLACK, CYAN));
  ASSERT_EQ(desk->MenuAccion(kListaFacturas), 1);
  ASSERT_NE(desk->WndActiva, a);
  Corre(kConsultar, {Llena({"Ana"}), Llena({"", "otra"})});  // the name unchanged
  EXPECT_NE(desk->WndActiva, a);

  // Wider than it shows: each client made with the window open comes
  // into view, its label whole. (Names lower than Ana's, in order: a chain
  // down and to the right from under her.)
  for (int i = 0; i < 12; ++i) Cliente(NombreEnCadena(i).c_str());
  Key(keys::kF(8));
  EXPECT_EQ(desk->WndActiva, a);
  EXPECT_EQ(Ve(*a, 21, 26), " Clientes: 14   Altura: 14");
  const int der = a->iX + a->iAncho - 1, abajo = a->iY + a->iAlto - 1;
  const std::string ultimo = "14 " + NombreEnCadena(11);
  bool visto = false;
  for (int y = 1; y <= 20; ++y) visto = visto || Ve(*a, y, 78).find(ultimo) != std::string::npos;
  EXPECT_TRUE(visto) << "the last client made is out of view";
  // Left moves a client's slot at a time, and shows more to the right.
  const int columna = a->listado.columna;
  ASSERT_GT(columna, 0);
  Key(keys::kLeft);
  EXPECT_EQ(a->listado.columna, columna - ArbolDibujado::kAnchoNodo);
  EXPECT_EQ(hl.ch(der - 2, abajo), 0x10);  // more to the right
}

// The tree window is drawn once for each raise and each command while it
// is on top, and laid out afresh (a walk of the whole tree) only when the
// tree or the last search changed: a step of its scrolling draws what it
// shows from the layout it has.
TEST_F(Desplaza, TheTreeWindowIsDrawnOnceAndLaidOutOnlyForAChange) {
  for (int i = 0; i < 30; ++i) Cliente(NombreEnCadena(i).c_str());
  Key(plat::keys::kF(8));
  const CWnd* a = Win(kArbol);
  ASSERT_NE(a, nullptr);
  const TrazadoArbol& t = desk->Miembros().trazado;
  struct Paso {
    const char* que;
    std::function<void()> haz;
    long dibujos, trazados;
  };
  const Paso pasos[] = {
      {"the client list over the tree", [&] { desk->MenuAccion(kListaClientes); }, 0, 0},
      {"a client created: the tree raised",
       [&] {
         Corre(kCrear, {Llena({"Mario", "dir"})});
       },
       1, 1},
      // Mario came into view, at the chain's lower end.
      {"Up", [&] { Key(plat::keys::kUp); }, 1, 0},
      {"Left", [&] { Key(plat::keys::kLeft); }, 1, 0},
      {"PgUp", [&] { Key(plat::keys::kPgUp); }, 1, 0},
      {"End", [&] { Key(plat::keys::kEnd); }, 1, 0},
      {"the wheel",
       [&] {
         hl.wheel(40, 12, -1);
         Run();
       },
       1, 0},
      {"Home", [&] { Key(plat::keys::kHome); }, 1, 0},
      {"F8 with the tree on top", [&] { Key(plat::keys::kF(8)); }, 1, 0},
      {"the list over the tree again", [&] { desk->MenuAccion(kListaClientes); }, 0, 0},
      {"F8: raised", [&] { Key(plat::keys::kF(8)); }, 1, 0},
      {"a lookup: another way lit",
       [&] {
         Corre(kConsultar, {Llena({NombreEnCadena(3)}), Llena({NombreEnCadena(3), "otra"})});
       },
       1, 1},
  };
  for (const Paso& p : pasos) {
    SCOPED_TRACE(p.que);
    const long dibujos = t.dibujos, trazados = t.trazados;
    p.haz();
    EXPECT_EQ(t.dibujos - dibujos, p.dibujos);
    EXPECT_EQ(t.trazados - trazados, p.trazados);
  }
  EXPECT_EQ(desk->WndActiva, a);
}

// With the tree window on top I, P, O and N number its clients in a walk,
// the number in front of each label in its own colour, and the last row
// names the walk and its clients in order; any other key, or an
// operation, takes the numbers away. With another window on top the
// letters are not for the tree.
TEST_F(Desplaza, TheWalksNumberTheTreeWindow) {
  for (const char* n : {"Marta", "Bea", "Zoe", "Ana"}) Cliente(n);
  Key(keys::kF(8));
  const CWnd* a = Win(kArbol);
  ASSERT_NE(a, nullptr);
  const struct {
    char tecla;
    const char* pie;
    const char* raiz;  // the root's label as it shows
  } kRecorridos[] = {
      {'I', " En orden: Ana, Bea, Marta, Zoe", "3 1 Marta"},
      {'P', " Preorden: Marta, Bea, Ana, Zoe", "1 1 Marta"},
      {'O', " Postorden: Ana, Bea, Zoe, Marta", "4 1 Marta"},
      {'N', " Por niveles: Marta, Bea, Zoe, Ana", "1 1 Marta"},
  };
  for (const auto& r : kRecorridos) {
    SCOPED_TRACE(r.pie);
    Key(keys::scanOf(r.tecla));
    EXPECT_EQ(desk->WndActiva, a);
    EXPECT_EQ(Ve(*a, 21, 40),
              std::string(r.pie) + std::string(40 - std::string(r.pie).size(), ' '));
    const std::string fila = Ve(*a, 1, 78);
    const std::size_t en = fila.find(r.raiz);
    ASSERT_NE(en, std::string::npos) << fila;
    const int x = a->iX + 1 + static_cast<int>(en);
    EXPECT_EQ(hl.attr(x, a->iY + 1), A(WHITE, MAGENTA));   // the walk's number
    EXPECT_EQ(hl.attr(x + 2, a->iY + 1), A(BLACK, CYAN));  // the way to Ana, as before
  }
  // Scrolling keeps them; Esc takes them away.
  Key(keys::kLeft);
  EXPECT_EQ(Ve(*a, 21, 12), " Por niveles");
  Key(keys::kEsc);
  EXPECT_EQ(Ve(*a, 21, 24), " Clientes: 4   Altura: 3");
  EXPECT_EQ(Ve(*a, 1, 78).find("1 1 Marta"), std::string::npos);
  // Alt with the letter is not a walk.
  Key(keys::scanOf('P'), true);
  EXPECT_EQ(Ve(*a, 21, 10), " Clientes:");
  // An operation takes them away.
  Key(keys::scanOf('P'));
  Corre(kConsultar, {Llena({"Nadie"}), Mensaje("AVISO!", "El cliente especificado no existe.",
                                               "Verifique el nombre.")});
  EXPECT_EQ(desk->WndActiva, a);
  EXPECT_EQ(Ve(*a, 21, 10), " Clientes:");
  // Under the client list the letters are not for the tree.
  ASSERT_EQ(desk->MenuAccion(kListaClientes), 1);
  const Buffer antes = ScreenNow();
  Key(keys::scanOf('P'));
  EXPECT_TRUE(ScreenNow().LooksLike(antes));
  EXPECT_EQ(desk->Miembros().recorrido, Recorrido::kNinguno);
  // More names than the row holds: as many whole ones as fit, then dots.
  for (int i = 0; i < 40; ++i) Cliente(NombreEnCadena(i).c_str());
  Key(keys::kF(8));
  Key(keys::scanOf('I'));
  std::string pie = Ve(*a, 21, 78);
  pie.erase(pie.find_last_not_of(' ') + 1);
  EXPECT_EQ(pie.substr(0, 15), " En orden: " + NombreEnCadena(0) + ", ");
  EXPECT_TRUE(pie.ends_with(", ...")) << pie;
  EXPECT_GT(pie.size(), 70u) << pie;
}

TEST(Despedida, WritesTheClosingLines) {
  ExpectDespedida(programa::Despedida(), "  Arboles binarios y listas.", "Diciembre - 1998.",
                  "   \xFE ");
}

}  // namespace
