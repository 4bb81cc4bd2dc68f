/*
 * Checks the layout of the model data file record: fifty six-byte number slots, then a description
 * with its length byte in front. Slots are written with SetSlot, which notes a failure in a
 * PackStatus shared by a series of calls, and are read back with GetSlot. The raw bytes are
 * examined as well, since files depend on the exact offsets.
 */
#include "gears/common/record.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using namespace gearcommon;

// 50 slots of 6 bytes, 1 length byte and 255 characters: 300 + 1 + 255 = 556.
static_assert(sizeof(ModelFileRecord) == 556);

TEST(ModelFileRecord, SlotsAtSixByteOffsets) {
  ModelFileRecord rec;
  // Nonzero filler, so that the loop below proves ClearRecord wipes every byte.
  rec.Bytes.fill(0xEE);
  ClearRecord(rec);
  for (std::uint8_t b : rec.Bytes) ASSERT_EQ(b, 0);
  PackStatus st;
  const char* exts[] = {".lo1", ".lo2", ".lo3", ".lo4", ".lo5", ".lo6",
                        ".lo7", ".lo8", ".lo9", ".loa", ".lob"};
  for (int i = 0; i < 11; ++i) EXPECT_EQ(ModelIdOfExtension(exts[i]), i + 1.0) << exts[i];
  // An extension outside the eleven known ones gives 0, which is no model number.
  EXPECT_EQ(ModelIdOfExtension(".loc"), 0.0);
  SetSlot(rec, 0, ModelIdOfExtension(".lo3"), st);
  SetSlot(rec, 49, -1.5, st);
  EXPECT_TRUE(st.Ok);
  const std::uint8_t slot0[6] = {0x82, 0, 0, 0, 0, 0x40};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(rec.Bytes[k], slot0[k]);
  // Slot 49 starts at byte 49 * 6 = 294 and ends at 299, right before the description.
  EXPECT_EQ(rec.Bytes[294], 0x81);
  EXPECT_EQ(rec.Bytes[299], 0xC0);
  EXPECT_EQ(GetSlot(rec, 0), 3.0);
  EXPECT_EQ(GetSlot(rec, 49), -1.5);
  EXPECT_EQ(GetSlot(rec, 7), 0.0);  // an unused slot reads as 0.0
  EXPECT_EQ(rec.Bytes[300], 0);     // slots stay out of the description
}

TEST(ModelFileRecord, UnencodableValuesAreReportedOnce) {
  ModelFileRecord rec;
  PackStatus st;
  SetSlot(rec, 3, 1.0, st);
  SetSlot(rec, 4, std::numeric_limits<double>::quiet_NaN(), st);
  SetSlot(rec, 5, 1e39, st);
  SetSlot(rec, 6, 2.0, st);
  EXPECT_FALSE(st.Ok);
  // Slot 5 fails too, but the status keeps the first failure, and slot 6 is still written
  // afterwards.
  EXPECT_EQ(st.Slot, 4);
  EXPECT_TRUE(std::isnan(st.Value));
  EXPECT_EQ(GetSlot(rec, 6), 2.0);
  PackStatus outside;
  // Slots run from 0 to 49. Writing to 50 is reported through the status, and reading slot -1
  // gives 0.0.
  SetSlot(rec, 50, 1.0, outside);
  EXPECT_FALSE(outside.Ok);
  EXPECT_EQ(outside.Slot, 50);
  EXPECT_EQ(GetSlot(rec, -1), 0.0);
}

TEST(ModelFileRecord, DescriptionLengthAtByte300) {
  struct Case {
    std::size_t length;
    std::size_t stored;
  };
  for (const Case c : {Case{0, 0}, Case{1, 1}, Case{255, 255}, Case{256, 255}, Case{1000, 255}}) {
    SCOPED_TRACE(c.length);
    ModelFileRecord rec;
    SetDescription(rec, std::string(300, 'z'));  // longer text before: its tail must go
    std::string text(c.length, ' ');
    // Changing letters make a shifted or wrongly cut text visible, which a single repeated
    // character would hide.
    for (std::size_t i = 0; i < c.length; ++i) text[i] = static_cast<char>('A' + i % 26);
    SetDescription(rec, text);
    EXPECT_EQ(rec.Bytes[300], c.stored);
    EXPECT_EQ(GetDescription(rec), text.substr(0, c.stored));
    for (std::size_t i = 301 + c.stored; i < 556; ++i) ASSERT_EQ(rec.Bytes[i], 0) << i;
  }
  // only as many characters as the length byte says are read
  ModelFileRecord rec;
  rec.Bytes.fill('x');
  rec.Bytes[300] = 3;
  EXPECT_EQ(GetDescription(rec), "xxx");
}

}  // namespace
