// Window construction, destruction, style and accessors.
#include "ventanas.h"

using utils::kBytesPantalla;
using utils::LlenaCeldas;
using utils::NuevoArray;

// Sets up a text window's geometry, colours and two heap buffers, and releases them at the end.
// WndOK records whether both allocations succeeded. A style word later picks the palette and
// shadow offsets, then wipes the content, so anything drawn before SetWindowStyle is lost.
CWnd::CWnd()
    : ioX(1),
      ioY(2),
      BefX(1),
      BefY(2),
      ioAncho(50),
      ioAlto(15),
      BefAncho(50),
      BefAlto(15),
      Enabled(0),
      _nCmdShow(0),
      _nState(0),
      _nID(0),
      WndOK(0),
      bActiva(0),
      bMoving(0),
      _dwStyle(0),
      WndBack(nullptr),
      Contenido(nullptr),
      FirstMenu(0),
      iX(1),
      iY(2),
      iAncho(50),
      iAlto(15),
      PlusShadowX(0),
      PlusShadowY(0),
      PlusX(0),
      NextWnd(nullptr),
      PrevWnd(nullptr) {
  FGColor = 15;
  BGColor = 1;
  FGColorSecond = 7;
  Contenido = NuevoArray<unsigned char>(kBytesPantalla);
  // Two bytes a cell: the initial 50 by 15 window takes 1500.
  WndBack = NuevoArray<unsigned char>(static_cast<std::size_t>(iAncho * iAlto * 2));
  if (Contenido != nullptr && WndBack != nullptr) {
    WndOK = 1;
  } else {
    // One allocation may have succeeded; nulling both pointers afterwards keeps the destructor
    // from freeing it twice.
    delete[] Contenido;
    delete[] WndBack;
    Contenido = WndBack = nullptr;
    WndOK = 0;
  }
}

CWnd::~CWnd() {
  // A popup that was never shown, or was hidden again, saved nothing.
  if (Enabled == 1 && FirstMenu == 0) ShowWindow(SW_HIDE, utils::Pantalla());
  delete[] WndBack;
  delete[] Contenido;
}

void CWnd::SetWindowText(const char* String) { utils::strcpy(Name, String, 30); }

void CWnd::GetWndPos(int& x, int& y, int& nWidth, int& nHeight) const {
  x = iX;
  y = iY;
  nWidth = iAncho;
  nHeight = iAlto;
}

namespace {

struct ColourSet {
  std::int16_t bg, fg, fgSecond;
};

ColourSet coloursFor(unsigned long dwStyle) {
  // The top four bits form one number, not separate flags: 0x3000 is its own set, not 0x1000 plus
  // 0x2000.
  switch (dwStyle & 0xF000) {
    case 0x1000:
      return {4, 15, 7};
    case 0x2000:
      return {3, 15, 1};
    case 0x3000:
      return {7, 0, 0};
    case 0x4000:
      if (programa::kDiferencias.conjunto4000) return {7, 15, 0};
      break;
    default:
      break;
  }
  return {1, 15, 7};
}

}  // namespace

void CWnd::SetWindowStyle(unsigned long dwStyle) {
  PlusShadowX = (dwStyle & WS_SHADOW) != 0 ? 2 : 0;
  PlusShadowY = (dwStyle & WS_SHADOW) != 0 ? 1 : 0;
  PlusX = (dwStyle & WS_POPUP) != 0 ? 1 : 0;
  // Must follow the offsets: a popup without WS_FIXED keeps its shadow and PlusX, but stores style
  // 0 and takes the default colours.
  if ((dwStyle & WS_POPUP) != 0 && (dwStyle & WS_FIXED) == 0) dwStyle = 0;
  const ColourSet c = coloursFor(dwStyle);
  BGColor = c.bg;
  FGColor = c.fg;
  FGColorSecond = c.fgSecond;
  _dwStyle = static_cast<std::uint32_t>(dwStyle & 0x0FFF);
  Limpia();
}

void CWnd::Limpia() {
  // Background goes in the high four bits: 1 and 15 give 31.
  LlenaCeldas(Contenido, ' ', static_cast<unsigned char>(BGColor * 16 + FGColor));
}
