// The window backend: one SDL window showing the 80x25 text screen (8x16 console font) or the
// visible graphics page. The text screen is scaled by a whole number with nearest-pixel
// sampling, so the letters stay sharp; the picture fills the largest 4:3 area (the PC
// monitor's aspect, which keeps circles round), smoothed. Black bars fill the rest. Alt+Enter
// switches between the window and full screen (the program never sees that key).
#include "platform/backend/window.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <errno.h>
#include <poll.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/backend/idle_wait.h"
#include "platform/backend/keymap_sdl.h"
#include "platform/backend/mouse_feed.h"
#include "platform/backend/mouse_map.h"
#include "platform/backend/screen_snapshot.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"

namespace backend {
namespace {

constexpr int kTextW = plat::kTextCols * 8;   // 640
constexpr int kTextH = plat::kTextRows * 16;  // 400
constexpr int kAspectW = 4, kAspectH = 3;
constexpr uint32_t kFrameMs = 16;        // at most one frame per display refresh without vsync
constexpr uint32_t kCheckMs = 16;        // how often polls look for a changed screen
constexpr uint32_t kCursorBlinkMs = 400;  // a steady blink that costs little when idle
constexpr uint32_t kTextBlinkMs = 533;

// Code page 437 for a Unicode code point; 0 when it has none.
uint8_t UnicodeToCp437(uint32_t cp) {
  if (cp >= 32 && cp < 127) return uint8_t(cp);
  static std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (int ch = 0; ch < 256; ++ch) {
      const unsigned char* s = reinterpret_cast<const unsigned char*>(plat::Cp437ToUtf8(uint8_t(ch)));
      uint32_t v = 0;
      if (!s || !*s) continue;
      if (s[0] < 0x80) v = s[0];
      else if ((s[0] & 0xE0) == 0xC0 && s[1]) v = (s[0] & 0x1F) << 6 | (s[1] & 0x3F);
      else if ((s[0] & 0xF0) == 0xE0 && s[1] && s[2]) v = (s[0] & 0x0F) << 12 | (s[1] & 0x3F) << 6 | (s[2] & 0x3F);
      t[ch] = v;
    }
    return t;
  }();
  for (int ch = 128; ch < 256; ++ch)
    if (table[ch] == cp) return uint8_t(ch);
  return 0;
}

// True when the renderer's OpenGL context is one of Mesa's processor rasterisers.
bool RasterisedOnProcessor() {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(SDL_GetRenderer(SDL_GL_GetCurrentWindow()), &info) != 0 || !info.name) return false;
  if (std::strncmp(info.name, "opengl", 6) != 0) return false;
  using GetString = const unsigned char* (*)(unsigned);
  auto get = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!get) return false;
  const unsigned char* name = get(0x1F01);  // GL_RENDERER
  if (!name) return false;
  const std::string r(reinterpret_cast<const char*>(name));
  return r.find("llvmpipe") != std::string::npos || r.find("softpipe") != std::string::npos ||
         r.find("Software Rasterizer") != std::string::npos;
}

}  // namespace

bool IsRealVideoDriver(const char* name) {
  return name != nullptr && (std::strcmp(name, "x11") == 0 || std::strcmp(name, "wayland") == 0);
}

namespace {

class WindowBackend : public plat::Backend {
 public:
  bool Open(std::string& error, const char* title);
  void Poll(bool blocking, bool found_nothing) override;
  void Present() override;
  void Delay(int ms) override;
  void StdOut(std::string_view text) override;
  void Shutdown() override;

