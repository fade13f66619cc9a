/*
 * Turns the bullets of DrawingML paragraphs into host lists and builds the bags of the paragraph
 * marks. ApplyBullet is called for the paragraphs in text order; it keeps one list open, remembers
 * the first bullet seen at each level, and writes list and level into the paragraph's bag. The
 * levels are filled only in Flush, which runs when a paragraph has no bullet, when another list
 * begins, or on destruction. Until then the open list holds plain pointers to bullets and fonts,
 * so the text properties must outlive it. Picture bullets also leave their uses and pictures in
 * the shared import state.
 */
#include "drawing/text/bullets.h"

#include <cctype>
#include <cmath>

#include "drawing/import_state.h"
#include "drawing/text/run_properties.h"
#include "drawing/text/text_color.h"
#include "formatting/lists/level_text.h"
#include "framework/importer.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/properties/number_format.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

using dml::AutoNumberScheme;
using dml::TextBullet;
using dml::TextParaPr;
using lum::NPropertyBagRef;
using wml::NumberFormat;

constexpr int32_t kLevelIndent = 720;      // twips, for each level
constexpr int32_t kLevelHanging = -360;    // twips
constexpr int32_t kDefaultMarkSize = 360;  // twentieths of a point
// Both units describe the same size: 1800 hundredths / 5 = 360 twentieths, which is 18 points.
constexpr int32_t kHundredthsPerTwentieth = 5;
constexpr char16_t kSymbolRange = 0xF000;
constexpr char16_t kFirstBeyondSymbols = 0x100;
constexpr char16_t kPictureBulletStandIn = 0xF0B7;  // the bullet of the Symbol font

// The number stands between prefix and suffix. Schemes that say nothing about alignment keep the
// record's own justification.
struct SchemeFormat {
  std::u16string_view prefix;
  std::u16string_view suffix;
  NumberFormat format;
  bool isRightAligned = false;
};

// Several schemes share one host format. The three circle schemes, for example, become
// DecimalEnclosedCircle, so the black and white variants are no longer told apart.
constexpr EnumMap<AutoNumberScheme, SchemeFormat> kSchemeFormats{
    {AutoNumberScheme::AlphaLcParenBoth, {u"(", u")", NumberFormat::LowerLetter}},
    {AutoNumberScheme::AlphaLcParenR, {u"", u")", NumberFormat::LowerLetter}},
    {AutoNumberScheme::AlphaLcPeriod, {u"", u".", NumberFormat::LowerLetter}},
    {AutoNumberScheme::AlphaUcParenBoth, {u"(", u")", NumberFormat::UpperLetter}},
    {AutoNumberScheme::AlphaUcParenR, {u"", u")", NumberFormat::UpperLetter}},
    {AutoNumberScheme::AlphaUcPeriod, {u"", u".", NumberFormat::UpperLetter}},
    {AutoNumberScheme::Arabic1Minus, {u"", u"-", NumberFormat::ArabicAlpha}},
    {AutoNumberScheme::Arabic2Minus, {u"", u"-", NumberFormat::ArabicAbjad}},
    {AutoNumberScheme::ArabicDbPeriod, {u"", u".", NumberFormat::DecimalFullWidth2}},
    {AutoNumberScheme::ArabicDbPlain, {u"", u"", NumberFormat::DecimalFullWidth2}},
    {AutoNumberScheme::ArabicParenBoth, {u"(", u")", NumberFormat::Decimal}},
    {AutoNumberScheme::ArabicParenR, {u"", u")", NumberFormat::Decimal}},
    {AutoNumberScheme::ArabicPeriod, {u"", u".", NumberFormat::Decimal}},
    {AutoNumberScheme::ArabicPlain, {u"", u"", NumberFormat::Decimal}},
    {AutoNumberScheme::CircleNumDbPlain, {u"", u"", NumberFormat::DecimalEnclosedCircle}},
    {AutoNumberScheme::CircleNumWdBlackPlain, {u"", u"", NumberFormat::DecimalEnclosedCircle}},
    {AutoNumberScheme::CircleNumWdWhitePlain, {u"", u"", NumberFormat::DecimalEnclosedCircle}},
    {AutoNumberScheme::Ea1ChsPeriod, {u"", u".", NumberFormat::ChineseCounting}},
    {AutoNumberScheme::Ea1ChsPlain, {u"", u"", NumberFormat::ChineseCounting}},
    {AutoNumberScheme::Ea1ChtPeriod, {u"", u".", NumberFormat::ChineseCounting}},
    {AutoNumberScheme::Ea1ChtPlain, {u"", u"", NumberFormat::ChineseCounting}},
    {AutoNumberScheme::Ea1JpnChsDbPeriod, {u"", u".", NumberFormat::ChineseCounting}},
    {AutoNumberScheme::Ea1JpnKorPeriod, {u"", u".", NumberFormat::ChineseCounting}},
    {AutoNumberScheme::Ea1JpnKorPlain, {u"", u"", NumberFormat::ChineseCounting}},
    {AutoNumberScheme::Hebrew2Minus, {u"", u"-", NumberFormat::Hebrew2}},
    // The Hindi letters have no format of the host's; they number as their sister scheme does.
    {AutoNumberScheme::HindiAlpha1Period, {u"", u".", NumberFormat::Decimal}},
    {AutoNumberScheme::HindiAlphaPeriod, {u"", u".", NumberFormat::Decimal}},
    {AutoNumberScheme::HindiNumParenR, {u"", u")", NumberFormat::Decimal}},
    {AutoNumberScheme::HindiNumPeriod, {u"", u".", NumberFormat::Decimal}},
    {AutoNumberScheme::RomanLcParenBoth, {u"(", u")", NumberFormat::LowerRoman, true}},
    {AutoNumberScheme::RomanLcParenR, {u"", u")", NumberFormat::LowerRoman, true}},
    {AutoNumberScheme::RomanLcPeriod, {u"", u".", NumberFormat::LowerRoman, true}},
    {AutoNumberScheme::RomanUcParenBoth, {u"(", u")", NumberFormat::UpperRoman, true}},
    {AutoNumberScheme::RomanUcParenR, {u"", u")", NumberFormat::UpperRoman, true}},
    {AutoNumberScheme::RomanUcPeriod, {u"", u".", NumberFormat::UpperRoman, true}},
    {AutoNumberScheme::ThaiAlphaParenBoth, {u"(", u")", NumberFormat::ThaiLetters}},
    {AutoNumberScheme::ThaiAlphaParenR, {u"", u")", NumberFormat::ThaiLetters}},
    {AutoNumberScheme::ThaiAlphaPeriod, {u"", u".", NumberFormat::ThaiLetters}},
    {AutoNumberScheme::ThaiNumParenBoth, {u"(", u")", NumberFormat::ThaiNumbers}},
    {AutoNumberScheme::ThaiNumParenR, {u"", u")", NumberFormat::ThaiNumbers}},
    {AutoNumberScheme::ThaiNumPeriod, {u"", u".", NumberFormat::ThaiNumbers}}};

