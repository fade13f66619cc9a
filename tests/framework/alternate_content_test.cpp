/*
 * Checks which branch of alternate content reaches the document. For the w14 choices here the
 * fallback is used, while choices in the product's own namespace are built without a fallback and
 * count only when the package is marked as the product's own. The helpers' markup is placed at
 * several levels, from the body down to run properties.
 */
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "support/import.h"
#include "support/markup.h"
#include "support/own_product.h"

namespace inlet::test {
namespace {

std::string Alternate(const std::string& choice, const std::string& fallback) {
  return "<mc:AlternateContent><mc:Choice Requires='w14'>" + choice + "</mc:Choice><mc:Fallback>" +
         fallback + "</mc:Fallback></mc:AlternateContent>";
}

// Without a fallback, a choice that is not taken leaves no trace, so a test can search the output
// for one.
std::string Extension(const std::string& content, const std::string& uri = "urn:orv:customData") {
  return "<mc:AlternateContent><mc:Choice xmlns:orvCustomData='" + uri +
         "' Requires='orvCustomData'>" + content + "</mc:Choice></mc:AlternateContent>";
}

TEST(AlternateContent, FallbackTakesItsPlaceAtEveryLevel) {
  const std::string inRun = Tag("r", Alternate(Tag("t", "no"), Tag("t", "c") + Tag("t", "d")) +
                                         Alternate(Tag("t", "no"), "") + Tag("t", "e"));
  const auto doc = Import(
      Alternate(Para("no"), Para("a") + Alternate("", P(Alternate(R("no"), R("b")) + inRun))) +
      P(R("f", Alternate("<w:i/>", "<w:b/>"))));
  // A choice taken by mistake would show up as "no". The empty fallback between d and e adds
  // nothing and does not end the run.
  EXPECT_EQ(doc.MainText(), "a¶bcde¶f¶");
  // Offset 7 in "a¶bcde¶f¶" is the f, whose bold comes from the fallback.
  EXPECT_TRUE(doc.RunBag(7).Get(run::kBold));
  EXPECT_FALSE(doc.RunBag(7).Get(run::kItalic));
}

TEST(AlternateContent, ExtensionsCountOnlyInTheProductsOwnDocuments) {
  const std::string diagonals =
      "<orv:diagonals><orv:diagonal start='5000' end='25000'/><orv:diagonal "
      "end='1'/></orv:diagonals>";
  const std::string field =
      "<w:r><w:fldChar w:fldCharType='begin'><w:ffData><w:textInput>" +
      Extension("<orv:fieldText val='more'/>") +
      "</w:textInput></w:ffData></w:fldChar><w:instrText>FORMTEXT</w:instrText>"
      "<w:fldChar w:fldCharType='end'/></w:r>";
  Package package(P(field, Extension("<orv:markFlag/>")) +
                  Tag("tbl", Tag("tr", Tag("tc", Tag("tcPr", Extension(diagonals)) + P("")))) +
                  P("") + Tag("sectPr", Extension("<orv:lineNumbering/>")));
  // The same package is imported twice, so a difference can come only from the mark.
  const std::string foreign = Import(package).Json();
  const std::string own = Import(AsOwnProduct(package)).Json();
  // Two diagonals are written, but only one is counted.
  for (const char* trace :
       {R"("endKind":4)", R"("more")", R"("diagonalCount":1)", R"("lineNumbering")"}) {
    EXPECT_EQ(foreign.find(trace), std::string::npos) << trace;
    EXPECT_NE(own.find(trace), std::string::npos) << trace;
  }
}

TEST(AlternateContent, ProductsPrefixMayBeBoundToTheStartOfItsNamespace) {
  // "urn:orv" is the beginning of "urn:orv:customData", and that is enough; "urn:other" is not.
  for (const auto& [uri, isTaken] : {std::pair{"urn:orv", true}, {"urn:other", false}}) {
    const Package package(P("", Extension("<orv:markFlag/>", uri)));
    EXPECT_EQ(Import(AsOwnProduct(package)).ParagraphBag(0).Has(paragraph::kEndKind), isTaken)
        << uri;
  }
}

}  // namespace
}  // namespace inlet::test
