// Long random use of arboles through the real event loop and its modal
// dialogs: the user of paseo.h at the desktop, who also chooses the
// program's commands by their keys; inside the form, names (often one the
// tree holds), addresses, codes, prices and quantities that fit or not,
// invoice numbers (held, not held and not valid), Tab, Enter, Esc,
// Backspace, Alt with the buttons' letters and others, keys without a
// character, clicks on the fields, the buttons, the close box and outside,
// and drags by the title bar; inside the message box, the keys that close
// it and others, clicks and drags. Now and then an allocation is refused.
// The watcher checks every event, inside the dialogs too, where the
// program waits for the next one. A walk is fixed by its seed.
//
// The short walks run with the tests. The long walk is disabled there; it
// runs on its own (`make soak`) and prints what it went through:
//   SOAK_EVENTOS   events in all (1000000 by default)
//   SOAK_SEMILLA   first seed (1001 by default); each seed walks 50000 events
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "comandos.h"
#include "operaciones.h"
#include "paseo.h"
#include "recorridos.h"
#include "repeticion.h"
#include "teclado.h"
#include "vigia.h"

namespace keys = plat::keys;

namespace {

using vigia::Cambio;

struct Cifras : EventosConDialogos {
  std::map<std::string, long> dialogos;  // by title, and a message by its first line too
  std::array<long, std::size(vigia::kNombreCambio)> cambios{};
  long rotaciones = 0;  // removals of the newest of three or more, which reorder the list
  long clientesMax = 0, facturasMax = 0;
  long recorridos = 0;  // events after which the tree window showed a walk's numbers
};

// Texts the user types, by what the field asks for.
constexpr const char* kNombres[] = {
    "Ana",
    "ana",
    "Perez",
    "Alba",
    "Zamora",
    "Zoe",
    "Juan Perez",
    "Lopez",
    "Mu\xA4oz",
    "B",
    "Nombre de cuarenta caracteres exactos...",
    "Un nombre que no cabe en los cuarenta caracteres",
};
constexpr const char* kDirecciones[] = {"Reforma 1", "Calle 5", "x",
                                        "Avenida de los Insurgentes Sur 1234"};
constexpr const char* kCodigos[] = {"T-1", "A", "X99", "clave larga"};
constexpr const char* kDescripciones[] = {"Tornillo", "Clavo de 3 pulgadas", "d"};
constexpr const char* kPrecios[] = {"1.5", "0.05",  "10",          "42949672.96", "abc",
                                    ".",   "0.125", "99999999999", "42949672.95", "4294.97"};
constexpr const char* kCantidades[] = {"3", "0", "32767", "32768", "2.5", "100", "10000"};
constexpr const char* kNumerosMalos[] = {"0",  "abc",   "65537", "-1",     " 7",
                                         "+3", "99999", "32768", "-32769", "007x"};

// The form's fields: the content row each is on, and the column its text
// starts at.
struct CampoForma {
  int fila, inicio;
};
constexpr CampoForma kCampos[] = {{6, 3}, {9, 3}, {12, 5}, {12, 32}};

class Paseo : public PaseoConDialogos<Cifras> {
 public:
  using PaseoConDialogos::PaseoConDialogos;

 private:
  void Lee() override {
    vigia::Arbol a;
    ASSERT_EQ(vigia::Lee(*s_->desk, a), "");
    modelo_ = a;
  }

  void Revisa(bool enDialogo) override {
    const vigia::Arbol antes = modelo_;
    const Cambio k = vigia::Revisa(*s_, modelo_, pulsado_, enDialogo);
    grabacion_.Sigue(*s_->desk, vigia::LeeReplica(*s_->desk));
    ++c_->cambios[static_cast<std::size_t>(k)];
    if (k == Cambio::kBorrada)
      for (std::size_t i = 0; i < antes.clientes.size(); ++i) {
        const auto& f = antes.clientes[i].facturas;
        c_->rotaciones +=
            f.size() > 2 && modelo_.clientes[i].facturas == vigia::Sin(f, f.size() - 1);
      }
    // The tree window counts the clients there are (a new client raises
    // it and draws it again), or names the walk it numbers them in.
    if (const CWnd* w = s_->desk->Ventana(arboles::kArbol); w != nullptr && !enDialogo) {
      const arboles::Recorrido r = s_->desk->Miembros().recorrido;
      const bool cuenta = r == arboles::Recorrido::kNinguno;
      const std::string pie =
          cuenta ? "Clientes: " : arboles::NombreRecorrido(r) + std::string(":");
      bool visto = false;
      for (int y = 1; y < plat::kRows && !visto; ++y) {
        const std::string fila = TextoEn(w->Contenido, y, 1, plat::kCols - 2);
        const std::size_t en = fila.find(pie);
        if (en == std::string::npos) continue;
        visto = true;
        if (cuenta) {
          EXPECT_EQ(std::atoi(fila.c_str() + en + 10), static_cast<int>(modelo_.clientes.size()))
              << "the tree window's count";
        }
      }
      EXPECT_TRUE(visto) << "the tree window's last row: " << pie;
      c_->recorridos += !cuenta;
    }
    long facturas = 0;
    for (const vigia::Cliente& c : modelo_.clientes)
      facturas += static_cast<long>(c.facturas.size());
    c_->clientesMax = std::max<long>(c_->clientesMax, static_cast<long>(modelo_.clientes.size()));
    c_->facturasMax = std::max(c_->facturasMax, facturas);
  }

