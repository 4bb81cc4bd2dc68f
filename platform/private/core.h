// The platform core's own state and internal seams, shared by the core's .cpp files only.
// Nothing outside platform/ includes this header.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "platform/backend.h"
#include "platform/platform.h"

namespace plat::detail {

// The BIOS keyboard buffer held 15 keys; ours holds about as many (an extended key takes two
// bytes). Keys typed while it is full are dropped, as on the PC.
constexpr std::size_t kKeyQueueBytes = 32;

struct CoreState {
  // text video memory and the video BIOS
  uint8_t video[kTextBytes];
  int video_mode = 3;
  uint8_t cursor_start = 6, cursor_end = 7;
  bool in_graphics = false;

  // console (0-based screen cells)
  int cur_col = 0, cur_row = 0;
  int win_x1 = 0, win_y1 = 0, win_x2 = kTextCols - 1, win_y2 = kTextRows - 1;
  uint8_t text_attr = 0x07;
  int bells = 0;

  // keyboard
  std::deque<uint8_t> keys;

  // mouse driver
  bool mouse_present = false;
  int mouse_button_count = 0;
  int mouse_show_count = -1;  // the driver's pointer counter: shown when it is 0
  int mouse_buttons = 0, mouse_x = 0, mouse_y = 0;
  int mouse_ymin = 0, mouse_ymax = 199;
  unsigned long long mouse_reads = 0;

  // heap used as a stack
  std::unique_ptr<unsigned char[]> heap;
  std::size_t heap_size = 0;
  std::size_t heap_top = 0;

  // files
  bool inject_write_failure = false;
  std::size_t inject_bytes_ok = 0;

  // backend and exit chain
  std::unique_ptr<Backend> backend;
  bool backend_shut_down = false;
  bool signals_installed = false;
  std::vector<std::function<void()>> exit_handlers;
  FailureStatuses failure_statuses;

  CoreState();
};

CoreState& Core();

// Hands a look for input to the backend (or to the built-in fallback when none is installed).
void PollBackend(bool blocking, bool found_nothing);
// Safe points: a pending SIGINT/SIGTERM/SIGHUP ends the program here through the exit chain.
void CheckSignal();
void InstallSignalHandlers();
// Runs the exit handlers (last first, each once) and shuts the backend down (once).
void RunExitChain();

// The console's scroll and clear helpers, also used by mode changes.
void FillCells(int x1, int y1, int x2, int y2, uint8_t ch, uint8_t attr);
void ClearTextScreen();  // whole screen, attribute 07h, cursor home, full-screen window

}  // namespace plat::detail
