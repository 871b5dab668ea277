#include "input_queue.h"

#include <gtest/gtest.h>

#include "printers.h"

namespace plat {
namespace {

Mouse M(bool left, bool right, int x, int y) { return Mouse{left, right, x, y}; }

// Every state readMouse goes through until the queue is empty.
std::vector<Mouse> drain(InputQueue& q) {
  std::vector<Mouse> seen;
  while (q.mousePending()) seen.push_back(q.readMouse());
  return seen;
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
  for (std::size_t i = 0; i < InputQueue::kCapacity; ++i) ASSERT_TRUE(q.pushKey(Key{0x1E, 'a'}));
  EXPECT_EQ(q.room(), 0u);
  EXPECT_FALSE(q.pushKey(Key{0x30, 'b'}));
  // Taking one key makes room for one, and order is kept around the ring.
  EXPECT_EQ(q.takeKey(), (Key{0x1E, 'a'}));
  EXPECT_TRUE(q.pushKey(Key{0x30, 'b'}));
  for (std::size_t i = 1; i < InputQueue::kCapacity; ++i) q.takeKey();
  EXPECT_EQ(q.takeKey(), (Key{0x30, 'b'}));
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
