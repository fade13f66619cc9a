/*
 * Checks which parts an import reads in each mode, in what order, and what a failure leaves
 * behind. Malformed parts serve as probes: reading one reports a problem, so the list of problems
 * records the sequence. Result, problems and main text are compared separately, because an import
 * can fail and still keep the text it has read. The chunk tests then check where embedded
 * documents land and which limits they share.
 */
#include <sstream>

#include <gmock/gmock.h>

#include "host/call_gate.h"
#include "platform/host/properties/run.h"
#include "platform/lum/limits.h"
#include "support/import.h"

namespace inlet::test {
namespace {

using testing::EndsWith;
using testing::HasSubstr;

// The id must match the link that WithChunk adds. Several references in one body all embed the
// same bytes.
constexpr const char* kChunk = R"(<w:altChunk r:id="chunk"/>)";

Package WithChunk(const std::string& body, const std::string& chunk) {
  return Package(body).File("word/chunk.bin", chunk).Link("chunk", "aFChunk", "chunk.bin");
}

/// Every part is malformed, so the problems tell which were read, and in what order.
Package WithEveryPartDamaged(const std::string& body) {
  Package package = WithChunk(body, "<html/>");
  // One name serves as file name, link id and, behind a slash, as absolute target, so a part is
  // found no matter which part links to it.
  const auto add = [&](const std::string& kind, const std::string& name, const std::string& from) {
    package.File(name, "<").Link(name, kind, "/" + name, from);
  };
  for (const char* kind : {"settings", "theme", "fontTable", "styles", "vbaProject", "customXml",
                           "keyMapCustomizations", "glossaryDocument", "header", "footnotes",
                           "endnotes", "comments"}) {
    add(kind, kind, Package::kMainPart);
  }
  // An empty source links the part from the package itself instead of from another part.
  add("core-properties", "core", "");
  add("customXmlProps", "storeProps", "customXml");
  // The glossary has its own set of parts, named with g- so that their problems can be told from
  // those of the main document.
  for (const std::string kind : {"settings", "theme", "fontTable", "styles"}) {
    add(kind, "g-" + kind, "glossaryDocument");
  }
  return package;
}

/// The parts that have problems; "body" stands for a chunk that the host left out.
std::string PartsRead(const Imported& doc) {
  std::string parts;
  std::istringstream lines(doc.Problems());
  for (std::string line; std::getline(lines, line);) {
    // A problem starts with the name of its part, up to the first colon. A line that begins with
    // the colon gives an empty name.
    const std::string part = line.substr(0, line.find(':'));
    parts += (parts.empty() ? "" : " ") + (part.empty() ? "body" : part);
  }
  return parts;
}

TEST(ReadSequence, EachModeReadsItsOwnPartsInOrder) {
  // The leading space allows appending. g-theme is damaged too but missing here, so the glossary's
  // theme is not read; the glossary's own content comes after its settings, fonts and styles.
  const std::string glossary = " g-settings g-fontTable g-styles glossaryDocument";
  // Headers, notes and comments are damaged as well, but nothing in this body refers to them, so
  // they are not reported.
  const std::string opened = "settings theme core fontTable styles vbaProject storeProps body";
  const std::string inserted = "settings core fontTable styles vbaProject body" + glossary;
  const std::pair<uint32_t, std::string> cases[] = {
      {mode::kOpen, opened + " keyMapCustomizations" + glossary},
      {mode::kOpen | mode::kNoCustomizations, opened + glossary},
      {mode::kInsert, inserted},
      {mode::kManagedInsert, inserted},
      {mode::kCellInsert, inserted},
      {mode::kContentOnly, "fontTable styles"},
      {0x03000000, "core fontTable styles vbaProject body"}};
  for (const auto& [word, parts] : cases) {
    Imported doc;
    // Damage in all these parts is reported without failing the import, unlike damage in a story
    // that the body refers to.
    EXPECT_EQ(doc.TryImport(WithEveryPartDamaged(Para("a") + kChunk), {.mode = word}), S_OK);
    EXPECT_EQ(PartsRead(doc), parts) << std::hex << word;
    EXPECT_EQ(doc.MainText(), word == mode::kContentOnly ? "" : "a¶");
  }
}

TEST(ReadSequence, ADamagedStoryFailsWhereItIsReadAndNoLaterStepRuns) {
  const std::pair<std::string, std::string> references[] = {
      {"header", P("", R"(<w:sectPr><w:headerReference r:id="header"/></w:sectPr>)")},
      {"footnotes", P(R"(<w:r><w:footnoteReference w:id="1"/></w:r>)")},
      {"endnotes", P(R"(<w:r><w:endnoteReference w:id="1"/></w:r>)")},
      {"comments", P(R"(<w:r><w:commentReference w:id="1"/></w:r>)")}};
  for (const auto& [part, reference] : references) {
    const Package package = WithEveryPartDamaged(reference + Para("rest"));
    for (const uint32_t word :
         {mode::kOpen, mode::kInsert, mode::kManagedInsert, mode::kCellInsert}) {
      Imported doc;
      EXPECT_EQ(doc.TryImport(package, {.mode = word}), E_FAIL) << part;
      // The damaged story is the last problem, so the parts that would follow it, such as the
      // glossary's, were not reached.
      EXPECT_THAT(PartsRead(doc), EndsWith(part));
      // This paragraph comes after the reference, so the failure of the story does not cost the
      // rest of the body.
      EXPECT_THAT(doc.MainText(), EndsWith("rest¶"));
    }
    // Content-only succeeds with the same package because it does not read these stories.
    EXPECT_EQ(Imported().TryImport(package, {.mode = mode::kContentOnly}), S_OK) << part;
  }
}

TEST(ReadSequence, FailedSettingsEndTheReadButNotTheFinish) {
  constexpr const char* kProtection = R"(
      <w:writeProtection w:hash="QUJD" w:cryptSpinCount="1" w:cryptAlgorithmSid="4"
                         w:cryptProviderType="rsaFull"/>)";
  // The gate makes a single host operation fail and lets the others through. It has to stay in
  // scope until the import is over.
  const host::CallGate gate(
      [](std::string_view operation) { return operation == "GetProperty" ? E_NOTIMPL : S_OK; });
  // Well-formed settings take the place of the damaged ones, so the failure comes from the host
  // call and not from the XML.
  const Package package =
      WithEveryPartDamaged(Para("a")).File("settings", Root("w:settings", kProtection));
  Imported doc;
  EXPECT_EQ(doc.TryImport(package), E_NOTIMPL);
  EXPECT_EQ(PartsRead(doc), "");
  // The "a" is missing because the body was not read; the paragraph mark is what the finish
  // leaves.
  EXPECT_EQ(doc.MainText(), "¶");
}

TEST(ReadSequence, ACutBodyFailsInEveryClassAndKeepsWhatWasRead) {
  const std::string xml = Root("w:document", "<w:body>" + Para("first") + Para("second"));
  // The cut falls inside the second paragraph, before its text. The first paragraph is complete
  // and is kept, while the one just begun adds nothing.
  const auto package = Package().File(Package::kMainPart, xml.substr(0, xml.find("second")));
  for (const uint32_t word :
       {mode::kOpen, mode::kInsert, mode::kContentOnly, mode::kManagedInsert, mode::kCellInsert}) {
    Imported doc;
    EXPECT_EQ(doc.TryImport(package, {.mode = word}), E_FAIL);
    EXPECT_EQ(doc.Problems(), "word/document.xml:1: the XML is cut off");
    EXPECT_EQ(doc.MainText(), word == mode::kContentOnly ? "" : "first¶");
  }
}

TEST(ReadSequence, WhatIsNoPackageFailsOnlyWhereItMust) {
  // Mode and format decide together: an insert of the same bytes succeeds as Document and fails as
  // SecondDocument.
  const struct {
    uint32_t mode;
    FormatId format;
    HRESULT result;
  } cases[] = {{mode::kOpen, FormatId::Document, E_UNEXPECTED},
               {mode::kCellInsert, FormatId::Document, E_UNEXPECTED},
               {mode::kInsert, FormatId::Document, S_OK},
               {mode::kManagedInsert, FormatId::SecondTemplate, S_OK},
               {mode::kInsert, FormatId::SecondDocument, E_FAIL}};
  // This is a package, but its root relationships no longer name a main part. It must behave just
  // like bytes that are no package at all.
  const std::string withoutMainPart = Package().File("_rels/.rels", "<a/>").Build();
  for (const std::string& bytes : {std::string("plain text"), withoutMainPart}) {
    for (const auto& [word, format, result] : cases) {
      EXPECT_EQ(Imported().TryImport(host::Source(StreamOf(bytes)), {format, word}), result);
    }
  }
}

TEST(ReadSequence, RefusesAMainPartOfAnotherKindAndAPositionOutsideTheText) {
  EXPECT_EQ(Imported().TryImport(Package().File(Package::kMainPart, "<workbook/>")), E_FAIL);
  auto doc = Import(Para("a"));
  // "a¶" has two characters, so position 3 lies past its end, and the text must stay as it was.
  EXPECT_EQ(doc.TryImport(Package(Para("b")), {.mode = mode::kInsert, .position = 3}), E_FAIL);
  EXPECT_EQ(doc.MainText(), "a¶");
}

TEST(ReadSequence, ContentOnlyCapturesTheFirstParagraphAndWritesNothing) {
  NTxCaptureObject capture;
  // The two breaks differ in their clear value, so the captured 1 shows that the first paragraph
  // was taken and the later "all" did not replace it.
  const std::string body =
      P(R"(<w:r><w:br w:clear="left"/></w:r>)") + kChunk + P(R"(<w:r><w:br w:clear="all"/></w:r>)");
  const auto doc = Import(WithChunk(body, Package(Para("x")).Build()),
                          {.mode = mode::kContentOnly, .capture = &capture});
  EXPECT_EQ(doc.MainText(), "");
  EXPECT_TRUE(capture.paragraphBag);
  EXPECT_EQ(capture.runBag.Find(run::kBreakClear), 1);
}

TEST(ReadSequence, LeavesOutTheMacrosOfADocumentWithoutMacros) {
  Imported doc;
  EXPECT_EQ(doc.TryImport(Package().File("word/v.bin", "").Link("v", "vbaProject", "v.bin")), S_OK);
  EXPECT_EQ(doc.Problems(),
            "word/v.bin: a document that is not macro-enabled carries macros; they are left out");
  EXPECT_EQ(doc.Json("/macros"), "null");
}

TEST(Chunks, AreInsertedInPlaceInsideAnInsert) {
  auto doc = Import(Para("xyz"));
  // Position 2 lies between y and z. "A¶" ends the paragraph that xy began, the chunk follows A,
  // and z is left with the original paragraph mark.
  doc.Insert(WithChunk(Para("A") + kChunk + Para("C"), Package(Para("B")).Build()), 2);
  EXPECT_EQ(doc.MainText(), "xyA¶B¶C¶z¶");
}

TEST(Chunks, CountInARunAndAsTheLastChildOfAParagraph) {
  // In the first paragraph the chunk is the last child, giving "aX¶" and then the paragraph's own
  // mark. In the second it stands before a run and is left out, giving "b¶". In the third it lies
  // inside a run and counts, giving "X¶c¶".
  const std::string body = P(R("a") + kChunk) + P(kChunk + R("b")) +
                           P("<w:r>" + std::string(kChunk) + "</w:r>" + R("c"));
  EXPECT_EQ(Import(WithChunk(body, Package(Para("X")).Build())).MainText(), "aX¶¶b¶X¶c¶");
}

TEST(Chunks, OfAnotherFormatAreReportedAndLeftOut) {
  Imported doc;
  EXPECT_EQ(doc.TryImport(WithChunk(Para("a") + kChunk + Para("b"), "<html/>")), S_OK);
  EXPECT_EQ(doc.MainText(), "a¶b¶");
  EXPECT_THAT(doc.Problems(), HasSubstr("left out"));
}

TEST(Chunks, ThatAreDamagedKeepWhatWasReadAndAreNamedAsThePlace) {
  const std::string damaged = Package(Para("b") + "<w:p></w:r>").Build();
  Imported doc;
  // Damage inside a chunk does not fail the import, as it would in the main document.
  EXPECT_EQ(doc.TryImport(WithChunk(Para("a") + kChunk + kChunk + Para("c"), damaged)), S_OK);
  EXPECT_EQ(doc.MainText(), "a¶b¶b¶c¶");
  // The chunk is embedded twice and its b arrives twice, but the problem is listed once.
  EXPECT_EQ(doc.Problems(), "embedded document: word/document.xml:1: mismatched tag");
}

TEST(Chunks, NestOnlyAsDeepAsTheLimit) {
  Package package(Para("x"));
  // Each pass wraps the package in one more document, so the loop ends exactly at the limit, which
  // must still work. The import below adds one level more.
  for (int depth = 0; depth < lum::limits::kMaxImportNesting; ++depth) {
    package = WithChunk(kChunk, package.Build());
  }
  EXPECT_EQ(Import(package).MainText(), "x¶");

  Imported doc;
  EXPECT_EQ(doc.TryImport(WithChunk(kChunk, package.Build())), E_FAIL);
  EXPECT_THAT(doc.Problems(), HasSubstr("nested too deeply"));
  // The depth reached by a failed import must not be carried over into the next one.
  EXPECT_EQ(Import(Para("the next import starts afresh")).Problems(), "");
}

TEST(Chunks, AreNotFreeHoweverSmall) {
  std::string body;
  // All 3000 references lead to the same package without content; each one must still count toward
  // the limit on data.
  for (int i = 0; i < 3000; ++i) body += kChunk;
  Imported doc;
  EXPECT_EQ(doc.TryImport(WithChunk(body, Package().Build())), E_FAIL);
  EXPECT_THAT(doc.Problems(), HasSubstr("too much data"));
}

TEST(Chunks, ShareALimitOnTheDepthOfTheirElements) {
  std::string body = Para("x") + kChunk;
  // Each pass adds three levels, for table, row and cell, and the loop ends before a single
  // document reaches the limit.
  for (size_t depth = 8; depth < lum::limits::kMaxElementDepth; depth += 3) {
    body = "<w:tbl><w:tr><w:tc>" + body + "<w:p/></w:tc></w:tr></w:tbl>";
  }
  // Two documents of this depth, one inside the other, still pass. A third one around them goes
  // over the shared limit, although none is too deep by itself.
  const Package two = WithChunk(body, Package(body).Build());
  EXPECT_EQ(Import(two).Problems(), "");

  Imported doc;
  doc.TryImport(WithChunk(body, two.Build()));
  EXPECT_THAT(doc.Problems(), HasSubstr("elements are nested too deeply"));
}

}  // namespace
}  // namespace inlet::test
