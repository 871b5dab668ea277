// The menu on the screen: the bar on row 1, the status line on row 25, the
// pull-down box (one window of the stack, moved from bar item to bar item)
// and the walk through the menu with the mouse and the keyboard.
#include "ventanas.h"

namespace keys = plat::keys;

using namespace utils;

namespace {

constexpr int kBar = 1;
constexpr int kStatus = 25;

// Blanks the status line from column `from` in the list head's colours.
void ClearStatus(const CMenu& head, int from) {
  unsigned char* s = Pantalla();
  for (int x = from; x <= 80; ++x) print(x, kStatus, ' ', head.FGColor, head.BGColor, s);
}

// The key hints of the status line, in the programs that show them.
void PrintHints(const CMenu& head) {
  if (programa::kDiferencias.pistasTeclas) {
    struct Hint {
      int x;
      const char* text;
      bool key;
    };
    static constexpr Hint kHints[] = {{13, "F1", true},    {16, "Ayuda", false},
                                      {23, "F5", true},    {26, "Maximiza", false},
                                      {36, "Alt-X", true}, {42, "Salir", false}};
    unsigned char* s = Pantalla();
    for (const Hint& h : kHints)
      print(h.x, kStatus, h.text, h.key ? RED : head.FGColor, head.BGColor, s);
  } else {
    (void)head;
  }
}

// The first item of a bar item's pull-down, or null when it has none.
CMenu* FirstItemOf(const CMenu* bar) {
  CMenu* p = bar->NextMenu;
  // A pull-down's items follow their bar item in the list, so the next entry is either its first
  // item or somebody else's.
  return p != nullptr && p->nParent == bar->_nID ? p : nullptr;
}

bool ClosesMenu(unsigned char Code) {
  return Code == keys::kEsc || Code == keys::scanOf('X') ||
         (Code >= keys::kF(1) && Code <= keys::kF(10)) ||
         (Code >= keys::kAltF(1) && Code <= keys::kAltF(10));
}

}  // namespace

void CMenu::PrintItem() {
  unsigned char* s = Pantalla();
  if (_nState == MNU_SEPARATOR) {
    // The line reaches one column past the item on each side: with iX 5 and iAncho 10 the ends are
    // at 4 and 15.
    print(iX - 1, iY, '\xC3', FGColor, BGColor, s);
    for (int x = iX; x < iX + iAncho; ++x) print(x, iY, '\xC4', FGColor, BGColor, s);
    print(iX + iAncho, iY, '\xB4', FGColor, BGColor, s);
  } else {
    // Enabled means lit here, not available; a greyed item can be lit too.
    int text = FGColor, key = FGColorSecond, back = Enabled != 0 ? BGColorSecond : BGColor;
    if (_nState == MNU_GRAYED) {
      text = key = DARKGRAY;
      back = Enabled != 0 ? BLACK : BGColor;
    }
    int x = iX;
    print(x++, iY, ' ', text, back, s);
    bool marked = false;
    for (const char* c = Name; *c != '\0'; ++c) {
      // The '&' takes no column and colours only the character after it.
      if (*c == '&') {
        marked = true;
        continue;
      }
      print(x++, iY, *c, marked ? key : text, back, s);
      marked = false;
    }
    for (; x < iX + iAncho; ++x) print(x, iY, ' ', text, back, s);
  }
  // A lit item also writes its description; the blanks before it remove what a longer one left
  // behind.
  if (Enabled != 0) {
    print(programa::kDiferencias.columnaEstado, kStatus, '\xB3', FGColor, BGColor, s);
    for (int x = 12; x <= 80; ++x) print(x, kStatus, ' ', BGColor, BGColor, s);
    print(programa::kDiferencias.columnaDescripcion, kStatus, Description, FGColor, BGColor, s);
  }
}

