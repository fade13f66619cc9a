/*
 * Transfers the properties named in a closing bracket's record to the host's content control.
 * Settings that every control has are set directly, with tables translating the enumerations and a
 * fallback for each value that a table lacks. What depends on the type sits in a variant, and
 * overload resolution picks the function that copies it.
 */
#include "content/controls/host_control.h"

#include "content/glossary/doc_part_info.h"
#include "formatting/properties/language.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/controls/content_control.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

using wml::SdtType;

// Sets the top eight bits, the opacity, and leaves the colour below them alone.
constexpr uint32_t kOpaque = 0xFF000000;

// A control without a type counts as rich text. A type that is not listed becomes Other at the
// lookup.
constexpr EnumMap<SdtType, ControlType> kTypes{
    {SdtType::None, ControlType::RichText},
    {SdtType::RichText, ControlType::RichText},
    {SdtType::Text, ControlType::Text},
    {SdtType::Picture, ControlType::Picture},
    {SdtType::ComboBox, ControlType::ComboBox},
    {SdtType::DropDownList, ControlType::DropDownList},
    {SdtType::DocPartList, ControlType::BuildingBlockGallery},
    {SdtType::Date, ControlType::Date},
    {SdtType::Group, ControlType::Group},
    {SdtType::CheckBox, ControlType::CheckBox},
    {SdtType::RepeatingSection, ControlType::RepeatingSection},
    {SdtType::DocPartObj, ControlType::BuildingBlock}};

// The bounding box is left to the fallback at the lookup; in the same way text storage and the
// Western calendar stand in for values missing from the next two tables.
constexpr EnumMap<wml::SdtAppearance, ControlAppearance> kAppearances{
    {wml::SdtAppearance::Tags, ControlAppearance::Tags},
    {wml::SdtAppearance::Hidden, ControlAppearance::Hidden}};

constexpr EnumMap<wml::SdtDateStorage, DateStorage> kDateStorages{
    {wml::SdtDateStorage::Date, DateStorage::Date},
    {wml::SdtDateStorage::DateTime, DateStorage::DateTime}};

constexpr EnumMap<wml::Calendar, DateCalendar> kCalendars{
    {wml::Calendar::GregorianArabic, DateCalendar::Arabic},
    {wml::Calendar::Hebrew, DateCalendar::Hebrew},
    {wml::Calendar::Taiwan, DateCalendar::Taiwan},
    {wml::Calendar::Japan, DateCalendar::Japan},
    {wml::Calendar::Korea, DateCalendar::Korea}};

// Controls without settings of their own hold the empty alternative, and the visit does not
// compile without an overload for it.
void Fill(INTxHostSdt&, std::monostate) {}

void Fill(INTxHostSdt& control, const wml::SdtList& list) {
  for (const auto& [displayText, value] : list.items) {
    // An entry without display text shows its value and passes an empty value to the host: an
    // empty text with value "A" is added as "A" with nothing, while "Apple" with value "A" keeps
    // both.
    if (displayText.empty()) {
      control.AddListEntry(value, {});
    } else {
      control.AddListEntry(displayText, value);
    }
  }
}

void Fill(INTxHostSdt& control, const wml::SdtDate& date) {
  // A missing language is passed on explicitly as no language, so there is no tag to convert.
  control.SetDateLanguage(date.language ? LanguageTagToLcid(*date.language) : run::kNoLanguage);
  control.SetDateFormat(date.format);
  control.SetDateStorage(Lookup(kDateStorages, date.storage).value_or(DateStorage::Text));
  control.SetCalendar(Lookup(kCalendars, date.calendar).value_or(DateCalendar::Western));
  control.SetFullDate(date.fullDate);
}

void Fill(INTxHostSdt& control, const wml::SdtDocPart& docPart) {
  control.SetDocPartCategory(docPart.category);
  control.SetDocPartGallery(GalleryFromDisplayName(docPart.gallery));
}

void Fill(INTxHostSdt& control, const wml::SdtText& text) {
  control.SetMultiLine(text.isMultiLine);
}

void Fill(INTxHostSdt& control, const wml::SdtCheckBox& box) {
  control.SetChecked(box.isChecked);
  // A symbol means nothing without its font, so a state is set only when both are given. The
  // checked and unchecked states are judged separately, and one that is incomplete leaves the
  // host's setting as it was.
  if (const auto& [symbol, font] = box.checked; symbol && font) {
    control.SetCheckedState(*symbol, *font);
  }
  if (const auto& [symbol, font] = box.unchecked; symbol && font) {
    control.SetUncheckedState(*symbol, *font);
  }
}

void Fill(INTxHostSdt& control, const wml::SdtRepeatingSection& section) {
  // The model stores a prohibition and the host a permission, hence the negation.
  control.SetAllowInsertDelete(!section.forbidsInsertDelete);
  control.SetSectionTitle(section.title);
}

void Lock(INTxHostSdt& control, wml::SdtLock lock) {
  using enum wml::SdtLock;
  // The combined value passes both tests and locks both; a value outside these three locks
  // nothing.
  if (lock == Control || lock == ControlAndContents) control.LockControl();
  if (lock == Contents || lock == ControlAndContents) control.LockContents();
}

}  // namespace

// The record's properties must not be null, and they are only read during this call.
void FillHostControl(INTxHostSdt& control, const NTxSdtRecord& record) {
  const wml::SdtPr& sdt = *record.properties;
  control.SetType(Lookup(kTypes, sdt.type).value_or(ControlType::Other));
  control.SetAlias(sdt.alias);
  control.SetTag(sdt.tag);
  control.SetPlaceholder(sdt.placeholder);
  control.SetFileId(sdt.id);
  // A control without a colour gets opaque black, 0xFF000000; a colour of 0x0000FF becomes
  // 0xFF0000FF.
  control.SetColour(kOpaque | sdt.color.value_or(0));
  control.SetTemporary(sdt.isTemporary);
  control.SetShowingPlaceholder(sdt.isShowingPlaceholder);
  control.SetAppearance(
      Lookup(kAppearances, sdt.appearance).value_or(ControlAppearance::BoundingBox));
  // The level comes from the record because it depends on where the control stands, which its
  // properties do not tell.
  control.SetLevel(record.level);
  Lock(control, sdt.lock);
  // A new payload type needs its own Fill overload, or this line no longer compiles.
  std::visit([&](const auto& payload) { Fill(control, payload); }, sdt.payload);
}

}  // namespace inlet
