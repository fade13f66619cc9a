/*
 * Opens a graphics package, finds its drawing part by content type and hands the graphic in it to
 * a callback. The drawing part is looked up once, on construction, and may be absent from a
 * package that opened well. Custom data is searched for on each call, by following custom XML
 * relationships and checking the properties of each store.
 */
#include "platform/lum/packages/drawing_document.h"

#include "platform/lum/packages/package_targets.h"
#include "platform/lum/wml/drawing/placement.h"
#include "platform/lum/xml/element.h"

namespace inlet::lum {
namespace {

bool HoldsCustomData(const wml::CustomXmlPart& store) {
  const auto part = store.GetCustomXmlPropsPart();
  wml::CustomXmlProps properties;
  // A store without a properties part, or with one that cannot be read, counts as holding no
  // custom data.
  return part && Succeeded(part->Read(properties)) && properties.isOrvCustomPart;
}

std::optional<wml::CustomXmlPart> FindCustomData(const Part& source) {
  for (Part& part : source.GetRelatedParts(wml::CustomXmlPart::kRelationship)) {
    wml::CustomXmlPart store{std::move(part)};
    if (HoldsCustomData(store)) return store;
  }
  return std::nullopt;
}

}  // namespace

HRESULT CbDrawingPart::Read(DmlDrawingCallback& callback) const {
  std::optional<wml::WmlDrawing> drawing;
  const HRESULT result = ReadTree([&](const xml::Element& root) {
    if (root.GetToken() == xml::Token::a_graphic) {
      drawing.emplace().graphic = dml::ReadGraphic(root, *this);
    }
  });
  if (Failed(result)) return result;
  if (!drawing) {
    ReportProblem("the drawing part holds no graphic");
    return S_OK;
  }
  // Called after the read is over, so the callback gets a complete drawing, and none from a part
  // that failed to read.
  return callback.OnDrawing(*drawing);
}

DrawingDocument::DrawingDocument(std::shared_ptr<Package> package) : m_package(std::move(package)) {
  if (auto part = FindRootTargetOfType(*m_package, CbDrawingPart::kContentType)) {
    m_drawingPart = CbDrawingPart{std::move(*part)};
  }
}

std::unique_ptr<DrawingDocument> DrawingDocument::Open(ComPtr<IStream> stream) {
  auto package = Package::Open(std::move(stream));
  if (!package) return nullptr;
  return std::unique_ptr<DrawingDocument>(new DrawingDocument(std::move(package)));
}

std::optional<wml::CustomXmlPart> DrawingDocument::GetCustomXmlPart() const {
  if (m_drawingPart) {
    // A drawing part without custom data does not end the search; the package's root is tried
    // next.
    if (auto store = FindCustomData(*m_drawingPart)) return store;
  }
  return FindCustomData(m_package->GetRoot());
}

}  // namespace inlet::lum
