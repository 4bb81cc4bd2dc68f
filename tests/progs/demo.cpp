// A demonstration of the platform on whatever display it finds: a framed text screen, then a
// graphics picture (lines solid and dotted, text both ways, a small animation over the two
// pages), each waiting for a key (or a mouse click).
//   VALVEGEAR_DISPLAY=window|terminal|headless tprog_demo
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/backend/select.h"
#include "platform/graphics_device.h"
#include "platform/platform.h"

namespace {

void Put(int col, int row, uint8_t ch, uint8_t attr) {
  uint8_t* cell = plat::VideoMemory() + (row - 1) * 160 + (col - 1) * 2;
  cell[0] = ch;
  cell[1] = attr;
}

void PutText(int col, int row, const std::string& s, uint8_t attr) {
  for (std::size_t i = 0; i < s.size() && col + int(i) <= plat::kTextCols; ++i)
    Put(col + int(i), row, uint8_t(s[i]), attr);
}

void TextScreen() {
  for (int row = 1; row <= plat::kTextRows; ++row)
    for (int col = 1; col <= plat::kTextCols; ++col) Put(col, row, 0xB1, 0x17);
  const int x1 = 10, y1 = 4, x2 = 70, y2 = 20;
  for (int row = y1; row <= y2; ++row)
    for (int col = x1; col <= x2; ++col) {
      uint8_t ch = ' ';
      if (row == y1 || row == y2) ch = 0xCD;
      if (col == x1 || col == x2) ch = 0xBA;
      if (row == y1 && col == x1) ch = 0xC9;
      if (row == y1 && col == x2) ch = 0xBB;
      if (row == y2 && col == x1) ch = 0xC8;
      if (row == y2 && col == x2) ch = 0xBC;
      Put(col, row, ch, 0x1F);
    }
  for (int row = y1 + 1; row <= y2 + 1; ++row) Put(x2 + 1, row, plat::VideoMemory()[(row - 1) * 160 + x2 * 2], 0x08);
  for (int col = x1 + 1; col <= x2 + 1; ++col) Put(col, y2 + 1, plat::VideoMemory()[y2 * 160 + (col - 1) * 2], 0x08);
  PutText(x1 + 2, y1, " Platform demonstration ", 0x1E);
  PutText(x1 + 3, y1 + 2, "The text screen: 80 x 25 cells in 16 colours.", 0x1F);
  PutText(x1 + 3, y1 + 3, "Code page 437: \xDA\xC4\xC2\xC4\xBF \xB0\xB1\xB2\xDB \x03\x04\x05\x06 \xE0\xE1\xE2\xE3 \x9B\x9C\x9D", 0x1F);
  for (int c = 0; c < 16; ++c) {
    Put(x1 + 3 + 2 * c, y1 + 5, 0xDB, uint8_t(0x10 | c));
    Put(x1 + 4 + 2 * c, y1 + 5, 0xDB, uint8_t(0x10 | c));
  }
  PutText(x1 + 3, y1 + 7, "Control codes stay pictures: \x01\x02\x07\x08\x09\x0A\x0D\x1B", 0x1A);
  PutText(x1 + 3, y1 + 12, "Press a key (or click) for the graphics picture...", 0x1E);
  plat::Window(x1 + 3, y1 + 14, x2 - 3, y1 + 14);
  plat::SetTextAttr(0x1F);
  plat::Write("Cursor here: ");
}

// What the demo was given, reported at the end: "k13" a key, "x115" an extended key,
// "c1@320,175" a button press at driver coordinates.
std::string g_input_log;

void Log(const std::string& s) { g_input_log += (g_input_log.empty() ? "" : " ") + s; }

// Waits for a key or a button press (and its release).
void WaitKeyOrClick() {
  int buttons = 0, x = 0, y = 0;
  for (long pass = 0; pass < 100000000L; ++pass) {
    if (plat::KeyPressed()) {
      const char c = plat::ReadKey();
      if (c == 0) Log("x" + std::to_string(uint8_t(plat::ReadKey())));
      else Log("k" + std::to_string(uint8_t(c)));
      return;
    }
    plat::MouseDriverState(buttons, x, y);
    if (buttons) {
      Log("c" + std::to_string(buttons) + "@" + std::to_string(x) + "," + std::to_string(y));
      for (long wait = 0; wait < 100000000L && buttons; ++wait) plat::MouseDriverState(buttons, x, y);
      return;
    }
  }
}

void Crank(double angle, int colour) {
  const int cx = 470, cy = 180, r = 60;
  gfx::SetColor(colour);
  const double a = std::fmod(angle, 2 * M_PI);
  const int px = cx + int(std::lround(r * std::cos(a))), py = cy - int(std::lround(r * std::sin(a)));
  gfx::Line(cx, cy, px, py);
  gfx::Line(px, py, 600, cy);
  gfx::Rectangle(590, cy - 10, 620, cy + 10);
}

void Picture(int page, double angle) {
  gfx::SetActivePage(page);
  gfx::ClearViewPort();
  gfx::SetColor(1);
  gfx::Rectangle(0, 0, gfx::GetMaxX(), gfx::GetMaxY());
  gfx::Rectangle(60, 30, 380, 320);
  for (int i = 0; i <= 10; ++i) gfx::Line(60, 320, 60 + 32 * i, 30);
  gfx::SetLineStyle(gfx::DottedLn, 0, 0);
  gfx::SetColor(4);
  for (int i = 1; i < 6; ++i) gfx::Line(60, 320 - 48 * i, 380, 320 - 48 * i);
  gfx::SetLineStyle(gfx::SolidLn, 0, 0);
  gfx::SetColor(2);
  gfx::SetTextJustify(gfx::LeftText, gfx::BottomText);
  gfx::MoveTo(100, 340);
  gfx::OutText("Horizontal text, ");
  gfx::OutText("advancing.");
  gfx::SetTextStyle(0, gfx::VertDir, 1);
  gfx::OutTextXY(45, 300, "Vertical text reads upwards");
  gfx::SetTextStyle(0, gfx::HorizDir, 1);
  gfx::SetColor(0);
  gfx::OutTextXY(420, 60, "colour 0 erases");
  gfx::SetColor(13);
  gfx::OutTextXY(420, 300, page ? "page 1" : "page 0");
  Crank(angle, 8);
  gfx::SetColor(1);
  gfx::OutTextXY(8, 8 + 8, "Press a key (or click) to end");
}

}  // namespace

