// The "Ayuda" window: the program's help laid out once, in the window's
// colours, the headings and the entries' terms picked out.
#include "ventana_ayuda.h"

#include "ayuda.h"
#include "navegador.h"
#include "ventanas.h"

using namespace utils;

namespace {

// The text runs to this many characters, after a blank column.
constexpr int kAncho = 72;

// As a terminal shows it, or a web page.
const std::vector<ayuda::Linea>& Lineas() {
  static const std::vector<ayuda::Linea> terminal =
      ayuda::LineasDeVentana(ayuda::DelPrograma(), kAncho, ayuda::kVentanaTerminal);
  static const std::vector<ayuda::Linea> pagina =
      ayuda::LineasDeVentana(ayuda::DelPrograma(), kAncho, ayuda::kVentanaPagina);
  return navegador::EnNavegador() ? pagina : terminal;
}

}  // namespace

const ayuda::Documento& ayuda::DelPrograma() {
  static const Documento d = [] {
    Documento doc;
    std::string error;
    if (!Lee(programa::kDiferencias.nombre, kTextoComun, kTextoPrograma, doc, error)) {
      doc = Documento{programa::kDiferencias.nombre, {}, {}, {}};
      doc.secciones.push_back(Seccion{"error",
                                      kVentana | kUso,
                                      {"Ayuda", "Help"},
                                      {{{}, kVentana | kUso, {}, {error, error}}}});
    }
    return doc;
  }();
  return d;
}

void AbreAyuda(CDesk& d) {
  d.CierraDialogo();
  constexpr unsigned long kEstilo =
      WS_FRAME | WS_CAPTION | WS_DOUBLEFRAME | WS_ZOOMBOX | WS_MINBOX | WS_SIZEGRIP;
  CWnd* w = d.Abre("Ayuda", kEstilo, ID_AYUDA, 3, 3, 76, 20);
  if (w == nullptr) return;
  d.DibujaListado(*w);
  w->PaintWindow(Pantalla());
}

void DibujaAyuda(CDesk&, CWnd& w) {
  const std::vector<ayuda::Linea>& lineas = Lineas();
  Listado& v = w.listado;
  v.filas = static_cast<int>(lineas.size());
  v.columnas = 1 + kAncho;
  w.Limpia();
  for (int y = 1; y <= kLineas; ++y) {
    const std::size_t i = static_cast<std::size_t>(v.fila + y - 1);
    if (i >= lineas.size()) break;
    const ayuda::Linea& l = lineas[i];
    for (std::size_t j = 0; j < l.texto.size(); ++j) {
      const int color = l.titulo ? YELLOW : static_cast<int>(j) < l.termino ? LIGHTCYAN : WHITE;
      print(2 + static_cast<int>(j) - v.columna, y, l.texto[j], color, w.BGColor, w.Contenido);
    }
  }
}
