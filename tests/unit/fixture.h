// A headless platform installed for the length of one test, with the mouse
// state reset, helpers to read cells back, and a desktop on top of it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "arranque.h"
#include "diferencias.h"
#include "headless.h"
#include "utils.h"
#include "ventanas.h"

// The characters of columns x0 to x1 of row y of a cell buffer.
inline std::string TextoEn(const unsigned char* celdas, int y, int x0, int x1) {
  std::string s;
  for (int x = x0; x <= x1; ++x) s += static_cast<char>(celdas[plat::cellOffset(x, y)]);
  return s;
}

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

// The toolkit's mouse state as a program finds it: no mouse installed yet,
// no button held, the pointer nowhere.
inline void ResetMouseState() {
  utils::Instalado = utils::Activo = utils::LB = utils::RB = 0;
  utils::MouseX = utils::MouseY = 0;
}

// A copy of a headless screen as it is now.
inline Buffer ScreenOf(plat::Headless& hl) {
  Buffer b;
  std::memcpy(b.bytes, hl.cells(), plat::kCellBytes);
  return b;
}

// The n characters the hidden text cursor rests on after the last flush:
// what a braille display that follows the cursor shows first.
inline std::string TextoEnFoco(const plat::Headless& hl, int n) {
  if (hl.focusX == 0) return "(no focus point)";
  return hl.row(hl.focusY, hl.focusX, std::min(hl.focusX + n - 1, plat::kCols));
}

// A menu item's text as the menu draws it: without its "&", and without
// the blanks before and after it.
inline std::string TextoDeMenu(const char* nombre) {
  std::string t;
  for (const char* c = nombre; *c != '\0'; ++c)
    if (*c != '&') t += *c;
  t.erase(0, t.find_first_not_of(' '));
  t.erase(t.find_last_not_of(' ') + 1);
  return t;
}

// The menu item with an identifier, the list head included, or null.
inline CMenu* MenuItem(const CDesk& desk, unsigned id) {
  for (CMenu* p = desk.MenuBase; p != nullptr; p = p->NextMenu)
    if (p->_nID == id) return p;
  return nullptr;
}

class HeadlessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::install(&hl);
    ResetMouseState();
  }
  void TearDown() override { plat::install(nullptr); }

  unsigned char* scr() { return hl.cells(); }
  // A copy of the screen as it is now.
  Buffer ScreenNow() { return ScreenOf(hl); }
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

  // The windows above the root, and the one with an identifier.
  int Count() const {
    int n = 0;
    for (CWnd* w = desk->WndBase->NextWnd; w != nullptr; w = w->NextWnd) ++n;
    return n;
  }
  CWnd* Win(unsigned id) const { return desk->Ventana(id); }
  struct Rect {
    int x, y, w, h;
    bool operator==(const Rect&) const = default;
    friend std::ostream& operator<<(std::ostream& os, const Rect& r) {
      return os << "(" << r.x << "," << r.y << ") " << r.w << " x " << r.h;
    }
  };
  static Rect RectOf(const CWnd& w) { return {w.iX, w.iY, w.iAncho, w.iAlto}; }

  std::unique_ptr<CDesk> desk;
};

// A desktop fixture driven as the user drives the program: mouse reports
// and keys go into the headless queues, and the passes of the event loop
// run until the program has taken them all, as it does before it sleeps.
template <class Base>
class ConBucle : public Base {
 protected:
  // Runs passes as the program does before it sleeps; 0 when it ended.
  unsigned char Run() { return arranque::Pasadas(*this->desk); }
  unsigned char Press(int x, int y) {
    this->hl.mouse(x, y, true);
    return Run();
  }
  unsigned char Release(int x, int y) {
    this->hl.mouse(x, y, false);
    return Run();
  }
  unsigned char Click(int x, int y) {
    this->hl.mouse(x, y, true);
    this->hl.mouse(x, y, false);
    return Run();
  }
  unsigned char Key(unsigned char scan, bool alt = false) {
    this->hl.key(scan, 0, alt);
    return Run();
  }
  // Press at `from`, drag to `to`, release there.
  void Drag(int fx, int fy, int tx, int ty) {
    this->hl.mouse(fx, fy, true);
    this->hl.mouse(tx, ty, true);
    this->hl.mouse(tx, ty, false);
    Run();
  }
};

inline bool IsProgram(std::string_view name) { return name == programa::kDiferencias.nombre; }

// The lines of a text cut at each line break; the part after the last one
// is a line too, empty when the text ends with a break.
inline std::vector<std::string> Lineas(const std::string& texto) {
  std::vector<std::string> lineas;
  std::size_t desde = 0;
  for (std::size_t en; (en = texto.find('\n', desde)) != std::string::npos; desde = en + 1)
    lineas.push_back(texto.substr(desde, en - desde));
  lineas.push_back(texto.substr(desde));
  return lineas;
}

