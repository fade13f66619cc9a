// A phonetic guide (w:ruby): small text above or beside the text that it explains.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/lum/wml/content_reader.h"

namespace inlet::wml {

enum class RubyAlignment : uint8_t {
  Center,
  DistributeLetter,
  DistributeSpace,
  Left,
  Right,
  RightVertical,
};

struct Ruby : RunContentItem {
  Ruby() : RunContentItem(RunContentKind::Ruby) {}

  RubyAlignment alignment = RubyAlignment::Center;
  // In half-points.
  std::optional<int32_t> textSize;
  std::optional<int32_t> raise;
  std::optional<int32_t> baseSize;

  std::optional<WmlContents> text;
  std::optional<WmlContents> base;
};

std::unique_ptr<Ruby> ReadRuby(const xml::Element& element, const lum::Part& part);

}  // namespace inlet::wml
