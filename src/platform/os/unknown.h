// The root of every counted interface, and the one smart pointer that holds such interfaces.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <utility>

#include "platform/os/guid.h"
#include "platform/os/hresult.h"

namespace inlet {

/// An interface that can be asked for by id declares its own `kIid`.
struct IUnknown {
  static constexpr GUID kIid = "{00000000-0000-0000-C000-000000000046}"_guid;

  virtual HRESULT QueryInterface(const GUID& iid, void** out) = 0;
  virtual uint32_t AddRef() = 0;
  virtual uint32_t Release() = 0;

 protected:
  ~IUnknown() = default;
};

/// Owns one reference. Made from a raw pointer it adds that reference; `Adopt` takes one over.
template <class T>
class ComPtr {
 public:
  ComPtr() = default;
  ComPtr(T* object) : m_object(object) {
    if (m_object) m_object->AddRef();
  }
  ComPtr(const ComPtr& other) : ComPtr(other.m_object) {}
  ComPtr(ComPtr&& other) noexcept : m_object(other.Detach()) {}
  template <class U>
  ComPtr(ComPtr<U> other) requires std::convertible_to<U*, T*> : m_object(other.Detach()) {}
  ~ComPtr() {
    if (m_object) m_object->Release();
  }

  ComPtr& operator=(ComPtr other) noexcept {
    std::swap(m_object, other.m_object);
    return *this;
  }

  static ComPtr Adopt(T* object) {
    ComPtr result;
    result.m_object = object;
    return result;
  }

  /// Gives up the reference without releasing it.
  [[nodiscard]] T* Detach() { return std::exchange(m_object, nullptr); }

  T* Get() const { return m_object; }
  T* operator->() const { return m_object; }
  T& operator*() const { return *m_object; }
  explicit operator bool() const { return m_object != nullptr; }
  bool operator==(const ComPtr&) const = default;

 private:
  T* m_object = nullptr;
};

/// The interface `I` of an object; null when the object is null or does not have it.
template <class I>
ComPtr<I> Query(IUnknown* object) {
  static_assert(std::same_as<I, IUnknown> || I::kIid != IUnknown::kIid, "declare a kIid");
  void* result = nullptr;
  if (!object || Failed(object->QueryInterface(I::kIid, &result))) return nullptr;
  return ComPtr<I>::Adopt(static_cast<I*>(result));
}

}  // namespace inlet
