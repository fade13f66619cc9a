// The child elements of a VML shape, as plain records of what they state.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/lum/vml/style.h"
#include "platform/lum/wml/content_item.h"

namespace inlet::vml {

/// A colour as VML writes it. A named or system colour is resolved to its RGB value.
struct VmlColor {
  enum class Modifier : uint8_t { None, Darken, Lighten, Add, Subtract, BlackWhite, Gray };

  uint32_t rgb = 0;  // 0xRRGGBB
  bool isSystem = false;
  std::optional<int32_t> index;        // the trailing "[n]", a colour of the document's own scheme
  Modifier modifier = Modifier::None;  // of the fill colour, as in "fill darken(128)"
  int32_t modifierAmount = 0;          // 0 to 255
  bool operator==(const VmlColor&) const = default;
};

struct NVmlPoint {
  lum::MUnit x;
  lum::MUnit y;
};

/// `points`, `wrapcoords` and the like. The bounds are of the raw numbers, whatever their unit.
struct NVmlPointList {
  std::vector<NVmlPoint> points;

  bool empty() const { return points.empty(); }
  double GetLeft() const;
  double GetTop() const;
  double GetRight() const;
  double GetBottom() const;
};

enum class FillType : uint8_t { Solid, Gradient, GradientRadial, Tile, Pattern, Frame };

/// v:fill, or the fill attributes of the shape.
struct NVmlFill {
  std::optional<bool> on;
  std::optional<FillType> type;
  std::optional<VmlColor> color;
  std::optional<VmlColor> color2;
  std::optional<double> opacity;   // 1 is opaque
  std::optional<double> opacity2;  // of the second colour
  std::optional<double> angle;     // degrees
  std::optional<double> focus;     // -1 to 1
  WStr colors;                     // "0 red;.5 blue;1 green", as written
  WStr relationshipId;             // r:id or o:relid
  WStr href;                       // o:href or src: a link that is only text
  WStr title;
  bool operator==(const NVmlFill&) const = default;
};

enum class DashStyle : uint8_t {
  Solid,
  ShortDash,
  ShortDot,
  ShortDashDot,
  ShortDashDotDot,
  Dot,
  Dash,
  LongDash,
  DashDot,
  LongDashDot,
  LongDashDotDot,
};
enum class JoinStyle : uint8_t { Round, Bevel, Miter };
enum class EndCap : uint8_t { Flat, Square, Round };
enum class LineStyle : uint8_t { Single, ThinThin, ThinThick, ThickThin, ThickBetweenThin };
enum class ArrowType : uint8_t { None, Block, Classic, Oval, Diamond, Open };

/// v:stroke, or the stroke attributes of the shape.
struct NVmlStroke {
  std::optional<bool> on;
  std::optional<VmlColor> color;
  std::optional<lum::MUnit> weight;
  std::optional<double> opacity;
  std::optional<DashStyle> dashStyle;
  std::optional<JoinStyle> joinStyle;
  std::optional<EndCap> endCap;
  std::optional<LineStyle> lineStyle;
  std::optional<ArrowType> startArrow;
  std::optional<ArrowType> endArrow;
  WStr relationshipId;
  WStr href;
  bool operator==(const NVmlStroke&) const = default;
};

struct NVmlShadow {
  std::optional<bool> on;
  std::optional<VmlColor> color;
  std::optional<double> opacity;
  std::optional<NVmlPoint> offset;
};

/// v:textpath: WordArt and watermarks.
struct NVmlTextPath {
  std::optional<bool> on;
  std::optional<bool> fitShape;
  std::optional<bool> fitPath;
  std::optional<bool> trim;
  WStr text;
  NVmlStyle style;  // its font, as CSS
  WStr fontFamily;
  std::optional<lum::MUnit> fontSize;
  bool bold = false;
  bool italic = false;
};

/// v:imagedata: a picture that fills the shape.
struct NVmlImageData {
  WStr relationshipId;  // r:id, else o:relid
  WStr href;            // r:href, o:href or src: a link that is only text
  WStr title;
  // Each a fraction of the image's size that is cut away.
  std::optional<double> cropLeft;
  std::optional<double> cropTop;
  std::optional<double> cropRight;
  std::optional<double> cropBottom;
  std::optional<double> gain;
  std::optional<double> blackLevel;
  std::optional<double> gamma;
  bool grayscale = false;
  bool biLevel = false;
  std::optional<VmlColor> chromaKey;
};

/// v:path. The path commands and the text-box rectangle are kept as written.
struct NVmlPath {
  WStr commands;
  WStr textBoxRect;
  std::optional<bool> textPathOk;
  std::optional<bool> fillOk;
  std::optional<bool> strokeOk;
  std::optional<bool> shadowOk;
};

/// v:formulas: the equations, kept unevaluated.
struct NVmlFormulas {
  std::vector<WStr> equations;
};

struct NVmlHandle {
  WStr position;
  WStr xRange;
  WStr yRange;
  WStr polar;
};

/// o:lock: what a user may not change.
struct NVmlLock {
  std::optional<bool> aspectRatio;
  std::optional<bool> position;
  std::optional<bool> selection;
  std::optional<bool> grouping;
  std::optional<bool> ungrouping;
  std::optional<bool> rotation;
  std::optional<bool> cropping;
  std::optional<bool> text;
  std::optional<bool> vertices;
  std::optional<bool> adjustHandles;
  std::optional<bool> shapeType;
};

struct NVmlExtrusion {
  std::optional<bool> on;
};

struct NVmlCallout {
  std::optional<bool> on;
};

struct NVmlSkew {
  std::optional<bool> on;
  WStr offset;
  WStr matrix;
};

/// w10:wrap and w10:anchorlock: how the text of the page flows around a floating shape.
enum class WrapMode : int32_t { Square, None, Tight, Through, TopAndBottom };
enum class WrapSide : int32_t { Both, Left, Right, Largest };

/// The numbers are those by which its maskers are tested.
enum class AnchorMasker : uint8_t {
  WrapMode = 0,
  WrapSide = 1,
  Locked = 2,
  HoriRel = 3,
  VerRel = 4
};

struct NVmlOrvAnchorInfo {
  bool TestMasker(AnchorMasker masker) const { return present.test(static_cast<size_t>(masker)); }

  std::bitset<8> present;
  WrapMode wrapMode = WrapMode::Square;
  int32_t wrapSide = 0;  // as `WrapSide`, or what else the file says
  bool locked = false;
  HorizontalRelative horiRel = HorizontalRelative::Text;
  VerticalRelative verRel = VerticalRelative::Text;
};

/// v:textbox: the insets, the text box's own style and its text.
struct NVmlOrvTextBox {
  /// Whether no inset was given, so that the defaults hold.
  bool isDefaultDist = true;
  // An omitted inset is 0.1in, 0.05in, 0.1in, 0.05in.
  lum::MUnit distLeft{0.1, lum::LengthUnit::Inch};
  lum::MUnit distTop{0.05, lum::LengthUnit::Inch};
  lum::MUnit distRight{0.1, lum::LengthUnit::Inch};
  lum::MUnit distBottom{0.05, lum::LengthUnit::Inch};
  std::unique_ptr<NVmlStyle> style;            // null without one
  std::unique_ptr<wml::WmlContents> contents;  // w:txbxContent; null without one

  const NVmlStyle* Style() const { return style.get(); }
  wml::WmlContents* WpsTxbxContent() const { return contents.get(); }
};

}  // namespace inlet::vml
