// campos's lessons: a session through its dialogs saved and opened by a
// fresh campos, the lines a file cannot hold and why (a name taken, a 25th
// field, a value that does not fit), and every kind of record undone back
// to the start.
#include <string>
#include <vector>

#include "campos_fixture.h"
#include "leccion_prueba.h"
#include "vigia.h"

namespace {

TEST(Lecciones, UnaSesionGuardadaSeAbreConLaMismaPantalla) {
  const std::vector<std::string> lineas = ExpectIdaYVueltaPorArchivo([](Sesion& s) {
    plat::Headless& hl = *s.hl;
    campos_prueba::TecleaDato(hl, "int", "x", "-5");
    campos_prueba::TecleaDato(hl, "char[]", "saludo", "hola");
    campos_prueba::TecleaDato(hl, "double [2]", "par", "0.1,2,");
    s.Run();
    hl.key(plat::keys::kF(4));  // "Borrar dato"
    campos_prueba::Teclea(hl, "1");
    campos_prueba::Enter(hl);
    campos_prueba::TecleaDato(hl, "unsigned char", "u", "\xA4");
    s.Run();
  });
  EXPECT_EQ(lineas.size(), 5u);
}

TEST(Lecciones, LineasQueUnArchivoNoPuedeTener) {
  std::vector<std::string> llenos;
  for (int i = 0; i < 24; ++i)
    llenos.push_back("nuevo char c" + std::string(1, char('a' + i)) + " x");
  const std::vector<LineaMala> kCasos = {
      {{"nuevo int x 1"}, "nuevo char x a", "ya hay un dato x"},
      {llenos, "nuevo char zz a", "ya hay 24 datos, los que caben"},
      {{"nuevo \"double [7]\" grande 1"}, "nuevo double d 1", "no cabe: ocupa 8 bytes y quedan 4"},
      {{"nuevo int x 1", "nuevo int y 2"}, "borrar 3", "no hay dato 3: hay 2"},
      {{}, "borrar 1", "no hay dato 1: hay 0"},
      {{}, "nuevo entero x 1", "tipo no valido"},
      {{}, "nuevo int x", "nuevo lleva tipo, nombre y valor"},
  };
  ExpectRechazos({"nuevo int propio 7"}, kCasos, vigia::LeeReplica);
}

TEST(Lecciones, SeDeshaceCadaClaseHastaElPrincipio) {
  ExpectDeshaceHastaElPrincipio(
      {"nuevo int x -5", "nuevo \"char [5]\" saludo hola", "nuevo \"double [2]\" par 0.1,2,",
       "borrar 2", "nuevo \"unsigned char\" u \xC3\xB1", "borrar 1"},
      vigia::LeeReplica, [](const std::string&) { return false; });
}

}  // namespace
