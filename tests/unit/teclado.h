// The user's typing as a terminal gives it to a program on the headless
// platform: each character with its scan code, and the keys that edit and
// close a dialog.
#pragma once

#include <string_view>

#include "headless.h"
#include "utils.h"

namespace teclado {

inline constexpr unsigned char kRetroceso = plat::keys::kBackspace;  // Backspace's scan code

// The keys that edit and close a dialog, as the platform gives them.
inline constexpr plat::Key kTab{plat::keys::kTab, plat::keys::kCharTab};
inline constexpr plat::Key kEnter{plat::keys::kEnter, plat::keys::kCharEnter};
inline constexpr plat::Key kEsc{plat::keys::kEsc, plat::keys::kCharEsc};
inline constexpr plat::Key kBorra{plat::keys::kBackspace, plat::keys::kCharBackspace};

// Tab, Enter, Backspace and Esc may be written "\t", "\r", "\b" and "\x1b".
inline void Teclea(plat::Headless& hl, std::string_view texto) {
  for (char c : texto) {
    const auto a = static_cast<unsigned char>(c);
    unsigned char scan = utils::To_Scan_Code(a);
    if (a == '\t') scan = plat::keys::kTab;
    if (a == '\r') scan = plat::keys::kEnter;
    if (a == '\b') scan = kRetroceso;
    if (a == 27) scan = plat::keys::kEsc;
    hl.key(scan, a);
  }
}
inline void Pulsa(plat::Headless& hl, plat::Key k) { hl.key(k.scan, k.ascii, k.alt, k.shift); }
inline void Enter(plat::Headless& hl) { Pulsa(hl, kEnter); }
inline void Esc(plat::Headless& hl) { Pulsa(hl, kEsc); }
inline void Retroceso(plat::Headless& hl) { Pulsa(hl, kBorra); }

}  // namespace teclado
