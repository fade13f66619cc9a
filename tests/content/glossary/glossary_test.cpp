/*
 * Imports documents with a glossary part and checks the building blocks, their text and their
 * styles. The blocks normally go to a separate glossary document, where each one is a range of the
 * text. The tests also cover pasting into a document that has blocks already, a host without the
 * glossary service and a damaged part.
 */
#include "platform/host/glossary.h"

#include "support/import.h"
#include "support/markup.h"

namespace inlet::test {
namespace {

std::string DocPart(const std::string& properties, const std::string& text) {
  return Tag("docPart", Tag("docPartPr", properties) + Tag("docPartBody", Para(text)));
}

Package WithGlossary(const std::string& body, const std::string& docParts) {
  return Package(body).Part("glossaryDocument", Tag("docParts", docParts));
}

const std::string kHi = DocPart(R"(
    <w:name w:val="Greeting"/><w:style w:val="s"/><w:description w:val="d"/><w:guid w:val="{g}"/>
    <w:category><w:name w:val="c"/><w:gallery w:val="AUTOTXT"/></w:category>
    <w:types><w:type w:val="speller"/><w:type w:val="normal"/></w:types>
    <w:behaviors><w:behavior w:val="p"/><w:behavior w:val="pg"/></w:behaviors>)",
                                "Hi");

TEST(Glossary, BlocksLieOneAfterAnotherInADocumentOfTheirOwn) {
  const auto doc = Import(WithGlossary(Para("a"), kHi + DocPart("", "x")));
  EXPECT_EQ(doc.MainText(), "a¶");
  // Hi and its paragraph mark fill positions 0 to 2, so the second block starts at 3. The two
  // behaviors of the first block are folded into the single number 3.
  EXPECT_EQ(doc.Json("/glossary/stories/0/paragraphs/0/runs/0/text"), R"("Hi")");
  EXPECT_EQ(doc.Json("/glossary/buildingBlocks"),
            R"([{"range":{"start":0,"length":3},"name":"Greeting","guid":"{g}","style":"s",)"
            R"("description":"d","category":"c","gallery":9,"type":4,"behaviors":3},)"
            R"({"range":{"start":3,"length":2},"name":"","guid":"","style":"",)"
            R"("description":"","category":"","gallery":1,"type":0,"behaviors":0}])");
}

TEST(Glossary, HasStylesOfItsOwn) {
  Package package =
      WithGlossary(Para("a"), Tag("docPart", Tag("docPartBody", P("", "<w:pStyle w:val='G'/>"))));
  package
      .File("word/g.xml",
            Root("w:styles",
                 "<w:style w:type='paragraph' w:styleId='G'><w:name w:val='Gloss'/></w:style>"))
      .Link("s", "styles", "g.xml", "word/glossaryDocument.xml");
  const auto doc = Import(package);
  EXPECT_EQ(doc.Json("/glossary/stories/0/paragraphs/0/properties/style"), R"("Gloss")");
  EXPECT_EQ(doc.Json("/styles").find("Gloss"), std::string::npos);
}

TEST(Glossary, PastedBlockGetsANewKeyWhichOnlyThePastedControlsFollow) {
  // The control says GREETING and the block is called Greeting, so the link between them has to
  // ignore case.
  const Package package = WithGlossary(
      P(Sdt(R("a"), "<w:placeholder><w:docPart w:val='GREETING'/></w:placeholder>")), kHi);
  const auto doc = Import(package).Insert(package, 0);

  const std::string key = doc.Json("/glossary/buildingBlocks/1/name");
  // The name comes back in JSON quotes, which must be cut off before it is parsed as a GUID.
  EXPECT_TRUE(ParseGuid(key.substr(1, key.size() - 2))) << key;
  EXPECT_EQ(doc.Json("/glossary/buildingBlocks/1/guid"), key);
  EXPECT_EQ(doc.Json("/glossary/buildingBlocks/1/range"), R"({"start":3,"length":3})");
  // The control that was there before keeps its old placeholder; only the pasted one points to the
  // new key.
  EXPECT_EQ(doc.Json("/contentControls/0/placeholder"), R"("GREETING")");
  EXPECT_EQ(doc.Json("/contentControls/1/placeholder"), key);
}

TEST(Glossary, HostWithoutOneGetsTheBlocksAfterItsText) {
  Imported doc;
  // The service must be withdrawn before the import starts. The blocks then follow a¶ in the main
  // text, from position 2.
  doc.Host().Withdraw(INTxGlossaryService::kIid);
  doc.Import(WithGlossary(Para("a"), kHi));
  EXPECT_EQ(doc.MainText(), "a¶Hi¶");
  EXPECT_EQ(doc.Json("/buildingBlocks/0/range"), R"({"start":2,"length":3})");
}

TEST(Glossary, DamageIsReportedButFailsNothing) {
  Imported doc;
  // The unclosed block at the end is reported under the name of its part, and the block read
  // before it survives.
  EXPECT_EQ(doc.TryImport(WithGlossary(Para("a"), kHi + "<w:docPart>")), S_OK);
  EXPECT_NE(doc.Problems().find("glossaryDocument.xml"), std::string::npos);
  EXPECT_EQ(doc.Json("/glossary/buildingBlocks/0/name"), R"("Greeting")");
}

}  // namespace
}  // namespace inlet::test
