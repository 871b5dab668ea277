#include "terminfo.h"

#include <curses.h>
#include <term.h>

#include <cstdlib>
#include <utility>

namespace plat {

namespace {

// Without tputs, delays written as $<5> in a string would reach the
// terminal as text: they are left out (no terminal we serve needs them).
std::string withoutPadding(const char* s) {
  std::string out;
  for (const char* p = s; *p != '\0'; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = p + 2;
      while (*end != '\0' && *end != '>') ++end;
      if (*end == '>') {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string str(const char* name) {
  const char* s = tigetstr(name);
  if (s == nullptr || s == reinterpret_cast<const char*>(-1)) return {};
  return withoutPadding(s);
}

int num(const char* name) {
  const int n = tigetnum(name);
  return n < 0 ? 0 : n;
}

// A TERM value as a message can show it: quoted, control characters as
// '?', and cut short when long.
std::string shown(const char* term) {
  constexpr std::size_t kMax = 40;
  std::string s = "\"";
  std::size_t n = 0;
  for (const char* p = term; *p != '\0'; ++p, ++n) {
    if (n == kMax) {
      s += "...";
      break;
    }
    const auto c = static_cast<unsigned char>(*p);
    s += c < 0x20 || c == 0x7F ? '?' : static_cast<char>(c);
  }
  return s + "\"";
}

// Why no description of $TERM could be loaded. setupterm reports a TERM
// that is empty or too long to look up as a missing database; the database
// is missing only when not even the plainest terminal is found in it.
std::string whyNoDescription(int fd, int err) {
  const char* term = std::getenv("TERM");
  if (term == nullptr || *term == '\0') return "terminal desconocido: la variable TERM está vacía";
  if (err == 1) return "el terminal no tiene pantalla (TERM=" + shown(term) + ")";
  if (err == -1) {
    int dumb = 0;
    if (setupterm("dumb", fd, &dumb) != OK) return "no se encuentra la base de datos terminfo";
    del_curterm(cur_term);
  }
  return "terminal desconocido: no hay descripción terminfo para TERM=" + shown(term);
}

}  // namespace

std::string expand(const std::string& tmpl, int a) {
  if (tmpl.empty()) return {};
  const char* s = tiparm(tmpl.c_str(), a);
  return s == nullptr ? std::string() : withoutPadding(s);
}

std::string expand(const std::string& tmpl, int a, int b) {
  if (tmpl.empty()) return {};
  const char* s = tiparm(tmpl.c_str(), a, b);
  return s == nullptr ? std::string() : withoutPadding(s);
}

bool loadTermInfo(int fd, TermInfo& info, std::string& error) {
  int err = 0;
  if (setupterm(nullptr, fd, &err) != OK) {
    error = whyNoDescription(fd, err);
    return false;
  }
  info.cup = str("cup");
  if (info.cup.empty()) {
    error = "el terminal no sabe mover el cursor";
    return false;
  }
  info.cuf = str("cuf");
  info.smcup = str("smcup");
  info.rmcup = str("rmcup");
  info.civis = str("civis");
  info.cnorm = str("cnorm");
  info.sgr0 = str("sgr0");
  info.bold = str("bold");
  info.clearAll = str("clear");
  info.enacs = str("enacs");
  info.smacs = str("smacs");
  info.rmacs = str("rmacs");
  info.acsc = str("acsc");
  info.kmous = str("kmous");
  info.colors = num("colors");
  info.width = num("cols");
  info.height = num("lines");
  info.pendingWrap = tigetflag("xenl") > 0;
  const std::string setaf = str("setaf");
  const std::string setab = str("setab");
  const int have = info.colors >= 16 ? 16 : info.colors >= 8 ? 8 : 0;
  for (int i = 0; i < have; ++i) {
    info.setaf[static_cast<std::size_t>(i)] = expand(setaf, i);
    info.setab[static_cast<std::size_t>(i)] = expand(setab, i);
  }

  // Key strings: function keys (13..24 are the shifted ones), the editing
  // and cursor keys, back-tab and the keypad's Enter and centre.
  auto key = [&info](const char* name, Key k) {
    std::string s = str(name);
    if (!s.empty()) info.keys.emplace_back(std::move(s), k);
  };
  static constexpr const char* kFunction[24] = {"kf1",  "kf2",  "kf3",  "kf4",  "kf5",  "kf6",
                                                "kf7",  "kf8",  "kf9",  "kf10", "kf11", "kf12",
                                                "kf13", "kf14", "kf15", "kf16", "kf17", "kf18",
                                                "kf19", "kf20", "kf21", "kf22", "kf23", "kf24"};
  for (int n = 1; n <= 10; ++n) {
    key(kFunction[n - 1], Key{keys::kF(n), 0});
    key(kFunction[11 + n], Key{keys::kShiftF(n), 0});
  }
  key("kf11", Key{keys::kF(11), 0});
  key("kf12", Key{keys::kF(12), 0});
  key("kf23", Key{keys::kShiftF(11), 0});
  key("kf24", Key{keys::kShiftF(12), 0});
  static constexpr std::pair<const char*, unsigned char> kOthers[] = {
      {"khome", keys::kHome}, {"kcuu1", keys::kUp},   {"kpp", keys::kPgUp},
      {"kcub1", keys::kLeft}, {"kb2", keys::kCentre}, {"kcuf1", keys::kRight},
      {"kend", keys::kEnd},   {"kcud1", keys::kDown}, {"knp", keys::kPgDn},
      {"kich1", keys::kIns},  {"kdch1", keys::kDel},  {"kcbt", keys::kTab}};
  for (const auto& [name, scan] : kOthers) key(name, Key{scan, 0});
  key("kent", Key{keys::kEnter, keys::kCharEnter});
  return true;
}

}  // namespace plat
