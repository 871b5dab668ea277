// The walks in the tree window: a key numbers the clients in a walk's
// order; in step mode the walk is shown first, a client a step, with why
// that client comes next and those the walk keeps waiting.
#include "recorridos.h"

#include <algorithm>
#include <string>

#include "comandos.h"
#include "demostracion.h"
#include "miembros.h"
#include "paso_a_paso.h"
#include "ventanas.h"

using namespace utils;

namespace arboles {

namespace {

struct Datos {
  unsigned char tecla;
  const char* nombre;
  const char* regla;
};
// By Recorrido, kNinguno first.
constexpr Datos kRecorridos[] = {
    {0, "", ""},
    {plat::keys::scanOf('I'), "En orden", "izquierda, nodo, derecha"},
    {plat::keys::scanOf('P'), "Preorden", "nodo, izquierda, derecha"},
    {plat::keys::scanOf('O'), "Postorden", "izquierda, derecha, nodo"},
    {plat::keys::scanOf('N'), "Por niveles", "cada nivel de izquierda a derecha"},
};

const Datos& De(Recorrido r) { return kRecorridos[static_cast<int>(r)]; }

using Visita = EnEspera<const tree::nodo*>;

std::pair<const tree::nodo*, const tree::nodo*> Hijos(const tree::nodo* n) {
  return {n->left, n->right};
}

// A walk shown a client a step, in the steps' window; the tree is not
// changed by it, so each step is drawn by walking again up to it.
class PasosDelRecorrido : public pasoapaso::Demostracion {
 public:
  PasosDelRecorrido(CDesk& d, Recorrido r) : desk_(d), orden_(r) {}
  ~PasosDelRecorrido() override {
    if (ventana_) CierraPasos(desk_);
  }
  PasosDelRecorrido(const PasosDelRecorrido&) = delete;
  PasosDelRecorrido& operator=(const PasosDelRecorrido&) = delete;

  int Pasos() const override {
    return std::max(1, trazado_.Medidas(desk_.Miembros().arbol).clientes);
  }

  std::string Dibuja(CDesk& d, int n) override {
    const tree& t = d.Miembros().arbol;
    // The walk up to its step n: the client visited, why, and those waiting.
    Visita v{nullptr, nullptr, 0};
    Motivo motivo = Motivo::kRaiz;
    std::vector<const tree::nodo*> espera;
    std::size_t esperan = 0;
    bool pila = true;
    int paso = 0;
    Recorre(orden_, static_cast<const tree::nodo*>(t.raiz), static_cast<const tree::nodo*>(nullptr),
            Hijos, [&](const Visita& e, Motivo m, const Espera<const tree::nodo*>& w) {
              if (paso++ < n) return true;
              v = e;
              motivo = m;
              esperan = w.size();
              pila = w.pila();
              // No more than a row can name.
              for (std::size_t i = 0; i < w.size() && i < kColumnas / 4; ++i) espera.push_back(w[i]);
              return false;
            });
    const std::string frase = Frase(v, motivo);
    CWnd* w = VentanaDePasos(d, ventana_);
    if (w == nullptr) return frase;
    TrazadoArbol::Resalte r;
    r.camino = espera;
    r.foco = v.n;
    const TrazadoArbol::Numeros numeros{orden_, n + 1};
    DibujaPaso(d, *w, trazado_, r, &numeros);
    std::string pie = std::string(De(orden_).nombre) + ": " + De(orden_).regla + "   ";
    if (v.n == nullptr) {
      pie.clear();
    } else if (esperan == 0) {
      pie += pila ? "Pila vac\xA1" "a" : "Cola vac\xA1" "a";
    } else {
      pie += pila ? "Pila:" : "Cola:";
      for (const tree::nodo* e : espera) pie += " " + Q(e);
    }
    PieDePaso(*w, pie);
    w->PaintWindow(Pantalla());
    return frase;
  }

 private:
  // Why the client `v` comes next.
  std::string Frase(const Visita& v, Motivo m) const {
    if (v.n == nullptr) return "El \xA0rbol est\xA0 vac\xA1o: no hay a qui\x82n visitar";
    const std::string x = Q(v.n);
    const tree::nodo* i = v.n->left;
    const tree::nodo* d = v.n->right;
    const std::string luego = d != nullptr ? "; luego su derecha" : "";
    switch (m) {
      case Motivo::kSinIzquierdo:
        return x + (d != nullptr ? " no tiene hijo izquierdo: le toca" + luego
                                 : " no tiene hijos: le toca");
      case Motivo::kTrasIzquierdo:
        return "Visitada su izquierda, le toca a " + x + luego;
      case Motivo::kRaiz:
        return x + " es la ra\xA1z: va antes que sus hijos";
      case Motivo::kHijoIzquierdo:
        return x + " es el hijo izquierdo de " + Q(v.padre) + ": va justo tras su padre";
      case Motivo::kDeLaPila:
        if (v.padre->left == nullptr)
          return x + " sale de la pila: su padre " + Q(v.padre) + " no tiene hijo izquierdo";
        return x + " sale de la pila: ya se visit\xA2 la izquierda de " + Q(v.padre);
      case Motivo::kHoja:
        return x + " no tiene hijos: le toca";
      case Motivo::kTrasHijos:
        if (i != nullptr && d != nullptr) return "Visitados sus dos sub\xA0rboles, le toca a " + x;
        return "Visitado su \xA3nico sub\xA0rbol, le toca a " + x;
      case Motivo::kDeLaCola: {
        std::string t = x + " sale de la cola (nivel " + std::to_string(v.nivel + 1) + ")";
        if (i != nullptr && d != nullptr) return t + ": entran " + Q(i) + " y " + Q(d);
        if (i != nullptr || d != nullptr) return t + ": entra " + Q(i != nullptr ? i : d);
        return t + ": no tiene hijos";
      }
    }
    return x;
  }

  CDesk& desk_;
  Recorrido orden_;
  mutable TrazadoArbol trazado_;
  bool ventana_ = false;  // the steps' window was made
};

}  // namespace

const char* NombreRecorrido(Recorrido r) { return De(r).nombre; }

Recorrido RecorridoDeTecla(unsigned char tecla, bool alt) {
  if (alt || tecla == 0) return Recorrido::kNinguno;
  for (int i = 1; i < static_cast<int>(std::size(kRecorridos)); ++i)
    if (kRecorridos[i].tecla == tecla) return static_cast<Recorrido>(i);
  return Recorrido::kNinguno;
}

void Numera(CDesk& d, Recorrido r) {
  if (d.pasoAPaso) {
    MouseHide();
    PasosDelRecorrido pasos(d, r);
    pasoapaso::Ensena(d, pasos);
  }
  d.Miembros().recorrido = r;
  d.Miembros().quitaRecorrido = false;
  RedibujaArbol(d);
}

}  // namespace arboles
