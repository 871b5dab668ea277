// What the keys do in the steps of the field dialogs: the type, name and
// value of a new field, and the number of a field to consult or delete.
// Each step keeps its text as typed (the echo) and what that text means so
// far; the dialogs show the echo and beep. Nothing here draws.
#pragma once

#include <string>
#include <vector>

namespace campos {

class Nodo;

// What a typed character did.
enum class Efecto { kIgnora, kPita, kAcepta };

// The characters a step's field shows after its first cell: 36 in the new
// field's dialog.
inline constexpr std::size_t kEcoMaximo = 36;

class Paso {
 public:
  virtual ~Paso() = default;
  const std::string& Eco() const { return eco_; }
  // A typed character (never Backspace, Enter or Esc, nor a key without a
  // character).
  virtual Efecto Tecla(unsigned char c) = 0;
  // Backspace: takes back the last character; false when there is none.
  virtual bool Borra();
  // Enter: the beeps that reject the text, 0 when the step is done.
  virtual int Fin() = 0;
  // An empty text and nothing typed, as the step starts and after a
  // rejection.
  virtual void Reinicia() { eco_.clear(); }

 protected:
  std::string eco_;
};

// The type: a scalar type name, or one followed by a count in brackets.
// Capital letters are taken as small ones; a "[" after a name gets a blank
// in front of it; the digits in the first pair of brackets are the count
// (4 at most) and stay out of the type text, as does anything else inside
// them.
class PasoTipo : public Paso {
 public:
  // `libres`: the free bytes the declared type must fit in.
  explicit PasoTipo(int libres) : libres_(libres) {}
  Efecto Tecla(unsigned char c) override;
  bool Borra() override;
  int Fin() override;
  void Reinicia() override;

  // What the typed text means so far.
  struct Estado {
    std::string tipo;           // the type text (30 characters or fewer before a key)
    std::string cuenta;         // the count digits
    int AOpen = 0, AClose = 0;  // "[" and "]" typed
    int arreglo = 0;            // 10: the bracket part is malformed
  };
  const Estado& Lee() const { return e_; }
  // Once Fin accepted the type: its code (1 to 20) and its element count,
  // 0 for a char array to be sized by its text.
  int Campo() const { return Campo_; }
  int size() const { return size_; }

 private:
  Estado e_;
  std::vector<Estado> antes_;  // the state before each character of the echo
  int libres_;
  int Campo_ = 0;
  int size_ = 1;
};

// The name: small letters (capitals taken as small ones), 30 at most; with
// its trailing blank it must differ from every field's stored name and
// from the scalar type names.
class PasoNombre : public Paso {
 public:
  // `primero`: the first field of the chain, or null.
  explicit PasoNombre(const Nodo* primero) : primero_(primero) {}
  Efecto Tecla(unsigned char c) override;
  int Fin() override;
  // The name as the field gets it, with its trailing blank.
  std::string Nombre() const { return eco_ + ' '; }

 private:
  const Nodo* primero_;
};

// The value, with the keys its type takes: one letter, digit or Spanish
// letter for a character, text for a char array, digits for a number, with
// a "-" in front for a signed one and "." (or "," in a single value) as the
// decimal point of a floating one, and "," between an array's elements.
class PasoValor : public Paso {
 public:
  // The type code and count the type step gave.
  PasoValor(int Campo, int size) : Campo_(Campo), size_(size) {}
  Efecto Tecla(unsigned char c) override;
  // An empty text is refused with four beeps.
  int Fin() override;
  // Once Fin accepted the text: the value text (an array's trailing ","
  // dropped) and the element count, for a char array sized by its text
  // its length and one more.
  const std::string& Texto() const { return texto_; }
  int size() const { return size_; }

 private:
  int Campo_;
  int size_;
  std::string texto_;
};

// The number of a field to consult or delete: 2 digits at most, 1 to the
// number of fields.
class PasoNumero : public Paso {
 public:
  explicit PasoNumero(int campos) : campos_(campos) {}
  Efecto Tecla(unsigned char c) override;
  int Fin() override;
  int Numero() const;

 private:
  int campos_;
};

}  // namespace campos
