// arboles's lessons: a session through its forms saved and opened by a
// fresh arboles, the lines a file cannot hold and why (a name taken, no
// such client or invoice, more clients or invoices than numbers), and every
// kind of record undone back to the start, each search with the record it
// follows.
#include <cstdio>
#include <string>
#include <vector>

#include "comandos.h"
#include "leccion_prueba.h"
#include "operaciones.h"
#include "teclado.h"
#include "vigia.h"

namespace {

using namespace arboles;

TEST(Lecciones, UnaSesionGuardadaSeAbreConLaMismaPantalla) {
  const std::vector<std::string> lineas = ExpectIdaYVueltaPorArchivo([](Sesion& s) {
    plat::Headless& hl = *s.hl;
    hl.year = 2027, hl.month = 1, hl.day = 3;
    const auto orden = [&](unsigned id, const std::string& teclas) {
      teclado::Teclea(hl, teclas);
      s.desk->MenuAccion(id);
      s.Run();
    };
    orden(kAbreArbol, "");
    orden(kCrear, "Marta\tCalle 1\r");
    orden(kCrear, "Bea\tCalle 2\r");
    orden(kCrearFactura, "Bea\rA-1\tTornillos\t2,50\t3\r");
    orden(kCrearFactura, "Zoe\rCalle 3\rB-2\tClavos\t1\t10\r");
    orden(kConsultar, "Bea\r\b\b\bAna\r");
    orden(kBorrarFactura, "1\r");
    orden(kConsultar, "Nadie\r\r");
  });
  EXPECT_EQ(lineas.back(), "buscar cliente Nadie");
}

// Client names in an order that keeps the tree shallow.
std::vector<std::string> Clientes(int n) {
  std::vector<std::string> l;
  for (int i = 0; i < n; ++i) {
    char t[40];
    std::snprintf(t, sizeof t, "cliente C%05d d", (i * 7919) % 32768);
    l.push_back(t);
  }
  return l;
}

TEST(Lecciones, LineasQueUnArchivoNoPuedeTener) {
  std::vector<std::string> facturas = {"cliente Ana x"};
  for (int i = 0; i < 32767; ++i) facturas.push_back("factura Ana A B 1,00 1 01/01/2027");
  const std::vector<LineaMala> kCasos = {
      {{"cliente Ana x"}, "cliente Ana y", "ya hay un cliente Ana"},
      {{"cliente Ana x"}, "factura Bea A B 1 1 01/01/2027", "no hay ningun cliente Bea"},
      {{}, "modificar Ana Bea x", "no hay ningun cliente Ana"},
      {{"cliente Ana x", "cliente Bea y"}, "modificar Ana Bea x", "ya hay otro cliente Bea"},
      {{"cliente Ana x"}, "borrar factura 1", "no hay ninguna factura 1"},
      {Clientes(32767), "cliente Zoe z", "no quedan numeros de cliente"},
      {facturas, "factura Ana A B 1 1 01/01/2027", "no quedan numeros de factura"},
      {{}, "cliente Ana", "cliente lleva nombre y direccion"},
      {{"cliente Ana x"}, "factura Ana A B 1 1 32/01/2027", "fecha no valida (dd/mm/aaaa)"},
  };
  ExpectRechazos({"cliente Propia p", "buscar cliente Nadie"}, kCasos, vigia::LeeReplica);
}

TEST(Lecciones, SeDeshaceCadaClaseHastaElPrincipio) {
  ExpectDeshaceHastaElPrincipio(
      {"cliente Ana x", "buscar cliente Zoe", "cliente Bea y", "factura Bea A B 1,00 1 01/01/2027",
       "buscar cliente Ana", "modificar Bea Beatriz z", "borrar factura 1", "buscar cliente Nadie"},
      vigia::LeeReplica, [](const std::string& l) { return l.starts_with("buscar "); });
}

// Undone, a client goes from the list and the tree window that shows it;
// the window of one client's invoices closes once that client has none.
TEST(Lecciones, LasVentanasMuestranLoDeshecho) {
  Sesion s;
  s.Run();
  for (const char* l : {"cliente Ana x", "factura Ana A B 1,00 1 01/01/2027", "cliente Zoe z"})
    ASSERT_EQ(RepiteLinea(*s.desk, l), "");
  teclado::Teclea(*s.hl, "Ana\r");
  s.desk->MenuAccion(kListaPorCliente);
  s.desk->MenuAccion(kAbreArbol);
  s.Run();
  ASSERT_NE(s.desk->Ventana(kFacturasDe), nullptr);
  const auto pantalla = [&s] {
    std::string t;
    for (int y = 1; y <= plat::kRows; ++y) t += s.hl->row(y) + "\n";
    return t;
  };
  EXPECT_NE(pantalla().find("2 Zoe"), std::string::npos) << pantalla();
  s.hl->key(plat::keys::kBackspace, 0, true);
  s.Run();
  EXPECT_EQ(pantalla().find("Zoe"), std::string::npos) << pantalla();
  EXPECT_EQ(s.desk->WndActiva->_nID, kArbol);
  EXPECT_NE(s.desk->Ventana(kFacturasDe), nullptr);
  s.hl->key(plat::keys::kBackspace, 0, true);
  s.Run();
  EXPECT_EQ(s.desk->Ventana(kFacturasDe), nullptr);
}

}  // namespace