// Repaints only on a change, and leaves the mouse hidden: the caller shows it again once all its
// items are drawn.
unsigned char CMenu::TurnMenuItem(unsigned char On) {
  if (Enabled != On) {
    Enabled = On;
    MouseHide();
    PrintItem();
  }
  return Enabled;
}

CMenu* CDesk::IsMenuHere(int x, int y) const {
  for (CMenu* p = MenuBase; p != nullptr; p = p->NextMenu)
    if (p->IsMenuHere(x, y) != 0) return p;
  return nullptr;
}

void CDesk::EstadoEnReposo() {
  ClearStatus(*MenuBase, 10);
  PrintHints(*MenuBase);
}

void CDesk::BorraEstado() { ClearStatus(*MenuBase, 10); }

// The menu window counts only while it is on top of the stack, so a caller that gets it back may
// close it with Destroy.
CWnd* CDesk::MenuWindow() const {
  return OnMenu != 0 && WndActiva != nullptr && WndActiva->_nID == ID_MENU ? WndActiva : nullptr;
}

void CDesk::PaintMenu() {
  // With only the list head there is no item to take the bar's colour from.
  if (MenuBase->NextMenu == nullptr) return;
  MouseHide();
  unsigned char* s = Pantalla();
  const int BGC = MenuBase->NextMenu->BGColor;
  for (int x = 1; x <= 80; ++x) {
    print(x, kBar, ' ', BGC, BGC, s);
    print(x, kStatus, ' ', BGC, BGC, s);
  }
  PrintHints(*MenuBase);
  for (CMenu* p = MenuBase->NextMenu; p != nullptr; p = p->NextMenu)
    if (p->_nLevel == 1) p->PrintItem();
  MouseShow();
}

namespace {

// Takes the box off the screen, keeping the menu window.
void HideBox(CWnd* box) {
  // FirstMenu at 1 means the box exists but is off the screen, so hiding it twice does nothing.
  if (box == nullptr || box->FirstMenu != 0) return;
  box->ShowWindow(SW_HIDE, Pantalla());
  box->FirstMenu = 1;
}

}  // namespace

// Lights a bar item and puts the box under it. Returns 1 only when the box could not be placed; an
// item with no pull-down, or one already open, gives 0.
unsigned char CDesk::ParentShow(CMenu* MenuAux) {
  ParentMenuItem = MenuAux->_nID;
  // The callers copy ParentMenuItem to OldParent after a success, so an item whose box failed is
  // not taken for one already open.
  if (ParentMenuItem == OldParent) return 0;
  if (MenuActive != nullptr) MenuActive->TurnMenuItem(0);
  ActiveMenuItem = OldActive = 0;
  MenuActive = nullptr;
  // Whatever bar item is still lit goes dark, so only one ever is.
  if (MenuParent != nullptr) MenuParent->TurnMenuItem(0);
  MenuParent = MenuAux;
  MenuAux->TurnMenuItem(1);

  CWnd* box = MenuWindow();
  unsigned char* s = Pantalla();
  if (MenuAux->iMenuAlto == 0) {
    HideBox(box);
  } else {
    const CMenu* first = MenuAux->NextMenu;
    // An item at iX 10 with iAncho 12 gets a box from column 8, 18 wide, which leaves room for the
    // separator ends at 9 and 22.
    const int x = first->iX - 2, w = first->iAncho + 6, h = MenuAux->iMenuAlto;
    if (box == nullptr) return 1;
    if (box->FirstMenu != 0) {
      // The box is moved while still hidden and shown afterwards, so it never appears at its old
      // place. FirstMenu stays 1 if the move is refused.
      if (box->MoveWindow(x, 2, w, h, 0, s) == MW_REFUSED) {
        beep();
        return 1;
      }
      box->FirstMenu = 0;
      box->ShowWindow(SW_SHOW, s);
    } else {
      // A box that cannot move is taken off the screen rather than left
      // where the new items would not fit in it.
      const unsigned char moved = box->MoveWindow(x, 2, w, h, 1, s);
      if (moved == MW_REFUSED) {
        HideBox(box);
        beep();
        return 1;
      }
      // Same rectangle: nothing was redrawn, so the old pull-down's
      // separators would stay on the frame.
      if (moved == MW_SAME) box->PaintWindow(s);
    }
    MnuWnd = 1;
    // The items go on last, since drawing the box would cover them.
    for (CMenu* p = MenuBase->NextMenu; p != nullptr; p = p->NextMenu)
      if (p->nParent == ParentMenuItem) p->PrintItem();
  }
  MouseShow();
  return 0;
}