/// The codes by which the picture bullets of a list name their pictures' formats.
constexpr NameMap<int32_t> kMediaCodes{{"jpeg", 1}, {"jpg", 1},  {"wmf", 2},
                                       {"emf", 3},  {"png", 4},  {"gif", 5},
                                       {"dib", 21}, {"bmp", 21}, {"pict", 22}};

uint16_t CodeOf(NumberFormat format) { return static_cast<uint16_t>(format); }

/// Picture bullets never equal, not even themselves.
bool AreEqual(const TextBullet& a, const TextBullet& b) {
  // As a result, each first-level paragraph with a picture bullet begins a new list, even when the
  // picture is the same as before.
  if (a.kind != b.kind || a.kind == TextBullet::Kind::Picture) return false;
  if (a.kind == TextBullet::Kind::Character) return a.character == b.character;
  // Fonts are not part of the comparison: first-level paragraphs with the same bullet and
  // different fonts share a list, and the font of the first one is used.
  return a.scheme == b.scheme && a.start == b.start;
}

/// A character of a symbol font moves into the range where such fonts keep their characters.
WStr BulletText(const WStr& character) {
  WStr text = character;
  // 0xB7 becomes 0xF0B7, while 0x2022 is beyond the limit and stays. Texts of several characters
  // are left alone as well.
  if (text.size() == 1 && text[0] < kFirstBeyondSymbols) text[0] |= kSymbolRange;
  return text;
}

// Expects an index from 0 to 8, as the placeholder has room for a single digit.
void FillAutoNumber(int32_t index, const TextBullet& bullet, NTxListLevelRecord& record) {
  record.start = bullet.start;
  // A scheme of no known name numbers in lower letters, and shows no number.
  record.numberFormat = CodeOf(NumberFormat::LowerLetter);
  const auto scheme = bullet.scheme ? Lookup(kSchemeFormats, *bullet.scheme) : std::nullopt;
  if (!scheme) return;
  // The placeholder counts levels from one: index 1 with ArabicParenBoth gives "(%2)", and index 8
  // with ArabicPeriod gives "%9.".
  const char16_t placeholder[] = {u'%', static_cast<char16_t>(u'1' + index)};
  WStr text(scheme->prefix);
  text.append(placeholder, std::size(placeholder)).append(scheme->suffix);
  record.text = ConvertLevelText(text);
  record.numberFormat = CodeOf(scheme->format);
  if (scheme->isRightAligned) record.justification = LevelJustification::Right;
}

