/*
 * Builds small documents around w:sectPr markup, imports them, and checks the sections that the
 * host ends up with. The helpers at the top write the markup and read results back: SectionBag
 * fetches the property bag of a section, StoryIn follows a header or footer slot to its text, and
 * Pages sums up the whole section list in one string. Results are compared through these bags,
 * through JSON, or through the main text, where '§' is a section break and '¶' a paragraph mark,
 * each taking one position.
 */
#include "platform/host/properties/section.h"

#include <gmock/gmock.h>

#include "host/text/section_list.h"
#include "platform/host/properties/run.h"
#include "platform/host/ranges.h"
#include "support/bag_values.h"
#include "support/own_product.h"
#include "support/tables.h"

namespace inlet::test {
namespace {

std::string Section(const std::string& content) { return Tag("sectPr", content); }
std::string PageWidth(int twips) { return "<w:pgSz w:w='" + std::to_string(twips) + "'/>"; }

// The id is that of a relationship. Part gives a part its own name as id unless a third argument
// sets another, so Refer("header", "default", "header") leads to the part "header".
std::string Refer(const std::string& kind, const std::string& type, const std::string& id) {
  return Tag(kind + "Reference", "", "w:type='" + type + "' r:id='" + id + "'");
}

lum::NPropertyBagRef SectionBag(const Imported& doc, size_t index = 0) {
  return doc.Host().Get<host::SectionList>().GetSections().at(index).bag;
}

/// The text of the story in a slot; "-" for a null reference.
std::string StoryIn(const Imported& doc, size_t index, const Property<HeaderFooterRecord>& slot) {
  const HeaderFooterRecord* record = SectionBag(doc, index).Get(slot);
  // Three results are kept apart: "absent" when the bag lacks the property, "-" when a record is
  // there without a story, and otherwise the text of the story.
  if (!record || !record->story) return record ? "-" : "absent";
  TextRange range;
  record->story->GetRange(range);
  return doc.Text(range);
}

/// Of each section its page width, and its default header if it has one.
std::string Pages(const Imported& doc) {
  // Two sections, one 5 wide without a header and one 3 wide with the header "N", give "5-3N¶".
  std::string pages;
  for (int32_t i = 0; i < doc.Host().Get<host::SectionList>().Count(); ++i) {
    pages += std::to_string(SectionBag(doc, i).Get(section::kPageWidth)) +
             StoryIn(doc, i, section::kHeader);
  }
  return pages;
}

TEST(Sections, EndInABreakThatStandsForTheMark) {
  const std::string references =
      Refer("header", "default", "header") + Refer("header", "first", "missing");
  // The first w:sectPr sits in the properties of paragraph A, so its break takes the place of A's
  // mark at position 1 and carries A's keepNext. B ends the second section, which has no w:sectPr
  // at all.
  const auto doc = Import(Package(P(R("A"), "<w:keepNext/>" + Section(references)) + Para("B"))
                              .Part("header", Para("H")));
  EXPECT_EQ(doc.MainText(), "A§B¶");
  EXPECT_EQ(doc.ParagraphBag(1).Find(paragraph::kKeepWithNext), true);

  std::string stories;
  for (const auto& slot : section::kHeadersAndFooters) stories += StoryIn(doc, 0, slot) + " ";
  // A reference whose part does not exist, here the first-page header, still gets a story holding
  // one empty paragraph. Slots without a reference stay null.
  EXPECT_EQ(stories, "- H¶ ¶ - - - ");
  EXPECT_EQ(doc.Json("/sections/0/properties/firstHeader"), "1");
  EXPECT_EQ(doc.Json("/sections/1/start"), "2");
  // A last section without w:sectPr is given defaults: a page of 11906 by 16838 twips and a line
  // pitch of 312. It does not take over the header of the section before it.
  EXPECT_TRUE(
      Holds(SectionBag(doc, 1),
            {{0xE000000B, 11906}, {0xE000000C, 16838}, {0xE000001E, 1}, {0xE0000020, 312}}));
  EXPECT_EQ(StoryIn(doc, 1, section::kHeader), "-");
}

TEST(Sections, GiveEachBreakTheLookOfItsOwnParagraph) {
  const std::string kept = "<w:keepNext/><w:rPr><w:b/></w:rPr>" + Section("");
  const std::string plain = "<w:jc w:val='center'/>" + Section("");
  // C also ends a section and no paragraph follows it, so an empty one is added to hold the last
  // mark. The breaks are at 1, 3 and 5.
  const auto doc = Import(Package(P(R("A"), kept) + P(R("B"), plain) + P(R("C"), kept)));
  EXPECT_EQ(doc.MainText(), "A§B§C§¶");
  for (const Position at : {1, 5}) {
    EXPECT_EQ(doc.ParagraphBag(at).Find(paragraph::kKeepWithNext), true) << at;
    EXPECT_EQ(doc.RunBag(at).Find(run::kBold), true) << at;
  }
  EXPECT_FALSE(doc.ParagraphBag(3).Has(paragraph::kKeepWithNext));
  EXPECT_FALSE(doc.RunBag(3).Has(run::kBold));
}

TEST(Sections, AreFoundAtEachPositionWhereverTheBreaksGo) {
  const auto doc = Import(Package(P(R("ab"), Section("")) + Para("cd")));
  auto& sections = doc.Host().Get<host::SectionList>();
  const lum::NPropertyBagRef bag(GetDefaultParagraphTemplate());
  // Each position counts in the text as the earlier inserts left it: "ab§cd¶" becomes "ab§c§d¶",
  // then "a§b§c§d¶", then "a§b§c§d§¶". The breaks thus arrive in the middle, at the front and at
  // the end of the list.
  for (const Position at : {4, 1, 7}) {
    ASSERT_EQ(sections.InsertSectionBreak(at, {}, bag), S_OK) << at;
  }
  // In UTF-16 each sign is one unit, so an index into the string is also a position; in UTF-8 '§'
  // would take two bytes.
  const std::u16string text = FromUtf8(doc.MainText());
  ASSERT_EQ(text, u"a§b§c§d§¶");
  for (Position at = 0; at < static_cast<Position>(text.size()); ++at) {
    // A break belongs to the section it ends, so the break at the position itself is not counted:
    // position 1 is in section 0, position 2 in section 1.
    const auto breaksBefore = std::count(text.begin(), text.begin() + at, u'§');
    int32_t index = -1;
    EXPECT_EQ(sections.FindSectionAt(at, index), S_OK);
    EXPECT_EQ(index, breaksBefore) << at;
  }
}

TEST(Sections, ReachTheHostUnderItsIds) {
  // An empty value expects no value under that id. Left and right margins lose their sign while
  // top and bottom keep it; -2147483648 has no positive counterpart in 32 bits and becomes
  // 0x7FFFFFFF. A formProt of 0 arrives as 1. Page numbering without a start sets 0xE000002D to 1,
  // and with start 5 it is 0 and 0xE000002C holds the 5.
  const std::pair<std::string, Values> cases[] = {
      {"", {{0xE000000B, {}}, {0xE0000020, {}}}},
      {"<w:pgSz w:w='1' w:h='2' w:code='9'/><w:paperSrc w:first='3' w:other='4'/>",
       {{0xE000000B, 1}, {0xE000000C, 2}, {0xE0000034, 9}, {0xE0000042, 3}, {0xE0000043, 4}}},
      {"<w:pgMar w:top='-1' w:bottom='-2' w:left='-3' w:right='-2147483648' w:gutter='5' "
       "w:header='6' w:footer='7'/>",
       {{0xE000000D, -1},
        {0xE000000E, -2},
        {0xE000000F, 3},
        {0xE0000010, 0x7FFFFFFF},
        {0xE0000011, 5},
        {0xE0000013, 6},
        {0xE0000014, 7}}},
      {Val("type", "continuous") + Val("textDirection", "tbRl") +
           "<w:bidi/><w:titlePg/><w:formProt w:val='0'/>",
       {{0xE0000008, 0}, {0xE0000009, 13}, {0xE0000032, 1}, {0xE0000012, 1}, {0xE000004B, 1}}},
      {"<w:docGrid w:type='snapToChars' w:charSpace='1' w:linePitch='2'/>",
       {{0xE000001E, 7}, {0xE000001F, 1}, {0xE0000020, 2}}},
      {"<w:pgNumType w:fmt='lowerRoman'/>", {{0xE0000029, 2}, {0xE000002D, 1}, {0xE000002F, 0}}},
      {"<w:pgNumType w:start='5' w:chapStyle='1' w:chapSep='colon'/>",
       {{0xE000002C, 5}, {0xE000002D, 0}, {0xE000002F, 1}, {0xE0000030, 1}, {0xE0000031, 2}}},
      {"<w:pgBorders w:display='notFirstPage' w:offsetFrom='text' w:zOrder='back'/>",
       {{0xE000004A, 2}, {0xE0000048, 1}, {0xE0000049, 1}, {0x46, {}}}},
      {Tag("footnotePr",
           Val("numFmt", "upperRoman") + Val("numStart", "3") + Val("numRestart", "eachPage")) +
           Tag("endnotePr",
               Val("numFmt", "decimal") + Val("numStart", "4") + Val("numRestart", "eachSect")),
       {{0xE0000022, 1},
        {0xE0000023, 3},
        {0xE0000024, 2},
        {0xE0000026, 0},
        {0xE0000027, 4},
        {0xE0000028, 1}}},
  };
  for (const auto& [xml, values] : cases) {
    EXPECT_TRUE(Holds(SectionBag(Import(Section(xml))), values)) << xml;
  }
}

TEST(Sections, PackColumnsLineNumbersAndBordersIntoRecords) {
  std::string many;
  for (int i = 0; i < 300; ++i) many += "<w:col w:w='7' w:space='8'/>";
  // A w:col without a space gets 720. The column count follows the w:col elements rather than
  // w:num and is kept modulo 256, so 300 of them give 44. A lone w:rtlGutter still produces a
  // whole record, with one column. Border sizes are in eighths of a point: 8 is one point, or 20
  // twips.
  const struct {
    std::string xml, pointer, json;
  } cases[] = {
      {"<w:cols w:num='3' w:space='425' w:sep='1'/>", "columns",
       R"({"count":3,"space":425,"separator":true,"gutterOnRight":false})"},
      {"<w:rtlGutter/>", "columns",
       R"({"count":1,"space":720,"separator":false,"gutterOnRight":true})"},
      {"<w:cols w:num='2' w:equalWidth='0'><w:col w:w='1'/><w:col w:w='2' w:space='3'/></w:cols>",
       "columns",
       R"({"count":2,"widths":[1,2],"spaces":[720,3],"separator":false,"gutterOnRight":false})"},
      {Tag("cols", many, "w:num='256' w:equalWidth='0'"), "columns/count", "44"},
      {"<w:lnNumType w:restart='continuous' w:start='1' w:countBy='5' w:distance='9'/>",
       "lineNumbering", R"({"restart":2,"start":1,"countBy":5,"distance":9,"custom":false})"},
      {Extension("<o:lineNumbering/>"), "lineNumbering/custom", "true"},
      {Tag("pgBorders", "<w:right w:val='single' w:sz='8'/>"), "rightBorder/width", "20"},
  };
  for (const auto& [xml, pointer, json] : cases) {
    // The o:lineNumbering extension is read only from documents of the product itself, so the
    // package is marked as one.
    EXPECT_EQ(Import(AsOwnProduct(Package(Section(xml)))).Json("/sections/0/properties/" + pointer),
              json)
        << xml;
  }
}

TEST(Headers, AreStoriesOfTheirOwnWithoutSections) {
  const std::string own = Section(Refer("header", "default", "header"));
  // The header part has section properties of its own, which name a header again. They must add
  // neither a break nor a further story.
  const auto doc = Import(
      Package(Para("B") +
              Section(Refer("footer", "default", "footer") + Refer("footer", "first", "styles") +
                      "<w:headerReference r:id='header'/>" + Refer("footer", "even", "empty")))
          .Part("header", P(R("a"), own) + Para("b") + own)
          .Part("footer", Tbl(TextRow("f")))
          .Part("footer", "", "empty")
          .Part("styles", ""));
  EXPECT_EQ(doc.MainText(), "B¶");
  EXPECT_EQ(Outline(doc, StoryKind::HeaderFooter), "f|1;1¶¶a¶b¶¶");
  EXPECT_EQ(StoryIn(doc, 0, section::kFooter), "f¶¶¶");
  // An id that leads to a part of another kind, here the styles, gives one empty paragraph, just
  // as the empty footer part does.
  EXPECT_EQ(StoryIn(doc, 0, section::kFirstFooter), "¶");
  // The headerReference has no w:type and lands in the slot for even pages.
  EXPECT_EQ(StoryIn(doc, 0, section::kEvenHeader), "a¶b¶");
  EXPECT_EQ(StoryIn(doc, 0, section::kEvenFooter), "¶");
}

TEST(Headers, ThatSectionsShareAreParsedOnceAndGiveEachItsOwnStory) {
  // Read once per section, the header would inflate more than the import may.
  constexpr int kSections = 150;
  const std::string equation = "<m:oMath><m:r><w:rPr><w:b/></w:rPr><m:t>x</m:t></m:r></m:oMath>";
  // The XML comment adds 1 MiB to the inflated size and nothing to the story, so 150 separate
  // reads would come to more than 150 MiB.
  const std::string header =
      "<!--" + std::string(1 << 20, ' ') + "-->" + Tbl(TextRow("t")) + P(R("h") + equation);
  std::string body;
  for (int i = 0; i < kSections; ++i) body += P(R("b"), Section(Refer("header", "default", "h")));
  const auto doc = Import(Package(body).Part("header", header, "h"));
  // The body ends with a section paragraph, so the added last paragraph forms one more section,
  // which has no header.
  ASSERT_EQ(doc.Host().Get<host::SectionList>().Count(), kSections + 1);
  for (const size_t i : {size_t{0}, size_t{kSections - 1}}) {
    EXPECT_EQ(StoryIn(doc, i, section::kHeader), "t¶¶h¶") << i;
  }
  // The markup kept as it is written comes out the same from the blocks that were kept.
  const std::string first = doc.Json("/equations/0/xml");
  // The equation is stored as a piece of XML by itself and must therefore declare the prefix it
  // uses.
  EXPECT_NE(first.find("xmlns:m="), std::string::npos);
  EXPECT_EQ(doc.Json("/equations/" + std::to_string(kSections - 1) + "/xml"), first);
  EXPECT_EQ(doc.Problems(), "");
}

// An id that leads nowhere is tolerated and gives an empty story, but a reference with no id at
// all ends the import.
TEST(Headers, WithoutAnIdFailTheImport) {
  Imported doc;
  EXPECT_EQ(doc.TryImport(Package(Para("a") + Section("<w:headerReference w:type='default'/>"))),
            E_FAIL);
  EXPECT_THAT(doc.Problems(), testing::HasSubstr("has no id"));
}

TEST(Sections, OfAnInsertReplaceOnlyWhatTheHostCanSpare) {
  const std::string header = Refer("header", "default", "header");
  const std::string plain = Para("a") + P("") + Section(PageWidth(1));
  const std::string headed = Para("a") + P("") + Section(header + PageWidth(1));
  const std::string second =
      P(R("a"), Section(PageWidth(5))) + P("") + Section(header + PageWidth(1));
  const std::string one = Para("x") + Section(header + PageWidth(3));
  const std::string two = P("", Section(header + PageWidth(2))) + one;
  const std::string turned = P("", Section(Val("textDirection", "tbRl") + PageWidth(2)));
  constexpr Position kInText = 0;
  // "a" and its mark, or its break in `second`, fill positions 0 and 1, so 2 is the empty last
  // paragraph.
  constexpr Position kAtEmptyEnd = 2;
  // The host's header reads "O" and the inserted one "N". A plain insert takes over the last
  // section only at the empty end, and not if the host's single section has a header; with two
  // host sections, a header in the last does not protect it. A managed insert replaces it even
  // inside text. An inserted section with another text direction gets the width and header of the
  // host. A cell insert at the empty end of `plain` keeps width 1 and adds the header.
  const struct {
    const std::string &host, &inserted;
    Position position;
    uint32_t mode;
    std::string_view pages;
  } cases[] = {
      {plain, one, kInText, mode::kInsert, "1-"},
      {plain, one, kAtEmptyEnd, mode::kInsert, "3N¶"},
      {headed, one, kAtEmptyEnd, mode::kInsert, "1O¶"},
      {second, one, kAtEmptyEnd, mode::kInsert, "5-3N¶"},
      {headed, two, kInText, mode::kInsert, "2N¶1O¶"},
      {headed, turned, kInText, mode::kInsert, "1O¶1O¶"},
      {headed, one, kInText, mode::kManagedInsert, "3N¶"},
      {plain, one, kAtEmptyEnd, mode::kCellInsert, "1N¶"},
      {headed, two, kInText, mode::kCellInsert, "1N¶1O¶"},
      {plain, two, kAtEmptyEnd, mode::kCellInsert, "1N¶3N¶"},
  };
  for (const auto& [host, inserted, position, importMode, pages] : cases) {
    auto doc = Import(Package(host).Part("header", Para("O")));
    doc.Insert(Package(inserted).Part("header", Para("N")), position, importMode);
    EXPECT_EQ(Pages(doc), pages) << host << inserted << position;
  }

  auto doc = Import(P("") + Section(Val("type", "oddPage") + PageWidth(1)));
  // A package without section properties leaves the host's section as it was.
  EXPECT_EQ(Pages(doc.Insert(Package(P("")), 0)), "1-");
  doc.Insert(Package(P("", Section(Val("type", "continuous")))), 0);
  // The first section now ends at the inserted break, but it keeps the oddPage start of the host
  // rather than the inserted continuous one.
  EXPECT_EQ(SectionBag(doc).Find(section::kStart), section::Start::OddPage);
}

TEST(Sections, GoToTheCaptureObjectInAContentOnlyImport) {
  // The import is handed the address of this object, so it is declared first and outlives the
  // document.
  NTxCaptureObject capture;
  const auto doc = Import(Package(Section(Refer("header", "default", "header") + PageWidth(7)))
                              .Part("header", Para("H")),
                          {.mode = mode::kContentOnly, .capture = &capture});
  EXPECT_EQ(capture.sectionBag.Find(section::kPageWidth), 7);
  // The section of the document stays bare, and the header is not even read into a story.
  EXPECT_TRUE(IsPropertyBagEmpty(SectionBag(doc)));
  EXPECT_EQ(doc.Text(StoryKind::HeaderFooter), "");
}

}  // namespace
}  // namespace inlet::test
