// The implementation of IUnknown that counted objects share.
#pragma once

#include <atomic>

#include "platform/os/unknown.h"

namespace inlet {

/// A reference count that starts at 1. Its sole holder pays for no atomic write.
class RefCount {
 public:
  uint32_t Increment() { return m_count.fetch_add(1, std::memory_order_relaxed) + 1; }
  /// Returns the references that are left.
  uint32_t Decrement() {
    return IsShared() ? m_count.fetch_sub(1, std::memory_order_acq_rel) - 1 : 0;
  }
  bool IsShared() const { return m_count.load(std::memory_order_acquire) != 1; }

 private:
  std::atomic<uint32_t> m_count{1};
};

/// Implements the listed interfaces' IUnknown. Objects are made by `MakeCom`.
template <class First, class... Rest>
class ComObject : public First, public Rest... {
 public:
  ComObject(const ComObject&) = delete;
  ComObject& operator=(const ComObject&) = delete;

  HRESULT QueryInterface(const GUID& iid, void** out) override {
    *out = nullptr;
    if (iid == IUnknown::kIid) {
      *out = Unknown();
    } else if (!(Answer<First>(iid, out) || ... || Answer<Rest>(iid, out))) {
      return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }

  uint32_t AddRef() override { return m_references.Increment(); }

  uint32_t Release() override {
    const uint32_t left = m_references.Decrement();
    if (left == 0) delete this;
    return left;
  }

  /// The object's identity, also where several interfaces make the plain conversion ambiguous.
  IUnknown* Unknown() { return static_cast<First*>(this); }

  static constexpr std::array<GUID, 1 + sizeof...(Rest)> kInterfaceIds{First::kIid, Rest::kIid...};

 protected:
  ComObject() = default;
  virtual ~ComObject() = default;

 private:
  template <class I>
  bool Answer(const GUID& iid, void** out) {
    if (iid == I::kIid) *out = static_cast<I*>(this);
    return *out != nullptr;
  }

  RefCount m_references;
};

template <class T, class... Arguments>
ComPtr<T> MakeCom(Arguments&&... arguments) {
  return ComPtr<T>::Adopt(new T(std::forward<Arguments>(arguments)...));
}

}  // namespace inlet
