// What each program's lesson tests share: a session saved to a file and
// opened by a fresh program, giving the same screen; lines refused whole
// with the reason each gives; records undone one by one back to the start.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "argumentos.h"
#include "carpeta.h"
#include "lecciones.h"
#include "repeticion.h"

// A scripted session (`pasos(s)`), saved as its lesson's file, and the file
// given to a fresh program on its command line: the program starts with the
// same lesson, showing the same screen the session ended with. The lines.
template <class Pasos>
std::vector<std::string> ExpectIdaYVueltaPorArchivo(Pasos pasos) {
  Carpeta c;
  const std::string programa = programa::kDiferencias.nombre;
  std::vector<std::string> lineas;
  Buffer vista;
  {
    Sesion a;
    a.Run();
    pasos(a);
    Reloj(*a.hl);
    a.Run();
    vista = a.Pantalla();
    lineas = a.desk->leccion.Lineas();
    std::string error;
    EXPECT_TRUE(lecciones::GuardaEn(*a.desk, c.En("clase.leccion"), error)) << error;
  }
  const char* argv[] = {programa.c_str(), "clase.leccion"};
  lecciones::Inicio inicio;
  std::string error;
  EXPECT_TRUE(lecciones::Prepara(argumentos::Lee(2, argv), false, inicio, error)) << error;
  Sesion b;
  b.Run();
  lecciones::Empieza(*b.desk, inicio);
  Reloj(*b.hl);
  b.Run();
  EXPECT_EQ(b.desk->leccion.Lineas(), lineas);
  EXPECT_TRUE(b.Pantalla().LooksLike(vista))
      << "the program opened with the file shows\n"
      << Diferencia(b.Pantalla(), vista) << Filas(b.Pantalla()) << "and the session showed\n"
      << Filas(vista);
  return lineas;
}

// A lesson file with a line that is no record of the program there: the
// lines before it are fine.
struct LineaMala {
  std::vector<std::string> antes;
  std::string mala;
  std::string porque;
};

// Each file is refused whole by a desktop that holds a lesson of its own
// (`propia`): the failure names the bad line (counted from the file's
// first line) and says why; the desktop's lesson and data (`lee(desk)`)
// are as they were.
template <class Lee>
void ExpectRechazos(const std::vector<std::string>& propia, const std::vector<LineaMala>& casos,
                    Lee lee) {
  Carpeta c;
  Sesion s;
  s.Run();
  for (const std::string& l : propia) ASSERT_EQ(programa::kDiferencias.repiteLinea(*s.desk, l), "");
  const auto antes = lee(*s.desk);
  for (const LineaMala& m : casos) {
    std::vector<std::string> lineas = m.antes;
    lineas.push_back(m.mala);
    c.Escribe("mala", leccion::TextoArchivo(programa::kDiferencias.nombre, lineas));
    const std::optional<leccion::Fallo> f = lecciones::AbreArchivo(*s.desk, c.En("mala"));
    ASSERT_TRUE(f.has_value()) << m.mala;
    EXPECT_EQ(f->linea, static_cast<int>(m.antes.size()) + 2) << m.mala;
    EXPECT_EQ(f->que, m.porque) << m.mala;
    EXPECT_EQ(s.desk->leccion.Lineas(), propia) << m.mala;
    EXPECT_TRUE(lee(*s.desk) == antes) << m.mala;
  }
}

// The records of `lineas` done one by one (each kept as itself), then
// undone one by one with Alt+Backspace back to the start: after each undo
// the data (`lee(desk)`) is what it was before the record undone, and the
// lesson holds the lines before it. A search (`busqueda(line)`) goes with
// the record it follows. At the start, undo beeps and changes nothing.
template <class Lee, class Busqueda>
void ExpectDeshaceHastaElPrincipio(const std::vector<std::string>& lineas, Lee lee,
                                   Busqueda busqueda) {
  Sesion s;
  s.Run();
  using Estado = decltype(lee(*s.desk));
  std::vector<Estado> estados{lee(*s.desk)};
  for (const std::string& l : lineas) {
    ASSERT_EQ(programa::kDiferencias.repiteLinea(*s.desk, l), "") << l;
    estados.push_back(lee(*s.desk));
  }
  ASSERT_EQ(s.desk->leccion.Lineas(), lineas);
  std::size_t n = lineas.size();
  while (n > 0) {
    std::size_t k = n;
    while (k > 0 && busqueda(lineas[k - 1])) --k;
    if (k > 0) --k;
    s.hl->key(plat::keys::kBackspace, 0, true);
    s.Run();
    const std::string deshecha = lineas[n - 1];
    EXPECT_EQ(s.desk->leccion.Lineas(),
              std::vector<std::string>(lineas.begin(), lineas.begin() + static_cast<long>(k)))
        << "undoing " << deshecha;
    EXPECT_TRUE(lee(*s.desk) == estados[k]) << "undoing " << deshecha;
    n = k;
  }
  const int pitidos = s.hl->beeps;
  s.hl->key(plat::keys::kBackspace, 0, true);
  s.Run();
  EXPECT_EQ(s.hl->beeps, pitidos + 1);
  EXPECT_TRUE(s.desk->leccion.Lineas().empty());
}
