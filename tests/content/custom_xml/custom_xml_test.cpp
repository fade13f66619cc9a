/*
 * Checks what an import makes of custom XML elements, the data stores attached to a document, and
 * equations. An element is enclosed in the characters {60} and {62}, which count in positions,
 * whereas an equation is recorded beside the text at the position where it stood. Stores are
 * packed with a properties part that names their schema, and that schema decides whether a store
 * is registered with the document or read as the product's own data for sections and shapes.
 */
#include "platform/lum/features.h"
#include "platform/os/scope_exit.h"
#include "support/drawings.h"
#include "support/import.h"
#include "support/markup.h"
#include "support/own_product.h"

namespace inlet::test {
namespace {

// Holds an escaped character, a font and prefixes declared elsewhere, the things that can go wrong
// when the XML is written out again.
const std::string kEquation =
    "<m:oMath><m:r><w:rPr><w:rFonts w:ascii='F'/></w:rPr><m:t>a&lt;b</m:t></m:r></m:oMath>";

std::string Element(const std::string& name, const std::string& content) {
  return "<w:customXml w:uri='urn:u' w:element='" + name + "'>" + content + "</w:customXml>";
}

// Links the document to the store and the store, not the document, to its properties, where the id
// and the schema stand. The id also names both files, so it has to be unique within a package.
void AddStore(Package& package, const std::string& id, const std::string& content,
              const std::string& schema = "urn:u") {
  const std::string references =
      "<ds:schemaRefs><ds:schemaRef ds:uri='" + schema + "'/></ds:schemaRefs>";
  package.File("word/" + id + ".xml", content).Link(id, "customXml", id + ".xml");
  package
      .File("word/props" + id + ".xml",
            Root("ds:datastoreItem", references, "ds:itemID='" + id + "'"))
      .Link("props", "customXmlProps", "props" + id + ".xml", "word/" + id + ".xml");
}

TEST(CustomXml, ElementIsMarkedAndAnEquationTakesNoCharacter) {
  const std::string properties =
      "<w:customXmlPr><w:placeholder w:val='p'/><w:attr w:name='k' w:val='v'/></w:customXmlPr>";
  const auto doc = Import(P(Element("e", properties + R("x")) + kEquation + R("y")));
  // {60}, x and {62} take 0 to 2. The equation is recorded at 3, which is also where the y stands,
  // since it takes no character itself.
  EXPECT_EQ(doc.MainText(), "{60}x{62}y¶");
  EXPECT_EQ(doc.Json("/customXml"),
            R"({"parts":[],"elements":[{"range":{"start":0,"length":3},"namespace":"urn:u",)"
            R"("name":"e","placeholder":"p","attributes":[{"name":"k","value":"v"}]}],)"
            R"("schemas":[{"namespace":"urn:u","name":"e"}]})");
  EXPECT_EQ(doc.Json("/equations/0/position"), "3");
}

TEST(CustomXml, ElementMayStandAroundBlocksRowsAndCells) {
  const std::string cell = Tag("tc", Para("a"));
  const std::string row = Tag("tr", cell + Tag("tc", Para("b")));
  const struct {
    // Like a control, an element around rows or a table closes before the mark of its last cell.
    // The two marks after that one end the row and the paragraph that follows the table.
    std::string body, text, range;
  } cases[] = {{Element("e", Para("a") + Para("b")), "{60}a¶b{62}¶", R"({"start":0,"length":5})"},
               {Element("e", Tag("tbl", row)), "{60}a¶b{62}¶¶¶", R"({"start":0,"length":5})"},
               {Tag("tbl", Element("e", row)), "{60}a¶b{62}¶¶¶", R"({"start":0,"length":5})"},
               {Tag("tbl", Tag("tr", Element("e", cell) + cell)), "{60}a{62}¶a¶¶¶",
                R"({"start":0,"length":3})"}};
  for (const auto& [body, text, range] : cases) {
    const auto doc = Import(body);
    EXPECT_EQ(doc.MainText(), text) << body;
    EXPECT_EQ(doc.Json("/customXml/elements/0/range"), range) << body;
  }
}

TEST(CustomXml, PasteKeepsOnlyTheElementsWhoseSchemaIsKnown) {
  auto doc = Import(P(Element("known", R("z"))));
  doc.Insert(Package(Element("other", P(R("&lt;") + Element("known", R("a")) + kEquation))), 0);
  // The element "other" loses its marks but not its content, while "known" is kept because the
  // document already uses it. The document's own element stays at index 0 and the pasted one comes
  // after it, although it stands earlier in the text. The equation follows "<{60}a{62}", at 4.
  EXPECT_EQ(doc.MainText(), "<{60}a{62}¶{60}z{62}¶");
  EXPECT_EQ(doc.Json("/customXml/elements/1/range"), R"({"start":1,"length":3})");
  EXPECT_EQ(doc.Json("/customXml/elements/2"), "");
  EXPECT_EQ(doc.Json("/equations/0/position"), "4");
}

TEST(CustomXml, StoresAreRegisteredLastToFirstOnAPlainOpen) {
  Package package(Para("a"));
  AddStore(package, "A", "<a/>");
  AddStore(package, "own", "<a/>", "urn:orv:customData");
  AddStore(package, "B", "<bb/>");
  package.File("word/bare.xml", "<a/>").Link("bare", "customXml", "bare.xml");
  // The list has neither the product's own store nor the one without properties, and inserting the
  // same package again adds nothing. The sizes are the bytes of the content, 5 for <bb/> and 4 for
  // <a/>.
  EXPECT_EQ(Import(package).Insert(package, 0).Json("/customXml/parts"),
            R"([{"itemId":"B","size":5},{"itemId":"A","size":4}])");
}

TEST(CustomData, SectionsOfTheProductsOwnDocumentsTakeItsRecordsInTurn) {
  const std::string section = "<w:sectPr><w:pgSz w:w='9000'/></w:sectPr>";
  Package package(P("", section) + P("", section) + P("") + section);
  AddStore(package, "own", Root("orv:data", R"(
      <orv:section text="t" dir="v_l2r_d2u_t"><orv:numbers><orv:number idx="1" val="7"/>
        <orv:number idx="10" val="8"/></orv:numbers></orv:section>
      <orv:section text="u" dir="V_L2R"/>)"),
           "urn:orv:customData");
  // The same package without the product's stamp: its records are ignored.
  EXPECT_EQ(Import(package).Json("/sections/0/properties/customText"), "");

  const auto doc = Import(AsOwnProduct(package));
  // Two records meet three sections, so the last section gets nothing. Where a record has numbers,
  // an index it leaves out reads as 0, but without any numbers there is no value at all.
  // Directions are matched by case, so V_L2R sets none.
  const std::pair<std::string, std::string> expected[] = {
      {"0/properties/custom0", "0"},       {"0/properties/custom1", "7"},
      {"0/properties/textDirection", "3"}, {"1/properties/customText", R"("u")"},
      {"1/properties/custom0", ""},        {"1/properties/textDirection", ""},
      {"2/properties/customText", ""}};
  for (const auto& [pointer, value] : expected) {
    EXPECT_EQ(doc.Json("/sections/" + pointer), value) << pointer;
  }

  // An insertion registers no stores, but still reads this one.
  Package inserted(P("", section) + P(""));
  AddStore(inserted, "own", Root("orv:data", "<orv:section text='t'/>"), "urn:orv:customData");
  EXPECT_EQ(
      Import(Para("z")).Insert(AsOwnProduct(inserted), 0).Json("/sections/0/properties/customText"),
      R"("t")");
}

TEST(Equations, HostGetsXmlThatStandsAlone) {
  // The equation is cut out of its document, so it has to declare the prefixes m and w itself and
  // escape its < again. Its position is 1, after the control's opening bracket, and the fonts it
  // names are listed beside it.
  EXPECT_EQ(Import(P(Sdt(kEquation))).Json("/equations"),
            R"([{"position":1,"xml":"<m:oMath )"
            R"(xmlns:m=\"http://schemas.openxmlformats.org/officeDocument/2006/math\" )"
            R"(xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">)"
            R"(<m:r><w:rPr><w:rFonts w:ascii=\"F\"/></w:rPr><m:t>a&lt;b</m:t></m:r></m:oMath>",)"
            R"("fonts":["F"],"pictureCount":0}])");
}

