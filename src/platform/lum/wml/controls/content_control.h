// Content controls (w:sdt) and custom XML elements (w:customXml). Both wrap runs, blocks, rows or
// cells in the same way and differ only in their properties.
#pragma once

#include <optional>
#include <variant>

#include "platform/lum/wml/content_reader.h"
#include "platform/os/text.h"

namespace inlet::wml {

struct RunPr;

// None stays in place when no child of the properties names a known type.
enum class SdtType : uint8_t {
  None,
  Equation,
  ComboBox,
  Date,
  DocPartObj,
  DocPartList,
  DropDownList,
  Picture,
  RichText,
  Text,
  Citation,
  Group,
  Bibliography,
  CheckBox,
  RepeatingSection,
  RepeatingSectionItem,
};

// The two locks are independent: Control and Contents each cover one, and ControlAndContents
// covers both.
enum class SdtLock : uint8_t { Unlocked, Control, Contents, ControlAndContents };
enum class SdtAppearance : uint8_t { BoundingBox, Tags, Hidden };
enum class SdtDateStorage : uint8_t { Text, Date, DateTime };

// Gregorian is the default and None is a value that a document can name, so None does not mean
// that the calendar is missing.
enum class Calendar : uint8_t {
  Gregorian,
  GregorianUs,
  GregorianMeFrench,
  GregorianArabic,
  Hijri,
  Hebrew,
  Taiwan,
  Japan,
  Thai,
  Korea,
  Saka,
  GregorianXlitEnglish,
  GregorianXlitFrench,
  None,
};

struct SdtListItem {
  WStr displayText;
  WStr value;
};

struct SdtList {
  std::vector<SdtListItem> items;
};

// The initial values of storage and calendar matter: ReadDate keeps them when a child is absent or
// its name gives no match.
struct SdtDate {
  WStr format;
  WStr fullDate;
  std::optional<WStr> language;
  SdtDateStorage storage = SdtDateStorage::Text;
  Calendar calendar = Calendar::Gregorian;
};

struct SdtDocPart {
  WStr gallery;  // the name that a user sees
  WStr category;
};

struct SdtText {
  bool isMultiLine = false;
};

// How one state of a check box looks. An unset member means that the document gave no value; the
// consumer has to choose one.
struct SdtCheckState {
  std::optional<char16_t> symbol;
  std::optional<WStr> font;
};

struct SdtCheckBox {
  bool isChecked = false;
  SdtCheckState checked;
  SdtCheckState unchecked;
};

struct SdtRepeatingSection {
  WStr title;
  bool forbidsInsertDelete = false;
};

/// What the element that names a control's type holds.
using SdtPayload = std::variant<std::monostate, SdtList, SdtDate, SdtDocPart, SdtText, SdtCheckBox,
                                SdtRepeatingSection>;

struct SdtDataBinding {
  WStr xpath;
  WStr prefixMappings;
  WStr storeItemId;
};

// The type decides which alternative the payload holds, so change both together. With None the
// payload is monostate.
struct SdtPr {
  WStr alias;
  WStr tag;
  WStr placeholder;  // the name of a building block
  int32_t id = 0;
  std::optional<uint32_t> color;  // 0xRRGGBB
  SdtType type = SdtType::None;
  SdtLock lock = SdtLock::Unlocked;
  SdtAppearance appearance = SdtAppearance::BoundingBox;
  bool isTemporary = false;
  bool isShowingPlaceholder = false;
  // Null when the control is not bound to data.
  std::unique_ptr<SdtDataBinding> binding;
  SdtPayload payload;
};

// One w_attr child of the custom XML properties; duplicates are kept, in document order.
struct CustomXmlAttribute {
  WStr name;
  WStr value;
};

struct CustomXmlPr {
  WStr namespaceUri;
  WStr name;
  WStr placeholder;
  std::vector<CustomXmlAttribute> attributes;
};

struct WmlContentControl : WmlContentItem {
  WmlContentControl();
  // Declared here and defined in the source file, because RunPr is incomplete in this header and a
  // destructor generated here could not delete it.
  ~WmlContentControl() override;

  // SdtPr must stay first: a new control then starts with it, and ReadContentControl relies on
  // that.
  std::variant<SdtPr, CustomXmlPr> properties;
  // Taken from the w_rPr in the start properties, and null without one. The end formatting is read
  // separately and does not inherit from it here.
  std::unique_ptr<RunPr> startFormatting;
  std::unique_ptr<RunPr> endFormatting;
  WmlContents contents;
};

std::unique_ptr<WmlContentControl> ReadContentControl(const xml::Element& element,
                                                      const lum::Part& part);
std::unique_ptr<WmlContentControl> ReadCustomXmlElement(const xml::Element& element,
                                                        const lum::Part& part);

}  // namespace inlet::wml
