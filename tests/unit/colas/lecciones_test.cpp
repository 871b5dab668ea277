// colas's lessons: a session through its menus saved and opened by a fresh
// colas, the lines a file cannot hold and why, and every kind of record
// undone back to the start.
#include <string>
#include <vector>

#include "colas.h"
#include "comandos.h"
#include "leccion_prueba.h"
#include "vigia.h"

namespace {

using namespace colas;

TEST(Lecciones, UnaSesionGuardadaSeAbreConLaMismaPantalla) {
  const std::vector<std::string> lineas = ExpectIdaYVueltaPorArchivo([](Sesion& s) {
    for (const unsigned id :
         {kIdsCaja[0][kNivel1 + 2], kIdsCaja[0][kNivel1], kVeinteElementos, kIdsCaja[0][kExtraer],
          kIdsCaja[2][kVacia], kUnElemento, kIdsCaja[4][kNivel1 + 1], kCincoElementos}) {
      s.desk->MenuAccion(id);
      s.Run();
    }
  });
  EXPECT_EQ(lineas.size(), 8u);
}

TEST(Lecciones, LineasQueUnArchivoNoPuedeTener) {
  const std::vector<LineaMala> kCasos = {
      {{}, "extraer 3", "la caja 3 esta vacia"},
      {{"insertar 3 1", "extraer 3"}, "extraer 3", "la caja 3 esta vacia"},
      {{"insertar 1 1"}, "vaciar 2", "la caja 2 ya esta vacia"},
      {{"insertar 1 1", "vaciar 1"}, "vaciar todas", "las cinco cajas ya estan vacias"},
      {{"insertar 1 1"}, "insertar 6 1", "la caja va de 1 a 5"},
      {{}, "meter 1 3", "palabra desconocida"},
      {{}, "aleatorio 1:4", "cada elemento es caja:nivel, de 1:1 a 5:3, o - si se perdio"},
  };
  ExpectRechazos({"insertar 2 3", "aleatorio 4:1"}, kCasos, vigia::Lee);
}

TEST(Lecciones, SeDeshaceCadaClaseHastaElPrincipio) {
  ExpectDeshaceHastaElPrincipio({"insertar 1 3", "insertar 1 1", "aleatorio 2:3 5:1", "extraer 1",
                                 "vaciar 2", "aleatorio - 4:2", "vaciar todas"},
                                vigia::Lee, [](const std::string&) { return false; });
}

}  // namespace
