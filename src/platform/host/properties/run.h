// The properties of a run of characters. Sizes and offsets are in twentieths of a point.
#pragma once

#include "platform/host/properties/records.h"
#include "values/property_bag.h"

namespace inlet {

struct INTxHostStyle;

// Whoever reads or writes the effects of text includes platform/host/text_effects.h.
struct TxGlowEffect;
struct TxReflectionEffect;
struct TxShadowEffect;
namespace drawing {
struct Fill;
struct Outline;
struct Scene3D;
struct Shape3D;
}  // namespace drawing
namespace lum {
template <class Value>
class ValueAtom;
}

namespace run {

enum class Underline { None = 0, Continuous = 1, WordsOnly = 2 };
enum class EmphasisMark { None = 0, Dot = 1, Comma = 2, Circle = 3, DotBelow = 4 };
enum class VerticalAlignment { Subscript = -1, Baseline = 0, Superscript = 100 };
enum class FontHint { Default = 0, EastAsian = 1, ComplexScript = 2 };

inline constexpr int32_t kNoLanguage = 1024;

inline constexpr Property<ComPtr<INTxHostStyle>> kStyle{lum::kBagStyle.id, "style"};
/// Set by the host on the characters that were inserted as special.
inline constexpr Property<Flag> kSpecial{0xE0000006, "special"};
inline constexpr Property<RevisionRecord> kRevision{0x00000007, "revision"};

// A font is an index into the font table, a theme font code, or a default font's slot (-1 to -4).
inline constexpr Property<int32_t> kAsciiFont{0xE0000008, "asciiFont", -1};
inline constexpr Property<int32_t> kEastAsianFont{0xE0000009, "eastAsianFont", -2};
inline constexpr Property<int32_t> kComplexScriptFont{0xE000000A, "complexScriptFont", -3};
inline constexpr Property<int32_t> kHighAnsiFont{0xE0000038, "highAnsiFont", -4};
inline constexpr Property<FontHint> kFontHint{0xE000002B, "fontHint"};
inline constexpr Property<int32_t> kFontSize{0xE000000B, "fontSize", 200};
inline constexpr Property<int32_t> kComplexScriptFontSize{0xE0000039, "complexScriptFontSize", 200};

inline constexpr Property<ColorRecord> kColor{0x0000000C, "color"};
inline constexpr Property<Flag> kBold{0xE000000D, "bold"};
inline constexpr Property<Flag> kItalic{0xE000000E, "italic"};
inline constexpr Property<Flag> kComplexScriptBold{0xE000003A, "complexScriptBold"};
inline constexpr Property<Flag> kComplexScriptItalic{0xE000003B, "complexScriptItalic"};
inline constexpr Property<Underline> kUnderline{0xE000000F, "underline"};
inline constexpr Property<int32_t> kUnderlineStyle{0xE0000010, "underlineStyle"};
inline constexpr Property<ColorRecord> kUnderlineColor{0x00000011, "underlineColor"};
inline constexpr Property<Flag> kStrike{0xE0000012, "strike"};
inline constexpr Property<Flag> kDoubleStrike{0xE0000013, "doubleStrike"};
inline constexpr Property<EmphasisMark> kEmphasisMark{0xE0000015, "emphasisMark"};
inline constexpr Property<ColorRecord> kEmphasisColor{0x00000016, "emphasisColor"};
inline constexpr Property<VerticalAlignment> kVerticalAlignment{0xE0000017, "verticalAlignment"};
inline constexpr Property<Flag> kHidden{0xE0000018, "hidden"};
inline constexpr Property<Flag> kOutline{0xE000002E, "outline"};
inline constexpr Property<Flag> kShadow{0xE000002F, "shadow"};
inline constexpr Property<Flag> kSmallCaps{0xE0000034, "smallCaps"};
inline constexpr Property<Flag> kAllCaps{0xE0000035, "allCaps"};
inline constexpr Property<Flag> kEmboss{0xE0000036, "emboss"};
inline constexpr Property<Flag> kImprint{0xE0000037, "imprint"};

inline constexpr Property<Flag> kSnapToGrid{0xE0000019, "snapToGrid", true};
inline constexpr Property<int32_t> kScale{0xE000001A, "scale", 100};  // percent
inline constexpr Property<int32_t> kSpacing{0xE000001B, "spacing"};
inline constexpr Property<int32_t> kPosition{0xE000001C, "position"};
inline constexpr Property<int32_t> kKerning{0xE000001E, "kerning"};
inline constexpr Property<int32_t> kFitTextWidth{0xE0000032, "fitTextWidth"};
inline constexpr Property<uint32_t> kEastAsianLayout{0xE0000033, "eastAsianLayout"};
inline constexpr Property<Flag> kRightToLeft{0xE000003E, "rightToLeft"};

inline constexpr Property<Flag> kHasBorder{0xE000001F, "hasBorder"};
inline constexpr Property<int32_t> kBorderStyle{0xE0000020, "borderStyle"};
inline constexpr Property<int32_t> kBorderWidth{0xE0000021, "borderWidth", 10};
inline constexpr Property<ColorRecord> kBorderColor{0x00000022, "borderColor"};
inline constexpr Property<ColorRecord> kHighlight{0x00000024, "highlight"};
inline constexpr Property<ColorRecord> kShadingColor{0x00000026, "shadingColor"};
inline constexpr Property<int32_t> kShadingPattern{0xE0000027, "shadingPattern"};
inline constexpr Property<ColorRecord> kShadingFill{0x00000028, "shadingFill"};

inline constexpr Property<int32_t> kLanguage{0xE000003C, "language", kNoLanguage};
inline constexpr Property<int32_t> kComplexScriptLanguage{0xE0000030, "complexScriptLanguage",
                                                          kNoLanguage};
inline constexpr Property<int32_t> kEastAsianLanguage{0xE0000031, "eastAsianLanguage", kNoLanguage};

inline constexpr Property<int32_t> kLigatures{0xE0000040, "ligatures"};
inline constexpr Property<int32_t> kNumberForm{0xE0000041, "numberForm"};
inline constexpr Property<int32_t> kNumberSpacing{0xE0000042, "numberSpacing"};
inline constexpr Property<uint32_t> kStylisticSets{0xE0000043, "stylisticSets"};
inline constexpr Property<Flag> kContextualAlternates{0xE0000052, "contextualAlternates"};

template <class Value>
using EffectProperty = Property<ComPtr<lum::ValueAtom<Value>>>;

inline constexpr EffectProperty<drawing::Outline> kTextOutline{0xB0000046, "textOutline"};
inline constexpr EffectProperty<drawing::Fill> kTextFill{0xB0000047, "textFill"};
inline constexpr EffectProperty<TxGlowEffect> kGlowEffect{0xB0000048, "glowEffect"};
inline constexpr EffectProperty<TxShadowEffect> kShadowEffect{0xB0000049, "shadowEffect"};
inline constexpr EffectProperty<TxReflectionEffect> kReflectionEffect{0xB000004A,
                                                                      "reflectionEffect"};
inline constexpr EffectProperty<drawing::Shape3D> kShape3D{0xB000004B, "shape3D"};
inline constexpr EffectProperty<drawing::Scene3D> kScene3D{0xB000004C, "scene3D"};

// What a special character needs beyond its code.
inline constexpr Property<int32_t> kSymbolCharacter{0xE0000029, "symbolCharacter"};
inline constexpr Property<int32_t> kSymbolFont{0xE000002A, "symbolFont"};
inline constexpr Property<int32_t> kBreakClear{0xE000003F, "breakClear"};
inline constexpr Property<int32_t> kContentControlId{0xE000004D, "contentControlId"};
inline constexpr Property<int32_t> kTabAlignment{0xE000004F, "tabAlignment"};
inline constexpr Property<int32_t> kTabRelativeTo{0xE0000050, "tabRelativeTo"};
inline constexpr Property<int32_t> kTabLeader{0xE0000051, "tabLeader"};

using Properties = PropertySet<
    kStyle, lum::kParentBag, kSpecial, kRevision, kAsciiFont, kEastAsianFont, kComplexScriptFont,
    kHighAnsiFont, kFontHint, kFontSize, kComplexScriptFontSize, kColor, kBold, kItalic,
    kComplexScriptBold, kComplexScriptItalic, kUnderline, kUnderlineStyle, kUnderlineColor, kStrike,
    kDoubleStrike, kEmphasisMark, kEmphasisColor, kVerticalAlignment, kHidden, kOutline, kShadow,
    kSmallCaps, kAllCaps, kEmboss, kImprint, kSnapToGrid, kScale, kSpacing, kPosition, kKerning,
    kFitTextWidth, kEastAsianLayout, kRightToLeft, kHasBorder, kBorderStyle, kBorderWidth,
    kBorderColor, kHighlight, kShadingColor, kShadingPattern, kShadingFill, kLanguage,
    kComplexScriptLanguage, kEastAsianLanguage, kLigatures, kNumberForm, kNumberSpacing,
    kStylisticSets, kContextualAlternates, kTextOutline, kTextFill, kGlowEffect, kShadowEffect,
    kReflectionEffect, kShape3D, kScene3D, kSymbolCharacter, kSymbolFont, kBreakClear,
    kContentControlId, kTabAlignment, kTabRelativeTo, kTabLeader>;

}  // namespace run

const NPropertyBagTemplate& GetDefaultRunTemplate();

}  // namespace inlet
