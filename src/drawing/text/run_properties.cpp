/*
 * Converts the properties of a DrawingML run into a run bag of the host. ConvertDmlRunProps starts
 * from the host's default template and writes into one bag, which the helpers for underline,
 * baseline, fonts and effects also fill. Size and kerning get fixed defaults when the source has
 * none; switches such as bold are written only when they are on. Typefaces pass through
 * ConvertDmlFont, which encodes theme fonts itself and leaves other names to the font registry.
 * Effects are added last, and only for hosts of a sufficient compatibility version.
 */
#include "drawing/text/run_properties.h"

#include <cmath>

#include "drawing/convert/fill.h"
#include "drawing/convert/outline.h"
#include "drawing/text/text_color.h"
#include "formatting/fonts/font_registry.h"
#include "formatting/text_effects/effect_pool.h"
#include "formatting/text_effects/effect_values.h"
#include "framework/importer.h"
#include "platform/host/properties/run.h"
#include "platform/host/text_effects.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using dml::TextRunPr;
using lum::NPropertyBagRef;
using enum dml::TextUnderline;

constexpr int32_t kDefaultSize = 360;     // twentieths of a point: 18 points
constexpr int32_t kDefaultKerning = 240;  // twentieths of a point
constexpr int32_t kHundredthsPerTwentieth = 5;
constexpr int32_t kFirstVersionWithEffects = 14;
constexpr double kBaselineThousandthsPerPercent = 1000;
constexpr double kBaselinePositionPerPercent = 9.0 / 25;

// None and Words have no entry, since ConvertUnderline deals with both before it looks here.
constexpr EnumMap<dml::TextUnderline, int32_t> kUnderlineStyles{
    {Single, 1},        {Double, 3},           {Dotted, 4},      {Heavy, 6},
    {Dash, 7},          {DotDash, 9},          {DotDotDash, 10}, {Wavy, 11},
    {DottedHeavy, 12},  {DashHeavy, 13},       {DashLong, 14},   {DashLongHeavy, 15},
    {DotDashHeavy, 16}, {DotDotDashHeavy, 17}, {WavyHeavy, 18},  {WavyDouble, 19}};

// The scripts of a theme font: +mj-lt, +mn-ea and the like.
constexpr int32_t kMajorTheme = 1;
constexpr int32_t kMinorTheme = 2;
// The key is the fifth character of the theme font's name, the first letter of its script.
constexpr EnumMap<char16_t, int32_t> kThemeScripts{{u'l', 4}, {u'c', 5}, {u'e', 6}};

// Accepts null, so the result of a property lookup can be passed in without a test.
const dml::SolidFill* AsSolid(const dml::Fill* fill) {
  return fill ? std::get_if<dml::SolidFill>(fill) : nullptr;
}

void ConvertUnderline(const dml::TextRunView& source, NPropertyBagRef& bag) {
  const dml::TextUnderline* underline = source.Get(&TextRunPr::underline);
  if (!underline || *underline == None) return;
  // Underlining words only ends the conversion here: such a run gets neither a style nor an
  // underline colour.
  if (*underline == Words) return bag.Set(run::kUnderline, run::Underline::WordsOnly);
  bag.Set(run::kUnderline, run::Underline::Continuous);
  // An underline that the table lacks stays a plain continuous one.
  bag.SetIfPresent(run::kUnderlineStyle, Lookup(kUnderlineStyles, *underline));
  // An own a:uFillTx hides the fill that the run would otherwise inherit.
  const dml::UnderlineFill* fill = source.Get(&TextRunPr::underlineFill);
  if (const dml::SolidFill* solid = fill ? AsSolid(fill->fill.get()) : nullptr) {
    bag.Set(run::kUnderlineColor, ConvertDmlTextColor(solid->color));
  }
}

void ConvertBaseline(int32_t baseline, NPropertyBagRef& bag) {
  // A zero baseline is ordinary text and leaves both properties untouched.
  if (baseline == 0) return;
  bag.Set(run::kVerticalAlignment,
          baseline > 0 ? run::VerticalAlignment::Superscript : run::VerticalAlignment::Subscript);
  // A baseline of 30000 is 30 percent; times 9/25 that is 10.8, and with the added half 11.3,
  // which truncates to 11. The run's own font size plays no part.
  const double position =
      baseline / kBaselineThousandthsPerPercent * kBaselinePositionPerPercent + 0.5;
  bag.Set(run::kPosition, Saturate<int32_t>(std::trunc(position)));
}

void ConvertFonts(NTxDocumentImporter& importer, const dml::TextRunView& source,
                  NPropertyBagRef& bag) {
  const std::pair<std::optional<WStr> TextRunPr::*, Property<int32_t>> fonts[] = {
      {&TextRunPr::latinFont, run::kAsciiFont},
      {&TextRunPr::eastAsianFont, run::kEastAsianFont},
      {&TextRunPr::complexScriptFont, run::kComplexScriptFont}};
  // Each script stands alone: a typeface that is absent, empty or refused leaves just its own
  // property unset.
  for (const auto& [field, property] : fonts) {
    if (const WStr* typeface = source.Get(field)) {
      bag.SetIfPresent(property, ConvertDmlFont(importer, *typeface));
    }
  }
}