  // What the session did is done again from its lesson.
  void Graba() override { grabacion_.Sigue(*s_->desk, vigia::LeeReplica(*s_->desk)); }
  void Reproduce() override {
    grabacion_.Reproduce(
        arboles::RepiteLinea,
        vigia::LeeReplica, c_->repetidas);
  }

  // At the desktop, often one of the program's commands by its keys: Alt
  // and the bar item's letter, then the item's. Those that make invoices
  // come up most, those that end the program never.
  void Tecla(plat::Headless& hl) override {
    using namespace arboles;
    static constexpr unsigned kOrdenes[] = {kCrearFactura,
                                            kCrearFactura,
                                            kCrearFactura,
                                            kCrearFactura,
                                            kCrear,
                                            kCrear,
                                            kBorrarFactura,
                                            kBorrarFactura,
                                            kBuscarFactura,
                                            kBuscarFactura,
                                            kListaPorCliente,
                                            kListaPorCliente,
                                            kConsultar,
                                            kConsultar,
                                            kListaClientes,
                                            kListaFacturas,
                                            kAbreClientes,
                                            kAbreFacturas,
                                            comando::kAcercaDe,
                                            comando::kZoom,
                                            comando::kCerrar,
                                            comando::kCerrarTodas,
                                            comando::kRedibujar};
    // A client removed and a walk's numbers now and then, so that the tree
    // still grows.
    const int r = Pick(40);
    if (r < 14) return Caminante::Tecla(hl);
    // The tree window, scrolling whatever is on top, a client removed and
    // a walk's numbers.
    if (r < 18) return hl.key(keys::kF(8));
    if (r < 22) return Desplaza(hl);
    if (r == 22) return hl.key(keys::kDel);
    if (r == 23) return hl.key(keys::scanOf("IPON"[Pick(4)]), 0, Pick(8) == 0);
    const CMenu* item = MenuItem(*s_->desk, kOrdenes[Pick(sizeof kOrdenes / sizeof *kOrdenes)]);
    for (const CMenu* m : barra_)
      if (m->_nID == item->nParent) hl.key(m->FastKey, 0, true);
    hl.key(item->FastKey);
  }

  template <std::size_t N>
  const char* Uno(const char* const (&v)[N]) {
    return v[static_cast<std::size_t>(Pick(static_cast<int>(N)))];
  }

  // A name: often one the tree holds, the one with the most invoices most
  // often, so that long lists grow.
  std::string Nombre() {
    const auto& clientes = modelo_.clientes;
    const int r = Pick(4);
    if (clientes.empty() || r == 0) return Uno(kNombres);
    if (r == 1)
      return std::max_element(
                 clientes.begin(), clientes.end(),
                 [](const auto& a, const auto& b) { return a.facturas.size() < b.facturas.size(); })
          ->nombre;
    return clientes[static_cast<std::size_t>(Pick(static_cast<int>(clientes.size())))].nombre;
  }

  // An invoice number: mostly one that exists (often the newest of its
  // list, whose removal reorders the list), else one that does not or is
  // not valid.
  std::string Numero() {
    std::vector<int> hay, ultimas;
    for (const vigia::Cliente& c : modelo_.clientes) {
      for (const vigia::Factura& f : c.facturas) hay.push_back(f.numero);
      if (c.facturas.size() > 2) ultimas.push_back(c.facturas.back().numero);
    }
    const auto una = [this](const std::vector<int>& v) {
      return std::to_string(v[static_cast<std::size_t>(Pick(static_cast<int>(v.size())))]);
    };
    const int r = Pick(10);
    if (r < 3 && !ultimas.empty()) return una(ultimas);
    if (r < 6 && !hay.empty()) return una(hay);
    if (r < 8) return std::to_string(modelo_.registro + Pick(3));
    return Uno(kNumerosMalos);
  }

