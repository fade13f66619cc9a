// Bullets and numbers of DrawingML text, as host lists: consecutive bulleted paragraphs of one text
// body share a list, whose nine levels reach the host when the list ends.
#pragma once

#include <map>

#include "platform/host/lists.h"
#include "platform/lum/dml/text_body.h"

namespace inlet {

class NTxDocumentImporter;
class NTxDrawingImportState;

/// Whether the paragraph has a bullet: an own a:buNone overrides an inherited one.
const dml::TextBullet* FindBullet(const dml::TextParaView& properties);

class NTxDmlBulletLists {
 public:
  explicit NTxDmlBulletLists(NTxDrawingImportState& state);
  NTxDmlBulletLists(const NTxDmlBulletLists&) = delete;
  NTxDmlBulletLists& operator=(const NTxDmlBulletLists&) = delete;
  ~NTxDmlBulletLists() { Flush(); }

  /// Gives a bulleted paragraph its list and level; any other paragraph ends the open list.
  void ApplyBullet(lum::NPropertyBagRef& paragraphBag, const dml::TextParaView& properties);
  /// Hands the open list's levels to the host.
  void Flush();

  /// The bag of a bulleted paragraph's mark, with the bullet's colour and size. `runSize` is the
  /// size that the paragraph's runs have by default, in hundredths of a point.
  lum::NPropertyBagRef MakeMarkBag(const dml::TextParaView& properties,
                                   const int32_t* runSize) const;

 private:
  struct Level {
    const dml::TextBullet* bullet = nullptr;
    const dml::BulletFont* font = nullptr;
  };
  struct OpenList {
    const dml::TextBullet* first = nullptr;
    ComPtr<INTxHostList> list;
    std::map<int32_t, Level> levels;
  };

  /// `list` is the one that takes the level.
  void FillLevel(int32_t index, const Level& level, INTxHostList& list, NTxListLevelRecord& record);
  void FillPictureBullet(int32_t index, const dml::TextBullet& bullet, INTxHostList& list,
                         NTxListLevelRecord& record);
  lum::NPropertyBagRef LevelRunBag(const dml::BulletFont* font);

  NTxDrawingImportState& m_state;
  NTxDocumentImporter& m_importer;
  ComPtr<INTxListService> m_service;
  std::optional<OpenList> m_open;
  // Every list of a body has the same nine paragraph bags, and they are shared, as is the run bag
  // of a level without a font of its own.
  std::array<lum::NPropertyBagRef, kListLevelCount> m_levelBags;
  lum::NPropertyBagRef m_plainRunBag;
};

}  // namespace inlet