namespace {

// Lights `item` in place of the highlighted pull-down item.
void Highlight(CDesk& d, CMenu* item) {
  // The same item is left alone, so it is not turned dark and lit again.
  if (d.MenuActive != nullptr && d.MenuActive != item) d.MenuActive->TurnMenuItem(0);
  d.MenuActive = item;
  d.ActiveMenuItem = d.OldActive = item->_nID;
  item->TurnMenuItem(1);
}

// Opens a bar item's pull-down for the keyboard with its first item lit.
bool OpenForKeyboard(CDesk& d, CMenu* bar) {
  // A bar item already open passes too, and the highlight goes back to its first item.
  if (d.ParentShow(bar) != 0) return false;
  d.OldParent = d.ParentMenuItem;
  if (CMenu* first = FirstItemOf(bar)) Highlight(d, first);
  MouseShow();
  return true;
}

CMenu* BarItemWithKey(CMenu* head, unsigned char Code) {
  for (CMenu* p = head->NextMenu; p != nullptr; p = p->NextMenu)
    if (p->_nLevel == 1 && p->FastKey == Code) return p;
  return nullptr;
}

// The first bar item from `p` on, in list order, or null.
CMenu* BarFrom(CMenu* p) {
  while (p != nullptr && p->_nLevel != 1) p = p->NextMenu;
  return p;
}

}  // namespace

unsigned char CDesk::MoveMenu(unsigned char Where) {
  if (Where == keys::kRight || Where == keys::kLeft) {
    if (MenuParent == nullptr || ParentMenuItem == 0) return 0;
    CMenu* bar = nullptr;
    if (Where == keys::kRight) {
      if (MenuParent->NextMenu == nullptr) return 0;
      bar = BarFrom(MenuParent->NextMenu);
      if (bar == nullptr) bar = BarFrom(MenuBase->NextMenu);
    } else {
      CMenu* p = MenuParent->PrevMenu;
      if (MenuParent == MenuBase->NextMenu)
        for (p = MenuBase; p->NextMenu != nullptr;) p = p->NextMenu;
      for (; p != nullptr && bar == nullptr; p = p->PrevMenu)
        if (p->_nLevel == 1) bar = p;
    }
    if (bar == nullptr) return 0;
    return OpenForKeyboard(*this, bar) ? 1 : 0;
  }
  if (Where != keys::kUp && Where != keys::kDown) return 1;
  if (MenuActive == nullptr) return 0;

  const auto inMenu = [this](const CMenu* p) {
    return p != nullptr && p->nParent == ParentMenuItem;
  };
  const auto separator = [](const CMenu* p) { return p != nullptr && p->_nState == MNU_SEPARATOR; };
  CMenu* p = nullptr;
  if (Where == keys::kUp) {
    p = MenuActive->PrevMenu;
    while (separator(p)) p = p->PrevMenu;
    if (!inMenu(p)) {
      p = MenuActive;
      while (inMenu(p->NextMenu)) p = p->NextMenu;
      while (separator(p) && inMenu(p->PrevMenu)) p = p->PrevMenu;
    }
  } else {
    p = MenuActive->NextMenu;
    while (separator(p)) p = p->NextMenu;
    if (!inMenu(p)) {
      p = FirstItemOf(MenuParent);
      while (separator(p) && inMenu(p->NextMenu)) p = p->NextMenu;
    }
  }
  if (p == nullptr || p == MenuActive) return 1;
  Highlight(*this, p);
  MouseShow();
  return 1;
}

