// Decides for each collected style whether the host keeps its own, has it overwritten or gets a new
// one, and writes the properties.
#pragma once

#include "formatting/styles/sheet/style_build.h"
#include "formatting/styles/sheet/style_names.h"

namespace inlet {

class StyleImport {
 public:
  explicit StyleImport(StyleBuild& build);

  void ApplyLatentStyles();
  void ImportStyles();

 private:
  /// The host style that a collected one goes to; `style` is null when the host refused it.
  struct Target {
    ComPtr<INTxHostStyle> style;
    bool takesProperties = true;
    bool keepsBase = false;
  };

  void ImportStyle(NTxStyle& style);
  bool ShouldImportStyle(INTxHostStyle* existing) const;
  void DropForeignBasedOn(NTxStyle& style) const;

  void ImportParagraphStyle(NTxStyle& style, INTxHostStyle* existing);
  void ImportCharacterStyle(NTxStyle& style, INTxHostStyle* existing);
  void ImportTableStyle(NTxStyle& style, INTxHostStyle* existing);
  void ImportCompanion(const NTxStyle& style, const Target& target);

  ComPtr<INTxHostStyle> FindHostStyle(const NTxStyle& style) const;
  INTxHostStyle* FindById(WStrView id, StyleType type) const;
  /// Whether `existing` is of the style's type, and the user's to keep.
  bool IsUsersVersion(const NTxStyle& style, INTxHostStyle* existing) const;
  bool GivesWay(NTxStyle& style, INTxHostStyle& existing);
  bool HostBaseDiffers(const NTxStyle& style, INTxHostStyle& existing) const;
  Target GetOrCreateHostStyle(NTxStyle& style);
  Target CreateHostStyle(const NTxStyle& style);

  void MapStyle(const NTxStyle& style, INTxHostStyle& hostStyle);
  void CommitStyle(const NTxStyle& style, const Target& target);

  StyleBuild& m_build;
  bool m_isPlainOpen;
  bool m_isRestricted;
  StyleNames m_names;
};

}  // namespace inlet
