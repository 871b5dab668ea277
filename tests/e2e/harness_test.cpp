// The harness itself, driven by small shell scripts: what it reads back
// must be what a terminal shows, and it must clean up after every program.
#include "harness/harness.h"

#include <dirent.h>
#include <sys/wait.h>

namespace e2e {
namespace {

Options sh(std::string script) {
  return Options{.program = "/bin/sh", .args = {"-c", std::move(script)}};
}

// The count includes ".", ".." and the descriptor opendir itself holds. That surplus is the same
// on each call, so only the difference between two counts means something.
int openFds() {
  int n = 0;
  DIR* d = opendir("/proc/self/fd");
  while (readdir(d) != nullptr) ++n;
  closedir(d);
  return n;
}

// ECHILD means that no child is left at all, not even an unreaped one. With a child still running,
// waitpid would return 0 and the answer would be false.
bool noChildren() {
  errno = 0;
  return waitpid(-1, nullptr, WNOHANG) < 0 && errno == ECHILD;
}

TEST(Harness, CellColoursAreReadBackAsPcColours) {
  struct Case {
    const char* sgr;
    int fg, bg;
    bool bold, reverse;
  } cases[] = {
      {"0", 7, 0, false, false},      // terminal defaults
      {"31;44", 4, 1, false, false},  // red on blue
      {"33;46", 6, 3, false, false},  // brown on cyan
      {"32;45", 2, 5, false, false},  // green on magenta
      {"30;47", 0, 7, false, false},
      {"94;101", 9, 12, false, false},          // bright: light blue on light red
      {"38;5;11;48;5;6", 14, 3, false, false},  // 256-colour form of the 16
      {"38;5;15;48;5;8", 15, 8, false, false},
      {"1;37", 7, 0, true, false},  // bold stays a flag
      {"7", 7, 0, false, true},
      {"38;5;200", -1, 0, false, false},  // outside the 16
      {"38;2;1;2;3", -1, 0, false, false},
  };
  std::string script = "printf '";
  // The backslash is doubled so that the shell's printf, not C++, makes the escape. The leading 0
  // clears the previous case's pen, so each X shows its own attributes only.
  for (const auto& c : cases) script += std::string("\\033[0;") + c.sgr + "mX";
  // The sleep keeps the program running while its cells are read; the Term ends it when the test
  // is over.
  script += "'; sleep 30";
  Term t(sh(script));
  // The last X stands in the column equal to the number of cases, so once it shows, the earlier
  // ones have been drawn too.
  ASSERT_TRUE(t.waitForText(std::size(cases), 1, "X"));
  for (int i = 0; i < int(std::size(cases)); ++i) {
    const auto& c = cases[i];
    const Cell got = t.cell(i + 1, 1);
    SCOPED_TRACE(std::string("SGR ") + c.sgr);
    EXPECT_EQ(got.ch(), U'X');
    EXPECT_EQ(got.fg, c.fg);
    EXPECT_EQ(got.bg, c.bg);
    EXPECT_EQ(got.bold, c.bold);
    EXPECT_EQ(got.reverse, c.reverse);
  }
}

TEST(Harness, GlyphsBellsAndModesSplitAcrossWrites) {
  // Every sequence is cut in two writes, as a program's output may arrive.
  Term t(
      sh("printf '\\033[?10'; sleep 0.05; printf '02h\\033[?1006h\\033[?1049h\\033[?2';"
         "sleep 0.05; printf '5l\\342\\226'; sleep 0.05; printf '\\222\\a\\a\\a'; sleep 30"));
  // The bells are the last thing written, so the third one tells that everything before it has
  // been read.
  ASSERT_TRUE(t.waitFor("three bells", [&] { return t.bells() == 3; }));
  EXPECT_EQ(t.cell(1, 1).ch(), U'\u2592');
  // The glyph takes three bytes in UTF-8, so three bytes of the row are one cell.
  EXPECT_EQ(t.rowText(1).substr(0, 3), "▒");
  EXPECT_TRUE(t.decMode(1002));
  EXPECT_TRUE(t.decMode(1006));
  EXPECT_FALSE(t.decMode(1003));
  EXPECT_TRUE(t.mouseTracking());
  EXPECT_TRUE(t.altScreen());
  EXPECT_FALSE(t.cursorVisible());
}

TEST(Harness, ExitStatusAsAShellReportsIt) {
  // A shell reports death by a signal as 128 plus its number: SIGTERM is 15 and gives 143, SIGHUP
  // is 1 and gives 129.
  struct Case {
    const char* script;
    int status;
    int signal;
  } cases[] = {
      {"exit 0", 0, 0},
      {"exit 3", 3, 0},
      {"kill -TERM $$", 143, SIGTERM},
      {"kill -HUP $$", 129, SIGHUP},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Term t(sh(c.script));
    EXPECT_TRUE(t.exitsWith(c.status));
    EXPECT_EQ(t.exitStatus()->signal, c.signal);
  }
}

TEST(Harness, SignalsReachTheProgram) {
  // "ready" is printed after the trap is set, so the signal cannot arrive while it would still
  // kill the shell. The sleeps are short because a shell runs a trap only once its current command
  // has ended.
  Term t(sh("trap 'exit 7' USR1; printf ready; while :; do sleep 0.02; done"));
  ASSERT_TRUE(t.waitForText(1, 1, "ready"));
  t.signal(SIGUSR1);
  EXPECT_TRUE(t.exitsWith(7));
}

TEST(Harness, MissingProgramIsReportedAtOnce) {
  // The path is checked in the constructor before anything is started, so the failure arrives as
  // an exception and not as an exit status.
  EXPECT_THROW(Term(Options{.program = "/nonexistent/program"}), std::runtime_error);
}

TEST(Harness, HungProgramIsKilledAndNothingIsLeftBehind) {
  // Counted before the first Term. The blocks below end each Term before the second count, so a
  // descriptor any of them kept would show as a difference.
  const int fds = openFds();
  {
    Term t(sh("sleep 60"));
    const ExitStatus st = t.waitExit(200ms);
    EXPECT_TRUE(st.timedOut);
    EXPECT_FALSE(t.exitsWith(0, 0ms));
  }
  {
    // A stopped program does not act on most signals until it is continued, so cleaning up after
    // one is a case of its own.
    Term stoppedOne(sh("kill -STOP $$"));
    ASSERT_TRUE(stoppedOne.waitStopped());
  }
  { Term running(sh("sleep 60")); }
  EXPECT_TRUE(noChildren());
  EXPECT_EQ(openFds(), fds);
}

TEST(Harness, CtrlZStopsTheJobAndResumeContinuesIt) {
  // The program runs as a shell's foreground job would, so the kernel
  // really stops it on SIGTSTP.
  Term t(sh("kill -TSTP $$; echo back"));
  ASSERT_TRUE(t.waitStopped());
  EXPECT_TRUE(t.stopped());
  t.resume();
  EXPECT_TRUE(t.exitsWith(0));
  // The echo can run only after the shell has been continued, so its text shows that resume
  // reached it.
  EXPECT_EQ(t.rowText(1).substr(0, 4), "back");
}

TEST(Harness, WaitingForAStopWaitsForTheNextOne) {
  // The sleep leaves a gap between the stops in which a wait that still remembered the first would
  // return too early.
  Term t(sh("kill -TSTP $$; sleep 0.3; kill -TSTP $$; echo done"));
  ASSERT_TRUE(t.waitStopped());
  t.resume();
  ASSERT_TRUE(t.waitStopped());  // not the first stop again
  // "done" follows the second stop, so it must be missing here and present after the second
  // resume.
  EXPECT_FALSE(contains(t.raw(), "done"));
  t.resume();
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(contains(t.raw(), "done"));
}

TEST(Harness, EverythingWrittenBeforeExitIsRead) {
  // Far more than a terminal's buffer holds, so the program can finish only while the harness
  // keeps reading. There is no newline for the tty to turn into two bytes, so the total is exactly
  // 300000 + 3.
  Term t(sh("head -c 300000 /dev/zero | tr '\\0' a; printf END"));
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(t.raw().ends_with("END"));
  EXPECT_EQ(t.raw().size(), 300003u);
}

TEST(Harness, LinesAfterTheAlternateScreenLandOnTheShellScreen) {
  Options o = sh("printf '\\033[?1049h\\033[44mXYZ\\033[0m\\033[?1049l'; echo bye");
  // Leaves the cursor at the start of row 2. Entering the alternate screen saves that place and
  // leaving restores it, which is why "bye" lands there.
  o.shellText = "$ prog\r\n";
  Term t(o);
  EXPECT_TRUE(t.exitsWith(0));
  // The tty turns echo's newline into \r\n. Only the program's own bytes are in raw, so the
  // shell's prompt is not.
  EXPECT_EQ(t.raw().substr(t.leftAltScreenAt()), "bye\r\n");
  EXPECT_EQ(t.rowText(1).substr(0, 6), "$ prog");
  EXPECT_EQ(t.rowText(2).substr(0, 3), "bye");
  EXPECT_FALSE(contains(t.screenText(), "XYZ"));
}

TEST(Harness, TerminalRestoredNamesWhatWasLeftBehind) {
  // In the keyboard cases ">1u" pushes flag 1, "<u" pops it and "=1u" sets it without a push. Each
  // screen has its own stack, so in the last case the pop after leaving the alternate screen does
  // not undo the push made there.
  struct Case {
    const char* script;
    const char* complaint;  // nullptr: all restored
  } cases[] = {
      {"true", nullptr},
      {"printf '\\033[?1049h\\033[?1002h\\033[?25l\\033[44m\\033[?1002l\\033[?25h\\033[0m"
       "\\033[?1049l'",
       nullptr},
      {"stty -echo", "ECHO"},
      {"stty raw", "ICANON"},
      {"stty min 0", "VMIN"},
      {"printf '\\033[?1049h'", "alternate screen is still shown"},
      {"printf '\\033[?1002h'", "(1002) left on"},
      {"printf '\\033[?1006h'", "(1006) left on"},
      {"printf '\\033[?1036h'", "(1036) left on"},
      {"printf '\\033[?1036s\\033[?1036h\\033[?1036r'", nullptr},  // saved and restored
      {"printf '\\033[?25l'", "cursor is still hidden"},
      {"printf '\\033[?1h'", "application cursor keys (1) left on"},
      {"printf '\\033[?7l'", "auto-wrap (7) left off"},
      {"printf '\\033='", "keypad application mode"},
      {"printf '\\033[44m'", "pen is left at colours"},
      {"printf '\\033[7m'", "pen is left reverse"},
      // The keyboard protocol's modes, pushed on each screen.
      {"printf '\\033[>1u\\033[<u'", nullptr},
      {"printf '\\033[>1u'", "keyboard protocol's mode changed"},
      {"printf '\\033[=1u'", "keyboard protocol's mode changed"},
      {"printf '\\033[>1u\\033[>1u\\033[<2u'", nullptr},
      {"printf '\\033[?1049h\\033[>1u\\033[<u\\033[?1049l'", nullptr},
      {"printf '\\033[?1049h\\033[>1u\\033[?1049l'", "left with a keyboard protocol mode"},
      {"printf '\\033[?1049h\\033[>1u\\033[?1049l\\033[<u'", "left with a keyboard protocol mode"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    Term t(sh(c.script));
    // The modes are judged only after the exit, when no output is left that could still change
    // them.
    ASSERT_TRUE(t.exitsWith(0));
    const auto r = t.terminalRestored();
    if (c.complaint == nullptr) {
      EXPECT_TRUE(r);
    } else {
      EXPECT_FALSE(r);
      EXPECT_TRUE(contains(std::string(r.message()), c.complaint)) << r.message();
    }
  }
}

TEST(Harness, InputLeftForTheShellIsFound) {
  Term t(sh("exit 0"));
  ASSERT_TRUE(t.exitsWith(0));
  // Nothing was sent yet, so this also shows that the program's own exit leaves no input behind.
  EXPECT_EQ(t.pendingInput(), "");
  t.send("ab");
  t.press(3, 4);
  // The press is button 0 at column 3, row 4 in the SGR mouse form. It follows the typed bytes in
  // the order sent.
  EXPECT_EQ(t.pendingInput(), "ab\x1b[<0;3;4M");
  EXPECT_TRUE(t.terminalRestored());  // taking it changed no tty mode
}

TEST(Harness, ResizeSendsSigwinchAndResizesTheScreen) {
  Term t(sh("trap 'stty size' WINCH; printf ready; while :; do sleep 0.02; done"));
  ASSERT_TRUE(t.waitForText(1, 1, "ready"));
  t.resize(100, 30);
  // stty prints rows before columns, the reverse of resize's arguments.
  EXPECT_TRUE(t.waitFor("the new size", [&] { return contains(t.raw(), "30 100"); }));
  EXPECT_EQ(t.cols(), 100);
  EXPECT_EQ(t.rows(), 30);
  // The new bottom right corner can be read, and one column further throws: the bounds follow the
  // new size.
  EXPECT_TRUE(t.cell(100, 30).blank());
  EXPECT_THROW(t.cell(101, 1), std::out_of_range);
}

TEST(Harness, WipeBlanksTheScreenAndKeepsPenCursorAndSavedCursor) {
  // The saved cursor (and pen) must survive: leaving the alternate screen
  // restores them.
  Term t(
      sh("printf '\\033[?1049h\\033[3;5H\\033[1;7;31;44mA'; read x;"
         "printf B; read x; printf '\\033[0m\\033[?1049lC'"));
  // Each read holds the program still, so the wipe falls between A and B and not in the middle of
  // its output.
  ASSERT_TRUE(t.waitForText(5, 3, "A"));
  t.wipeScreen();
  EXPECT_TRUE(t.cell(5, 3).blank());
  // Black, not the blue of the program's pen: the wipe erased with the default background.
  EXPECT_EQ(t.cell(5, 3).bg, 0);
  t.send("\r");  // echoed as a new line
  ASSERT_TRUE(t.waitForText(1, 4, "B"));
  // The program sends no colours between A and B, so B can be red on blue, bold and reversed only
  // if the wipe put the pen back.
  const Cell b = t.cell(1, 4);
  EXPECT_EQ(b.fg, 4);
  EXPECT_EQ(b.bg, 1);
  EXPECT_TRUE(b.bold);
  EXPECT_TRUE(b.reverse);
  t.send("\r");
  ASSERT_TRUE(t.exitsWith(0));
  // The cursor was at the top left when the alternate screen was entered, so C lands there if the
  // saved place survived the wipe.
  EXPECT_EQ(t.cell(1, 1).ch(), U'C');
  EXPECT_TRUE(t.terminalRestored());
}

TEST(Harness, AnswersTerminalQueries) {
  // Device status report: a terminal answers ESC [ 0 n.
  Term t(sh("stty -echo -icanon; printf '\\033[5n'; head -c 4 | od -An -c"));
  EXPECT_TRUE(t.exitsWith(0));
  EXPECT_TRUE(contains(t.raw(), "033   [   0   n")) << escaped(t.raw());
}

// The keyboard protocol's query, then the device attributes: a terminal
// that speaks the protocol answers the flags in force on the screen shown
// first; any other, the attributes alone.
TEST(Harness, AnswersTheKeyboardProtocolsQueryWhenItSpeaksIt) {
  // Asks on the main screen, on the alternate one after pushing flag 1, and on the main one again,
  // so the flags answered are 0, 1 and 0.
  const std::string script =
      "stty -echo -icanon; printf '\\033[?u\\033[?1049h\\033[>1u\\033[?u\\033[?1049l"
      "\\033[?u\\033[c'; head -c ";
  // Three flag answers of 5 bytes and the attributes' 7 make 22. A missing answer would leave head
  // waiting and the exit check would fail.
  Options kitty = sh(script + "22 | od -An -c");
  kitty.keyboardProtocol = true;
  Term t(kitty);
  EXPECT_TRUE(t.exitsWith(0));
  // Skips the three bytes of the last query and the blank that od puts before its first field.
  const std::string answers = t.raw().substr(t.raw().rfind("\x1b[c") + 4);
  // od writes 16 bytes a line.
  EXPECT_TRUE(contains(answers,
                       "033   [   ?   0   u 033   [   ?   1   u 033   [   ?   0   u 033\r\n"
                       "   [   ?   1   ;   2   c"))
      << escaped(answers);

  // Without the protocol only the 7 bytes of the attributes come back.
  Term plain(sh(script + "7 | od -An -c"));
  EXPECT_TRUE(plain.exitsWith(0));
  EXPECT_TRUE(contains(plain.raw(), "033   [   ?   1   ;   2   c")) << escaped(plain.raw());
}

TEST(Harness, KeysAreSentAsTheTerminalSendsThem) {
  // A modifier is sent as 1 plus its bits, Shift 1, Alt 2 and Ctrl 4: Ctrl+Up carries 5 and Alt+F3
  // carries 3. With a modifier the arrow keeps its ESC [ form even in cursor-key mode. The Linux
  // console sends Alt as a leading ESC and F10 without its Shift.
  struct Case {
    Key key;
    unsigned mods;
    const char* xterm;
    const char* xtermAppCursor;
    const char* linuxConsole;
    const char* keyboardProtocol;  // flag 1 pushed, with cursor-key mode on
  } cases[] = {
      {Key::Up, kNoMod, "\x1b[A", "\x1bOA", "\x1b[A", "\x1b[A"},
      {Key::Home, kNoMod, "\x1b[H", "\x1bOH", "\x1b[1~", "\x1b[H"},
      {Key::Up, kCtrl, "\x1b[1;5A", "\x1b[1;5A", "\x1b[1;5A", "\x1b[1;5A"},
      {Key::F1, kNoMod, "\x1bOP", "\x1bOP", "\x1b[[A", "\x1b[P"},
      {Key::F3, kNoMod, "\x1bOR", "\x1bOR", "\x1b[[C", "\x1b[13~"},
      {Key::F3, kAlt, "\x1b[1;3R", "\x1b[1;3R", "\x1b\x1b[[C", "\x1b[13;3~"},
      {Key::F5, kNoMod, "\x1b[15~", "\x1b[15~", "\x1b[[E", "\x1b[15~"},
      {Key::F10, kShift, "\x1b[21;2~", "\x1b[21;2~", "\x1b[21~", "\x1b[21;2~"},
      {Key::Delete, kNoMod, "\x1b[3~", "\x1b[3~", "\x1b[3~", "\x1b[3~"},
      {Key::Esc, kNoMod, "\x1b", "\x1b", "\x1b", "\x1b[27u"},
      {Key::Esc, kAlt, "\x1b\x1b", "\x1b\x1b", "\x1b\x1b", "\x1b[27;3u"},
      {Key::Enter, kNoMod, "\r", "\r", "\r", "\r"},
      {Key::Enter, kAlt, "\x1b\r", "\x1b\r", "\x1b\r", "\x1b[13;3u"},
      {Key::Backspace, kNoMod, "\x7f", "\x7f", "\x7f", "\x7f"},
      {Key::Tab, kShift, "\x1b[Z", "\x1b[Z", "\x1b[Z", "\x1b[9;2u"},
  };
  Term xterm(sh("printf '\\033[?1h'; sleep 30"));
  Term plain(sh("sleep 30"));
  Options o = sh("sleep 30");
  o.term = "linux";
  Term console(o);
  Options k = sh("printf '\\033[?1h\\033[>1u'; sleep 30");
  k.keyboardProtocol = true;
  Term kitty(k);
  // The bytes depend on modes the program sets, so the test waits until the harness has read them.
  // The other two terminals set none and need no wait.
  ASSERT_TRUE(xterm.waitFor("cursor-key mode", [&] { return xterm.decMode(1); }));
  ASSERT_TRUE(kitty.waitFor("flag 1 pushed", [&] { return kitty.keyboardProtocolOn(); }));
  for (const auto& c : cases) {
    SCOPED_TRACE(escaped(c.xterm));
    EXPECT_EQ(plain.keyBytes(c.key, c.mods), c.xterm);
    EXPECT_EQ(xterm.keyBytes(c.key, c.mods), c.xtermAppCursor);
    EXPECT_EQ(console.keyBytes(c.key, c.mods), c.linuxConsole);
    EXPECT_EQ(kitty.keyBytes(c.key, c.mods), c.keyboardProtocol);
  }
}

}  // namespace
}  // namespace e2e
