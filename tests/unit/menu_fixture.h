// A desktop with a menu, and helpers to find items and read rows back.
#pragma once

#include <string>
#include <vector>

#include "fixture.h"
#include "glifos.h"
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

// The colours of the bar, its pull-downs and the status line.
inline constexpr unsigned char kBarAttr = 0x70;    // black on light grey
inline constexpr unsigned char kHotAttr = 0x74;    // red on light grey
inline constexpr unsigned char kBlankAttr = 0x77;  // the bar's blanks
inline constexpr unsigned char kLitAttr = 0x20;    // black on green
inline constexpr unsigned char kLitHot = 0x24;     // red on green
inline constexpr unsigned char kGrayLit = 0x08;    // dark grey on black

// The menu driven as the event loop drives it, one step at a time, with
// the screen before it opened kept.
class Nav : public ProgramMenuTest {
 protected:
  void SetUp() override {
    ProgramMenuTest::SetUp();
    Snapshot();
  }
  void Snapshot() { initial = ScreenNow(); }

  // The event loop's menu work in one pass with the left button held.
  void Hold(int x, int y) {
    utils::MouseX = static_cast<std::int16_t>(x);
    utils::MouseY = static_cast<std::int16_t>(y);
    utils::LB = 1;
    desk->PressOnBar();
    if (desk->OnMenu != 0) desk->TrackMenu();
  }
  // The end of a pass with the button up: the command handed over, if any.
  unsigned Settle() {
    utils::LB = 0;
    return desk->OnMenu == 1 && desk->LOCK == 0 ? desk->ResetMenu() : 0;
  }
  unsigned Release(int x, int y) {
    utils::MouseX = static_cast<std::int16_t>(x);
    utils::MouseY = static_cast<std::int16_t>(y);
    return Settle();
  }
  unsigned Key(unsigned char code, bool alt = false) {
    EXPECT_EQ(desk->MenuKey(code, alt), 1);
    return Settle();
  }

  // Rows y0 to y1 look as they did: the same characters and colours,
  // where a blank's invisible foreground may differ.
  bool Same(int y0, int y1) { return ScreenNow().LooksLike(initial, y0, y1); }
  // Everything the menu touched is as before it opened.
  void ExpectClosed() {
    EXPECT_EQ(desk->OnMenu, 0);
    EXPECT_EQ(desk->LOCK, 0);
    EXPECT_EQ(desk->MenuWindow(), nullptr);
    EXPECT_NE(desk->WndActiva->GetWindowID(), ID_MENU);
    EXPECT_EQ(desk->ActiveMenuItem, 0);
    EXPECT_EQ(desk->ParentMenuItem, 0);
    EXPECT_EQ(desk->OldActive, 0);
    EXPECT_EQ(desk->OldParent, 0);
    EXPECT_EQ(desk->MenuActive, nullptr);
    EXPECT_EQ(desk->MenuParent, nullptr);
    for (CMenu* p = desk->MenuBase; p != nullptr; p = p->NextMenu) EXPECT_EQ(p->Enabled, 0);
    EXPECT_TRUE(Same(1, 25)) << "the screen is not as before the menu opened";
  }
  // The item's cells are lit, and its description is on the status line.
  void ExpectLit(unsigned id) {
    const CMenu* p = Item(id);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Enabled, 1);
    const unsigned char back = p->_nState == MNU_GRAYED ? kGrayLit : kLitAttr;
    EXPECT_EQ(hl.attr(p->iX, p->iY), back) << id;
    EXPECT_EQ(hl.attr(p->iX + p->iAncho - 1, p->iY), back) << id;
    ExpectStatus(p->Description);
  }
  void ExpectStatus(const std::string& text) {
    EXPECT_EQ(hl.ch(programa::kDiferencias.columnaEstado, 25), glifos::Codigo(U'│'));
    EXPECT_EQ(hl.attr(programa::kDiferencias.columnaEstado, 25), kBarAttr);
    const int from = programa::kDiferencias.columnaDescripcion;
    EXPECT_EQ(Text(25, from, from + static_cast<int>(text.size()) - 1), text);
    EXPECT_EQ(Text(25, 12, from - 1), std::string(static_cast<std::size_t>(from - 12), ' '));
    EXPECT_EQ(Text(25, from + static_cast<int>(text.size()), 80),
              std::string(static_cast<std::size_t>(81 - from) - text.size(), ' '));
  }
  // The previous bar item in list order, and the last item of a pull-down.
  unsigned BarBefore(unsigned id) const {
    for (CMenu* p = Item(id)->PrevMenu; p != nullptr; p = p->PrevMenu)
      if (p->_nLevel == 1) return p->_nID;
    return 0;
  }
  unsigned LastOf(unsigned bar) const {
    CMenu* p = Item(bar)->NextMenu;
    while (p->NextMenu != nullptr && p->NextMenu->nParent == bar) p = p->NextMenu;
    return p->_nID;
  }

  Buffer initial;
};
