/*
 * Reads content controls and custom XML elements into one model, whose properties variant tells
 * the two apart. For a w:sdt, the properties, the formatting of both ends and the content come
 * from separate children. The child that names the control's type also supplies its payload, so
 * type and payload are set together. Content goes back through ReadContentItem, which lets
 * controls nest to any depth. Absent values mostly become empty text or the default of the model.
 */
#include "platform/lum/wml/controls/content_control.h"

#include "platform/lum/wml/properties/run_pr.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

// The type is given by which child element is present, not by an attribute. A new type needs an
// entry here, and a case in ReadPayload if it carries data.
constexpr EnumMap<xml::Token, SdtType> kTypes{
    {w_equation, SdtType::Equation},
    {w_comboBox, SdtType::ComboBox},
    {w_date, SdtType::Date},
    {w_docPartObj, SdtType::DocPartObj},
    {w_docPartList, SdtType::DocPartList},
    {w_dropDownList, SdtType::DropDownList},
    {w_picture, SdtType::Picture},
    {w_richText, SdtType::RichText},
    {w_text, SdtType::Text},
    {w_citation, SdtType::Citation},
    {w_group, SdtType::Group},
    {w_bibliography, SdtType::Bibliography},
    {w14_checkbox, SdtType::CheckBox},
    {w15_repeatingSection, SdtType::RepeatingSection},
    {w15_repeatingSectionItem, SdtType::RepeatingSectionItem}};

// Unlocked is left out because ReadSdtPr uses it when no name matches.
constexpr NameMap<SdtLock> kLocks{{"sdtLocked", SdtLock::Control},
                                  {"contentLocked", SdtLock::Contents},
                                  {"sdtContentLocked", SdtLock::ControlAndContents}};

// BoundingBox is left out for the same reason: it is the fallback in ReadSdtPr.
constexpr NameMap<SdtAppearance> kAppearances{{"tags", SdtAppearance::Tags},
                                              {"hidden", SdtAppearance::Hidden}};

// Text has no entry; it is the initial value in SdtDate, which ReadDate keeps when this table
// gives no match.
constexpr NameMap<SdtDateStorage> kDateStorages{{"date", SdtDateStorage::Date},
                                                {"dateTime", SdtDateStorage::DateTime}};

// Gregorian has no entry, as it is the initial value that ReadDate falls back to.
constexpr NameMap<Calendar> kCalendars{{"gregorianUs", Calendar::GregorianUs},
                                       {"gregorianMeFrench", Calendar::GregorianMeFrench},
                                       {"gregorianArabic", Calendar::GregorianArabic},
                                       {"hijri", Calendar::Hijri},
                                       {"hebrew", Calendar::Hebrew},
                                       {"taiwan", Calendar::Taiwan},
                                       {"japan", Calendar::Japan},
                                       {"thai", Calendar::Thai},
                                       {"korea", Calendar::Korea},
                                       {"saka", Calendar::Saka},
                                       {"gregorianXlitEnglish", Calendar::GregorianXlitEnglish},
                                       {"gregorianXlitFrench", Calendar::GregorianXlitFrench},
                                       {"none", Calendar::None}};

// Folds a missing attribute into empty text, for fields where the two need not be told apart.
WStr TextOf(const xml::Element& element, xml::Token attribute = w_val) {
  return element.String(attribute).value_or(WStr());
}

// Handles a missing child like a missing value: both give empty text.
WStr TextOfChild(const xml::Element& element, xml::Token name) {
  const xml::Element* child = element.Child(name);
  return child ? TextOf(*child) : WStr();
}

SdtList ReadList(const xml::Element& element) {
  SdtList list;
  for (const xml::Element& child : element) {
    // Other children are skipped, and the list items keep their order, which is the order of the
    // entries in the control.
    if (child.GetToken() != w_listItem) continue;
    list.items.push_back({TextOf(child, w_displayText), TextOf(child, w_value)});
  }
  return list;
}

SdtDate ReadDate(const xml::Element& element) {
  SdtDate date;
  // The full date is an attribute of the element itself, while the other settings are children
  // with a value each. It is kept as text and not parsed here.
  date.fullDate = TextOf(element, w_fullDate);
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_dateFormat: date.format = TextOf(child); break;
      case w_lid: date.language = child.String(w_val); break;
      // Falling back to the current value keeps Gregorian, or an earlier calendar, when the name
      // yields none.
      case w_calendar: date.calendar = child.Enum(w_val, kCalendars).value_or(date.calendar); break;
      case w_storeMappedDataAs:
        date.storage = child.Enum(w_val, kDateStorages).value_or(date.storage);
        break;
      default: break;
    }
  }
  return date;
}

// Both members stay optional, so a state without a symbol or font can be told from one that names
// them.
SdtCheckState ReadCheckState(const xml::Element& element) {
  return {element.Hex(w14_val), element.String(w14_font)};
}

SdtCheckBox ReadCheckBox(const xml::Element& element) {
  SdtCheckBox box;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      // A control without this child keeps the initial false of SdtCheckBox.
      case w14_checked: box.isChecked = child.OnOff(w14_val).value_or(false); break;
      case w14_checkedState: box.checked = ReadCheckState(child); break;
      case w14_uncheckedState: box.unchecked = ReadCheckState(child); break;
      default: break;
    }
  }
  return box;
}

SdtRepeatingSection ReadRepeatingSection(const xml::Element& element) {
  const xml::Element* forbids = element.Child(w15_doNotAllowInsertDeleteSection);
  // The pointer is tested first, so a section without the element allows inserting and deleting.
  return {TextOfChild(element, w15_sectionTitle), forbids && forbids->OnOff().value_or(false)};
}