 private:
  void Handle(const SDL_Event& e);
  void PumpEvents(uint32_t wait_ms);
  void PresentIfChanged();
  void Render(bool paced);
  bool Snapshot(std::vector<uint8_t>& out);  // what the screen shows now; true in graphics
  void DrawText(uint32_t now);
  void DrawGraphics();
  void FeedPointer(int px, int py);
  Viewport Area() const;  // where the screen is drawn in the window
  void ToggleFullScreen();

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* text_tex_ = nullptr;
  SDL_Texture* gfx_tex_ = nullptr;
  bool vsync_ = false;
  std::vector<uint32_t> text_rgb_ = std::vector<uint32_t>(std::size_t(kTextW) * kTextH);
  std::vector<uint32_t> gfx_rgb_ = std::vector<uint32_t>(std::size_t(gfx::kWidth) * gfx::kHeight);
  std::vector<uint8_t> shown_, scratch_;
  uint32_t last_present_ = 0, last_check_ = 0, idle_since_ = 0;
  int x11_fd_ = -1;  // the X display connection, when the window is on X
  int idle_polls_ = 0;
  MouseFeeder mouse_;
  int mouse_buttons_ = 0, mouse_x_ = 0, mouse_y_ = 0;  // the pointer in driver coordinates
  int win_mouse_x_ = 0, win_mouse_y_ = 0;
  bool graphics_shown_ = false;
  bool pointer_shown_ = false;
};

bool WindowBackend::Open(std::string& error, const char* title) {
  // Only the drivers that show a window are tried (unless the user chose one for SDL).
  const char* chosen = std::getenv("SDL_VIDEODRIVER");
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (!chosen || !*chosen) SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland && *wayland ? "x11,wayland" : "x11");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    const char* x = std::getenv("DISPLAY");
    error = x && *x ? std::string("the X display \"") + x + "\" cannot be reached (" + SDL_GetError() + ")"
                    : std::string("no window display (") + SDL_GetError() + ")";
    return false;
  }
  // When the display named cannot be reached, SDL falls back to drivers that show nothing
  // (offscreen, dummy, a frame buffer console): a program there would run unseen for ever.
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!IsRealVideoDriver(driver)) {
    error = std::string("no window display is reachable (SDL's video driver would be \"") +
            (driver ? driver : "none") + "\", which shows no window)";
    SDL_Quit();
    return false;
  }
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // the platform's exit chain handles signals
  // 640x480 times the largest whole number that leaves room on the desktop: the text screen
  // then fits at that scale and the picture fills the window
  int scale = 2;
  SDL_DisplayMode dm;
  if (SDL_GetDesktopDisplayMode(0, &dm) == 0 && dm.w > 0 && dm.h > 0)
    scale = std::clamp(std::min((dm.w - 64) / kTextW, (dm.h - 96) / (kTextW * kAspectH / kAspectW)), 1, 4);
  const int w = kTextW * scale, h = kTextW * kAspectH / kAspectW * scale;
  if (!title || !*title) title = program_invocation_short_name ? program_invocation_short_name : "valvegear";
  window_ = SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    error = std::string("cannot open a window (") + SDL_GetError() + ")";
    SDL_Quit();
    return false;
  }
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (renderer_ && RasterisedOnProcessor()) {
    // OpenGL drawn by the processor costs more than SDL's own software renderer, and its
    // worker threads wake for every frame: an idle screen with a blinking cursor would show.
    SDL_DestroyRenderer(renderer_);
    renderer_ = nullptr;
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  if (renderer_) {
    SDL_RendererInfo info;
    vsync_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC);
  } else {
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_) {
    text_tex_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, kTextW, kTextH);
    gfx_tex_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, gfx::kWidth,
                                 gfx::kHeight);
  }
  if (text_tex_) SDL_SetTextureScaleMode(text_tex_, SDL_ScaleModeNearest);
  if (gfx_tex_) SDL_SetTextureScaleMode(gfx_tex_, SDL_ScaleModeLinear);
  if (!renderer_ || !text_tex_ || !gfx_tex_) {
    error = std::string("cannot draw in the window (") + SDL_GetError() + ")";
    Shutdown();
    return false;
  }
  SDL_SysWMinfo wm;
  SDL_VERSION(&wm.version);
