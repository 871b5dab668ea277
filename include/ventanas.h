// The window manager's objects: the common base, windows and the desktop.
#pragma once

#include <cstdint>
#include <memory>

#include "diferencias.h"
#include "leccion.h"
#include "utils.h"

class CMenu;

namespace lecciones {
struct Cuaderno;
struct BorraCuaderno {
  void operator()(Cuaderno* c) const;
};
}  // namespace lecciones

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
// The programs' standing windows: a double frame with a title, the
// window's number, the zoom and minimize boxes and the size grip.
inline constexpr unsigned long WS_STANDARD =
    WS_FRAME | WS_CAPTION | WS_DOUBLEFRAME | WS_NUMBER | WS_ZOOMBOX | WS_MINBOX | WS_SIZEGRIP;
// The style bits choosing colour set n (0 to 15).
constexpr unsigned long WS_COLORSET(unsigned int n) { return static_cast<unsigned long>(n) << 12; }

// ShowWindow codes.
inline constexpr unsigned int SW_HIDE = 1;
inline constexpr unsigned int SW_MINIMIZE = 2;
inline constexpr unsigned int SW_MAXIMIZE = 4;
inline constexpr unsigned int SW_RESTORE = 8;
inline constexpr unsigned int SW_SHOW = 16;

// Window states (CWnd::_nState): where it was placed or moved to,
// minimized, maximized.
inline constexpr std::uint16_t ST_NORMAL = 1;
inline constexpr std::uint16_t ST_MINIMIZED = SW_MINIMIZE;
inline constexpr std::uint16_t ST_MAXIMIZED = SW_MAXIMIZE;

// CWnd::MoveWindow's answers: refused for want of memory (the window is as
// it was); the rectangle was already that one, or the window moved without
// a screen to update; moved, with the screen updated. Passed as bRepaint,
// MW_MOVED asks it to update what the window uncovers and covers without
// painting the window itself.
inline constexpr unsigned char MW_REFUSED = 0;
inline constexpr unsigned char MW_SAME = 1;
inline constexpr unsigned char MW_MOVED = 10;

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
inline constexpr unsigned int ID_AYUDA = 90;  // the help window
inline constexpr unsigned int ID_MENU = 100;

// Menu item kinds.
inline constexpr unsigned int MNU_SEPARATOR = 2;
inline constexpr unsigned int MNU_ITEM = 5;
inline constexpr unsigned int MNU_GRAYED = 9;

// Style of the one window that holds the open pull-down.
inline constexpr unsigned long WS_MENU = 0x3F01;

// A listing a window shows part of, when it is longer (or wider) than the
// window: the window scrolls through it. All 0 in a window that does not
// scroll. The program gives the listing's size each time it draws it; the
// toolkit moves the first row and column shown and marks the frame.
struct Listado {
  int filas = 0;        // rows that scroll
  int columnas = 0;     // cells across; 0: never wider than the window
  int fijas = 0;        // content rows above them that stay (a heading)
  int pie = 0;          // content rows below them that stay
  int pagina = 0;       // rows shown at once where the layout fixes it; 0: as the window shows
  int fila = 0;         // the first row shown, from 0
  int columna = 0;      // the first cell across shown, from 0
  int pasoColumna = 1;  // cells Left and Right move
  // Where Home and End take the first cell across (End: -1 keeps it).
  int columnaInicio = 0;
  int columnaFin = -1;
  // The frame marks where more lies: once the user scrolled the window, or
  // from the start in a window that is new.
  bool marcas = false;
};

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
  unsigned char IsZoomed() const { return _nState == ST_MAXIMIZED ? 1 : 0; }
  void GetWndPos(int& x, int& y, int& nWidth, int& nHeight) const;
  void SetWindowStyle(unsigned long dwStyle);
  // Blanks the content in the window's own colours.
  void Limpia();

  void PaintWindow(unsigned char* screen);
  void Display(unsigned char* screen);
  // Lights (1) or dims (0) the frame as the active window's or another's,
  // repainting it when that changed.
  void Turn(unsigned char bState, unsigned char* screen);
  // Marks the window as being dragged or resized (1: single frame, no close
  // box) or not (0), repainting it when that changed.
  void BM(unsigned char bState);
  unsigned char EnableWindow(unsigned char bEnable, unsigned char* screen);
  unsigned char ShowWindow(unsigned int nCmdShow, unsigned char* screen);
  // Places the window (clipped to columns 1-80 and rows 2-24, at least
  // 16 x 2); answers MW_REFUSED, MW_SAME or MW_MOVED.
  unsigned char MoveWindow(int x, int y, int nWidth, int nHeight, unsigned char bRepaint,
                           unsigned char* screen);
  unsigned int IsHere(int x, int y);
  CWnd* GetNextWindow(unsigned int nFlag) const { return nFlag == 1 ? NextWnd : PrevWnd; }
  // The title as the window draws it: the column before its first
  // character in x0, and how many of its characters show (0: none).
  int SitioTitulo(int& x0) const;
  // The close box shows: the window is active, not moving, and has one.
  bool ConCierre() const;
  // The cell of the content that has the focus while the window is on top
  // (a button, a line of text); 0: the title has it.
  void PonFoco(int x, int y) {
    FocoX = static_cast<std::int16_t>(x);
    FocoY = static_cast<std::int16_t>(y);
  }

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
  std::int16_t FocoX = 0, FocoY = 0;

  // The listing the window scrolls through, and how much of it shows.
  Listado listado;
  int FilasVistas() const;
  int ColumnasVistas() const;
};

