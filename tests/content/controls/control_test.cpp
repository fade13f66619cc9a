/*
 * Imports content controls around runs, paragraphs, rows and cells, and checks where their
 * brackets land, which settings and formatting they carry and when they are left out. In the
 * expected texts {3} opens a control and {4} closes it, and each is a character that positions and
 * lengths count. A closing bracket normally goes before the mark of the last paragraph or cell
 * that the control holds, even though that paragraph has been read by then. Where there is no such
 * place, brackets wait for the next paragraph.
 */
#include "host/settings/document_settings.h"
#include "platform/host/properties/run.h"
#include "support/import.h"
#include "support/markup.h"

namespace inlet::test {
namespace {

// Brings no text, but is still content. At block level a control that holds just this gets its
// brackets in the next paragraph, while an empty one leaves no trace.
const std::string kMark = "<w:bookmarkEnd w:id='9'/>";

std::string Cell(const std::string& text) { return Tag("tc", Para(text)); }
// A vertical merge without a value continues the cell above.
std::string MergedCell(const std::string& text) {
  return Tag("tc", "<w:tcPr><w:vMerge/></w:tcPr>" + Para(text));
}
std::string Row(const std::string& cells) { return Tag("tr", cells); }
std::string Table(const std::string& rows) { return Tag("tbl", rows); }

TEST(Controls, BlockDropDownEndsInsideItsLastParagraph) {
  const auto doc = Import(Sdt(Para("A") + Para("B"), R"(
      <w:alias w:val="Pick"/><w:tag w:val="t"/><w:id w:val="-7"/><w:lock w:val="sdtContentLocked"/>
      <w:placeholder><w:docPart w:val="Hint"/></w:placeholder><w:temporary/><w:showingPlcHdr/>
      <w15:color w:val="FF8000"/><w15:appearance w15:val="hidden"/>
      <w:dataBinding w:xpath="/a" w:storeItemID="{1}"/>
      <w:dropDownList><w:listItem w:value="v"/><w:listItem w:displayText="W" w:value="w"/></w:dropDownList>)"));
  EXPECT_EQ(doc.MainText(), "{3}A¶B{4}¶");
  // The id counts up within the document, and the file's own -7 is kept beside it. The first list
  // item has no display text, so its value becomes the text and the value is left empty. The lock
  // sdtContentLocked sets both lock flags, and the color gains an opaque FF in front.
  EXPECT_EQ(doc.Json("/contentControls"),
            R"([{"range":{"start":0,"length":5},"id":1,"fileId":-7,"placeholder":"Hint",)"
            R"("showingPlaceholder":true,"type":4,"level":2,"tag":"t","alias":"Pick",)"
            R"("color":"0xFFFF8000","appearance":2,"temporary":true,"controlLocked":true,)"
            R"("contentsLocked":true,"settings":{"entries":[{"text":"v","value":""},)"
            R"({"text":"W","value":"w"}]},)"
            R"("binding":{"xpath":"/a","prefixMappings":"","storeItemId":"{1}"}}])");
  // The brackets at 0 and 4 both carry the control's id, which ties the pair together in the text.
  EXPECT_EQ(doc.RunBag(0).Get(run::kContentControlId), 1);
  EXPECT_EQ(doc.RunBag(4).Get(run::kContentControlId), 1);
}

TEST(Controls, EachTypeBringsItsSettings) {
  // The bare date shows the defaults. In the checkbox, the checked state names no font and falls
  // back as a whole to symbol 9746 in MS Gothic, whereas the unchecked one names F and keeps its
  // own 004F, which is 79.
  const struct {
    const char *properties, *type, *settings;
  } cases[] = {
      {"<w:dataBinding/>", "0", "{}"},
      {"<w:citation/>", "11", "{}"},
      {"<w:text w:multiLine='1'/>", "1", R"({"multiLine":true})"},
      {"<w:date w:fullDate='2020-01-02T00:00:00Z'><w:dateFormat w:val='yy'/><w:lid w:val='de-DE'/>"
       "<w:storeMappedDataAs w:val='dateTime'/><w:calendar w:val='korea'/></w:date>",
       "6",
       R"({"format":"yy","fullDate":"2020-01-02T00:00:00Z","language":1031,"storage":2,"calendar":5})"},
      {"<w:date/>", "6", R"({"format":"","fullDate":"","language":1024,"storage":0,"calendar":0})"},
      {"<w:docPartList><w:docPartGallery w:val='Custom Quick Parts'/><w:docPartCategory w:val='c'/>"
       "</w:docPartList>",
       "5", R"({"gallery":15,"category":"c"})"},
      {"<w:docPartObj><w:docPartGallery w:val='autoTxt'/></w:docPartObj>", "10",
       R"({"gallery":0,"category":""})"},
      {"<w14:checkbox><w14:checked w14:val='1'/><w14:checkedState w14:val='0058'/>"
       "<w14:uncheckedState w14:val='004F' w14:font='F'/></w14:checkbox>",
       "8",
       R"({"checked":true,"checkedState":{"symbol":9746,"font":"MS Gothic"},)"
       R"("uncheckedState":{"symbol":79,"font":"F"}})"}};
  for (const auto& [properties, type, settings] : cases) {
    const auto doc = Import(P(Sdt(R("x"), properties)));
    EXPECT_EQ(doc.Json("/contentControls/0/type"), type) << properties;
    EXPECT_EQ(doc.Json("/contentControls/0/settings"), settings) << properties;
    // Json gives an empty string for what does not exist. The first case has a binding element
    // without attributes, and that counts as no binding.
    EXPECT_EQ(doc.Json("/contentControls/0/binding"), "") << properties;
  }
}

TEST(Controls, EachKeepsItsOwnLookAmongOthersThatLookAlike) {
  // The first and last cases look the same, and those between differ from them or from each other
  // in a property or two. A control that took over the look of a similar one, without comparing
  // all three, would show the wrong alias or flags here.
  const struct {
    const char* properties;
    const char* look;  // alias, temporary, control locked
  } cases[] = {{"<w:alias w:val='N'/><w:lock w:val='sdtLocked'/>", R"("N",false,true)"},
               {"", R"("",false,false)"},
               {"<w:alias w:val='N'/>", R"("N",false,false)"},
               {"<w:alias w:val='N'/><w:temporary/>", R"("N",true,false)"},
               {"<w:alias w:val='M'/><w:lock w:val='sdtLocked'/>", R"("M",false,true)"},
               {"<w:alias w:val='N'/><w:lock w:val='sdtLocked'/>", R"("N",false,true)"}};
  std::string body;
  for (const auto& each : cases) body += P(Sdt(R("x"), each.properties));
  const auto doc = Import(body);
  for (size_t i = 0; i < std::size(cases); ++i) {
    const std::string control = "/contentControls/" + std::to_string(i);
    EXPECT_EQ(doc.Json(control + "/alias") + "," + doc.Json(control + "/temporary") + "," +
                  doc.Json(control + "/controlLocked"),
              cases[i].look)
        << cases[i].properties;
  }
}

TEST(Controls, ClosingBracketHasTheOpeningOnesFormattingUnderItsOwn) {
  const auto doc =
      Import(P("<w:sdt><w:sdtPr><w:rPr><w:i/><w:sz w:val='8'/></w:rPr></w:sdtPr>"
               "<w:sdtEndPr><w:rPr><w:sz w:val='9'/></w:rPr></w:sdtEndPr>" +
               Tag("sdtContent", R("x", "<w:b/>")) + "</w:sdt>"));
  // The file gives sizes in half-points and the bag holds twentieths of a point, so 8 becomes 80
  // and 9 becomes 90. The closing bracket at 2 takes its own size and inherits the italics, but
  // nothing from the bold x between the brackets.
  EXPECT_EQ(doc.RunBag(0).Get(run::kFontSize), 80);
  EXPECT_EQ(doc.RunBag(2).Get(run::kFontSize), 90);
  EXPECT_TRUE(doc.RunBag(2).Get(run::kItalic));
  EXPECT_FALSE(doc.RunBag(2).Get(run::kBold));
}

TEST(Controls, BracketsStayBalancedAndNoTextIsLost) {
  // An empty control survives inside a paragraph but vanishes between paragraphs. Content without
  // text after "a" does not keep the closing bracket from going back before that paragraph's mark,
  // but a nested empty control does, and the bracket then opens the next paragraph. Moved text
  // appears from both its old and its new place, and a section break, written §, counts as the end
  // of its paragraph.
  const std::pair<std::string, std::string> cases[] = {
      {P(Sdt("")), "{3}{4}¶"},
      {Sdt("") + Para("a"), "a¶"},
      {Sdt(Para("a") + kMark), "{3}a{4}¶"},
      {Sdt(Para("a") + Tracked("ins", "A", "")), "{3}a{4}¶"},
      {Sdt(Para("a") + Sdt(Para("b"))), "{3}a¶{3}b{4}{4}¶"},
      {Sdt(Sdt(Para("a")) + Para("b")), "{3}{3}a{4}¶b{4}¶"},
      {Sdt(kMark) + Para("a"), "{3}{4}a¶"},
      {Sdt(Para("a") + Sdt("")) + Para("b"), "{3}a¶{4}b¶"},
      {Sdt(Sdt(kMark) + Para("a")), "{3}{3}{4}a{4}¶"},
      {Sdt(Tracked("ins", "A", Para("a") + Para("b"))), "{3}a¶b{4}¶"},
      {P(Sdt(Tracked("moveTo", "A", R("a")) + Tracked("moveFrom", "A", R("b")))), "{3}ab{4}¶"},
      {P(Tracked("ins", "A", Sdt(R("a")))), "{3}a{4}¶"},
      {P(Tracked("ins", "A", Para("a") + Table(Row(Cell("b"))) + R("c"))), "a¶b¶¶c¶"},
      {Sdt(P(R("a"), "<w:sectPr/>")) + Para("b"), "{3}a{4}§b¶"}};
  for (const auto& [body, text] : cases) EXPECT_EQ(Import(body).MainText(), text) << body;
}

TEST(Controls, EndsAfterAnEmbeddedDocument) {
  Package package(Sdt(Para("a") + "<w:altChunk r:id='c'/>") + Para("c"));
  package.File("word/c.docx", Package(Para("b")).Build()).Link("c", "aFChunk", "c.docx");
  const auto doc = Import(package);
  // The embedded document's last paragraph is not the control's own, so the bracket goes to the
  // start of the paragraph after it. The range is then "{3}a¶b¶{4}", 6 characters.
  EXPECT_EQ(doc.MainText(), "{3}a¶b¶{4}c¶");
  EXPECT_EQ(doc.Json("/contentControls/0/range/length"), "6");
}

TEST(Controls, EndInTheLastCellThatContinuesNoMerge) {
  const std::string ab = Row(Cell("a") + Cell("b"));
  // The level is 8 around a cell, 4 around a row, and 2 around blocks or a whole table, but also
  // around two rows that have controls of their own. A cell that continues a merge takes no
  // bracket if another will do: with c and a merged d the control closes in c, and with a merged c
  // and d it opens only in d. If each cell of the row continues a merge, the last one takes both.
  const struct {
    std::string body, text, level;
  } cases[] = {
      {Table(Sdt(ab)), "{3}a¶b{4}¶¶", "4"},
      {Sdt(Table(ab)), "{3}a¶b{4}¶¶", "2"},
      {Table(Sdt(Tracked("ins", "A", ab))), "{3}a¶b{4}¶¶", "4"},
      {Table(Row(Tracked("ins", "A", Sdt(Cell("a"))))), "{3}a{4}¶¶", "8"},
      {Table(Sdt(Sdt(ab))), "{3}{3}a¶b{4}{4}¶¶", "4"},
      {Table(Row(Cell("a") + Sdt(Cell("b")) + Cell("c"))), "a¶{3}b{4}¶c¶¶", "8"},
      {Sdt(Table(ab + Row(Cell("c") + MergedCell("d") + kMark))), "{3}a¶b¶¶c{4}¶d¶¶", "2"},
      {Table(ab + Sdt(Row(MergedCell("c") + Cell("d")))), "a¶b¶¶c¶{3}d{4}¶¶", "4"},
      {Table(ab + Sdt(Row(MergedCell("c") + MergedCell("d")))), "a¶b¶¶c¶{3}d{4}¶¶", "4"},
      {Table(Sdt(Row(Tag("tc", Table(Row(Cell("a"))) + Para("b"))))), "{3}a¶¶b{4}¶¶", "4"},
      {Table(Row(Tag("tc", Sdt(Para("a") + Sdt(""))) + Cell("b"))), "{3}a¶{4}¶b¶¶", "2"},
      {Table(Row(Sdt(Tag("tc", Para("a") + Sdt(""))))), "{3}a¶{4}¶¶", "8"},
      {Table(Sdt(Sdt(ab) + Sdt(ab))), "{3}{3}a¶b{4}¶¶{3}a¶b{4}{4}¶¶", "2"},
      // Among rows without a cell, a control is still one, in the next paragraph.
      {Table(ab + Sdt(kMark) + ab), "a¶b¶¶{3}{4}a¶b¶¶", "4"},
      {Table(Row(Cell("a") + Sdt(kMark)) + Sdt(Sdt(kMark) + Row(""))), "a¶¶{3}{3}{4}{4}", "2"},
      {Table(Row(Cell("a") + Sdt(kMark))), "a¶¶", ""}};
  for (const auto& [body, text, level] : cases) {
    // The paragraph after the table gives brackets that found no cell a place to go.
    const auto doc = Import(body + Para("z"));
    EXPECT_EQ(doc.MainText(), text + "z¶") << body;
    EXPECT_EQ(doc.Json("/contentControls/0/level"), level) << body;
  }

  // A control's range runs from its opening bracket, also one that waited for a cell, to just
  // past its closing one.
  const std::pair<std::string, std::string> ranges[] = {
      {Table(Sdt(ab)), R"({"start":0,"length":5})"},
      {Table(ab + Sdt(Row(MergedCell("c") + Cell("d")))), R"({"start":7,"length":3})"}};
  // In the second case "a¶b¶¶c¶" takes 0 to 6, so the bracket that waited for d stands at 7 and
  // the range is "{3}d{4}".
  for (const auto& [body, range] : ranges) {
    EXPECT_EQ(Import(body).Json("/contentControls/0/range"), range) << body;
  }
}

TEST(Controls, RepeatingSectionOwnsItsItems) {
  const std::string item = "<w:id w:val='5'/><w15:repeatingSectionItem/>";
  // The text begins "{3}{3}a{4}¶{3}b{4}", which puts the second item at 5 with length 3. Ids are
  // given in reading order, 1 to the section and 2 and 3 to its items, though both items have file
  // id 5. An item outside a section becomes neither a control nor an item.
  const auto doc = Import(
      Sdt(Sdt(Para("a"), item) + Sdt(Para("b"), item),
          "<w15:repeatingSection><w15:sectionTitle w:val='T'/><w15:doNotAllowInsertDeleteSection/>"
          "</w15:repeatingSection>") +
      Sdt(Para("stray"), item));
  EXPECT_EQ(doc.Json("/contentControls/1"), "");
  EXPECT_EQ(doc.Json("/contentControls/0/settings/title"), R"("T")");
  EXPECT_EQ(doc.Json("/contentControls/0/settings/allowsInsertDelete"), "false");
  EXPECT_EQ(doc.Json("/contentControls/0/settings/items/1"),
            R"({"range":{"start":5,"length":3},"id":3,"fileId":5,"placeholder":"",)"
            R"("showingPlaceholder":false})");
  EXPECT_EQ(doc.Json("/contentControls/0/settings/items/2"), "");
}

TEST(Controls, ControlInANoteClosesThere) {
  // The note is referred to while the outer control is still open. Each story must balance its own
  // brackets.
  Package package(Sdt(P("<w:r><w:footnoteReference w:id='1'/></w:r>") + Para("a")));
  package.Part("footnotes", "<w:footnote w:id='1'>" + Sdt(Para("n")) + "</w:footnote>");
  const auto doc = Import(package);
  EXPECT_EQ(doc.MainText(), "{3}{2}¶a{4}¶");
  EXPECT_EQ(doc.Text(StoryKind::Footnote), "{3}n{4}¶");
}

TEST(Controls, PasteIntoAVersion11DocumentLeavesThemOut) {
  auto doc = Import(Para("z"));
  // The version of the document pasted into decides, so it is set after the import and before the
  // insertion. The text comes along without its brackets.
  doc.Host().Get<host::DocumentSettings>().SetValue(setting::kCompatibilityVersion.id, 11);
  EXPECT_EQ(doc.Insert(Package(Sdt(Para("a"))), 0).MainText(), "a¶z¶");
}

TEST(Controls, CaptureLooksThroughControlsAndTrackedContent) {
  NTxCaptureObject capture;
  // The bold run lies under a control, an insertion, a paragraph and a second insertion, and
  // capture has to reach its formatting through all of them.
  Import(Package(Sdt(Tracked("ins", "A", P(Tracked("ins", "A", R("a", "<w:b/>")))))),
         {.mode = mode::kContentOnly, .capture = &capture});
  EXPECT_TRUE(capture.runBag.Get(run::kBold));
}

}  // namespace
}  // namespace inlet::test
