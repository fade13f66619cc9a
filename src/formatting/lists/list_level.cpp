/*
 * Fills the host's record for a list level from its model. Text, pictures and property bags come
 * from the helpers for level text, picture bullets and level looks; the other fields are mapped
 * here. An override goes through the same conversion when it brings a whole level, and otherwise
 * carries at most a start number.
 */
#include "formatting/lists/list_level.h"

#include "formatting/lists/level_looks.h"
#include "formatting/lists/level_text.h"
#include "formatting/lists/picture_bullets.h"
#include "platform/lum/wml/numbering/numbering.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr int32_t kRestartMask = 0x7F;

constexpr EnumMap<wml::Justification, LevelJustification> kJustifications{
    {wml::Justification::Center, LevelJustification::Center},
    {wml::Justification::End, LevelJustification::Right}};

constexpr EnumMap<wml::LevelSuffix, LevelSuffix> kSuffixes{
    {wml::LevelSuffix::Space, LevelSuffix::Space},
    {wml::LevelSuffix::Nothing, LevelSuffix::Nothing}};

// Center and End have entries of their own; other values fall back to Left.
LevelJustification MapLevelJustification(wml::Justification justification) {
  return Lookup(kJustifications, justification).value_or(LevelJustification::Left);
}

/// A format that the host does not have becomes decimal.
uint16_t MapNumberFormat(wml::NumberFormat format) {
  using enum wml::NumberFormat;
  // Tested first because the next line passes on the numeric value of formats that precede None in
  // the enum, and makes those after it Decimal. The order of the enumerators therefore matters.
  if (format == None) return NTxListLevelRecord::kNoNumber;
  return static_cast<uint16_t>(format < None ? format : Decimal);
}

}  // namespace

NTxListLevelRecord ConvertListLevel(NDxDocument& document, const wml::Level& level,
                                    PictureBullets& bullets, LevelLooks& looks) {
  NTxListLevelRecord record;
  record.text = ConvertLevelText(level.text);
  record.start = level.start.value_or(0);
  record.numberFormat = MapNumberFormat(level.format);
  record.isLegal = level.isLegal;
  record.suffix = Lookup(kSuffixes, level.suffix).value_or(LevelSuffix::Tab);
  record.justification = MapLevelJustification(level.justification);
  if (level.restart) {
    // The limit counts only when it lies below the level itself: at index 2, a restart of 1 is a
    // limit, while 2 or -1 is not. The low seven bits are stored in either case.
    record.hasRestartLimit = *level.restart >= 0 && *level.restart < level.index;
    record.restartLimit = *level.restart & kRestartMask;
  }
  record.isLegacy = level.legacy.isOn;
  record.legacySpace = level.legacy.space;
  record.legacyIndent = level.legacy.indent;
  // Without an id, or with one that has no loaded image, the picture fields keep their defaults.
  if (const auto* bullet = level.pictureBulletId ? bullets.Find(*level.pictureBulletId) : nullptr) {
    record.picture = bullet->image;
    record.pictureFormat = bullet->format;
  }

  // This can lead back into the numbering importer when the level's properties name a numbering.
  record.paragraphBag = looks.OfParagraph(document, level.paragraphProperties);
  record.runBag = looks.OfRun(document, level.runProperties);
  return record;
}

NTxListLevelRecord ConvertLevelOverride(NDxDocument& document, const wml::LevelOverride& source,
                                        PictureBullets& bullets, LevelLooks& looks) {
  NTxListLevelRecord record;
  if (source.level) record = ConvertListLevel(document, *source.level, bullets, looks);
  record.overridesLevel = source.level != nullptr;
  // Set even when the override also has a level, whose own start is then the one in the record.
  record.overridesStart = source.start.has_value();
  // A level of its own is whole: its start, given or not, beats the override's.
  if (source.start && !source.level) record.start = *source.start;
  return record;
}

}  // namespace inlet
