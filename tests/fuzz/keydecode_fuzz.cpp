// libFuzzer target for the terminal input decoder (KeyDecoder).
//
// An input is a short header that sets the decoder up and cuts the typed
// bytes into reads, then the typed bytes themselves:
//
//   options      bit 0: a single-byte locale instead of UTF-8
//                bit 1: a high-byte table follows
//                bit 2: terminfo key strings follow
//   key strings  count (mod 5); each: key (index into kTerminfoKeys),
//                length (mod 9), that many bytes, which follow an Esc
//   high bytes   base table (mod 3: Latin-1, code page 437, none),
//                count (mod 9); each override: the byte's place (mod 128)
//                and its code point in 3 bytes, high first
//   reads        count (mod 65); each: length, timing (see timing())
//   typed bytes  the rest; what the reads leave is one last read
//
// A missing byte reads as 0, so any input is valid. The bytes are decoded
// three ways: in one read; in the chosen reads, all at one time; and in
// the chosen reads at the chosen times, with expiries in between. All three
// must give well-formed events, keep few bytes and keep nothing once their
// deadline has passed; the second must give the events of the first (but
// see hasOverlongParameters), and the third those of the second as long as
// no deadline has passed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cp437.h"
#include "keydecode.h"
#include "printers.h"

namespace {

using plat::Answer;
using plat::InputEvent;
using plat::Key;
using plat::KeyDecoder;
using plat::Mouse;
using namespace plat::keys;

// The keys terminfo key strings are read as (see terminfo.cpp): F1..F12,
// Shift+F1..F12, the cursor and editing keys, Shift+Tab and keypad Enter.
const Key kTerminfoKeys[] = {
    {kF(1), 0},      {kF(2), 0},           {kF(3), 0},       {kF(4), 0},       {kF(5), 0},
    {kF(6), 0},      {kF(7), 0},           {kF(8), 0},       {kF(9), 0},       {kF(10), 0},
    {kF(11), 0},     {kF(12), 0},          {kShiftF(1), 0},  {kShiftF(2), 0},  {kShiftF(3), 0},
    {kShiftF(4), 0}, {kShiftF(5), 0},      {kShiftF(6), 0},  {kShiftF(7), 0},  {kShiftF(8), 0},
    {kShiftF(9), 0}, {kShiftF(10), 0},     {kShiftF(11), 0}, {kShiftF(12), 0}, {kHome, 0},
    {kUp, 0},        {kPgUp, 0},           {kLeft, 0},       {kCentre, 0},     {kRight, 0},
    {kEnd, 0},       {kDown, 0},           {kPgDn, 0},       {kIns, 0},        {kDel, 0},
    {kTab, 0},       {kEnter, kCharEnter},
};
constexpr std::size_t kTerminfoKeyCount = sizeof kTerminfoKeys / sizeof kTerminfoKeys[0];

// SGR mouse parameters are clamped to this; legacy reports reach 223.
constexpr int kMaxCoordinate = 1 << 20;

// What may stay kept: an Esc for Alt in front of the longest unfinished
// sequence.
constexpr std::size_t kMaxKept = KeyDecoder::kMaxSequence + 1;

// Function keys alone, with Shift and with Ctrl: with Alt they have codes
// of their own.
bool functionKeyWithoutAlt(unsigned char s) {
  for (int n = 1; n <= 12; ++n)
    if (s == kF(n) || s == kShiftF(n) || s == kCtrlF(n)) return true;
  return false;
}

// Keys that type no character, without Alt: function keys, the cursor and
// editing keys (the keypad's - and + type characters), Shift+Tab, Ctrl+2.
bool plainExtendedKey(unsigned char s) {
  static constexpr unsigned char kOthers[] = {kHome, kUp,   kPgUp, kLeft, kCentre, kRight,     kEnd,
                                              kDown, kPgDn, kIns,  kDel,  kTab,    scanOf('2')};
  return functionKeyWithoutAlt(s) ||
         std::find(std::begin(kOthers), std::end(kOthers), s) != std::end(kOthers);
}

// Why `k` is no key the PC keyboard service could report, or null.
const char* keyProblem(const Key& k) {
  static constexpr unsigned char kNavigation[] = {kHome, kUp,   kPgUp, kLeft, kCentre, kRight,
                                                  kEnd,  kDown, kPgDn, kIns,  kDel};
  if (k.shift &&
      std::find(std::begin(kNavigation), std::end(kNavigation), k.scan) == std::end(kNavigation))
    return "Shift told with a key that is no cursor or editing key";
  if (k.scan == 0) return k.ascii >= 0x80 ? nullptr : "no scan code and no code page 437 character";
  if (k.ascii != 0) {
    if (k.alt) return "an Alt key that still carries a character";
    if (k.ascii >= 0x80) return "a code page 437 character with a scan code";
    if (!(plat::keyForByte(k.ascii) == Key{k.scan, k.ascii}))
      return "a character with the scan code of another key";
    return nullptr;
  }
  if (!k.alt) return plainExtendedKey(k.scan) ? nullptr : "an unknown key without a character";
  if (functionKeyWithoutAlt(k.scan)) return "an Alt function key without its Alt code";
  return nullptr;
}

const char* mouseProblem(const Mouse& m) {
  if (m.x < 1 || m.y < 1) return "a position left of or above the screen";
  if (m.x > kMaxCoordinate || m.y > kMaxCoordinate) return "a position past any report";
  return nullptr;
}

void printEvents(const char* name, const std::vector<InputEvent>& events) {
  std::ostringstream os;
  os << name << " (" << events.size() << "):";
  for (const InputEvent& e : events) {
    os << ' ';
    plat::PrintTo(e, &os);
  }
  std::fprintf(stderr, "%s\n", os.str().c_str());
}

[[noreturn]] void fail(const char* what, std::string_view typed) {
  std::fprintf(stderr, "key decoder fault: %s\ntyped: %s\n", what, plat::visible(typed).c_str());
  std::abort();
}

// One decoder and what it gave, checked as the events come.
struct Run {
  KeyDecoder decoder;
  std::vector<InputEvent> events;
  std::size_t checked = 0;
  std::size_t bytesFed = 0;
  Mouse buttons;  // as the last report left them; none held at first

