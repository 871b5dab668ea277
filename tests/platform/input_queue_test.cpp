#include "input_queue.h"

#include <gtest/gtest.h>

#include "printers.h"

namespace plat {
namespace {

Mouse M(bool left, bool right, int x, int y) { return Mouse{left, right, x, y}; }
Mouse W(int notches, int x, int y, bool left = false) { return Mouse{left, false, x, y, notches}; }

// Every state readMouse goes through until the queue is empty.
std::vector<Mouse> drain(InputQueue& q) {
  std::vector<Mouse> seen;
  while (q.mousePending()) seen.push_back(q.readMouse());
  return seen;
}

// Motion with the buttons unchanged is merged up to the next change; a
// change of a button, and each turn of the wheel, is read on its own at
// its cell; a read with nothing new after it shows no turn.
TEST(InputQueue, ReadMouseMergesMotionButNeverAWheelTurn) {
  struct Case {
    const char* name;
    std::vector<Mouse> reports;
    std::vector<Mouse> want;  // the states readMouse goes through
  };
  const Case cases[] = {
      {"motion merged",
       {M(false, false, 1, 1), M(false, false, 2, 1), M(false, false, 3, 1)},
       {M(false, false, 3, 1)}},
      {"press and drag",
       {M(true, false, 1, 1), M(true, false, 2, 1), M(true, false, 3, 1), M(false, false, 3, 1)},
       {M(true, false, 1, 1), M(true, false, 3, 1), M(false, false, 3, 1)}},
      {"a turn between motion",
       {M(false, false, 1, 1), M(false, false, 2, 1), W(-1, 3, 1), M(false, false, 4, 1),
        M(false, false, 5, 1)},
       {M(false, false, 2, 1), W(-1, 3, 1), M(false, false, 5, 1)}},
      {"turns one after another",
       {W(1, 3, 4), W(1, 3, 4), W(-1, 3, 5)},
       {W(1, 3, 4), W(1, 3, 4), W(-1, 3, 5)}},
      {"a turn first, then motion at its cell",
       {W(1, 3, 4), M(false, false, 3, 4)},
       {W(1, 3, 4), M(false, false, 3, 4)}},
      {"a turn with the button held",
       {M(true, false, 1, 1), W(1, 1, 1, true), M(true, false, 2, 1), M(false, false, 2, 1)},
       {M(true, false, 1, 1), W(1, 1, 1, true), M(true, false, 2, 1), M(false, false, 2, 1)}},
  };
  for (const Case& c : cases) {
    InputQueue q;
    for (const Mouse& m : c.reports) q.pushMouse(m);
    EXPECT_EQ(drain(q), c.want) << c.name;
    // Read again with nothing new: where the pointer was, no turn.
    Mouse rest = c.want.back();
    rest.wheel = 0;
    EXPECT_EQ(q.readMouse(), rest) << c.name;
    EXPECT_EQ(q.mouse(), rest) << c.name;
  }
}

// A press whose release the terminal could not report is ended where the
// pointer was last reported, after whatever is queued; with nothing held,
// nothing is queued.
TEST(InputQueue, ReleaseButtonsEndsAHeldPressWhereThePointerWas) {
  struct Case {
    const char* name;
    std::vector<Mouse> reports;  // queued, the first ones already applied
    std::size_t applied;
    std::vector<Mouse> want;  // the states the rest goes through
  };
  const Case cases[] = {
      {"press applied", {M(true, false, 10, 5)}, 1, {M(false, false, 10, 5)}},
      {"press and drag queued",
       {M(true, false, 10, 5), M(true, false, 12, 6)},
       0,
       {M(true, false, 10, 5), M(true, false, 12, 6), M(false, false, 12, 6)}},
      {"right button", {M(false, true, 3, 4)}, 1, {M(false, false, 3, 4)}},
      {"already released",
       {M(true, false, 10, 5), M(false, false, 11, 5)},
       0,
       {M(true, false, 10, 5), M(false, false, 11, 5)}},
      {"nothing ever held", {}, 0, {}},
      {"a turn with the button held last",
       {M(true, false, 10, 5), W(-1, 11, 5, true)},
       0,
       {M(true, false, 10, 5), W(-1, 11, 5, true), M(false, false, 11, 5)}},
  };
  for (const Case& c : cases) {
    InputQueue q;
    for (const Mouse& m : c.reports) q.pushMouse(m);
    for (std::size_t i = 0; i < c.applied; ++i) q.readMouse();
    q.releaseButtons();
    EXPECT_EQ(drain(q), c.want) << c.name;
    EXPECT_FALSE(q.mouse().left || q.mouse().right) << c.name;
  }
}

TEST(InputQueue, HoldsNoMoreThanItsCapacity) {
  InputQueue q;
  EXPECT_EQ(q.room(), InputQueue::kCapacity);
  for (std::size_t i = 0; i < InputQueue::kCapacity; ++i)
    ASSERT_TRUE(q.pushKey(Key{keys::scanOf('a'), 'a'}));
  EXPECT_EQ(q.room(), 0u);
  EXPECT_FALSE(q.pushKey(Key{keys::scanOf('b'), 'b'}));
  // Taking one key makes room for one, and order is kept around the ring.
  EXPECT_EQ(q.takeKey(), (Key{keys::scanOf('a'), 'a'}));
  EXPECT_TRUE(q.pushKey(Key{keys::scanOf('b'), 'b'}));
  for (std::size_t i = 1; i < InputQueue::kCapacity; ++i) q.takeKey();
  EXPECT_EQ(q.takeKey(), (Key{keys::scanOf('b'), 'b'}));
  EXPECT_FALSE(q.keyWaiting());

  // A full queue of reports still ends a held press: the last report
  // becomes the release.
  for (std::size_t i = 0; i < InputQueue::kCapacity; ++i)
    ASSERT_TRUE(q.pushMouse(M(true, false, 1 + int(i % 80), 2)));
  EXPECT_EQ(q.room(), 0u);
  q.releaseButtons();
  Mouse last;
  while (q.mousePending()) last = q.readMouse();
  EXPECT_EQ(last, M(false, false, 1 + int((InputQueue::kCapacity - 1) % 80), 2));
}

}  // namespace
}  // namespace plat
