/*
 * Copies the run properties that a source states into a bag and leaves out the absent ones, so
 * that inherited values keep showing through. ConvertRunProperties checks its input and then has
 * the fields converted, in groups for fonts, underline, languages and the rarer properties. If the
 * source carries a tracked change, ConvertChange runs the same field conversion on the former
 * properties, makes the result the parent of the bag and notes author and date in the revision
 * record.
 */
#include "formatting/properties/run_properties.h"

#include "content/revisions/tracked_content.h"
#include "formatting/fonts/font_registry.h"
#include "formatting/fonts/theme_font.h"
#include "formatting/properties/border.h"
#include "formatting/properties/color.h"
#include "formatting/properties/converted_bag.h"
#include "formatting/properties/language.h"
#include "formatting/properties/run_codes.h"
#include "formatting/properties/shading.h"
#include "formatting/revisions/change_attributes.h"
#include "formatting/styles/style_references.h"
#include "formatting/text_effects/run_effects.h"
#include "framework/dx_document.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using lum::NPropertyBagRef;
using wml::RunPr;

// A point has 20 twips, so a size of 24 half-points, which is 12 points, becomes 240.
constexpr int64_t kTwipsPerHalfPoint = 10;

// Each optional has three states: an absent one leaves the bag alone, while an explicit false is
// stored like a true and can thus switch off an inherited flag. A further on/off property needs
// just a new pair here.
constexpr EnumMap<std::optional<bool> RunPr::*, const Property<Flag>*> kFlags{
    {&RunPr::bold, &run::kBold},
    {&RunPr::complexScriptBold, &run::kComplexScriptBold},
    {&RunPr::italic, &run::kItalic},
    {&RunPr::complexScriptItalic, &run::kComplexScriptItalic},
    {&RunPr::smallCaps, &run::kSmallCaps},
    {&RunPr::allCaps, &run::kAllCaps},
    {&RunPr::strike, &run::kStrike},
    {&RunPr::doubleStrike, &run::kDoubleStrike},
    {&RunPr::outline, &run::kOutline},
    {&RunPr::shadow, &run::kShadow},
    {&RunPr::emboss, &run::kEmboss},
    {&RunPr::imprint, &run::kImprint},
    {&RunPr::rightToLeft, &run::kRightToLeft},
    {&RunPr::snapToGrid, &run::kSnapToGrid},
    {&RunPr::hidden, &run::kHidden}};

void ConvertHalfPoints(std::optional<int32_t> halfPoints, const Property<int32_t>& property,
                       NPropertyBagRef& bag) {
  // The 64-bit constant widens the product before Saturate narrows it again. 300,000,000
  // half-points make 3,000,000,000 twips, which would overflow 32 bits.
  if (halfPoints) bag.Set(property, Saturate<int32_t>(*halfPoints * kTwipsPerHalfPoint));
}

void ConvertFontChoice(NTxFontRegistry& registry, const wml::FontChoice& font,
                       const Property<int32_t>& property, NPropertyBagRef& bag) {
  // A theme reference takes precedence, and a name given beside it is ignored.
  if (font.theme) return bag.Set(property, MapThemeFontIndex(*font.theme));
  if (font.name.empty()) return;
  const int32_t index = registry.GetFontIndexByName(font.name);
  // If the registry has no index for the name, nothing is stored and the inherited font stays in
  // force.
  if (index != kNoFont) bag.Set(property, index);
}

void ConvertFonts(NTxFontRegistry& registry, const wml::RunFonts& fonts, NPropertyBagRef& bag) {
  if (fonts.hint) bag.Set(run::kFontHint, MapFontHint(*fonts.hint));
  ConvertFontChoice(registry, fonts.ascii, run::kAsciiFont, bag);
  ConvertFontChoice(registry, fonts.complexScript, run::kComplexScriptFont, bag);
  ConvertFontChoice(registry, fonts.eastAsian, run::kEastAsianFont, bag);
  ConvertFontChoice(registry, fonts.highAnsi, run::kHighAnsiFont, bag);
}

void ConvertLanguages(const wml::Languages& languages, NPropertyBagRef& bag) {
  const auto convert = [&](const std::optional<std::string>& tag, const auto& property) {
    // Each script has its own tag, and a missing one leaves that script's language as it was.
    if (tag) bag.Set(property, LanguageTagToLcid(*tag));
  };
  convert(languages.complexScript, run::kComplexScriptLanguage);
  convert(languages.eastAsian, run::kEastAsianLanguage);
  convert(languages.latin, run::kLanguage);
}

void ConvertUnderline(const wml::Underline& underline, NPropertyBagRef& bag) {
  // The colour does not depend on the style: an underline element with a colour alone changes the
  // colour and keeps the inherited style.
  bag.SetIfPresent(run::kUnderlineColor,
                   ConvertColorAttributes(underline.color, AutoColor::Underline));
  // Words has no entry in the table of underline codes, so it must be caught here;
  // MapUnderlineStyle would turn it into a single underline. An absent style fails this comparison
  // as well and is then sorted out by the next test.
  if (underline.style == wml::UnderlineStyle::Words) {
    bag.Set(run::kUnderline, run::Underline::WordsOnly);
  } else if (underline.style) {
    bag.Set(run::kUnderline, run::Underline::Continuous);
    bag.Set(run::kUnderlineStyle, MapUnderlineStyle(*underline.style));
  }
}

