// How long a look for input that found nothing may sleep, waiting on the display for input
// (window and terminal). The programs poll in loops; a poll that keeps finding nothing first
// runs at full speed (a burst of polls between two frames), then sleeps a millisecond, and
// once the program has been quiet for a second (no input, no page flip) it sleeps up to
// kQuietWaitMs. Every sleep is on the display's own connection, which wakes at once for a
// key or the mouse, so the waits set how often an idle program wakes, not how fast a key is
// answered.
#pragma once

namespace backend {

constexpr int kBusyPolls = 16;          // empty polls that do not sleep at all
constexpr long kQuietAfterMs = 1000;    // quiet this long ...
constexpr int kShortWaitMs = 1;         // (before that, an empty poll sleeps this long)
constexpr int kQuietWaitMs = 40;        // ... and an empty poll sleeps up to this: 25 wake-ups a second
constexpr int kBlockingWaitMs = 8;      // a blocking read before the program is quiet

// The sleep for a non-blocking look for input that found nothing.
constexpr int IdleWaitMs(int empty_polls, long quiet_ms) {
  if (empty_polls <= kBusyPolls) return 0;
  return quiet_ms >= kQuietAfterMs ? kQuietWaitMs : kShortWaitMs;
}

// The sleep for a blocking read (the program cannot go on without a key).
constexpr int BlockingWaitMs(long quiet_ms) {
  return quiet_ms >= kQuietAfterMs ? kQuietWaitMs : kBlockingWaitMs;
}

}  // namespace backend