// Follows the pointer while the button is down: on the bar it changes pull-down, elsewhere it
// lights the item under it.
unsigned char CDesk::MenuSearchStuff(int x, int y) {
  if (y == kBar) {
    CMenu* bar = IsMenuHere(x, kBar);
    // On the bar but between items everything goes dark and the box is hidden, yet the menu stays
    // open, so moving on to an item shows its pull-down.
    if (bar == nullptr) {
      if (MenuActive != nullptr) MenuActive->TurnMenuItem(0);
      if (MenuParent != nullptr) MenuParent->TurnMenuItem(0);
      MenuActive = nullptr;
      ActiveMenuItem = OldActive = 0;
      HideBox(MenuWindow());
      ClearStatus(*MenuBase, 12);
      MouseShow();
      ParentMenuItem = OldParent = 0;
      return 0;
    }
    if (ParentShow(bar) != 0) return 0;
  } else if (OnMenu != 0) {
    CMenu* hit = nullptr;
    bool hasItems = false;
    // The whole list is walked even after a hit, because hasItems tells apart a bar item with no
    // pull-down.
    for (CMenu* p = MenuBase; p != nullptr; p = p->NextMenu) {
      if (p->nParent != ParentMenuItem) continue;
      hasItems = true;
      if (hit == nullptr && p->IsMenuHere(x, y) != 0) hit = p;
    }
    if (hit == nullptr) {
      if (MenuActive != nullptr) {
        // Printing the bar item, still lit, puts its description back on the status line in place
        // of the one being left.
        if (MenuParent != nullptr) MenuParent->PrintItem();
        MenuActive->TurnMenuItem(0);
      }
      // A bar item with no pull-down goes dark once the pointer leaves it; one with a pull-down
      // stays lit above its box.
      if (!hasItems && ParentMenuItem != 0 && MenuParent != nullptr) {
        MenuParent->TurnMenuItem(0);
        ClearStatus(*MenuBase, 12);
        ParentMenuItem = OldParent = 0;
      }
      MouseShow();
      OldActive = ActiveMenuItem = 0;
      MenuActive = nullptr;
      return 0;
    }
    if (hit == MenuActive) return 0;
    Highlight(*this, hit);
    MouseShow();
  }
  OldParent = ParentMenuItem;
  OldActive = ActiveMenuItem;
  return static_cast<unsigned char>(ActiveMenuItem & 0xFF);
}

// Settles the menu when the button or a key lets it go, and returns the command to run, or 0 for
// none. The menu closes unless LOCK holds it open.
unsigned int CDesk::ResetMenu() {
  // Taken before the ids are cleared below; separators and greyed items give 0.
  unsigned int ToCall =
      MenuActive != nullptr && MenuActive->_nState == MNU_ITEM ? ActiveMenuItem : 0;
  bool Cont = true;
  // Released on a bar item with nothing chosen: its pull-down stays open for the keyboard. ToCall
  // is already 0, so the item lit here does not run.
  if (ParentMenuItem != 0 && MenuParent != nullptr && MenuActive == nullptr && MouseY == kBar) {
    if (CMenu* first = FirstItemOf(MenuParent)) {
      LOCK = 1;
      Cont = false;
      Highlight(*this, first);
      MouseShow();
    } else if (MenuParent->_nState == MNU_ITEM) {
      // A bar item with no pull-down is a command itself.
      ToCall = ParentMenuItem;
    }
  }
  if (Cont && LOCK == 0) {
    if (MenuActive != nullptr) MenuActive->TurnMenuItem(0);
    if (MenuWindow() != nullptr) Destroy();
    if (ParentMenuItem != 0 && MenuParent != nullptr) {
      MnuWnd = 0;
      MenuParent->TurnMenuItem(0);
    }
    EstadoEnReposo();
    MouseShow();
    // The marks are cleared without repainting, as the items lit on screen were turned dark above.
    for (CMenu* p = MenuBase; p != nullptr; p = p->NextMenu) p->Enabled = 0;
    MenuActive = MenuParent = nullptr;
    ActiveMenuItem = ParentMenuItem = OldActive = OldParent = 0;
    OnMenu = 0;
  }
  return ToCall;
}

