// Mouse reports as the window and terminal receive them, handed to the mouse driver one
// button change at a time: a press and its release that arrive together would otherwise
// overwrite each other before the program has looked, and the click would be lost. A change
// waits until the program has read the driver's state since the previous one (or 250 ms).
#pragma once

#include <chrono>
#include <deque>

#include "platform/backend.h"

namespace backend {

class MouseFeeder {
 public:
  void Queue(int buttons, int x, int y) {
    if (pending_.size() < 64) pending_.push_back({buttons, x, y});
    Flush();
  }

  void Flush() {
    for (int pass = 0; pass < 64 && !pending_.empty(); ++pass) {
      const Report r = pending_.front();
      if (r.buttons != fed_buttons_ && holding_ && plat::MouseStateReads() == reads_at_change_ &&
          std::chrono::steady_clock::now() - changed_at_ < std::chrono::milliseconds(250))
        return;
      pending_.pop_front();
      if (r.buttons != fed_buttons_) {
        holding_ = true;
        reads_at_change_ = plat::MouseStateReads();
        changed_at_ = std::chrono::steady_clock::now();
      }
      fed_buttons_ = r.buttons;
      plat::FeedMouse(r.buttons, r.x, r.y);
    }
  }

 private:
  struct Report {
    int buttons, x, y;
  };
  std::deque<Report> pending_;
  int fed_buttons_ = 0;
  bool holding_ = false;
  unsigned long long reads_at_change_ = 0;
  std::chrono::steady_clock::time_point changed_at_{};
};

}  // namespace backend
