// w:framePr: the frame that takes a paragraph out of the flow of text. Lengths are in twips.
#pragma once

#include "platform/lum/wml/properties/layout.h"

namespace inlet::wml {

enum class DropCap : uint8_t { None, Drop, Margin };
enum class FrameWrap : uint8_t { Auto, NotBeside, Around, Tight, Through, None };

struct FrameProperty {
  std::optional<int32_t> lines;  // that a drop cap is high
  std::optional<int32_t> width;
  std::optional<int32_t> height;
  std::optional<int32_t> horizontalSpace;
  std::optional<int32_t> verticalSpace;
  std::optional<int32_t> x;
  std::optional<int32_t> y;
  std::optional<DropCap> dropCap;
  std::optional<FrameWrap> wrap;
  std::optional<HeightRule> heightRule;
  std::optional<Anchor> horizontalAnchor;
  std::optional<Anchor> verticalAnchor;
  std::optional<XAlign> xAlign;
  std::optional<YAlign> yAlign;
  std::optional<bool> anchorLock;
};

FrameProperty ReadFrameProperty(const xml::Element& element);

}  // namespace inlet::wml
