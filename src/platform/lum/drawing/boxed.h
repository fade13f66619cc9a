// An optional value that lives on the heap, for records that are large or seldom present.
#pragma once

#include <memory>

namespace inlet::drawing {

/// Copies and compares by value, and costs one pointer while it is unset.
template <class T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(T value) : m_value(std::make_unique<T>(std::move(value))) {}
  Boxed(const Boxed& other) : m_value(other ? std::make_unique<T>(*other) : nullptr) {}
  Boxed(Boxed&&) noexcept = default;

  Boxed& operator=(Boxed other) noexcept {
    m_value.swap(other.m_value);
    return *this;
  }

  explicit operator bool() const { return m_value != nullptr; }
  const T& operator*() const { return *m_value; }
  const T* operator->() const { return m_value.get(); }

  /// The value for writing; an unset one is first made with its defaults.
  T& Edit() {
    if (!m_value) m_value = std::make_unique<T>();
    return *m_value;
  }

  bool operator==(const Boxed& other) const {
    return m_value && other ? *m_value == *other : m_value == other.m_value;
  }

 private:
  std::unique_ptr<T> m_value;
};

}  // namespace inlet::drawing
