#include "teclas.h"

#include <array>
#include <utility>

#include "cp437.h"
#include "keymap.h"

namespace plat::web {

namespace {

// Keys without a character, by the name the browser gives them.
constexpr std::array<std::pair<std::string_view, unsigned char>, 10> kNavegacion{{
    {"ArrowUp", keys::kUp},
    {"ArrowDown", keys::kDown},
    {"ArrowLeft", keys::kLeft},
    {"ArrowRight", keys::kRight},
    {"Home", keys::kHome},
    {"End", keys::kEnd},
    {"PageUp", keys::kPgUp},
    {"PageDown", keys::kPgDn},
    {"Insert", keys::kIns},
    {"Delete", keys::kDel},
}};

// Keys that type a control character.
constexpr std::array<std::pair<std::string_view, unsigned char>, 4> kControl{{
    {"Enter", keys::kCharEnter},
    {"Escape", keys::kCharEsc},
    {"Tab", keys::kCharTab},
    {"Backspace", keys::kCharBackspace},
}};

// The one code point `s` holds in UTF-8, or -1 when it holds none or more.
long unCaracter(std::string_view s) {
  const cp437::Utf8Char c = cp437::decodeUtf8(s);
  return c.codePoint >= 0 && c.length == s.size() ? c.codePoint : -1;
}

// The letter or digit a physical key bears on a US keyboard ("KeyQ", "Digit1"),
// or 0.
char teclaFisica(std::string_view code) {
  if (code.size() == 4 && code.substr(0, 3) == "Key" && code[3] >= 'A' && code[3] <= 'Z')
    return static_cast<char>(code[3] - 'A' + 'a');
  if (code.size() == 6 && code.substr(0, 5) == "Digit" && code[5] >= '0' && code[5] <= '9')
    return code[5];
  return 0;
}

// The Ctrl shortcuts the page takes while it has the focus, by their
// letter: the lesson's keys (Ctrl+O, Ctrl+S, Ctrl+E), which a student
// expects to act on the program, not to open a file, save the page or
// search. Every other one stays the browser's.
constexpr std::string_view kCtrlDelPrograma = "ose";

// The letter of Ctrl+`key` when it is one of those: the letter it types,
// or where the layout types none (Cyrillic, Greek), its key's place.
char ctrlDelPrograma(std::string_view key, std::string_view code) {
  char l = key.size() == 1 ? key[0] : 0;
  if (l >= 'A' && l <= 'Z') l = static_cast<char>(l - 'A' + 'a');
  if (l < 'a' || l > 'z') {
    l = teclaFisica(code);
    if (l >= '0' && l <= '9') l = 0;
  }
  return l != 0 && kCtrlDelPrograma.find(l) != std::string_view::npos ? l : 0;
}

bool letraODigito(long u) {
  return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

std::optional<Key> funcion(std::string_view key, unsigned mods) {
  if (key.size() < 2 || key.size() > 3 || key[0] != 'F') return std::nullopt;
  int n = 0;
  for (char c : key.substr(1)) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < 1 || n > 10) return std::nullopt;  // F11 and F12 stay the browser's
  return functionKey(n, (mods & kShift) != 0, (mods & kCtrl) != 0, (mods & kAlt) != 0);
}

}  // namespace

std::optional<Key> keyFromBrowser(std::string_view key, std::string_view code, unsigned mods) {
  if ((mods & kMeta) != 0) return std::nullopt;
  const bool alt = (mods & kAlt) != 0;
  const bool ctrl = (mods & kCtrl) != 0;
  // AltGr: some systems report it as Ctrl and Alt held together.
  const bool altGr = (mods & kAltGr) != 0 || (alt && ctrl);

  if (auto f = funcion(key, mods)) return f;
  for (const auto& [nombre, scan] : kNavegacion)
    if (key == nombre) return Key{scan, 0, alt && !ctrl, (mods & kShift) != 0};
  for (const auto& [nombre, c] : kControl) {
    if (key != nombre) continue;
    if (ctrl && !alt) return std::nullopt;
    if (alt) return withAlt(keyForByte(c), c);
    if (c == keys::kCharTab && (mods & kShift) != 0) return Key{keys::kTab, 0};  // Shift+Tab
    return keyForByte(c);
  }

  const long u = unCaracter(key);
  if (u < 0x20 || u == 0x7F) return std::nullopt;  // a name, not a character
  if (alt && !(altGr && !letraODigito(u))) {
    // Alt + a key: the key's place says which, as layouts (and Option on
    // a Mac) change what it types.
    if (const char f = teclaFisica(code); f != 0)
      return withAlt(keyForByte(static_cast<unsigned char>(f)), static_cast<unsigned char>(f));
    if (u < 0x80)
      return withAlt(keyForByte(static_cast<unsigned char>(u)), static_cast<unsigned char>(u));
    return keyForChar(static_cast<char32_t>(u), true);
  }
  if (ctrl && !altGr) {
    const char l = (mods & kShift) == 0 ? ctrlDelPrograma(key, code) : 0;
    if (l == 0) return std::nullopt;  // the browser's shortcuts
    return keyForByte(static_cast<unsigned char>(l - 'a' + 1));
  }
  if (u < 0x80) return keyForByte(static_cast<unsigned char>(u));
  // A letter the code page lacks types its plain letter (Á types A), as
  // on the terminal.
  return keyForChar(static_cast<char32_t>(u), false);
}

}  // namespace plat::web