#if defined(SDL_VIDEO_DRIVER_X11)
  if (SDL_GetWindowWMInfo(window_, &wm) && wm.subsystem == SDL_SYSWM_X11 && wm.info.x11.display)
    x11_fd_ = ConnectionNumber(wm.info.x11.display);
#endif
  SDL_ShowCursor(SDL_DISABLE);  // until the program shows its pointer
  SDL_StartTextInput();
  plat::SetMouseDriverPresent(true, 3);
  Render(false);
  return true;
}

Viewport WindowBackend::Area() const {
  int w = 1, h = 1;
  if (renderer_) SDL_GetRendererOutputSize(renderer_, &w, &h);
  if (!gfx::InGraphics()) return FitWhole(w, h, kTextW, kTextH);
  return FitAspect(w, h, kAspectW, kAspectH);
}

void WindowBackend::ToggleFullScreen() {
  const bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  shown_.clear();  // drawn again at the next look
}

void WindowBackend::FeedPointer(int px, int py) {
  int w = 1, h = 1, ww = 1, wh = 1;
  SDL_GetRendererOutputSize(renderer_, &w, &h);
  SDL_GetWindowSize(window_, &ww, &wh);
  // window coordinates to renderer pixels (they differ on high-density displays)
  win_mouse_x_ = int(int64_t(px) * w / std::max(ww, 1));
  win_mouse_y_ = int(int64_t(py) * h / std::max(wh, 1));
  WindowToDriver(win_mouse_x_, win_mouse_y_, Area(), gfx::InGraphics(), mouse_x_, mouse_y_);
  mouse_.Queue(mouse_buttons_, mouse_x_, mouse_y_);
  idle_since_ = SDL_GetTicks();  // the program follows the mouse: not quiet
  idle_polls_ = 0;
}

void WindowBackend::Handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      plat::Halt(0);
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) plat::Halt(0);
      if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
        shown_.clear();  // draw again at the next look
      break;
    case SDL_KEYDOWN: {
      if ((e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) && (e.key.keysym.mod & KMOD_ALT) &&
          !(e.key.keysym.mod & (KMOD_CTRL | KMOD_SHIFT))) {
        if (!e.key.repeat) ToggleFullScreen();
        break;
      }
      PcKey k;
      if (SdlKeyToPc(e.key.keysym.sym, e.key.keysym.mod, k)) FeedPcKey(k);
      break;
    }
    case SDL_TEXTINPUT: {
      if (SDL_GetModState() & (KMOD_CTRL | KMOD_LALT)) break;  // mapped from the key press
      const unsigned char* s = reinterpret_cast<const unsigned char*>(e.text.text);
      for (std::size_t i = 0; i < sizeof e.text.text && s[i];) {
        uint32_t cp = s[i];
        int len = cp < 0x80 ? 1 : (cp & 0xE0) == 0xC0 ? 2 : (cp & 0xF0) == 0xE0 ? 3 : 4;
        cp = len == 1 ? cp : len == 2 ? cp & 0x1F : len == 3 ? cp & 0x0F : cp & 0x07;
        for (int k = 1; k < len && i + k < sizeof e.text.text && s[i + k]; ++k) cp = cp << 6 | (s[i + k] & 0x3F);
        i += std::size_t(len);
        if (const uint8_t ch = UnicodeToCp437(cp)) plat::FeedKey(ch);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      FeedPointer(e.motion.x, e.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int bit = e.button.button == SDL_BUTTON_LEFT ? 1 : e.button.button == SDL_BUTTON_RIGHT ? 2
                      : e.button.button == SDL_BUTTON_MIDDLE ? 4 : 0;
      if (e.type == SDL_MOUSEBUTTONDOWN) mouse_buttons_ |= bit;
      else mouse_buttons_ &= ~bit;
      FeedPointer(e.button.x, e.button.y);
      break;
    }
    default:
      break;
  }
}

