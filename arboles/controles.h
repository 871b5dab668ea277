// The controls arboles draws into its dialogs and its invoice print-out:
// captions with a hot-key letter, push buttons with a drop shadow, and a
// raised box frame. Each draws into the cell buffer it is given.
#pragma once

// `str` from (x, y) without its "&", in fc on bc; the letter after the "&"
// in red unless `press` is non-zero.
void printb(int x, int y, const char* str, int fc, int bc, unsigned char* screen, int press);

// A push button whose left edge is column x of row y, released (press 0) or
// pressed, in colour set `col`: 0 green on light grey, 1 light grey on red,
// 2 green on blue (face on the surface it sits on).
void button(int press, int x, int y, const char* caption, int col, unsigned char* screen);

// A raised single-line box with corners (ix, iy) and (ix + iancho, iy + ialto).
void Borde3D(int ix, int iy, int iancho, int ialto, unsigned char* Contenido);
