// One VML element that draws, defines a shape type or sets the defaults: its attributes, style and
// child records. A value that the shape does not state is read from its shape type, one level deep.
#pragma once

#include <memory>

#include "platform/lum/vml/records.h"

namespace inlet::vml {

/// The element that the shape was read from.
enum class ShapeCatalog : uint8_t {
  Shape = 1,
  ShapeType = 2,
  Rect = 3,
  RoundRect = 4,
  Oval = 5,
  Line = 6,
  PolyLine = 7,
  Arc = 8,
  Curve = 9,
  Image = 10,
  Group = 11,
  Background = 12,
  ShapeDefaults = 13,
};

/// The numbers are those by which a shape's maskers are tested.
enum class ShapeMasker : uint8_t {
  AllowInCell = 0,
  AllowOverlap = 1,
  Horizontal = 25,  // o:hr
  HorAlign = 26,
  HorNoShade = 27,
  HorPercentage = 28,
  HorStandard = 29,
  Href = 30,
  Id = 31,
  InsetMode = 32,
  Title = 46,
  Spt = 57,  // an explicit shape type, o:spt
  Points = 68,
  Button = 69,
  GfxData = 71,
  EditAs = 72,
};
inline constexpr size_t kShapeMaskerCount = 80;

enum class HorAlign : int32_t { Left, Center, Right };
enum class InsetMode : int32_t { Auto, Custom };
/// `editas`: a group that is edited as one of these.
enum class EditAs : int32_t { Canvas, OrgChart, Radial, Cycle, Stacked, Venn, BullsEye };

/// The attributes that carry a masker, and those that a shape type passes on.
struct NVmlAttributes {
  std::bitset<kShapeMaskerCount> present;
  bool allowInCell = false;
  bool allowOverlap = false;
  bool horizontal = false;
  HorAlign horAlign = HorAlign::Left;
  bool horNoShade = false;
  int32_t horPercentage = 0;  // tenths of a percent of the width
  bool horStandard = false;
  WStr href;
  WStr title;
  InsetMode insetMode = InsetMode::Auto;
  int32_t spt = 0;
  NVmlPointList points;
  bool button = false;
  WStr gfxData;  // Base64, as written
  EditAs editAs = EditAs::Canvas;
};

class NVmlShape {
 public:
  explicit NVmlShape(vml::ShapeCatalog catalog) : m_catalog(catalog) {}

  vml::ShapeCatalog ShapeCatalog() const { return m_catalog; }
  bool IsBkShape() const { return m_catalog == vml::ShapeCatalog::Background; }
  bool IsGroup() const { return m_catalog == vml::ShapeCatalog::Group; }

  /// The shape's own maskers, and those of its shape type.
  bool TestMasker(ShapeMasker masker) const;

  // Each reads the shape's own value, then its shape type's.

  bool AllowInCell() const { return Pick(ShapeMasker::AllowInCell).allowInCell; }
  bool AllowOverlap() const { return Pick(ShapeMasker::AllowOverlap).allowOverlap; }
  bool Horizontal() const { return Pick(ShapeMasker::Horizontal).horizontal; }
  vml::HorAlign HorAlign() const { return Pick(ShapeMasker::HorAlign).horAlign; }
  bool HorNoShade() const { return Pick(ShapeMasker::HorNoShade).horNoShade; }
  int32_t HorPercentage() const { return Pick(ShapeMasker::HorPercentage).horPercentage; }
  bool HorStandard() const { return Pick(ShapeMasker::HorStandard).horStandard; }
  const WStr& Href() const { return Pick(ShapeMasker::Href).href; }
  const WStr& Title() const { return Pick(ShapeMasker::Title).title; }
  InsetMode TxtInsetMode() const { return Pick(ShapeMasker::InsetMode).insetMode; }
  bool Button() const { return Pick(ShapeMasker::Button).button; }
  const WStr& GetGfxData() const { return Pick(ShapeMasker::GfxData).gfxData; }
  vml::EditAs EditAs() const { return Pick(ShapeMasker::EditAs).editAs; }
  const NVmlPointList& Points() const { return Pick(ShapeMasker::Points).points; }
  /// The shape's o:spt, else its type's, else that of its element.
  int32_t Spt() const;

  /// The text of `id`; empty without one.
  const WStr& Id() const { return m_id; }
  const WStr& SpId() const { return m_spid; }
  /// The number in an o:spid, else in an id, of the form "_x0000_s1025"; 0 without one.
  uint32_t IndexId() const;
  /// The shape type that `type` names in the same part, if any.
  const NVmlShape* ShapeType() const { return m_shapeType.get(); }

