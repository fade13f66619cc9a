// The owning BSTR: counted UTF-16 text, one pointer wide, that may hold zeros and may be null.
#pragma once

#include <memory>

#include "platform/os/text.h"

namespace inlet {

/// A null string reads as empty, but is not equal to an empty one.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(WStrView text) : m_text(std::make_unique<const WStr>(text)) {}
  Bstr(const Bstr& other) : Bstr(other ? Bstr(other.View()) : Bstr()) {}
  Bstr(Bstr&&) noexcept = default;

  Bstr& operator=(Bstr other) noexcept {
    m_text = std::move(other.m_text);
    return *this;
  }

  explicit operator bool() const { return m_text != nullptr; }
  WStrView View() const { return m_text ? WStrView(*m_text) : WStrView(); }

  bool operator==(const Bstr& other) const { return !*this == !other && View() == other.View(); }

 private:
  std::unique_ptr<const WStr> m_text;
};

}  // namespace inlet
