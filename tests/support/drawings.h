// XML fragments of drawings, and ways to look at the shapes that they became.
#pragma once

#include "host/drawing/drawing_layer.h"
#include "support/import.h"

namespace inlet::test {

/// The first bytes of a PNG file.
inline constexpr std::string_view kImage = "\x89PNG image";

/// What a wp:inline or wp:anchor holds beside its graphic.
struct Frame {
  std::string attributes{};
  std::string children{};
  int64_t extent = 12700;  // both sides, in EMU
  uint32_t id = 1;
  std::string docPr{};  // in place of the one that only gives the id and a name
};

// A w:drawing, and a run of one.

std::string InlineDrawing(std::string_view graphic, const Frame& frame = {});
std::string AnchoredDrawing(std::string_view graphic, const Frame& frame = {});
std::string Inline(std::string_view graphic, const Frame& frame = {});
std::string Anchored(std::string_view graphic, const Frame& frame = {});

/// `properties` are the children of spPr.
std::string Pic(std::string_view blipAttributes = R"(r:embed="image")",
                std::string_view properties = "");
/// `others` follow spPr.
std::string Wsp(uint32_t id, std::string_view properties = "", std::string_view others = "");
std::string Xfrm(int64_t x, int64_t y, int64_t width, int64_t height);
std::string SolidFill(std::string_view rgb);

/// A package in which the id "image" names a part with `kImage`.
Package WithImage(std::string_view body);

/// For a document with content that is left out: the import must succeed, but may have problems.
Imported ImportWithGaps(const Package& package);

/// A top-level shape of the main layer.
host::Shape& ShapeAt(const Imported& document, size_t index);
/// The names of the main layer's shapes from the back to the front, with spaces between them.
std::string ShapeOrder(const Imported& document);

}  // namespace inlet::test
