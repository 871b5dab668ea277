// A headless platform installed for the length of one test, with the mouse
// state reset, helpers to read cells back, and a desktop on top of it.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string_view>

#include "headless.h"
#include "programa.h"
#include "utils.h"
#include "ventanas.h"

// A cell buffer of its own (a window's content or a scratch buffer).
struct Buffer {
  unsigned char bytes[plat::kCellBytes];
  Buffer(unsigned char ch = ' ', unsigned char a = 0x07) { plat::fillCells(bytes, ch, a); }
  unsigned char ch(int x, int y) const { return bytes[plat::cellOffset(x, y)]; }
  unsigned char attr(int x, int y) const { return bytes[plat::cellOffset(x, y) + 1]; }
  bool operator==(const Buffer& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
  // Rows y0 to y1 show the same: the same characters and colours, where a
  // blank's invisible foreground may differ.
  bool LooksLike(const Buffer& o, int y0 = 1, int y1 = plat::kRows) const {
    for (int y = y0; y <= y1; ++y)
      for (int x = 1; x <= plat::kCols; ++x) {
        const unsigned char mask = ch(x, y) == ' ' ? 0xF0 : 0xFF;
        if (ch(x, y) != o.ch(x, y) || (attr(x, y) & mask) != (o.attr(x, y) & mask)) return false;
      }
    return true;
  }
};

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::install(&hl);
    utils::Instalado = utils::Activo = utils::LB = utils::RB = 0;
    utils::MouseX = utils::MouseY = 0;
  }
  void TearDown() override { plat::install(nullptr); }

  unsigned char* scr() { return hl.cells(); }
  // A copy of the screen as it is now.
  Buffer ScreenNow() {
    Buffer b;
    std::memcpy(b.bytes, scr(), plat::kCellBytes);
    return b;
  }
  static constexpr unsigned char attr(int fg, int bg) {
    return static_cast<unsigned char>(bg * 16 + fg);
  }

  plat::Headless hl;
};

// A desktop built for the length of one test.
class DeskTest : public HeadlessTest {
 protected:
  void SetUp() override {
    HeadlessTest::SetUp();
    desk = std::make_unique<CDesk>();
  }
  void TearDown() override {
    desk.reset();
    HeadlessTest::TearDown();
  }
  std::unique_ptr<CDesk> desk;
};

inline bool IsProgram(std::string_view name) { return name == programa::kNombre; }
