/*
 * Tests compound files by building storages in memory, saving them to bytes and opening those
 * again, whole or damaged. SampleFile supplies the file that the round trip and the damage tests
 * share, and Open turns bytes back into a storage.
 */
#include "support/storage.h"

#include <numeric>
#include <random>

#include <gtest/gtest.h>

namespace inlet::test {
namespace {

constexpr GUID kClass = "{00112233-4455-6677-8899-AABBCCDDEEFF}"_guid;

// The values wrap at a byte, so index 256 holds 0 again.
Bytes Counting(size_t size) {
  Bytes bytes(size);
  std::iota(bytes.begin(), bytes.end(), 0);
  return bytes;
}

/// One stream lies in ordinary sectors, one in the mini stream.
Bytes SampleFile() {
  const auto root = NewStorage();
  // The format puts streams below 4096 bytes in the mini stream, so 5000 bytes miss it and 100
  // bytes go there.
  PutStream(*root, u"Large", Counting(5000));
  PutStream(*root, u"Empty", {});
  ComPtr<IStorage> inner, hollow;
  root->CreateStorage(u"Ínner", inner);
  inner->SetClass(kClass);
  inner->CreateStorage(u"Hollow", hollow);
  PutStream(*inner, u"\3Small", Counting(100));
  return ToCompoundFile(*root);
}

HRESULT Open(Bytes file, ComPtr<IStorage>& storage) {
  return StgOpenStorageOnStream(*CreateMemoryStream(std::move(file)), storage);
}

// Only the first of the four bytes is checked against the file's size, so an offset must leave
// room for all four.
void Patch(Bytes& file, size_t offset, uint32_t value) {
  std::ranges::copy(ToBytes(value), &file.at(offset));
}

TEST(Storage, SurvivesSavingAndLoading) {
  ComPtr<IStorage> root, inner, hollow;
  ASSERT_EQ(Open(SampleFile(), root), S_OK);
  std::vector<StorageElement> elements;
  root->EnumElements(elements);
  EXPECT_EQ(elements, (std::vector<StorageElement>{{u"Empty"}, {u"Large"}, {u"Ínner", true}}));
  EXPECT_EQ(GetStream(*root, u"LARGE"), Counting(5000));
  // Case does not matter in a name, but the kind does: a stream is not found as a storage.
  EXPECT_EQ(root->OpenStorage(u"Large", inner), STG_E_FILENOTFOUND);

  ASSERT_EQ(root->OpenStorage(u"ínner", inner), S_OK);
  // The inner storage must stay usable after the last pointer to its root is gone.
  root = nullptr;
  GUID classId;
  inner->GetClass(classId);
  EXPECT_EQ(classId, kClass);
  EXPECT_EQ(GetStream(*inner, u"\3small"), Counting(100));
  EXPECT_EQ(inner->OpenStorage(u"Hollow", hollow), S_OK);
}

TEST(Storage, ACopyIsDeepAndCannotGoIntoItself) {
  const auto source = NewStorage(), copy = NewStorage();
  ComPtr<IStorage> inner, copiedInner;
  source->CreateStorage(u"inner", inner);
  PutStream(*inner, u"data", Bytes{1});
  // The target already has a storage of this name, so the copy has to merge into it and keep
  // "own".
  copy->CreateStorage(u"inner", copiedInner);
  PutStream(*copiedInner, u"own", Bytes{3});
  ASSERT_EQ(source->CopyTo(*copy), S_OK);

  ComPtr<IStream> stream;
  inner->OpenStream(u"data", stream);
  stream->Write(Bytes{2});
  EXPECT_EQ(GetStream(*copiedInner, u"data"), Bytes{1});
  EXPECT_EQ(GetStream(*copiedInner, u"own"), Bytes{3});
  EXPECT_EQ(source->CopyTo(*inner), STG_E_ACCESSDENIED);
  // A name has at most 31 characters, as the format's field of 32 includes the terminator.
  EXPECT_EQ(source->CreateStream(WStr(32, u'a'), stream), STG_E_INVALIDNAME);
}

TEST(Storage, RefusesOtherFilesAndBrokenChainsQuietly) {
  constexpr size_t kSectorSize = 512, kFirstTableSectorOffset = 0x4C;
  const Bytes sample = SampleFile();
  // The header fills the first 512 bytes, so sector n starts at (n + 1) * 512.
  const size_t table = (sample[kFirstTableSectorOffset] + 1) * kSectorSize;
  ComPtr<IStorage> storage;
  testing::internal::CaptureStderr();

  EXPECT_EQ(StgOpenStorage(u"/no/such/file", storage), STG_E_FILENOTFOUND);
  EXPECT_EQ(Open({'P', 'K', 3, 4, 0, 0, 0, 0, 0}, storage), STG_E_INVALIDHEADER);
  EXPECT_EQ(Open({sample.begin(), sample.begin() + 1000}, storage), STG_E_DOCFILECORRUPT);
  for (const uint32_t next : {0U, 100U, 0x7FFFFFFFU}) {
    Bytes file = sample;
    // Redirects the table's entry for sector 2.
    Patch(file, table + 2 * sizeof(next), next);
    EXPECT_EQ(Open(file, storage), STG_E_DOCFILECORRUPT) << next;
    EXPECT_FALSE(storage);
  }

  // The default seed gives the same files on every run, so a failure can be repeated.
  std::mt19937 random;
  for (int round = 0; round < 2000; ++round) {
    Bytes file = sample;
    // The offset is a multiple of four that leaves room for the value. The values run from
    // 0xFFFFFFFC, the first of the table's special marks, through zero to 19, which are plausible
    // sector numbers.
    for (int i = 0; i < 8; ++i) Patch(file, random() % (file.size() / 4) * 4, random() % 24 - 4);
    Open(file, storage);
  }
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
}

TEST(Storage, RefusesTreesTooDeepOrTooWideToWalk) {
  const auto deep = NewStorage(), wide = NewStorage();
  ComPtr<IStorage> storage = deep;
  // The temporary copy keeps the parent alive while the call replaces the pointer with the child.
  for (int i = 0; i < 100; ++i) ComPtr(storage)->CreateStorage(u"s", storage);
  EXPECT_EQ(Open(ToCompoundFile(*deep), storage), STG_E_DOCFILECORRUPT);

  for (int i = 9000; i > 0; --i) PutStream(*wide, FromUtf8(std::to_string(i)), {});
  EXPECT_EQ(Open(ToCompoundFile(*wide), storage), STG_E_DOCFILECORRUPT);
}

}  // namespace
}  // namespace inlet::test
