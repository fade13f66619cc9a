// The properties of the frame in which a paragraph stands. Lengths are in twips.
#pragma once

#include "values/property_bag.h"

namespace inlet {
namespace frame {

enum class Wrap { Around = 0, NotBeside = 4 };
enum class Anchor { Margin = 0, Page = 1, Text = 2 };

// The positions that stand for an alignment.
inline constexpr int32_t kAlignLeft = 0;
inline constexpr int32_t kAlignRight = 0x8001;
inline constexpr int32_t kAlignCenter = 0x8002;
inline constexpr int32_t kAlignInside = 0x8003;
inline constexpr int32_t kAlignOutside = 0x8004;

inline constexpr int32_t kAlignInline = 0x8000;
inline constexpr int32_t kAlignTop = 0x8001;
inline constexpr int32_t kAlignBottom = 0x8002;
inline constexpr int32_t kAlignMiddle = 0x8003;
inline constexpr int32_t kAlignInsideEdge = 0x8004;
inline constexpr int32_t kAlignOutsideEdge = 0x8005;

/// Set in a size that does not grow with the content; a width always has it.
inline constexpr uint32_t kExact = 0x80000000;

inline constexpr Property<int32_t> kX{0xE0000001, "x"};
inline constexpr Property<int32_t> kY{0xE0000002, "y"};
inline constexpr Property<uint32_t> kWidth{0xE0000003, "width"};
inline constexpr Property<uint32_t> kHeight{0xE0000004, "height"};
inline constexpr Property<Wrap> kWrap{0xE0000005, "wrap"};
inline constexpr Property<Anchor> kHorizontalAnchor{0xE0000006, "horizontalAnchor", Anchor::Text};
inline constexpr Property<Anchor> kVerticalAnchor{0xE0000007, "verticalAnchor"};
inline constexpr Property<int32_t> kHorizontalSpace{0xE0000008, "horizontalSpace"};
inline constexpr Property<int32_t> kVerticalSpace{0xE0000009, "verticalSpace"};
inline constexpr Property<Flag> kAnchorLocked{0xE000000A, "anchorLocked"};

using Properties = PropertySet<kX, kY, kWidth, kHeight, kWrap, kHorizontalAnchor, kVerticalAnchor,
                               kHorizontalSpace, kVerticalSpace, kAnchorLocked>;

}  // namespace frame

const NPropertyBagTemplate& GetDefaultFrameTemplate();

}  // namespace inlet
