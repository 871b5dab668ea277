// A headless platform installed for the length of one test, with the mouse
// state reset, and helpers to read cells back.
#pragma once

#include <gtest/gtest.h>

#include <cstring>
#include <string_view>

#include "headless.h"
#include "programa.h"
#include "utils.h"

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::install(&hl);
    utils::Instalado = utils::Activo = utils::LB = utils::RB = 0;
    utils::MouseX = utils::MouseY = 0;
  }
  void TearDown() override { plat::install(nullptr); }

  unsigned char* scr() { return hl.cells(); }
  static constexpr unsigned char attr(int fg, int bg) {
    return static_cast<unsigned char>(bg * 16 + fg);
  }

  plat::Headless hl;
};

// A cell buffer of its own (a window's content or a scratch buffer).
struct Buffer {
  unsigned char bytes[plat::kCellBytes];
  Buffer(unsigned char ch = ' ', unsigned char a = 0x07) { plat::fillCells(bytes, ch, a); }
  unsigned char ch(int x, int y) const { return bytes[plat::cellOffset(x, y)]; }
  unsigned char attr(int x, int y) const { return bytes[plat::cellOffset(x, y) + 1]; }
  bool operator==(const Buffer& o) const { return std::memcmp(bytes, o.bytes, sizeof bytes) == 0; }
};

inline bool IsProgram(std::string_view name) { return name == programa::kNombre; }
