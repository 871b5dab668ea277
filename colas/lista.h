// The priority queue of one box: elements carry a level (3 is the highest),
// are appended at the tail, and leave by the highest level present, the
// oldest first among equals.
#pragma once

#include <cstdint>

struct nodo {
  std::int16_t nivel = 0;
  nodo* next = nullptr;  // towards the tail
  nodo* prev = nullptr;  // towards the head
};

class lista {
 public:
  lista() = default;
  ~lista();
  lista(const lista&) = delete;
  lista& operator=(const lista&) = delete;

  // Appends an element; without memory nothing is added, silently.
  void push(std::int16_t nivel);
  // Removes the oldest element of the highest level; beeps when no element
  // has a level above 0.
  void pop();
  // Removes every element.
  void vacia();
  // Draws the box's header (box number c, 1 to 5) and its element column
  // into a screen-shaped cell buffer; with c = 0 only the column, where the
  // last numbered call put it. The column starts with element number
  // `desde` (0: the head), the first the window shows.
  void draw(std::int16_t c, unsigned char* screen, int desde = 0);
  // The number of elements, kept as they come and go.
  int cuenta() const { return cuantos_; }

  nodo* actual = nullptr;  // the tail, the newest element
  nodo* base = nullptr;    // the head, the oldest element
  std::int16_t lugar = 0;  // buffer column of the element column

 private:
  int cuantos_ = 0;
};

// Decimal text of num; valid until the next call.
const char* dectostr(std::int16_t num);

// The buffer column of box c's element column (1 to 5: 7, 15 ... 39).
constexpr int LugarDe(int c) { return 8 * c - 1; }
// What lista::draw writes: box c's header; one element in its column at
// row y, its level in brackets (white on red when lit); a row without one.
void PintaCabecera(std::int16_t c, unsigned char* screen);
void PintaElemento(int lugar, int y, std::int16_t nivel, unsigned char* screen, bool luz = false);
void PintaHueco(int lugar, int y, unsigned char* screen);