void ConvertRunBorder(const wml::Border& border, NPropertyBagRef& bag) {
  if (border.style) {
    const int32_t style = MapBorderStyle(*border.style);
    bag.Set(run::kBorderStyle, style);
    // Style code 0 is stored without raising this flag.
    if (style != 0) bag.Set(run::kHasBorder, true);
  }
  bag.SetIfPresent(run::kBorderColor, ConvertColorAttributes(border.color, AutoColor::Foreground));
  if (border.size) bag.Set(run::kBorderWidth, ConvertBorderWidth(*border.size));
}

void ConvertTypography(const wml::RareRunPr& source, NPropertyBagRef& bag) {
  if (source.ligatures) bag.Set(run::kLigatures, MapLigatures(*source.ligatures));
  // Number form and number spacing are stored as the numbers of their enumerators, without a
  // table, so the order of those enumerations is part of the result.
  if (source.numberForm) bag.Set(run::kNumberForm, static_cast<int32_t>(*source.numberForm));
  if (source.numberSpacing) {
    bag.Set(run::kNumberSpacing, static_cast<int32_t>(*source.numberSpacing));
  }
  bag.SetIfPresent(run::kStylisticSets, source.stylisticSets);
  bag.SetIfPresent(run::kContextualAlternates, source.contextualAlternates);
}

void ConvertRareProperties(const wml::RareRunPr& source, NPropertyBagRef& bag) {
  bag.SetIfPresent(run::kScale, source.scale);
  // Unlike the scale above and the width below, the position comes in half-points and has to be
  // converted to twips: 6 becomes 60.
  ConvertHalfPoints(source.position, run::kPosition, bag);
  if (source.border) ConvertRunBorder(*source.border, bag);
  if (source.shading) {
    ConvertTextShading(*source.shading, run::kShadingColor, run::kShadingFill, run::kShadingPattern,
                       bag);
  }
  bag.SetIfPresent(run::kFitTextWidth, source.fitTextWidth);
  if (source.emphasisMark) bag.Set(run::kEmphasisMark, MapEmphasisMark(*source.emphasisMark));
  if (source.eastAsianLayout) {
    bag.Set(run::kEastAsianLayout, PackEastAsianLayout(*source.eastAsianLayout));
  }
  ConvertTypography(source, bag);
}

// Runs for the current properties and, through ConvertChange, for those before a tracked change.
// It therefore must not touch source.change, which its caller handles.
void ConvertRunPropertyFields(NDxDocument& document, const RunPr& source, NPropertyBagRef& bag) {
  if (!source.styleId.empty()) SetStyleRefForCharacterStyle(document, source.styleId, bag);
  if (source.fonts) ConvertFonts(document.GetFontRegistry(), *source.fonts, bag);
  for (const auto& [member, property] : kFlags) bag.SetIfPresent(*property, source.*member);
  bag.SetIfPresent(run::kColor, ConvertColorAttributes(source.color, AutoColor::Foreground));
  bag.SetIfPresent(run::kSpacing, source.spacing);
  ConvertHalfPoints(source.kerning, run::kKerning, bag);
  ConvertHalfPoints(source.size, run::kFontSize, bag);
  ConvertHalfPoints(source.complexScriptSize, run::kComplexScriptFontSize, bag);
  if (source.highlight) {
    // A colour that the table lacks arrives here as wml::kAutoColor, and the second argument names
    // the automatic colour that applies to highlighting.
    bag.Set(run::kHighlight, InitColorRecordFromColorRef(MapHighlightColor(*source.highlight),
                                                         AutoColor::NoHighlight));
  }
  if (source.underline) ConvertUnderline(*source.underline, bag);
  if (source.verticalAlignment) {
    bag.Set(run::kVerticalAlignment, MapVerticalAlignment(*source.verticalAlignment));
  }
  if (source.languages) ConvertLanguages(*source.languages, bag);
  if (source.rare) ConvertRareProperties(*source.rare, bag);
  ConvertRunEffects(document, source, bag);
  if (source.revisions) ConvertMarkRevisions(document, *source.revisions, bag);
}

void ConvertChange(NDxDocument& document, const wml::RunPrChange& change, NPropertyBagRef& bag) {
  // The former properties are laid over the default run template, so a change that lists none
  // still gets a parent, made of the template alone.
  NPropertyBagRef former(GetDefaultRunTemplate());
  if (change.former) ConvertRunPropertyFields(document, *change.former, former);
  bag.SetParentBag(former);

  // Only the format change is replaced. The record is read back first so that other entries
  // already in it, such as those for the paragraph's mark, are not lost when it is stored again.
  RevisionRecord record = ReadRunRevisionRecord(bag);
  record.formatChange = ReadChangeAttributes(document, change.attributes);
  bag.Set(run::kRevision, record);
}

}  // namespace

HRESULT ConvertRunProperties(NDxDocument& document, const RunPr* source, NPropertyBagRef& target) {
  if (!source || source->isEmpty || !target) return E_FAIL;
  // The fields come before the change because ConvertChange reads the revision record from the bag
  // and has to find what the fields left there.
  ConvertInto(target, [&](NPropertyBagRef& bag) {
    ConvertRunPropertyFields(document, *source, bag);
    if (source->change) ConvertChange(document, *source->change, bag);
  });
  return S_OK;
}

}  // namespace inlet
