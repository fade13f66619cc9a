// The two packages that hold only a drawing, built from their published structure alone.
#pragma once

#include "support/package.h"

namespace inlet::test {

/// The drawing part of a graphics clipboard package. Media, charts and custom data relate from it.
inline constexpr const char* kClipboardDrawing = "clipboard/drawings/drawing1.xml";

/// A graphics clipboard package whose drawing part's a:graphic holds `graphic`.
Package ClipboardPackage(std::string_view graphic);
/// The same with a graphic that is a locked canvas of `children`.
Package DrawingPackage(std::string_view children);
/// An a:sp of a locked canvas, placed in EMU.
std::string CanvasShape(uint32_t id, int64_t x, int64_t y, int64_t width, int64_t height);

/// Relates the product's custom-data part, with `entries` in its root, from a part. `properties`
/// are the children of its properties' root.
Package& AddCustomData(
    Package& package, std::string_view entries, const std::string& from = kClipboardDrawing,
    std::string_view properties =
        R"(<ds:schemaRefs><ds:schemaRef ds:uri="urn:orv:customData"/></ds:schemaRefs>)");
/// Relates the id "chart" of a part to a bar chart of one series, "Sales", in `name`.
Package& AddChart(Package& package, const std::string& from, const std::string& name);

/// The drawing part of a legacy drawing package. The parts of a chart or a diagram relate from it.
inline constexpr const char* kLegacyDrawing = "drs/e2oDoc.xml";

struct DownRev {
  std::string shapeCheckSum;
  std::string bounds{};        // the attributes l, t, r and b of a:bounds; none when empty
  std::string effectOffset{};  // the attributes of effectOffset; none when empty
};

/// A legacy drawing package: its DownRev part holds `storage` as it is, and its drawing part's
/// root the `holder`.
Package LegacyPackage(std::string_view storage, std::string_view holder);
/// The same with a DownRev part as `record` says, and a graphic that holds `graphicData`.
Package MetroBlob(const DownRev& record, std::string_view graphicData);

}  // namespace inlet::test