// The closing lines of a program with credit lines, as `out` holds them:
// each after a line break, the institution, the subject, the date and a
// blank line, the team, three names after `vineta`, and a final break.
inline void ExpectDespedida(const std::string& out, const std::string& tema,
                            const std::string& fecha, const std::string& vineta) {
  const std::vector<std::string> lines = Lineas(out);
  ASSERT_EQ(lines.size(), 10u) << out;
  EXPECT_EQ(lines[0], "");
  EXPECT_EQ(lines[1].substr(0, 2), "  ");
  EXPECT_EQ(lines[2], tema);
  EXPECT_EQ(lines[3], "  Estructuras de Datos   " + fecha);
  EXPECT_EQ(lines[4], "");
  EXPECT_EQ(lines[5].substr(0, 3), "  G");
  for (std::size_t i : {6u, 7u, 8u}) EXPECT_EQ(lines[i].substr(0, vineta.size()), vineta) << i;
  EXPECT_EQ(lines[9], "");
}

// What every operation on the window stack must leave behind: a
// well-linked stack with the top window alone active (ExpectStackLinked),
// each shown window holding exactly the cells beneath it, and rows y0 to
// y1 of `screen` equal to the windows painted bottom to top over
// `background`.
// What holds after any input: every window inside columns 1 to 80 and
// rows 2 to 24; the About box open exactly while the desktop says so; the
// menu held for the keyboard only while it is active, and its window
// there, on top, exactly then.
inline void ExpectDesktopInPlace(const CDesk& d) {
  for (const CWnd* w = d.WndBase->NextWnd; w != nullptr; w = w->NextWnd) {
    ASSERT_GE(w->iX, 1) << "window " << w->_nID;
    ASSERT_GE(w->iY, 2) << "window " << w->_nID;
    ASSERT_LE(w->iX + w->iAncho - 1, plat::kCols) << "window " << w->_nID;
    ASSERT_LE(w->iY + w->iAlto - 1, plat::kRows - 1) << "window " << w->_nID;
  }
  ASSERT_EQ(d.OnDlg == 1, d.Ventana(ID_DIALOGO) != nullptr);
  ASSERT_LE(d.OnMenu, 1);
  ASSERT_LE(d.LOCK, d.OnMenu);
  ASSERT_EQ(d.MenuWindow() != nullptr, d.OnMenu == 1);
  ASSERT_EQ(d.Ventana(ID_MENU) != nullptr, d.OnMenu == 1);
  if (d.OnMenu == 1) {
    ASSERT_EQ(d.WndActiva, d.MenuWindow()) << "the menu window is not on top";
  }
}

inline void ExpectStackLinked(const CDesk& desk) {
  ASSERT_NE(desk.WndBase, nullptr);
  ASSERT_EQ(desk.WndBase->PrevWnd, nullptr);
  EXPECT_EQ(desk.WndBase->bActiva, 0);
  std::set<unsigned> ids;
  CWnd* last = nullptr;
  for (CWnd* w = desk.WndBase; w != nullptr; w = w->NextWnd) {
    EXPECT_EQ(w->PrevWnd, last);
    EXPECT_TRUE(ids.insert(w->GetWindowID()).second) << "twice: " << w->GetWindowID();
    if (w != desk.WndBase) {
      EXPECT_EQ(w->bActiva, w == desk.WndActiva ? 1 : 0);
    }
    last = w;
  }
  ASSERT_EQ(last, desk.WndActiva);
  EXPECT_EQ(desk.nTopWindow, desk.WndActiva->GetWindowID());
}

inline void ExpectStackSettled(CDesk& desk, const Buffer& background, const Buffer& screen,
                               int y0 = 1, int y1 = plat::kRows) {
  ExpectStackLinked(desk);
  if (::testing::Test::HasFatalFailure()) return;

  Buffer ref = background;
  for (CWnd* w = desk.WndBase->NextWnd; w != nullptr; w = w->NextWnd) {
    if (w->Enabled == 0 || w->FirstMenu != 0) continue;
    const std::size_t n = static_cast<std::size_t>(w->iAncho * w->iAlto * 2);
    std::vector<unsigned char> saved(w->WndBack, w->WndBack + n);
    w->ShowWindow(SW_SHOW, ref.bytes);  // saves what lies beneath in the reference
    const auto diff = std::mismatch(saved.begin(), saved.end(), w->WndBack);
    EXPECT_TRUE(diff.first == saved.end())
        << "window " << w->GetWindowID() << " saved the wrong cells, first at byte "
        << (diff.first - saved.begin()) << " of its " << w->iAncho << " x " << w->iAlto << ": "
        << int(*diff.first) << " instead of " << int(*diff.second);
    std::copy(saved.begin(), saved.end(), w->WndBack);
  }
  for (int y = y0; y <= y1; ++y)
    for (int x = 1; x <= plat::kCols; ++x)
      if (screen.ch(x, y) != ref.ch(x, y) || screen.attr(x, y) != ref.attr(x, y)) {
        ADD_FAILURE() << "screen differs from a fresh painting, first at " << x << "," << y << ": "
                      << int(screen.ch(x, y)) << "/" << int(screen.attr(x, y)) << " instead of "
                      << int(ref.ch(x, y)) << "/" << int(ref.attr(x, y));
        return;
      }
}