int main() {
  backend::StartFromEnvironment();
  int buttons = 0;
  if (plat::MouseDriverReset(buttons)) plat::MouseDriverShow();
  TextScreen();
  WaitKeyOrClick();

  int driver = gfx::kDetect, mode = 0;
  gfx::DetectGraph(driver, mode);
  if (driver == gfx::kVGA) mode = gfx::kVGAMed;
  gfx::InitGraph(driver, mode, "");
  if (const int r = gfx::GraphResult(); r != gfx::grOk) {
    plat::StdOutLn("demo: no graphics (" + std::to_string(r) + ")");
    plat::Halt(1);
  }
  gfx::SetBkColor(15);
  plat::MouseDriverSetYRange(0, gfx::GetMaxY());
  // the animation: draw on the hidden page, then show it
  int page = 0;
  for (int frame = 0; frame <= 24; ++frame) {
    page = 1 - page;
    Picture(page, 1.0 + frame * M_PI / 12);
    gfx::SetVisualPage(page);
    if (plat::KeyPressed()) break;
  }
  WaitKeyOrClick();
  gfx::CloseGraph();
  plat::StdOutLn("demo finished; input: " + g_input_log);
  // the report for the tests also reaches the real standard output, once the display is
  // put back (the exit chain has run by the time the process's own exit handlers do)
  std::atexit([] {
    std::fputs(("demo finished; input: " + g_input_log + "\n").c_str(), stdout);
    std::fflush(stdout);
  });
  plat::Halt(0);
}