void WindowBackend::PumpEvents(uint32_t wait_ms) {
  SDL_Event e;
  bool any = false;
  for (int pass = 0; pass < 1000 && SDL_PollEvent(&e); ++pass) {
    Handle(e);
    any = true;
  }
  if (any || wait_ms == 0) return;
  if (x11_fd_ >= 0) {
    // sleep on the display connection itself, whose queue was just emptied: input wakes it
    // at once, and an empty wait costs one system call (SDL's own waiting looks at the
    // connection many times over)
    pollfd p{x11_fd_, POLLIN, 0};
    if (poll(&p, 1, int(wait_ms)) <= 0) return;
  } else if (SDL_WaitEventTimeout(&e, int(wait_ms))) {
    Handle(e);
  }
  for (int pass = 0; pass < 1000 && SDL_PollEvent(&e); ++pass) Handle(e);
}

void WindowBackend::Poll(bool blocking, bool found_nothing) {
  if (!renderer_) return;
  mouse_.Flush();
  uint32_t now = SDL_GetTicks();
  if (found_nothing) {
    ++idle_polls_;
  } else {
    idle_polls_ = 0;
    idle_since_ = now;
  }
  // the waits are in the window system, which wakes at once for input (see idle_wait.h);
  // a blinking cursor has 400 ms phases, so it blinks on time with any of these waits
  if (blocking) {
    PresentIfChanged();
    PumpEvents(uint32_t(BlockingWaitMs(long(now - idle_since_))));
  } else {
    PumpEvents(uint32_t(IdleWaitMs(idle_polls_, long(now - idle_since_))));
  }
  now = SDL_GetTicks();
  if (now - last_check_ >= kCheckMs) PresentIfChanged();
}

bool WindowBackend::Snapshot(std::vector<uint8_t>& out) {
  const uint32_t now = SDL_GetTicks();
  const bool graphics = SnapshotScreen(out, (now / kCursorBlinkMs) % 2 == 0);
  if (!graphics) {
    const uint8_t* v = plat::VideoMemory();
    uint8_t start = 0, end = 0;
    plat::GetCursorShape(start, end);
    bool blinking = false;  // the blink phase counts only when some cell blinks
    for (int i = 1; i < plat::kTextBytes && !blinking; i += 2) blinking = v[i] & 0x80;
    const uint8_t shape[] = {start, end, uint8_t(blinking && (now / kTextBlinkMs) % 2)};
    out.insert(out.end(), shape, shape + sizeof shape);
  }
  out.push_back(plat::MousePointerShown());  // the pointer itself is the desktop's
  return graphics;
}

void WindowBackend::PresentIfChanged() {
  last_check_ = SDL_GetTicks();
  Snapshot(scratch_);
  if (scratch_ == shown_) return;
  Render(false);
}

void WindowBackend::Present() {
  if (!renderer_) return;
  Render(true);
  idle_since_ = SDL_GetTicks();  // an animation is not idle
  idle_polls_ = 0;
}

void WindowBackend::DrawText(uint32_t now) {
  const uint8_t* v = plat::VideoMemory();
  const bool blink_on = (now / kTextBlinkMs) % 2 == 0;
  for (int row = 0; row < plat::kTextRows; ++row)
    for (int col = 0; col < plat::kTextCols; ++col) {
      const uint8_t ch = v[(row * plat::kTextCols + col) * 2];
      uint8_t attr = v[(row * plat::kTextCols + col) * 2 + 1];
      const uint32_t bg = gfx::PaletteRGB((attr >> 4) & 7) | 0xFF000000u;
      uint32_t fg = gfx::PaletteRGB(attr & 15) | 0xFF000000u;
      if ((attr & 0x80) && !blink_on) fg = bg;
      const uint8_t* g = gfx::Glyph8x16(ch);
      for (int y = 0; y < 16; ++y) {
        uint32_t* out = &text_rgb_[std::size_t(row * 16 + y) * kTextW + std::size_t(col) * 8];
        for (int x = 0; x < 8; ++x) out[x] = (g[y] >> (7 - x)) & 1 ? fg : bg;
      }
    }
  int col = 0, row = 0;
  if (plat::CursorVisible(col, row) && (now / kCursorBlinkMs) % 2 == 0 && col >= 1 && col <= plat::kTextCols &&
      row >= 1 && row <= plat::kTextRows) {
    uint8_t start = 0, end = 0;
    plat::GetCursorShape(start, end);
    int s = start & 0x1F, e = end & 0x1F;
    if (e < 8) {  // a shape given in the eight lines of a colour card's cell
      s *= 2;
      e = e * 2 + 1;
    }
    s = std::min(s, 15);
    e = std::min(e, 15);
    const uint8_t attr = v[((row - 1) * plat::kTextCols + col - 1) * 2 + 1];
    const uint32_t fg = gfx::PaletteRGB(attr & 15) | 0xFF000000u;
    for (int y = s; y <= e; ++y)
      for (int x = 0; x < 8; ++x) text_rgb_[std::size_t((row - 1) * 16 + y) * kTextW + std::size_t(col - 1) * 8 + x] = fg;
  }
}

