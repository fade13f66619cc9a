/*
 * Checks which names styles end up with, in the table of built-in names and after imports that
 * make names clash. ToXml gives the test styles distinct font sizes and NamesBySize finds them
 * again by size, since a style may have been renamed or dropped. Sizes must therefore stay
 * distinct between a document and a package inserted into it.
 */
#include "formatting/styles/builtin_style_names.h"
#include "platform/host/properties/run.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

struct Definition {
  std::string type;
  std::string name;
  bool isCustom = true;
};

/// Style i gets the font size i + 1, by which it is found again.
std::string ToXml(const std::vector<Definition>& styles, size_t first = 0) {
  std::string xml;
  for (const Definition& style : styles) {
    // Counts on from first: a second batch with first = 2 starts at id3 and size 3, clear of the
    // two styles before it.
    const std::string number = std::to_string(++first);
    xml += StyleXml(style.type, "id" + number, RPr(Val("sz", number)), style.name,
                    style.isCustom ? "w:customStyle='1'" : "");
  }
  return xml;
}

/// For each of the sizes, the name of the style that has it; empty for a style that is lost.
std::vector<std::string> NamesBySize(const Imported& doc, size_t count) {
  std::vector<std::string> names(count);
  for (const auto& style : SheetOf(doc).GetStyles()) {
    const host::StyleDefinition& holder = style->GetDefinition();
    // Size 3 in the markup is 30 in the bag, hence the division. A bag without a size gives 0 and
    // is skipped, as is a size beyond count.
    const size_t number = holder.bag.Find(run::kFontSize).value_or(0) / 10;
    if (number == 0 || number > count) continue;
    // The run properties of a paragraph style sit in its companion, so the name has to come from
    // the companion's owner.
    names[number - 1] = ToUtf8(holder.owner ? holder.owner->GetDefinition().name : holder.name);
  }
  return names;
}

TEST(StyleNames, KnowsTheBuiltinNamesInAnyCase) {
  // 4094 is the answer for a name that is not built in; for heading 10 a known beginning is not
  // enough.
  const std::pair<WStrView, uint32_t> cases[] = {{u"normal", 0},
                                                 {u"HEADING 9", 9},
                                                 {u"Normal (Web)", 94},
                                                 {u"Table List 8", 141},
                                                 {u"Table Theme", 155},
                                                 {u"Medium List 2 Accent 1", 182},
                                                 {u"Colorful Grid Accent 6", 259},
                                                 {u"heading 10", 4094},
                                                 {u"", 4094}};
  for (const auto& [name, index] : cases) {
    EXPECT_EQ(GetBuiltinStyleIndex(name), BuiltinStyle{index}) << ToUtf8(name);
  }
}

TEST(StyleNames, SettlesClashesOnOpening) {
  const std::string p = "paragraph", c = "character", t = "table";
  // Case is ignored in a clash, yet a renamed style keeps its own spelling, as body becomes body2.
  // Among three character styles the last keeps the plain name. An empty expected name means that
  // the style is gone.
  const struct {
    std::vector<Definition> styles;
    std::vector<std::string> names;
  } cases[] = {
      {{{p, "Body"}, {p, "Body"}, {p, "body"}}, {"Body", "Body1", "body2"}},
      {{{c, "Em"}, {c, "Em"}, {c, "Em"}}, {"Em1", "Em2", "Em"}},
      {{{p, "X"}, {c, "X"}}, {"X", "X1"}},
      {{{c, "X"}, {p, "X"}}, {"X", "X1"}},
      {{{p, "X"}, {t, "X"}}, {"X", "X1"}},
      {{{t, "X"}, {c, "X"}}, {"X", "X1"}},
      // Against built-in styles.
      {{{p, "Heading 1"}}, {"Heading 11"}},
      {{{p, "HEADING 1", false}}, {"heading 1"}},
      {{{t, "HEADING 1", false}}, {"heading 11"}},
      {{{c, "heading 1"}}, {""}},
      // Against companions.
      {{{p, "X"}, {p, "X CharProp"}}, {"X", "X CharProp"}},
      {{{c, "X CharProp"}, {p, "X"}}, {"X CharProp1", "X"}},
      {{{c, "Title CharProp"}, {p, "Title", false}}, {"Title CharProp", "Title"}},
      {{{p, "Normal", false}, {c, "Normal CharProp"}}, {"Normal", "Normal CharProp1"}},
  };
  for (const auto& test : cases) {
    const std::string xml = ToXml(test.styles);
    EXPECT_EQ(NamesBySize(Import(Styled(xml)), test.names.size()), test.names) << xml;
  }
}

TEST(StyleNames, LeavesAHostStyleOfAnotherTypeAloneOnInserting) {
  auto doc = Import(Styled(ToXml({{"character", "C"}, {"paragraph", "P"}})));
  // The paragraph and table styles get a suffix beside the host's C and P, while the character
  // style P is dropped and its size 5 is not found.
  doc.Insert(Styled(ToXml({{"paragraph", "C"}, {"table", "P"}, {"character", "P"}}, 2)), 0);
  EXPECT_EQ(NamesBySize(doc, 5), (std::vector<std::string>{"C", "P", "C1", "P1", ""}));
}

TEST(StyleNames, TakesANameFromAHostStyleThatHasNoRightToIt) {
  Imported doc;
  ComPtr<INTxHostStyle> squatter;
  // The rename frees heading 1, which the loop then gives to a style that is not built in.
  // squatter ends up with the style created last, Em.
  SheetOf(doc).RenameStyle(u"heading 1", u"Overskrift 1");
  for (const WStrView name : {u"heading 1", u"Em"}) {
    SheetOf(doc).CreateStyle(BuiltinStyle::None, name, StyleType::Paragraph, 0, 0, squatter);
  }
  doc.Import(Styled(ToXml({{"paragraph", "heading 1", false}, {"character", "Em"}})));

  EXPECT_EQ(NamesBySize(doc, 2), (std::vector<std::string>{"heading 1", "Em"}));
  EXPECT_EQ(StyleOf(doc, "heading 1").GetBuiltinIndex(), BuiltinStyle::Heading1);
  EXPECT_EQ(StyleOf(doc, "heading 11").GetBuiltinIndex(), BuiltinStyle::None);
  EXPECT_EQ(&StyleOf(doc, "Em_1"), squatter.Get());
}

TEST(StyleNames, NamesAnUnnamedStyleByItsPlace) {
  // B has neither a name nor a type. It is second, so place 1 counted from zero, and it serves as
  // a paragraph style.
  const auto doc = Import(
      Styled(ParagraphStyle("A") + "<w:style w:styleId='B'/>", P(R("a"), Val("pStyle", "B"))));
  EXPECT_EQ(StyleName(doc.ParagraphBag(0)), "_Style 1");
}

}  // namespace
}  // namespace inlet::test
