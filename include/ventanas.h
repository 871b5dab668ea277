// The window manager's objects: the common base, windows and the desktop.
#pragma once

#include <cstdint>

#include "programa.h"
#include "utils.h"

class CMenu;
class Nodo;

// Window style bits (the top four bits select a colour set).
inline constexpr unsigned long WS_FRAME = 0x0001;
inline constexpr unsigned long WS_CAPTION = 0x0002;
inline constexpr unsigned long WS_BLOCKFRAME = 0x0004;
inline constexpr unsigned long WS_DOUBLEFRAME = 0x0008;
inline constexpr unsigned long WS_NUMBER = 0x0010;
inline constexpr unsigned long WS_ZOOMBOX = 0x0020;
inline constexpr unsigned long WS_MINBOX = 0x0040;
inline constexpr unsigned long WS_SIZEGRIP = 0x0080;
inline constexpr unsigned long WS_NOCLOSE = 0x0100;
inline constexpr unsigned long WS_SHADOW = 0x0200;
inline constexpr unsigned long WS_FIXED = 0x0400;
inline constexpr unsigned long WS_POPUP = 0x0800;

// ShowWindow codes.
inline constexpr unsigned int SW_HIDE = 1;
inline constexpr unsigned int SW_MINIMIZE = 2;
inline constexpr unsigned int SW_MAXIMIZE = 4;
inline constexpr unsigned int SW_RESTORE = 8;
inline constexpr unsigned int SW_SHOW = 16;

// Hit-test codes of CWnd::IsHere. A resize code has bit 0x0002 and the
// corner's number in its top four bits.
inline constexpr unsigned int HT_NOWHERE = 0x0000;
inline constexpr unsigned int HT_CAPTION = 0x0001;
inline constexpr unsigned int HT_SIZE = 0x0002;
inline constexpr unsigned int HT_ZOOM = 0x0004;
inline constexpr unsigned int HT_MINIMIZE = 0x0008;
inline constexpr unsigned int HT_CLOSE = 0x0010;
inline constexpr unsigned int HT_RAISE = 0x0020;
inline constexpr unsigned int HT_RAISEMOVE = 0x0040;
inline constexpr unsigned int HT_RESTORE = 0x0080;
inline constexpr unsigned int HT_CLIENT = 0x0100;
inline constexpr unsigned int HT_SIZE_TL = 0x1002;
inline constexpr unsigned int HT_SIZE_TR = 0x2002;
inline constexpr unsigned int HT_SIZE_BL = 0x3002;
inline constexpr unsigned int HT_SIZE_BR = 0x4002;

// Identifiers every program shares.
inline constexpr unsigned int ID_DIALOGO = 50;
inline constexpr unsigned int ID_MENU = 100;

class OBJ {
 public:
  unsigned char* screen = nullptr;  // kept for its name; nothing uses it
  std::int16_t BGColor = 0;
  std::int16_t FGColor = 0;
  std::int16_t FGColorSecond = 0;
  std::int16_t BGColorSecond = 0;
  unsigned char Activo = 0;
  char Name[30] = {};
};

class CWnd : public OBJ {
 public:
  CWnd();
  ~CWnd();
  CWnd(const CWnd&) = delete;
  CWnd& operator=(const CWnd&) = delete;

  unsigned char IsOK() const { return WndOK; }
  unsigned int GetWindowID() const { return _nID; }
  void SetWindowID(unsigned int nID) { _nID = static_cast<std::uint16_t>(nID); }
  void SetWindowText(const char* String);
  unsigned char IsWindowEnabled() const { return Enabled; }
  unsigned char IsZoomed() const { return _nState == 4 ? 1 : 0; }
  void GetWndPos(int& x, int& y, int& nWidth, int& nHeight) const;
  void SetWindowStyle(unsigned long dwStyle);

  void PaintWindow(unsigned char* screen);
  void Display(unsigned char* screen);
  void Turn(unsigned char bState, unsigned char* screen);
  void BM(unsigned char bState);
  unsigned char EnableWindow(unsigned char bEnable, unsigned char* screen);
  unsigned char ShowWindow(unsigned int nCmdShow, unsigned char* screen);
  unsigned char MoveWindow(int x, int y, int nWidth, int nHeight, unsigned char bRepaint,
                           unsigned char* screen);
  unsigned int IsHere(int x, int y);
  CWnd* GetNextWindow(unsigned int nFlag) const { return nFlag == 1 ? NextWnd : PrevWnd; }

  std::int16_t ioX, ioY;
  std::int16_t BefX, BefY;
  std::int16_t ioAncho, ioAlto;
  std::int16_t BefAncho, BefAlto;
  unsigned char Enabled;
  std::uint16_t _nCmdShow;
  std::uint16_t _nState;
  std::uint16_t _nID;
  unsigned char WndOK;
  unsigned char bActiva;
  unsigned char bMoving;
  std::uint32_t _dwStyle;
  unsigned char* WndBack;
  unsigned char* Contenido;
  unsigned char FirstMenu;
  std::int16_t iX, iY;
  std::int16_t iAncho, iAlto;
  std::int16_t PlusShadowX, PlusShadowY;
  std::int16_t PlusX;
  CWnd* NextWnd;
  CWnd* PrevWnd;
};

// The desktop. The program's own data members come from programa.h: as a
// base they are built before everything else and destroyed last.
class CDesk : public programa::MiembrosDesk, public OBJ {
 public:
  CDesk();
  ~CDesk();
  CDesk(const CDesk&) = delete;
  CDesk& operator=(const CDesk&) = delete;

  unsigned char Create(const char* WindowName, unsigned long dwStyle, unsigned int nID, int x,
                       int y, int w, int h);
  unsigned char Destroy();
  unsigned char BringWindowToTop(unsigned int nID);
  unsigned char Cascade();
  [[noreturn]] static void Terminate(char Code);

  Nodo* NBase = nullptr;
  Nodo* NTope = nullptr;
  std::int16_t Campos = 0;
  std::int16_t Mem = 0;
  std::int16_t CamposOld = 0;
  std::int16_t MemOld = 0;
  std::uint16_t nTopWindow = 0;
  CWnd* WndBase = nullptr;
  CWnd* WndActiva = nullptr;
  CMenu* MenuBase = nullptr;
  CMenu* MenuActivo = nullptr;
  std::uint16_t ActiveMenuItem = 0;
  std::uint16_t ParentMenuItem = 0;
  std::uint16_t OldParent = 0;
  std::uint16_t OldActive = 0;
  CMenu* MenuActive = nullptr;
  CMenu* MenuParent = nullptr;
  unsigned char MnuWnd = 0;
  unsigned char OnMenu = 0;
  unsigned char LOCK = 0;
  unsigned char OnDlg = 0;
  unsigned char Dif = 0;
};
