// The host has no table objects: a table is a run of paragraphs whose marks say how deep they
// stand and which of them end a cell or a row. The paragraph context leaves those marks as the
// table import tells it of each start and end.
#pragma once

#include <memory>
#include <unordered_map>

#include "framework/story_context.h"
#include "platform/host/host_switch.h"
#include "platform/host/text.h"
#include "platform/lum/atom.h"
#include "values/bag_pool.h"
#include "values/repeated_change.h"

namespace inlet {

class NTxDocumentImporter;
class NTxPendingParagraph;

class NTxBaseParaContext {
 public:
  explicit NTxBaseParaContext(NTxDocumentImporter& importer);
  NTxBaseParaContext(const NTxBaseParaContext&) = delete;
  NTxBaseParaContext& operator=(const NTxBaseParaContext&) = delete;
  virtual ~NTxBaseParaContext() = default;

  virtual void OnTableStart(NTxStoryContext& story, const lum::NPropertyBagRef& tableBag);
  virtual void OnTableEnd(NTxStoryContext& story);
  virtual void OnRowStart(NTxStoryContext& story, const lum::NPropertyBagRef& rowBag);
  virtual void OnRowEnd(NTxStoryContext& story, NTxPendingParagraph& rowEnd);
  virtual void OnCellStart(NTxStoryContext& story, lum::NPropertyBagRef cellBag);
  /// `cellStart` is where the story stood when the cell began.
  void OnCellEnd(NTxStoryContext& story, Position cellStart);

 protected:
  NTxDocumentImporter& m_importer;

 private:
  bool MarkCellEnd(NTxStoryContext& story, Position cellStart);
  void UnmarkCellEnd(NTxStoryContext& story, const NTxCellEndMark& mark);
  void SplitAtInsertionPoint(NTxStoryContext& story);
  lum::NPropertyBagRef PrepareCellBag(lum::NPropertyBagRef bag);

  /// The bags that a row keeps of a cell: its own and its former one, null without a change.
  struct PreparedCell {
    lum::NPropertyBagRef source;  // of a kept one: holds the storage that finds it, unreused
    lum::NPropertyBagRef present;
    lum::NPropertyBagRef former;
  };
  PreparedCell PrepareCell(lum::NPropertyBagRef present);

  ComPtr<lum::INDataLayer> m_dataLayer;
  ComPtr<INTxHostSwitch> m_hostSwitch;
  BagPool m_cellBags;
  /// By the storage of the bag that the table import gives, which gives alike cells one bag.
  std::unordered_map<const lum::NPropertyBag*, PreparedCell> m_preparedCells;
  RepeatedChange m_cellEnds;
};

/// The context that the import's mode asks for.
std::unique_ptr<NTxBaseParaContext> MakeParaContext(NTxDocumentImporter& importer);

}  // namespace inlet
