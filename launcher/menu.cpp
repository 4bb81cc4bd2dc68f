// The menu of the eleven simulators (see menu.h). It sets no colours: the screen is cleared
// and written in the console's current ones.
#include "launcher/menu.h"

#include "platform/platform.h"

namespace launcher {

namespace {

// The entries of the two columns, in the order of their letters and exit codes.
constexpr const char* kLeftColumn[] = {
    "A     Walschaert type 1", "B     Walschaert type 2", "C     Stephenson type 1",
    "D     Stephenson type 2", "E     Simple Eccentric",
};
constexpr const char* kRightColumn[] = {
    "F     Baker", "G     Allan", "H     Hackworth", "I     Marshall", "J     Joy", "K     Baguley",
};

void WriteAt(int col, int row, const char* text) {
  plat::GotoXY(col, row);
  plat::Write(text);
}

bool Accepted(char c) { return (c >= 'A' && c <= 'K') || c == 'Q'; }

}  // namespace

int GearMenu() {
  plat::ClrScr();
  int Row = 1;  // the screen row the next entry is written on
  WriteAt(20, Row, "LOCOMOTIVE VALVE GEAR SIMULATIONS");
  Row = 3;
  for (const char* text : kLeftColumn) {
    WriteAt(10, Row, text);
    Row += 2;
  }
  Row = 3;
  for (const char* text : kRightColumn) {
    WriteAt(40, Row, text);
    Row += 2;
  }
  WriteAt(20, 17, "Q     Quit to DOS");
  WriteAt(20, 20, "***  Select A..K or Q  ***");
  plat::WriteLn();

  char Key = 0;  // the last key read
  do {
    Key = plat::ReadKey();
    // An extended key comes as a zero and its scan code; the scan code is no typed letter,
    // so it is read here and dropped with the zero (else Up would choose H and PgDn quit).
    if (Key == 0) {
      plat::ReadKey();
      continue;
    }
    Key = plat::UpCase(Key);
  } while (!Accepted(Key));

  if (Key == 'Q') return 0;
  plat::WriteLn("One moment please...");
  return Key - 64;
}

}  // namespace launcher
