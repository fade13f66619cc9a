/*
 * Imports paragraphs and tables with frame properties and checks the raw property ids and values
 * that reach the host. A frame shows up in two places: an atom on the paragraph, whose own bag
 * holds the frame's settings, and a bit in the paragraph's nesting value. In the expected values,
 * empty braces mean that the property must be absent, while 0 means that it must be present and
 * zero.
 */
#include "support/bag_values.h"
#include "support/tables.h"

namespace inlet::test {
namespace {

std::string Frame(const std::string& attributes) { return Tag("framePr", "", attributes); }

const std::string kCentered = Frame("w:w='2880' w:xAlign='center'");

// Gives an empty bag when the paragraph has no frame atom.
lum::NPropertyBagRef FrameAt(const Imported& doc, Position position) {
  const NFrameAtom* atom = doc.ParagraphBag(position).Get(paragraph::kFrame);
  return atom ? atom->GetBag() : lum::NPropertyBagRef();
}

TEST(Frames, ReachTheHostInAnAtom) {
  // A width, or a height with an exact rule, carries the top bit: 2880 is 0xB40 and becomes
  // 0x80000B40, while an automatic height becomes 0. An explicit position wins over an alignment,
  // so x 1441 with xAlign right gives 1440. An unsupported wrap such as tight leaves no entry.
  const std::pair<std::string, Values> cases[] = {
      {"w:w='2880' w:xAlign='center'", {{0xE0000003, 0x80000B40}, {0xE0000001, 0x8002}}},
      {"w:h='400' w:hRule='exact' w:yAlign='inline'",
       {{0xE0000004, 0x80000190}, {0xE0000002, 0x8000}}},
      {"w:h='400' w:hRule='auto' w:wrap='notBeside'", {{0xE0000004, 0}, {0xE0000005, 4}}},
      {"w:x='1441' w:xAlign='right' w:y='-8' w:wrap='tight'",
       {{0xE0000001, 1440}, {0xE0000002, 0x8003}, {0xE0000005, {}}}},
      {"w:x='-8' w:y='-2147483648'", {{0xE0000001, 0x8001}, {0xE0000002, 0x80000000}}},
      {"w:hAnchor='page' w:vAnchor='text' w:hSpace='1' w:vSpace='2' w:anchorLock='1'",
       {{0xE0000006, 1}, {0xE0000007, 2}, {0xE0000008, 1}, {0xE0000009, 2}, {0xE000000A, 1}}},
  };
  for (const auto& [attributes, values] : cases) {
    const auto doc = Import(P("", Frame(attributes)) + P(""));
    EXPECT_TRUE(Holds(FrameAt(doc, 0), values)) << attributes;
    // Ids are local to their bag: 0xE0000007 is the vertical anchor inside the atom but the
    // nesting here.
    EXPECT_TRUE(Holds(doc.ParagraphBag(0), {{0xE0000007, 0x10000}}));
    EXPECT_TRUE(Holds(doc.ParagraphBag(1), {{0xE0000007, {}}, {0xA0000003, {}}}));
  }
}

TEST(Frames, ADropCapIsOne) {
  const auto doc = Import(P("", Frame("w:dropCap='margin' w:lines='3'")) +
                          P("", Frame("w:dropCap='none' w:lines='3'")));
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/0/properties/dropCap"), R"({"type":2,"lines":3})");
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/1/properties/dropCap"), R"({"type":0,"lines":0})");
  // A drop cap sets the frame bit in the nesting, yet leaves no atom behind.
  EXPECT_TRUE(Holds(doc.ParagraphBag(0), {{0xE0000007, 0x10000}, {0xA0000003, {}}}));
}

TEST(Frames, OfOnlyDefaultsCancelTheStylesFrame) {
  const std::string style = Val("pStyle", "Side");
  const auto doc = Import(
      Styled(ParagraphStyle("Base", PPr(Frame("w:w='500' w:wrap='notBeside'"))) +
                 ParagraphStyle("Side", Val("basedOn", "Base") + PPr(Frame("w:wrap='around'"))),
             P("", style + Frame("w:w='0'")) + P("", style + Frame("w:hAnchor='text'")) +
                 P("", style) + P("", Frame(""))));
  // Width 0 undoes the 500 inherited from Base, and Side already undid the wrap, so nothing but
  // defaults is left. The zeros must be written out, or the style's frame would show through.
  EXPECT_TRUE(Holds(doc.ParagraphBag(0), {{0xA0000003, 0}, {4, 0}, {0xE0000007, {}}}));
  // With the inherited width this is a frame; its atom holds only what the paragraph says.
  EXPECT_TRUE(Holds(FrameAt(doc, 1), {{0xE0000006, 2}, {0xE0000003, {}}}));
  for (const Position position : {2, 3}) {
    EXPECT_TRUE(Holds(doc.ParagraphBag(position), {{0xA0000003, {}}, {4, {}}}));
  }
}

TEST(Frames, OfARowsFirstParagraphHoldTheRowUnlessTheTableFloats) {
  const std::string framed = P("", kCentered);
  const std::string rows = Row(Cell("", framed) + Cell("", Tbl(Row(Cell("", P("")))) + P(""))) +
                           Row(Cell("", P("") + framed));
  const auto doc = Import(Tbl(rows));
  // One value per position: each row adds an end mark after its cells. 0x30001 is the frame bit
  // 0x10000, the table bit 0x20000 and depth 1. The second row's frame is on its second paragraph,
  // so that row gets none.
  const uint32_t nestings[] = {0x30001, 0x30002, 0x30002, 0x30001,
                               0x30001, 0x20001, 0x20001, 0x20001};
  for (Position i = 0; i < std::ssize(nestings); ++i) {
    EXPECT_EQ(doc.ParagraphBag(i).Find(paragraph::kNesting), nestings[i]) << i;
    EXPECT_EQ(doc.ParagraphBag(i).Has(paragraph::kFrame), i < 5) << i;
  }
  EXPECT_EQ(doc.Json("/stories/0/paragraphs/4/properties/frame/x"), std::to_string(0x8002));

  const auto floating = Import(Tbl(rows, "<w:tblpPr w:tblpXSpec='center'/>"));
  for (Position i = 0; i < std::ssize(nestings); ++i) {
    EXPECT_TRUE(Holds(floating.ParagraphBag(i), {{0xA0000003, 0}, {4, 0}})) << i;
  }
  EXPECT_TRUE(Holds(floating.ParagraphBag(4), {{0xE0000052, 0x8001}}));
}

TEST(Frames, ExistOnlyInTheMainTextAndInHeaders) {
  for (const StoryKind kind : {StoryKind::HeaderFooter, StoryKind::Footnote}) {
    Imported doc;
    const Position start = doc.Host().GetStory(kind).GetRange().start;
    doc.Insert(Package(P("", kCentered)), start);
    EXPECT_EQ(doc.ParagraphBag(start).Has(paragraph::kFrame), kind == StoryKind::HeaderFooter);
  }
}

TEST(Frames, TakeInWhatIsInsertedIntoThem) {
  auto doc = Import(P(R("a"), kCentered));
  doc.Insert(Package(Para("x")), 0);
  EXPECT_EQ(doc.ParagraphBag(0).Find(paragraph::kNesting), 0x10000U);
  // The pointers are equal, so both paragraphs share one atom. Position 2 is the old paragraph,
  // pushed back by the inserted x and its mark.
  EXPECT_EQ(doc.ParagraphBag(0).Get(paragraph::kFrame), doc.ParagraphBag(2).Get(paragraph::kFrame));
}

}  // namespace
}  // namespace inlet::test
