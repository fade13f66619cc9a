// One style of the styles part (w:style).
#pragma once

#include "platform/lum/wml/properties/paragraph_pr.h"
#include "platform/lum/wml/styles/table_region.h"
#include "platform/lum/wml/table/table_pr.h"

namespace inlet::lum {
class Part;
}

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

/// What a style, or one region of a table style, sets. Alike formatting, which the regions of table
/// styles repeat many times, shares its models.
struct StyleFormatting {
  std::shared_ptr<const ParagraphPr> paragraph;
  std::shared_ptr<const RunPr> run;
  std::shared_ptr<const TablePr> table;
  std::shared_ptr<const TblRowPr> row;
  std::shared_ptr<const TblCellPr> cell;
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

/// The formatting comes from the part's markup cache.
WmlStyle ReadStyle(const xml::Element& element, const lum::Part& part);

}  // namespace inlet::wml
