// The menu list: items, declaring, inserting and removing them, and the
// layout pass that stores in every item where it is drawn.
#include <cstring>

#include "ventanas.h"

using namespace utils;

CMenu::CMenu() {
  FGColor = BLACK;
  FGColorSecond = RED;
  BGColor = LIGHTGRAY;
  BGColorSecond = GREEN;
}

unsigned int CMenu::IsMenuHere(int x, int y) const {
  return y == iY && x >= iX && x < iX + iAncho ? _nID : 0;
}

namespace {

CMenu* Find(CMenu* head, unsigned int nID) {
  for (CMenu* p = head; p != nullptr; p = p->NextMenu)
    if (p->_nID == nID) return p;
  return nullptr;
}

// The n-th item after the head (1 = the first), or null.
CMenu* AtPosition(CMenu* head, unsigned int n) {
  if (n == 0) return nullptr;
  CMenu* p = head->NextMenu;
  for (; p != nullptr && n > 1; --n) p = p->NextMenu;
  return p;
}

// The item that a position (flags 2: 1 = the first item) or an identifier
// names; the head is never one. A missing identifier beeps, a position
// outside the list does not.
CMenu* Locate(CMenu* head, unsigned int n, unsigned int nFlags) {
  if (nFlags == MNU_SEPARATOR) return AtPosition(head, n);
  CMenu* item = Find(head->NextMenu, n & 0xFFFF);
  if (item == nullptr) beep();
  return item;
}

// A new item for identifier nID, or null, with a beep, when the identifier
// is taken (0 is the head's) or memory ran out.
CMenu* MakeItem(CMenu* head, unsigned int nID) {
  CMenu* item = Find(head, nID & 0xFFFF) == nullptr ? Nuevo<CMenu>() : nullptr;
  if (item == nullptr) beep();
  return item;
}

// The scan code of a text's hot key: the character after the last "&".
unsigned char HotKey(const char* text, bool bar) {
  unsigned char key = 0;
  bool armed = false;
  for (; *text != '\0'; ++text) {
    if (*text == '&') {
      armed = true;
    } else if (armed) {
      key = To_Scan_Code(static_cast<unsigned char>(*text), bar ? 1 : 0);
      armed = false;
    }
  }
  return key;
}

}  // namespace

unsigned char CDesk::CreateMenu(unsigned int nFlags, unsigned int nNewID, const char* NewItem,
                                const char* NewDesc, unsigned int nLevel, unsigned int Align) {
  MenuActivo = MenuBase;
  while (MenuActivo->NextMenu != nullptr) MenuActivo = MenuActivo->NextMenu;
  CMenu* item = MakeItem(MenuBase, nNewID);
  if (item == nullptr) return 0;
  item->Align = static_cast<std::uint16_t>(Align);
  item->SetMenuItemID(nNewID);
  item->SetMenuLevel(nLevel);
  item->SetMenuState(nFlags);
  item->SetMenuDescription(NewDesc);

  // Pull-down texts are padded to 9 characters, "&" counted, so that every
  // pull-down box is at least as wide as a window can be narrow.
  item->SetMenuString(NewItem);
  if (nLevel != 1) {
    std::size_t n = std::strlen(item->Name);
    while (n < 9) item->Name[n++] = ' ';
    item->Name[n] = '\0';
  }
  item->FastKey = HotKey(NewItem, nLevel == 1);

  item->PrevMenu = MenuActivo;
  MenuActivo->NextMenu = item;
  MenuActivo = item;
  AdjustMenuUpTo(item->_nID);
  return 1;
}

unsigned char CDesk::InsertMenu(unsigned int nPosition, unsigned int nFlags, unsigned int nNewID,
                                const char* NewItem, const char* NewDesc, unsigned int nLevel) {
  if (MenuBase->NextMenu == nullptr) return 0;
  CMenu* ref = Locate(MenuBase, nPosition, nFlags);
  if (ref == nullptr) return 0;
  CMenu* item = MakeItem(MenuBase, nNewID);
  if (item == nullptr) return 0;
  item->SetMenuItemID(nNewID);
  item->SetMenuLevel(nLevel);
  item->SetMenuString(NewItem);
  item->SetMenuDescription(NewDesc);
  item->SetMenuState(nFlags);
  item->Align = 1;

  item->PrevMenu = ref->PrevMenu;
  item->NextMenu = ref;
  ref->PrevMenu->NextMenu = item;
  ref->PrevMenu = item;
  MenuActivo = item;
  AdjustMenuUpTo(item->_nID);
  return 1;
}

