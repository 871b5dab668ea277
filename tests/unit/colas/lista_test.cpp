// The queue of one box: the order elements leave in, what a failed
// allocation leaves behind, and the box's column as drawn into a buffer.
#include "lista.h"

#include <string>
#include <vector>

#include "colas.h"
#include "fixture.h"

using namespace utils;

namespace {

class Lista : public HeadlessTest {
 protected:
  // The levels from head to tail, after checking both directions agree.
  std::vector<int> Levels() const {
    std::vector<int> forward, backward;
    EXPECT_EQ(q.base == nullptr, q.actual == nullptr);
    if (q.base != nullptr) {
      EXPECT_EQ(q.base->prev, nullptr);
      EXPECT_EQ(q.actual->next, nullptr);
    }
    for (const nodo* p = q.base; p != nullptr; p = p->next) forward.push_back(p->nivel);
    for (const nodo* p = q.actual; p != nullptr; p = p->prev)
      backward.insert(backward.begin(), p->nivel);
    EXPECT_EQ(forward, backward);
    return forward;
  }
  void Push(std::initializer_list<int> levels) {
    for (int l : levels) q.push(static_cast<std::int16_t>(l));
  }
  // Box column `lugar`, rows 3 to 24 of the buffer, as text: "[2]" per
  // element, "   " per blank row.
  static std::string Column(const Buffer& b, int lugar) {
    std::string s;
    for (int y = 3; y <= 24; ++y)
      for (int x = lugar; x <= lugar + 2; ++x) s += static_cast<char>(b.ch(x, y));
    return s;
  }

