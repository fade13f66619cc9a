// The graphics clipboard package: one drawing part whose root is an a:graphic, with the parts that
// it relates to, and maybe the product's custom data for its shapes.
#pragma once

#include <memory>

#include "platform/lum/wml/custom_xml/custom_xml_part.h"

namespace inlet::wml {
struct WmlDrawing;
}

namespace inlet::lum {

class Package;

/// Receives the drawing of a package.
struct DmlDrawingCallback {
  virtual HRESULT OnDrawing(const wml::WmlDrawing& drawing) = 0;

 protected:
  ~DmlDrawingCallback() = default;
};

struct CbDrawingPart : Part {
  static constexpr std::string_view kContentType =
      "application/vnd.openxmlformats-officedocument.drawing+xml";

  /// Hands the graphic to `callback` as an inline drawing, and returns what that gives. A root that
  /// is no a:graphic is reported, and gives nothing.
  HRESULT Read(DmlDrawingCallback& callback) const;
};

class DrawingDocument {
 public:
  /// Null, with a problem reported, when the stream is no ZIP archive.
  static std::unique_ptr<DrawingDocument> Open(ComPtr<IStream> stream);

  const std::optional<CbDrawingPart>& GetDrawingPart() const { return m_drawingPart; }
  /// The first custom XML part of the drawing part, else of the package, that holds the product's
  /// custom data.
  std::optional<wml::CustomXmlPart> GetCustomXmlPart() const;

 private:
  explicit DrawingDocument(std::shared_ptr<Package> package);

  std::shared_ptr<Package> m_package;
  std::optional<CbDrawingPart> m_drawingPart;
};

}  // namespace inlet::lum
