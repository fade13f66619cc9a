// The properties of a paragraph (w:pPr). Lengths are in twips.
#pragma once

#include <vector>

#include "platform/lum/wml/custom_xml/alternate_choice.h"
#include "platform/lum/wml/properties/frame.h"
#include "platform/lum/wml/properties/justification.h"
#include "platform/lum/wml/properties/run_pr.h"
#include "platform/lum/wml/section/sect_pr.h"

namespace inlet::wml {

enum class LineRule : uint8_t { Auto, Exact, AtLeast, Unknown };

struct Spacing {
  std::optional<int32_t> before;
  std::optional<int32_t> after;
  // In hundredths of a line.
  std::optional<int32_t> beforeLines;
  std::optional<int32_t> afterLines;
  std::optional<int32_t> line;  // in 240ths of a line when the rule is auto
  LineRule lineRule = LineRule::Auto;
  std::optional<bool> isAutoBefore;
  std::optional<bool> isAutoAfter;
};

struct Indentation {
  std::optional<int32_t> left;
  std::optional<int32_t> right;
  std::optional<int32_t> firstLine;
  std::optional<int32_t> hanging;
  // In hundredths of a character.
  std::optional<int32_t> leftChars;
  std::optional<int32_t> rightChars;
  std::optional<int32_t> firstLineChars;
  std::optional<int32_t> hangingChars;
};

struct ParagraphBorders {
  std::optional<Border> top;
  std::optional<Border> left;
  std::optional<Border> bottom;
  std::optional<Border> right;
  std::optional<Border> between;
};

enum class TabKind : uint8_t { Start, Center, End, Decimal, Bar, Clear };
enum class TabLeader : uint8_t { None, Dot, Hyphen, Underscore, Heavy, MiddleDot };

struct TabStop {
  int32_t position = 0;
  TabKind kind = TabKind::Start;
  TabLeader leader = TabLeader::None;
};

struct NumberingChange {
  WmlChangeAttr attributes;
  std::optional<WStr> original;  // the number as it was, "%1:3:0:."
};

/// w:numPr: the list that a paragraph belongs to.
struct NumPr {
  std::optional<int32_t> numId;
  std::optional<int32_t> level;
  std::unique_ptr<WmlChangeAttr> insertion;
  std::unique_ptr<NumberingChange> change;
};

enum class TextAlignment : uint8_t { Auto, Top, Center, Bottom, Baseline };

struct ParagraphPr;

using ParagraphPrChange = FormerPropertiesChange<ParagraphPr>;

struct ParagraphPr {
  WStr styleId;  // empty when absent
  std::unique_ptr<RunPr> markProperties;
  std::unique_ptr<NumPr> numbering;
  std::unique_ptr<Spacing> spacing;
  std::unique_ptr<Indentation> indentation;
  std::unique_ptr<ParagraphBorders> borders;
  std::unique_ptr<Shading> shading;
  std::unique_ptr<FrameProperty> frame;
  std::unique_ptr<SectPr> section;  // of the section that the paragraph ends
  std::unique_ptr<ParagraphPrChange> change;
  std::unique_ptr<WmlAlternateChoice> extension;
  std::vector<TabStop> tabs;  // in the order of the file

  std::optional<int32_t> outlineLevel;  // from 0
  std::optional<Justification> justification;
  std::optional<TextAlignment> textAlignment;
  std::optional<bool> pageBreakBefore;
  std::optional<bool> keepWithNext;
  std::optional<bool> keepLines;
  std::optional<bool> widowControl;
  std::optional<bool> suppressLineNumbers;
  std::optional<bool> suppressAutoHyphens;
  std::optional<bool> wordWrap;
  std::optional<bool> adjustRightIndent;
  std::optional<bool> snapToGrid;
  std::optional<bool> compressPunctuation;
  std::optional<bool> hangingPunctuation;
  std::optional<bool> kinsoku;
  std::optional<bool> autoSpaceLatin;
  std::optional<bool> autoSpaceNumbers;
  std::optional<bool> contextualSpacing;
  std::optional<bool> rightToLeft;
};

/// Never null.
std::unique_ptr<ParagraphPr> ReadParagraphPr(const xml::Element& element);

}  // namespace inlet::wml
