// An optional value that lives on the heap, for records that are large or seldom present.
#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <utility>

namespace inlet::drawing {

/// Copies and compares by value, and costs one pointer while it is unset. Copies share one value
/// until one of them is edited, so that the many shapes of one look can keep a single copy.
template <class T>
class Boxed {
 public:
  Boxed() = default;
  Boxed(T value) : m_node(new Node{std::move(value)}) {}
  Boxed(const Boxed& other) noexcept : m_node(other.m_node) {
    if (m_node) m_node->uses.fetch_add(1, std::memory_order_relaxed);
  }
  Boxed(Boxed&& other) noexcept : m_node(std::exchange(other.m_node, nullptr)) {}
  ~Boxed() { Release(); }

  Boxed& operator=(Boxed other) noexcept {
    std::swap(m_node, other.m_node);
    return *this;
  }

  explicit operator bool() const { return m_node != nullptr; }
  const T& operator*() const { return m_node->value; }
  const T* operator->() const { return &m_node->value; }

  /// The value for writing, which no other copy sees; an unset one is first made with its
  /// defaults.
  T& Edit() {
    if (!m_node) {
      m_node = new Node{};
    } else if (m_node->uses.load(std::memory_order_acquire) != 1) {
      Boxed own(m_node->value);
      std::swap(m_node, own.m_node);
    }
    return m_node->value;
  }

  /// Whether both hold the very same value, and not merely an equal one.
  bool IsSharedWith(const Boxed& other) const { return m_node && m_node == other.m_node; }

  bool operator==(const Boxed& other) const {
    if (m_node == other.m_node) return true;
    return m_node && other.m_node && m_node->value == other.m_node->value;
  }

 private:
  struct Node {
    T value{};
    std::atomic<uint32_t> uses = 1;
  };

  void Release() noexcept {
    if (m_node && m_node->uses.fetch_sub(1, std::memory_order_acq_rel) == 1) delete m_node;
  }

  Node* m_node = nullptr;
};

}  // namespace inlet::drawing
