// The text of a DrawingML shape (a:txBody) as it is parsed: paragraphs of runs, with the properties
// that each paragraph and run gives itself, and the list style that gives those of each level.
#pragma once

#include <array>

#include "platform/lum/dml/effects.h"
#include "platform/lum/dml/fill.h"
#include "platform/lum/dml/line.h"
#include "platform/lum/package/part.h"

namespace inlet::dml {

inline constexpr int32_t kTextLevelCount = 9;

enum class TextAlign : uint8_t {
  Left,
  Center,
  Right,
  Justify,
  JustifyLow,
  Distributed,
  ThaiDistributed
};
enum class TextFontAlign : uint8_t { Auto, Top, Center, Baseline, Bottom };
enum class TextTabAlign : uint8_t { Left, Center, Right, Decimal };
enum class TextStrike : uint8_t { None, Single, Double };
enum class TextCaps : uint8_t { None, Small, All };

enum class TextUnderline : uint8_t {
  None,
  Words,
  Single,
  Double,
  Heavy,
  Dotted,
  DottedHeavy,
  Dash,
  DashHeavy,
  DashLong,
  DashLongHeavy,
  DotDash,
  DotDashHeavy,
  DotDotDash,
  DotDotDashHeavy,
  Wavy,
  WavyHeavy,
  WavyDouble,
};

/// The 41 schemes of automatic numbers, in the order of their names.
enum class AutoNumberScheme : uint8_t {
  AlphaLcParenBoth,
  AlphaLcParenR,
  AlphaLcPeriod,
  AlphaUcParenBoth,
  AlphaUcParenR,
  AlphaUcPeriod,
  Arabic1Minus,
  Arabic2Minus,
  ArabicDbPeriod,
  ArabicDbPlain,
  ArabicParenBoth,
  ArabicParenR,
  ArabicPeriod,
  ArabicPlain,
  CircleNumDbPlain,
  CircleNumWdBlackPlain,
  CircleNumWdWhitePlain,
  Ea1ChsPeriod,
  Ea1ChsPlain,
  Ea1ChtPeriod,
  Ea1ChtPlain,
  Ea1JpnChsDbPeriod,
  Ea1JpnKorPeriod,
  Ea1JpnKorPlain,
  Hebrew2Minus,
  HindiAlpha1Period,
  HindiAlphaPeriod,
  HindiNumParenR,
  HindiNumPeriod,
  RomanLcParenBoth,
  RomanLcParenR,
  RomanLcPeriod,
  RomanUcParenBoth,
  RomanUcParenR,
  RomanUcPeriod,
  ThaiAlphaParenBoth,
  ThaiAlphaParenR,
  ThaiAlphaPeriod,
  ThaiNumParenBoth,
  ThaiNumParenR,
  ThaiNumPeriod,
};

/// a:spcPts or a:spcPct.
struct TextSpacing {
  bool isPercent = false;
  int32_t value = 0;  // hundredths of a point, or thousandths of a percent
};

struct TextTab {
  int64_t position = 0;  // EMU
  TextTabAlign alignment = TextTabAlign::Left;
};

struct TextBullet {
  enum class Kind : uint8_t { None, AutoNumber, Character, Picture };

  Kind kind = Kind::None;
  std::optional<AutoNumberScheme> scheme;  // absent for a name that is no scheme
  int32_t start = 1;
  WStr character;  // one character, a surrogate pair kept whole
  Blip picture;
};

/// a:buFont, or a:buFontTx when it follows the text.
struct BulletFont {
  bool followsText = false;
  WStr typeface;
};

struct BulletColor {
  bool followsText = false;
  DmlColor color;
};

struct BulletSize {
  enum class Kind : uint8_t { FollowsText, Percent, Points };

