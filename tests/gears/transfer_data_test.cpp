/*
 * Runs TransferData on a fake one-value model under a scripted headless machine and reads the
 * screen dumps back from text files. A model that can be encoded is unpacked again on leaving the
 * dialogue, even with no transfer made; one that cannot is refused before the dialogue opens and
 * is not unpacked. The tests share the fake's variables, so each sets the value and zeroes the
 * unpack count first.
 */
#include "gears/common/transfer_data.h"

#include <gtest/gtest.h>

#include <cmath>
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
}  // namespace fake

ModelDefinition Hooks() {
  ModelDefinition h{};
  h.Common = &fake::Common;
  h.PackRecord = fake::Pack;
  h.UnpackRecord = fake::Unpack;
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

TEST(TransferData, UnencodableValueIsReportedWithoutDialogue) {
  // NaN and infinity have no 6-byte form, and 1e39 is a finite double beyond that form's limit of
  // about 1.7e38.
  for (double v : {std::numeric_limits<double>::quiet_NaN(), 1e39,
                   -std::numeric_limits<double>::infinity()}) {
    SCOPED_TRACE(v);
    Start("wait 100\ndump transfer_refused\nwait 500\nkey Return\nwait 500\nkey q\n");
    fake::Value = v;
    fake::Common.Description = "kept";
    fake::Unpacked = 0;
    TransferData(Hooks());
    const std::string screen = Dump("transfer_refused");
    // The 24 characters are the 23 fixed ones of "Cannot store the value " and the first of the
    // number.
    EXPECT_NE(screen.find(UnencodableMessage({false, 1, v}).substr(0, 24)), std::string::npos)
        << screen;
    EXPECT_NE(screen.find("Nothing was transferred."), std::string::npos);
    EXPECT_EQ(screen.find("File transfer"), std::string::npos);
    EXPECT_EQ(fake::Unpacked, 0);
    EXPECT_EQ(fake::Common.Description, "kept");
    // NaN is unequal even to itself, so a plain comparison of the values would fail for the first
    // case.
    EXPECT_EQ(std::isnan(fake::Value), std::isnan(v));
  }
  EXPECT_EQ(UnencodableMessage({false, 4, std::numeric_limits<double>::quiet_NaN()}),
            "Cannot store the value nan (slot 4).\nNothing was transferred.");
}

TEST(TransferData, UnencodableValueWithoutHeapForTheMessageLeavesTheColours) {
  Start("");  // nothing is read: the out-of-heap note pauses, no key is awaited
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
  // The model must stay unwritten even when there is no room to show the refusal.
  EXPECT_EQ(fake::Unpacked, 0);
}

}  // namespace