// One item of the menu list: the list head (level 0), a bar item (level 1)
// or a pull-down item (level 2). The layout fields are written only by
// CDesk::AdjustMenuUpTo.
class CMenu : public OBJ {
 public:
  CMenu();
  CMenu(const CMenu&) = delete;
  CMenu& operator=(const CMenu&) = delete;

  // _nID when (x, y) lies on the item, else 0.
  unsigned int IsMenuHere(int x, int y) const;
  void PrintItem();
  unsigned char TurnMenuItem(unsigned char On);

  unsigned int GetMenuItemID() const { return _nID; }
  unsigned int GetMenuLevel() const { return _nLevel; }
  unsigned int GetMenuState() const { return _nState; }
  int GetFGColor() const { return FGColor; }
  int GetBGColor() const { return BGColor; }
  void SetMenuItemID(unsigned int nID) { _nID = static_cast<std::uint16_t>(nID); }
  void SetMenuLevel(unsigned int nLevel) { _nLevel = static_cast<std::uint16_t>(nLevel); }
  void SetMenuState(unsigned int nState) { _nState = static_cast<std::uint16_t>(nState); }
  void SetMenuString(const char* rString) { utils::strcpy(Name, rString, sizeof Name); }
  void SetMenuDescription(const char* rString) {
    utils::strcpy(Description, rString, sizeof Description);
  }
  void GetMenuString(char* rString) const { utils::strcpy(rString, Name, 0); }
  void GetMenuDescription(char* rString) const { utils::strcpy(rString, Description, 0); }

  std::uint16_t _nID = 0;
  std::uint16_t _nState = MNU_ITEM;
  std::uint16_t _nLevel = 0;
  char Description[65] = {};
  CMenu* NextMenu = nullptr;
  CMenu* PrevMenu = nullptr;
  unsigned char FastKey = 0;
  unsigned char Enabled = 0;
  std::uint16_t iBlock = 0;
  std::uint16_t nParent = 0;
  std::uint16_t Align = 0;
  std::int16_t iX = 1;
  std::int16_t iY = 1;
  std::int16_t iAncho = 0;
  std::int16_t iMenuAlto = 0;
};

// Moves a window after the pointer, with the cell pressed at (xdif, ydif)
// from its top-left corner under the pointer, never past column 80 or
// row 24: a drag by the title bar.
void SigueAlPuntero(CWnd& w, int xdif, int ydif);

// The desktop.
class CDesk : public OBJ {
 public:
  CDesk();
  ~CDesk();
  CDesk(const CDesk&) = delete;
  CDesk& operator=(const CDesk&) = delete;

  // The program's own members (the client tree, the five boxes, the field
  // chain; miembros.h in the program's folder): made before everything else
  // of the desktop and destroyed after it. This is the one way from the
  // desktop to them.
  programa::MiembrosDesk& Miembros() const { return *miembros_; }
  // Destroys the program's members and makes them again, as at start-up,
  // with no byte of campos's memory in use: a fresh model to replay a
  // lesson into (the program's NuevoModelo calls it). Without memory for
  // them the program beeps and ends with status 1.
  void RehaceMiembros();