  Kind kind = Kind::FollowsText;
  double fraction = 0;  // 1.0 is 100%
  int32_t points = 0;   // hundredths of a point
};

/// a:uFill, or a:uFillTx, whose fill is null: the underline takes the fill of the text.
struct UnderlineFill {
  std::unique_ptr<Fill> fill;
};

/// a:rPr, a:defRPr and a:endParaRPr. Typefaces are cut to 255 UTF-16 units.
struct TextRunPr {
  std::optional<bool> kumimoji;
  std::optional<int32_t> size;  // hundredths of a point
  std::optional<bool> bold;
  std::optional<bool> italic;
  std::optional<TextUnderline> underline;
  std::optional<UnderlineFill> underlineFill;
  std::optional<TextStrike> strike;
  std::optional<uint32_t> kerning;  // hundredths of a point
  std::optional<TextCaps> caps;
  std::optional<int32_t> baseline;  // thousandths of a percent
  std::optional<DmlColor> highlight;
  std::optional<WStr> latinFont;
  std::optional<WStr> eastAsianFont;
  std::optional<WStr> complexScriptFont;
  std::optional<WStr> symbolFont;
  std::unique_ptr<Fill> fill;
  std::unique_ptr<Line> line;
  std::unique_ptr<EffectList> effects;
  std::optional<WStr> hyperlink;  // the target of a:hlinkClick; empty when its id names none
};

/// a:pPr, and a level of a list style. Lengths are in EMU and may be negative.
struct TextParaPr {
  std::optional<int32_t> level;  // 0 to 8
  std::optional<int64_t> leftMargin;
  std::optional<int64_t> rightMargin;
  std::optional<int64_t> indent;
  std::optional<TextAlign> align;
  std::optional<TextFontAlign> fontAlign;
  std::optional<bool> rightToLeft;
  std::optional<bool> eastAsianLineBreak;
  std::optional<bool> latinLineBreak;
  std::optional<bool> hangingPunctuation;
  std::optional<TextSpacing> lineSpacing;
  std::optional<TextSpacing> spaceBefore;
  std::optional<TextSpacing> spaceAfter;
  std::optional<std::vector<TextTab>> tabs;
  std::optional<TextBullet> bullet;
  std::optional<BulletFont> bulletFont;
  std::optional<BulletColor> bulletColor;
  std::optional<BulletSize> bulletSize;
  std::unique_ptr<TextRunPr> defaultRunPr;
};

/// Properties read through to their bases wherever they give nothing themselves. The bases change
/// from paragraph to paragraph, so this is a view and never a copy; any layer may be null.
template <class Properties>
class BasedOn {
 public:
  explicit BasedOn(const Properties* own = nullptr, const Properties* base = nullptr,
                   const Properties* baseOfBase = nullptr)
      : m_layers{own, base, baseOfBase} {}

  bool IsEmpty() const { return !m_layers[0] && !m_layers[1] && !m_layers[2]; }
  const Properties* Own() const { return m_layers[0]; }
  const Properties* Base() const { return m_layers[1]; }
  const Properties* BaseOfBase() const { return m_layers[2]; }

  /// Null when no layer gives the value.
  template <class Value>
  const Value* Get(std::optional<Value> Properties::*field) const {
    for (const Properties* layer : m_layers) {
      if (layer && layer->*field) return &*(layer->*field);
    }
    return nullptr;
  }
  template <class Value>
  const Value* Get(std::unique_ptr<Value> Properties::*field) const {
    for (const Properties* layer : m_layers) {
      if (layer && layer->*field) return (layer->*field).get();
    }
    return nullptr;
  }

 private:
  std::array<const Properties*, 3> m_layers;
};

using TextParaView = BasedOn<TextParaPr>;
using TextRunView = BasedOn<TextRunPr>;

struct TextRun {
  enum class Kind : uint8_t { Text, Break, Field };

  Kind kind = Kind::Text;
  WStr text;  // as written
  std::unique_ptr<TextRunPr> properties;
};

struct TextPara {
  std::unique_ptr<TextParaPr> properties;
  std::vector<TextRun> runs;
};

struct TextBody {
  /// The levels of a:lstStyle; null where it gives none.
  std::array<std::unique_ptr<TextParaPr>, kTextLevelCount> levels;
  std::vector<TextPara> paragraphs;

  /// More than one paragraph, or one with a run.
  bool HasContent() const {
    return paragraphs.size() > 1 || (paragraphs.size() == 1 && !paragraphs[0].runs.empty());
  }
};

/// Reads an a:txBody; hyperlink ids resolve against `part`.
TextBody ReadTextBody(const xml::Element& element, const lum::Part& part);

}  // namespace inlet::dml