  lista q;
};

// Each pop takes the oldest element of the highest level present, and a
// pop with nothing above level 0 only beeps.
TEST_F(Lista, PopTakesTheOldestOfTheHighestLevel) {
  struct Case {
    std::vector<int> pushed;
    std::vector<std::vector<int>> after;  // the queue after each pop
    int beeps;
  };
  const Case cases[] = {
      {{1, 3, 2, 3}, {{1, 2, 3}, {1, 2}, {1}, {}, {}}, 1},
      {{2, 2, 2}, {{2, 2}}, 0},
      {{1, 1, 3, 1, 3}, {{1, 1, 1, 3}, {1, 1, 1}, {1, 1}}, 0},
      {{3}, {{}, {}}, 1},
      {{}, {{}}, 1},
      // Levels of 0 or below count as nothing to take.
      {{0, -1}, {{0, -1}}, 1},
      {{0, 2, -3}, {{0, -3}, {0, -3}}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(c.pushed));
    q.vacia();
    hl.beeps = 0;
    for (int l : c.pushed) q.push(static_cast<std::int16_t>(l));
    EXPECT_EQ(Levels(), c.pushed);
    for (const auto& expected : c.after) {
      q.pop();
      EXPECT_EQ(Levels(), expected);
    }
    EXPECT_EQ(hl.beeps, c.beeps);
  }
}

// Without memory for the element the queue stays as it was, silently; the
// next push works again.
TEST_F(Lista, PushWithoutMemoryAddsNothing) {
  Push({1, 2});
  hl.failAllocation(1);
  q.push(3);
  EXPECT_EQ(Levels(), (std::vector<int>{1, 2}));
  EXPECT_EQ(hl.beeps, 0);
  q.push(3);
  EXPECT_EQ(Levels(), (std::vector<int>{1, 2, 3}));
  hl.failAllocation(1);
  lista empty;
  empty.push(1);
  EXPECT_EQ(empty.base, nullptr);
  EXPECT_EQ(empty.actual, nullptr);
}

TEST_F(Lista, VaciaEmptiesAndTheQueueWorksAfterwards) {
  Push({3, 1, 2, 2, 3});
  q.vacia();
  EXPECT_EQ(Levels(), std::vector<int>{});
  q.vacia();
  Push({2});
  q.pop();
  EXPECT_EQ(Levels(), std::vector<int>{});
  EXPECT_EQ(hl.beeps, 0);
  Push({1, 2, 3});  // left for the destructor
}

// The header and the column of each box, at its columns and in its colours,
// on blue.
TEST_F(Lista, DrawsTheHeaderAndTheColumnOfEachBox) {
  struct Case {
    int box, caja, column;  // "CAJA:" from `caja`, the column from `column`
  };
  for (const Case& c :
       {Case{1, 6, 7}, Case{2, 14, 15}, Case{3, 22, 23}, Case{4, 30, 31}, Case{5, 38, 39}}) {
    SCOPED_TRACE(c.box);
    Buffer b('.', 0x07);
    q.vacia();
    Push({2, 3});
    q.draw(static_cast<std::int16_t>(c.box), b.bytes);
    EXPECT_EQ(q.lugar, c.column);
    const std::string digit = std::to_string(c.box);
    struct Expect {
      int x, y;
      std::string text;
      unsigned char attr;
    };
    const Expect cells[] = {
        {c.caja, 1, "CAJA:", attr(WHITE, BLUE)},         {c.column, 2, "(", attr(WHITE, BLUE)},
        {c.column + 1, 2, digit, attr(LIGHTCYAN, BLUE)}, {c.column + 2, 2, ")", attr(WHITE, BLUE)},
        {c.column, 3, "[", attr(LIGHTGREEN, BLUE)},      {c.column + 1, 3, "2", attr(YELLOW, BLUE)},
        {c.column + 2, 3, "]", attr(LIGHTGREEN, BLUE)},  {c.column + 1, 4, "3", attr(YELLOW, BLUE)},
        {c.column, 5, "   ", attr(WHITE, BLUE)},         {c.column, 24, "   ", attr(WHITE, BLUE)},
    };
    for (const Expect& e : cells)
      for (std::size_t i = 0; i < e.text.size(); ++i) {
        const int x = e.x + static_cast<int>(i);
        EXPECT_EQ(b.ch(x, e.y), static_cast<unsigned char>(e.text[i])) << x << "," << e.y;
        EXPECT_EQ(b.attr(x, e.y), e.attr) << x << "," << e.y;
      }
    // Nothing around the box is touched: the cells beside the header and
    // the column, and row 25.
    for (int y = 1; y <= 25; ++y) {
      EXPECT_EQ(b.ch(c.caja - 1, y), '.') << y;
      EXPECT_EQ(b.ch(c.column + (y == 1 ? 4 : 3), y), '.') << y;
    }
    EXPECT_EQ(b.ch(c.column, 25), '.');
  }
}

// 22 rows hold the oldest 22 elements; taking one moves those behind it up,
// and a redraw of the column alone (box 0) leaves the header alone.
TEST_F(Lista, DrawsAtMostTwentyTwoRowsAndBlanksWhatLeft) {
  Buffer b;
  for (int i = 0; i < 25; ++i) q.push(static_cast<std::int16_t>(i == 5 ? 3 : 1 + i % 2));
  q.draw(2, b.bytes);
  std::string expected;
  for (int i = 0; i < 22; ++i) expected += "[" + std::to_string(i == 5 ? 3 : 1 + i % 2) + "]";
  EXPECT_EQ(Column(b, 15), expected);

  print(14, 1, "HEADER", WHITE, RED, b.bytes);
  q.pop();  // the 3 in row 8
  q.draw(0, b.bytes);
  expected.clear();
  for (int i = 0; i < 25; ++i)
    if (i != 5 && expected.size() < 66) expected += "[" + std::to_string(1 + i % 2) + "]";
  EXPECT_EQ(Column(b, 15), expected);
  EXPECT_EQ(b.ch(14, 1), 'H');

  q.vacia();
  q.draw(0, b.bytes);
  EXPECT_EQ(Column(b, 15), std::string(66, ' '));
  EXPECT_EQ(b.attr(15, 24), attr(WHITE, BLUE));
}

TEST(Dectostr, WritesDecimalText) {
  const std::pair<int, const char*> cases[] = {
      {0, "0"}, {3, "3"}, {-5, "-5"}, {1234, "1234"}, {32767, "32767"}, {-32768, "-32768"}};
  for (const auto& [n, text] : cases) EXPECT_STREQ(dectostr(static_cast<std::int16_t>(n)), text);
}

// The generator from state 1: each state times 22695477 plus 1, and bits
// 16 to 30 of it.
TEST(Azar, GivesTheSameSequenceFromOne) {
  std::uint32_t state = 1;
  std::vector<int> got;
  for (int i = 0; i < 12; ++i) got.push_back(colas::Azar(state));
  EXPECT_EQ(got, (std::vector<int>{346, 130, 10982, 1090, 11656, 7117, 17595, 6415, 22948, 31126,
                                   9004, 14558}));
  std::uint32_t high = 0xFFFFFFFFu;  // wraps at 32 bits
  EXPECT_EQ(colas::Azar(high), ((0xFFFFFFFFu * 22695477u + 1u) >> 16) & 0x7FFF);
  EXPECT_EQ(high, 0xFFFFFFFFu * 22695477u + 1u);
}

}  // namespace