NPropertyBagRef MakeLevelParagraphBag(int32_t index) {
  // Index 0 is indented by 720 twips and index 8 by 6480. The hanging first line puts the mark 360
  // twips further left, at 360 and 6120.
  const int32_t indent = kLevelIndent * (index + 1);
  NPropertyBagRef bag(GetDefaultParagraphTemplate());
  // Each indent is written to two properties, which have to keep the same value.
  bag.Set(paragraph::kLeftIndentCopy, indent);
  bag.Set(paragraph::kLeftIndent, indent);
  bag.Set(paragraph::kFirstLineIndentCopy, kLevelHanging);
  bag.Set(paragraph::kFirstLineIndent, kLevelHanging);
  TabTable tabs = InitTabTable();
  tabs.count = 1;
  // The only tab stop stands at the left indent, so text that follows the mark after a tab lines
  // up with the wrapped lines.
  tabs.positions[0] = indent;
  tabs.stops[0] = {TabAlignment::Left, 1, 1, 24};
  bag.Set(paragraph::kTabs, tabs);
  return bag;
}

// The text after the last dot decides, in any case: a name ending in ".PNG" gives 4. A name
// without a dot or with an unlisted extension gives none.
std::optional<int32_t> MediaCodeOf(const lum::Part& part) {
  const std::string& name = part.GetName();
  const size_t dot = name.rfind('.');
  if (dot == std::string::npos) return std::nullopt;
  std::string extension = name.substr(dot + 1);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which a
  // plain char may hold.
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return Lookup(kMediaCodes, extension);
}

}  // namespace

const TextBullet* FindBullet(const dml::TextParaView& properties) {
  const TextBullet* bullet = properties.Get(&TextParaPr::bullet);
  // An explicit "no bullet" and a missing bullet both come back as null, so callers need a single
  // test.
  return bullet && bullet->kind != TextBullet::Kind::None ? bullet : nullptr;
}

NTxDmlBulletLists::NTxDmlBulletLists(NTxDrawingImportState& state)
    : m_state(state),
      m_importer(state.GetImporter()),
      m_service(GetService<INTxListService>(m_importer.GetHostDocument())) {}

void NTxDmlBulletLists::ApplyBullet(NPropertyBagRef& paragraphBag,
                                    const dml::TextParaView& properties) {
  const TextBullet* bullet = FindBullet(properties);
  if (!bullet) return Flush();
  const int32_t* levelValue = properties.Get(&TextParaPr::level);
  const int32_t level = levelValue ? *levelValue : 0;
  const Level entry{bullet, properties.Get(&TextParaPr::bulletFont)};

  // Deeper levels continue the list; the first level only with the bullet that began it.
  const bool continues = m_open && (level != 0 || AreEqual(*bullet, *m_open->first));
  // For example, "•" at level 0, a number at level 1 and "•" at level 0 again make one list. A "–"
  // at level 0 after that begins another.
  if (continues) {
    // The first bullet of a level wins. A later paragraph at the same deeper level with another
    // bullet still joins the list and shows the earlier one.
    m_open->levels.try_emplace(level, entry);
  } else {
    // The previous list must get its levels before m_open is overwritten, or they would be lost.
    Flush();
    ComPtr<INTxHostList> list;
    if (m_service) m_service->CreateList({}, INTxListService::kNoId, list);
    // Level 0 gets an entry even when the list begins at a deeper level, because Flush falls back
    // on it. For a bullet at level 0 the try_emplace below then changes nothing.
    m_open = OpenList{bullet, std::move(list), {{0, entry}}};
    m_open->levels.try_emplace(level, entry);
  }
  // The paragraph refers to the list at once, although its levels follow only at the flush.
  paragraphBag.Set(paragraph::kList, m_open->list.Get());
  paragraphBag.Set(paragraph::kListLevel, level);
}

void NTxDmlBulletLists::Flush() {
  if (!m_open) return;
  // The list is taken out and closed before it is filled, so a further Flush, such as the
  // destructor's, finds nothing to do.
  OpenList open = std::move(*m_open);
  m_open.reset();
  // The list is null when there is no list service or when it made none; there is then nothing to
  // fill.
  if (!open.list) return;
  std::array<NTxListLevelRecord, kListLevelCount> records;
  for (int32_t index = 0; index < kListLevelCount; ++index) {
    // A level that no paragraph used borrows the bullet of level 0 but keeps its own index. An
    // unused third level of an "1." list therefore numbers with "%3." and has the third level's
    // indent.
    const auto found = open.levels.find(index);
    FillLevel(index, found != open.levels.end() ? found->second : open.levels.at(0), *open.list,
              records[index]);
  }
  open.list->SetLevels(0, records);
}

