#include "platform/lum/package/package.h"

#include <gmock/gmock.h>

#include "platform/lum/xml/element.h"
#include "support/import.h"

namespace inlet::test {
namespace {

using testing::HasSubstr;

std::string Repeat(std::string_view text, size_t count) {
  std::string result;
  while (count-- > 0) result += text;
  return result;
}

/// Repeats the two texts with a rising number between them.
std::string Numbered(const std::string& before, const std::string& after, int count) {
  std::string result;
  while (count-- > 0) result += before + std::to_string(count) + after;
  return result;
}

TEST(Package, FindsPartsHoweverTheirNamesAreWritten) {
  const std::pair<const char*, bool> targets[] = {{"Media/A b.png", true},
                                                  {"media\\a%20B.PNG", true},
                                                  {"/word/media/a b.png", true},
                                                  {"../../word/./media/a b.png", true},
                                                  {"missing.png", false},
                                                  {"..", false},
                                                  {"file:///word/media/a b.png", false}};
  for (const auto& [target, isFound] : targets) {
    const auto package = lum::Package::Open(
        Package().File("word\\media/a%20b.png", "bytes").Link("id", "image", target).ToStream());
    const auto part = package->FindPart("/WORD/document.xml")->GetRelatedPart(u"id");
    ASSERT_EQ(part.has_value(), isFound) << target;
    if (!part) continue;
    EXPECT_EQ(part->GetName(), "/word/media/a b.png");
    EXPECT_EQ(part->GetContentType(), "image/png");
  }
}

TEST(Package, ReadsStrictDocumentsWithAnyPrefixAndEncoding) {
  const WStr xml =
      u"\uFEFF<?xml version='1.0' encoding='UTF-16'?>"
      u"<document xmlns='http://purl.oclc.org/ooxml/wordprocessingml/main' xmlns:w='urn:other'>"
      u"<body><p><r><t>é</t></r></p><w:p/></body></document>";
  const std::string_view bytes(reinterpret_cast<const char*>(xml.data()), 2 * xml.size());
  EXPECT_EQ(Import(Package().File(Package::kMainPart, bytes)).MainText(), "é¶");
}

TEST(Package, SaysWhereAndWhyAPartIsRefused) {
  const auto document = [](const std::string& body) {
    return Root("w:document", "<w:body>" + body + "</w:body>");
  };
  const size_t depth = lum::limits::kMaxElementDepth - 2;
  const std::pair<std::string, const char*> cases[] = {
      {document("\n<w:p></w:r>"), "word/document.xml:2: mismatched tag"},
      {"<!DOCTYPE d [<!ENTITY e 'x'>]>" + document(""), ":1: a DTD is not allowed"},
      {document(Para("\xC3\x28")), "UTF-8"},
      {"", "word/document.xml:1: the XML has no root element"},
      {document(Repeat("<a>", depth + 1) + Repeat("</a>", depth + 1)), "nested too deeply"},
      {document("<a" + Numbered(" b", "=''", 2000) + "/>"), "too many attributes"},
      {"<neverClosed" + Numbered(" b", "='\"'", 20'000), "too many attributes"},
      {document(Repeat("<a" + Numbered(" xmlns:b", "='c'", 600) + ">", 2)), "too many namespaces"},
      {document("<a xmlns='" + std::string(2000, 'b') + "'/>"), "name is too long"},
      {document(Numbered("<a", "/>", 110'000)), "too many different names"}};
  for (const auto& [xml, problem] : cases) {
    Imported doc;
    EXPECT_EQ(doc.TryImport(Package().File(Package::kMainPart, xml)), E_FAIL);
    EXPECT_THAT(doc.Problems(), HasSubstr(problem));
  }
  EXPECT_EQ(Import(Repeat("<a>", depth) + Repeat("</a>", depth) + Para("x")).MainText(), "x¶");
}

TEST(Package, CountsEveryReadAgainstTheInflationLimit) {
  constexpr size_t kSize = 8 << 20;
  const std::string bytes = Package().File("big", std::string(kSize, 'x')).Build();
  const auto part = lum::Package::Open(StreamOf(bytes))->FindPart("/big");
  uint64_t inflated = 0;
  for (Bytes content; Succeeded(part->ReadBytes(content));) inflated += content.size();

  const uint64_t limit = lum::limits::kInflationBase + lum::limits::kInflationFactor * bytes.size();
  EXPECT_LE(inflated, limit);
  EXPECT_GT(inflated + 2 * kSize, limit);
  EXPECT_THAT(lum::TakeProblems().back().reason, HasSubstr("too much"));
}

TEST(Package, CountsEveryUseOfATargetAgainstTheInflationLimit) {
  const std::string target = "http://" + std::string(1 << 20, 'x');
  const auto package = lum::Package::Open(Package().Link("id", "hyperlink", target).ToStream());
  const auto part = package->FindPart("/word/document.xml");
  int uses = 0;
  while (uses < 1000 && part->FindRelationship(u"id")) ++uses;
  EXPECT_NEAR(uses, 64, 2);
  EXPECT_THAT(lum::TakeProblems().back().reason, HasSubstr("too much"));
}

TEST(Package, KeepsBlocksWholeAcrossInflatedPieces) {
  const std::string longText(100'000, 'x');
  const auto doc = Import(Repeat(Para("ab"), 3000) + P(Repeat(R("c"), 3000) + R(longText)));
  EXPECT_EQ(doc.MainText(), Repeat("ab¶", 3000) + Repeat("c", 3000) + longText + "¶");
}

TEST(XmlValues, AreRoundedConvertedSaturatedOrAbsent) {
  const std::pair<const char*, std::optional<int32_t>> cases[] = {
      {"240", 240},
      {" +7 ", 7},
      {"-12.5", -13},
      {"12pt", 240},
      {"2.54cm", 1440},
      {"1e99", INT32_MAX},
      {"-99999999999999999999", INT32_MIN},
      {"", std::nullopt},
      {"12px", std::nullopt},
      {"nan", std::nullopt},
      {"1,5", std::nullopt}};
  for (const auto& [text, twips] : cases) {
    const auto package = lum::Package::Open(
        Package().File("a", Root("w:sz", "", "w:val='" + std::string(text) + "'")).ToStream());
    std::optional<int32_t> read;
    package->FindPart("/a")->ReadTree(
        [&](const xml::Element& root) { read = root.Twips(xml::Token::w_val); });
    EXPECT_EQ(read, twips) << text;
  }
  EXPECT_EQ(xml::ParsePercentage("12.5%", 5000), 625);
}

}  // namespace
}  // namespace inlet::test
