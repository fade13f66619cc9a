// The host's style sheet. It keeps every style alive for as long as the document lives.
#pragma once

#include "platform/lum/wml/styles/table_region.h"
#include "values/property_bag.h"

namespace inlet {

enum class StyleType { Paragraph = 1, Character = 2, Table = 3 };

/// The number under which every document knows a built-in style, whatever its name there.
enum class BuiltinStyle : uint32_t {
  Normal = 0,
  Heading1 = 1,
  FootnoteReference = 38,
  EndnoteReference = 42,
  DefaultParagraphFont = 65,
  Hyperlink = 85,
  NormalWeb = 94,
  NormalTable = 105,
  /// A user's style.
  None = 4094,
};

constexpr bool IsBuiltin(BuiltinStyle index) { return index < BuiltinStyle::None; }

using StyleFlags = uint32_t;

namespace style_flag {
inline constexpr StyleFlags kHidden = 0x2;
/// Set by the host when the user changes the style; never by an import.
inline constexpr StyleFlags kChanged = 0x4;
inline constexpr StyleFlags kLocked = 0x20;
inline constexpr StyleFlags kSemiHidden = 0x40;
inline constexpr StyleFlags kUnhideWhenUsed = 0x80;
inline constexpr StyleFlags kQFormat = 0x100;
}  // namespace style_flag

/// A style's base is the style in its bag. The run properties of a paragraph or table style are
/// the bag of its companion, a hidden character style without a base.
struct INTxHostStyle : lum::INBagOwner {
  virtual StyleType GetType() = 0;
  virtual BuiltinStyle GetBuiltinIndex() = 0;
  virtual HRESULT GetName(WStr& name) = 0;

  virtual StyleFlags Flags() = 0;
  virtual HRESULT SetFlags(StyleFlags flags) = 0;
  virtual HRESULT Lock() = 0;
  virtual HRESULT Unlock() = 0;
  virtual HRESULT SetSemiHidden(bool isOn) = 0;
  virtual HRESULT SetUnhideWhenUsed(bool isOn) = 0;
  virtual HRESULT SetQFormat(bool isOn) = 0;
  virtual HRESULT SetUIPriority(int32_t priority) = 0;
  /// The key that applies the style: the modifier keys from bit 13 up, the key in the low byte.
  virtual HRESULT SetShortcutKey(uint32_t key) = 0;

  /// Replaces the style's bag.
  virtual HRESULT SetPropertyBag(const lum::NPropertyBagRef& bag) = 0;
  virtual HRESULT AttachRunProperties(INTxHostStyle& companion) = 0;
  /// The companion of a paragraph or table style, and the owner of a companion.
  virtual HRESULT GetRunProperties(ComPtr<INTxHostStyle>& style) = 0;

  virtual HRESULT SetNextStyle(INTxHostStyle& next) = 0;
  /// Pairs a paragraph style with the character style that stands for it on part of a paragraph.
  virtual HRESULT SetLinkedStyle(INTxHostStyle& characterStyle) = 0;
  virtual HRESULT GetLinkedStyle(ComPtr<INTxHostStyle>& style) = 0;
  /// Tells a character style that a paragraph style has linked to it.
  virtual HRESULT NotifyLinked() = 0;
  /// Tells the style that text of the import's own making uses it.
  virtual void NoteUse() = 0;

  // What a table style gives one region of a table.

  virtual HRESULT SetConditionalRowBag(wml::TableRegion, const lum::NPropertyBagRef& bag) = 0;
  virtual HRESULT SetConditionalCellBag(wml::TableRegion, const lum::NPropertyBagRef& bag) = 0;
  virtual HRESULT SetConditionalParagraphBag(wml::TableRegion, const lum::NPropertyBagRef& bag) = 0;
  virtual HRESULT SetConditionalRunBag(wml::TableRegion, const lum::NPropertyBagRef& bag) = 0;

  /// Makes the definition part of the document.
  virtual HRESULT Commit() = 0;
};

/// One style for each name, in any case, and for each built-in index. A search that finds none
/// fails.
struct INTxStyleSheet : IUnknown {
  static constexpr GUID kIid = "{F32F6E76-1F58-4338-ADFB-81E039BD7E69}"_guid;

  virtual HRESULT FindStyleByName(WStrView name, ComPtr<INTxHostStyle>& style) = 0;
  virtual HRESULT GetStyleByIndex(BuiltinStyle index, ComPtr<INTxHostStyle>& style) = 0;
  virtual HRESULT CreateStyle(BuiltinStyle index, WStrView name, StyleType type, StyleFlags flags,
                              int32_t uiPriority, ComPtr<INTxHostStyle>& style) = 0;
  /// The style stays the same object.
  virtual HRESULT RenameStyle(WStrView name, WStrView newName) = 0;
  /// Frees a name: the style that has it gets one of the host's choosing.
  virtual HRESULT ReleaseName(WStrView name) = 0;
};

}  // namespace inlet
