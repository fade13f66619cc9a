/*
 * Reads the two parts of a shape's package: a small record of the shape's keys and bounds, and the
 * drawing itself. Open only opens the package; each getter searches it anew by content type and
 * gives nothing when no such part is found. The parts returned hold the package themselves, so
 * they can outlive the document.
 */
#include "platform/lum/packages/metro_blob_document.h"

#include "platform/lum/package/package.h"
#include "platform/lum/packages/package_targets.h"
#include "platform/lum/wml/drawing/placement.h"
#include "platform/lum/xml/element.h"

namespace inlet::lum {
namespace {

using enum xml::Token;

// The drawing part's own elements have no namespace that a reader can rely on.
constexpr std::string_view kHolderName = "e2oholder";
constexpr std::string_view kEffectOffsetName = "effectOffset";

std::optional<DownRevRecord::Bounds> ReadBounds(const xml::Element& element) {
  const auto left = element.Int(at_l), top = element.Int(at_t);
  const auto right = element.Int(at_r), bottom = element.Int(at_b);
  // All four edges are required; a rectangle that lacks one counts as absent, not as one with a
  // zero edge.
  if (!left || !top || !right || !bottom) return std::nullopt;
  return DownRevRecord::Bounds{*left, *top, *right, *bottom};
}

// Sets a mask bit only along with its member. A record with a shape key and bounds but no text key
// ends with 0x01 | 0x04 = 0x05.
void ReadDownRevStorage(const xml::Element& element, DownRevRecord& record) {
  if (auto key = element.String(at_shapeCheckSum)) {
    record.shapeKey = std::move(*key);
    record.mask |= DownRevRecord::kShapeKey;
  }
  if (auto key = element.String(at_textCheckSum)) {
    record.textKey = std::move(*key);
    record.mask |= DownRevRecord::kTextKey;
  }
  const xml::Element* child = element.Child(a_bounds);
  if (const auto bounds = child ? ReadBounds(*child) : std::nullopt) {
    record.bounds = *bounds;
    record.mask |= DownRevRecord::kBounds;
  }
}

// An edge that is missing counts as 0 EMU, so a partial offset is still used, unlike partial
// bounds.
wml::EffectExtent ReadEffectOffset(const xml::Element& element) {
  const auto emu = [&](xml::Token attribute) {
    return element.Measure(attribute, xml::Unit::Emu).value_or(0);
  };
  return {emu(at_l), emu(at_t), emu(at_r), emu(at_b)};
}

}  // namespace

HRESULT DownrevPart::Read(DownRevRecord& record) const {
  // Cleared first, so nothing of an earlier read remains. A root of another kind leaves the record
  // empty and still succeeds.
  record = {};
  const HRESULT result = ReadTree([&](const xml::Element& root) {
    if (root.GetToken() == a_downRevStg) ReadDownRevStorage(root, record);
  });
  // The root may have been handed over before the read failed, so the record is cleared again.
  if (Failed(result)) record = {};
  return result;
}

HRESULT MetroDrawingPart::Read(wml::WmlDrawing& drawing) const {
  return ReadTree([&](const xml::Element& root) {
    // Compares the local name alone, whatever namespace the holder is in. Another root leaves
    // `drawing` untouched and is not an error.
    if (root.GetName().localName != kHolderName) return;
    for (const xml::Element& child : root) {
      if (child.GetToken() == a_graphic) {
        // Only the graphic and the effect extent are assigned; the rest of `drawing` stays as the
        // caller set it. Should either child occur twice, the last one counts.
        drawing.graphic = dml::ReadGraphic(child, *this);
      } else if (child.GetName().localName == kEffectOffsetName) {
        drawing.effectExtent = ReadEffectOffset(child);
      }
    }
  });
}

std::unique_ptr<MetroBlobDocument> MetroBlobDocument::Open(ComPtr<IStream> stream) {
  auto package = Package::Open(std::move(stream));
  if (!package) return nullptr;
  return std::unique_ptr<MetroBlobDocument>(new MetroBlobDocument(std::move(package)));
}

std::optional<DownrevPart> MetroBlobDocument::GetDownRevPart() const {
  auto part = FindRootTargetOfType(*m_package, DownrevPart::kContentType);
  // The optional is spelled out because a bare part and std::nullopt have no common type for the
  // conditional.
  return part ? std::optional<DownrevPart>(DownrevPart{std::move(*part)}) : std::nullopt;
}

std::optional<MetroDrawingPart> MetroBlobDocument::GetE2oDocXmlPart() const {
  auto part = FindRootTargetOfType(*m_package, MetroDrawingPart::kContentType);
  return part ? std::optional<MetroDrawingPart>(MetroDrawingPart{std::move(*part)}) : std::nullopt;
}

}  // namespace inlet::lum