namespace {

// Opens the menu with its window, hidden until a pull-down is shown.
bool Activate(CDesk& d, unsigned char lock) {
  // OnMenu is set before Create and taken back if it fails, so the menu never counts as open
  // without its window. The size is 0 because ParentShow places the box later.
  d.OnMenu = 1;
  d.LOCK = lock;
  d.MenuActive = d.MenuParent = nullptr;
  d.ActiveMenuItem = d.ParentMenuItem = 0;
  if (d.Create(" ", WS_MENU, ID_MENU, 0, 0, 0, 0) == 0) {
    beep();
    d.OnMenu = 0;
    d.LOCK = 0;
  }
  return d.OnMenu != 0;
}

}  // namespace

// Opens the menu with LOCK at 0, held by the button; TrackMenu, which OnFly calls next, shows the
// pull-down in the same pass.
void CDesk::PressOnBar() {
  if (OnMenu != 0 || MouseY != kBar || IsMenuHere(MouseX, kBar) == nullptr) return;
  if (!programa::kDiferencias.menuConDialogo && OnDlg != 0) return;
  Activate(*this, 0);
}

void CDesk::TrackMenu() {
  if (OnMenu == 0) return;
  // A hidden box is not under the pointer.
  CWnd* box = MenuWindow();
  const bool outside = box == nullptr || box->FirstMenu != 0 || box->IsHere(MouseX, MouseY) == 0;
  // A press outside a box held open closes the menu. LOCK goes first, since ResetMenu keeps a
  // locked menu open, and its result is dropped so no command runs.
  if (outside && LOCK == 1) {
    LOCK = 0;
    ResetMenu();
    return;
  }
  LOCK = 0;
  MenuSearchStuff(MouseX, MouseY);
}

unsigned char CDesk::MenuKey(unsigned char Code, bool alt) {
  if (Code == 0) return 1;
  if (OnMenu == 0) {
    // F10 opens the first pull-down, as a menu bar's users expect; with a
    // menu open it only closes it (below).
    CMenu* bar = alt                    ? BarItemWithKey(MenuBase, Code)
                 : Code == keys::kF(10) ? BarFrom(MenuBase->NextMenu)
                                        : nullptr;
    if (bar == nullptr || !Activate(*this, 1)) return 1;
    return OpenForKeyboard(*this, bar) ? 1 : 0;
  }
  if (LOCK == 0) return 1;

  MoveMenu(Code);
  if (alt) {
    if (CMenu* bar = BarItemWithKey(MenuBase, Code)) OpenForKeyboard(*this, bar);
  } else if (MenuActive != nullptr) {
    for (CMenu* p = MenuBase->NextMenu; p != nullptr; p = p->NextMenu) {
      if (p->nParent == ParentMenuItem && p->FastKey == Code) {
        Highlight(*this, p);
        MouseShow();
        Code = keys::kEnter;
        break;
      }
    }
  }
  if (Code == keys::kEnter || Code == keys::kSpace) {
    LOCK = 0;
  } else if (ClosesMenu(Code)) {
    if (MenuActive != nullptr) MenuActive->TurnMenuItem(0);
    MenuActive = nullptr;
    ActiveMenuItem = 0;
    LOCK = 0;
    MouseY = 2;
  }
  // The arrows or a bar hot key asked for a pull-down that could not be
  // placed: the menu is held with no box to show.
  const CWnd* box = MenuWindow();
  const bool sinCaja = LOCK == 1 && MenuParent != nullptr && MenuParent->iMenuAlto != 0 &&
                       (box == nullptr || box->FirstMenu != 0);
  return sinCaja ? 0 : 1;
}