  // The field that has the focus (1 to 4), told by the text cursor; 1
  // while the cursor is hidden.
  int Foco(const CWnd& w) const {
    const int fila = s_->hl->cursorY - w.iY;
    if (fila == kCampos[1].fila) return 2;
    if (fila == kCampos[2].fila) return s_->hl->cursorX - w.iX < 31 ? 3 : 4;
    return 1;
  }

  // What the user types into the focused field of the form `titulo`.
  std::string Texto(const std::string& titulo, int campo) {
    std::string t;
    if (titulo == "Localizar factura...")
      t = Numero();
    else if (titulo == "Nueva factura...")
      t = campo == 1   ? Uno(kCodigos)
          : campo == 2 ? Uno(kDescripciones)
          : campo == 3 ? Uno(kPrecios)
                       : Uno(kCantidades);
    else
      t = campo == 1 ? Nombre() : Uno(kDirecciones);
    if (Pick(10) == 0) t += static_cast<char>(32 + Pick(95));
    return t;
  }

  void Click(int x, int y) {
    s_->hl->mouse(x, y, true);
    s_->hl->mouse(x, y, false);
  }
  // A press on the title bar, a few moves anywhere and the release.
  void Arrastra(const CWnd& w) {
    plat::Headless& hl = *s_->hl;
    hl.mouse(w.iX + 5 + Pick(std::max(1, w.iAncho - 10)), w.iY, true);
    for (int i = Pick(4); i >= 0; --i) hl.mouse(1 + Pick(plat::kCols), 1 + Pick(plat::kRows), true);
    hl.mouse(1 + Pick(plat::kCols), 1 + Pick(plat::kRows), false);
  }
  // A press on a button's row, perhaps slid along it or off it, and the
  // release: `zonas` are the buttons' first columns, `ancho` their width.
  void Boton(int fila, std::initializer_list<int> zonas, int ancho) {
    plat::Headless& hl = *s_->hl;
    const auto lugar = [&] {
      const int x0 = *(zonas.begin() + Pick(static_cast<int>(zonas.size())));
      return x0 - 1 + Pick(ancho + 2);  // a cell beside it now and then
    };
    hl.mouse(lugar(), fila, true);
    if (Pick(3) == 0) hl.mouse(lugar(), Pick(4) == 0 ? fila + 1 : fila, true);
    hl.mouse(lugar(), Pick(6) == 0 ? fila - 1 : fila, false);
  }
  void TeclaExtendida() {
    static constexpr unsigned char kTeclas[] = {keys::kF(1), keys::kF(5), keys::kUp, keys::kDown,
                                                keys::kLeft, keys::kHome, keys::kDel};
    s_->hl->key(kTeclas[Pick(sizeof kTeclas)]);
  }

  void EnFormulario(const CWnd& w, const std::string& titulo) {
    plat::Headless& hl = *s_->hl;
    const int sum = w.iAlto - 15;  // the extra rows of the price and quantity
    const int r = Pick(100);
    if (r < 3) {
      teclado::Esc(hl);
    } else if (r < 7) {
      static constexpr unsigned char kAlt[] = {keys::scanOf('A'), keys::scanOf('C'),
                                               keys::scanOf('X'), keys::scanOf('D'), keys::kEnter};
      hl.key(kAlt[Pick(sizeof kAlt)], 0, true);
    } else if (r < 11) {
      const CampoForma& f = kCampos[Pick(sum > 0 ? 4 : 2)];
      Click(w.iX + f.inicio - 3 + Pick(46), w.iY + f.fila);
    } else if (r < 16) {
      Boton(w.iY + 11 + sum, {w.iX + 10, w.iX + 26}, 9);
    } else if (r < 18) {
      Arrastra(w);
    } else if (r < 19) {
      Click(w.iX + 2 + Pick(3), w.iY);  // the close box
    } else if (r < 22) {
      Click(1 + Pick(plat::kCols), 1 + Pick(plat::kRows));
    } else if (r < 25) {
      TeclaExtendida();
    } else if (r < 32) {
      for (int i = 1 + Pick(3); i > 0; --i) teclado::Retroceso(hl);
    } else if (r < 42) {
      teclado::Pulsa(hl, teclado::kTab);
    } else if (r < 55) {
      teclado::Enter(hl);
    } else {
      // The field's text replaced, or added to.
      const int campo = Foco(w);
      if (Pick(2) == 0 && hl.cursorX != 0)
        for (int n = hl.cursorX - w.iX - kCampos[campo - 1].inicio; n > 0; --n)
          teclado::Retroceso(hl);
      teclado::Teclea(hl, Texto(titulo, campo));
      const int despues = Pick(10);
      if (despues < 3) teclado::Pulsa(hl, teclado::kTab);
      if (despues >= 6) teclado::Enter(hl);
    }
  }

