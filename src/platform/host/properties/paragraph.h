// The properties of a paragraph, which its mark carries. Lengths are in twips.
#pragma once

#include "platform/host/properties/records.h"
#include "platform/host/properties/tab_table.h"
#include "values/property_bag.h"

namespace inlet {

struct INTxHostList;
struct INTxHostStyle;
class NFrameAtom;
class TxAutoNumRM;

namespace paragraph {

/// What a paragraph's mark ends besides the paragraph.
enum class EndKind { Ordinary = 0, Cell = 1, Row = 2, Framed = 3, Flagged = 4 };

struct DropCapRecord {
  enum class Type : int32_t { None = 0, InText = 1, InMargin = 2 };

  Type type = Type::None;
  int32_t lines = 0;
  int32_t zero = 0;
};

enum class Alignment {
  Start = 1,
  Center = 2,
  End = 3,
  Both = 4,
  Distribute = 5,
  MediumKashida = 6,
  NumTab = 7,
  HighKashida = 8,
  LowKashida = 9,
  ThaiDistribute = 10,
};

enum class TextAlignment { Auto = 0, Top = 1, Center = 2, Bottom = 3, Baseline = 4 };

// The nesting word: the depth in tables, and what kinds of frame the paragraph stands in.
inline constexpr uint32_t kTableDepthMask = 0xFFFF;
inline constexpr uint32_t kInFrame = 0x10000;
inline constexpr uint32_t kInTable = 0x20000;

inline constexpr int32_t kLinesNotGiven = INT32_MIN;

inline constexpr Property<ComPtr<INTxHostStyle>> kStyle{lum::kBagStyle.id, "style"};
inline constexpr Property<ComPtr<NFrameAtom>> kFrame{0xA0000003, "frame"};
inline constexpr Property<DropCapRecord> kDropCap{0x00000004, "dropCap"};
inline constexpr Property<ChangeRecord> kChange{0x00000005, "change"};
inline constexpr Property<EndKind> kEndKind{0xE0000006, "endKind"};
inline constexpr Property<uint32_t> kNesting{0xE0000007, "nesting"};

/// The amount times 8, plus the code of the rule.
inline constexpr Property<int32_t> kLineSpacing{0xE0000008, "lineSpacing", 1921};
inline constexpr Property<int32_t> kSpaceBefore{0xE0000044, "spaceBefore"};
inline constexpr Property<int32_t> kSpaceAfter{0xE0000045, "spaceAfter"};
// In hundredths of a line.
inline constexpr Property<int32_t> kLinesBefore{0xE0000009, "linesBefore", kLinesNotGiven};
inline constexpr Property<int32_t> kLinesAfter{0xE000000A, "linesAfter", kLinesNotGiven};
inline constexpr Property<Flag> kAutoSpaceBefore{0xE0000042, "autoSpaceBefore"};
inline constexpr Property<Flag> kAutoSpaceAfter{0xE0000043, "autoSpaceAfter"};
inline constexpr Property<Flag> kContextualSpacing{0xE0000025, "contextualSpacing"};

/// As laid out: start and end change places in a right-to-left paragraph.
inline constexpr Property<Alignment> kAlignment{0xE000000B, "alignment", Alignment::Start};
inline constexpr Property<Alignment> kLogicalAlignment{0xE000000C, "logicalAlignment",
                                                       Alignment::Start};
inline constexpr Property<TextAlignment> kTextAlignment{0xE0000019, "textAlignment"};
inline constexpr Property<Flag> kRightToLeft{0xE000003F, "rightToLeft"};
inline constexpr Property<TabTable> kTabs{0x0000000F, "tabs"};

/// A null list that is present takes the paragraph out of its style's list.
inline constexpr Property<INTxHostList*> kList{0xE0000022, "list"};
inline constexpr Property<int32_t> kListLevel{0xE0000023, "listLevel", -1};
inline constexpr Property<Flag> kNumberingInserted{0xE0000040, "numberingInserted"};
inline constexpr Property<ComPtr<TxAutoNumRM>> kNumberingRevision{0xB0000041, "numberingRevision"};

// The host keeps two copies of some values.
inline constexpr Property<Flag> kSnapToGrid{0xE000000D, "snapToGrid", true};
inline constexpr Property<Flag> kSnapToGridCopy{0xE000000E, "snapToGridCopy", true};
inline constexpr Property<int32_t> kLeftIndent{0xE0000036, "leftIndent"};
inline constexpr Property<int32_t> kLeftIndentCopy{0xE0000037, "leftIndentCopy"};
inline constexpr Property<int32_t> kFirstLineIndent{0xE0000039, "firstLineIndent"};
inline constexpr Property<int32_t> kFirstLineIndentCopy{0xE000003A, "firstLineIndentCopy"};
inline constexpr Property<int32_t> kRightIndent{0xE000003C, "rightIndent"};
inline constexpr Property<int32_t> kRightIndentCopy{0xE000003D, "rightIndentCopy"};
// In hundredths of a character.
inline constexpr Property<int32_t> kLeftIndentChars{0xE0000038, "leftIndentChars"};
inline constexpr Property<int32_t> kFirstLineIndentChars{0xE000003B, "firstLineIndentChars"};
inline constexpr Property<int32_t> kRightIndentChars{0xE000003E, "rightIndentChars"};
inline constexpr Property<Flag> kAdjustRightIndent{0xE0000026, "adjustRightIndent", true};

inline constexpr Property<Flag> kAutoSpaceNumbers{0xE0000010, "autoSpaceNumbers", true};
inline constexpr Property<Flag> kAutoSpaceLatin{0xE0000011, "autoSpaceLatin", true};
inline constexpr Property<Flag> kWidowControl{0xE0000014, "widowControl", true};
inline constexpr Property<Flag> kKeepWithNext{0xE0000015, "keepWithNext"};
inline constexpr Property<Flag> kKeepLines{0xE0000016, "keepLines"};
inline constexpr Property<Flag> kPageBreakBefore{0xE0000017, "pageBreakBefore"};
inline constexpr Property<int32_t> kOutlineLevel{0xE0000018, "outlineLevel"};  // from 1; 0 is none
inline constexpr Property<Flag> kSuppressLineNumbers{0xE000001A, "suppressLineNumbers"};
inline constexpr Property<Flag> kAutoHyphenation{0xE000001B, "autoHyphenation"};
inline constexpr Property<Flag> kBreakAnywhere{0xE000001C, "breakAnywhere"};
inline constexpr Property<Flag> kHangingPunctuation{0xE000001D, "hangingPunctuation", true};
inline constexpr Property<Flag> kCompressPunctuation{0xE000001E, "compressPunctuation"};
inline constexpr Property<Flag> kKinsoku{0xE000001F, "kinsoku", true};

inline constexpr Property<ColorRecord> kShadingColor{0x0000002E, "shadingColor"};
inline constexpr Property<int32_t> kShadingPattern{0xE000002F, "shadingPattern"};
inline constexpr Property<ColorRecord> kShadingFill{0x00000030, "shadingFill"};
inline constexpr Property<BorderRecord> kTopBorder{0x00000031, "topBorder"};
inline constexpr Property<BorderRecord> kBottomBorder{0x00000032, "bottomBorder"};
inline constexpr Property<BorderRecord> kLeftBorder{0x00000033, "leftBorder"};
inline constexpr Property<BorderRecord> kRightBorder{0x00000034, "rightBorder"};
inline constexpr Property<BorderRecord> kBetweenBorder{0x00000035, "betweenBorder"};

using Properties = PropertySet<
    kStyle, lum::kParentBag, kFrame, kDropCap, kChange, kEndKind, kNesting, kLineSpacing,
    kSpaceBefore, kSpaceAfter, kLinesBefore, kLinesAfter, kAutoSpaceBefore, kAutoSpaceAfter,
    kContextualSpacing, kAlignment, kLogicalAlignment, kTextAlignment, kRightToLeft, kTabs, kList,
    kListLevel, kNumberingInserted, kNumberingRevision, kSnapToGrid, kSnapToGridCopy, kLeftIndent,
    kLeftIndentCopy, kFirstLineIndent, kFirstLineIndentCopy, kRightIndent, kRightIndentCopy,
    kLeftIndentChars, kFirstLineIndentChars, kRightIndentChars, kAdjustRightIndent,
    kAutoSpaceNumbers, kAutoSpaceLatin, kWidowControl, kKeepWithNext, kKeepLines, kPageBreakBefore,
    kOutlineLevel, kSuppressLineNumbers, kAutoHyphenation, kBreakAnywhere, kHangingPunctuation,
    kCompressPunctuation, kKinsoku, kShadingColor, kShadingPattern, kShadingFill, kTopBorder,
    kBottomBorder, kLeftBorder, kRightBorder, kBetweenBorder>;

}  // namespace paragraph

/// The paragraph properties in which a list level takes precedence over the style.
constexpr bool IsIndentProperty(PropertyId id) {
  return id >= paragraph::kLeftIndent.id && id <= paragraph::kRightIndentChars.id;
}

const NPropertyBagTemplate& GetDefaultParagraphTemplate();

}  // namespace inlet