  const NVmlShapeStyle* Style() const;
  const NVmlOrvAnchorInfo* OrvAnchorInfo() const;
  const NVmlOrvTextBox* OrvTextBox() const;
  const NVmlFill* Fill() const;
  const NVmlStroke* Stroke() const;
  const NVmlShadow* Shadow() const;
  const NVmlTextPath* TextPath() const;
  const NVmlImageData* ImageData() const;
  const NVmlPath* Path() const;
  const NVmlFormulas* Formulas() const;
  const NVmlLock* Lock() const;
  const std::vector<NVmlHandle>& Handles() const;
  const std::vector<int32_t>& Adjustments() const;
  /// `v:imagedata`, its own or its type's, or a `v:image`.
  bool IsPicture() const { return ImageData() || m_catalog == vml::ShapeCatalog::Image; }
  bool IsBullet() const { return m_isBullet; }
  bool IsOle() const { return m_isOle; }

  const std::optional<NVmlPoint>& From() const { return GetExtras().from; }
  const std::optional<NVmlPoint>& To() const { return GetExtras().to; }
  const NVmlPointList& WrapCoordinates() const { return GetExtras().wrapCoordinates; }
  /// The space of a group's children; a size of 0 or below is never used.
  NVmlPoint CoordOrigin() const;
  NVmlPoint CoordSize() const;
  const WStr& Alt() const { return GetExtras().alt; }
  const std::vector<std::shared_ptr<NVmlShape>>& Children() const { return m_children; }
  /// `spidmax` of o:shapedefaults, only recorded.
  std::optional<uint32_t> SpIdMax() const { return GetExtras().spidMax; }

  /// Set by an import that pastes the shape into the host's own canvas.
  bool IsPasteAsCanvasInnerShape() const { return m_isPasteAsCanvasInnerShape; }
  void SetIsPasteAsCanvasInnerShape(bool value) { m_isPasteAsCanvasInnerShape = value; }

  /// The shape's own values, without its type's.
  const NVmlAttributes& OwnAttributes() const { return m_attributes; }

 private:
  friend class ShapeReader;

  /// What few shapes have, so that the others do not pay for it.
  struct Extras {
    std::unique_ptr<NVmlFill> fill;
    std::unique_ptr<NVmlStroke> stroke;
    std::unique_ptr<NVmlShadow> shadow;
    std::unique_ptr<NVmlTextPath> textPath;
    std::unique_ptr<NVmlImageData> imageData;
    std::unique_ptr<NVmlPath> path;
    std::unique_ptr<NVmlFormulas> formulas;
    std::unique_ptr<NVmlLock> lock;
    std::unique_ptr<NVmlExtrusion> extrusion;
    std::unique_ptr<NVmlCallout> callout;
    std::unique_ptr<NVmlSkew> skew;
    std::vector<NVmlHandle> handles;
    std::vector<int32_t> adjustments;
    std::optional<NVmlPoint> from;
    std::optional<NVmlPoint> to;
    std::optional<NVmlPoint> coordOrigin;
    std::optional<NVmlPoint> coordSize;
    NVmlPointList wrapCoordinates;
    WStr alt;
    std::optional<uint32_t> spidMax;
  };

  const NVmlAttributes& Pick(ShapeMasker masker) const;
  /// The shape's own record, else its type's, else null.
  template <class Held>
  auto OwnOrType(Held NVmlShape::*member) const;
  template <class Held>
  auto OwnOrType(Held Extras::*member) const;
  /// The shape's own extras, or those of none.
  const Extras& GetExtras() const;
  Extras& EditExtras();

  vml::ShapeCatalog m_catalog;
  bool m_isPasteAsCanvasInnerShape = false;
  bool m_isBullet = false;
  bool m_isOle = false;
  NVmlAttributes m_attributes;
  WStr m_id;
  WStr m_spid;
  std::shared_ptr<const NVmlShape> m_shapeType;
  // Shapes in a row often share one style, so they share its record. The child records are held
  // apart, as each shape has only a few of them.
  std::shared_ptr<const NVmlShapeStyle> m_style;
  std::unique_ptr<NVmlOrvAnchorInfo> m_anchorInfo;
  std::unique_ptr<NVmlOrvTextBox> m_textBox;
  std::unique_ptr<Extras> m_extras;  // null until the shape has one of them
  std::vector<std::shared_ptr<NVmlShape>> m_children;
};

}  // namespace inlet::vml
