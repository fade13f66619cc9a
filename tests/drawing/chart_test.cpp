#include "host/drawing/chart_host.h"
#include "support/drawings.h"

namespace inlet::test {
namespace {

constexpr std::string_view kChartType =
    "application/vnd.openxmlformats-officedocument.drawingml.chart+xml";
constexpr const char* kChartPart = "word/charts/chart1.xml";

std::string ChartFrame(std::string_view id = "chart") {
  return Inline(R"(<c:chart r:id=")" + std::string(id) + R"("/>)");
}

std::string ChartSpace(std::string_view plots, std::string_view others = "") {
  return Root("c:chartSpace", std::string(others) + "<c:chart><c:plotArea>" + std::string(plots) +
                                  "</c:plotArea></c:chart>");
}

/// A package whose main part holds `body`, and relates "chart" to a chart part of `content`.
Package WithChart(std::string_view body, std::string_view content) {
  return Package(body)
      .File(kChartPart, content, std::string(kChartType))
      .Link("chart", "chart", "charts/chart1.xml");
}

const host::ChartHost& Charts(const Imported& doc) { return doc.Host().Get<host::ChartHost>(); }

TEST(Charts, KeepTheirSeriesInTheOrderOfTheirPointsAndNameTheEmbeddedWorkbook) {
  const std::string series =
      R"(<c:ser><c:idx val="0"/><c:order val="0"/><c:tx><c:v>Sales</c:v></c:tx>
      <c:cat><c:strLit><c:ptCount val="4294967295"/><c:pt idx="1"><c:v>Q2</c:v></c:pt>
        <c:pt idx="0"><c:v>Q1</c:v></c:pt></c:strLit></c:cat>
      <c:val><c:numLit><c:pt idx="0"><c:v>4.5</c:v></c:pt><c:pt idx="1"><c:v>x</c:v></c:pt>
      </c:numLit></c:val></c:ser>)";
  const auto doc = Import(
      Package(R"(<w:p/><w:sectPr><w:headerReference w:type="default" r:id="header"/></w:sectPr>)")
          .Part("header", P(ChartFrame()))
          .File(kChartPart,
                ChartSpace("<c:barChart>" + series + "</c:barChart>",
                           R"(<c:externalData r:id="book"/>)"),
                std::string(kChartType))
          .Link("chart", "chart", "charts/chart1.xml", "word/header.xml")
          .Link("book", "package", "../embeddings/book.xlsx", kChartPart));