  explicit Run(bool utf8) : decoder(utf8) {}

  void feed(std::string_view bytes, long long now, std::string_view typed) {
    const long long due = decoder.deadline();
    const std::size_t before = events.size();
    const std::size_t kept = decoder.keptBytes();
    bytesFed += bytes.size();
    decoder.feed(bytes, now, events);
    if (bytes.empty() && (due < 0 || now < due)) {
      // Nothing new and nothing due: nothing happens.
      if (events.size() != before || decoder.keptBytes() != kept || decoder.deadline() != due)
        fail("an empty read acted before the deadline", typed);
    } else if (!bytes.empty() && decoder.keptBytes() != 0 &&
               decoder.deadline() != now + decoder.keptDelay()) {
      // Each new piece gives what is kept the whole delay again.
      fail("a read did not restart the delay", typed);
    }
    check(now, typed);
  }

  void expire(long long now, std::string_view typed) {
    const long long due = decoder.deadline();
    const std::size_t before = events.size();
    const std::size_t kept = decoder.keptBytes();
    decoder.expire(now, events);
    if (due < 0 || now < due) {
      if (events.size() != before || decoder.keptBytes() != kept)
        fail("expire acted before the deadline", typed);
    } else if (decoder.keptBytes() != 0 || decoder.deadline() != -1) {
      fail("bytes kept after their deadline was settled", typed);
    }
    check(now, typed);
  }

