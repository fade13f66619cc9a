#include "customization/vba/container_reader.h"

#include <random>

#include <gtest/gtest.h>

#include "support/vba_project.h"

namespace inlet::test {
namespace {

using vba::Hex;
using vba::Repeat;

std::string Decompress(const Bytes& container, const ChargeUnpacked& charge) {
  const auto stream = CreateMemoryStream(container);
  NDxVbaContainerReader reader(*stream, charge);
  Bytes text;
  if (reader.Open()) reader.ReadToEnd(text);
  return {text.begin(), text.end()};
}

std::string Decompress(const Bytes& container) {
  return Decompress(container, [](uint64_t) { return true; });
}

Bytes Join(std::initializer_list<Bytes> pieces) {
  Bytes joined;
  for (const Bytes& piece : pieces) AppendBytes(joined, piece);
  return joined;
}

std::string Letters(size_t count, char letter) { return std::string(count, letter); }

/// 4,094 bytes of groups of a flag byte and literals: 3,639 of them.
Bytes LiteralGroups() {
  Bytes data;
  for (size_t i = 0; data.size() < 4094; ++i) {
    if (i % 9 == 0)
      data.push_back(0);
    else
      data.push_back('x');
  }
  return data;
}

TEST(VbaContainer, DecodesChunksAsWrittenAndStopsAtTheFirstDamage) {
  const Bytes raw = Repeat({'r'}, vba::kChunkSize);
  const Bytes elevenBs = Hex("03 B0 02 42 07 00");
  const struct {
    const char* what;
    Bytes container;
    std::string text;
  } kCases[] = {
      {"a copy of the literal before it", Hex("01 03 B0 02 41 07 00"), Letters(11, 'A')},
      {"a copy that repeats with its period", Hex("01 04 B0 04 41 42 02 10"), "ABABABA"},
      {"an uncompressed chunk", Join({Hex("01 FF 3F"), raw, elevenBs}),
       Letters(4096, 'r') + Letters(11, 'B')},
      {"a copy whose offset reaches before the chunk",
       Hex("01 03 B0 02 41 07 00  03 B0 02 41 00 10  03 B0 02 42 07 00"), Letters(11, 'A')},
      {"a copy that would grow the chunk past 4,096 bytes", Hex("01 03 B0 02 41 FF 0F"), ""},
      {"a header without the signature, which is a compressed chunk of 4,094 bytes",
       Join({Hex("01 0D 80"), LiteralGroups(), elevenBs}), Letters(3639, 'x') + Letters(11, 'B')},
      {"such a header with less data after it", Hex("01 0D 80 00 41 42 43"), ""},
      {"an uncompressed chunk cut short", Join({Hex("01 FF 3F"), Repeat({'r'}, 100)}), ""},
      {"a token that reads past the chunk, which the next header follows",
       Join({Hex("01 02 B0 02 41 07"), elevenBs}), Letters(779, 'A') + Letters(11, 'B')},
      {"a container cut off inside a header", Hex("01 03 B0 02 41 07 00 03"), Letters(11, 'A')},
      {"no signature", Hex("02 03 B0 02 41 07 00"), ""},
  };
  for (const auto& [what, container, text] : kCases) {
    EXPECT_EQ(Decompress(container), text) << what;
  }
}

TEST(VbaContainer, GivesBackWhatAWriterCompressed) {
  // Full chunks, one that does not compress and is stored as it is, and many after the fourth.
  std::mt19937 random(17);
  std::string noise(vba::kChunkSize, '\0');
  for (char& c : noise) c = static_cast<char>(random());
  std::string source = noise;
  for (int i = 0; source.size() < 9 * vba::kChunkSize; ++i) {
    source += "Attribute VB_Control = \"Button" + std::to_string(i * 7919 % 1000) + ", " +
              std::to_string(i) + ", 0, MSForms, CommandButton\"\r\n";
  }
  EXPECT_EQ(Decompress(vba::Compress(source)), source);
}

TEST(VbaContainer, ReadsExactlyWhatIsAskedAcrossChunks) {
  const auto stream =
      CreateMemoryStream(Join({Hex("01 FF 3F"), Repeat({'r'}, 4096), Hex("03 B0 02 41 07 00")}));
  const ChargeUnpacked charge = [](uint64_t) { return true; };
  NDxVbaContainerReader reader(*stream, charge);
  ASSERT_TRUE(reader.Open());
  Bytes out;
  reader.Read(out, 4090);
  EXPECT_EQ(out.size(), 4090u);
  reader.Read(out, 8);
  EXPECT_EQ(std::string(out.begin(), out.end()), "rrrrrrAA");
  reader.Read(out, 0xFFFFFFFF);
  EXPECT_EQ(std::string(out.begin(), out.end()), Letters(9, 'A'));
  reader.Read(out, 1);
  EXPECT_TRUE(out.empty());
}

TEST(VbaContainer, StopsWhereTheImportMayUnpackNoMore) {
  // Each chunk of six bytes unpacks to 4,096.
  const Bytes bomb = Join({Hex("01"), Repeat(Hex("03 B0 02 41 FC 0F"), 1000)});
  int charges = 0;
  uint64_t left = 10 * vba::kChunkSize;
  const ChargeUnpacked charge = [&](uint64_t bytes) {
    ++charges;
    if (bytes > left) return false;
    left -= bytes;
    return true;
  };
  const auto stream = CreateMemoryStream(bomb);
  NDxVbaContainerReader reader(*stream, charge);
  ASSERT_TRUE(reader.Open());
  Bytes text;
  reader.ReadToEnd(text);
  EXPECT_EQ(text.size(), 10 * vba::kChunkSize);
  EXPECT_TRUE(reader.IsOverBudget());
  EXPECT_EQ(charges, 11);
}

}  // namespace
}  // namespace inlet::test
