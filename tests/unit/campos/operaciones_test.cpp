// campos's operations as records: each kind as its line and back, the
// other ways a person may write one, the lines that are none, what cannot
// be applied, and a session's lesson replayed giving the same screens.
#include "operaciones.h"

#include <string>
#include <vector>

#include "campos_fixture.h"
#include "comandos.h"
#include "miembros.h"
#include "repeticion.h"
#include "vigia.h"

namespace {

using namespace campos;

TEST(Operaciones, CadaClaseEsUnaLineaQueSeLeeIgual) {
  const std::vector<IdaYVuelta<Operacion>> kCasos = {
      {Declara{4, 1, "x", "-5"}, "nuevo int x -5"},
      {Declara{14, 3, "v", "1,2,3"}, "nuevo \"int [3]\" v 1,2,3"},
      {Declara{16, 2, "w", "7,"}, "nuevo \"unsigned long [2]\" w 7,"},
      {Declara{12, 11, "s", "hola mundo"}, "nuevo \"char [11]\" s \"hola mundo\""},
      {Declara{2, 1, "c", "\xA4"}, "nuevo char c \xC3\xB1"},  // ñ
      {Declara{8, 1, "f", "2,5"}, "nuevo float f 2,5"},
      {Declara{20, 2, "ld", "1.5,-2"}, "nuevo \"long double [2]\" ld 1.5,-2"},
      {Borra{3}, "borrar 3"},
  };
  ExpectIdaYVuelta(kCasos);
}

// A line reads as the dialog reads what is typed: capitals as small
// letters, a blank put before a "[", a char array sized by its text.
TEST(Operaciones, OtrasFormasDeEscribirlas) {
  const std::vector<OtraForma<Operacion>> kCasos = {
      {"nuevo INT Total 7", Declara{4, 1, "total", "7"}},
      {"nuevo int[3] v 1,2", Declara{14, 3, "v", "1,2"}},
      {"nuevo \"char []\" s hola", Declara{12, 5, "s", "hola"}},
      {"nuevo \"unsigned char [4]\" u \"a b\" # dos letras", Declara{11, 4, "u", "a b"}},
      {"borrar 07", Borra{7}},
  };
  ExpectSeLeen(kCasos);
}

TEST(Operaciones, LineasQueNoSonOperaciones) {
  const std::vector<Rechazo> kCasos = {
      {"", "linea vacia"},
      {"declarar int x 5", "palabra desconocida"},
      {"nuevo int x", "nuevo lleva tipo, nombre y valor"},
      {"nuevo char [2] s ab", "nuevo lleva tipo, nombre y valor"},
      {"nuevo entero x 5", "tipo no valido"},
      {"nuevo \"int [0]\" v 1", "tipo no valido"},
      {"nuevo \"long double [7]\" v 1", "tipo no valido"},  // 70 bytes
      {"nuevo \"int [12345]\" v 1", "tipo no valido"},
      {"nuevo int int 5", "nombre no valido"},
      {"nuevo int x1 5", "nombre no valido"},
      {"nuevo int x \"\"", "valor no valido"},
      {"nuevo int x 5a", "valor no valido"},
      {"nuevo unsigned x -5", "tipo no valido"},
      {"nuevo \"unsigned int\" x -5", "valor no valido"},
      {"nuevo \"char [2]\" s ab", "valor no valido"},
      {"nuevo char c ab", "valor no valido"},
      {"borrar", "borrar lleva el numero del dato, de 1 a 24"},
      {"borrar 0", "borrar lleva el numero del dato, de 1 a 24"},
      {"borrar 25", "borrar lleva el numero del dato, de 1 a 24"},
      {"borrar 1 2", "borrar lleva el numero del dato, de 1 a 24"},
  };
  ExpectNoSeLeen<Operacion>(kCasos);
}

// What the dialog refuses as it is typed, applying refuses too, and then
// nothing changes and nothing is kept.
TEST(Operaciones, LoQueNoCabeNoSeAplica) {
  Sesion s;
  s.Run();
  CDesk& d = *s.desk;
  ASSERT_TRUE(Realiza(d, Declara{19, 7, "grande", "1"}));  // 56 bytes
  const vigia::Replica antes = vigia::LeeReplica(d);
  for (const Operacion& op : {Operacion{Declara{4, 1, "grande", "5"}},    // a name taken
                              Operacion{Declara{6, 1, "otro", "5"}},      // 4 bytes of 4 free: fits
                              Operacion{Declara{4, 1, "mas", "5"}},       // no byte left
                              Operacion{Borra{3}},                        // no such field
                              Operacion{Declara{4, 1, "y", "5a"}}}) {     // not a value
    const bool hecho = Realiza(d, op);
    EXPECT_EQ(hecho, std::holds_alternative<Declara>(op) && std::get<Declara>(op).nombre == "otro")
        << Texto(op);
  }
  vigia::Replica esperada = antes;
  esperada.campos.push_back({6, 1, "otro ", {5, 0, 0, 0}, {57, 58, 59, 60}});
  esperada.libres.clear();
  esperada.mem = 60;
  EXPECT_EQ(vigia::LeeReplica(d), esperada);
  EXPECT_EQ(d.leccion.Lineas().size(), 2u);
}

TEST(Operaciones, VeinticuatroCamposComoMucho) {
  Sesion s;
  s.Run();
  for (int i = 0; i < kMaxCampos; ++i)
    ASSERT_TRUE(Realiza(*s.desk, Declara{1, 1, std::string(1 + i / 26, char('a' + i % 26)), "1"}));
  EXPECT_FALSE(Realiza(*s.desk, Declara{1, 1, "zz", "1"}));
  EXPECT_EQ(s.desk->Miembros().Campos, kMaxCampos);
}

// Declared and deleted through the dialogs, then replayed: the same
// windows, the same bytes in them.
TEST(Operaciones, LaLeccionRepetidaDaLasMismasPantallas) {
  const std::vector<std::string> lineas = ExpectMismasPantallas(
      [](Sesion& s, const auto& marca) {
        plat::Headless& hl = *s.hl;
        const auto dato = [&](const char* tipo, const char* nombre, const char* valor) {
          campos_prueba::TecleaDato(hl, tipo, nombre, valor);
          s.Run();
          marca();
        };
        dato("int", "x", "-5");
        dato("char[]", "saludo", "hola");
        dato("double [2]", "par", "0.1,2,");
        dato("float", "f", "2,5");
        hl.key(plat::keys::kF(4));  // "Borrar dato"
        campos_prueba::Teclea(hl, "2");
        campos_prueba::Enter(hl);
        s.Run();
        marca();
        dato("unsigned char", "u", "\xA4");
      },
      RepiteLinea);
  ASSERT_EQ(lineas.size(), 6u);
  EXPECT_EQ(lineas[1], "nuevo \"char [5]\" saludo hola");
  EXPECT_EQ(lineas[2], "nuevo \"double [2]\" par 0.1,2,");
  EXPECT_EQ(lineas[4], "borrar 2");
  EXPECT_EQ(lineas[5], "nuevo \"unsigned char\" u \xC3\xB1");
}

}  // namespace
