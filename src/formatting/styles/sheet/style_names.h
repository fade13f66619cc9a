// The host keeps one style for each name. These are the rules by which an imported style, or its
// companion, takes a host style over, moves it out of the way, or goes by another name itself.
#pragma once

#include <unordered_map>
#include <unordered_set>

#include "formatting/styles/collected_styles.h"

namespace inlet {

class StyleNames {
 public:
  StyleNames(INTxStyleSheet& sheet, bool isPlainOpen)
      : m_sheet(sheet), m_isPlainOpen(isPlainOpen) {}

  /// Remembers that this build gave a host style the name.
  void AddCreatedName(WStrView name);
  /// Moves the style to which this build gave `name` to a numbered one. False when there is none.
  bool RenameHostStyleIfCreated(WStrView name);
  bool IsCompanionNameCreated(INTxHostStyle& owner) const;

  /// Makes `style` a user's style with the first free name of `base`, `base`1, `base`2, ...
  void GiveUniqueName(NTxStyle& style, WStrView base);

  /// For a paragraph or table style that meets `existing`: a character style may hold its name.
  void AvoidCharacterStyleName(NTxStyle& style, INTxHostStyle& existing);

  /// On a plain open: whether `existing` gives way, so that `style` is to be created. This may
  /// change the name and index of `style`.
  bool ResolveOpenNameConflict(NTxStyle& style, INTxHostStyle& existing);

  /// Null when the host refuses to create one.
  ComPtr<INTxHostStyle> GetOrCreateCompanionRunStyle(const NTxStyle& style, INTxHostStyle& owner);

 private:
  bool IsCreated(WStrView name) const;
  WStr MakeUniqueStyleName(WStrView base);
  bool FreeBuiltinName(WStrView name, INTxHostStyle& existing);
  ComPtr<INTxHostStyle> ReuseCompanion(const NTxStyle& style, ComPtr<INTxHostStyle> companion);
  ComPtr<INTxHostStyle> CreateCompanion(const NTxStyle& style, WStrView name);

  INTxStyleSheet& m_sheet;
  bool m_isPlainOpen;
  // The keys are case-folded, as the host's are.
  std::unordered_set<WStr> m_createdNames;
  std::unordered_map<WStr, size_t> m_lastNumbers;
};

/// `number` in decimal digits after `base`.
WStr MakeNumberedName(WStrView base, size_t number);

}  // namespace inlet