TEST(Equations, BringThePicturesThatTheyHold) {
  Package package(
      P("<m:oMath><m:r><w:pict><v:shape><v:imagedata r:id='i'/></v:shape></w:pict>"
        "<w:drawing><a:blip r:embed='i'/></w:drawing></m:r></m:oMath>"));
  package.File("word/i.png", "picture", "image/png").Link("i", "image", "i.png");
  const auto doc = Import(package);
  // Both the old and the new kind of picture markup count, though they name the same image. Its
  // size is the 7 bytes of "picture".
  EXPECT_EQ(doc.Json("/equations/0/pictureCount"), "2");
  EXPECT_EQ(doc.Json("/media/0/size"), "7");
}

TEST(Equations, AreDroppedWhileTheirFeatureIsOff) {
  lum::SetFeatureState(lum::Feature::Equations, false);
  // The feature's state outlives the test, so it is put back however the scope is left; the other
  // equation tests need it on.
  const ScopeExit restore([] { lum::SetFeatureState(lum::Feature::Equations, true); });
  EXPECT_EQ(Import(P(kEquation)).Json("/equations"), "[]");
}

TEST(CustomData, ShapesTakeTheExtensionDataOfTheirNameWhoeverWroteTheDocument) {
  const auto root = [](uint32_t id, std::string_view name) {
    const std::string docPr = R"(<wp:docPr id="1" name=")" + std::string(name) + R"("/>)";
    return Anchored("<wps:wsp><wps:spPr/></wps:wsp>", {.id = id, .docPr = docPr});
  };
  // The package lacks the product's stamp, and yet its shape records count, unlike those for
  // sections. The last shape has an empty name, and the record without id or name must not be
  // taken as a match for it.
  Package package(P(Anchored(Wsp(2)) + root(3, "D3") + root(4, "")));
  AddStore(package, "own", Root("orv:data", R"(
      <orv:extObject id="S2" name="S2" type="t" data="d"/><orv:extObject id="D3" type="u"/>
      <orv:extObject type="lost" data="by every shape without a name"/>)"),
           "urn:orv:customData");
  const auto doc = Import(package);

  EXPECT_EQ(doc.Json("/shapes/0/extData"), R"([{"type":"t","data":"d"}])");
  // The record for D3 has a type but no data, which is reported as an empty string and not left
  // out.
  EXPECT_EQ(doc.Json("/shapes/1/extData"), R"([{"type":"u","data":""}])");
  EXPECT_EQ(doc.Json("/shapes/2/extData"), "");
  EXPECT_EQ(doc.Json("/extDataShapes"),
            "[" + doc.Json("/shapes/0/id") + "," + doc.Json("/shapes/1/id") + "]");
}

}  // namespace
}  // namespace inlet::test
