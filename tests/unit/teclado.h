// The user's typing as a terminal gives it to a program on the headless
// platform: each character with its scan code, and the keys that edit and
// close a dialog.
#pragma once

#include <string_view>

#include "headless.h"
#include "utils.h"

namespace teclado {

inline constexpr unsigned char kRetroceso = 0x0E;  // Backspace's scan code

// Tab, Enter, Backspace and Esc may be written "\t", "\r", "\b" and "\x1b".
inline void Teclea(plat::Headless& hl, std::string_view texto) {
  for (char c : texto) {
    const auto a = static_cast<unsigned char>(c);
    unsigned char scan = utils::To_Scan_Code(a);
    if (a == '\t') scan = 0x0F;
    if (a == '\r') scan = utils::KEY_ENTER;
    if (a == '\b') scan = kRetroceso;
    if (a == 27) scan = utils::KEY_ESC;
    hl.key(scan, a);
  }
}
inline void Enter(plat::Headless& hl) { hl.key(utils::KEY_ENTER, 13); }
inline void Esc(plat::Headless& hl) { hl.key(utils::KEY_ESC, 27); }
inline void Retroceso(plat::Headless& hl) { hl.key(kRetroceso, 8); }

}  // namespace teclado
