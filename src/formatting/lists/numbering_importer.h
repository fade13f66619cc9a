// Makes a host list of each numbering of the document when a paragraph or a style first names it.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "formatting/lists/level_looks.h"
#include "formatting/lists/picture_bullets.h"
#include "platform/host/lists.h"
#include "platform/lum/wml/numbering/numbering.h"

namespace inlet {

class NDxDocument;

class NTxNumberingImporter {
 public:
  explicit NTxNumberingImporter(NDxDocument& document);

  /// Sets the list and the level that `source` gives. A paragraph, unlike a style, also gets level
  /// 0 where nothing gives it one. Throws `tu_exception` for a numbering without abstract id.
  void ApplyNumbering(const wml::NumPr& source, bool isParagraph, lum::NPropertyBagRef& bag);

 private:
  struct Entry {
    int32_t id;
    const wml::Num* num;
    const wml::AbstractNum* abstract;  // null when the document does not have it
    bool isConverted = false;
    INTxHostList* list = nullptr;
  };

  using LevelOverrides = std::array<std::optional<NTxListLevelRecord>, kListLevelCount>;

  void ReadNumbering();
  Entry* FindEntry(int32_t numId);
  INTxHostList*& AbstractListOf(const wml::AbstractNum* abstract);
  void SetParagraphList(int32_t numId, lum::NPropertyBagRef& bag);
  INTxHostList* ConvertNumbering(const Entry& entry);
  INTxHostList* CreateAbstractList(const wml::AbstractNum* abstract,
                                   std::span<const NTxListLevelRecord> levels);
  std::vector<NTxListLevelRecord> ConvertAbstractLevels(const wml::AbstractNum& abstract);
  const wml::AbstractNum& FollowNumStyleLink(const wml::AbstractNum& abstract);
  INTxHostList* DeriveNumList(INTxHostList& base, const wml::Num& num,
                              const LevelOverrides& overrides);

  NDxDocument& m_document;
  ComPtr<INTxListService> m_service;
  bool m_isRead = false;
  int m_nesting = 0;  // numberings being converted, one within another
  wml::Numbering m_numbering;
  std::optional<PictureBullets> m_pictureBullets;  // once there is a numbering part
  LevelLooks m_looks;
  std::vector<Entry> m_entries;  // by numbering id, the first of each
  /// By the place of the abstract numbering in the part, and last for those that are missing.
  std::vector<INTxHostList*> m_abstractLists;
};

}  // namespace inlet
