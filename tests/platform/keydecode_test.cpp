#include "keydecode.h"

#include <gtest/gtest.h>

#include <optional>
#include <random>
#include <string>
#include <vector>

#include "printers.h"

namespace plat {
namespace {

using namespace keys;

using Events = std::vector<InputEvent>;

InputEvent K(unsigned char scan, unsigned char ascii = 0) { return Key{scan, ascii, false}; }
InputEvent A(unsigned char scan, unsigned char ascii = 0) { return Key{scan, ascii, true}; }
InputEvent S(unsigned char scan) { return Key{scan, 0, false, true}; }
InputEvent M(bool left, bool right, int x, int y) { return Mouse{left, right, x, y}; }
// A turn of the wheel by `notches` (negative: up) with the buttons given.
InputEvent W(int notches, int x, int y, bool left = false, bool right = false) {
  return Mouse{left, right, x, y, notches};
}
InputEvent Flags(int flags) { return Answer{Answer::kKeyboardFlags, flags}; }
InputEvent Attributes() { return Answer{Answer::kDeviceAttributes}; }

// Everything the decoder makes of `bytes` read at once, leftovers settled.
Events decodeAll(const std::string& bytes) {
  KeyDecoder d;
  Events out;
  d.feed(bytes, 0, out);
  d.expire(1000, out);
  return out;
}

// The same bytes read one at a time, 1 ms apart.
Events decodeByteByByte(const std::string& bytes) {
  KeyDecoder d;
  Events out;
  long long t = 0;
  for (char c : bytes) d.feed(std::string(1, c), t++, out);
  d.expire(t + 1000, out);
  return out;
}

std::string legacyMouse(int code, int x, int y) {
  return std::string("\x1b[M") + static_cast<char>(32 + code) + static_cast<char>(32 + x) +
         static_cast<char>(32 + y);
}

struct Case {
  std::string bytes;
  Events want;
};

// Keys and reports as terminals send them, read in one piece.
const std::vector<Case> kCases = {
    // Text on a US keyboard: shifted characters share their key's code.
    {"a", {K(scanOf('a'), 'a')}},
    {"A", {K(scanOf('a'), 'A')}},
    {"x", {K(scanOf('x'), 'x')}},
    {"Z", {K(scanOf('z'), 'Z')}},
    {"1", {K(scanOf('1'), '1')}},
    {"9", {K(scanOf('9'), '9')}},
    {"0", {K(scanOf('0'), '0')}},
    {"!", {K(scanOf('1'), '!')}},
    {")", {K(scanOf('0'), ')')}},
    {" ", {K(kSpace, ' ')}},
    {"-", {K(scanOf('-'), '-')}},
    {"+", {K(scanOf('='), '+')}},
    {"/", {K(scanOf('/'), '/')}},
    {"?", {K(scanOf('/'), '?')}},
    {"~", {K(scanOf('`'), '~')}},
    {"\"", {K(scanOf('\''), '"')}},
    {"[", {K(scanOf('['), '[')}},
    {"<", {K(scanOf(','), '<')}},
    // Control keys.
    {"\r", {K(kEnter, 13)}},
    {"\t", {K(kTab, 9)}},
    {"\x7f", {K(kBackspace, 8)}},
    {"\x08", {K(kBackspace, 8)}},
    {"\x01", {K(scanOf('a'), 1)}},
    {"\x18", {K(scanOf('x'), 24)}},
    {"\x1a", {K(scanOf('z'), 26)}},
    {"\n", {K(scanOf('j'), 10)}},
    // Function keys: xterm, VT220, Linux console, old xterm modifiers.
    {"\x1bOP", {K(kF(1))}},
    {"\x1bOS", {K(kF(4))}},
    {"\x1b[11~", {K(kF(1))}},
    {"\x1b[[A", {K(kF(1))}},
    {"\x1b[[E", {K(kF(5))}},
    {"\x1b[15~", {K(kF(5))}},
    {"\x1b[17~", {K(kF(6))}},
    {"\x1b[21~", {K(kF(10))}},
    {"\x1b[23~", {K(kF(11))}},
    {"\x1b[24~", {K(kF(12))}},
    {"\x1b[1;2P", {K(kShiftF(1))}},
    {"\x1bO2P", {K(kShiftF(1))}},
    {"\x1b[15;2~", {K(kShiftF(5))}},
    {"\x1b[17;2~", {K(kShiftF(6))}},
    {"\x1b[32~", {K(kShiftF(6))}},
    {"\x1b[15;5~", {K(kCtrlF(5))}},
    {"\x1b[25~", {K(kShiftF(1))}},
    {"\x1b[34~", {K(kShiftF(8))}},
    {"\x1b[1;5P", {K(kCtrlF(1))}},
    {"\x1b[21;5~", {K(kCtrlF(10))}},
    {"\x1b[24;2~", {K(kShiftF(12))}},
    {"\x1b[1;3P", {A(kAltF(1))}},
    {"\x1b[1;3R", {A(kAltF(3))}},
    {"\x1b[15;3~", {A(kAltF(5))}},
    {"\x1b[21;3~", {A(kAltF(10))}},
    {"\x1b[24;3~", {A(kAltF(12))}},
    {"\x1b\x1bOR", {A(kAltF(3))}},
    {"\x1b\x1b[13~", {A(kAltF(3))}},
    {"\x1b\x1b[[C", {A(kAltF(3))}},
    // Cursor and editing keys, normal and application mode.
    {"\x1b[A", {K(kUp)}},
    {"\x1bOA", {K(kUp)}},
    {"\x1b[B", {K(kDown)}},
    {"\x1b[C", {K(kRight)}},
    {"\x1bOD", {K(kLeft)}},
    {"\x1b[H", {K(kHome)}},
    {"\x1bOH", {K(kHome)}},
    {"\x1b[1~", {K(kHome)}},
    {"\x1b[7~", {K(kHome)}},
    {"\x1b[F", {K(kEnd)}},
    {"\x1b[4~", {K(kEnd)}},
    {"\x1b[8~", {K(kEnd)}},
    {"\x1b[5~", {K(kPgUp)}},
    {"\x1b[6~", {K(kPgDn)}},
    {"\x1b[2~", {K(kIns)}},
    {"\x1b[3~", {K(kDel)}},
    {"\x1b[Z", {K(kTab)}},
    // Shift with a cursor or editing key: the plain key, with Shift told.
    {"\x1b[1;2A", {S(kUp)}},
    {"\x1b[1;2D", {S(kLeft)}},
    {"\x1bO2B", {S(kDown)}},
    {"\x1b[5;2~", {S(kPgUp)}},
    {"\x1b[1;5A", {K(kUp)}},
    {"\x1b[1;3A", {A(kUp)}},
    {"\x1b\x1b[A", {A(kUp)}},
    {"\x1b\x1bOB", {A(kDown)}},
    {"\x1b[3;3~", {A(kDel)}},
    // The keypad in application mode types its characters.
    {"\x1bOM", {K(kEnter, 13)}},
    {"\x1bOp", {K(scanOf('0'), '0')}},
    {"\x1bOk", {K(scanOf('='), '+')}},
    // Alt as an Esc prefix.
    {"\x1bx", {A(scanOf('x'))}},
    {"\x1bX", {A(scanOf('x'))}},
    {"\x1b\x18", {A(scanOf('x'))}},
    {"\x1b"
     "1",
     {A(altDigitScan('1'))}},
    {"\x1b"
     "0",
     {A(altDigitScan('0'))}},
    {"\x1b-", {A(scanOf('-'))}},
    {"\x1b\r", {A(kEnter)}},
    {"\x1b\x7f", {A(kBackspace)}},
    {"\x1b \xc3\xb1", {A(kSpace), K(0, 0xA4)}},
    {"\x1b\xc3\xb1", {A(0, 0xA4)}},
    // Keys with modifiers as xterm reports them.
    {"\x1b[27;5;97~", {K(scanOf('a'), 1)}},
    {"\x1b[27;3;97~", {A(scanOf('a'))}},
    {"\x1b[27;6;65~", {K(scanOf('a'), 1)}},
    // The keyboard protocol, flag 1 ("disambiguate"): Esc, and keys with
    // Alt or Ctrl, by their code (the unshifted key); Enter, Tab and
    // Backspace alone as ever, with modifiers by their code; the other
    // keys in their legacy functional forms, with CSI where SS3 was, F3
    // as 13 ~; the keypad by codes of its own. Each reads as the key does
    // without the protocol.
    {"\x1b[27u", {K(kEsc, 27)}},
    {"\x1b[27;3u", {A(kEsc)}},
    {"\x1b[27;5u", {K(kEsc, 27)}},
    {"\x1b[13u", {K(kEnter, 13)}},
    {"\x1b[13;3u", {A(kEnter)}},
    {"\x1b[9u", {K(kTab, 9)}},
    {"\x1b[9;3u", {A(kTab)}},
    {"\x1b[9;2u", {K(kTab)}},
    {"\x1b[9;4u", {A(kTab)}},
    {"\x1b[127u", {K(kBackspace, 8)}},
    {"\x1b[127;3u", {A(kBackspace)}},
    {"\x1b[127;5u", {K(kBackspace, 8)}},
    {"\x1b[97;3u", {A(scanOf('a'))}},
    {"\x1b[120;3u", {A(scanOf('x'))}},
    {"\x1b[120;4u", {A(scanOf('x'))}},    // Shift+Alt
    {"\x1b[97;67u", {A(scanOf('a'))}},    // Caps Lock on
    {"\x1b[97;131u", {A(scanOf('a'))}},   // Num Lock on
    {"\x1b[97:65;4u", {A(scanOf('a'))}},  // with its shifted key
    {"\x1b[49;3u", {A(altDigitScan('1'))}},
    {"\x1b[57;3u", {A(altDigitScan('9'))}},
    {"\x1b[48;3u", {A(altDigitScan('0'))}},
    {"\x1b[45;3u", {A(scanOf('-'))}},
    {"\x1b[99;5u", {K(scanOf('c'), 3)}},
    {"\x1b[122;5u", {K(scanOf('z'), 26)}},
    {"\x1b[97;6u", {K(scanOf('a'), 1)}},  // Ctrl+Shift
    {"\x1b[97;7u", {A(scanOf('a'))}},     // Ctrl+Alt
    {"\x1b[91;5u", {K(kEsc, 27)}},        // Ctrl+[ is Esc
    {"\x1b[92;5u", {K(scanOf('\\'), 0x1C)}},
    {"\x1b[32;5u", {K(scanOf('2'))}},       // Ctrl+Space
    {"\x1b[56;5u", {K(kBackspace, 8)}},     // Ctrl+8
    {"\x1b[49;5u", {K(scanOf('1'), '1')}},  // Ctrl changes nothing
    {"\x1b[241u", {K(0, 0xA4)}},            // ñ
    {"\x1b[241;3u", {A(0, 0xA4)}},
    {"\x1b[233;3u", {A(0, 0x82)}},  // é
    {"\x1b[252;3u", {A(0, 0x81)}},  // ü
    {"\x1b[8364;3u", {}},           // €, not in code page 437
    {"\x1b[P", {K(kF(1))}},
    {"\x1b[1;3P", {A(kAltF(1))}},
    {"\x1b[Q", {K(kF(2))}},
    {"\x1b[1;3Q", {A(kAltF(2))}},
    {"\x1b[13~", {K(kF(3))}},
    {"\x1b[13;3~", {A(kAltF(3))}},
    {"\x1b[S", {K(kF(4))}},
    {"\x1b[1;3S", {A(kAltF(4))}},
    {"\x1b[1;2S", {K(kShiftF(4))}},
    {"\x1b[1;5S", {K(kCtrlF(4))}},
    {"\x1b[18;3~", {A(kAltF(7))}},
    {"\x1b[20~", {K(kF(9))}},
    {"\x1b[23;3~", {A(kAltF(11))}},
    {"\x1b[1;3A", {A(kUp)}},
    {"\x1b[1;3B", {A(kDown)}},
    {"\x1b[1;3C", {A(kRight)}},
    {"\x1b[D", {K(kLeft)}},
    {"\x1b[1;3H", {A(kHome)}},
    {"\x1b[1;3F", {A(kEnd)}},
    {"\x1b[2;3~", {A(kIns)}},
    {"\x1b[6;3~", {A(kPgDn)}},
    {"\x1b[57399u", {K(scanOf('0'), '0')}},
    {"\x1b[57404u", {K(scanOf('5'), '5')}},
    {"\x1b[57408;3u", {A(altDigitScan('9'))}},
    {"\x1b[57409u", {K(scanOf('.'), '.')}},
    {"\x1b[57411u", {K(scanOf('8'), '*')}},
    {"\x1b[57413u", {K(scanOf('='), '+')}},
    {"\x1b[57414u", {K(kEnter, 13)}},
    {"\x1b[57416u", {K(scanOf(','), ',')}},
    {"\x1b[57417u", {K(kLeft)}},
    {"\x1b[57419;3u", {A(kUp)}},
    {"\x1b[57422u", {K(kPgDn)}},
    {"\x1b[57426u", {K(kDel)}},
    {"\x1b[57427u", {K(kCentre)}},
    {"\x1b[57427~", {K(kCentre)}},
    {"\x1b[57398u", {}},    // F35
    {"\x1b[57428u", {}},    // a media key
    {"\x1b[57441;2u", {}},  // Shift itself
    {"\x1b[u", {}},
    // UTF-8 text becomes code page 437 with no scan code.
    {"\xc3\xb1", {K(0, 0xA4)}},
    {"\xc3\x91", {K(0, 0xA5)}},
    {"\xc3\xa1", {K(0, 0xA0)}},
    {"\xc3\xbc", {K(0, 0x81)}},
    {"\xc2\xbf", {K(0, 0xA8)}},
    // A letter code page 437 lacks types its plain letter, as the letter's
    // own key does; one it has keeps its code, and other characters type
    // nothing.
    {"\xc3\x81", {K(scanOf('a'), 'A')}},  // Á
    {"\xc3\x8d", {K(scanOf('i'), 'I')}},  // Í
    {"\xc3\x93", {K(scanOf('o'), 'O')}},  // Ó
    {"\xc3\x9a", {K(scanOf('u'), 'U')}},  // Ú
    {"\xc3\x80\xc3\x88\xc3\x8c\xc3\x92\xc3\x99",
     {K(scanOf('a'), 'A'), K(scanOf('e'), 'E'), K(scanOf('i'), 'I'), K(scanOf('o'), 'O'),
      K(scanOf('u'), 'U')}},  // À È Ì Ò Ù
    {"\xc3\x82\xc3\x8a\xc3\x8e\xc3\x94\xc3\x9b",
     {K(scanOf('a'), 'A'), K(scanOf('e'), 'E'), K(scanOf('i'), 'I'), K(scanOf('o'), 'O'),
      K(scanOf('u'), 'U')}},  // Â Ê Î Ô Û
    {"\xc3\xa0\xc3\xa8\xc3\xac\xc3\xb2\xc3\xb9",
     {K(0, 0x85), K(0, 0x8A), K(0, 0x8D), K(0, 0x95), K(0, 0x97)}},  // à è ì ò ù
    {"\xc3\xa2\xc3\xaa\xc3\xae\xc3\xb4\xc3\xbb",
     {K(0, 0x83), K(0, 0x88), K(0, 0x8C), K(0, 0x93), K(0, 0x96)}},  // â ê î ô û
    {"\xc3\x89\xc3\xa3\xc3\x95\xc3\xbd",
     {K(0, 0x90), K(scanOf('a'), 'a'), K(scanOf('o'), 'O'), K(scanOf('y'), 'y')}},
    {"\xc3\x86", {K(0, 0x92)}},                // Æ is in the code page
    {"\xc3\x98\xc3\x97\xc3\x9e\xc5\x81", {}},  // Ø × Þ Ł
    {"\x1b\xc3\x81", {A(scanOf('a'))}},
    {"\x1b[193u", {K(scanOf('a'), 'A')}},
    {"\x1b[218;3u", {A(scanOf('u'))}},
    {"\xe2\x82\xac", {}},
    {"\xe6\x97\xa5", {}},
    {"\xf0\x9f\x98\x80", {}},
    {"\xc3"
     "a",
     {K(scanOf('a'), 'a')}},
    {"\x80z", {K(scanOf('z'), 'z')}},
    // Several keys in one read.
    {"ab\x1b[Ac", {K(scanOf('a'), 'a'), K(scanOf('b'), 'b'), K(kUp), K(scanOf('c'), 'c')}},
    {"\x1bOP\x1bOQ", {K(kF(1)), K(kF(2))}},
    {"\x1b\x1bx", {K(kEsc, 27), A(scanOf('x'))}},
    // The terminal's answers: the keyboard protocol's flags, the device
    // attributes (xterm's, the Linux console's), one after the other.
    {"\x1b[?0u", {Flags(0)}},
    {"\x1b[?1u", {Flags(1)}},
    {"\x1b[?31u", {Flags(31)}},
    {"\x1b[?u", {Flags(0)}},
    {"\x1b[?1;2c", {Attributes()}},
    {"\x1b[?6c", {Attributes()}},
    {"\x1b[?0u\x1b[?62;22c", {Flags(0), Attributes()}},
    {"\x1b[?1:2u", {}},
    {"\x1b[?1$u", {}},
    {"\x1b[>1;10;0c", {}},
    // Sequences that are not keys are dropped whole.
    {"\x1b[999~", {}},
    {"\x1b[200~", {}},
    {"\x1b[I", {}},
    {"\x1b[1;2$y", {}},
    {"\x1b[12\x01", {K(scanOf('a'), 1)}},
    {"\x1b[<0;5M", {}},
    // SGR mouse reports.
    {"\x1b[<0;10;5M", {M(true, false, 10, 5)}},
    {"\x1b[<0;10;5M\x1b[<0;10;5m", {M(true, false, 10, 5), M(false, false, 10, 5)}},
    {"\x1b[<0;10;5M\x1b[<32;11;6M\x1b[<32;12;6M\x1b[<0;12;6m",
     {M(true, false, 10, 5), M(true, false, 11, 6), M(true, false, 12, 6), M(false, false, 12, 6)}},
    {"\x1b[<2;3;4M\x1b[<2;3;4m", {M(false, true, 3, 4), M(false, false, 3, 4)}},
    {"\x1b[<0;1;1M\x1b[<2;1;1M\x1b[<0;1;1m",
     {M(true, false, 1, 1), M(true, true, 1, 1), M(false, true, 1, 1)}},
    {"\x1b[<16;7;8M", {M(true, false, 7, 8)}},
    {"\x1b[<32;7;8M", {M(true, false, 7, 8)}},
    {"\x1b[<35;7;8M", {M(false, false, 7, 8)}},
    // The wheel: a notch up or down at the cell, whatever modifiers (4, 8,
    // 16) came with it, with the buttons as held; no release, no motion,
    // no sideways turn, no buttons past it.
    {"\x1b[<64;3;4M\x1b[<65;3;4M", {W(-1, 3, 4), W(1, 3, 4)}},
    {"\x1b[<65;80;25M\x1b[<65;80;25M", {W(1, 80, 25), W(1, 80, 25)}},
    {"\x1b[<68;3;4M\x1b[<73;3;4M\x1b[<80;3;4M\x1b[<93;3;4M",
     {W(-1, 3, 4), W(1, 3, 4), W(-1, 3, 4), W(1, 3, 4)}},
    {"\x1b[<0;10;5M\x1b[<65;11;5M\x1b[<0;11;5m",
     {M(true, false, 10, 5), W(1, 11, 5, true), M(false, false, 11, 5)}},
    {"\x1b[<2;3;4M\x1b[<64;3;4M", {M(false, true, 3, 4), W(-1, 3, 4, false, true)}},
    {"\x1b[<64;3;4m\x1b[<65;3;4m", {}},
    {"\x1b[<96;3;4M\x1b[<97;3;4M", {}},
    {"\x1b[<66;3;4M\x1b[<67;3;4M\x1b[<70;3;4M", {}},
    {"\x1b[<128;3;4M\x1b[<129;3;4M\x1b[<192;3;4M", {}},
    {"\x1b[<1;3;4M\x1b[<1;3;4m", {}},
    {"\x1b[<0;200;100M", {M(true, false, 200, 100)}},
    // Legacy mouse reports.
    {legacyMouse(0, 10, 5), {M(true, false, 10, 5)}},
    {legacyMouse(0, 10, 5) + legacyMouse(32, 11, 5) + legacyMouse(3, 11, 5),
     {M(true, false, 10, 5), M(true, false, 11, 5), M(false, false, 11, 5)}},
    {legacyMouse(2, 80, 25) + legacyMouse(3, 80, 25),
     {M(false, true, 80, 25), M(false, false, 80, 25)}},
    {legacyMouse(64, 1, 1) + legacyMouse(65, 80, 25), {W(-1, 1, 1), W(1, 80, 25)}},
    {legacyMouse(0, 10, 5) + legacyMouse(64 + 16, 10, 5),
     {M(true, false, 10, 5), W(-1, 10, 5, true)}},
    {legacyMouse(66, 1, 1) + legacyMouse(67, 1, 1) + legacyMouse(128, 1, 1), {}},
    // A mouse report between keys is never typed.
    {"a\x1b[<0;2;3Mb", {K(scanOf('a'), 'a'), M(true, false, 2, 3), K(scanOf('b'), 'b')}},
};

TEST(KeyDecoder, ReadInOnePiece) {
  for (const Case& c : kCases) EXPECT_EQ(decodeAll(c.bytes), c.want) << visible(c.bytes);
}

TEST(KeyDecoder, ReadOneByteAtATime) {
  for (const Case& c : kCases) EXPECT_EQ(decodeByteByByte(c.bytes), c.want) << visible(c.bytes);
}

// Pieces of input with the time each one is read at, and what comes out
// once everything has settled, with the Esc delay given or the default.
struct TimedCase {
  const char* name;
  std::vector<std::pair<long long, std::string>> reads;
  Events want;
  long long delay = KeyDecoder::kEscDelayMs;
};

const std::vector<TimedCase> kTimed = {
    {"Esc then key within the delay is Alt",
     {{0, "\x1b"}, {KeyDecoder::kEscDelayMs - 1, "x"}},
     {A(scanOf('x'))}},
    {"Esc then key at the delay are two keys",
     {{0, "\x1b"}, {KeyDecoder::kEscDelayMs, "x"}},
     {K(kEsc, 27), K(scanOf('x'), 'x')}},
    {"Esc then key after the delay are two keys",
     {{0, "\x1b"}, {60, "x"}},
     {K(kEsc, 27), K(scanOf('x'), 'x')}},
    // Whatever the delay, a key the terminal sends in one write is whole.
    {"Alt+x in one read at the shortest delay", {{0, "\x1bx"}}, {A(scanOf('x'))}, 1},
    {"Alt+F3 in one read at the shortest delay", {{0, "\x1b[13;3~"}}, {A(kAltF(3))}, 1},
    {"Alt+F3 behind an Esc in one read at the shortest delay",
     {{0, "\x1b\x1bOR"}},
     {A(kAltF(3))},
     1},
    {"Esc then key a millisecond apart at the shortest delay are two keys",
     {{0, "\x1b"}, {1, "x"}},
     {K(kEsc, 27), K(scanOf('x'), 'x')},
     1},
    {"Esc then key over a slow link at a long delay is Alt",
     {{0, "\x1b"}, {999, "x"}},
     {A(scanOf('x'))},
     1000},
    {"Esc then key at a long delay are two keys",
     {{0, "\x1b"}, {1000, "x"}},
     {K(kEsc, 27), K(scanOf('x'), 'x')},
     1000},
    {"sequence split after Esc", {{0, "\x1b"}, {5, "[15;3~"}}, {A(kAltF(5))}},
    {"sequence split in its parameters", {{0, "\x1b[1;"}, {5, "3P"}}, {A(kAltF(1))}},
    {"mouse report split", {{0, "\x1b[<0;1"}, {5, "0;5M"}}, {M(true, false, 10, 5)}},
    {"legacy mouse report split",
     {{0, "\x1b[M"}, {5, std::string(" *%")}},
     {M(true, false, 10, 5)}},
    {"character split", {{0, "\xc3"}, {5, "\xb1"}}, {K(0, 0xA4)}},
    {"each new piece gives the rest more time",
     {{0, "\x1b[2"}, {20, "4;"}, {40, "3~"}},
     {A(kAltF(12))}},
    {"unfinished sequence left too long is dropped",
     {{0, "\x1b[1;"}, {400, "x"}},
     {K(scanOf('x'), 'x')}},
    {"unfinished mouse report left too long is dropped",
     {{0, "\x1b[<0;10"}, {400, "q"}},
     {K(scanOf('q'), 'q')}},
    // Once more than an Esc and a byte came, the rest may come much later.
    {"mouse report split over a slow link",
     {{0, "\x1b[<0;1"}, {399, "0;5M"}},
     {M(true, false, 10, 5)}},
    {"sequence split over a slow link", {{0, "\x1b[1;"}, {300, "3P"}}, {A(kAltF(1))}},
    {"character split over a slow link", {{0, "\xe2\x96"}, {300, "\x92"}}, {K(0, 0xB1)}},
    {"a sequence waits as long as the Esc delay when that is longer",
     {{0, "\x1b[<0;1"}, {999, "0;5M"}},
     {M(true, false, 10, 5)},
     1000},
    {"Esc and [ alone are Alt+[", {{0, "\x1b["}, {60, "A"}}, {A(scanOf('[')), K(scanOf('a'), 'A')}},
    {"two Escs alone are Alt+Esc", {{0, "\x1b\x1b"}}, {A(kEsc)}},
    {"half a character left too long is dropped",
     {{0, "\xe2\x96"}, {400, "a"}},
     {K(scanOf('a'), 'a')}},
};

// The keyboard protocol's event types, which a terminal or a multiplexer
// may pass on though the program never asks for them: a press (1, or none
// given) and a repeat (2, the key held down) type the key, a release (3)
// types nothing, in the CSI ... u form and in the legacy functional forms
// alike. "Q1bZ" is not stored as "Q1bbZ".
TEST(KeyDecoder, OnlyPressesAndRepeatsAreKeys) {
  const Case cases[] = {
      {"Q1b\x1b[98;1:3uZ", {K(0x10, 'Q'), K(0x02, '1'), K(0x30, 'b'), K(0x2C, 'Z')}},
      {"\x1b[98;1:1u\x1b[98;1:2u\x1b[98;1:3u", {K(0x30, 'b'), K(0x30, 'b')}},
      {"\x1b[98;5:2u\x1b[98;5:3u", {K(0x30, 2)}},          // Ctrl+B held, then let go
      {"\x1b[98:66;2:3u\x1b[98;1:3;98u", {}},              // with its shifted key, with its text
      {"\x1b[27;1:3u\x1b[13;1:3u\x1b[127;1:3u", {}},       // Esc, Enter, Backspace let go
      {"\x1b[57399;1:3u\x1b[57399;1:1u", {K(0x0B, '0')}},  // the keypad's 0
      {"\x1b[1;1:1A\x1b[1;1:2A\x1b[1;1:3A", {K(0x48), K(0x48)}},
      {"\x1b[1;3:3B\x1b[1;1:3H\x1b[1;1:3P", {}},
      {"\x1b[5;1:2~\x1b[5;1:3~\x1b[15;1:3~\x1b[3;5:3~", {K(0x49)}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeAll(c.bytes), c.want) << visible(c.bytes);
    EXPECT_EQ(decodeByteByByte(c.bytes), c.want) << visible(c.bytes);
  }
}

TEST(KeyDecoder, Timing) {
  for (const TimedCase& c : kTimed) {
    KeyDecoder d(true, c.delay);
    Events out;
    for (const auto& [t, bytes] : c.reads) d.feed(bytes, t, out);
    d.expire(1'000'000, out);
    EXPECT_EQ(out, c.want) << c.name;
  }
}

// A lone Esc is still pending a millisecond before its delay is up and is
// the Esc key once it is: 10 ms unless the decoder is given another delay.
TEST(KeyDecoder, LoneEscWaitsForItsDeadlineOnly) {
  const struct {
    std::optional<long long> given;
    long long delay;
  } cases[] = {{std::nullopt, 10}, {1, 1}, {25, 25}, {1000, 1000}};
  for (const auto& c : cases) {
    SCOPED_TRACE("delay " + std::to_string(c.delay));
    KeyDecoder d = c.given ? KeyDecoder(true, *c.given) : KeyDecoder();
    EXPECT_EQ(d.escDelayMs(), c.delay);
    Events out;
    EXPECT_EQ(d.deadline(), -1);
    d.feed("\x1b", 100, out);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(d.deadline(), 100 + c.delay);
    d.expire(100 + c.delay - 1, out);
    EXPECT_TRUE(out.empty());
    d.expire(100 + c.delay, out);
    EXPECT_EQ(out, Events{K(kEsc, 27)});
    EXPECT_EQ(d.deadline(), -1);
  }
}

// ESCDELAY as curses programs take it: a whole number of milliseconds from
// 1 to 1000; anything else keeps the default.
TEST(KeyDecoder, EscDelayFromTheEnvironment) {
  const struct {
    const char* value;
    long long delay;
  } cases[] = {
      {nullptr, 10}, {"", 10},       {"25", 25},
      {"1", 1},      {"1000", 1000}, {"025", 25},
      {"100", 100},  {"0", 10},      {"1001", 10},
      {"-5", 10},    {"+25", 10},    {" 25", 10},
      {"25 ", 10},   {"25ms", 10},   {"abc", 10},
      {"1.5", 10},   {"0x10", 10},   {"99999999999999999999999", 10},
  };
  for (const auto& c : cases)
    EXPECT_EQ(escDelayFrom(c.value), c.delay) << (c.value ? visible(c.value) : "unset");
}

// Nothing complete waits: the keyboard protocol's Esc is the Esc key as
// soon as it is read.
TEST(KeyDecoder, CompleteInputLeavesNothingWaiting) {
  KeyDecoder d;
  Events out;
  d.feed("a\x1b[A\x1b[<0;1;1M\x1b[27u", 0, out);
  EXPECT_EQ(out.size(), 4u);
  EXPECT_EQ(d.deadline(), -1);
  out.clear();
  d.feed("\x1b[27u", 1, out);
  EXPECT_EQ(out, Events{K(kEsc, 27)});
  EXPECT_EQ(d.deadline(), -1);
}

TEST(KeyDecoder, EndlessSequenceIsDroppedWithoutWaiting) {
  KeyDecoder d;
  Events out;
  d.feed("\x1b[" + std::string(100, '1'), 0, out);
  d.feed("a", 1, out);
  EXPECT_EQ(out, Events{K(scanOf('a'), 'a')});
}

// A report that is not a well-formed one gives no event, however it is
// read: a press from it would hold a button whose release never comes.
// A report cut short by the next one leaves that one whole.
TEST(KeyDecoder, MalformedOrCutMouseReportsGiveNoEvent) {
  const std::vector<Case> cases = {
      {"\x1b[<0;;5M", {}},      // an empty column
      {"\x1b[<0;10;M", {}},     // an empty row
      {"\x1b[<0;10M", {}},      // no row
      {"\x1b[<0;0;5M", {}},     // column 0
      {"\x1b[<0;10;0M", {}},    // row 0
      {"\x1b[<0;10;5;7M", {}},  // a parameter too many
      {"\x1b[<0:1;10;5M", {}},  // a sub-parameter
      {"\x1b[<0;10:2;5M", {}},
      {"\x1b[<256;10;5M", {}},  // a code no button has
      {"\x1b[<1048576;10;5M", {}},
      {"\x1b[<0;10;5 M", {}},                       // an intermediate byte
      {"\x1b[<0;10;5m", {M(false, false, 10, 5)}},  // a release is never a press
      {legacyMouse(-1, 10, 5), {}},                 // legacy: a code byte below 32
      {legacyMouse(0, 0, 5), {}},                   // column 0
      {legacyMouse(0, 10, -31), {}},                // a row byte of 1
      // Cut by the report that follows: only that one counts.
      {"\x1b[<0;10"
       "\x1b[<0;10;5m",
       {M(false, false, 10, 5)}},
      {"\x1b[<0;10;5"
       "\x1b[<35;11;6M",
       {M(false, false, 11, 6)}},
      {"\x1b[M "
       "\x1b[<0;3;4m",
       {M(false, false, 3, 4)}},
      {"\x1b[M ,"
       "\x1b[<0;3;4m",
       {M(false, false, 3, 4)}},
      {"\x1b[M"
       "\x1b[<0;3;4m",
       {M(false, false, 3, 4)}},
      // Cut and never finished.
      {"\x1b[<0;10;5", {}},
      {"\x1b[M !", {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(decodeAll(c.bytes), c.want) << visible(c.bytes);
    EXPECT_EQ(decodeByteByByte(c.bytes), c.want) << visible(c.bytes);
  }
}

// After a suspension the release of a held button went unreported: the
// decoder forgets the button, and a motion report alone holds it again.
TEST(KeyDecoder, ForgottenButtonsAreHeldAgainOnlyByReports) {
  KeyDecoder d;
  Events out;
  d.feed("\x1b[<0;10;5M", 0, out);
  d.releaseButtons();
  d.feed("\x1b[<2;12;5M\x1b[<2;12;5m\x1b[<32;13;5M", 1, out);
  EXPECT_EQ(out, (Events{M(true, false, 10, 5), M(false, true, 12, 5), M(false, false, 12, 5),
                         M(true, false, 13, 5)}));
}

TEST(KeyDecoder, TerminfoStringsWinAndTakeAlt) {
  KeyDecoder d;
  d.addKeyString("\x1b[192z", Key{kF(11), 0});  // a Sun-style F11
  d.addKeyString("\x1b[A", Key{kDown, 0});      // a terminal with its arrows swapped
  Events out;
  d.feed("\x1b[192z\x1b\x1b[192z\x1b[A\x1b[B", 0, out);
  EXPECT_EQ(out, (Events{K(kF(11)), A(kAltF(11)), K(kDown), K(kDown)}));
}

// Behind an Esc, a terminfo function key takes the Alt code of its key
// even when the string is that of the key with Shift: Alt wins.
TEST(KeyDecoder, AltWinsOverShiftOnTerminfoFunctionKeys) {
  const struct {
    const char* bytes;
    Key key;
    unsigned char altScan;
  } cases[] = {
      {"\x1b[]", Key{kShiftF(7), 0}, kAltF(7)},       // Shift+F7, a string the fuzzer chose
      {"\x1b[224z", Key{kShiftF(1), 0}, kAltF(1)},    // Shift+F1
      {"\x1b[233z", Key{kShiftF(10), 0}, kAltF(10)},  // Shift+F10
      {"\x1b[234z", Key{kShiftF(11), 0}, kAltF(11)},  // Shift+F11
      {"\x1b[235z", Key{kShiftF(12), 0}, kAltF(12)},  // Shift+F12
      {"\x1b[192z", Key{kF(10), 0}, kAltF(10)},       // F10
  };
  for (const auto& c : cases) {
    KeyDecoder d;
    d.addKeyString(c.bytes, c.key);
    Events out;
    d.feed(std::string(c.bytes) + "\x1b" + c.bytes, 0, out);
    EXPECT_EQ(out, (Events{c.key, A(c.altScan)})) << visible(c.bytes);
  }
}

TEST(KeyDecoder, SingleByteLocaleReadsItsCharacters) {
  KeyDecoder latin1(false);
  Events out;
  latin1.feed(
      "\xf1\xd1"
      "a",
      0, out);
  EXPECT_EQ(out, (Events{K(0, 0xA4), K(0, 0xA5), K(scanOf('a'), 'a')}));
  // Á, Í, Ó, Ú, È, Â in ISO 8859-1 type their plain letters; Ø nothing.
  out.clear();
  latin1.feed("\xc1\xcd\xd3\xda\xc8\xc2\xd8", 0, out);
  EXPECT_EQ(out, (Events{K(scanOf('a'), 'A'), K(scanOf('i'), 'I'), K(scanOf('o'), 'O'),
                         K(scanOf('u'), 'U'), K(scanOf('e'), 'E'), K(scanOf('a'), 'A')}));

  KeyDecoder other(false);
  std::array<char32_t, 128> high{};
  high[0xA4 - 0x80] = 0x20AC;  // ISO 8859-15: euro sign, not in code page 437
  high[0xF1 - 0x80] = 0x00F1;
  other.setHighBytes(high);
  out.clear();
  other.feed("\xa4\xf1", 0, out);
  EXPECT_EQ(out, Events{K(0, 0xA4)});
}

// Arbitrary bytes in arbitrary pieces: nothing is kept once its time is
// up, and what comes out is well formed. Bytes are drawn mostly from the
// ones escape sequences are made of, so that near-misses are common.
TEST(KeyDecoder, ArbitraryInputAlwaysSettles) {
  std::mt19937 rng(437);
  const std::string alphabet = "\x1b\x1b\x1b[[O<?;;0123456789~MmABPRuc\xc3\xb1\xe2\x82 a\x7f\r";
  for (int round = 0; round < 2000; ++round) {
    KeyDecoder d;
    Events out;
    long long t = 0;
    const int pieces = 1 + static_cast<int>(rng() % 6);
    for (int p = 0; p < pieces; ++p) {
      std::string bytes;
      const int n = static_cast<int>(rng() % 12);
      for (int i = 0; i < n; ++i) {
        bytes +=
            rng() % 8 == 0 ? static_cast<char>(rng() % 256) : alphabet[rng() % alphabet.size()];
      }
      t += static_cast<long long>(rng() % 80);
      d.feed(bytes, t, out);
    }
    d.expire(t + KeyDecoder::kSequenceDelayMs, out);
    EXPECT_EQ(d.deadline(), -1) << "round " << round;
    for (const InputEvent& e : out) {
      if (const Mouse* m = std::get_if<Mouse>(&e)) {
        EXPECT_GE(m->x, 1);
        EXPECT_GE(m->y, 1);
      } else if (const Key* k = std::get_if<Key>(&e)) {
        EXPECT_TRUE(k->scan != 0 || k->ascii >= 0x80) << "round " << round;
      }
    }
  }
}

}  // namespace
}  // namespace plat