void WindowBackend::DrawGraphics() {
  uint32_t lut[16];
  for (int i = 0; i < 16; ++i) lut[i] = gfx::ShownRGB(i) | 0xFF000000u;
  const uint8_t* p = gfx::PagePixels(gfx::VisualPage());
  for (std::size_t i = 0; i < gfx_rgb_.size(); ++i) gfx_rgb_[i] = lut[p[i] & 15];
}

void WindowBackend::Render(bool paced) {
  const uint32_t now = SDL_GetTicks();
  if (paced && !vsync_ && now - last_present_ < kFrameMs) SDL_Delay(kFrameMs - (now - last_present_));
  graphics_shown_ = Snapshot(shown_);
  // one pointer only: the desktop's own, shown while the program shows its pointer
  if (plat::MousePointerShown() != pointer_shown_) {
    pointer_shown_ = !pointer_shown_;
    SDL_ShowCursor(pointer_shown_ ? SDL_ENABLE : SDL_DISABLE);
  }
  SDL_Texture* tex = graphics_shown_ ? gfx_tex_ : text_tex_;
  if (graphics_shown_) {
    DrawGraphics();
    SDL_UpdateTexture(tex, nullptr, gfx_rgb_.data(), gfx::kWidth * 4);
  } else {
    DrawText(now);
    SDL_UpdateTexture(tex, nullptr, text_rgb_.data(), kTextW * 4);
  }
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const Viewport v = Area();
  const SDL_Rect dst{v.x, v.y, v.w, v.h};
  SDL_RenderCopy(renderer_, tex, nullptr, &dst);
  SDL_RenderPresent(renderer_);
  last_present_ = last_check_ = SDL_GetTicks();
}

void WindowBackend::Delay(int ms) {
  if (ms <= 0) return;
  PresentIfChanged();
  const uint32_t until = SDL_GetTicks() + uint32_t(std::min(ms, 3600 * 1000));
  for (int pass = 0; pass < 3600 * 1000; ++pass) {  // keeps the window alive through long pauses
    const uint32_t now = SDL_GetTicks();
    if (int32_t(until - now) <= 0) break;
    PumpEvents(std::min<uint32_t>(until - now, kQuietWaitMs));
  }
}

// The text is on the program's own screen already (plat::StdOut writes it to the console),
// as it was on the PC; it does not go to the terminal the program was started from.
void WindowBackend::StdOut(std::string_view) {}

void WindowBackend::Shutdown() {
  if (gfx_tex_) SDL_DestroyTexture(gfx_tex_);
  if (text_tex_) SDL_DestroyTexture(text_tex_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  gfx_tex_ = text_tex_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  SDL_Quit();
}

}  // namespace

std::unique_ptr<plat::Backend> MakeWindow(std::string& error, const char* title) {
  auto b = std::make_unique<WindowBackend>();
  if (!b->Open(error, title)) return nullptr;
  return b;
}

}  // namespace backend
