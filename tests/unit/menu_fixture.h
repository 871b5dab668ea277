// A desktop with a menu, and helpers to find items and read rows back.
#pragma once

#include <string>
#include <vector>

#include "fixture.h"
#include "menus.h"
#include "ventanas.h"

class MenuTest : public DeskTest {
 protected:
  CMenu* Item(unsigned id) const { return MenuItem(*desk, id); }
  std::vector<unsigned> Ids() const {
    std::vector<unsigned> ids;
    for (CMenu* p = desk->MenuBase->NextMenu; p != nullptr; p = p->NextMenu) ids.push_back(p->_nID);
    return ids;
  }
  // The characters of row y from column x0 to x1, as the screen holds them.
  std::string Text(int y, int x0 = 1, int x1 = 80) const { return hl.row(y, x0, x1); }
};

// The program's own menu declared and its bar drawn, as at start-up.
class ProgramMenuTest : public MenuTest {
 protected:
  void SetUp() override {
    MenuTest::SetUp();
    programa::DeclaraMenu(*desk);
    desk->PaintMenu();
  }
};
