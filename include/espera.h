// Waiting for the user, shared by the event loop and every modal dialog:
// a loop runs passes while input it can take is queued and otherwise
// sleeps in the kernel, so no loop of any program ever spins.
#pragma once

namespace espera {

// Input is queued that the next pass will take: a mouse report, or a key
// while the left button is up (keys wait while it is held).
bool QuedaEntrada();

// Sleeps until new input arrives or, in the program with a clock on its
// status line, until the clock's text is due to change. Returns at once
// when input is already queued. A lone Esc is settled within its delay
// meanwhile, and a resize, a suspension or a signal is dealt with by the
// platform while the program sleeps.
void Duerme();
// The same, waking also when the clock that only goes forward
// (utils::Milisegundos) reaches `momento`.
void DuermeHasta(long long momento);

}  // namespace espera
