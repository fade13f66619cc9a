// A range as the plug-in sees it: a note, a header, a bookmark, an anchor.
#pragma once

#include "host/text/tracked_range.h"
#include "platform/host/ranges.h"

namespace inlet::host {

class Range final : public ComObject<INTxHostRange> {
 public:
  explicit Range(TrackedRange extent) : m_extent(extent) {}

  HRESULT GetRange(TextRange& range) override;
  HRESULT GetProperties(lum::NPropertyBagRef& bag) override;
  HRESULT SetProperties(const lum::NPropertyBagRef& bag) override;
  HRESULT SetShape(INTxShapeLayout& layout) override;

  TextRange Get() const { return m_extent.Get(); }
  const Story& GetStory() const { return m_extent.GetStory(); }
  const lum::NPropertyBagRef& GetBag() const { return m_bag; }

 private:
  friend class RangeCollection;

  TrackedRange m_extent;
  lum::NPropertyBagRef m_bag;
  INTxShapeLayout* m_shape = nullptr;  // the drawing layer owns it
};

}  // namespace inlet::host
