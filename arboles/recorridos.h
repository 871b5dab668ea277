// The four walks of a binary tree: in order, pre-order, post-order and by
// levels. Each keeps a stack or a queue of its own, so that a chain as deep
// as the client numbers go is walked without recursion; the same walk
// numbers the clients in the tree window and shows them step by step.
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

class CDesk;

namespace arboles {

enum class Recorrido { kNinguno, kEnOrden, kPreorden, kPostorden, kPorNiveles };

// Its name, as the tree window's last row gives it ("Preorden").
const char* NombreRecorrido(Recorrido r);

// Why a node is visited when it is.
enum class Motivo {
  kSinIzquierdo,   // in order: it has no left child
  kTrasIzquierdo,  // in order: its left subtree is done
  kRaiz,           // pre-order: the root, first of all
  kHijoIzquierdo,  // pre-order: the left child of the one visited just before
  kDeLaPila,       // pre-order: a right child, waiting since its parent's visit
  kHoja,           // post-order: it has no children
  kTrasHijos,      // post-order: its subtrees are done
  kDeLaCola,       // by levels: the first in the queue
};

// A node the walk keeps waiting: its parent and its level (the root's is 0).
template <class N>
struct EnEspera {
  N n;
  N padre;
  int nivel;
};

// Those waiting when a node is visited: a stack read from its top, or a
// queue from its front.
template <class N>
class Espera {
 public:
  Espera(const std::vector<EnEspera<N>>& v, std::size_t frente, bool pila)
      : v_(v), frente_(frente), pila_(pila) {}
  std::size_t size() const { return v_.size() - frente_; }
  N operator[](std::size_t i) const {
    return pila_ ? v_[v_.size() - 1 - i].n : v_[frente_ + i].n;
  }
  bool pila() const { return pila_; }

 private:
  const std::vector<EnEspera<N>>& v_;
  std::size_t frente_;
  bool pila_;
};

// Walks the tree below `raiz` in `orden`: `hijos(n)` gives a node's left
// and right children (`nada` for none); `visita(e, motivo, espera)` is told
// each node in turn (`e.n`, with its parent and level), why it comes now,
// and those the walk keeps waiting once it is visited; it answers false to
// stop the walk.
template <class N, class Hijos, class Visita>
void Recorre(Recorrido orden, N raiz, N nada, Hijos&& hijos, Visita&& visita) {
  std::vector<EnEspera<N>> e;  // the stack, or the queue from `frente` on
  const auto izquierdo = [&](N n) { return hijos(n).first; };
  const auto derecho = [&](N n) { return hijos(n).second; };
  const auto pila = [&] { return Espera<N>(e, 0, true); };
  switch (orden) {
    case Recorrido::kNinguno:
      return;
    case Recorrido::kEnOrden: {
      N cur = raiz, padre = nada;
      int nivel = 0;
      while (cur != nada || !e.empty()) {
        for (; cur != nada; padre = cur, cur = izquierdo(cur), ++nivel)
          e.push_back({cur, padre, nivel});
        const EnEspera<N> f = e.back();
        e.pop_back();
        const Motivo m = izquierdo(f.n) == nada ? Motivo::kSinIzquierdo : Motivo::kTrasIzquierdo;
        if (!visita(f, m, pila())) return;
        cur = derecho(f.n);
        padre = f.n;
        nivel = f.nivel + 1;
      }
      return;
    }
    case Recorrido::kPreorden: {
      if (raiz == nada) return;
      EnEspera<N> f{raiz, nada, 0};
      Motivo m = Motivo::kRaiz;
      for (;;) {
        if (derecho(f.n) != nada) e.push_back({derecho(f.n), f.n, f.nivel + 1});
        if (!visita(f, m, pila())) return;
        if (izquierdo(f.n) != nada) {
          f = {izquierdo(f.n), f.n, f.nivel + 1};
          m = Motivo::kHijoIzquierdo;
          continue;
        }
        if (e.empty()) return;
        f = e.back();
        e.pop_back();
        m = Motivo::kDeLaPila;
      }
    }
    case Recorrido::kPostorden: {
      N cur = raiz, padre = nada, ultimo = nada;
      int nivel = 0;
      while (cur != nada || !e.empty()) {
        for (; cur != nada; padre = cur, cur = izquierdo(cur), ++nivel)
          e.push_back({cur, padre, nivel});
        // Its right subtree first, unless that was just walked.
        const EnEspera<N> f = e.back();
        if (const N r = derecho(f.n); r != nada && r != ultimo) {
          cur = r;
          padre = f.n;
          nivel = f.nivel + 1;
          continue;
        }
        e.pop_back();
        const bool hoja = izquierdo(f.n) == nada && derecho(f.n) == nada;
        if (!visita(f, hoja ? Motivo::kHoja : Motivo::kTrasHijos, pila())) return;
        ultimo = f.n;
      }
      return;
    }
    case Recorrido::kPorNiveles: {
      if (raiz != nada) e.push_back({raiz, nada, 0});
      for (std::size_t frente = 0; frente < e.size();) {
        const EnEspera<N> f = e[frente++];
        if (izquierdo(f.n) != nada) e.push_back({izquierdo(f.n), f.n, f.nivel + 1});
        if (derecho(f.n) != nada) e.push_back({derecho(f.n), f.n, f.nivel + 1});
        if (!visita(f, Motivo::kDeLaCola, Espera<N>(e, frente, false))) return;
      }
      return;
    }
  }
}

// The key that numbers the tree window's clients in a walk (I, P, O or N,
// without Alt), with the tree window on top; or kNinguno.
Recorrido RecorridoDeTecla(unsigned char tecla, bool alt);

// The walk `r` of the clients, numbered in the tree window: shown step by
// step first, in step mode.
void Numera(CDesk& d, Recorrido r);

}  // namespace arboles