void NTxDmlBulletLists::FillLevel(int32_t index, const Level& level, INTxHostList& list,
                                  NTxListLevelRecord& record) {
  const TextBullet& bullet = *level.bullet;
  switch (bullet.kind) {
    // FindBullet filters this kind out before a bullet enters the list; the case keeps the switch
    // complete.
    case TextBullet::Kind::None: return;
    case TextBullet::Kind::Character:
      record.numberFormat = CodeOf(NumberFormat::Bullet);
      record.start = 1;
      record.text = ConvertLevelText(BulletText(bullet.character));
      break;
    case TextBullet::Kind::AutoNumber: FillAutoNumber(index, bullet, record); break;
    case TextBullet::Kind::Picture: FillPictureBullet(index, bullet, list, record); break;
  }
  NPropertyBagRef& paragraphBag = m_levelBags[index];
  if (!paragraphBag) paragraphBag = MakeLevelParagraphBag(index);
  record.paragraphBag = paragraphBag;
  record.runBag = LevelRunBag(bullet.kind == TextBullet::Kind::Character ? level.font : nullptr);
}

void NTxDmlBulletLists::FillPictureBullet(int32_t index, const TextBullet& bullet,
                                          INTxHostList& list, NTxListLevelRecord& record) {
  // The level is first a complete character bullet, so it still has a mark when no picture can be
  // found.
  record.numberFormat = CodeOf(NumberFormat::Bullet);
  record.start = 1;
  record.text = ConvertLevelText(WStr(1, kPictureBulletStandIn));
  const WStr& key = bullet.picture.embed;
  if (key.empty()) return;  // a linked picture is never opened
  std::optional<lum::Part> part = m_state.GetDrawingCallBack().ResolveRelationship(key).part;
  // Zero stands for a part that is missing or has an unlisted extension. The code is read here
  // because the part is moved away below.
  const int32_t mediaCode = part ? MediaCodeOf(*part).value_or(0) : 0;
  // The use is recorded even when the relationship leads to no part. A key can have many uses but
  // keeps one picture, the first that was stored.
  m_state.pictureBulletUses[key].push_back({index, mediaCode, &list});
  if (part) m_state.pictureBulletPictures.try_emplace(key, std::move(*part));
}

NPropertyBagRef NTxDmlBulletLists::LevelRunBag(const dml::BulletFont* font) {
  if (!font || font->followsText) {
    if (!m_plainRunBag) m_plainRunBag = NPropertyBagRef(GetDefaultRunTemplate());
    return m_plainRunBag;
  }
  // A bag with a font of its own is built anew for each level and never touches the shared plain
  // one.
  NPropertyBagRef bag(GetDefaultRunTemplate());
  // A font that the host refuses leaves the scripts to the text's fonts.
  if (const auto index = ConvertDmlFont(m_importer, font->typeface)) {
    // The four script properties get the same font, so the mark looks the same whichever script
    // the host assigns to its character.
    for (const auto& property :
         {run::kAsciiFont, run::kComplexScriptFont, run::kEastAsianFont, run::kHighAnsiFont}) {
      bag.Set(property, *index);
    }
  }
  bag.Set(run::kFontHint, run::FontHint::Default);
  return bag;
}

NPropertyBagRef NTxDmlBulletLists::MakeMarkBag(const dml::TextParaView& properties,
                                               const int32_t* runSize) const {
  NPropertyBagRef bag(GetDefaultRunTemplate());
  // A colour that follows the text is left unset, just like a missing one.
  if (const dml::BulletColor* color = properties.Get(&TextParaPr::bulletColor);
      color && !color->followsText) {
    bag.Set(run::kColor, ConvertDmlTextColor(color->color));
  }
  const dml::BulletSize* size = properties.Get(&TextParaPr::bulletSize);
  if (!size) {
    // Without a bullet size the mark is 18 points, whatever runSize says.
    bag.Set(run::kFontSize, kDefaultMarkSize);
  } else if (size->kind == dml::BulletSize::Kind::Points) {
    bag.Set(run::kFontSize, size->points / kHundredthsPerTwentieth);
  } else if (size->kind == dml::BulletSize::Kind::Percent) {
    // The percentage applies to the runs' default size: 2400 hundredths give 480 twentieths, and a
    // fraction of 0.75 makes that 360. Without a run size the base is 360.
    const int32_t base = runSize ? *runSize / kHundredthsPerTwentieth : kDefaultMarkSize;
    bag.Set(run::kFontSize, Saturate<int32_t>(std::trunc(base * size->fraction)));
  }
  return bag;
}

}  // namespace inlet
