/*
 * Reads the numbering part into lists of picture bullets, abstract numberings and numberings, in
 * file order. WmlNumberingPart::Read hands each known top-level child to its reader, and ReadLevel
 * serves both the abstract numberings and the overrides. Ids are stored without being resolved or
 * checked: a numbering may name an abstract numbering that is not in the list, and entries with
 * the same id are all kept. The part is passed down because the property models come from its
 * markup cache.
 */
#include "platform/lum/wml/numbering/numbering.h"

#include "platform/lum/wml/main_part.h"
#include "platform/lum/xml/alternate_content.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/markup_cache.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// Tab has no entry, as ReadLevelChild falls back to it when Enum yields nothing.
constexpr NameMap<LevelSuffix> kSuffixes{{"space", LevelSuffix::Space},
                                         {"nothing", LevelSuffix::Nothing}};

LegacyLevel ReadLegacy(const xml::Element& element) {
  // The element alone does not turn this on: without the w_legacy attribute isOn stays false,
  // though space and indent are still read.
  return {.isOn = element.Bool(w_legacy).value_or(false),
          .space = element.Twips(w_legacySpace).value_or(0),
          .indent = element.Twips(w_legacyIndent).value_or(0)};
}

void ReadLevelChild(const xml::Element& child, const lum::Part& part, Level& level) {
  switch (child.GetToken()) {
    // This value, the restart and the picture bullet id stay optional, so that a level that says
    // nothing differs from one that says 0.
    case w_start: level.start = child.Int(w_val); break;
    case w_lvlRestart: level.restart = child.Int(w_val); break;
    case w_lvlPicBulletId: level.pictureBulletId = child.Int(w_val); break;
    case w_numFmt:
      level.format = ReadNumberFormat(child, w_val).value_or(NumberFormat::Decimal);
      break;
    case w_lvlJc:
      level.justification = ReadJustification(child).value_or(Justification::Start);
      break;
    case w_suff: level.suffix = child.Enum(w_val, kSuffixes).value_or(LevelSuffix::Tab); break;
    case w_isLgl: level.isLegal = child.OnOff().value_or(false); break;
    case w_legacy: level.legacy = ReadLegacy(child); break;
    case w_lvlText: level.text = child.String(w_val).value_or(WStr()); break;
    case w_pPr:
      // The cache gives one shared const model for equal markup. Levels with identical paragraph
      // properties point to the same object, so a change for one level needs a copy.
      level.paragraphProperties = part.GetMarkupCache().Read(child, ReadParagraphPr);
      break;
    case w_rPr: level.runProperties = part.GetMarkupCache().Read(child, ReadRunPr); break;
    default: break;
  }
}

Level ReadLevel(const xml::Element& element, const lum::Part& part) {
  Level level;
  // A level without an index counts as level 0, unlike a LevelOverride, whose index stays absent.
  level.index = element.Int(w_ilvl).value_or(0);
  for (const xml::Element& child : element) ReadLevelChild(child, part, level);
  return level;
}

AbstractNum ReadAbstractNum(const xml::Element& element, const lum::Part& part) {
  AbstractNum abstract;
  abstract.id = element.Int(w_abstractNumId);
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_nsid: abstract.nsid = child.Hex(w_val); break;
      case w_name: abstract.name = child.String(w_val).value_or(WStr()); break;
      case w_numStyleLink: abstract.numStyleLink = child.String(w_val).value_or(WStr()); break;
      // Levels are appended as they come, so a position in the vector need not equal Level::index.
      // If the file lists levels 1 and 0, levels[0] has index 1.
      case w_lvl: abstract.levels.push_back(ReadLevel(child, part)); break;
      default: break;
    }
  }
  return abstract;
}

LevelOverride ReadLevelOverride(const xml::Element& element, const lum::Part& part) {
  LevelOverride result;
  result.index = element.Int(w_ilvl);
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      // The start and the replacement level are independent. A startOverride of 5 without a w_lvl
      // gives a start of 5 and a null level, so users of an override must test both.
      case w_startOverride: result.start = child.Int(w_val); break;
      case w_lvl: result.level = std::make_unique<Level>(ReadLevel(child, part)); break;
      default: break;
    }
  }
  return result;
}

Num ReadNum(const xml::Element& element, const lum::Part& part) {
  Num num;
  num.id = element.Int(w_numId);
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_abstractNumId: num.abstractNumId = child.Int(w_val); break;
      case w_lvlOverride: num.overrides.push_back(ReadLevelOverride(child, part)); break;
      default: break;
    }
  }
  return num;
}

/// The image is that of the first VML shape that has one.
NumPicBullet ReadPictureBullet(const xml::Element& element, const lum::Part& part) {
  NumPicBullet bullet{element.Int(w_numPicBulletId), {}};
  // The helper also covers a picture that stands inside alternate content, which a plain loop over
  // the children would pass by.
  xml::ForEachChosenChild(element, part, [&](const xml::Element& picture) {
    if (picture.GetToken() != w_pict) return;
    for (const xml::Element& shape : picture) {
      const xml::Element* image = shape.Child(v_imagedata);
      // An id is taken only while imageId is empty, so an image without one leaves the search
      // open. Shapes with no id, "rId3" and "rId4" give "rId3".
      if (image && bullet.imageId.empty()) bullet.imageId = image->String(r_id).value_or(WStr());
    }
  });
  return bullet;
}

}  // namespace

std::optional<WmlNumberingPart> WordMainPart::GetNumberingPart() const {
  return FindRelated<WmlNumberingPart>();
}

HRESULT WmlNumberingPart::Read(Numbering& numbering) const {
  return ReadChildren([&](const xml::Element& child) {
    switch (child.GetToken()) {
      case w_numPicBullet:
        numbering.pictureBullets.push_back(ReadPictureBullet(child, *this));
        break;
      case w_abstractNum: numbering.abstractNums.push_back(ReadAbstractNum(child, *this)); break;
      case w_num: numbering.nums.push_back(ReadNum(child, *this)); break;
      default: break;
    }
  });
}

}  // namespace inlet::wml
