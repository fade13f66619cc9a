// The numbering part. An abstract numbering defines the levels of a list; a numbering, which is
// what paragraphs name, uses one and may override some of its levels.
#pragma once

#include "platform/lum/package/part.h"
#include "platform/lum/wml/properties/number_format.h"
#include "platform/lum/wml/properties/paragraph_pr.h"

namespace inlet::wml {

enum class LevelSuffix : uint8_t { Tab, Space, Nothing };

/// How the earliest word processors set a number off from its text.
struct LegacyLevel {
  bool isOn = false;
  int32_t space = 0;   // twips
  int32_t indent = 0;  // twips
};

struct Level {
  int32_t index = 0;
  std::optional<int32_t> start;
  std::optional<int32_t> restart;
  std::optional<int32_t> pictureBulletId;
  NumberFormat format = NumberFormat::Decimal;
  Justification justification = Justification::Start;
  LevelSuffix suffix = LevelSuffix::Tab;
  bool isLegal = false;
  LegacyLevel legacy;
  WStr text;  // "%1.%2."
  // The same for the same markup, as elsewhere in the package.
  std::shared_ptr<const ParagraphPr> paragraphProperties;
  std::shared_ptr<const RunPr> runProperties;
};

struct AbstractNum {
  std::optional<int32_t> id;
  std::optional<uint32_t> nsid;
  WStr name;
  WStr numStyleLink;  // the id of a numbering style whose list has the real levels
  std::vector<Level> levels;
};

struct LevelOverride {
  std::optional<int32_t> index;
  std::optional<int32_t> start;
  std::unique_ptr<Level> level;
};

struct Num {
  std::optional<int32_t> id;
  std::optional<int32_t> abstractNumId;
  std::vector<LevelOverride> overrides;
};

struct NumPicBullet {
  std::optional<int32_t> id;
  WStr imageId;  // a relationship of the numbering part; empty when there is none
};

struct Numbering {
  std::vector<NumPicBullet> pictureBullets;
  std::vector<AbstractNum> abstractNums;
  std::vector<Num> nums;
};

struct WmlNumberingPart : lum::Part {
  static constexpr std::string_view kRelationship = "numbering";

  /// After a failure `numbering` holds what came before it.
  HRESULT Read(Numbering& numbering) const;
};

}  // namespace inlet::wml
