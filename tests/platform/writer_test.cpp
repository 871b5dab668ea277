/*
 * Checks the exact bytes a Writer sends to bring a terminal from the screen it last drew to a new
 * one. The usual test renders a first Screen to give the Writer something to compare with, changes
 * a few cells and compares the next output with literal escape sequences. The Writer remembers
 * cells, colours and cursor between calls, so the renders of a test build on one another and their
 * order matters. Later tests vary the terminal's abilities, its size and what the Writer still
 * knows about it.
 */
#include "writer.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "printers.h"

namespace plat {
namespace {

struct Screen {
  std::array<unsigned char, kCellBytes> c{};
  explicit Screen(unsigned char ch = ' ', unsigned char attr = 0x07) {
    for (std::size_t i = 0; i < c.size(); i += 2) {
      c[i] = ch;
      c[i + 1] = attr;
    }
  }
  void put(int x, int y, unsigned char ch, unsigned char attr = 0x07) {
    const auto i = static_cast<std::size_t>(cellOffset(x, y));
    c[i] = ch;
    c[i + 1] = attr;
  }
  void text(int x, int y, std::string_view s, unsigned char attr = 0x07) {
    for (char ch : s) put(x++, y, static_cast<unsigned char>(ch), attr);
  }
};

// Gives the bytes of one call alone, as out starts empty; the Writer carries the state from one
// call to the next. The default cursor request is hidden, with no focus point.
std::string render(Writer& w, const Screen& s, CursorRequest cursor = {}) {
  std::string out;
  w.render(s.c.data(), cursor, out);
  return out;
}

std::size_t count(const std::string& hay, std::string_view needle) {
  std::size_t n = 0;
  for (std::size_t p = hay.find(needle); p != std::string::npos; p = hay.find(needle, p + 1)) ++n;
  return n;
}

// Pairs in the form of terminfo's acsc: the drawing-set letter, then the byte to send for it, here
// the same letter.
const std::string kXtermAcsc = "``aaffggiijjkkllmmnnooppqqrrssttuuvvwwxxyyzz{{||}}~~";

TEST(Writer, FirstRenderClearsAndDrawsEveryCell) {
  Writer w(Caps::xterm(16), cp437::utf8Glyphs());
  std::string want = "\x1b[m\x1b[H\x1b[2J\x1b[0;37;40m";
  for (int r = 0; r < kRows; ++r) {
    // A full row leaves the cursor waiting at the last column, so the carriage return and newline
    // go to the next row without skipping one.
    if (r > 0) want += "\r\n";
    want += std::string(kCols, ' ');
  }
  want += "\x1b[?25l";
  EXPECT_EQ(visible(render(w, Screen())), visible(want));
}

// A change to a screen that is already shown, and the bytes it costs.
struct Change {
  const char* name;
  void (*before)(Screen&);  // shown before the change
  void (*change)(Screen&);
  CursorRequest cursor;
  std::string want;
};

// Fills a step that changes no cells, since the function pointers are called without a test for
// null.
void nothing(Screen&) {}

const std::vector<Change> kChanges = {
    {"one cell", nothing, [](Screen& s) { s.put(10, 5, 'A'); }, {}, "\x1b[5;10HA"},
    {"one cell in new colours",
     nothing,
     [](Screen& s) { s.put(10, 5, 'A', 0x1E); },
     {},
     "\x1b[5;10H\x1b[93;44mA"},
    {"adjacent cells take one move",
     nothing,
     [](Screen& s) { s.text(10, 5, "AB"); },
     {},
     "\x1b[5;10HAB"},
    {"a short gap in the same colours is sent again instead of a move",
     nothing,
     [](Screen& s) {
       // The gap is columns 11 and 12: two blanks cost two bytes, the move ESC[2C four.
       s.put(10, 5, 'A');
       s.put(13, 5, 'B');
     },
     {},
     "\x1b[5;10HA  B"},
    // (The blanks after "xy" were drawn in its black foreground.)
    {"a gap in other colours is jumped",
     [](Screen& s) { s.text(11, 5, "xy", 0x70); },
     [](Screen& s) {
       s.put(10, 5, 'A');
       s.put(13, 5, 'B');
     },
     {},
     "\x1b[5;10H\x1b[37mA\x1b[2CB"},
    {"a jump to another row is an absolute move",
     nothing,
     [](Screen& s) {
       s.put(10, 5, 'A');
       s.put(10, 7, 'B');
     },
     {},
     "\x1b[5;10HA\x1b[7;10HB"},
    {"a long gap is jumped",
     nothing,
     [](Screen& s) {
       s.put(10, 5, 'A');
       s.put(30, 5, 'B');
     },
     {},
     "\x1b[5;10HA\x1b[19CB"},
    {"a gap of glyphs longer than a move is jumped",
     [](Screen& s) { s.text(11, 5, "\xB1\xB1\xB1\xB1\xB1"); },
     [](Screen& s) {
       // Five shaded cells at three UTF-8 bytes each would cost 15 bytes, against four for ESC[5C.
       s.put(10, 5, 'A');
       s.put(16, 5, 'B');
     },
     {},
     "\x1b[5;10HA\x1b[5CB"},
    {"the next row's first cell follows a newline",
     nothing,
     [](Screen& s) {
       s.put(80, 5, 'X');
       s.put(1, 6, 'Y');
     },
     {},
     "\x1b[5;80HX\r\nY"},
    {"colours change only where they differ",
     nothing,
     [](Screen& s) {
       s.text(10, 5, "AB", 0x1F);
       s.put(12, 5, 'C', 0x17);
     },
     {},
     "\x1b[5;10H\x1b[97;44mAB\x1b[37mC"},
    {"a new attribute alone redraws the cell",
     nothing,
     [](Screen& s) { s.put(1, 1, ' ', 0x70); },
     {},
     "\x1b[1;1H\x1b[47m "},
    {"a blank keeps the pen's foreground",
     nothing,
     [](Screen& s) {
       s.put(10, 5, 'A', 0x1E);
       s.put(11, 5, ' ', 0x1F);
       s.put(12, 5, 'B', 0x1E);
     },
     {},
     "\x1b[5;10H\x1b[93;44mA B"},
    {"every PC colour has its ANSI number",
     nothing,
     [](Screen& s) {
       // Puts one colour in both halves of the attribute. PC and ANSI numbers swap red and blue:
       // for i = 1, 0x11 is blue on blue, sent as 34;44. Colours from 8 up count from 90 and 100.
       // For i = 0 the background is already black, so 30 goes out alone.
       for (int i = 0; i < 16; ++i) s.put(1 + i, 1, 'x', static_cast<unsigned char>(i << 4 | i));
     },
     {},
     "\x1b[1;1H\x1b[30mx\x1b[34;44mx\x1b[32;42mx\x1b[36;46mx\x1b[31;41mx\x1b[35;45mx"
     "\x1b[33;43mx\x1b[37;47mx\x1b[90;100mx\x1b[94;104mx\x1b[92;102mx\x1b[96;106mx"
     "\x1b[91;101mx\x1b[95;105mx\x1b[93;103mx\x1b[97;107mx"},
    {"code page 437 glyphs in UTF-8",
     nothing,
     [](Screen& s) { s.text(1, 1, std::string_view("\xB1\xC9\x00\xFF\x18\xF0", 6)); },
     {},
     "\x1b[1;1H\xe2\x96\x92\xe2\x95\x94 \xc2\xa0\xe2\x86\x91\xe2\x89\xa1"},
    {"the cursor is shown where it was placed",
     nothing,
     [](Screen& s) { s.put(10, 5, 'A'); },
     {true, 3, 7},
     "\x1b[5;10HA\x1b[7;3H\x1b[?25h"},
    {"the cursor alone", nothing, nothing, {true, 1, 1}, "\x1b[1;1H\x1b[?25h"},
    {"the bottom-right cell", nothing, [](Screen& s) { s.put(80, 25, 'Z'); }, {}, "\x1b[25;80HZ"},
    {"a blank's foreground does not show",
     nothing,
     [](Screen& s) { s.text(10, 5, "   ", 0x0F); },
     {},
     ""},
    {"but under the cursor it does",
     nothing,
     [](Screen& s) { s.text(10, 5, "   ", 0x0F); },
     {true, 11, 5},
     "\x1b[5;11H\x1b[97m \x1b[5;11H\x1b[?25h"},
    {"a blank in another foreground is sent again instead of a move",
     [](Screen& s) { s.put(11, 5, ' ', 0x0F); },
     [](Screen& s) {
       s.put(10, 5, 'A');
       s.put(12, 5, 'B');
     },
     {},
     "\x1b[5;10HA B"},
};

TEST(Writer, SendsOnlyWhatChanged) {
  for (const Change& c : kChanges) {
    // A new Writer for each case keeps its first render from depending on the cases before.
    Writer w(Caps::xterm(16), cp437::utf8Glyphs());
    Screen s;
    c.before(s);
    render(w, s);
    c.change(s);
    EXPECT_EQ(visible(render(w, s, c.cursor)), visible(c.want)) << c.name;
    EXPECT_EQ(render(w, s, c.cursor), "") << c.name << ": nothing changed the second time";
  }
}

TEST(Writer, CursorIsHiddenOnceAndShownAgain) {
  Writer w(Caps::xterm(16), cp437::utf8Glyphs());
  Screen s;
  render(w, s);
  EXPECT_EQ(visible(render(w, s, {true, 5, 5})), visible("\x1b[5;5H\x1b[?25h"));
  EXPECT_EQ(visible(render(w, s, {false, 5, 5})), visible("\x1b[?25l"));
  EXPECT_EQ(render(w, s, {false, 5, 5}), "");
  // The terminal's cursor is left after the last cell drawn: back to the
  // placed cell after drawing elsewhere.
  render(w, s, {true, 5, 5});
  s.put(20, 20, 'Q');
  // No second show sequence: the cursor was already visible, so drawing Q costs the trip there and
  // back.
  EXPECT_EQ(visible(render(w, s, {true, 5, 5})), visible("\x1b[20;20HQ\x1b[5;5H"));
}

// Hidden, the cursor rests on the focus point the request names: hidden
// before it moves, and a focus that moves over an unchanged screen costs
// the move alone, never more than a cursor address.
TEST(Writer, TheHiddenCursorRestsOnTheFocusPoint) {
  Writer w(Caps::xterm(16), cp437::utf8Glyphs());
  Screen s;
  render(w, s);
  s.put(10, 5, 'A');
  EXPECT_EQ(visible(render(w, s, {false, 3, 7})), visible("\x1b[5;10HA\x1b[7;3H"));
  EXPECT_EQ(render(w, s, {false, 3, 7}), "");
  EXPECT_EQ(visible(render(w, s, {false, 40, 20})), visible("\x1b[20;40H"));
  // Three columns along the same row may be a relative move, so the test sets a ceiling of eight
  // bytes instead of exact text.
  EXPECT_LE(render(w, s, {false, 43, 20}).size(), std::string("\x1b[20;43H").size());
  render(w, s, {true, 5, 5});
  EXPECT_EQ(visible(render(w, s, {false, 40, 20})), visible("\x1b[?25l\x1b[20;40H"));
  // Without a point the cursor stays where it is.
  EXPECT_EQ(render(w, s, {}), "");
  s.put(11, 5, 'B');
  EXPECT_EQ(visible(render(w, s, {})), visible("\x1b[5;11HB"));
  EXPECT_EQ(render(w, s, {false, 81, 20}), "") << "a point off the screen";
}

// A blank sent again in the pen of its neighbours keeps that foreground in
// the terminal; once the cursor sits on it, it gets its own.
TEST(Writer, ABlankSentInAnotherForegroundIsMendedUnderTheCursor) {
  Writer w(Caps::xterm(16), cp437::utf8Glyphs());
  Screen s;
  s.put(11, 5, ' ', 0x0F);
  render(w, s);
  s.put(10, 5, 'A');
  s.put(12, 5, 'B');
  // The blank goes out in foreground 7 although its cell asks for 15: the difference does not
  // show, and one blank is shorter than a move.
  EXPECT_EQ(visible(render(w, s)), visible("\x1b[5;10HA B"));
  // Drawing the blank moves the cursor on to column 12, hence the second address before it is
  // shown.
  EXPECT_EQ(visible(render(w, s, {true, 11, 5})),
            visible("\x1b[5;11H\x1b[97m \x1b[5;11H\x1b[?25h"));
  EXPECT_EQ(render(w, s, {true, 11, 5}), "");
}

struct ColourCase {
  const char* name;
  Caps caps;
  void (*change)(Screen&);
  std::string want;
};

// Made-up strings in place of the xterm ones, with plainSgr off so that the Writer has to use
// them. Bold is ended with sgr0, which drops the colours as well.
Caps customCaps() {
  Caps c = Caps::xterm(8);
  c.plainSgr = false;
  c.sgr0 = "<0>";
  c.bold = "<b>";
  for (int i = 0; i < 8; ++i) {
    // Indexed by ANSI number, not PC colour: attribute 0x1E is expected to give F3 and B4.
    c.setaf[static_cast<std::size_t>(i)] = "<F" + std::to_string(i) + ">";
    c.setab[static_cast<std::size_t>(i)] = "<B" + std::to_string(i) + ">";
  }
  return c;
}

TEST(Writer, FewerColours) {
  const std::vector<ColourCase> cases = {
      {"8 colours: a bright foreground is bold", Caps::xterm(8),
       [](Screen& s) { s.put(10, 5, 'A', 0x1E); }, "\x1b[5;10H\x1b[1;33;44mA"},
      {"8 colours: bold goes off for a basic foreground", Caps::xterm(8),
       [](Screen& s) {
         s.put(10, 5, 'A', 0x1E);
         s.put(11, 5, 'B', 0x17);
       },
       "\x1b[5;10H\x1b[1;33;44mA\x1b[22;37mB"},
      {"8 colours: a bright background shows as its basic colour", Caps::xterm(8),
       [](Screen& s) { s.put(10, 5, 'A', 0x9F); }, "\x1b[5;10H\x1b[1;44mA"},
      {"no colours: only bold", Caps::xterm(0), [](Screen& s) { s.put(10, 5, 'A', 0x1E); },
       "\x1b[5;10H\x1b[1mA"},
      {"terminfo strings: bold off resets and sets both colours again", customCaps(),
       [](Screen& s) {
         // 0x1E is bright and 0x17 is not, so bold must end between the cells; the background goes
         // out again though both have blue.
         s.put(10, 5, 'A', 0x1E);
         s.put(11, 5, 'B', 0x17);
       },
       "\x1b[5;10H<b><F3><B4>A<0><F7><B4>B"},
  };
  for (const ColourCase& c : cases) {
    Writer w(c.caps, cp437::utf8Glyphs());
    Screen s;
    render(w, s);
    c.change(s);
    EXPECT_EQ(visible(render(w, s)), visible(c.want)) << c.name;
  }
}

TEST(Writer, LineDrawingSetOutsideUtf8) {
  Caps caps = Caps::xterm(16);
  caps.smacs = "\x1b(0";
  caps.rmacs = "\x1b(B";
  Writer w(caps, cp437::narrowGlyphs(nullptr, kXtermAcsc));
  Screen s;
  s.put(12, 6, 0xC4);
  render(w, s);
  s.text(10, 5,
         "\xC9\xCD\xBB"
         "A");
  EXPECT_EQ(visible(render(w, s)), visible("\x1b[5;10H\x1b(0lqk\x1b(BA"));
  // A gap in the other set is jumped, not sent again.
  s.put(11, 6, 'a');
  // The gap at column 12 is a line glyph: switching sets there and back would take three bytes
  // each way plus the glyph, seven against four for ESC[1C.
  s.put(13, 6, 'b');
  EXPECT_EQ(visible(render(w, s)), visible("\x1b[6;11Ha\x1b[1Cb"));
}

TEST(Writer, WithoutPendingWrapTheCursorIsLostAfterTheLastColumn) {
  Caps caps = Caps::xterm(16);
  // Without the wait at the last column, the cursor's place after column 80 is unknown, so the
  // next row needs a full address instead of a newline.
  caps.pendingWrap = false;
  Writer w(caps, cp437::utf8Glyphs());
  Screen s;
  render(w, s);
  s.put(80, 5, 'X');
  s.put(1, 6, 'Y');
  EXPECT_EQ(visible(render(w, s)), visible("\x1b[5;80HX\x1b[6;1HY"));
}

TEST(Writer, SmallTerminalShowsANoticeUntilItGrows) {
  Writer w(Caps::xterm(16), cp437::utf8Glyphs());
  Screen s('\xB1', 0x17);
  render(w, s);
  w.resize(30, 20);
  // The three lines are centred: the second has 16 characters, so (30 - 16) / 2 = 7 columns stay
  // free and it starts at column 8; rows 9 to 11 are the middle of 20.
  EXPECT_EQ(visible(render(w, s)),
            visible("\x1b[m\x1b[H\x1b[2J\x1b[9;1HSe necesita un terminal de 80"
                    "\x1b[10;8Hx 25 como m\xc3\xadnimo\x1b[11;11H(30 x 20)"));
  // The change made under the notice has to appear in the full drawing later.
  s.put(1, 1, 'A');
  EXPECT_EQ(render(w, s), "") << "nothing is drawn while too small";

  w.resize(79, 40);
  const std::string again = render(w, s);
  EXPECT_NE(again.find("(79 x 40)"), std::string::npos);
  EXPECT_EQ(count(again, "\xe2\x96\x92"), 0u);

  w.resize(100, 30);
  const std::string full = render(w, s);
  EXPECT_EQ(full.rfind("\x1b[m\x1b[H\x1b[2J", 0), 0u) << visible(full.substr(0, 20));
  // 2000 cells less the one that now holds A.
  EXPECT_EQ(count(full, "\xe2\x96\x92"), 1999u);
  EXPECT_EQ(count(full, "A"), 1u);
  EXPECT_EQ(render(w, s), "");
}

TEST(Writer, InvalidateRedrawsEverything) {
  Writer w(Caps::xterm(16), cp437::utf8Glyphs());
  Screen s('\xB1', 0x17);
  render(w, s, {true, 4, 4});
  // The same screen and cursor would otherwise give no output; after the call the Writer must
  // assume nothing about the terminal.
  w.invalidate();
  const std::string out = render(w, s, {true, 4, 4});
  EXPECT_EQ(count(out, "\xe2\x96\x92"), 2000u);
  EXPECT_NE(out.find("\x1b[4;4H\x1b[?25h"), std::string::npos) << "cursor state is unknown too";
}

}  // namespace
}  // namespace plat
