/*
 * Tests streams over memory and over files, and the type numbers and copying of VARIANT. The
 * stream tests depend on the position that each call leaves behind.
 */
#include <gtest/gtest.h>

#include "platform/os/file_stream.h"
#include "platform/os/variant.h"

namespace inlet {
namespace {

TEST(Stream, MemoryGrowsWithZerosAndCopiesFromItsPosition) {
  const auto stream = CreateMemoryStream({1, 2});
  // One past the end of two bytes is position 3, so the write leaves a zero in the gap: 1, 2, 0,
  // 4, 5. The position is then 5.
  ASSERT_EQ(stream->Seek(1, SeekOrigin::End), S_OK);
  ASSERT_EQ(stream->Write(Bytes{4, 5}), S_OK);
  // Would lead to -1. The refusal leaves the position at 5, so the next seek reaches 1 and the
  // copy takes 2, 0, 4.
  EXPECT_EQ(stream->Seek(-6, SeekOrigin::Current), STG_E_INVALIDFUNCTION);
  ASSERT_EQ(stream->Seek(-4, SeekOrigin::Current), S_OK);

  const auto copy = CreateMemoryStream();
  ASSERT_EQ(stream->CopyTo(*copy, 3), S_OK);
  Bytes content;
  ASSERT_EQ(ReadWholeStream(*copy, content), S_OK);
  EXPECT_EQ(content, (Bytes{2, 0, 4}));

  ASSERT_EQ(stream->Seek(INT64_MAX, SeekOrigin::Start), S_OK);
  // The seek so far out is allowed, and only the write fails. It does not move the position, so
  // one step more would overflow.
  EXPECT_EQ(stream->Write(content), E_OUTOFMEMORY);
  EXPECT_EQ(stream->Seek(1, SeekOrigin::Current), STG_E_INVALIDFUNCTION);
}

TEST(Stream, OnlyRegularFilesOpenAndOnlyForReading) {
  ComPtr<IStream> stream;
  EXPECT_EQ(OpenFileStream(u"/no/such/file", stream), STG_E_FILENOTFOUND);
  EXPECT_EQ(OpenFileStream(u"/", stream), STG_E_ACCESSDENIED);
  EXPECT_EQ(OpenFileStream(u"/dev/zero", stream), STG_E_ACCESSDENIED);

  // The running test is an ELF file, whose letters follow one leading byte, hence offset 1.
  ASSERT_EQ(OpenFileStream(u"/proc/self/exe", stream), S_OK);
  Bytes magic;
  ASSERT_EQ(ReadStreamToHGlobal(*stream, 1, 3, magic), S_OK);
  EXPECT_EQ(magic, (Bytes{'E', 'L', 'F'}));
  EXPECT_EQ(stream->Write(magic), STG_E_ACCESSDENIED);
}

TEST(Variant, KnowsItsTypeAndOwnsItsValue) {
  // A null interface pointer still has its interface's type. A reference adds 0x4000 to the type
  // it refers to, so VT_I4, which is 3, gives 0x4003.
  int32_t number = 0;
  const std::pair<VARIANT, int> cases[] = {{VARIANT(), 0},
                                           {VARIANT(1), 3},
                                           {VARIANT(1.0), 5},
                                           {VARIANT(OleDate{1}), 7},
                                           {VARIANT(Bstr(u"a")), 8},
                                           {VARIANT(ComPtr<IDispatch>()), 9},
                                           {VARIANT(true), 11},
                                           {VARIANT(ComPtr<IUnknown>(CreateMemoryStream())), 13},
                                           {VARIANT(PointerWord{&number}), 23},
                                           {VARIANT(ByRef{VT_I4, &number}), 0x4003}};
  for (const auto& [value, type] : cases) {
    EXPECT_EQ(value.Type(), type);
    EXPECT_EQ(VARIANT(value), value);
  }
  // A null string and an empty one are different values.
  EXPECT_NE(Bstr(), Bstr(u""));
}

}  // namespace
}  // namespace inlet
