// One style of the document's style sheet.
#pragma once

#include <map>

#include "platform/host/styles.h"

namespace inlet::host {

/// What a table style gives one region of a table.
struct RegionBags {
  // Each of the four bags is null until the matching SetConditional method has run for the region.
  lum::NPropertyBagRef row;
  lum::NPropertyBagRef cell;
  lum::NPropertyBagRef paragraph;
  lum::NPropertyBagRef run;
};

class Style;

/// The sheet keeps the styles that this points at alive.
struct StyleDefinition {
  WStr name;
  StyleType type = StyleType::Paragraph;
  // None for a style that is not built in.
  BuiltinStyle index = BuiltinStyle::None;
  StyleFlags flags = 0;
  int32_t uiPriority = 0;
  // Also names the base style, which GetBase reads from it.
  lum::NPropertyBagRef bag{};
  // No value until a key is set; a key of 0 still counts as set.
  std::optional<uint32_t> shortcutKey{};
  // Used by table styles only, and holds just the regions that were given a bag.
  std::map<wml::TableRegion, RegionBags> regions{};

  // The character style with this style's run formatting. Its owner points back here, and
  // AttachRunProperties keeps the two in step.
  Style* companion = nullptr;
  // Set on a companion only. A style that has one cannot take a base.
  Style* owner = nullptr;
  Style* next = nullptr;
  // Set on the paragraph style; the character style does not point back.
  Style* link = nullptr;
  /// A character style that stands for a paragraph style.
  bool isLinked = false;
  // Goes on with NoteUse, and no method here turns it off.
  bool isUsed = false;
  /// False for a built-in style that the document has not defined, and for companions.
  bool isCommitted = false;
};

// Changes go through setters that refuse what would break the relations between styles. Readers in
// the host use GetDefinition, which shows the live definition and not a copy.
class Style final : public ComObject<INTxHostStyle> {
 public:
  // Takes the definition as it is: the checks in SetPropertyBag and AttachRunProperties do not run
  // here.
  explicit Style(StyleDefinition definition) : m_definition(std::move(definition)) {}

  /// Every host style is one of these.
  static Style* From(INTxHostStyle* style) { return static_cast<Style*>(style); }

  const StyleDefinition& GetDefinition() const { return m_definition; }
  // Null when the bag names no base. Following bases needs a guard against loops, as in
  // FindInStyles.
  const Style* GetBase() const;

  StyleType GetType() override { return m_definition.type; }
  BuiltinStyle GetBuiltinIndex() override { return m_definition.index; }
  HRESULT GetName(WStr& name) override;

  StyleFlags Flags() override { return m_definition.flags; }
  HRESULT SetFlags(StyleFlags flags) override;
  HRESULT Lock() override { return SetFlag(style_flag::kLocked, true); }
  HRESULT Unlock() override { return SetFlag(style_flag::kLocked, false); }
  HRESULT SetSemiHidden(bool isOn) override { return SetFlag(style_flag::kSemiHidden, isOn); }
  HRESULT SetUnhideWhenUsed(bool isOn) override {
    return SetFlag(style_flag::kUnhideWhenUsed, isOn);
  }
  HRESULT SetQFormat(bool isOn) override { return SetFlag(style_flag::kQFormat, isOn); }
  HRESULT SetUIPriority(int32_t priority) override;
  HRESULT SetShortcutKey(uint32_t key) override;

  HRESULT GetPropertyBag(lum::NPropertyBagRef& bag) override;
  HRESULT SetPropertyBag(const lum::NPropertyBagRef& bag) override;
  HRESULT AttachRunProperties(INTxHostStyle& companion) override;
  HRESULT GetRunProperties(ComPtr<INTxHostStyle>& style) override;

  HRESULT SetNextStyle(INTxHostStyle& next) override;
  HRESULT SetLinkedStyle(INTxHostStyle& characterStyle) override;
  HRESULT GetLinkedStyle(ComPtr<INTxHostStyle>& style) override;
  HRESULT NotifyLinked() override;
  void NoteUse() override { m_definition.isUsed = true; }

  HRESULT SetConditionalRowBag(wml::TableRegion region, const lum::NPropertyBagRef& bag) override;
  HRESULT SetConditionalCellBag(wml::TableRegion region, const lum::NPropertyBagRef& bag) override;
  HRESULT SetConditionalParagraphBag(wml::TableRegion region,
                                     const lum::NPropertyBagRef& bag) override;
  HRESULT SetConditionalRunBag(wml::TableRegion region, const lum::NPropertyBagRef& bag) override;

  HRESULT Commit() override;

 private:
  // Lets the sheet write m_definition directly, without the checks in the setters; it then has to
  // keep the companion and owner pointers matched itself.
  friend class StyleSheet;

  HRESULT SetFlag(StyleFlags flag, bool isOn);
  // Shared by the four SetConditional methods, which differ only in the member that slot points
  // to.
  HRESULT SetRegionBag(wml::TableRegion region, lum::NPropertyBagRef RegionBags::*slot,
                       const lum::NPropertyBagRef& bag);

  StyleDefinition m_definition;
};

}  // namespace inlet::host
