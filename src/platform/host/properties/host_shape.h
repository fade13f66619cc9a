// The properties that the host keeps for a shape itself, beside those of its drawing: how its text
// sits in it, what it links to, and whether it shows an object. Lengths are in EMU.
#pragma once

#include "values/property_bag.h"

namespace inlet {
namespace host_shape {

/// Bits: 1 top, 2 middle, 4 bottom, 0x10000 centred across, 0x1000000 on the baseline.
enum TextAnchorBits : int32_t {
  kAnchorTop = 1,
  kAnchorMiddle = 2,
  kAnchorBottom = 4,
  kAnchorCentered = 0x10000,
  kAnchorBaseline = 0x1000000,
};

inline constexpr Property<int32_t> kTextInsetLeft{0xE0000015, "textInsetLeft"};
inline constexpr Property<int32_t> kTextInsetTop{0xE0000016, "textInsetTop"};
inline constexpr Property<int32_t> kTextInsetRight{0xE0000017, "textInsetRight"};
inline constexpr Property<int32_t> kTextInsetBottom{0xE0000018, "textInsetBottom"};
inline constexpr Property<int32_t> kTextWrap{0xE0000019, "textWrap"};  // 2: none
inline constexpr Property<int32_t> kTextAnchor{0xE000001B, "textAnchor"};
inline constexpr Property<int32_t> kTextFlow{0xE000001C, "textFlow"};
inline constexpr Property<int32_t> kTextRotation{0xE000001D, "textRotation"};
inline constexpr Property<int32_t> kTextDirection{0xE000001E, "textDirection"};
inline constexpr Property<Flag> kAutoInsets{0xE0000020, "autoInsets"};
inline constexpr Property<Flag> kRotateTextWithShape{0xE0000021, "rotateTextWithShape"};
inline constexpr Property<Flag> kFitTextToShape{0xE0000022, "fitTextToShape"};
inline constexpr Property<Flag> kFitShapeToText{0xE0000023, "fitShapeToText"};
/// Set once the shape shows an OLE object or a control.
inline constexpr Property<Flag> kHasObject{0xE0000035, "hasObject"};
inline constexpr Property<Flag> kButton{0xE0000107, "button"};
inline constexpr Property<int32_t> kTextScale{0xE000011E, "textScale"};  // 16.16
inline constexpr Property<WStr> kHyperlinkAddress{0xF0000135, "hyperlinkAddress"};
inline constexpr Property<WStr> kHyperlinkLocation{0xF0000136, "hyperlinkLocation"};
inline constexpr Property<WStr> kTitle{0xF0000137, "title"};

using Properties =
    PropertySet<kTextInsetLeft, kTextInsetTop, kTextInsetRight, kTextInsetBottom, kTextWrap,
                kTextAnchor, kTextFlow, kTextRotation, kTextDirection, kAutoInsets,
                kRotateTextWithShape, kFitTextToShape, kFitShapeToText, kHasObject, kButton,
                kTextScale, kHyperlinkAddress, kHyperlinkLocation, kTitle>;

}  // namespace host_shape

const NPropertyBagTemplate& GetHostShapeTemplate();

}  // namespace inlet