  void EnMensaje(const CWnd& w) {
    plat::Headless& hl = *s_->hl;
    const int sum = w.iAlto - 7;  // a second line
    const int r = Pick(100);
    if (r < 30) {
      static constexpr unsigned char kCierran[][2] = {
          {keys::kSpace, ' '}, {keys::kEnter, keys::kCharEnter}, {keys::kEsc, keys::kCharEsc}};
      const auto& k = kCierran[Pick(3)];
      hl.key(k[0], k[1]);
    } else if (r < 45) {
      teclado::Teclea(hl, "a");
      if (Pick(2) == 0) TeclaExtendida();
      if (Pick(2) == 0) hl.key(keys::scanOf('X'), 0, true);
    } else if (r < 75) {
      Boton(w.iY + 4 + sum, {w.iX + 15}, 9);
    } else if (r < 87) {
      Arrastra(w);
    } else if (r < 92) {
      Click(w.iX + 2 + Pick(3), w.iY);
    } else {
      Click(1 + Pick(plat::kCols), 1 + Pick(plat::kRows));
    }
  }

  void EnDialogo(const CWnd& w, bool nuevo) override {
    const std::string titulo = w.Name;
    const bool mensaje = titulo == "AVISO!" || titulo == "ERROR!";
    if (nuevo) {
      std::string clave = titulo;
      if (mensaje) {
        // Its first line, as the box shows it.
        const std::string linea = TextoEn(w.Contenido, 2, 2, w.iAncho - 1);
        const std::size_t desde = linea.find_first_not_of(' ');
        if (desde != std::string::npos)
          clave += " " + linea.substr(desde, linea.find_last_not_of(' ') + 1 - desde);
      }
      ++c_->dialogos[clave];
    }
    if (mensaje)
      EnMensaje(w);
    else
      EnFormulario(w, titulo);
    ++c_->teclas;
  }

  vigia::Arbol modelo_;
  Grabacion<vigia::Replica> grabacion_;
};

constexpr Caminata kCaminatas[] = {{1, 8000}, {2, 8000}, {3, 8000}, {4, 8000}, {5, 8000}};

// The forms and the messages of the failure table the walks must reach.
constexpr const char* kDialogos[] = {
    "Crear un nuevo cliente...",
    "Crear nueva factura...",
    "Nueva factura...",
    "Localizar factura...",
    "Localizar cliente...",
    "Consultar o modificar un cli",  // as much of it as a window's title holds
    "AVISO! Cliente ya existente.",
    "AVISO! Cliente ya existente,",
    "ERROR! Numero de factura no valido.",
    "ERROR! Numero de factura no existente.",
    "AVISO! El cliente especificado no existe.",
    "AVISO! No existen facturas del",
    "AVISO! El cliente especificado",
    "Borrar un cliente...",
    "AVISO! Cliente con facturas: no se borra.",
};

TEST(Soak, RandomUseKeepsArbolesCoherent) {
  Cifras c;
  if (!CaminaCorto<Paseo>(kCaminatas, c)) return;
  // The walks reach what they are meant to test.
  for (const char* d : kDialogos) EXPECT_GT(c.dialogos[d], 0) << d;
  for (Cambio k : {Cambio::kCliente, Cambio::kFactura, Cambio::kBorrada, Cambio::kRenombre,
                   Cambio::kClienteBorrado})
    EXPECT_GT(c.cambios[static_cast<std::size_t>(k)], 0) << vigia::kNombreCambio[int(k)];
  EXPECT_GT(c.rotaciones, 0);
  EXPECT_GT(c.recorridos, 0) << "no walk's numbers were shown";
  EXPECT_GT(c.enPasos, 0) << "no operation was shown step by step";
}

TEST(Soak, DISABLED_Largo) {
  Cifras c;
  CaminaLargoConDialogos<Paseo>("arboles", c, [&c] {
    std::printf("  dialogs  ");
    for (const auto& [d, n] : c.dialogos) std::printf(" \"%s\" %ld;", d.c_str(), n);
    std::printf("\n  tree      ");
    for (std::size_t k = 1; k + 1 < c.cambios.size(); ++k)
      std::printf("%s %ld, ", vigia::kNombreCambio[k], c.cambios[k]);
    std::printf("at most %ld clients and %ld invoices; %ld removals reordered a list\n",
                c.clientesMax, c.facturasMax, c.rotaciones);
  });
}

}  // namespace