  unsigned char Create(const char* WindowName, unsigned long dwStyle, unsigned int nID, int x,
                       int y, int w, int h);
  unsigned char Destroy();
  // Create, giving the window now on top with that identifier, or null when
  // there was no memory for it (Create beeped).
  CWnd* Abre(const char* WindowName, unsigned long dwStyle, unsigned int nID, int x, int y, int w,
             int h);
  unsigned char BringWindowToTop(unsigned int nID);
  // The window on top goes to the bottom of the stack, just above the
  // root, and the one below it becomes the active one (nothing with fewer
  // than two windows open).
  void BajaAlFondo();
  // The open window with identifier nID (the root is not one), or null.
  CWnd* Ventana(unsigned int nID) const;
  // Paints the active window; the root is never painted.
  void PintaActiva();
  // Paints every window again, from the bottom of the stack to the top,
  // with what its content holds now: what a change to the contents of
  // windows under others ends with.
  void RepintaVentanas();
  unsigned char Cascade();
  [[noreturn]] static void Terminate(char Code);
  // Fills rows 2 to 24 with the desktop's background.
  void PintaFondo();
  // Closes the About box (or a dialog) wherever it lies, and ends the
  // dialog state; nothing when none is open.
  void CierraDialogo();

  // One pass of the event loop: 1 to go on, 0 to end the program.
  unsigned char OnFly();
  // Runs command nID: 0 to end the program, 1 otherwise.
  unsigned char MenuAccion(unsigned int nID);

  // The menu list.
  unsigned char CreateMenu(unsigned int nFlags, unsigned int nNewID, const char* NewItem = "&Menu",
                           const char* NewDesc = "Descripcion del menu!", unsigned int nLevel = 1,
                           unsigned int Align = 1);
  unsigned char InsertMenu(unsigned int nPosition, unsigned int nFlags, unsigned int nNewID,
                           const char* NewItem = "Menu",
                           const char* NewDesc = "Descripcion del menu!", unsigned int nLevel = 2);
  unsigned char DestroyMenu(unsigned int nID, unsigned int nFlags);
  unsigned char AdjustMenuUpTo(unsigned int nID);

  // The bar, the pull-downs and their navigation.
  CMenu* IsMenuHere(int x, int y) const;
  void PaintMenu();
  unsigned char ParentShow(CMenu* MenuAux);
  unsigned char MoveMenu(unsigned char Where);
  unsigned char MenuSearchStuff(int x, int y);
  unsigned int ResetMenu();

  // What the event loop asks of the menu. A press of the left button on
  // the bar opens it for the mouse; while the button is held the open menu
  // follows the pointer; a key drives a menu held for the keyboard or opens
  // one by Alt and a bar hot key (0 when its pull-down cannot be placed).
  void PressOnBar();
  void TrackMenu();
  unsigned char MenuKey(unsigned char Code, bool alt);
  // The menu window while the menu is active, else null.
  CWnd* MenuWindow() const;

  // The cell (1-based) that has the focus when no text cursor shows: the
  // lit pull-down item or the open bar item, else the window on top (the
  // cell it asked for, or its title), else the first bar item. The
  // terminal cursor rests there, hidden, after every flush.
  void Foco(int& x, int& y) const;

  // Scrolls the listing of the window on top by a key (the arrows, PgUp,
  // PgDn, Home, End) or by wheel notches (negative: up); false when the
  // window on top has no listing, so the key is not for it.
  bool Desplaza(unsigned char tecla);
  bool DesplazaRueda(int muescas);
  // Draws the listing of `w` into its content from where it is scrolled
  // to (from its new end when it got shorter); nothing for a window
  // without one.
  void DibujaListado(CWnd& w);

  // The status line as the menu leaves it at rest (blank, with the key
  // hints in the programs that show them), and blank from column 10 while
  // a dialog is up; columns 1 to 9 keep the status element.
  void EstadoEnReposo();
  void BorraEstado();
  // Rewrites the clock of the status line when its text changed (in the
  // program that has one), and the mark of step mode where it went: what
  // every loop keeps up to date on the status line.
  void PintaReloj();

  // Bytes of campos's simulated memory in use, and the count the status
  // line last showed (the event loop draws the free bytes in campos).
  std::int16_t Mem = 0;
  std::int16_t MemOld = 0;
  std::uint16_t nTopWindow = 0;  // identifier of the window on top (0: none)
  CWnd* WndBase = nullptr;       // the root of the window stack, never shown
  CWnd* WndActiva = nullptr;     // the window on top: the active one
  CMenu* MenuBase = nullptr;     // the head of the menu list (level 0)
  // While the list is built, the item last added or removed: where the
  // next one goes.
  CMenu* MenuActivo = nullptr;

