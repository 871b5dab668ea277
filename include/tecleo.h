// What the user types into the programs' fields: the characters a text
// takes, and a number as people write it by hand. Both programs read their
// fields through these, so a field takes and means the same everywhere.
#pragma once

#include <string_view>

namespace tecleo {

// A character a text takes: ASCII from the blank up (127 included), and the
// code page 437 characters from 128 to 175: the accented letters, ñ, Ñ, ü,
// ¿, ¡, ª, º and the few signs among them that Spanish is written with.
// Control codes, box drawing and the signs above 175 stay out.
bool DeTexto(unsigned char c);

bool Digito(unsigned char c);

// A text without the blanks at either end, as a name is stored, looked up
// and compared: "Zoe " is "Zoe", and a text of blanks only is empty.
std::string_view SinBlancos(std::string_view t);

// The decimal point as it is typed: "." or "," (Spanish writes "2,50").
bool Decimal(unsigned char c);

// Whether `c` typed after the number `numero` would be one character too
// many: a second decimal point, or, when `decimales` is 0 or more, a digit
// past that many after the point. Such a key is refused with a beep, so
// that "1.234,56" or "1,555" cannot be taken for another number.
bool Sobra(std::string_view numero, unsigned char c, int decimales = -1);

// A number read from the start of a text, up to the first character that
// does not go on with it: a "-" in front (only when the number may have a
// sign), digits, and at most one decimal point followed by digits.
struct Numero {
  bool negativo = false;
  std::string_view enteros;    // the digits before the point
  std::string_view decimales;  // the digits after it
  bool Cero() const;           // no digit but zeros, or none at all
};
Numero Lee(std::string_view texto, bool conSigno);

}  // namespace tecleo
