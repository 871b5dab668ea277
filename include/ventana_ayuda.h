// The "Ayuda" window every program opens on Shift+F1: the program's help
// (ayuda.h), in Spanish, scrolling as a listing does.
#pragma once

class CDesk;
class CWnd;

// Opens the window, or raises it where it is, closing the About box first
// as a dialog does.
void AbreAyuda(CDesk& d);

// Draws the help into the window's content from the row and the column it
// is scrolled to (the table of differences names it among the listings).
void DibujaAyuda(CDesk& d, CWnd& w);
