// What each key does in the steps of the field dialogs.
#include "pasos.h"

#include <string>

#include "nodo.h"
#include "tecleo.h"
#include "utils.h"

namespace campos {

namespace {

bool Minuscula(unsigned char c) { return c >= 'a' && c <= 'z'; }
bool Mayuscula(unsigned char c) { return c >= 'A' && c <= 'Z'; }
using tecleo::Digito;
unsigned char AMinuscula(unsigned char c) {
  return Mayuscula(c) ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

constexpr std::size_t kTexto = 30;   // characters of a type, name or value text
constexpr std::size_t kDigitos = 4;  // of a count
constexpr std::size_t kNumero = 2;   // of a field's number

// The keywords of C (C89's 32): no field may be called so, or Estructura
// would show a declaration no compiler takes.
constexpr const char* kPalabrasDeC[] = {
    "auto",   "break",  "case",     "char",   "const",    "continue", "default",  "do",
    "double", "else",   "enum",     "extern", "float",    "for",      "goto",     "if",
    "int",    "long",   "register", "return", "short",    "signed",   "sizeof",   "static",
    "struct", "switch", "typedef",  "union",  "unsigned", "void",     "volatile", "while"};

// A scalar type name as the type and name steps compare it: with a blank.
std::string ConBlanco(const TipoEscalar& t) { return std::string(t.nombre) + ' '; }

}  // namespace

bool Paso::Borra() {
  if (eco_.empty()) return false;
  eco_.pop_back();
  return true;
}

Efecto PasoTipo::Tecla(unsigned char c) {
  c = AMinuscula(c);
  const bool letra = Minuscula(c), digito = Digito(c);
  if (!letra && !digito && c != ' ' && c != '[' && c != ']') return Efecto::kIgnora;
  if (e_.tipo.size() >= kTexto) return Efecto::kPita;

  Estado n = e_;
  if (digito && n.AOpen == 1 && n.AOpen > n.AClose) {
    if (n.cuenta.size() >= kDigitos) return Efecto::kPita;
    n.cuenta += static_cast<char>(c);
  }
  if (c == ']') ++n.AClose;
  bool blanco = false;
  if (c == '[' && !n.tipo.empty()) {
    ++n.AOpen;
    blanco = n.tipo.back() != ' ' && n.tipo.back() != '[';
  }
  if (letra && n.AOpen > n.AClose) n.arreglo = 10;
  if (eco_.size() + (blanco ? 2 : 1) > kEcoMaximo) return Efecto::kPita;

  if (blanco) {
    antes_.push_back(e_);
    e_.tipo += ' ';
    n.tipo += ' ';
    eco_ += ' ';
  }
  if (n.AOpen == n.AClose || c == '[') n.tipo += static_cast<char>(c);
  antes_.push_back(e_);
  e_ = n;
  eco_ += static_cast<char>(c);
  return Efecto::kAcepta;
}

// Each character of the echo is taken back with what it did, the blank put
// before a "[" on its own.
bool PasoTipo::Borra() {
  if (!Paso::Borra()) return false;
  e_ = antes_.back();
  antes_.pop_back();
  return true;
}

int PasoTipo::Fin() {
  const std::string t = e_.tipo + ' ';
  const bool malo = e_.arreglo == 10 || e_.AOpen > 1 || e_.AClose > 1;
  size_ = 1;
  if (e_.AOpen == 1 && e_.AClose == 1) size_ = e_.cuenta.empty() ? 0 : std::stoi(e_.cuenta);
  Campo_ = 0;
  for (int i = 0; i < 10; ++i) {
    const std::string escalar = ConBlanco(kTipos[i]);
    const std::string prefijo = escalar + '[';
    if (t == escalar) Campo_ = i + 1;
    if (utils::strcmp(t.c_str(), prefijo.c_str(), static_cast<int>(prefijo.size())) == 0)
      Campo_ = i + 11;
  }
  const bool cabe = Campo_ != 0 && size_ * TipoDe(Campo_).bytes <= libres_;
  return Campo_ == 0 || malo || (size_ == 0 && Campo_ != 11 && Campo_ != 12) || !cabe ? 1 : 0;
}

void PasoTipo::Reinicia() {
  Paso::Reinicia();
  e_ = Estado{};
  antes_.clear();
  Campo_ = 0;
  size_ = 1;
}

Efecto PasoNombre::Tecla(unsigned char c) {
  c = AMinuscula(c);
  if (!Minuscula(c)) return Efecto::kIgnora;
  if (eco_.size() >= kTexto) return Efecto::kPita;
  eco_ += static_cast<char>(c);
  return Efecto::kAcepta;
}

int PasoNombre::Fin() {
  const std::string nombre = Nombre();
  bool usado = false;
  for (const Nodo* n = primero_; n != nullptr; n = n->Next) usado = usado || nombre == n->_name;
  for (const TipoEscalar& t : kTipos) usado = usado || nombre == ConBlanco(t);
  for (const char* palabra : kPalabrasDeC) usado = usado || eco_ == palabra;
  return usado ? 1 : 0;
}

Efecto PasoValor::Tecla(unsigned char c) {
  const int escalar = Escalar(Campo_);
  const bool arreglo = EsArreglo(Campo_);
  if (escalar <= 2 && !arreglo) {
    // One character: a letter or a digit, or a Spanish letter or sign.
    const bool admite =
        Digito(c) || Minuscula(c) || Mayuscula(c) || (c >= 128 && tecleo::DeTexto(c));
    if (!admite) return Efecto::kIgnora;
    if (!eco_.empty()) return Efecto::kPita;
    eco_ += static_cast<char>(c);
    return Efecto::kAcepta;
  }
  std::size_t limite = kTexto;
  if (escalar <= 2) {
    // A char array keeps room for its terminating zero.
    if (!tecleo::DeTexto(c)) return Efecto::kIgnora;
    if (size_ > 0 && static_cast<std::size_t>(size_ - 1) < limite)
      limite = static_cast<std::size_t>(size_ - 1);
  } else {
    // A "," separates an array's elements; in a single floating value it
    // is the decimal point, as "." is. A "-" is a sign where a number
    // starts.
    const bool inicio = eco_.empty() || (arreglo && eco_.back() == ',');
    const bool signo = c == '-' && ConSigno(Campo_) && inicio;
    const bool punto = EsFlotante(Campo_) && (c == '.' || (c == ',' && !arreglo));
    const bool coma = c == ',' && arreglo;
    if (!Digito(c) && !punto && !coma && !signo) return Efecto::kIgnora;
    // No "," right after another; one decimal point in a single value.
    if (coma && !eco_.empty() && eco_.back() == ',') return Efecto::kIgnora;
    if (punto && !arreglo && tecleo::Sobra(eco_, c)) return Efecto::kPita;
  }
  if (eco_.size() >= limite) return Efecto::kPita;
  eco_ += static_cast<char>(c);
  return Efecto::kAcepta;
}

int PasoValor::Fin() {
  if (eco_.empty()) return 4;
  texto_ = eco_;
  if (Escalar(Campo_) > 2 && EsArreglo(Campo_) && texto_.back() == ',') texto_.pop_back();
  if ((Campo_ == 11 || Campo_ == 12) && size_ == 0) size_ = static_cast<int>(texto_.size()) + 1;
  return 0;
}

Efecto PasoNumero::Tecla(unsigned char c) {
  if (!Digito(c)) return Efecto::kIgnora;
  if (eco_.size() >= kNumero) return Efecto::kPita;
  eco_ += static_cast<char>(c);
  return Efecto::kAcepta;
}

int PasoNumero::Numero() const { return eco_.empty() ? 0 : std::stoi(eco_); }

int PasoNumero::Fin() {
  const int n = Numero();
  return n >= 1 && n <= campos_ ? 0 : 1;
}

}  // namespace campos