  // The menu's state. OnMenu: the menu is open (its window exists, maybe
  // hidden). LOCK: it is held for the keyboard (a bar hot key, or a click
  // on the bar), so keys drive it and the pointer does not; 0 when the
  // mouse drives it. MenuParent/ParentMenuItem: the lit bar item and its
  // identifier (0: none); MenuActive/ActiveMenuItem: the lit pull-down
  // item (0: none). OldParent: the bar item whose pull-down shows, so that
  // asking for it again does nothing; OldActive follows ActiveMenuItem
  // (nothing reads it).
  unsigned char OnMenu = 0;
  unsigned char LOCK = 0;
  CMenu* MenuParent = nullptr;
  std::uint16_t ParentMenuItem = 0;
  CMenu* MenuActive = nullptr;
  std::uint16_t ActiveMenuItem = 0;
  std::uint16_t OldParent = 0;
  std::uint16_t OldActive = 0;
  // A pull-down box has been shown since the menu opened (kept for its
  // name; nothing reads it).
  unsigned char MnuWnd = 0;
  // A dialog (the About box, a modal dialog) is up: ID_DIALOGO is open.
  unsigned char OnDlg = 0;
  // MoveWindow's answer to the last resize step (MW_MOVED: the content is
  // drawn again).
  unsigned char Dif = 0;

  // What the event loop keeps from one pass to the next.
  std::uint16_t LBON = 0;           // the press of the left button was hit-tested
  std::uint16_t LBONLOCK = 0;       // the press raised a window by its frame: move it
  std::uint16_t Accion = 0;         // hit-test code of the press being carried out
  std::int16_t XDif = 0, YDif = 0;  // pointer relative to the window pressed
  // Columns between the pointer and the bottom-right corner when that
  // corner's resize started beside it, kept for the whole drag.
  std::int16_t XEsquina = 0;
  char Reloj[9] = {};  // the clock text written last

  // The records of what was done to the program's data since the start.
  leccion::Leccion leccion;
  // What the desktop keeps of its lesson besides its lines: the file it
  // came from, what undo brings back, the session kept on disk
  // (lecciones.h); made when first needed.
  std::unique_ptr<lecciones::Cuaderno, lecciones::BorraCuaderno> cuaderno;
  // While a lesson is replayed in bulk the listings are not drawn (the
  // replay draws every window's once it is over).
  bool listadosEnEspera = false;

  // Step by step (paso_a_paso.h): on, each operation is shown as its steps
  // first; the speed they play at (0 to pasoapaso::kVelocidades - 1).
  bool pasoAPaso = false;
  int velocidad = 1;
  bool enPasos = false;  // an operation's steps are being shown
  // An opened lesson played step by step: the record shown (from 1) and how
  // many it has; 0 while none is.
  int registro = 0, registros = 0;
  // The user asked, inside a command, for the program to end: it ends once
  // the command is over.
  bool terminar = false;

 private:
  programa::MiembrosDesk* miembros_ = nullptr;

  unsigned char ComandoDeTecla(unsigned char Code, bool alt);
  void PrimeraPulsacion();
  void Arrastra();
  void Redimensiona(unsigned int esquina, int x, int y);
  // Places the active window at a new rectangle and, when it moved or
  // changed its size, draws its contents again for that size (the
  // program's windows that rebuild theirs) and paints it.
  void ColocaActiva(int x, int y, int w, int h);
  // The keys that do by keyboard what the mouse does to the windows: the
  // next window (F6) and the previous one (Shift+F6) to the top, moving
  // and resizing the active one (Ctrl+F5), and the help window
  // (Shift+F1); false for any other key.
  bool TeclaDeVentanas(unsigned char Code);
  void SiguienteVentana();
  void VentanaAnterior();
  void AjustaConTeclado();
  void CambiaZoom();
  // Maximizes, minimizes or restores the active window (a ShowWindow
  // code); where the program's table asks for it, its contents are then
  // rebuilt for its new size.
  void CambiaEstado(unsigned int nCmdShow);
  // The program rebuilds the active window's contents for its size, by its
  // identifier, and the window is painted.
  void RehaceContenido();
  void CierraTodas();
  void Redibuja();
};
