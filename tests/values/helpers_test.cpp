#include <gmock/gmock.h>

#include "values/base64.h"
#include "values/global_memory.h"
#include "values/str_int_map.h"

namespace inlet {
namespace {

TEST(Base64, DecodesWithoutValidating) {
  EXPECT_EQ(DecodeBase64("QUJD+/8="), (Bytes{'A', 'B', 'C', 0xFB, 0xFF}));
  EXPECT_EQ(DecodeBase64("QQ=="), Bytes{'A'});
  EXPECT_EQ(DecodeBase64(""), Bytes{});
  EXPECT_EQ(DecodeBase64("AA\xC3!"), (Bytes{0x00, 0x0F, 0xFF}));
  EXPECT_THROW(DecodeBase64("QUJ"), DapException);
}

TEST(Base64, TextIgnoresLineFeedsAndEndsAtAZero) {
  EXPECT_EQ(DecodeBase64Text(u"QQBC\nAA==QQ"), u"AB");
  EXPECT_EQ(DecodeBase64Text(u"QQAAAEIA"), u"A");
  EXPECT_EQ(DecodeBase64Text(u"QQBC"), u"A");
}

TEST(StrIntMap, AnswersNormalisedKeysWithTheFirstPair) {
  constexpr NStrIntMap::Pair kPairs[] = {{u"image/é", 1}, {u"image/é", 2}};
  const NStrIntMap map(kPairs, -1);
  EXPECT_EQ(map.Lookup(NormalizeKey(u" \r\nImage\\É more")), 1);
  EXPECT_EQ(map.Lookup(u"Image/é"), -1);
  EXPECT_EQ(NormalizeKey(u" \t"), u"");
}

TEST(LockBuffer, HoldsARegionThatIsAllThere) {
  const auto stream = CreateStreamOnBufferCopy(Bytes{1, 2, 3, 4});
  ComPtr<INLockBuffer> buffer;
  EXPECT_EQ(CreateHGblLockBuffer(*stream, 2, 3, buffer), E_UNEXPECTED);
  EXPECT_EQ(CreateHGblLockBuffer(*stream, 0, uint64_t{1} << 60, buffer), E_UNEXPECTED);
  EXPECT_EQ(CreateHGblLockBuffer(*stream, -1, 1, buffer), STG_E_INVALIDFUNCTION);
  EXPECT_FALSE(buffer);

  ASSERT_EQ(CreateHGblLockBuffer(*stream, 1, 2, buffer), S_OK);
  std::span<const uint8_t> bytes;
  buffer->Lock(bytes);
  buffer->Lock(bytes);
  EXPECT_THAT(Bytes(bytes.begin(), bytes.end()), testing::ElementsAre(2, 3));
  EXPECT_EQ(buffer->Unlock(), S_OK);
  EXPECT_EQ(buffer->Unlock(), S_FALSE);
}

}  // namespace
}  // namespace inlet
