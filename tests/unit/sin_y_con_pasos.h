// The same commands run twice, without their steps and with them: the
// screen each command leaves (the mark of step mode aside) and the lesson
// at the end must be the same.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "paso_a_paso.h"
#include "repeticion.h"
#include "sesion.h"

struct SinYConPasos {
  // The screen the last command left, in the run with steps or without.
  void Anota(const Sesion& s, bool pasos) {
    Buffer b = s.Pantalla();
    pasoapaso::Marca(b.bytes, false, s.desk->MenuBase->FGColor, s.desk->MenuBase->BGColor);
    pantallas[pasos].push_back(b);
  }
  // That run is over.
  void Acaba(const Sesion& s, bool pasos) { lecciones[pasos] = s.desk->leccion.Lineas(); }

  void ExpectIguales() const {
    ASSERT_EQ(pantallas[1].size(), pantallas[0].size());
    for (std::size_t i = 0; i < pantallas[0].size(); ++i)
      EXPECT_TRUE(pantallas[1][i] == pantallas[0][i])
          << "command " << i << ": " << Diferencia(pantallas[1][i], pantallas[0][i]);
    EXPECT_EQ(lecciones[1], lecciones[0]);
  }

  std::vector<Buffer> pantallas[2];
  std::vector<std::string> lecciones[2];
};
