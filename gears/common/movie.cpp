#include "gears/common/movie.h"

#include <cstdint>

#include "graphics/glib4.h"
#include "toolkit/mouse.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"

namespace gearcommon {

void RunMovie(const ModelHooks& Hooks) {
  windows::WindRec W;
  windows::WindProm(W, 3, 3, 35, 0, 1);  // stays empty: it saves and restores the text screen
  double Angle = 0;
  std::uint32_t Frame = 0;  // only its parity matters
  bool Stop = false;
  glib4::OpenGraphics();
  do {
    glib4::SetActive(static_cast<int>(Frame % 2));
    glib4::SetVisual(static_cast<int>((Frame + 1) % 2));
    ++Frame;
    if (Hooks.Common->Forward >= 0)
      Angle += 0.1;
    else
      Angle -= 0.1;
    Hooks.CalcGear(Angle, state::Global.Gear);
    glib4::ClearPage();
    if (plat::KeyPressed()) {
      char Ch = 0;
      const bool Ext = windows::ReadKeyExt(Ch);
      Stop = !Ext && Ch == windows::kEscape;
      if (!Stop) windows::WaitKeyOrClick();
    }
    if (mouse::MousePresent()) {
      int Buttons = 0, X = 0, Y = 0;
      mouse::MouseState(Buttons, X, Y);
      Stop = Stop || Buttons != 0;
    }
    Hooks.DrawGear();
  } while (!Stop);
  glib4::SetActive(0);
  glib4::SetVisual(0);
  glib4::CloseGraphics();
  windows::WindClose(W);
}

}  // namespace gearcommon
