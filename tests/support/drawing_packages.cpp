/*
 * Builds drawing packages from nested XML fragments. DrawingPackage wraps a locked canvas for
 * ClipboardPackage, and MetroBlob prepares both parts for LegacyPackage. AddCustomData and
 * AddChart instead extend the caller's package and return it, so that calls can be chained.
 * Nothing here escapes the caller's text, so it must already be valid XML.
 */
#include "support/drawing_packages.h"

namespace inlet::test {
namespace {

constexpr std::string_view kLockedCanvasUri =
    "http://schemas.openxmlformats.org/drawingml/2006/lockedCanvas";
constexpr const char* kDownRevPart = "drs/downrev.xml";
constexpr std::string_view kLegacyRelationships =
    "http://schemas.microsoft.com/office/2006/relationships/";

// Appends the pieces from left to right. A number does not compile as a piece, so callers convert
// it with std::to_string first.
template <class... Pieces>
std::string Join(const Pieces&... pieces) {
  std::string text;
  (text.append(pieces), ...);
  return text;
}

std::string GraphicData(std::string_view uri, std::string_view data) {
  return Join("<a:graphicData uri=\"", uri, "\">", data, "</a:graphicData>");
}

}  // namespace

Package ClipboardPackage(std::string_view graphic) {
  return Package::Empty()
      .File(kClipboardDrawing, Root("a:graphic", graphic),
            "application/vnd.openxmlformats-officedocument.drawing+xml")
      .Link("rId1", "officeDocument", kClipboardDrawing, "");
}

Package DrawingPackage(std::string_view children) {
  return ClipboardPackage(
      GraphicData(kLockedCanvasUri, Join("<lc:lockedCanvas>", children, "</lc:lockedCanvas>")));
}

// The id also makes the name: id 7 gives S7.
std::string CanvasShape(uint32_t id, int64_t x, int64_t y, int64_t width, int64_t height) {
  const std::string number = std::to_string(id);
  return Join(R"(<a:sp><a:nvSpPr><a:cNvPr id=")", number, R"(" name="S)", number,
              R"("/><a:cNvSpPr/></a:nvSpPr><a:spPr><a:xfrm><a:off x=")", std::to_string(x),
              R"(" y=")", std::to_string(y), R"("/><a:ext cx=")", std::to_string(width),
              R"(" cy=")", std::to_string(height),
              R"("/></a:xfrm><a:prstGeom prst="rect"/></a:spPr></a:sp>)");
}

// The part names and relationship ids are fixed, so a second call names the same parts again. The
// target from the other part starts with a slash because, relative to clipboard/drawings, it would
// lead to clipboard/drawings/customXml.
Package& AddCustomData(Package& package, std::string_view entries, const std::string& from,
                       std::string_view properties) {
  return package
      .File("customXml/item1.xml",
            Join("<o:data xmlns:o=\"urn:orv:customData\">", entries, "</o:data>"))
      .File("customXml/itemProps1.xml",
            Root("ds:datastoreItem", properties, R"(ds:itemID="{5A3D}")"),
            "application/vnd.openxmlformats-officedocument.customXmlProperties+xml")
      .Link("props", "customXmlProps", "itemProps1.xml", "customXml/item1.xml")
      .Link("custom", "customXml", "/customXml/item1.xml", from);
}

// The name must have no leading slash, as the target adds one: charts/c.xml becomes /charts/c.xml.
Package& AddChart(Package& package, const std::string& from, const std::string& name) {
  // The series name and its one value, 4.5, are literals, so the chart refers to no workbook.
  const std::string series =
      R"(<c:ser><c:idx val="0"/><c:order val="0"/><c:tx><c:v>Sales</c:v></c:tx><c:val><c:numLit>)"
      R"(<c:pt idx="0"><c:v>4.5</c:v></c:pt></c:numLit></c:val></c:ser>)";
  const std::string chart =
      Join("<c:chart><c:plotArea><c:barChart>", series, "</c:barChart></c:plotArea></c:chart>");
  return package
      .File(name, Root("c:chartSpace", chart),
            "application/vnd.openxmlformats-officedocument.drawingml.chart+xml")
      .Link("chart", "chart", "/" + name, from);
}

// The storage must bring its own root element, while the holder is only the content of one.
Package LegacyPackage(std::string_view storage, std::string_view holder) {
  return Package::Empty()
      .File(kDownRevPart, storage, "application/vnd.ms-office.DrsDownRev+xml")
      .File(kLegacyDrawing, Root("e2oholder", holder), "application/vnd.ms-office.DrsE2oDoc+xml")
      .Link("rId1", Join(kLegacyRelationships, "downRev"), kDownRevPart, "")
      .Link("rId2", Join(kLegacyRelationships, "e2oDoc"), kLegacyDrawing, "");
}

// Empty bounds or an empty offset leave out the whole element, but the checksum attribute is
// written even when empty.
Package MetroBlob(const DownRev& record, std::string_view graphicData) {
  const std::string bounds = record.bounds.empty() ? "" : Join("<a:bounds ", record.bounds, "/>");
  const std::string storage =
      Root("a:downRevStg", bounds,
           Join("shapeCheckSum=\"", record.shapeCheckSum, "\" textCheckSum=\"\" ver=\"1\""));
  const std::string offset =
      record.effectOffset.empty() ? "" : Join("<effectOffset ", record.effectOffset, "/>");
  return LegacyPackage(storage,
                       Join(offset, "<a:graphic>", GraphicData("", graphicData), "</a:graphic>"));
}

}  // namespace inlet::test
