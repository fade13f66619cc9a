#include "formatting/styles/sheet/style_names.h"

#include "formatting/styles/host_style.h"

namespace inlet {
namespace {

WStr MakeCompanionRunStyleName(const WStr& ownerName) { return ownerName + u" CharProp"; }

bool IsCompanionRunStyle(INTxHostStyle& style) {
  return IsOfType(OwnerOf(&style).Get(), StyleType::Paragraph);
}

}  // namespace

WStr MakeNumberedName(WStrView base, size_t number) {
  return WStr(base) + FromUtf8(std::to_string(number));
}

void StyleNames::AddCreatedName(WStrView name) { m_createdNames.insert(FoldCase(name)); }

bool StyleNames::IsCreated(WStrView name) const { return m_createdNames.contains(FoldCase(name)); }

bool StyleNames::IsCompanionNameCreated(INTxHostStyle& owner) const {
  return IsCreated(NameOf(CompanionOf(&owner).Get()));
}

WStr StyleNames::MakeUniqueStyleName(WStrView base) {
  if (!FindStyle(m_sheet, base)) return WStr(base);
  // Goes on where the last search ended: a file can repeat one name any number of times.
  size_t& number = m_lastNumbers.try_emplace(FoldCase(base), 1).first->second;
  while (FindStyle(m_sheet, MakeNumberedName(base, number))) ++number;
  return MakeNumberedName(base, number);
}

void StyleNames::GiveUniqueName(NTxStyle& style, WStrView base) {
  style.name = MakeUniqueStyleName(base);
  style.index = BuiltinStyle::None;
  AddCreatedName(style.name);
}

bool StyleNames::RenameHostStyleIfCreated(WStrView name) {
  if (!IsCreated(name)) return false;
  const WStr newName = MakeUniqueStyleName(name);
  if (Failed(m_sheet.RenameStyle(name, newName))) return false;
  m_createdNames.erase(FoldCase(name));
  AddCreatedName(newName);
  return true;
}

void StyleNames::AvoidCharacterStyleName(NTxStyle& style, INTxHostStyle& existing) {
  if (IsBuiltin(style.index) || existing.GetType() != StyleType::Character) return;
  if (IsCompanionRunStyle(existing)) {
    AddCreatedName(style.name);  // so that the companion is moved out of the way
  } else if (m_isPlainOpen) {
    GiveUniqueName(style, style.name);
  }
}

bool StyleNames::ResolveOpenNameConflict(NTxStyle& style, INTxHostStyle& existing) {
  const bool isExistingBuiltin = IsBuiltin(existing.GetBuiltinIndex());
  if (IsBuiltin(style.index)) {
    if (!isExistingBuiltin || existing.GetType() == style.type) {
      return FreeBuiltinName(style.name, existing);
    }
    const WStr existingName = NameOf(&existing);
    GiveUniqueName(style, existingName.empty() ? style.name : existingName);
    return true;
  }
  if (!isExistingBuiltin) {
    if (RenameHostStyleIfCreated(style.name)) return true;
    const bool areBothParagraphStyles =
        style.type == StyleType::Paragraph && existing.GetType() == StyleType::Paragraph;
    if (!areBothParagraphStyles || !IsCompanionNameCreated(existing)) return false;
  }
  GiveUniqueName(style, style.name);
  return true;
}

bool StyleNames::FreeBuiltinName(WStrView name, INTxHostStyle& existing) {
  const auto holder = FindStyle(m_sheet, name);
  if (!holder || holder->GetBuiltinIndex() == existing.GetBuiltinIndex()) return false;
  if (Failed(m_sheet.RenameStyle(name, MakeUniqueStyleName(name)))) return false;
  if (holder->GetType() == StyleType::Paragraph) {
    RenameHostStyleIfCreated(NameOf(CompanionOf(holder.Get()).Get()));
  }
  return true;
}

ComPtr<INTxHostStyle> StyleNames::GetOrCreateCompanionRunStyle(const NTxStyle& style,
                                                               INTxHostStyle& owner) {
  if (auto own = CompanionOf(&owner)) return ReuseCompanion(style, std::move(own));

  const WStr name = MakeCompanionRunStyleName(style.name);
  auto found = FindStyle(m_sheet, name);
  if (!found) return CreateCompanion(style, name);

  if (m_isPlainOpen && !IsBuiltin(style.index)) {
    RenameHostStyleIfCreated(name);
  } else if (found->GetType() == StyleType::Character && !OwnerOf(found.Get()) &&
             !IsCreated(name)) {
    return ReuseCompanion(style, std::move(found));
  }
  return CreateCompanion(style, MakeUniqueStyleName(name));
}

ComPtr<INTxHostStyle> StyleNames::ReuseCompanion(const NTxStyle& style,
                                                 ComPtr<INTxHostStyle> companion) {
  if (!m_isPlainOpen) return companion;
  if (IsBuiltin(style.index)) {
    companion->SetFlags(style_flag::kHidden);
    companion->SetUIPriority(style.visibility.uiPriority);
  } else if (const WStr name = NameOf(companion.Get()); !name.empty()) {
    AddCreatedName(name);
  }
  return companion;
}

ComPtr<INTxHostStyle> StyleNames::CreateCompanion(const NTxStyle& style, WStrView name) {
  ComPtr<INTxHostStyle> companion;
  if (Failed(m_sheet.CreateStyle(BuiltinStyle::None, name, StyleType::Character,
                                 style_flag::kHidden, style.visibility.uiPriority, companion))) {
    return nullptr;
  }
  AddCreatedName(name);
  return companion;
}

}  // namespace inlet
