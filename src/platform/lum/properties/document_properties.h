// Document properties as lists of ids and values, and the loaders that store them on a document.
#pragma once

#include <vector>

#include "platform/os/variant.h"

namespace inlet::lum {

enum class AttributeId : uint32_t {
  // The members of one custom property
  Name = 3,
  Value = 5,
  LinkTarget = 13,

  // The built-in properties
  Title = 0x102000C,
  Subject = 0x102000D,
  Description = 0x102000E,
  Category = 0x1020010,
  TotalTime = 0x1020011,  // minutes, in a VT_DATE
  Application = 0x1020012,
  Creator = 0x1020013,
  Revision = 0x1020014,
  LastModifiedBy = 0x1020015,
  Template = 0x1020016,
  Keywords = 0x1020017,
  Manager = 0x102001B,
  Company = 0x102001C,
  LastPrinted = 0x102001D,
  Modified = 0x102001E,
  Pages = 0x102001F,
  Words = 0x1020020,
  Characters = 0x1020021,
  Security = 0x1020022,
  Lines = 0x1020025,
  Paragraphs = 0x1020026,
  CharactersWithSpaces = 0x1020027,
  Created = 0x1020031,
  ScaleCrop = 0x1020036,
  HyperlinkBase = 0x1020037,
  Thumbnail = 0x1020039,  // 1, in a VT_DATE, when the package has one
  AppVersion = 0x102003E,
};

struct NAttribute {
  AttributeId id;
  VARIANT value;
};
using NAttributes = std::vector<NAttribute>;

/// The service of a host's document that keeps its properties.
struct INDocumentProperties : IUnknown {
  static constexpr GUID kIid = "{5C1E8B47-90D3-4A62-B7F5-3E28A6D4C019}"_guid;

  /// S_FALSE when the document lacks the property.
  virtual HRESULT GetBuiltin(AttributeId id, VARIANT& value) = 0;
  virtual HRESULT SetBuiltin(AttributeId id, const VARIANT& value) = 0;

  virtual bool HasCustom(WStrView name) = 0;
  /// `linkTarget` is null for a value that follows no bookmark.
  virtual HRESULT SetCustom(WStrView name, const VARIANT& value, const Bstr& linkTarget) = 0;
};

/// What becomes of a property that the document already has.
enum class ExistingProperty { Replace, Keep };

void _lum_LoadBuildinDocumentproperties(INDocumentProperties& document,
                                        const NAttributes& properties, ExistingProperty existing);
/// Loads one property, unless it has no name.
void _lum_LoadCustomDocumentproperties(INDocumentProperties& document, const NAttributes& property,
                                       ExistingProperty existing);

}  // namespace inlet::lum
