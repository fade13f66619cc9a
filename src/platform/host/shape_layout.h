// Where a top-level shape stands in the text, and how the text flows around it.
#pragma once

#include <span>

#include "platform/host/shape.h"
#include "platform/host/text.h"

namespace inlet {

/// Lengths are in twips and percentages in tenths.
enum class LayoutProperty : uint8_t {
  HorizontalAlignment = 0,
  VerticalAlignment = 1,
  HorizontalRelativeTo = 2,
  HorizontalPosition = 3,
  VerticalRelativeTo = 4,
  VerticalPosition = 5,
  HorizontalPercent = 6,
  VerticalPercent = 7,
  WidthPercent = 8,
  WidthRelativeTo = 9,
  HeightPercent = 10,
  HeightRelativeTo = 11,
  RuleAlignment = 14,     // of a horizontal rule: 0 left, 1 centre, 2 right
  RuleWidthPercent = 15,  // of a horizontal rule, in tenths
  WrapSide = 16,
  WrapType = 17,
  AnchorLocked = 18,
  AllowOverlap = 19,
  DistanceTop = 20,
  DistanceBottom = 21,
  DistanceLeft = 22,
  DistanceRight = 23,
  ZOrder = 24,
  BehindText = 25,
  ProductValue = 29,  // the product's own value of a shape, passed as read
  LayoutInCell = 30,
};
inline constexpr size_t kLayoutPropertyCount = 31;

// The values of the properties. Those of an axis serve both: its start is the left or the top.

enum class LayoutAlignment { Start = 1, Center = 2, End = 3, Inside = 4, Outside = 5 };

enum class PositionBase {
  Margin = 0,
  Page = 1,
  ColumnOrParagraph = 2,
  CharacterOrLine = 3,
  StartMargin = 4,
  EndMargin = 5,
  InsideMargin = 6,
  OutsideMargin = 7,
};

enum class SizeBase {
  Margin = 0,
  Page = 1,
  StartMargin = 2,
  EndMargin = 3,
  InsideMargin = 4,
  OutsideMargin = 5,
};

enum class WrapSides { Both = 0, Left = 1, Right = 2, Largest = 3 };

enum class WrapMode { Square = 0, Tight = 1, Through = 2, None = 3, TopAndBottom = 4, Inline = 7 };

/// Whether a value stands for itself or revises a position or size that was set before.
enum class LayoutChange { Initial, Revision };

/// In the polygon's own space, whatever the shape's size.
struct WrapPoint {
  int32_t x = 0;
  int32_t y = 0;
};

/// In twips.
struct LayoutExtent {
  int32_t width = 0;
  int32_t height = 0;
};

struct INTxShapeLayout : IUnknown {
  /// A property that was never set reads 0.
  virtual int32_t GetProperty(LayoutProperty id) = 0;
  virtual HRESULT SetProperty(LayoutProperty id, int32_t value, LayoutChange change) = 0;
  virtual HRESULT SetWrapPolygon(std::span<const WrapPoint> points) = 0;

  virtual HRESULT AttachShape(INTxHostShape& shape) = 0;
  /// The shape attached, or null.
  virtual INTxHostShape* GetShape() = 0;
  virtual HRESULT GetAnchor(ComPtr<INTxHostAnchor>& anchor) = 0;

  virtual HRESULT SetPosition(int32_t left, int32_t top) = 0;
  virtual HRESULT SetLeft(int32_t left) = 0;
  virtual HRESULT SetTop(int32_t top) = 0;
  /// A shift from the position that the properties give.
  virtual HRESULT SetOffset(int32_t x, int32_t y) = 0;

  /// Drops a size that is a percentage, to make way for one in twips.
  virtual HRESULT PrepareWidth() = 0;
  virtual HRESULT PrepareHeight() = 0;
  virtual HRESULT SetWidth(int32_t width, LayoutChange change) = 0;
  virtual HRESULT SetHeight(int32_t height, LayoutChange change) = 0;
  virtual LayoutExtent GetExtentValue() = 0;

  // How far shadows and the like reach beyond each edge, in EMU.

  virtual HRESULT SetEffectExtentLeft(int32_t reach) = 0;
  virtual HRESULT SetEffectExtentTop(int32_t reach) = 0;
  virtual HRESULT SetEffectExtentRight(int32_t reach) = 0;
  virtual HRESULT SetEffectExtentBottom(int32_t reach) = 0;

  virtual bool AllowsMove() = 0;
  virtual bool AllowsResize() = 0;
};

/// The character that stands for a placed shape. It moves with the text.
struct INTxHostAnchor : IUnknown {
  virtual HRESULT GetLocation(TextRange& location) = 0;
  virtual INTxShapeLayout* GetLayout() = 0;
};

}  // namespace inlet