  // After a call at `now`: what is kept is bounded and not yet due, and
  // every new event is well formed.
  void check(long long now, std::string_view typed) {
    const std::size_t kept = decoder.keptBytes();
    const long long due = decoder.deadline();
    if (kept > kMaxKept) fail("too many bytes kept", typed);
    if ((kept == 0) != (due == -1)) fail("a deadline that disagrees with the bytes kept", typed);
    if (due != -1 && (due <= now || due > now + KeyDecoder::kSequenceDelayMs))
      fail("a deadline already passed or too far away", typed);
    // Every event uses up at least one byte of its own.
    if (events.size() > bytesFed) fail("more events than bytes", typed);
    for (; checked < events.size(); ++checked) {
      const InputEvent& e = events[checked];
      if (const Key* k = std::get_if<Key>(&e)) {
        if (const char* why = keyProblem(*k)) {
          printEvents("events", events);
          fail(why, typed);
        }
        continue;
      }
      if (const Answer* a = std::get_if<Answer>(&e)) {
        if (a->flags < 0 || (a->kind != Answer::kKeyboardFlags && a->flags != 0))
          fail("an answer with flags it cannot have", typed);
        continue;
      }
      const Mouse& m = std::get<Mouse>(e);
      if (const char* why = mouseProblem(m)) fail(why, typed);
      // A report of the wheel is one notch and leaves the buttons alone.
      if (m.wheel != 0 &&
          (m.wheel < -1 || m.wheel > 1 || m.left != buttons.left || m.right != buttons.right)) {
        printEvents("events", events);
        fail("a turn of the wheel that is not one notch with the buttons as held", typed);
      }
      // Reports carry the buttons' state, not presses and releases (the
      // release of a button not held leaves the state as it was). One
      // report presses at most one button, or releases: never both.
      const int pressed = (m.left && !buttons.left) + (m.right && !buttons.right);
      const bool released = (!m.left && buttons.left) || (!m.right && buttons.right);
      if (pressed > 1 || (pressed > 0 && released)) {
        printEvents("events", events);
        fail("one report changed the buttons both ways", typed);
      }
      buttons = m;
    }
  }
};

struct Reader {
  const std::uint8_t* data;
  std::size_t size;