unsigned char CDesk::DestroyMenu(unsigned int nID, unsigned int nFlags) {
  if (MenuBase->NextMenu == nullptr) return 0;
  CMenu* item = Locate(MenuBase, nID, nFlags);
  if (item == nullptr) return 0;
  CMenu* next = item->NextMenu;
  item->PrevMenu->NextMenu = next;
  if (next != nullptr) next->PrevMenu = item->PrevMenu;
  delete item;
  MenuActivo = next != nullptr ? next : MenuBase;
  if (next != nullptr) AdjustMenuUpTo(next->_nID);
  return 1;
}

namespace {

// Block numbers: every bar item opens a block, and so does the first
// item of a run of another level. Items behind nID keep theirs. Gives the
// item nID, or null, with a beep, when the list has none.
CMenu* NumeraBloques(CMenu* first, unsigned int nID) {
  std::uint16_t Block = 0, OldLevel = 1;
  const auto number = [&](CMenu* p) {
    if (p->_nLevel != OldLevel || p->_nLevel == 1) ++Block;
    OldLevel = p->_nLevel;
    p->iBlock = Block;
  };
  CMenu* item = first;
  for (;; item = item->NextMenu) {
    if (item->_nID == (nID & 0xFFFF)) {
      number(item);
      return item;
    }
    if (item->NextMenu == nullptr) {
      beep();
      return nullptr;
    }
    number(item);
  }
}

// The pull-down holding the item: one width, consecutive rows from 3,
// the owner's identifier and, for separators, its description.
void ColocaDesplegable(CMenu* first, const CMenu* item) {
  const std::uint16_t B = item->iBlock;
  CMenu* start = first;
  while (start->iBlock != B) start = start->NextMenu;
  CMenu* owner = start->PrevMenu;
  std::int16_t Ancho = item->iAncho;
  for (CMenu* p = start; p != nullptr && p->iBlock == B; p = p->NextMenu)
    if (p->iAncho > Ancho) Ancho = p->iAncho;
  std::int16_t row = 3, count = 0;
  for (CMenu* p = start; p != nullptr && p->iBlock == B; p = p->NextMenu) {
    if (p->_nState == MNU_SEPARATOR) p->SetMenuDescription(owner->Description);
    p->iY = row++;
    p->iAncho = Ancho;
    p->nParent = owner->_nID;
    ++count;
  }
  owner->iMenuAlto = static_cast<std::int16_t>(3 + count);
}

// Columns. Left-aligned bar items follow each other from column 2,
// right-aligned ones end at column 79; a pull-down starts one column
// right of its bar item's first cell (left) or last cell (right), and is
// pulled back when its box would pass column 79.
void ColocaColumnas(CMenu* first) {
  int BaseRX = 80;
  for (CMenu* p = first; p != nullptr; p = p->NextMenu)
    if (p->_nLevel == 1 && p->Align == 2) BaseRX -= p->iAncho;
  int BaseX = 2, OldBaseAncho = 0, BaseX1 = 0;
  for (CMenu* p = first; p != nullptr; p = p->NextMenu) {
    if (p->_nLevel == 1 && p->Align == 1) {
      if (p->iBlock > 1) BaseX += OldBaseAncho;
      OldBaseAncho = p->iAncho;
      if (BaseX + p->iAncho > 80) beep();
      p->iX = static_cast<std::int16_t>(BaseX);
      BaseX1 = BaseX;
    } else if (p->_nLevel == 1) {
      p->iX = static_cast<std::int16_t>(BaseRX);
      BaseX1 = BaseRX + p->iAncho;
      BaseRX += p->iAncho;
    } else {
      int column = BaseX1 + 1;
      if (column + p->iAncho + 4 > 80) column = 77 - p->iAncho;
      p->iX = static_cast<std::int16_t>(column);
    }
  }
}

}  // namespace

unsigned char CDesk::AdjustMenuUpTo(unsigned int nID) {
  CMenu* const first = MenuBase->NextMenu;
  if (first == nullptr) return 0;
  CMenu* item = NumeraBloques(first, nID);
  if (item == nullptr) return 0;
  item->iAncho = static_cast<std::int16_t>(utils::strlen(item->Name) + 2);
  if (item->_nLevel == 1) item->iY = 1;
  if (item->_nLevel != 1) ColocaDesplegable(first, item);
  ColocaColumnas(first);
  return 1;
}
