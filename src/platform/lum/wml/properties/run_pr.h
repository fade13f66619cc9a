// The properties of a run (w:rPr). Every run of a table is in memory at once, so what is big or
// rare is held apart.
#pragma once

#include <memory>
#include <string>

#include "platform/lum/wml/properties/border.h"
#include "platform/lum/wml/properties/change_attr.h"
#include "platform/lum/wml/properties/shading.h"

namespace inlet::wml {

enum class ThemeFont : uint8_t {
  MajorEastAsia,
  MajorBidi,
  MajorAscii,
  MajorHAnsi,
  MinorEastAsia,
  MinorBidi,
  MinorAscii,
  MinorHAnsi,
};
enum class FontHint : uint8_t { Default, EastAsia, Cs };

/// The font of one script.
struct FontChoice {
  std::string name;  // empty when absent; UTF-8, in which the usual names need no allocation
  std::optional<ThemeFont> theme;
};

struct RunFonts {
  FontChoice ascii;
  FontChoice eastAsian;
  FontChoice complexScript;
  FontChoice highAnsi;
  std::optional<FontHint> hint;
};

/// Language tags, in UTF-8.
struct Languages {
  std::optional<std::string> latin;
  std::optional<std::string> eastAsian;
  std::optional<std::string> complexScript;
};

enum class UnderlineStyle : uint8_t {
  Single,
  None,
  Words,
  Double,
  Thick,
  Dotted,
  DottedHeavy,
  Dash,
  DashedHeavy,
  DashLong,
  DashLongHeavy,
  DotDash,
  DashDotHeavy,
  DotDotDash,
  DashDotDotHeavy,
  Wave,
  WavyHeavy,
  WavyDouble,
};

struct Underline {
  ColorAttributes color;
  std::optional<UnderlineStyle> style;
};

enum class HighlightColor : uint8_t {
  None,
  Black,
  Blue,
  Cyan,
  Green,
  Magenta,
  Red,
  Yellow,
  White,
  DarkBlue,
  DarkCyan,
  DarkGreen,
  DarkMagenta,
  DarkRed,
  DarkYellow,
  DarkGray,
  LightGray,
};

enum class VerticalAlignment : uint8_t { Baseline, Superscript, Subscript };
enum class EmphasisMark : uint8_t { None, Dot, Comma, Circle, UnderDot };
enum class CombineBrackets : uint8_t { None, Round, Square, Angle, Curly };

struct EastAsianLayout {
  bool isVertical = false;
  bool isCompressed = false;
  bool isCombined = false;  // two lines in one
  CombineBrackets brackets = CombineBrackets::None;
};

/// `Several` stands for every combination of kinds.
enum class Ligatures : uint8_t { None, Standard, Contextual, Historical, Discretional, Several };
enum class NumberForm : uint8_t { Default, Lining, OldStyle };
enum class NumberSpacing : uint8_t { Default, Proportional, Tabular };

struct W14TextEffects;

/// The properties that few runs have.
struct RareRunPr {
  RareRunPr();
  ~RareRunPr();

  std::unique_ptr<W14TextEffects> effects;
  std::optional<Border> border;
  std::optional<Shading> shading;
  std::optional<int32_t> scale;           // percent
  std::optional<int32_t> position;        // half-points above the baseline
  std::optional<int32_t> fitTextWidth;    // twips
  std::optional<uint32_t> stylisticSets;  // bit n - 1 for set n
  std::optional<EastAsianLayout> eastAsianLayout;
  std::optional<EmphasisMark> emphasisMark;
  std::optional<Ligatures> ligatures;
  std::optional<NumberForm> numberForm;
  std::optional<NumberSpacing> numberSpacing;
  std::optional<bool> contextualAlternates;
};

struct RunPr;

using RunPrChange = FormerPropertiesChange<RunPr>;

struct RunPr {
  WStr styleId;  // empty when absent
  std::unique_ptr<RunFonts> fonts;
  std::unique_ptr<Languages> languages;
  std::unique_ptr<Underline> underline;
  std::unique_ptr<RareRunPr> rare;
  std::unique_ptr<MarkRevisions> revisions;
  std::unique_ptr<RunPrChange> change;

  ColorAttributes color;
  // In half-points.
  std::optional<int32_t> size;
  std::optional<int32_t> complexScriptSize;
  std::optional<int32_t> kerning;
  std::optional<int32_t> spacing;  // twips

  std::optional<HighlightColor> highlight;
  std::optional<VerticalAlignment> verticalAlignment;
  std::optional<bool> bold;
  std::optional<bool> complexScriptBold;
  std::optional<bool> italic;
  std::optional<bool> complexScriptItalic;
  std::optional<bool> smallCaps;
  std::optional<bool> allCaps;
  std::optional<bool> strike;
  std::optional<bool> doubleStrike;
  std::optional<bool> outline;
  std::optional<bool> shadow;
  std::optional<bool> emboss;
  std::optional<bool> imprint;
  std::optional<bool> rightToLeft;
  std::optional<bool> snapToGrid;
  std::optional<bool> hidden;

  /// The element had no children.
  bool isEmpty = true;
};

/// Never null.
std::unique_ptr<RunPr> ReadRunPr(const xml::Element& element);

}  // namespace inlet::wml
