// colas's operations as records: each kind as its line and back, the other
// ways a person may write one, the lines that are none, and a session's
// lesson replayed giving the same screens.
#include "operaciones.h"

#include <string>
#include <vector>

#include "colas.h"
#include "comandos.h"
#include "miembros.h"
#include "repeticion.h"

namespace {

using namespace colas;

TEST(Operaciones, CadaClaseEsUnaLineaQueSeLeeIgual) {
  const std::vector<IdaYVuelta<Operacion>> kCasos = {
      {Inserta{1, 3}, "insertar 1 3"},
      {Inserta{5, 1}, "insertar 5 1"},
      {Extrae{2}, "extraer 2"},
      {Vacia{4}, "vaciar 4"},
      {Vacia{0}, "vaciar todas"},
      {Aleatorios{{{2, 3}}}, "aleatorio 2:3"},
      {Aleatorios{{{1, 1}, {0, 0}, {5, 3}}}, "aleatorio 1:1 - 5:3"},
  };
  ExpectIdaYVuelta(kCasos);
}

TEST(Operaciones, OtrasFormasDeEscribirlas) {
  const std::vector<OtraForma<Operacion>> kCasos = {
      {"  insertar\t3   2  ", Inserta{3, 2}},
      {"extraer 1 # la mas alta sale", Extrae{1}},
      {"\"vaciar\" \"todas\"", Vacia{0}},
      {"vaciar 05", Vacia{5}},
  };
  ExpectSeLeen(kCasos);
}

TEST(Operaciones, LineasQueNoSonOperaciones) {
  const std::vector<Rechazo> kCasos = {
      {"", "linea vacia"},
      {"# solo un comentario", "linea vacia"},
      {"meter 1 3", "palabra desconocida"},
      {"Insertar 1 3", "palabra desconocida"},
      {"insertar 1", "insertar lleva caja y nivel"},
      {"insertar 1 3 3", "insertar lleva caja y nivel"},
      {"insertar 0 3", "la caja va de 1 a 5"},
      {"insertar 6 1", "la caja va de 1 a 5"},
      {"insertar -1 1", "la caja va de 1 a 5"},
      {"insertar 1 4", "el nivel va de 1 a 3"},
      {"insertar 1 x", "el nivel va de 1 a 3"},
      {"extraer", "falta la caja"},
      {"extraer todas", "la caja va de 1 a 5"},
      {"vaciar 9999999999999999999", "la caja va de 1 a 5"},
      {"aleatorio", "aleatorio lleva de 1 a 20 elementos"},
      {"aleatorio 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 "
       "1:1 1:1",
       "aleatorio lleva de 1 a 20 elementos"},
      {"aleatorio 1:4", "cada elemento es caja:nivel, de 1:1 a 5:3, o - si se perdio"},
      {"aleatorio 13", "cada elemento es caja:nivel, de 1:1 a 5:3, o - si se perdio"},
      {"aleatorio 1:", "cada elemento es caja:nivel, de 1:1 a 5:3, o - si se perdio"},
      {"vaciar \"todas", "comillas sin cerrar"},
      {"vaciar \"todas\"x", "falta un blanco tras las comillas"},
      {"vaciar \xE2\x98\x83", "caracter no valido"},  // a snowman
      {"vaciar \xFF", "caracter no valido"},          // not UTF-8
  };
  ExpectNoSeLeen<Operacion>(kCasos);
}

// The commands keep one line each when they change a box, and none when
// they change nothing; replayed, the lines give the same screens.
TEST(Operaciones, LaLeccionRepetidaDaLasMismasPantallas) {
  const std::vector<std::string> lineas = ExpectMismasPantallas(
      [](Sesion& s, const auto& marca) {
        for (const unsigned id :
             {kIdsCaja[0][kNivel1 + 2], kIdsCaja[0][kNivel1], kIdsCaja[1][kExtraer],
              kIdsCaja[0][kExtraer], kVeinteElementos, kIdsCaja[2][kVacia], kUnElemento,
              kIdsCaja[4][kNivel1 + 1], kVaciaTodo, kVaciaTodo, kCincoElementos}) {
          s.desk->MenuAccion(id);
          marca();
        }
      },
      RepiteLinea);
  ASSERT_EQ(lineas.size(), 9u);
  EXPECT_EQ(lineas[0], "insertar 1 3");
  EXPECT_EQ(lineas[1], "insertar 1 1");
  EXPECT_EQ(lineas[2], "extraer 1");  // box 2 had none: no line
  EXPECT_EQ(lineas[3].substr(0, 10), "aleatorio ");
  EXPECT_EQ(lineas[7], "vaciar todas");  // the second found them empty
}

// Random elements are drawn where the generator stands, and applying them
// moves it on as drawing them did, so the next draw is the session's.
TEST(Operaciones, LosAleatoriosSiguenLaSerieDelGenerador) {
  Sesion s;
  s.Run();
  programa::MiembrosDesk& m = s.desk->Miembros();
  const Aleatorios primeros = Sortea(m, 5);
  EXPECT_EQ(m.azar, 1u) << "drawing alone moves nothing";
  colas::Repite(*s.desk, primeros);
  const Aleatorios despues = Sortea(m, 5);
  // The series from the start: a box, then a level, for each element.
  std::uint32_t estado = 1;
  for (int i = 0; i < 10; ++i) {
    const int caja = Azar(estado) % 5 + 1, nivel = Azar(estado) % 3 + 1;
    const Aleatorios::Elemento& e = i < 5 ? primeros.elementos[i] : despues.elementos[i - 5];
    EXPECT_EQ(e.caja, caja) << "element " << i;
    EXPECT_EQ(e.nivel, nivel) << "element " << i;
  }
}

}  // namespace
