// A run and its plain content: text, breaks, tabs and symbols.
#pragma once

#include <optional>

#include "platform/lum/wml/content_item.h"
#include "platform/lum/wml/properties/run_pr.h"
#include "platform/os/text.h"

namespace inlet::wml {

struct Run : WmlContentItem {
  Run() : WmlContentItem(ContentKind::Run) {}

  std::shared_ptr<const RunPr> properties;  // one model for all runs with the same markup
  RunInnerContents contents;
};

/// Text, deleted text or a field instruction. An element that has breaks or further text elements
/// inside it becomes several items.
struct RunText : RunContentItem {
  using RunContentItem::RunContentItem;

  bool preservesSpace = false;
  WStr text;
};

/// `Other` is a type that the file names but that is none of these.
enum class BreakType : uint8_t { Page, Column, TextWrapping, Other };
enum class BreakClear : uint8_t { None = 0, Left = 1, Right = 2, All = 3 };

struct Break : RunContentItem {
  Break() : RunContentItem(RunContentKind::Break) {}

  std::optional<BreakType> type;
  std::optional<BreakClear> clear;
};

struct PositionalTab : RunContentItem {
  enum class Alignment : uint8_t { Left = 0, Center = 1, Right = 2 };
  enum class Base : uint8_t { Margin = 0, Indent = 1 };
  enum class Leader : uint8_t { None = 0, Dot = 1, Hyphen = 2, Underscore = 3, MiddleDot = 4 };

  PositionalTab() : RunContentItem(RunContentKind::PositionalTab) {}

  Alignment alignment = Alignment::Left;
  Base relativeTo = Base::Margin;
  Leader leader = Leader::None;
};

struct Symbol : RunContentItem {
  Symbol() : RunContentItem(RunContentKind::Symbol) {}

  std::optional<WStr> font;
  std::optional<char16_t> character;
};

/// A w:altChunk inside a run.
struct RunPartStream : RunContentItem {
  RunPartStream() : RunContentItem(RunContentKind::PartStream) {}

  std::optional<WStr> relationshipId;
};

}  // namespace inlet::wml
