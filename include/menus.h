// Menu trees as tables, and the parts of the tree every program shares.
#pragma once

#include <span>

#include "ventanas.h"

struct ItemMenu {
  unsigned int kind;
  unsigned int id;
  const char* text;
  const char* description;
  unsigned int level;
  unsigned int align;
};

// The text and description every separator is declared with.
inline constexpr char kSeparadorTexto[] = "       ";
inline constexpr char kSeparadorDescripcion[] = "        ";

// Declares the items in order; false when any of them was refused.
bool DeclaraItems(CDesk& desk, std::span<const ItemMenu> items);

// The system menu, the window menu up to its separator and the help menu
// (their identifiers are in comandos_comunes.h).
extern const std::span<const ItemMenu> kMenuSistema;
extern const std::span<const ItemMenu> kMenuVentana;
extern const std::span<const ItemMenu> kMenuAyuda;
