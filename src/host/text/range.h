// A range as the plug-in sees it: a note, a header, a bookmark, an anchor.
#pragma once

#include <memory>

#include "host/text/tracked_range.h"
#include "platform/host/equations.h"
#include "platform/host/ranges.h"

namespace inlet::host {

class Range : public ComObject<INTxHostRange> {
 public:
  explicit Range(TrackedRange extent) : m_extent(extent) {}

  HRESULT GetRange(TextRange& range) override;
  HRESULT GetProperties(lum::NPropertyBagRef& bag) override;
  HRESULT SetProperties(const lum::NPropertyBagRef& bag) override;
  HRESULT SetShape(INTxShapeLayout& layout) override;

  TextRange Get() const { return m_extent.Get(); }
  const Story& GetStory() const { return m_extent.GetStory(); }
  virtual lum::NPropertyBagRef GetBag() const {
    return m_extras ? m_extras->bag : lum::NPropertyBagRef();
  }
  /// Only the place of an equation has one.
  const INTxMathObject* GetObject() const { return m_extras ? m_extras->object.Get() : nullptr; }
  virtual INTxShapeLayout* GetShape() const { return m_extras ? m_extras->shape : nullptr; }

 protected:
  void ForgetBag() {
    if (m_extras) m_extras->bag = {};
  }

 private:
  friend class RangeCollection;

  /// What only some kinds of range have, so that the plain ones, one for each header, stay small.
  struct Extras {
    lum::NPropertyBagRef bag;
    INTxShapeLayout* shape = nullptr;  // the drawing layer owns it
    ComPtr<INTxMathObject> object;
  };

  Extras& GetExtras();

  TrackedRange m_extent;
  std::unique_ptr<Extras> m_extras;  // made when the first of them is given
};

/// The place of a shape in the text, which every one of them has: it holds its shape in place.
class AnchorRange final : public Range {
 public:
  using Range::Range;

  HRESULT SetShape(INTxShapeLayout& layout) override;
  INTxShapeLayout* GetShape() const override { return m_shape; }

 private:
  INTxShapeLayout* m_shape = nullptr;  // the drawing layer owns it
};

/// A range that also has the interfaces of one collection.
template <class... Interfaces>
class RangeWith : public Range, public Interfaces... {
 public:
  using Range::Range;

  HRESULT QueryInterface(const GUID& iid, void** out) final {
    *out = nullptr;
    ((*out = iid == Interfaces::kIid ? static_cast<Interfaces*>(this) : *out), ...);
    if (!*out) return Range::QueryInterface(iid, out);
    AddRef();
    return S_OK;
  }
  uint32_t AddRef() final { return Range::AddRef(); }
  uint32_t Release() final { return Range::Release(); }
};

}  // namespace inlet::host
