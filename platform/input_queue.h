// Queues of decoded keys and mouse reports, shared by both platforms so
// that the terminal and the tests deliver input with the same rules.
#pragma once

#include <deque>

#include "platform.h"

namespace plat {

class InputQueue {
 public:
  void pushKey(const Key& k) { keys_.push_back(k); }
  void pushMouse(const Mouse& m) { mice_.push_back(m); }

  bool keyWaiting() const { return !keys_.empty(); }
  Key takeKey();

  // Alt counts as held when the key taken last came with it: keys typed
  // ahead each keep their own Alt.
  bool altHeld() const { return lastAlt_; }

  // Applies queued reports to the current state: a change of a button on
  // its own, or motion with the buttons unchanged merged up to the next
  // change.
  Mouse readMouse();
  const Mouse& mouse() const { return current_; }
  bool mousePending() const { return !mice_.empty(); }

  void clear();

 private:
  std::deque<Key> keys_;
  std::deque<Mouse> mice_;
  Mouse current_{};
  bool lastAlt_ = false;
};

}  // namespace plat
