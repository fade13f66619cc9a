#include "support/drawing_packages.h"

#include "support/drawings.h"

namespace inlet::test {
namespace {

constexpr std::string_view kDrawingType =
    "application/vnd.openxmlformats-officedocument.drawing+xml";
constexpr std::string_view kLockedCanvasUri =
    "http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas";
constexpr const char* kDownRevPart = "drs/downrev.xml";
constexpr std::string_view kLegacyRelationships =
    "http://schemas.microsoft.com/office/2006/relationships/";

std::string Graphic(std::string_view uri, std::string_view data) {
  return "<a:graphicData uri=\"" + std::string(uri) + "\">" + std::string(data) +
         "</a:graphicData>";
}

}  // namespace

Package DrawingPackage(std::string_view children) {
  const std::string canvas = "<lc:lockedCanvas>" + std::string(children) + "</lc:lockedCanvas>";
  return Package::Empty()
      .File(kClipboardDrawing, Root("a:graphic", Graphic(kLockedCanvasUri, canvas)),
            std::string(kDrawingType))
      .Link("rId1", "officeDocument", kClipboardDrawing, "");
}

std::string CanvasShape(uint32_t id, int64_t x, int64_t y, int64_t width, int64_t height) {
  const std::string number = std::to_string(id);
  return R"(<a:sp><a:nvSpPr><a:cNvPr id=")" + number + R"(" name="S)" + number +
         R"("/><a:cNvSpPr/></a:nvSpPr><a:spPr>)" + Xfrm(x, y, width, height) +
         R"(<a:prstGeom prst="rect"/></a:spPr></a:sp>)";
}

Package& AddCustomData(Package& package, std::string_view entries, const std::string& from) {
  const std::string properties =
      R"(<ds:schemaRefs><ds:schemaRef ds:uri="urn:orv:customData"/></ds:schemaRefs>)";
  return package
      .File("customXml/item1.xml",
            "<o:data xmlns:o=\"urn:orv:customData\">" + std::string(entries) + "</o:data>")
      .File("customXml/itemProps1.xml",
            Root("ds:datastoreItem", properties, R"(ds:itemID="{5A3D}")"),
            "application/vnd.openxmlformats-officedocument.customXmlProperties+xml")
      .Link("props", "customXmlProps", "itemProps1.xml", "customXml/item1.xml")
      .Link("custom", "customXml", "/customXml/item1.xml", from);
}

Package& AddChart(Package& package, const std::string& from, const std::string& name) {
  const std::string series =
      R"(<c:ser><c:idx val="0"/><c:order val="0"/><c:tx><c:v>Sales</c:v></c:tx><c:val><c:numLit>)"
      R"(<c:pt idx="0"><c:v>4.5</c:v></c:pt></c:numLit></c:val></c:ser>)";
  const std::string chart =
      "<c:chart><c:plotArea><c:barChart>" + series + "</c:barChart></c:plotArea></c:chart>";
  return package
      .File(name, Root("c:chartSpace", chart),
            "application/vnd.openxmlformats-officedocument.drawingml.chart+xml")
      .Link("chart", "chart", "/" + name, from);
}

Package MetroBlob(const DownRev& record, std::string_view graphicData) {
  const std::string bounds = record.bounds.empty() ? "" : "<a:bounds " + record.bounds + "/>";
  const std::string storage =
      Root("a:downRevStg", bounds,
           "shapeCheckSum=\"" + record.shapeCheckSum + "\" textCheckSum=\"\" ver=\"1\"");
  const std::string offset =
      record.effectOffset.empty() ? "" : "<effectOffset " + record.effectOffset + "/>";
  const std::string holder =
      Root("e2oholder", offset + "<a:graphic>" + Graphic("", graphicData) + "</a:graphic>");
  return Package::Empty()
      .File(kDownRevPart, storage, "application/vnd.ms-office.DrsDownRev+xml")
      .File(kLegacyDrawing, holder, "application/vnd.ms-office.DrsE2oDoc+xml")
      .Link("rId1", std::string(kLegacyRelationships) + "downRev", kDownRevPart, "")
      .Link("rId2", std::string(kLegacyRelationships) + "e2oDoc", kLegacyDrawing, "");
}

}  // namespace inlet::test
