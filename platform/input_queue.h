// Queues of decoded keys and mouse reports, shared by the three platforms
// so that the terminal, the web page and the tests deliver input with the
// same rules.
#pragma once

#include <cstddef>
#include <vector>

#include "platform.h"

namespace plat {

// A first-in first-out queue of fixed room, so that what is queued costs
// no allocation and never more memory than that room.
template <typename T>
class Ring {
 public:
  explicit Ring(std::size_t room) : items_(room) {}

  bool empty() const { return size_ == 0; }
  bool full() const { return size_ == items_.size(); }
  std::size_t size() const { return size_; }
  std::size_t room() const { return items_.size() - size_; }
  const T& front() const { return items_[head_]; }
  const T& back() const { return items_[(head_ + size_ - 1) % items_.size()]; }
  T& back() { return items_[(head_ + size_ - 1) % items_.size()]; }

  // False, with nothing queued, when there is no room.
  bool push(const T& v) {
    if (full()) return false;
    items_[(head_ + size_) % items_.size()] = v;
    ++size_;
    return true;
  }
  void pop() {
    head_ = (head_ + 1) % items_.size();
    --size_;
  }
  void clear() { head_ = size_ = 0; }

 private:
  std::vector<T> items_;
  std::size_t head_ = 0, size_ = 0;
};

class InputQueue {
 public:
  // Keys, and mouse reports, queued at most. The terminal reads only while
  // there is room; the kernel holds the rest of a paste meanwhile.
  static constexpr std::size_t kCapacity = 4096;

  // False when the queue is full and the key or report was dropped.
  bool pushKey(const Key& k) { return keys_.push(k); }
  bool pushMouse(const Mouse& m) { return mice_.push(m); }

  bool keyWaiting() const { return !keys_.empty(); }
  Key takeKey();

  // The shift state (kShiftAlt, kShiftLeft): Alt and Shift count as held
  // when the key taken last came with them, so keys typed ahead each keep
  // their own.
  unsigned shiftState() const { return (lastAlt_ ? kShiftAlt : 0) | (lastShift_ ? kShiftLeft : 0); }

  // Applies queued reports to the current state: a change of a button on
  // its own, or motion with the buttons unchanged merged up to the next
  // change.
  Mouse readMouse();
  const Mouse& mouse() const { return current_; }
  bool mousePending() const { return !mice_.empty(); }

  // Events that still fit, of either kind.
  std::size_t room() const { return keys_.room() < mice_.room() ? keys_.room() : mice_.room(); }

  // Queues a release of every button, where the pointer was last reported,
  // when the reports so far leave a button held: a release the terminal
  // could not report (tracking was off, the report was lost) still ends
  // the press.
  void releaseButtons();

  // Drops the keys queued; true when there were any.
  bool dropKeys() {
    const bool some = !keys_.empty();
    keys_.clear();
    return some;
  }

  void clear();

 private:
  Ring<Key> keys_{kCapacity};
  Ring<Mouse> mice_{kCapacity};
  Mouse current_{};
  bool lastAlt_ = false;
  bool lastShift_ = false;
};

}  // namespace plat
