// The web page platform: the program compiled to WebAssembly draws its
// cells on the page's canvas, takes the browser's keys and pointer, sounds
// through Web Audio and sleeps by yielding to the browser until an input
// event or its next due time (pagina.js is the page's side).
#pragma once

#include <memory>

#include "platform.h"

namespace plat {

// Takes over the page the program was started in. Returns null, after the
// page was told why, when the page did not hand over a usable font.
std::unique_ptr<Platform> openWeb();

}  // namespace plat
