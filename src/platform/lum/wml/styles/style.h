// One style of the styles part (w:style).
#pragma once

#include "platform/lum/wml/properties/paragraph_pr.h"
#include "platform/lum/wml/styles/table_region.h"
#include "platform/lum/wml/table/table_pr.h"

namespace inlet::wml {

enum class StyleType : uint8_t { Paragraph, Character, Table, Numbering };

/// How a style is offered to the user.
struct StyleVisibility {
  std::optional<bool> isLocked;
  std::optional<bool> isSemiHidden;
  std::optional<bool> unhideWhenUsed;
  std::optional<bool> isQFormat;
  std::optional<int32_t> uiPriority;
};

/// What a style, or one region of a table style, sets.
struct StyleFormatting {
  std::unique_ptr<ParagraphPr> paragraph;
  std::unique_ptr<RunPr> run;
  std::unique_ptr<TablePr> table;
  std::unique_ptr<TblRowPr> row;
  std::unique_ptr<TblCellPr> cell;
};

struct TableStylePr {
  TableRegion region;
  StyleFormatting formatting;
};

/// Names and ids are empty when absent.
struct WmlStyle {
  WStr id;
  WStr name;
  WStr basedOn;
  WStr next;
  WStr link;
  StyleType type = StyleType::Paragraph;
  bool isCustom = false;
  bool isHidden = false;
  StyleVisibility visibility;
  StyleFormatting formatting;
  std::vector<TableStylePr> regions;
};

WmlStyle ReadStyle(const xml::Element& element);

}  // namespace inlet::wml
