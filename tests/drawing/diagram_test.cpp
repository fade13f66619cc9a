/*
 * Checks the import of SmartArt diagrams. A drawing holds only relationship ids; the tests link
 * these to a data part with points and connections and to definition parts that give the layout,
 * style and colors their names. The helpers build these pieces from the inside out: `Diagram` the
 * reference, `DataModel` the data, `WithData` the package that links them. The tests cover the
 * data as read, the parts that cannot be read, and sizes and cycles that would hurt an import that
 * walks the graph.
 */
#include "support/drawings.h"

namespace inlet::test {
namespace {

// The path counts from the root of the package, whereas the target in `WithData` leaves out word/.
constexpr const char* kDataPart = "word/diagrams/data1.xml";

// `ids` are the attributes of the element, such as r:dm for the data.
std::string Diagram(std::string_view ids) {
  return Inline("<dgm:relIds " + std::string(ids) + "/>");
}

std::string DataModel(std::string_view points, std::string_view connections = "") {
  return Root("dgm:dataModel", "<dgm:ptLst>" + std::string(points) + "</dgm:ptLst><dgm:cxnLst>" +
                                   std::string(connections) + "</dgm:cxnLst>");
}

// The relationship is always named dm. A diagram whose ids do not include r:dm="dm" therefore
// never gets at this data.
Package WithData(std::string_view body, std::string_view data) {
  return Package(body).File(kDataPart, data).Link("dm", "diagramData", "diagrams/data1.xml");
}

// Empty ids give null definitions. Types and orders left out get defaults: node for a point, parOf
// for a connection, 0 for both orders. A point without dgm:t has an empty text, not none.
TEST(Diagrams, KeepTheirPointsAndConnectionsInTheOrderOfTheFile) {
  const auto doc = Import(
      WithData(P(Diagram(R"(r:dm="dm" r:lo="" r:qs="" r:cs="")")),
               DataModel(R"(<dgm:pt modelId="0" type="doc"/><dgm:pt modelId="1"><dgm:t><a:bodyPr/>
                     <a:p><a:r><a:t>Plan</a:t></a:r></a:p></dgm:t></dgm:pt>)",
                         R"(<dgm:cxn modelId="5" srcId="0" destId="1"/>)")));

  EXPECT_EQ(
      doc.Json("/shapes/0/diagram"),
      R"({"layout":null,"quickStyle":null,"colors":null,"points":[)"
      R"({"id":"0","type":"doc","text":""},{"id":"1","type":"node","text":"Plan"}],)"
      R"("connections":[{"id":"5","type":"parOf","srcId":"0","destId":"1","srcOrd":0,"destOrd":0}]})");
}

// Runs and fields are joined as they stand and paragraphs with a line break, so the empty
// paragraph in the middle leaves two breaks in a row. The destination {Z} matches no point and the
// order -1 is negative, yet both are kept.
TEST(Diagrams, JoinTheParagraphsOfAPointAndNameTheirDefinitions) {
  const auto definition = [](std::string_view root, std::string_view id) {
    return Root(root, "<dgm:title val=\"\"/>", "uniqueId=\"" + std::string(id) + "\"");
  };
  const auto doc = Import(
      WithData(
          P(Diagram(R"(r:dm="dm" r:lo="lo" r:qs="qs" r:cs="cs")")),
          DataModel(
              R"(<dgm:pt modelId="{A}" type="asst"><dgm:t><a:p><a:r><a:t>one </a:t></a:r>
                 <a:fld id="{F}" type="slidenum"><a:t>two</a:t></a:fld></a:p><a:p/>
                 <a:p><a:r><a:t>three</a:t></a:r></a:p></dgm:t></dgm:pt>)",
              R"(<dgm:cxn modelId="7" type="presOf" srcId="{A}" destId="{Z}" srcOrd="2" destOrd="-1"/>)"))
          .File("word/diagrams/layout1.xml", definition("dgm:layoutDef", "urn:layout/list"))
          .File("word/diagrams/quickStyle1.xml", definition("dgm:styleDef", "urn:style/simple"))
          .File("word/diagrams/colors1.xml", definition("dgm:layoutDef", "urn:colors/wrong"))
          .Link("lo", "diagramLayout", "diagrams/layout1.xml")
          .Link("qs", "diagramQuickStyle", "diagrams/quickStyle1.xml")
          .Link("cs", "diagramColors", "diagrams/colors1.xml"));

