// Turns the bytes a terminal sends into PC keys and mouse reports: xterm,
// VT220, Linux console, tmux and screen key strings, the strings terminfo
// names, Alt as an Esc prefix, xterm modifier parameters, the keyboard
// protocol's CSI ... u keys, SGR and legacy mouse reports, and UTF-8 text;
// and the terminal's answers to the platform's questions. Pure: time comes
// in as an argument, so a lone Esc and split sequences can be tested
// without a terminal.
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "keymap.h"
#include "platform.h"

namespace plat {

// A terminal's answer to a question the platform asked: the flags of the
// keyboard protocol (CSI ? flags u), which only a terminal that speaks it
// sends, or the primary device attributes (CSI ? ... c), which terminals
// send whether they speak it or not, after the other answers.
struct Answer {
  enum Kind : unsigned char { kKeyboardFlags, kDeviceAttributes };
  Kind kind = kDeviceAttributes;
  int flags = 0;  // the keyboard protocol's flags; 0 for the attributes

  bool operator==(const Answer&) const = default;
};

using InputEvent = std::variant<Key, Mouse, Answer>;

class KeyDecoder {
 public:
  // How long an Esc (or an Esc and one byte) waits for the bytes that
  // would complete it before it is settled on its own, unless the user
  // chose otherwise: too short to be felt, and a key the terminal sends in
  // one write never waits for it. A terminal that speaks the keyboard
  // protocol sends Esc as a sequence of its own, which waits for nothing.
  static constexpr long long kEscDelayMs = 10;
  // How long the rest of a sequence already begun (longer than an Esc and
  // one byte, or a character cut inside its UTF-8 bytes) is waited for
  // before what was kept is dropped, when the Esc delay is shorter: over a
  // slow link a mouse report may come in pieces well apart. No key waits
  // for it: a byte that cannot go on with the sequence ends it at once.
  static constexpr long long kSequenceDelayMs = 400;
  // The delays a user may choose (ESCDELAY, see escDelayFrom).
  static constexpr long long kMinEscDelayMs = 1;
  static constexpr long long kMaxEscDelayMs = 1000;

  // An escape sequence still unfinished after this many bytes is garbage:
  // what came of it is dropped instead of kept, and the bytes after it are
  // read afresh. This is the one case where the way bytes are cut into
  // reads changes what they give.
  static constexpr std::size_t kMaxSequence = 32;

  explicit KeyDecoder(bool utf8 = true, long long escDelayMs = kEscDelayMs);

  long long escDelayMs() const { return escDelay_; }

  // A key string this terminal sends (from terminfo); it wins over the
  // built-in reading of the same bytes.
  void addKeyString(std::string_view bytes, Key key);

  // For a terminal in a single-byte character set: the character of each
  // byte 0x80..0xFF (0 when none). Without it, such bytes read as Latin-1.
  void setHighBytes(const std::array<char32_t, 128>& chars);

  // Decodes `bytes` read at `nowMs`; complete keys and mouse reports are
  // appended to `out`. Bytes that may still begin a sequence are kept.
  void feed(std::string_view bytes, long long nowMs, std::vector<InputEvent>& out);

  // Settles what is kept once its time is up: a lone Esc becomes the Esc
  // key, Esc and one byte an Alt key, anything else unfinished is dropped.
  void expire(long long nowMs, std::vector<InputEvent>& out);

  // The reader has more bytes to hand over, which were waiting to be read:
  // what is kept goes on with them, however long ago its last piece came,
  // and waits its whole delay again from `nowMs`.
  void hold(long long nowMs) {
    if (!kept_.empty()) keptAt_ = nowMs;
  }

  // When `expire` has something to settle, or -1 when nothing is kept.
  long long deadline() const;
  // How long what is kept waits from its last piece: the Esc delay for an
  // Esc alone or with one byte, the longer of it and kSequenceDelayMs for
  // anything else; 0 when nothing is kept.
  long long keptDelay() const;

  // Forgets the buttons the reports left held: their release will not be
  // reported (tracking was off meanwhile).
  void releaseButtons() { left_ = right_ = false; }

  // How many bytes are kept for the rest of a sequence: never more than an
  // Esc (Alt) in front of the longest unfinished sequence, kMaxSequence.
  std::size_t keptBytes() const { return kept_.size(); }

 private:
  // Decodes one event at the start of `s`. Returns the bytes it used, or 0
  // when `s` is the unfinished start of something longer.
  std::size_t decodeOne(std::string_view s, std::vector<InputEvent>& out);
  std::size_t decodeText(std::string_view s, bool alt, std::vector<InputEvent>& out);
  std::size_t decodeEscape(std::string_view s, bool alt, std::vector<InputEvent>& out);
  void csi(std::string_view params, char final, bool alt, std::vector<InputEvent>& out);
  void sgrMouse(std::string_view params, char final, std::vector<InputEvent>& out);
  void ss3(std::string_view params, char final, bool alt, std::vector<InputEvent>& out);
  void mouse(int code, int x, int y, bool release, std::vector<InputEvent>& out);
  void legacyMouse(std::string_view s, std::vector<InputEvent>& out);

  std::string kept_;
  long long keptAt_ = -1;
  long long escDelay_;
  bool utf8_;
  std::array<char32_t, 128> high_{};
  std::map<std::string, Key, std::less<>> strings_;
  bool left_ = false, right_ = false;  // buttons held, as the reports said
};

// The Esc delay the ESCDELAY environment variable asks for (`value` null
// when it is not set): its milliseconds when it is a whole number from
// kMinEscDelayMs to kMaxEscDelayMs, as curses programs take it; anything
// else (empty, not a number, out of range) keeps the default.
long long escDelayFrom(const char* value);

}  // namespace plat
