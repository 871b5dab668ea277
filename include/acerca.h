// The About box that command 29 opens in every program: a grey box of
// credits at column 20, row 6, opened once, which also says where help is;
// and the credits the programs share, in the box and in their closing
// lines.
#pragma once

#include <span>
#include <string>

class CDesk;

// One line of the box: where it starts in the box, its colour (on light
// grey) and its text.
struct LineaAcerca {
  int x, y, color;
  const char* texto;
};

namespace creditos {
inline constexpr char kInstitucion[] = "Taller Abierto de Programacion";
inline constexpr char kGrupo[] = "Grupo de Software Educativo";
inline constexpr char kAutoria[] = "Software libre, 1998 - 2026";
inline constexpr char kDondeAyuda[] = "May\xA3sculas+F1: ayuda";
}  // namespace creditos

// Opens the About box with its lines, unless it (or a dialog) is open
// already; without memory for its window nothing more happens (the window
// manager beeped).
void AcercaDe(CDesk& d, std::span<const LineaAcerca> lineas);

// The closing lines: the institution, the program's subject and date, the
// team, and a line per name, each behind `vineta` (code page 437 text).
std::string TextoDespedida(const char* tema, const char* fecha,
                           std::span<const char* const> nombres, const char* vineta);
