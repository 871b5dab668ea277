/*
 * Checks the translation of browser keyboard events into PC keys with one table and one loop. Each
 * row holds the two strings and the modifier bits of an event, beside the key that must come out,
 * or nothing when the browser is to keep the event. The loop hands the first three to
 * keyFromBrowser and compares its result with the fourth. A new rule therefore needs only a new
 * row, and no row sets anything up for another.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "printers.h"
#include "teclas.h"

namespace plat::web {
namespace {

// Rows fill this by position, so the order of the fields is part of the table: key and code are
// both strings, and swapping them still compiles.
struct Caso {
  // Printed when the row fails. All rows share one test, so this text is what tells them apart.
  const char* que;
  // What the key press produced: a character in UTF-8, or a name such as "Enter" or "Dead". The
  // expected character is in the PC's code page instead, so the two bytes C3 B1 become the single
  // byte A4.
  const char* key;
  // The key's place on the keyboard, whatever the layout prints there. With Ctrl, "s" at Semicolon
  // must still give the S key, so the letter decides; the Cyrillic letter at KeyE must give the E
  // key, so there the place decides.
  const char* code;
  // Modifier bits joined with |, 0 for none. AltGr comes either as kAltGr or as kCtrl | kAlt, so
  // that pair has two outcomes: "@" at Digit2 is typed as a character, while "x" at KeyX becomes
  // Alt+X.
  unsigned mods;
  // Scan code, character, then the Alt and Shift flags, which the rows leave out when false. A
  // Ctrl letter carries its control code: 's' is 0x73, and its low five bits give 0x13. Scan code
  // 0 with a character is still a key to deliver, unlike nullopt, which equals no Key at all.
  std::optional<Key> pc;
};

// Browser events as layouts and systems produce them, and the PC key each
// must become (nothing: the browser keeps the event).
const Caso kCasos[] = {
    {"a letter", "a", "KeyA", 0, Key{keys::scanOf('a'), 'a'}},
    {"a capital", "A", "KeyA", kShift, Key{keys::scanOf('a'), 'A'}},
    {"a digit", "7", "Digit7", 0, Key{keys::scanOf('7'), '7'}},
    {"Enter", "Enter", "Enter", 0, Key{keys::kEnter, 13}},
    {"Esc, at once", "Escape", "Escape", 0, Key{keys::kEsc, 27}},
    {"Tab", "Tab", "Tab", 0, Key{keys::kTab, 9}},
    {"Shift+Tab", "Tab", "Tab", kShift, Key{keys::kTab, 0}},
    {"Backspace", "Backspace", "Backspace", 0, Key{keys::kBackspace, 8}},
    {"Space", " ", "Space", 0, Key{keys::kSpace, ' '}},
    {"Up", "ArrowUp", "ArrowUp", 0, Key{keys::kUp, 0}},
    // Shift with a cursor key is told apart, as a PC's shift state does.
    {"Shift+Right", "ArrowRight", "ArrowRight", kShift, Key{keys::kRight, 0, false, true}},
    {"Ctrl+F5, which the page keeps from reloading it", "F5", "F5", kCtrl, Key{keys::kCtrlF(5), 0}},
    {"Shift+F6", "F6", "F6", kShift, Key{keys::kShiftF(6), 0}},
    {"Right", "ArrowRight", "ArrowRight", 0, Key{keys::kRight, 0}},
    {"Delete", "Delete", "Delete", 0, Key{keys::kDel, 0}},
    {"F1", "F1", "F1", 0, Key{keys::kF(1), 0}},
    {"F5", "F5", "F5", 0, Key{keys::kF(5), 0}},
    {"F10", "F10", "F10", 0, Key{keys::kF(10), 0}},
    {"Alt+F3", "F3", "F3", kAlt, Key{keys::kAltF(3), 0, true}},
    {"Shift+F1", "F1", "F1", kShift, Key{keys::kShiftF(1), 0}},
    {"Ctrl+F2", "F2", "F2", kCtrl, Key{keys::kCtrlF(2), 0}},
    {"Alt wins over Ctrl and Shift", "F4", "F4", kShift | kCtrl | kAlt,
     Key{keys::kAltF(4), 0, true}},
    {"F11 stays the browser's", "F11", "F11", 0, std::nullopt},
    {"F12 stays the browser's", "F12", "F12", 0, std::nullopt},
    {"Alt+X", "x", "KeyX", kAlt, Key{keys::scanOf('x'), 0, true}},
    {"Alt+X on a Mac types a symbol", "\xE2\x89\x88", "KeyX", kAlt,
     Key{keys::scanOf('x'), 0, true}},
    {"Alt+X on a French keyboard's place", "x", "KeyX", kAlt | kShift,
     Key{keys::scanOf('x'), 0, true}},
    {"Alt+1", "1", "Digit1", kAlt, Key{keys::altDigitScan('1'), 0, true}},
    {"Alt+0", "0", "Digit0", kAlt, Key{keys::altDigitScan('0'), 0, true}},
    {"Alt+Enter", "Enter", "Enter", kAlt, Key{keys::kEnter, 0, true}},
    {"Spanish n with tilde", "\xC3\xB1", "Semicolon", 0, Key{0, 0xA4}},
    {"Spanish capital N with tilde", "\xC3\x91", "Semicolon", kShift, Key{0, 0xA5}},
    {"an accented vowel after a dead key", "\xC3\xA1", "KeyA", 0, Key{0, 0xA0}},
    {"a capital the code page lacks types its plain letter", "\xC3\x81", "KeyA", kShift,
     Key{0x1E, 'A'}},
    {"O with acute", "\xC3\x93", "KeyO", kShift, Key{0x18, 'O'}},
    {"U with acute", "\xC3\x9A", "KeyU", kShift, Key{0x16, 'U'}},
    {"a with tilde (Portuguese)", "\xC3\xA3", "KeyA", 0, Key{0x1E, 'a'}},
    {"Alt with a letter the code page lacks, no key place", "\xC3\x81", "", kAlt,
     Key{0x1E, 0, true}},
    {"inverted question mark", "\xC2\xBF", "Equal", kShift, Key{0, 0xA8}},
    {"the dead key itself", "Dead", "Quote", 0, std::nullopt},
    {"AltGr as Ctrl+Alt (Windows)", "@", "Digit2", kCtrl | kAlt, Key{keys::scanOf('2'), '@'}},
    {"AltGr as its own state (Linux)", "#", "Digit3", kAltGr, Key{keys::scanOf('3'), '#'}},
    {"AltGr for a bracket", "[", "BracketLeft", kCtrl | kAlt | kAltGr, Key{keys::scanOf('['), '['}},
    {"AltGr for a character the code page lacks", "\xE2\x82\xAC", "KeyE", kAltGr, std::nullopt},
    {"Ctrl+Alt+letter is Alt+letter", "x", "KeyX", kCtrl | kAlt, Key{keys::scanOf('x'), 0, true}},
    {"Ctrl+C stays the browser's (copy)", "c", "KeyC", kCtrl, std::nullopt},
    // The lesson's keys are the program's, on any layout.
    {"Ctrl+S saves the lesson, not the page", "s", "KeyS", kCtrl, Key{keys::scanOf('s'), 0x13}},
    {"Ctrl+O opens a lesson", "o", "KeyO", kCtrl, Key{keys::scanOf('o'), 0x0F}},
    {"Ctrl+E exports the screen", "e", "KeyE", kCtrl, Key{keys::scanOf('e'), 0x05}},
    {"Ctrl+O with Caps Lock on", "O", "KeyO", kCtrl, Key{keys::scanOf('o'), 0x0F}},
    {"Ctrl+S by the letter on a Dvorak layout", "s", "Semicolon", kCtrl,
     Key{keys::scanOf('s'), 0x13}},
    {"Ctrl+E by its place on a Cyrillic layout", "\xD1\x83", "KeyE", kCtrl,
     Key{keys::scanOf('e'), 0x05}},
    {"Ctrl+Shift+S stays the browser's", "S", "KeyS", kCtrl | kShift, std::nullopt},
    {"Cmd+S stays the browser's", "s", "KeyS", kMeta, std::nullopt},
    {"Ctrl+F stays the browser's (find)", "f", "KeyF", kCtrl, std::nullopt},
    {"Meta shortcuts stay the browser's", "c", "KeyC", kMeta, std::nullopt},
    {"a modifier alone", "Shift", "ShiftLeft", kShift, std::nullopt},
    {"Alt alone", "Alt", "AltLeft", kAlt, std::nullopt},
    {"a character outside the code page", "\xE2\x82\xAC", "KeyE", 0, std::nullopt},
    {"an input method still composing", "Process", "KeyA", 0, std::nullopt},
};

TEST(WebKeys, BrowserEventsBecomePcKeys) {
  // EXPECT rather than ASSERT, so a failing row does not hide the ones after it.
  for (const Caso& c : kCasos) EXPECT_EQ(keyFromBrowser(c.key, c.code, c.mods), c.pc) << c.que;
}

}  // namespace
}  // namespace plat::web
