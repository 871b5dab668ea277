#include "input_queue.h"

namespace plat {

Key InputQueue::takeKey() {
  if (keys_.empty()) return Key{};
  Key k = keys_.front();
  keys_.pop_front();
  lastAlt_ = k.alt;
  return k;
}

bool InputQueue::altHeld() const {
  if (!keys_.empty()) return keys_.front().alt;
  return lastAlt_;
}

Mouse InputQueue::readMouse() {
  if (mice_.empty()) return current_;
  current_ = mice_.front();
  mice_.pop_front();
  while (!mice_.empty() && mice_.front().left == current_.left &&
         mice_.front().right == current_.right) {
    current_ = mice_.front();
    mice_.pop_front();
  }
  return current_;
}

void InputQueue::clear() {
  keys_.clear();
  mice_.clear();
  lastAlt_ = false;
}

}  // namespace plat
