// The simulated memory of campos: the ten scalar types and their array
// codes, a value as the simulated machine holds it, the field record `Nodo`
// and the stack of free blocks that fields take their blocks from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>

namespace campos {

inline constexpr int kBloques = 60;    // one-byte blocks, numbered 1 to 60
inline constexpr int kMaxCampos = 24;  // fields at most

// A scalar type: the name the program shows for it and its bytes per element.
struct TipoEscalar {
  const char* nombre;
  int bytes;
};

// Scalar codes 1 to 10, in order; type code c + 10 is an array of code c.
inline constexpr TipoEscalar kTipos[10] = {
    {"unsigned char", 1}, {"char", 1}, {"unsigned int", 2}, {"int", 2},    {"short int", 2},
    {"unsigned long", 4}, {"long", 4}, {"float", 4},        {"double", 8}, {"long double", 10},
};

// The scalar code (1 to 10) of a type code (1 to 20).
constexpr int Escalar(int tipo) { return tipo > 10 ? tipo - 10 : tipo; }
constexpr bool EsArreglo(int tipo) { return tipo > 10; }
constexpr const TipoEscalar& TipoDe(int tipo) { return kTipos[Escalar(tipo) - 1]; }
// The numbers that may be negative (int, short int, long and the floating
// types): a minus in front of a value, or of an array's element, is their
// sign. The character types take characters instead, and the unsigned ones
// no minus.
constexpr bool ConSigno(int tipo) {
  const int e = Escalar(tipo);
  return e == 4 || e == 5 || e >= 7;
}
constexpr bool EsFlotante(int tipo) { return Escalar(tipo) >= 8; }

// One element of a value as the simulated machine holds it in memory: the
// N bytes of its representation, least significant first, on every host.
// T names the representation (two's complement, IEEE 754, x87 extended).
template <class T, std::size_t N = sizeof(T)>
struct Elemento {
  unsigned char b[N];
};
struct Extendido;  // the x87 80-bit format, which the host's long double need not be

// The ten value pointers, one per scalar type in the order of kTipos. The
// one that matches a field's type owns the value's elements; the other nine
// stay null.
class Valores {
 public:
  Valores() = default;
  ~Valores() { Libera(); }
  Valores(const Valores&) = delete;
  Valores& operator=(const Valores&) = delete;

  // Storage for `n` elements of scalar code `escalar`, all bytes zero, under
  // its pointer; false without memory, and then nothing is held.
  bool Reserva(int escalar, int n);
  // The value's bytes in memory order; null when nothing is held.
  const unsigned char* Bytes() const;
  unsigned char* Bytes();
  // Hands what is held over to `a`; this holds nothing afterwards.
  void Pasa(Valores& a);
  void Libera();

  Elemento<std::uint8_t>* Valor1 = nullptr;   // unsigned char
  Elemento<std::int8_t>* Valor2 = nullptr;    // char
  Elemento<std::uint16_t>* Valor3 = nullptr;  // unsigned int
  Elemento<std::int16_t>* Valor4 = nullptr;   // int
  Elemento<std::int16_t>* Valor5 = nullptr;   // short int
  Elemento<std::uint32_t>* Valor6 = nullptr;  // unsigned long
  Elemento<std::int32_t>* Valor7 = nullptr;   // long
  Elemento<float>* Valor8 = nullptr;
  Elemento<double>* Valor9 = nullptr;
  Elemento<Extendido, 10>* Valor10 = nullptr;  // long double

 private:
  auto Todos() {
    return std::tie(Valor1, Valor2, Valor3, Valor4, Valor5, Valor6, Valor7, Valor8, Valor9,
                    Valor10);
  }
  auto Todos() const {
    return std::tie(Valor1, Valor2, Valor3, Valor4, Valor5, Valor6, Valor7, Valor8, Valor9,
                    Valor10);
  }
};

// One field, or the head of the chain. A field owns its value and the
// blocks that hold the value's bytes, BLK[k] holding byte k: it takes them
// from the free-block stack when it is made and gives them back when it is
// destroyed.
class Nodo : public Valores {
 public:
  // The chain's head: no blocks and no value. It makes all 60 blocks free,
  // so the desktop makes one and only one.
  Nodo();
  // A field of type code `tipo` with `size` elements in `bytes` bytes,
  // named `Name` (cut to 18 characters). It takes the `bytes` smallest free
  // blocks when there is memory for their list (IsOK), and nothing when
  // fewer are free; the caller makes sure they are, and gives the field its
  // value afterwards.
  Nodo(int tipo, const char* Name, int size, int bytes);
  ~Nodo();
  Nodo(const Nodo&) = delete;
  Nodo& operator=(const Nodo&) = delete;

  // A field that holds its blocks.
  bool IsOK() const { return BLK != nullptr; }

  std::int16_t* BLK = nullptr;
  std::int16_t _size = 0;
  std::int16_t _bytes = 0;
  std::int16_t _tipo = 0;
  char _name[20] = {};
  Nodo* Next = nullptr;
  Nodo* Prev = nullptr;
};

// The stack of free blocks: pila[1] to pila[tope] hold the numbers of the
// free blocks in descending order, so that pila[tope], the next block
// handed out, is the smallest; pila[0] holds 0 and is never handed out.
extern std::int16_t pila[kBloques + 1];
extern std::int16_t tope;

}  // namespace campos