void ConvertEffects(NTxDocumentImporter& importer, const dml::TextRunView& source,
                    NPropertyBagRef& bag) {
  NTxEffectPool& pool = importer.GetEffectPool();
  if (const dml::Fill* fill = source.Get(&TextRunPr::fill)) {
    const bool isPlain = std::holds_alternative<dml::NoFill>(*fill) ||
                         std::holds_alternative<dml::SolidFill>(*fill) ||
                         std::holds_alternative<dml::GradFill>(*fill);
    // Fills of other kinds, such as pictures, are passed over, and the run then has no text fill
    // from here.
    if (isPlain) pool.Set(bag, run::kTextFill, NDmlFillConverter(nullptr).ConvertDmlFill(*fill));
  }
  if (const dml::Line* line = source.Get(&TextRunPr::line)) {
    pool.Set(bag, run::kTextOutline, ConvertDmlOutline(*line, nullptr));
  }
  const dml::EffectList* effects = source.Get(&TextRunPr::effects);
  // Glow, reflection and shadow are independent, and each is written only if the list contains it.
  if (!effects) return;
  if (effects->glow) pool.Set(bag, run::kGlowEffect, ConvertGlowEffect(*effects->glow));
  if (effects->reflection) {
    pool.Set(bag, run::kReflectionEffect, ConvertReflectionEffect(*effects->reflection));
  }
  if (effects->outerShadow) {
    pool.Set(bag, run::kShadowEffect, ConvertShadowEffect(*effects->outerShadow));
  }
}

}  // namespace

std::optional<int32_t> ConvertDmlFont(NTxDocumentImporter& importer, WStrView typeface) {
  if (typeface.empty()) return std::nullopt;
  // A theme font packs the theme into the high half and the script into the low one: "+mj-lt"
  // gives 1 << 16 | 4 = 65540, and "+mn-ea" gives 2 << 16 | 6 = 131078.
  if (typeface.size() >= 3 && typeface[0] == u'+' && typeface[1] == u'm') {
    const auto script = typeface.size() >= 5 ? Lookup(kThemeScripts, typeface[4]) : std::nullopt;
    if (!script) return std::nullopt;  // a theme font of no known script
    const int32_t theme = typeface[2] == u'j' ? kMajorTheme : kMinorTheme;
    return theme << 16 | *script;
  }
  return RegisterDmlFont(importer, typeface);
}

// Unlike ConvertDmlFont, this reads no theme notation: "+mj-lt" would be looked up as an ordinary
// font name.
std::optional<int32_t> RegisterDmlFont(NTxDocumentImporter& importer, WStrView typeface) {
  if (typeface.empty()) return std::nullopt;
  const int32_t index = importer.GetFontRegistry().GetFontIndexByName(ToUtf8(typeface));
  // The registry's marker for a missing font becomes an empty optional, so it cannot end up in a
  // bag as an index.
  return index == kNoFont ? std::nullopt : std::optional(index);
}

NPropertyBagRef ConvertDmlRunProps(NTxDocumentImporter& importer, const dml::TextRunView& source) {
  // An empty reference is not the same as a default bag, which would impose the 18 point size and
  // the default kerning.
  if (source.IsEmpty()) return {};
  NPropertyBagRef bag(GetDefaultRunTemplate());
  if (const bool* kumimoji = source.Get(&TextRunPr::kumimoji); kumimoji && *kumimoji) {
    bag.Set(run::kEastAsianLayout, 0u);
  }
  const int32_t* size = source.Get(&TextRunPr::size);
  // 2400 hundredths become 480 twentieths. Integer division drops the rest, so 1051 gives 210.
  const int32_t twentieths = size ? *size / kHundredthsPerTwentieth : kDefaultSize;
  bag.Set(run::kFontSize, twentieths);
  bag.Set(run::kComplexScriptFontSize, twentieths);
  // An explicit false writes nothing, exactly like a missing value; italic below works the same
  // way.
  if (const bool* bold = source.Get(&TextRunPr::bold); bold && *bold) bag.Set(run::kBold, true);
  if (const bool* italic = source.Get(&TextRunPr::italic); italic && *italic) {
    bag.Set(run::kItalic, true);
  }
  ConvertUnderline(source, bag);
  if (const dml::TextStrike* strike = source.Get(&TextRunPr::strike)) {
    if (*strike == dml::TextStrike::Single) bag.Set(run::kStrike, true);
    if (*strike == dml::TextStrike::Double) bag.Set(run::kDoubleStrike, true);
  }
  const uint32_t* kerning = source.Get(&TextRunPr::kerning);
  // The default equals a source value of 1200 hundredths, or 12 points. An explicit zero is kept
  // as zero.
  bag.Set(run::kKerning,
          kerning ? Saturate<int32_t>(*kerning / kHundredthsPerTwentieth) : kDefaultKerning);
  if (const dml::TextCaps* caps = source.Get(&TextRunPr::caps)) {
    if (*caps == dml::TextCaps::All) bag.Set(run::kAllCaps, true);
    if (*caps == dml::TextCaps::Small) bag.Set(run::kSmallCaps, true);
  }
  if (const int32_t* baseline = source.Get(&TextRunPr::baseline)) ConvertBaseline(*baseline, bag);
  if (const dml::DmlColor* highlight = source.Get(&TextRunPr::highlight)) {
    bag.Set(run::kHighlight, ConvertDmlHighlight(*highlight, &importer.GetHostDocument()));
  }
  ConvertFonts(importer, source, bag);
  // A solid fill also becomes the plain run colour, independent of the version test below, so
  // hosts without text effects still show it.
  if (const dml::SolidFill* solid = AsSolid(source.Get(&TextRunPr::fill))) {
    bag.Set(run::kColor, ConvertDmlTextColor(solid->color));
  }
  if (importer.GetHostCompatibilityVersion() >= kFirstVersionWithEffects) {
    ConvertEffects(importer, source, bag);
  }
  return bag;
}

}  // namespace inlet
