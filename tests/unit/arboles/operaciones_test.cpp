// arboles's operations as records: each kind as its line and back, the
// other ways a person may write one, the lines that are none, what the
// lesson keeps of an operation that was not done, and a session's lesson
// replayed giving the same screens.
#include "operaciones.h"

#include <string>
#include <vector>

#include "comandos.h"
#include "miembros.h"
#include "repeticion.h"
#include "teclado.h"
#include "vigia.h"

namespace {

using namespace arboles;

date Dia(int d, int m, int a) {
  date f;
  f.da_day = static_cast<std::int8_t>(d);
  f.da_mon = static_cast<std::int8_t>(m);
  f.da_year = static_cast<std::int16_t>(a);
  return f;
}

TEST(Operaciones, CadaClaseEsUnaLineaQueSeLeeIgual) {
  const std::vector<IdaYVuelta<Operacion>> kCasos = {
      {Cliente{"Ana", "Calle 5"}, "cliente Ana \"Calle 5\""},
      {Cliente{"Mu\xA4oz \"el Cid\"", "#3"}, "cliente \"Mu\xC3\xB1oz \"\"el Cid\"\"\" \"#3\""},
      {Factura{"Ana", "A-1", "Tornillos", 250, 3, Dia(3, 1, 2027)},
       "factura Ana A-1 Tornillos 2,50 3 03/01/2027"},
      {Factura{"Ana", "x", "d", 5, 32767, Dia(31, 12, 1998)}, "factura Ana x d 0,05 32767 31/12/1998"},
      {Factura{"Ana", "x", "d", 4294967295u, 1, Dia(1, 2, 3)},
       "factura Ana x d 42949672,95 1 01/02/0003"},
      {Modifica{"Ana", "Ana Gil", "Calle 6"}, "modificar Ana \"Ana Gil\" \"Calle 6\""},
      {BuscaCliente{"Zoe"}, "buscar cliente Zoe"},
      {BorraFactura{3}, "borrar factura 3"},
      {BorraFactura{-32768}, "borrar factura -32768"},
      {BorraCliente{"Ana Gil"}, "borrar cliente \"Ana Gil\""},
  };
  ExpectIdaYVuelta(kCasos);
}

// A line reads as the form takes what is typed: a name without blanks at
// its ends, a price with a point or a comma, a quantity's decimals
// dropped, letters the code page lacks as their plain letters.
TEST(Operaciones, OtrasFormasDeEscribirlas) {
  const std::vector<OtraForma<Operacion>> kCasos = {
      {"cliente \"  Zoe \" x", Cliente{"Zoe", "x"}},
      {"cliente \xC3\x81lvarez \xC3\x9A" "beda", Cliente{"Alvarez", "Ubeda"}},
      {"factura Ana A B 2.5 3,9 3/1/2027 # tres", Factura{"Ana", "A", "B", 250, 3, Dia(3, 1, 2027)}},
      {"factura Ana A B 12 1 03/01/2027", Factura{"Ana", "A", "B", 1200, 1, Dia(3, 1, 2027)}},
      {"factura Ana A B ,5 1 03/01/2027", Factura{"Ana", "A", "B", 50, 1, Dia(3, 1, 2027)}},
      {"borrar factura 007", BorraFactura{7}},
      {"cliente aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa x",
       Cliente{"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", "x"}},  // forty letters
  };
  ExpectSeLeen(kCasos);
}

TEST(Operaciones, LineasQueNoSonOperaciones) {
  const std::string kCuarenta(40, 'a');
  const std::vector<Rechazo> kCasos = {
      {"", "linea vacia"},
      {"clientes Ana x", "palabra desconocida"},
      {"buscar Ana", "palabra desconocida"},
      {"borrar clientes Ana", "palabra desconocida"},
      {"borrar cliente", "borrar cliente lleva un nombre"},
      {"borrar cliente \" \"", "nombre de cliente no valido"},
      {"cliente Ana", "cliente lleva nombre y direccion"},
      {"cliente \"   \" x", "nombre de cliente no valido"},
      {"cliente " + kCuarenta + "a x", "nombre de cliente no valido"},
      {"cliente Ana \"\"", "direccion no valida"},
      {"cliente Ana \xE2\x95\x90", "direccion no valida"},  // a box-drawing line
      {"factura Ana A B 2,50 3", "factura lleva cliente, codigo, descripcion, precio, cantidad y fecha"},
      {"factura Ana \"\" B 2,50 3 03/01/2027", "codigo no valido"},
      {"factura Ana A \"\" 2,50 3 03/01/2027", "descripcion no valida"},
      {"factura Ana A B 2,505 3 03/01/2027", "precio no valido"},
      {"factura Ana A B 1.234,56 3 03/01/2027", "precio no valido"},
      {"factura Ana A B -1 3 03/01/2027", "precio no valido"},
      {"factura Ana A B . 3 03/01/2027", "precio no valido"},
      {"factura Ana A B 42949672,96 1 03/01/2027", "precio demasiado grande"},
      {"factura Ana A B 1 32768 03/01/2027", "cantidad demasiado grande"},
      {"factura Ana A B 1 3x 03/01/2027", "cantidad no valida"},
      {"factura Ana A B 429496,73 100 03/01/2027", "total demasiado grande"},
      {"factura Ana A B 1 1 32/01/2027", "fecha no valida (dd/mm/aaaa)"},
      {"factura Ana A B 1 1 01/13/2027", "fecha no valida (dd/mm/aaaa)"},
      {"factura Ana A B 1 1 2027-01-03", "fecha no valida (dd/mm/aaaa)"},
      {"factura Ana A B 1 1 03/01/2027x", "fecha no valida (dd/mm/aaaa)"},
      {"modificar Ana Bea", "modificar lleva nombre, nombre nuevo y direccion"},
      {"buscar cliente", "buscar cliente lleva un nombre"},
      {"borrar factura 0", "numero de factura no valido"},
      {"borrar factura 32768", "numero de factura no valido"},
      {"borrar factura tres", "numero de factura no valido"},
  };
  ExpectNoSeLeen<Operacion>(kCasos);
}

// An operation that is not done changes nothing but the last name
// searched; the lesson keeps that search, and only when it changed. A
// search followed by an operation that starts with it is kept as that
// operation alone.
TEST(Operaciones, LoQueLaLeccionGuardaDeCadaDesenlace) {
  Sesion s;
  s.Run();
  CDesk& d = *s.desk;
  const struct {
    Operacion op;
    Desenlace desenlace;
    std::vector<std::string> leccion;  // the last lines after it
  } kPasos[] = {
      {BuscaCliente{"Ana"}, Desenlace::kNoExiste, {"buscar cliente Ana"}},
      {Cliente{"Ana", "x"}, Desenlace::kHecho, {"cliente Ana x"}},
      {Cliente{"Ana", "y"}, Desenlace::kYaExiste, {"cliente Ana x"}},
      {Cliente{"Bea", "y"}, Desenlace::kHecho, {"cliente Ana x", "cliente Bea y"}},
      {Cliente{"Ana", "y"}, Desenlace::kYaExiste, {"cliente Bea y", "buscar cliente Ana"}},
      {Factura{"Ana", "A", "B", 100, 1, Dia(1, 1, 2000)},
       Desenlace::kHecho,
       {"cliente Bea y", "factura Ana A B 1,00 1 01/01/2000"}},
      {BuscaCliente{"Bea"}, Desenlace::kHecho, {"buscar cliente Bea"}},
      {Modifica{"Bea", "Ana", "z"}, Desenlace::kOtroNombre, {"buscar cliente Bea", "buscar cliente Ana"}},
      {Factura{"Zoe", "A", "B", 100, 1, Dia(1, 1, 2000)}, Desenlace::kNoExiste, {"buscar cliente Zoe"}},
      {BorraFactura{2}, Desenlace::kNoExiste, {"buscar cliente Zoe"}},
      {BorraFactura{1}, Desenlace::kHecho, {"buscar cliente Zoe", "borrar factura 1"}},
      {Modifica{"Bea", "Bea", "w"}, Desenlace::kHecho, {"borrar factura 1", "modificar Bea Bea w"}},
      // A client with invoices is not removed: what is kept is its search.
      {Factura{"Ana", "A", "B", 100, 1, Dia(1, 1, 2000)},
       Desenlace::kHecho,
       {"modificar Bea Bea w", "factura Ana A B 1,00 1 01/01/2000"}},
      {Factura{"Bea", "A", "B", 100, 1, Dia(1, 1, 2000)},
       Desenlace::kHecho,
       {"factura Ana A B 1,00 1 01/01/2000", "factura Bea A B 1,00 1 01/01/2000"}},
      {BorraCliente{"Ana"},
       Desenlace::kConFacturas,
       {"factura Bea A B 1,00 1 01/01/2000", "buscar cliente Ana"}},
      {BorraFactura{2}, Desenlace::kHecho, {"buscar cliente Ana", "borrar factura 2"}},
      {BorraCliente{"Zoe"}, Desenlace::kNoExiste, {"borrar factura 2", "buscar cliente Zoe"}},
      {BorraCliente{"Ana"}, Desenlace::kHecho, {"buscar cliente Zoe", "borrar cliente Ana"}},
      {BorraCliente{"Ana"}, Desenlace::kNoExiste, {"buscar cliente Zoe", "borrar cliente Ana"}},
      {BorraCliente{"Bea"}, Desenlace::kConFacturas, {"borrar cliente Ana", "buscar cliente Bea"}},
  };
  for (const auto& p : kPasos) {
    const vigia::Replica antes = vigia::LeeReplica(d);
    const Hecho h = Realiza(d, p.op);
    EXPECT_EQ(h.desenlace, p.desenlace) << Texto(p.op);
    const std::vector<std::string>& l = d.leccion.Lineas();
    ASSERT_GE(l.size(), p.leccion.size());
    EXPECT_EQ(std::vector<std::string>(l.end() - static_cast<long>(p.leccion.size()), l.end()),
              p.leccion)
        << Texto(p.op);
    if (h.desenlace != Desenlace::kHecho) {
      vigia::Replica despues = vigia::LeeReplica(d);
      despues.buscado = antes.buscado;
      EXPECT_EQ(despues, antes) << Texto(p.op) << " changed more than the name searched";
    }
  }
}

// Through the forms, then replayed: the same windows, the same rows.
TEST(Operaciones, LaLeccionRepetidaDaLasMismasPantallas) {
  const std::vector<std::string> lineas = ExpectMismasPantallas(
      [](Sesion& s, const auto& marca) {
        plat::Headless& hl = *s.hl;
        hl.year = 2027, hl.month = 1, hl.day = 3;
        const auto orden = [&](unsigned id, const std::string& teclas) {
          teclado::Teclea(hl, teclas);
          s.desk->MenuAccion(id);
          marca();
        };
        orden(kCrear, "Marta\tCalle 1\r");
        orden(kCrear, "Bea\tCalle 2\r");
        orden(kCrear, "Bea\tCalle 9\r\r");  // already there: the message, closed
        orden(kCrearFactura, "Bea\rA-1\tTornillos\t2,50\t3\r");
        // The new client's form starts on its empty address.
        orden(kCrearFactura, "Zoe\rCalle 3\rB-2\tClavos\t1\t10\r");
        orden(kConsultar, "Bea\r\b\b\bAna\r");
        orden(kBorrarFactura, "1\r");
        orden(kConsultar, "Nadie\r\r");
        orden(kBorraCliente, "Zoe\r\r");  // with invoices: the message, closed
        orden(kBorraCliente, "Marta\r");
        orden(kListaClientes, "");
      },
      RepiteLinea);
  const std::vector<std::string> esperadas = {
      "cliente Marta \"Calle 1\"",
      "cliente Bea \"Calle 2\"",
      "factura Bea A-1 Tornillos 2,50 3 03/01/2027",
      "cliente Zoe \"Calle 3\"",
      "factura Zoe B-2 Clavos 1,00 10 03/01/2027",
      "modificar Bea Ana \"Calle 2\"",
      "borrar factura 1",
      "buscar cliente Nadie",
      "buscar cliente Zoe",
      "borrar cliente Marta",
  };
  EXPECT_EQ(lineas, esperadas);
}

}  // namespace
