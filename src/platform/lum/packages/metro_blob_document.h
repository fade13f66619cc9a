// The package that a legacy drawing object keeps: a DownRev part that records the shape as it was
// when the package was written, and a drawing part with the full drawing.
#pragma once

#include <memory>

#include "platform/lum/package/part.h"

namespace inlet::wml {
struct WmlDrawing;
}

namespace inlet::lum {

class Package;

/// What the DownRev part says of the shape. `mask` tells which members are present.
struct DownRevRecord {
  enum Member : uint32_t { kShapeKey = 0x01, kTextKey = 0x02, kBounds = 0x04 };
  struct Bounds {
    int32_t left = 0;
    int32_t top = 0;
    int32_t right = 0;
    int32_t bottom = 0;
  };

  bool Has(Member member) const { return (mask & member) != 0; }

  uint32_t mask = 0;
  WStr shapeKey;
  WStr textKey;
  Bounds bounds;  // twips
};

struct DownrevPart : Part {
  static constexpr std::string_view kContentType = "application/vnd.ms-office.drsdownrev+xml";

  /// A damaged part leaves the record empty.
  HRESULT Read(DownRevRecord& record) const;
};

struct MetroDrawingPart : Part {
  static constexpr std::string_view kContentType = "application/vnd.ms-office.drse2odoc+xml";

  /// Reads the graphic and the room of its effects into a drawing that has its placement already.
  HRESULT Read(wml::WmlDrawing& drawing) const;
};

class MetroBlobDocument {
 public:
  /// Null, with a problem reported, when the stream is no ZIP archive.
  static std::unique_ptr<MetroBlobDocument> Open(ComPtr<IStream> stream);

  std::optional<DownrevPart> GetDownRevPart() const;
  std::optional<MetroDrawingPart> GetE2oDocXmlPart() const;

 private:
  explicit MetroBlobDocument(std::shared_ptr<Package> package) : m_package(std::move(package)) {}

  std::shared_ptr<Package> m_package;
};

}  // namespace inlet::lum