  std::uint8_t byte() {
    if (size == 0) return 0;
    --size;
    return *data++;
  }
  std::string_view bytes(std::size_t n) {
    n = std::min(n, size);
    const std::string_view s(reinterpret_cast<const char*>(data), n);
    data += n;
    size -= n;
    return s;
  }
};

// How long passes before a read, and what is asked of the decoder around
// it.
struct Timing {
  long long step;
  bool expireBefore;  // expire at the read's time first
  bool settleAfter;   // then expire at the deadline, wherever it is
};

// Bits 0..2 of a timing byte choose the delay (they straddle the Esc delay
// and the longer wait of a sequence begun, on purpose), bit 3 an expiry
// before the read, bit 4 one after it.
Timing timing(std::uint8_t b) {
  using K = KeyDecoder;
  static constexpr long long kSteps[8] = {0,
                                          1,
                                          K::kEscDelayMs - 1,
                                          K::kEscDelayMs,
                                          K::kEscDelayMs + 1,
                                          K::kSequenceDelayMs - 1,
                                          K::kSequenceDelayMs,
                                          100000};
  return Timing{kSteps[b & 7], (b & 8) != 0, (b & 16) != 0};
}

struct Read {
  std::size_t length;
  Timing when;
  std::string_view bytes;
};

// A sequence with more than kMaxSequence - 2 parameter bytes (after Esc
// and [ or O) is dropped as far as it came when the decoder finds it
// unfinished, so there the cuts into reads matter (see kMaxSequence). Only
// an input with that long a run of bytes that can be parameters (0x20..0x3F)
// can hold one; any other must decode alike however it is cut.
bool hasOverlongParameters(std::string_view typed) {
  std::size_t run = 0;
  for (unsigned char c : typed) {
    run = (c >= 0x20 && c <= 0x3F) ? run + 1 : 0;
    if (run > KeyDecoder::kMaxSequence - 2) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in{data, size};
  const std::uint8_t options = in.byte();
  const bool utf8 = (options & 1) == 0;

  std::vector<std::pair<std::string, Key>> strings;
  if (options & 4) {
    const int count = in.byte() % 5;
    for (int i = 0; i < count; ++i) {
      const Key key = kTerminfoKeys[in.byte() % kTerminfoKeyCount];
      const std::size_t len = in.byte() % 9;
      strings.emplace_back("\x1b" + std::string(in.bytes(len)), key);
    }
  }

  bool highTable = false;
  std::array<char32_t, 128> high{};
  if (options & 2) {
    highTable = true;
    const int base = in.byte() % 3;
    for (std::size_t i = 0; i < high.size(); ++i) {
      const auto c = static_cast<unsigned char>(0x80 + i);
      high[i] = base == 0 ? c : base == 1 ? plat::cp437::toUnicode(c) : 0;
    }
    const int count = in.byte() % 9;
    for (int i = 0; i < count; ++i) {
      const std::size_t at = in.byte() % 128;
      char32_t u = in.byte();
      u = (u << 8) | in.byte();
      u = (u << 8) | in.byte();
      high[at] = u;
    }
  }

  std::vector<Read> reads;
  const int count = in.byte() % 65;
  for (int i = 0; i < count; ++i) {
    const std::size_t length = in.byte();
    reads.push_back(Read{length, timing(in.byte()), {}});
  }
  const std::string_view typed = in.bytes(in.size);
  std::size_t at = 0;
  for (Read& r : reads) {
    r.bytes = typed.substr(at, r.length);
    at += r.bytes.size();
  }
  reads.push_back(Read{0, Timing{0, false, false}, typed.substr(at)});

  auto setUp = [&](Run& r) {
    for (const auto& [bytes, key] : strings) r.decoder.addKeyString(bytes, key);
    if (highTable) r.decoder.setHighBytes(high);
  };
  Run whole(utf8), cut(utf8), timed(utf8);
  setUp(whole);
  setUp(cut);
  setUp(timed);

  constexpr long long kStart = 1000;
  whole.feed(typed, kStart, typed);

  // The cut reads at one time, and at their own times in step with them
  // until a deadline passes: till then time must not matter.
  long long now = kStart;
  bool timeMattered = false;
  for (const Read& r : reads) {
    now += r.when.step;
    const long long due = timed.decoder.deadline();
    if (due >= 0 && now >= due) timeMattered = true;
    if (r.when.expireBefore) timed.expire(now, typed);
    cut.feed(r.bytes, kStart, typed);
    timed.feed(r.bytes, now, typed);
    if (!timeMattered && timed.events != cut.events) {
      printEvents("at one time", cut.events);
      printEvents("at their times", timed.events);
      fail("reads gave other events at other times before any deadline passed", typed);
    }
    if (const long long settle = timed.decoder.deadline(); r.when.settleAfter && settle >= 0) {
      timeMattered = true;
      timed.expire(settle, typed);
      now = settle;
    }
  }

  if (!hasOverlongParameters(typed)) {
    if (whole.events != cut.events || whole.decoder.keptBytes() != cut.decoder.keptBytes()) {
      printEvents("in one read", whole.events);
      printEvents("in pieces", cut.events);
      fail("cutting the bytes into reads changed what they gave", typed);
    }
  }

  // Whatever is kept is settled at its deadline, and then nothing is.
  for (Run* r : {&whole, &cut, &timed}) {
    const long long due = r->decoder.deadline();
    if (due >= 0) r->expire(due, typed);
    if (r->decoder.deadline() != -1) fail("bytes kept after their deadline", typed);
  }
  if (!hasOverlongParameters(typed) && whole.events != cut.events) {
    printEvents("in one read", whole.events);
    printEvents("in pieces", cut.events);
    fail("cutting the bytes into reads changed how they settled", typed);
  }
  return 0;
}
