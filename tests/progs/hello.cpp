// A tiny program for the headless script tests: a framed text screen written through the
// platform layer; it reports every key and click it reads, on the screen and on standard
// output, and ends with exit code 0 on "q"; "p" pauses a second between two messages.
#include <string>

#include "platform/backend/select.h"
#include "platform/platform.h"

namespace {

void Frame(int x1, int y1, int x2, int y2, uint8_t attr) {
  uint8_t* v = plat::VideoMemory();
  auto put = [&](int x, int y, uint8_t ch) {
    v[((y - 1) * plat::kTextCols + (x - 1)) * 2] = ch;
    v[((y - 1) * plat::kTextCols + (x - 1)) * 2 + 1] = attr;
  };
  for (int x = x1 + 1; x < x2; ++x) {
    put(x, y1, 0xCD);
    put(x, y2, 0xCD);
  }
  for (int y = y1 + 1; y < y2; ++y) {
    put(x1, y, 0xBA);
    put(x2, y, 0xBA);
  }
  put(x1, y1, 0xC9);
  put(x2, y1, 0xBB);
  put(x1, y2, 0xC8);
  put(x2, y2, 0xBC);
  const char* title = " Hello ";
  for (int i = 0; title[i]; ++i) put(x1 + 2 + i, y1, static_cast<uint8_t>(title[i]));
}

void Report(const std::string& what) { plat::StdOutLn(what); }

}  // namespace

int main() {
  backend::StartFromEnvironment();
  plat::AddExitHandler([] { plat::StdOutLn("exit handler ran"); });
  plat::SetTextAttr(0x07);
  plat::ClrScr();
  Frame(10, 5, 50, 12, 0x1F);
  plat::Window(11, 6, 49, 11);
  plat::SetTextAttr(0x1E);
  plat::ClrScr();
  plat::WriteLn("Type keys; q ends.");
  int buttons = 0;
  const bool mouse = plat::MouseVectorSet() && plat::MouseDriverReset(buttons) != 0;
  Report(mouse ? std::to_string(buttons) + " button mouse" : "no mouse");
  if (mouse) plat::MouseDriverShow();
  int last_buttons = 0;
  for (long pass = 0; pass < 100000000L; ++pass) {
    if (plat::KeyPressed()) {
      const char c = plat::ReadKey();
      if (c == 0) {
        Report("scan " + std::to_string(static_cast<uint8_t>(plat::ReadKey())));
      } else if (c == 'p') {
        Report("pause begins");
        plat::Delay(1000);
        Report("pause over");
      } else if (c == 'q') {
        Report("quit");
        plat::Halt(0);
      } else if (static_cast<uint8_t>(c) < 32) {
        Report("ctrl " + std::to_string(static_cast<uint8_t>(c)));
      } else {
        Report(std::string("key ") + c);
      }
    }
    if (mouse) {
      int b = 0, x = 0, y = 0;
      plat::MouseDriverState(b, x, y);
      if (b != 0 && last_buttons == 0) {
        Report("click " + std::to_string(b) + " at " + std::to_string(x) + "," +
               std::to_string(y) + " cell " + std::to_string(x / 8 + 1) + "," +
               std::to_string(y / 8 + 1));
      }
      last_buttons = b;
    }
  }
  plat::Halt(1);
}
