/*
 * Stands in for a real screen, keyboard, mouse and clock by keeping everything in memory. Tests
 * queue input and set public fields, the program calls the Platform methods, and the tests then
 * read back cells, counters and offered files. Polling for keys or the mouse also flushes, so the
 * focus point is refreshed then. The clock moves only in idle, which also resets the count of
 * mouse reads that mouseRead checks against spinLimit.
 */
#include "headless.h"

#include <unistd.h>

#include <cstdio>
#include <stdexcept>

namespace plat {

Headless::Headless() { clearScreen(); }

void Headless::setTextColours(int fg, int bg) {
  textFg = fg;
  textBg = bg;
}

void Headless::clearScreen() {
  // Background in the high four bits, foreground in the low four: 7 on 1 gives 0x17.
  const auto a = static_cast<unsigned char>((textBg * 16 + textFg) & 0xFF);
  fillCells(cells_.data(), ' ', a);
}

void Headless::placeCursor(int x, int y) {
  cursorX = x;
  cursorY = y;
}

void Headless::hideCursor() { cursorX = cursorY = 0; }

void Headless::flush() {
  ++flushes;
  // Cleared first, so that 0 remains when focusPoint sets nothing.
  focusX = focusY = 0;
  focusPoint(focusX, focusY);
}

void Headless::beep(int hz, int ms) {
  ++beeps;
  lastBeepHz = hz;
  lastBeepMs = ms;
}

bool Headless::keyWaiting() {
  flush();
  return input.keyWaiting();
}

Key Headless::takeKey() { return input.takeKey(); }

unsigned Headless::shiftState() { return input.shiftState(); }

bool Headless::mouseReset() {
  mouseShown = false;
  return mousePresent;
}

void Headless::mouseVisible(bool on) { mouseShown = on; }

void Headless::mousePlace(int x, int y) {
  mouseX = x;
  mouseY = y;
}

Mouse Headless::mouseRead() {
  flush();
  // With a limit of 3 the fourth read in a row throws. A limit of 0 skips the count as well.
  if (spinLimit > 0 && ++readsAwake > spinLimit)
    throw std::runtime_error("the program polls without ever sleeping");
  return input.readMouse();
}

void Headless::timeOfDay(int& h, int& m, int& s) {
  h = hour;
  m = minute;
  s = second;
}

void Headless::today(int& y, int& m, int& d) {
  y = year;
  m = month;
  d = day;
}

void Headless::idle(int ms) {
  ++idles;
  lastIdleMs = ms;
  readsAwake = 0;
  // Time passes only on the settable clock.
  if (ms < 0) ms = 1000;
  idleMs += ms;
  long secs = (static_cast<long>(hour) * 60 + minute) * 60 + second + ms / 1000;
  // Wraps at midnight: 23:59:59 plus 1000 ms is 86400 seconds, which becomes 00:00:00. The date
  // stays as set.
  secs %= 24L * 3600;
  hour = static_cast<int>(secs / 3600);
  minute = static_cast<int>(secs / 60 % 60);
  second = static_cast<int>(secs % 60);
  if (onIdle) onIdle();
}

bool Headless::allowAllocation() {
  ++allocations;
  if (failAll_) return false;
  // After failAllocation(3) two requests pass and the third fails; the counter is then 0, so later
  // ones pass again.
  if (failAt_ > 0 && --failAt_ == 0) return false;
  return true;
}

void Headless::exitProgram(int code) {
  // Tests observe the end through a death test: report what a user would
  // have heard, then leave without running destructors.
  std::fprintf(stderr, "exit %d after %d beeps\n", code, beeps);
  // _exit does not flush the stdio buffers, so the message is pushed out here.
  std::fflush(stderr);
  _exit(code);
}

unsigned char Headless::ch(int x, int y) const {
  return cells_[static_cast<std::size_t>(cellOffset(x, y))];
}

unsigned char Headless::attr(int x, int y) const {
  // Each cell is two bytes, the character and then its attribute.
  return cells_[static_cast<std::size_t>(cellOffset(x, y) + 1)];
}

std::string Headless::row(int y, int x0, int x1) const {
  std::string s;
  for (int x = x0; x <= x1; ++x) s.push_back(static_cast<char>(ch(x, y)));
  return s;
}

bool Headless::startingLesson(std::string& name, std::string& bytes, std::string& error) {
  if (!hasStartingLesson) return false;
  name = startingFile.name;
  bytes = startingFile.bytes;
  error = startingFile.error;
  // True means only that there was a starting file; its error text may still be filled.
  return true;
}

bool Headless::keepSession(std::string_view text, std::string& error) {
  if (!keepRefusal.empty()) {
    error = keepRefusal;
    return false;
  }
  kept = text;
  ++keeps;
  return true;
}

void Headless::offerFile(std::string_view name, std::string_view type, std::string_view bytes) {
  offered.push_back(File{std::string(name), std::string(type), std::string(bytes), {}});
}

void Headless::offerScreenPicture(std::string_view name) {
  offered.push_back(File{std::string(name),
                         "image/png",
                         std::string(reinterpret_cast<const char*>(cells_.data()), cells_.size()),
                         {}});
}

bool Headless::chooseFile(std::size_t limit, std::string& name, std::string& bytes,
                          std::string& error) {
  lastChooseLimit = limit;
  error.clear();
  if (chosen.empty()) return false;
  // Copied, because pop_front destroys the element. False with an empty error means no file was
  // chosen, false with a text means the file failed. The limit is recorded but not applied.
  const File f = chosen.front();
  chosen.pop_front();
  name = f.name;
  bytes = f.bytes;
  error = f.error;
  return error.empty();
}

void Headless::leave(std::string_view lines) {
  flush();
  closingLines = lines;
  left = true;
}

}  // namespace plat
