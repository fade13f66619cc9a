/*
 * Builds a sheet with its built-in styles, then finds, adds and renames styles. The vector
 * m_styles holds the styles themselves, while two maps point into it, one by folded name and one
 * by built-in index. Add fills all three, so every new style passes through it, whether it comes
 * from the constructor or from CreateStyle. RenameStyle has to keep the name map in step with the
 * name that the style itself holds, and ReleaseName relies on it to free a name for another style.
 */
#include "host/styles/style_sheet.h"

#include "host/call_gate.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"

namespace inlet::host {
namespace {

constexpr uint32_t kHeadingCount = 9;

WStr ToDigits(size_t number) { return FromUtf8(std::to_string(number)); }

}  // namespace

StyleSheet::StyleSheet() {
  // The reference stays good while more styles are added: the vector holds pointers, so its growth
  // moves those and not the styles.
  Style& normal = AddWithEmptyBag(u"Normal", StyleType::Paragraph, BuiltinStyle::Normal);
  Style& companion = AddWithEmptyBag(u"Normal CharProp", StyleType::Character, BuiltinStyle::None);
  normal.m_definition.companion = &companion;
  companion.m_definition.owner = &normal;
  companion.m_definition.flags = style_flag::kHidden;

  // The enumerators from Heading1 on must be consecutive. With i = 0 this makes "heading 1" at
  // outline level 1, with i = 8 "heading 9" at level 9.
  for (uint32_t i = 0; i < kHeadingCount; ++i) {
    const BuiltinStyle index{static_cast<uint32_t>(BuiltinStyle::Heading1) + i};
    Style& heading = AddWithEmptyBag(u"heading " + ToDigits(i + 1), StyleType::Paragraph, index);
    heading.m_definition.bag.Set(paragraph::kStyle, &normal);
    heading.m_definition.bag.Set(paragraph::kOutlineLevel, static_cast<int32_t>(i + 1));
  }
  AddWithEmptyBag(u"Default Paragraph Font", StyleType::Character,
                  BuiltinStyle::DefaultParagraphFont);
  AddWithEmptyBag(u"Normal Table", StyleType::Table, BuiltinStyle::NormalTable);
}

// A style's bag holds a reference to its base. Emptying all while the sheet still holds them keeps
// a long chain from being released recursively.
StyleSheet::~StyleSheet() {
  for (const auto& style : m_styles) style->m_definition = {};
}

HRESULT StyleSheet::FindStyleByName(WStrView name, ComPtr<INTxHostStyle>& style) {
  ADMIT_CALL();
  style = Find(name);
  return style ? S_OK : E_FAIL;
}

HRESULT StyleSheet::GetStyleByIndex(BuiltinStyle index, ComPtr<INTxHostStyle>& style) {
  ADMIT_CALL();
  style = Find(index);
  return style ? S_OK : E_FAIL;
}

HRESULT StyleSheet::CreateStyle(BuiltinStyle index, WStrView name, StyleType type, StyleFlags flags,
                                int32_t uiPriority, ComPtr<INTxHostStyle>& style) {
  ADMIT_CALL();
  WStr folded = FoldCase(name);
  if (name.empty() || m_stylesByFoldedName.contains(folded)) {
    return RefuseCall("a new style's name is empty or taken");
  }
  // The former holder gives up the index before Add points the map at the new style; otherwise two
  // styles would both claim it.
  if (Style* const former = Find(index)) former->m_definition.index = BuiltinStyle::None;
  style = &Add({WStr(name), type, index, flags, uiPriority}, std::move(folded));
  return S_OK;
}

HRESULT StyleSheet::RenameStyle(WStrView name, WStrView newName) {
  ADMIT_CALL();
  Style* const style = Find(name);
  // Names are compared folded, so a new name that folds like the current one finds the style
  // itself and is refused too.
  if (!style || newName.empty() || Find(newName)) {
    return RefuseCall("a style cannot take that name");
  }
  // The style's own name is replaced last, since a caller may pass a view of that very string as
  // `name`. The index map needs no change.
  m_stylesByFoldedName.erase(FoldCase(name));
  m_stylesByFoldedName.emplace(FoldCase(newName), style);
  style->m_definition.name = newName;
  return S_OK;
}

HRESULT StyleSheet::ReleaseName(WStrView name) {
  WStr newName;
  // The count runs on across calls and names, so no number is used twice. From a count of 0,
  // "Title" becomes "Title_1", or "Title_2" if the first is taken; the next release then starts at
  // 3.
  do {
    newName = WStr(name) + u'_' + ToDigits(++m_releasedNameCount);
  } while (Find(newName));
  return RenameStyle(name, newName);
}

Style* StyleSheet::Find(WStrView name) const {
  const auto found = m_stylesByFoldedName.find(FoldCase(name));
  return found == m_stylesByFoldedName.end() ? nullptr : found->second;
}

Style* StyleSheet::Find(BuiltinStyle index) const {
  const auto found = m_builtinStyles.find(index);
  return found == m_builtinStyles.end() ? nullptr : found->second;
}

Style& StyleSheet::Add(StyleDefinition definition, WStr foldedName) {
  Style& style = *m_styles.emplace_back(MakeCom<Style>(std::move(definition)));
  // The folded name must be new here, because emplace would leave an existing entry alone and the
  // style could not be found by name. CreateStyle checks this beforehand.
  m_stylesByFoldedName.emplace(std::move(foldedName), &style);
  if (IsBuiltin(style.GetBuiltinIndex())) m_builtinStyles[style.GetBuiltinIndex()] = &style;
  return style;
}

Style& StyleSheet::AddWithEmptyBag(WStr name, StyleType type, BuiltinStyle index) {
  // Table styles take the paragraph template as well; only character styles start from the run
  // template.
  const lum::NPropertyBagRef bag(type == StyleType::Character ? GetDefaultRunTemplate()
                                                              : GetDefaultParagraphTemplate());
  // Folded before the name is moved into the definition, which would leave nothing dependable to
  // fold.
  WStr folded = FoldCase(name);
  return Add({.name = std::move(name), .type = type, .index = index, .bag = bag},
             std::move(folded));
}

}  // namespace inlet::host