// The alternative returned must fit the type, since consumers find the payload by it. Combo boxes
// and drop-down lists share SdtList, and both building block types share SdtDocPart.
SdtPayload ReadPayload(SdtType type, const xml::Element& element) {
  switch (type) {
    case SdtType::ComboBox:
    case SdtType::DropDownList: return ReadList(element);
    case SdtType::Date: return ReadDate(element);
    case SdtType::DocPartObj:
    case SdtType::DocPartList:
      return SdtDocPart{TextOfChild(element, w_docPartGallery),
                        TextOfChild(element, w_docPartCategory)};
    // Here the flag is an attribute of w_text itself, not a child element.
    case SdtType::Text: return SdtText{element.Bool(w_multiLine).value_or(false)};
    case SdtType::CheckBox: return ReadCheckBox(element);
    case SdtType::RepeatingSection: return ReadRepeatingSection(element);
    // Types without data, such as Picture or Group, get the monostate alternative.
    default: return {};
  }
}

std::unique_ptr<SdtDataBinding> ReadDataBinding(const xml::Element& element) {
  return std::make_unique<SdtDataBinding>(SdtDataBinding{
      TextOf(element, w_xpath), TextOf(element, w_prefixMappings), TextOf(element, w_storeItemID)});
}

// Fills the model in place, child by child, so the order of the children matters only where two
// set the same field; then the later one wins.
void ReadSdtPr(const xml::Element& element, SdtPr& sdt) {
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_alias: sdt.alias = TextOf(child); break;
      case w_tag: sdt.tag = TextOf(child); break;
      case w_id: sdt.id = child.Int(w_val).value_or(0); break;
      // The name sits one level down, in a w_docPart inside the placeholder.
      case w_placeholder: sdt.placeholder = TextOfChild(child, w_docPart); break;
      case w_lock: sdt.lock = child.Enum(w_val, kLocks).value_or(SdtLock::Unlocked); break;
      case w_temporary: sdt.isTemporary = child.OnOff().value_or(false); break;
      case w_showingPlcHdr: sdt.isShowingPlaceholder = child.OnOff().value_or(false); break;
      case w15_color: sdt.color = child.Hex(w_val); break;
      // Both spellings fill the same binding, so a control that has both keeps the later one.
      case w_dataBinding:
      case w15_dataBinding: sdt.binding = ReadDataBinding(child); break;
      case w15_appearance:
        // The value is in the w15 namespace here, whereas the colour above uses w_val.
        sdt.appearance = child.Enum(w15_val, kAppearances).value_or(SdtAppearance::BoundingBox);
        break;
      default:
        // A child that is not a plain setting may name the type. For w_comboBox the lookup gives
        // ComboBox, and ReadPayload then reads that same child as a list. Elements not in kTypes,
        // such as w_rPr, are passed over; ReadFormatting picks that one up.
        if (const auto type = Lookup(kTypes, child.GetToken())) {
          sdt.type = *type;
          sdt.payload = ReadPayload(*type, child);
        }
    }
  }
}

// Null means that the properties hold no run formatting, which differs from formatting that is
// present but empty.
std::unique_ptr<RunPr> ReadFormatting(const xml::Element& properties) {
  const xml::Element* formatting = properties.Child(w_rPr);
  return formatting ? ReadRunPr(*formatting) : nullptr;
}

CustomXmlPr ReadCustomXmlPr(const xml::Element& element) {
  // Name and namespace are attributes of the element itself, so they are known even when it has no
  // properties child.
  CustomXmlPr custom{TextOf(element, w_uri), TextOf(element, w_element), {}, {}};
  const xml::Element* properties = element.Child(w_customXmlPr);
  if (!properties) return custom;
  // Unlike in a w:sdt, the placeholder's text is directly in its own value, with no w_docPart
  // between.
  custom.placeholder = TextOfChild(*properties, w_placeholder);
  for (const xml::Element& child : *properties) {
    if (child.GetToken() != w_attr) continue;
    custom.attributes.push_back({TextOf(child, w_name), TextOf(child)});
  }
  return custom;
}

}  // namespace

// Defined here, where run_pr.h makes RunPr complete, because the unique_ptr members need that to
// delete it.
WmlContentControl::WmlContentControl() : WmlContentItem(ContentKind::ContentControl) {}
WmlContentControl::~WmlContentControl() = default;

std::unique_ptr<WmlContentControl> ReadContentControl(const xml::Element& element,
                                                      const lum::Part& part) {
  auto control = std::make_unique<WmlContentControl>();
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case w_sdtPr:
        // A new control holds SdtPr, the first alternative of the variant, so this get succeeds.
        ReadSdtPr(child, std::get<SdtPr>(control->properties));
        control->startFormatting = ReadFormatting(child);
        break;
      case w_sdtEndPr: control->endFormatting = ReadFormatting(child); break;
      case w_sdtContent:
        // Items are appended without any record of w_sdtContent, so the contents are those of the
        // control itself.
        for (const xml::Element& item : child) ReadContentItem(item, part, control->contents);
        break;
      default: break;
    }
  }
  return control;
}

std::unique_ptr<WmlContentControl> ReadCustomXmlElement(const xml::Element& element,
                                                        const lum::Part& part) {
  auto control = std::make_unique<WmlContentControl>();
  // Replaces the default SdtPr, which is how a consumer recognises a custom XML element.
  control->properties = ReadCustomXmlPr(element);
  // The content stands directly in the element, beside w_customXmlPr; ReadContentItem has no case
  // for the latter and drops it.
  control->contents = ReadContents(element, part);
  return control;
}

}  // namespace inlet::wml
