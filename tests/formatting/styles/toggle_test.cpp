/*
 * Checks that a toggle set by both the paragraph style and the character style comes out off, and
 * that the importer writes this result into the run's bag just where it is needed. A toggle with a
 * single source is left to the styles.
 */
#include "host/styles/formatting.h"
#include "platform/host/properties/run.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

TEST(Toggles, ResolvesEveryToggleOfRunsAndMarksAndNothingElse) {
  const std::string all =
      RPr("<w:b/><w:bCs/><w:i/><w:iCs/><w:smallCaps/><w:caps/><w:strike/><w:dstrike/><w:outline/>"
          "<w:shadow/><w:emboss/><w:imprint/><w:vanish/><w:rtl/>");
  const std::string em = Val("rStyle", "Em");
  const auto doc = Import(Styled(ParagraphStyle("Body", all) + CharacterStyle("Em", all),
                                 P(R("a", em) + R("b"), Val("pStyle", "Body") + RPr(em))));
  // Fourteen properties are set by both styles. Thirteen are toggles and are stored as 0; w:rtl is
  // not one, so it gets no entry.
  int turnedOff = 0;
  doc.RunBag(0).ForEachProperty([&](PropertyId, PropertyValue value) { turnedOff += value == 0; });
  EXPECT_EQ(turnedOff, 13);
  EXPECT_FALSE(doc.RunBag(0).Has(run::kRightToLeft));
  EXPECT_FALSE(doc.RunBag(1).Has(run::kBold));
  // Run "b" has Body as its single source: its bag stays empty of bold, yet resolving it through
  // the paragraph gives true.
  EXPECT_TRUE(host::ResolveRunProperty(doc.ParagraphBag(1), doc.RunBag(1), run::kBold));
  // Position 2 is the paragraph mark, which names Em in its own run properties.
  EXPECT_EQ(doc.RunBag(2).Find(run::kBold), false);
}

TEST(Toggles, LeavesDirectFormattingSingleSourcesAndCapturedRunsAlone) {
  const std::string em = Val("rStyle", "Em");
  const Package package =
      Styled(ParagraphStyle("Normal", RPr("<w:b/>")) + CharacterStyle("Em", RPr("<w:b/><w:i/>")),
             P(R("a", em) + R("b", em + "<w:b/>")));
  const auto doc = Import(package);
  EXPECT_FALSE(doc.RunBag(0).Has(run::kItalic));
  EXPECT_EQ(doc.RunBag(1).Find(run::kBold), true);

  // A captured run keeps its style's name with no resolved toggle beside it, although Normal and
  // Em are both bold.
  NTxCaptureObject capture;
  const auto host = Import(package, {.mode = mode::kContentOnly, .capture = &capture});
  EXPECT_EQ(StyleName(capture.runBag), "Em");
  EXPECT_FALSE(capture.runBag.Has(run::kBold));
}

TEST(Toggles, ResolvesFormerPropertiesAgainstTheFormerParagraph) {
  const std::string bold = RPr("<w:b/>");
  const std::string em = Val("rStyle", "Em");
  const auto doc = Import(
      Styled(ParagraphStyle("Bold", bold) + CharacterStyle("Em", bold),
             P(R("a", em + "<w:i/><w:rPrChange w:author='A'>" + RPr(em) + "</w:rPrChange>"),
               "<w:pPrChange w:author='A'>" + PPr(Val("pStyle", "Bold")) + "</w:pPrChange>")));
  // The former paragraph was in Bold, so Em's bold cancels there. The present one is not, and has
  // Em alone.
  EXPECT_EQ(doc.RunBag(0).GetParentBag().Find(run::kBold), false);
  EXPECT_NE(doc.RunBag(0).Find(run::kBold), false);
}

}  // namespace
}  // namespace inlet::test
