#include "input_queue.h"

namespace plat {

Key InputQueue::takeKey() {
  if (keys_.empty()) return Key{};
  Key k = keys_.front();
  keys_.pop();
  lastAlt_ = k.alt;
  lastShift_ = k.shift;
  return k;
}

Mouse InputQueue::readMouse() {
  const auto sameButtons = [](const Mouse& a, const Mouse& b) {
    return a.left == b.left && a.right == b.right;
  };
  current_.wheel = 0;
  if (mice_.empty()) return current_;
  // A change of a button is applied on its own, at the cell where it
  // happened: that is where the press is hit-tested. So is a turn of the
  // wheel, which motion must not merge away.
  const bool change = !sameButtons(mice_.front(), current_) || mice_.front().wheel != 0;
  current_ = mice_.front();
  mice_.pop();
  if (change) return current_;
  while (!mice_.empty() && sameButtons(mice_.front(), current_) && mice_.front().wheel == 0) {
    current_ = mice_.front();
    mice_.pop();
  }
  return current_;
}

void InputQueue::releaseButtons() {
  const Mouse& last = mice_.empty() ? current_ : mice_.back();
  if (!last.left && !last.right) return;
  Mouse released = last;
  released.left = released.right = false;
  released.wheel = 0;
  // With no room left the last report becomes the release.
  if (!mice_.push(released)) mice_.back() = released;
}

void InputQueue::clear() {
  keys_.clear();
  mice_.clear();
  lastAlt_ = lastShift_ = false;
}

}  // namespace plat
