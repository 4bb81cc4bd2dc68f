#include "toolkit/start.h"

#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/sheet.h"
#include "toolkit/transfer.h"
#include "toolkit/viewer.h"
#include "toolkit/windows.h"

namespace toolkit {

void StartTextModules() {
  mouse::MouseInit();
  windows::TextWinInit();
  menu::MenuInit();
  sheet::SheetInit();
  // the file picker has no start-up work
  transfer::TransferInit();
  viewer::PagerInit();
}

}  // namespace toolkit
