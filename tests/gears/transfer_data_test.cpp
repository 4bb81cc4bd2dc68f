#include "gears/common/transfer_data.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <string>

#include "platform/backend/headless.h"
#include "platform/platform.h"
#include "toolkit/menu.h"
#include "toolkit/mouse.h"
#include "toolkit/state.h"
#include "toolkit/windows.h"
#include "tests/support/headless_start.h"
#include "gear_fixture.h"

namespace {

using namespace gearcommon;

// A model of one stored double besides the description, and a count of unpackings.
namespace fake {
CommonModel Common;
double Value = 0;
int Unpacked = 0;
void Pack(ModelFileRecord& Rec, PackStatus& Status) {
  ClearRecord(Rec);
  SetSlot(Rec, 0, 2.0, Status);
  SetSlot(Rec, 1, Value, Status);
  SetDescription(Rec, Common.Description);
}
UnpackOutcome Unpack(const ModelFileRecord& Rec) {
  ++Unpacked;
  Value = GetSlot(Rec, 1);
  Common.Description = GetDescription(Rec);
  return {};
}
// Its sheet shows the value; the gamma is stored but shown on no sheet of the table; the graph
// range from slot 33.
const Param kParams[] = {{.Field = &Value, .Slot = 1, .Sheet = 'G', .Caption = "Value        "},
                         {.Field = &Common.Gamma, .Slot = 7}};
const RecordLayout& Layout() {
  static const RecordLayout L{
      .ModelNumber = 2, .Params = kParams, .Fixed = {}, .GraphSlot = 33, .MarkSlot = 0, .MarkLimit = 0};
  return L;
}
}  // namespace fake

ModelDefinition Hooks() {
  ModelDefinition h = geartest::DefinitionOver(fake::Common);
  h.PackRecord = fake::Pack;
  h.UnpackRecord = fake::Unpack;
  h.Layout = fake::Layout;
  return h;
}

void Start(const std::string& script) {
  testsupport::StartHeadlessText(script, ::testing::TempDir());
  state::Global.DataExt = ".lo2";
}

// A missing dump reads as an empty string, so a "not found" check proves something only beside one
// that does find text.
std::string Dump(const std::string& name) {
  std::ifstream in(::testing::TempDir() + name + ".txt");
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TransferData, LeavingTheDialogueStillUnpacksTheRoundedModel) {
  Start("wait 100\ndump transfer_quit\nwait 500\nkey q\n");
  // 0.1 does not fit the 40 significant bits of the 6-byte form, so the round trip shifts it by
  // about 2.3e-14, which shows that it went through the record.
  fake::Value = 0.1;
  fake::Common.Description = std::string(300, 'd');
  fake::Unpacked = 0;
  TransferData(Hooks());
  EXPECT_NE(Dump("transfer_quit").find("File transfer"), std::string::npos);
  EXPECT_EQ(fake::Unpacked, 1);
  EXPECT_EQ(fake::Value, 0.10000000000002274);             // through its 6-byte form
  EXPECT_EQ(fake::Common.Description, std::string(255, 'd'));  // cut to 255 when packed
}

// A value that cannot be stored: the dialogue opens all the same; only its Save refuses,
// naming the cell, and writes nothing; the model stays as it was unless a file is restored.
TEST(TransferData, AValueThatCannotBeStoredRefusesOnlyTheSave) {
  for (double v : {std::numeric_limits<double>::quiet_NaN(), 1e39,
                   -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(v);
    Start("wait 100\ndump transfer_menu\nkey s\nwait 500\ndump transfer_refused\n"
          "key Return\nwait 500\nkey q\n");
    fake::Value = v;
    fake::Common.Description = "kept";
    fake::Unpacked = 0;
    TransferData(Hooks());
    EXPECT_NE(Dump("transfer_menu").find("File transfer"), std::string::npos);
    const std::string screen = Dump("transfer_refused");
    EXPECT_NE(screen.find(UnencodableMessage({false, 1, v}, "Value").substr(0, 30)),
              std::string::npos)
        << screen;
    EXPECT_NE(screen.find("(Value)."), std::string::npos) << screen;
    EXPECT_NE(screen.find("Nothing was saved."), std::string::npos) << screen;
    EXPECT_EQ(screen.find("Enter a filename"), std::string::npos) << screen;
    EXPECT_FALSE(std::filesystem::exists("noname.lo2"));
    EXPECT_EQ(fake::Unpacked, 0);
    EXPECT_EQ(fake::Common.Description, "kept");
    EXPECT_EQ(std::isnan(fake::Value), std::isnan(v));
    if (!std::isnan(v)) {
      EXPECT_EQ(fake::Value, v);
    }
  }
  EXPECT_EQ(UnencodableMessage({false, 4, std::numeric_limits<double>::quiet_NaN()}, "slot 4"),
            "Cannot store the value nan (slot 4).\nNothing was saved.");
}

TEST(TransferData, AValueThatCannotBeStoredGivesWayToARestoredFile) {
  ModelFileRecord file;
  PackStatus status;
  fake::Value = 0.5;
  fake::Common.Description = "from the file";
  fake::Pack(file, status);
  ASSERT_TRUE(status.Ok);
  {
    std::ofstream out("stored.lo2", std::ios::binary);
    out.write(reinterpret_cast<const char*>(file.Bytes.data()), kRecordSize);
  }
  Start("wait 100\nkey r\nwait 500\nkey Space\nwait 500\nkey Return\nwait 1500\nkey q\n");
  state::Global.DataSaved = false;  // the warning first, then the first file of the list
  fake::Value = 1e39;
  fake::Common.Description = "kept";
  fake::Unpacked = 0;
  TransferData(Hooks());
  std::filesystem::remove("stored.lo2");
  EXPECT_EQ(fake::Unpacked, 1);
  EXPECT_EQ(fake::Value, 0.5);
  EXPECT_EQ(fake::Common.Description, "from the file");
}

// The cell of a slot by the caption its sheet shows, without the trailing blanks.
TEST(TransferData, CellsAreNamedByTheirCaptions) {
  EXPECT_EQ(CellOfSlot(Hooks(), 1), "Value");
  EXPECT_EQ(CellOfSlot(Hooks(), 7), "slot 7");  // stored, but shown on no sheet of the table
  // the graph range (from slot 33) by the captions of the Edit Other sheet
  EXPECT_EQ(CellOfSlot(Hooks(), 33), "Graph XMin");
  EXPECT_EQ(CellOfSlot(Hooks(), 37), "Graph XValve");
  EXPECT_EQ(CellOfSlot(Hooks(), 38), "slot 38");
}

TEST(TransferData, ARefusedSaveWithoutHeapForItsMessageLeavesTheColours) {
  // The menu's window and the message's cannot open: each shows its out-of-heap note.
  Start("wait 100\nkey s\nwait 6000\nkey q\n");
  plat::HeapSetSize(3000);  // less than one saved screen
  fake::Value = std::numeric_limits<double>::infinity();
  fake::Unpacked = 0;
  const windows::ColourSet before = windows::Colours();
  const uint8_t attr = plat::TextAttr();
  TransferData(Hooks());
  EXPECT_EQ(windows::Colours().Fore, before.Fore);
  EXPECT_EQ(windows::Colours().Back, before.Back);
  EXPECT_EQ(windows::Colours().TitleFore, before.TitleFore);
  EXPECT_EQ(plat::TextAttr(), attr);
  EXPECT_EQ(fake::Unpacked, 0);
}

}  // namespace
