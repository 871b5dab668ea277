// The About box of every program.
#include "acerca.h"

#include "ventanas.h"

using namespace utils;

void AcercaDe(CDesk& d, std::span<const LineaAcerca> lineas) {
  if (d.OnDlg == 1) return;
  MouseHide();
  CWnd* a = d.Abre("Acerca de...", 0x3204, ID_DIALOGO, 20, 6, 40, 12);
  if (a == nullptr) return;
  // The focus is on the first line of text, the highest.
  const LineaAcerca* primera = nullptr;
  for (const LineaAcerca& l : lineas) {
    print(l.x, l.y, l.texto, l.color, LIGHTGRAY, a->Contenido);
    if (primera == nullptr || l.y < primera->y || (l.y == primera->y && l.x < primera->x))
      primera = &l;
  }
  // Where help is, on the one row of the credits every box leaves free.
  print(10, 9, creditos::kDondeAyuda, BLUE, LIGHTGRAY, a->Contenido);
  if (primera != nullptr) a->PonFoco(primera->x, primera->y);
  a->PaintWindow(Pantalla());
  MouseShow();
  d.OnDlg = 1;
}

// Each name gets a line of its own behind `vineta`; with no names the text ends after the group.
std::string TextoDespedida(const char* tema, const char* fecha,
                           std::span<const char* const> nombres, const char* vineta) {
  std::string texto = std::string("\n  ") + creditos::kInstitucion + "\n  " + tema +
                      "\n  Estructuras de Datos   " + fecha + "\n\n  " + creditos::kGrupo;
  for (const char* n : nombres) texto += std::string("\n  ") + vineta + n;
  return texto + '\n';
}
