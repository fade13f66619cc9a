/*
 * Builds the XML of drawings from the inside out and reads back the shapes that an import made of
 * them. Pic and Wsp give a graphic, Drawing puts it in a frame, and Inline and Anchored add the
 * run around that. After the import, ShapeAt and ShapeOrder both look at the same list, the
 * top-level shapes of the main layer.
 */
#include "support/drawings.h"

namespace inlet::test {
namespace {

// The placement names both the opening and the closing tag. A docPr in the frame replaces the
// default one entirely, and then the frame's id is not used; otherwise id 5 gives the name D5.
std::string Drawing(const std::string& placement, std::string_view graphic, const Frame& frame) {
  const std::string extent = std::to_string(frame.extent);
  const std::string id = std::to_string(frame.id);
  const std::string docPr =
      frame.docPr.empty() ? R"(<wp:docPr id=")" + id + R"(" name="D)" + id + R"("/>)" : frame.docPr;
  return "<w:drawing><" + placement + " " + frame.attributes + R"(><wp:extent cx=")" + extent +
         R"(" cy=")" + extent + R"("/>)" + frame.children + docPr + "<a:graphic><a:graphicData>" +
         std::string(graphic) + "</a:graphicData></a:graphic></" + placement + "></w:drawing>";
}

const std::vector<drawing::AbstractShape*>& MainShapes(const Imported& document) {
  return document.Host().Get<host::DrawingLayer>().GetLayer(ShapeLayer::Main).GetShapes();
}

}  // namespace

std::string InlineDrawing(std::string_view graphic, const Frame& frame) {
  return Drawing("wp:inline", graphic, frame);
}

std::string AnchoredDrawing(std::string_view graphic, const Frame& frame) {
  return Drawing("wp:anchor", graphic, frame);
}

std::string Inline(std::string_view graphic, const Frame& frame) {
  return "<w:r>" + InlineDrawing(graphic, frame) + "</w:r>";
}

std::string Anchored(std::string_view graphic, const Frame& frame) {
  return "<w:r>" + AnchoredDrawing(graphic, frame) + "</w:r>";
}

// The default blip attribute refers to the id "image", which WithImage provides. The picture's own
// id is 90 in each call.
std::string Pic(std::string_view blipAttributes, std::string_view properties) {
  return R"(<pic:pic><pic:nvPicPr><pic:cNvPr id="90" name="P"/></pic:nvPicPr><pic:blipFill><a:blip )" +
         std::string(blipAttributes) + "/></pic:blipFill><pic:spPr>" + std::string(properties) +
         "</pic:spPr></pic:pic>";
}

std::string Wsp(uint32_t id, std::string_view properties, std::string_view others) {
  const std::string number = std::to_string(id);
  return R"(<wps:wsp><wps:cNvPr id=")" + number + R"(" name="S)" + number + R"("/><wps:spPr>)" +
         std::string(properties) + "</wps:spPr>" + std::string(others) + "</wps:wsp>";
}

std::string Xfrm(int64_t x, int64_t y, int64_t width, int64_t height) {
  return R"(<a:xfrm><a:off x=")" + std::to_string(x) + R"(" y=")" + std::to_string(y) +
         R"("/><a:ext cx=")" + std::to_string(width) + R"(" cy=")" + std::to_string(height) +
         R"("/></a:xfrm>)";
}

std::string SolidFill(std::string_view rgb) {
  return R"(<a:solidFill><a:srgbClr val=")" + std::string(rgb) + R"("/></a:solidFill>)";
}

Package WithImage(std::string_view body) {
  // The target is relative to the word folder, so it leaves out the prefix that the part name has.
  return Package(body)
      .File("word/media/a.png", kImage, "image/png")
      .Link("image", "image", "media/a.png");
}

Imported ImportWithGaps(const Package& package) {
  Imported document;
  // EXPECT lets the test go on after a failure, so the document is returned either way and its
  // problems can still be read.
  EXPECT_EQ(document.TryImport(package), S_OK);
  return document;
}

host::Shape& ShapeAt(const Imported& document, size_t index) {
  // An index past the end throws from at(). The cast is unchecked and relies on the layer holding
  // host::Shape objects.
  return static_cast<host::Shape&>(*MainShapes(document).at(index));
}

std::string ShapeOrder(const Imported& document) {
  std::string names;
  for (const drawing::AbstractShape* shape : MainShapes(document)) {
    // A shape without a name shows as a question mark, so it still counts in the order: "S1 ? S3".
    names +=
        (names.empty() ? "" : " ") + ToUtf8(host::Shape::From(*shape).GetName().value_or(u"?"));
  }
  return names;
}

}  // namespace inlet::test
