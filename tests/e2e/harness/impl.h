// What a Term holds, shared by the harness's files (harness.h lists them).
#pragma once

#include <termios.h>
#include <vterm.h>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "harness.h"
#include "modes.h"

namespace e2e {

using Clock = std::chrono::steady_clock;

// A libvterm colour as a PC colour 0–15 (-1 outside them); the default
// foreground reads as 7 and the default background as 0 (screen.cpp).
int colourOf(const VTermColor& c, bool isFg);

struct Term::Impl {
  Options opt;
  std::string path;
  std::unique_ptr<TempDir> ownHome;  // the home made for this Term, when it was not given
  std::string home;
  int master = -1;
  int slave = -1;
  int reports = -1;
  pid_t shell = -1;  // the job-control process
  pid_t prog = -1;   // the program
  bool ended = false;
  bool isStopped = false;
  // Stops and continuations reported so far, and as they were when the
  // program was last sent SIGCONT: a wait for a stop waits for a new one.
  int stops = 0;
  int continues = 0;
  int stopsAtResume = 0;
  int continuesAtResume = 0;
  ExitStatus status;
  int execErrno = 0;
  termios before{};
  Clock::time_point started;
  Clock::time_point lastOutput;

  VTerm* vt = nullptr;
  VTermScreen* screen = nullptr;
  VTermState* state = nullptr;
  int bells = 0;
  long damage = 0;
  bool alt = false;
  bool cursorVisible = true;

  std::string raw;
  ModeTracker modes;
  std::string outbox;  // bytes for the program, not yet written

  // Output up to a marker the harness writes to the terminal itself, to know
  // that everything the program wrote before it stopped has been read.
  std::string marker;
  std::string held;
  int syncs = 0;

  // How the program's output is read: at most `readBytes` at a time, once
  // every `readEvery` (unlimited: as it comes; 0: not at all).
  static constexpr std::size_t kUnlimited = SIZE_MAX;
  std::size_t readBytes = kUnlimited;
  Millis readEvery{0};
  Clock::time_point nextRead{};
  bool syncDue = false;  // the program stopped or ended while reading was held back

  ~Impl();

  // ---- the emulator (screen.cpp)
  static int onDamage(VTermRect r, void* user);
  static int onProp(VTermProp prop, VTermValue* val, void* user);
  static int onBell(void* user);
  static void onOutput(const char* s, std::size_t len, void* user);
  void startEmulator();
  void feed(std::string_view bytes);
  Cell cellAt(int x, int y) const;
  std::string text(int x, int y, int len) const;

  // ---- the pseudo-terminal and the child process (process.cpp)
  void startProcess();
  void readReports();
  void reapShell();
  void waitEnd(Millis timeout);
  void kill();

  // ---- reading and writing the terminal (wait.cpp)
  // Reads what the program wrote and what happened to it, waiting up to
  // `wait` for something to happen. True when something did.
  bool pump(Millis wait);
  bool readOutput();
  void takeOutput(std::string_view bytes);
  // Reads until everything the program wrote so far has arrived. Only
  // meaningful once it no longer writes (ended or stopped).
  void syncOutput();
  void flushOutbox();
};

}  // namespace e2e
