// The user's files where the program runs in a web browser, which has
// none the program can write: the session kept in the browser's storage,
// files handed to the user as downloads and taken from the browser's file
// chooser, and the lesson the page was opened with. Elsewhere `EnNavegador`
// is false and the files are archivos.h's. Names are UTF-8; what goes wrong
// is said in Spanish, as code page 437 text.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace navegador {

bool EnNavegador();

// The lesson the page was opened with (its address, a file beside it, or
// the session it kept): a name that says where it came from and the
// file's text, or why it could not be had (`error`); false when there is
// none.
bool LeccionDeInicio(std::string& nombre, std::string& texto, std::string& error);

// Keeps `texto` as the session, in place of what was kept: false, with
// `error` saying why, when the browser refused it (its storage full, or
// none in a private window).
bool GuardaSesion(std::string_view texto, std::string& error);

// Hands the user `bytes` as a file `nombre` of the MIME type `tipo`.
void Ofrece(std::string_view nombre, std::string_view tipo, std::string_view bytes);
// Hands the user the screen as it shows now, as a PNG picture `nombre`.
void OfrecePantalla(std::string_view nombre);

// Asks the user for a file of at most `limite` bytes and waits for the
// answer: true with its name and text; false when none was chosen (`error`
// empty) or it could not be had (`error` says why, `nombre` which).
bool Elige(std::size_t limite, std::string& nombre, std::string& texto, std::string& error);

}  // namespace navegador