  EXPECT_EQ(doc.Json("/shapes/0/layer"), "1");
  EXPECT_EQ(doc.Json("/shapes/0/properties/geometry/preset"), "4");
  EXPECT_EQ(
      doc.Json("/shapes/0/chart"),
      R"({"externalData":"/word/embeddings/book.xlsx","plots":[{"type":"barChart","series":[)"
      R"({"index":0,"order":0,"name":"Sales","categories":["Q1","Q2"],"values":[4.5,null]}]}]})");
  const auto& header = doc.Host().Get<host::DrawingLayer>().GetLayer(ShapeLayer::HeaderFooter);
  EXPECT_EQ(Charts(doc).GetCharts(), std::vector{header.GetShapes().at(0)->chartLayer()->chart()});
  EXPECT_EQ(doc.Problems(), "");
}

TEST(Charts, ReadReferencesWithTheirCachesAndOnlyThePointsThatArePresent) {
  const auto doc = Import(WithChart(P(ChartFrame()), ChartSpace(R"(<c:scatterChart>
      <c:ser><c:idx val="3"/><c:order val="1"/>
        <c:tx><c:strRef><c:f>S!A1</c:f><c:strCache><c:pt idx="0"><c:v>Heat</c:v></c:pt></c:strCache></c:strRef></c:tx>
        <c:xVal><c:numRef><c:f>S!A2:A4</c:f><c:numCache><c:ptCount val="4294967295"/>
          <c:pt idx="4294967294"><c:v>9</c:v></c:pt><c:pt idx="5"><c:v>7</c:v></c:pt>
          <c:pt idx="5"><c:v>8</c:v></c:pt></c:numCache></c:numRef></c:xVal>
        <c:yVal><c:numRef><c:numCache><c:pt idx="2"><c:v>1e3</c:v></c:pt><c:pt idx="0"><c:v>-2</c:v></c:pt>
          <c:pt idx="1"><c:v>inf</c:v></c:pt></c:numCache></c:numRef></c:yVal></c:ser></c:scatterChart>
      <c:valAx/><c:lineChart><c:ser>
        <c:cat><c:multiLvlStrRef><c:multiLvlStrCache><c:lvl><c:pt idx="0"><c:v>Jan</c:v></c:pt></c:lvl>
          <c:lvl><c:pt idx="0"><c:v>2020</c:v></c:pt></c:lvl></c:multiLvlStrCache></c:multiLvlStrRef></c:cat>
      </c:ser></c:lineChart>)")));

  EXPECT_EQ(
      doc.Json("/shapes/0/chart"),
      R"({"externalData":null,"plots":[{"type":"scatterChart","series":[{"index":3,"order":1,)"
      R"("name":"Heat","categories":["7","8","9"],"values":[-2.0,null,1000.0]}]},)"
      R"({"type":"lineChart","series":[{"index":0,"order":0,"name":null,)"
      R"("categories":["Jan"],"values":[]}]}]})");
}

TEST(Charts, ThatCannotBeReadLeaveARectangularFrameAndItsSiblings) {
  const auto group = [](std::string_view id) {
    return Anchored(R"(<wpg:wgp><wpg:graphicFrame><a:graphic><a:graphicData><c:chart r:id=")" +
                    std::string(id) + R"("/></a:graphicData></a:graphic></wpg:graphicFrame>)" +
                    Wsp(2) + "</wpg:wgp>");
  };
  const std::string good = ChartSpace("<c:pieChart/>");
  struct Case {
    std::string name;
    Package package;
    std::string chart;  // the frame's member, empty for none
    std::string problems{};
  };
  const Case cases[] = {
      {"no id", WithChart(P(group("")), good), ""},
      {"unknown id", WithChart(P(group("other")), good), ""},
      {"an image", WithImage(P(group("image"))), ""},
      {"a missing part", Package(P(group("chart"))).Link("chart", "chart", "charts/chart1.xml"),
       ""},
      {"outside", Package(P(group("web"))).Link("web", "chart", "http://example.com/c.xml"), ""},
      {"a cut part", WithChart(P(group("chart")), good.substr(0, good.size() - 5)), "",
       "word/charts/chart1.xml:1: the XML is cut off"},
      {"a part with a DTD",
       WithChart(P(group("chart")), R"(<!DOCTYPE c:chartSpace [<!ENTITY e "x">]>)" + good), "",
       "word/charts/chart1.xml:1: a DTD is not allowed"},
      {"a part of another root", WithChart(P(group("chart")), Root("c:userShapes", "")), "",
       "word/charts/chart1.xml: the part holds no chart"},
      {"a missing style",
       WithChart(P(group("chart")), good).Link("style", "chartStyle", "style1.xml", kChartPart),
       R"({"externalData":null,"plots":[]})"},
      {"a style of another root",
       WithChart(P(group("chart")), good)
           .File("word/charts/style1.xml", Root("c:chartSpace", ""))
           .Link("style", "chartStyle", "style1.xml", kChartPart),
       R"({"externalData":null,"plots":[]})"},
      {"a good style",
       WithChart(P(group("chart")), good)
           .File("word/charts/style1.xml", Root("cs:chartStyle", ""))
           .Link("style", "chartStyle", "style1.xml", kChartPart),
       R"({"externalData":null,"plots":[{"type":"pieChart","series":[]}]})"}};
  for (const Case& test : cases) {
    Imported doc;
    EXPECT_EQ(doc.TryImport(test.package), S_OK) << test.name;
    EXPECT_EQ(doc.Problems(), test.problems) << test.name;
    EXPECT_EQ(doc.Json("/shapes/0/children/0/chart"), test.chart) << test.name;
    EXPECT_EQ(doc.Json("/shapes/0/children/0/properties/geometry/preset"), "4") << test.name;
    EXPECT_EQ(doc.Json("/shapes/0/children/1/name"), R"("S2")") << test.name;
    EXPECT_EQ(Charts(doc).GetCharts().size(), test.chart.empty() ? 0u : 1u) << test.name;
  }
}

TEST(Charts, AreReadOnlyFromPartsOfTheTypesThatHoldThem) {
  const auto doc = ImportWithGaps(
      Package(R"(<w:p/><w:sectPr><w:headerReference w:type="default" r:id="header"/></w:sectPr>)")
          .File("word/header.xml", Root("w:hdr", P(ChartFrame())), "application/xml")
          .Link("header", "header", "header.xml")
          .File(kChartPart, ChartSpace("<c:pieChart/>"), std::string(kChartType))
          .Link("chart", "chart", "charts/chart1.xml", "word/header.xml"));
  EXPECT_EQ(doc.Json("/shapes/0/properties/geometry/preset"), "4");
  EXPECT_EQ(doc.Json("/shapes/0/chart"), "");
}

TEST(Charts, AreReadFromAMainPartWhoseContentTypeHasAnotherCase) {
  auto package = WithChart(P(ChartFrame()), ChartSpace("<c:areaChart/>"));
  package.File(Package::kMainPart, Root("w:document", "<w:body>" + P(ChartFrame()) + "</w:body>"),
               "application/vnd.openxmlformats-officedocument.wordprocessingml.document.MAIN+xml");
  EXPECT_EQ(Import(package).Json("/shapes/0/chart/plots/0/type"), R"("areaChart")");
}

TEST(ChartsDiagramsAndInk, SpendTheInflationBudgetOfTheImportEachTimeTheirPartIsRead) {
  // Read once per frame, a part padded to a mebibyte inflates more than the import may.
  constexpr int kFrames = 150;
  const std::string padding = "<!--" + std::string(1 << 20, ' ') + "-->";
  struct Case {
    std::string name;
    std::string frame;
    Package package;
  };
  const Case cases[] = {
      {"chart", ChartFrame(), WithChart("", padding + ChartSpace("<c:pieChart/>"))},
      {"diagram", Inline(R"(<dgm:relIds r:dm="dm"/>)"),
       Package("")
           .File("word/diagrams/data1.xml", padding + Root("dgm:dataModel", ""))
           .Link("dm", "diagramData", "diagrams/data1.xml")},
      {"ink", Anchored(R"(<w14:contentPart r:id="ink"/>)"),
       Package("")
           .File("word/ink/ink1.xml", padding + Root("inkml:ink", ""))
           .Link("ink", "customXml", "ink/ink1.xml")}};
  for (const Case& test : cases) {
    std::string body;
    for (int i = 0; i < kFrames; ++i) body += P(test.frame);
    Package package = test.package;
    package.File(
        Package::kMainPart, Root("w:document", "<w:body>" + body + "</w:body>"),
        "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml");
    Imported doc;
    EXPECT_EQ(doc.TryImport(package), E_FAIL) << test.name;
  }
}

}  // namespace
}  // namespace inlet::test
