// The user's files in a web browser: the platform's, with what it says
// turned into code page 437.
#include "navegador.h"

#include "leccion.h"
#include "platform.h"

namespace navegador {

bool EnNavegador() { return plat::current().inBrowser(); }

bool LeccionDeInicio(std::string& nombre, std::string& texto, std::string& error) {
  if (!plat::current().startingLesson(nombre, texto, error)) return false;
  // Converted even on success, since true does not rule out a message. The lesson's text is passed
  // on as the platform gave it.
  error = leccion::Cp437(error);
  return true;
}

bool GuardaSesion(std::string_view texto, std::string& error) {
  if (plat::current().keepSession(texto, error)) return true;
  // The platform's message is in UTF-8 and the screen shows code page 437. On success, error is
  // left as the platform set it.
  error = leccion::Cp437(error);
  return false;
}

void Ofrece(std::string_view nombre, std::string_view tipo, std::string_view bytes) {
  plat::current().offerFile(nombre, tipo, bytes);
}

void OfrecePantalla(std::string_view nombre) { plat::current().offerScreenPicture(nombre); }

bool Elige(std::size_t limite, std::string& nombre, std::string& texto, std::string& error) {
  if (plat::current().chooseFile(limite, nombre, texto, error)) return true;
  // Only the message is converted; name and text stay as the platform delivered them.
  error = leccion::Cp437(error);
  return false;
}

}  // namespace navegador