  EXPECT_EQ(doc.Json("/shapes/0/diagram/layout"), R"("urn:layout/list")");
  EXPECT_EQ(doc.Json("/shapes/0/diagram/quickStyle"), R"("urn:style/simple")");
  // A definition of another kind names nothing.
  EXPECT_EQ(doc.Json("/shapes/0/diagram/colors"), "null");
  EXPECT_EQ(doc.Json("/shapes/0/diagram/points/0/text"), R"("one two\n\nthree")");
  EXPECT_EQ(doc.Json("/shapes/0/diagram/connections/0"),
            R"({"id":"7","type":"presOf","srcId":"{A}","destId":"{Z}","srcOrd":2,"destOrd":-1})");
}

// One id of whichever kind is enough for a diagram, here an empty one. The cases are an id without
// a relationship, data cut off in its last tag, a part with the wrong root, a web address as
// target, and a part that is not in the package. Only the cut-off XML is reported as a problem,
// and the point read before the cut is not kept.
TEST(Diagrams, WithAnyIdAreAttachedThoughTheirPartsFailToRead) {
  const std::string empty =
      R"({"layout":null,"quickStyle":null,"colors":null,"points":[],"connections":[]})";
  const std::string data = DataModel(R"(<dgm:pt modelId="1"/>)");
  const std::pair<Package, std::string> cases[] = {
      {WithData(P(Diagram(R"(r:cs="missing")")), data), ""},
      {WithData(P(Diagram(R"(r:dm="dm")")), data.substr(0, data.size() - 4)),
       "word/diagrams/data1.xml:1: the XML is cut off"},
      {WithData(P(Diagram(R"(r:dm="dm")")),
                Root("dgm:layoutDef", "<dgm:ptLst><dgm:pt/></dgm:ptLst>")),
       ""},
      {Package(P(Diagram(R"(r:dm="web")"))).Link("web", "diagramData", "http://example.com/d.xml"),
       ""},
      {Package(P(Diagram(R"(r:dm="dm" r:lo="dm")")))
           .Link("dm", "diagramData", "diagrams/data1.xml"),
       ""}};
  for (const auto& [package, problems] : cases) {
    Imported doc;
    // Unreadable data must not fail the import as a whole.
    EXPECT_EQ(doc.TryImport(package), S_OK);
    EXPECT_EQ(doc.Problems(), problems);
    EXPECT_EQ(doc.Json("/shapes/0/diagram"), empty) << problems;
  }
  // Without any id the frame is placed, but gets no diagram.
  const auto withoutId = ImportWithGaps(Package(P(Diagram(""))));
  EXPECT_EQ(withoutId.Json("/shapes/0/layer"), "0");
  EXPECT_EQ(withoutId.Json("/shapes/0/diagram"), "");
}

TEST(Diagrams, KeepEveryPointHoweverManyAndWalkNoGraph) {
  constexpr int kPoints = 200'000;
  std::string points;
  for (int i = 0; i < kPoints; ++i) points += R"(<dgm:pt modelId=")" + std::to_string(i) + R"("/>)";
  // A cycle, and a connection to a point that does not exist.
  const std::string connections = R"(<dgm:cxn modelId="a" srcId="1" destId="2"/>
      <dgm:cxn modelId="b" srcId="2" destId="1"/><dgm:cxn modelId="c" srcId="1" destId="nowhere"/>)";
  const auto doc = Import(WithData(P(Diagram(R"(r:dm="dm")")), DataModel(points, connections)));
  const drawing::smartart::SmartArtData& diagram = ShapeAt(doc, 0).smartArt()->data();
  // Stops the test if the count is wrong, since back() on an empty vector is undefined.
  ASSERT_EQ(diagram.points.size(), size_t{kPoints});
  EXPECT_EQ(diagram.points.back().modelId, "199999");
  EXPECT_EQ(diagram.connections.at(2).destId, "nowhere");
}

}  // namespace
}  // namespace inlet::test
