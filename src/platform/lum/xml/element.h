// The light tree that the parser builds for one block of a part. It lives in the parser's arena
// and is gone once the block is read, so models copy what they keep.
#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "platform/lum/xml/token.h"
#include "platform/lum/xml/values.h"
#include "platform/os/enum_map.h"
#include "platform/os/text.h"

namespace inlet::xml {

/// A name as the file spells it, for the few readers that keep markup that they do not know.
struct Name {
  std::string_view namespaceUri;
  std::string_view prefix;
  std::string_view localName;
  Token token = Token::Unknown;
};

struct Attribute {
  const Name* name;
  const char* data;
  uint32_t size;
  Token token;

  std::string_view Value() const { return {data, size}; }
};

/// A loop over an element visits its children.
class Element {
 public:
  class Iterator {
   public:
    explicit Iterator(const Element* element) : m_element(element) {}
    const Element& operator*() const { return *m_element; }
    void operator++() { m_element = m_element->m_next; }
    bool operator==(const Iterator&) const = default;

   private:
    const Element* m_element;
  };

  Iterator begin() const { return Iterator(m_firstChild); }
  Iterator end() const { return Iterator(nullptr); }

  Token GetToken() const { return m_name->token; }
  const Name& GetName() const { return *m_name; }
  std::span<const Attribute> Attributes() const { return {m_attributes, m_attributeCount}; }

  /// The UTF-8 character data before the first child. What follows a child is itself a child,
  /// with the token `Characters`, unless it is only white space.
  std::string_view Text() const { return {m_text, m_textSize}; }

  /// The first child with that name, or null.
  const Element* Child(Token token) const;

  // The value of an attribute; absent when the attribute is missing or its value is bad.

  std::optional<std::string_view> Value(Token attribute) const {
    for (const Attribute& candidate : Attributes()) {
      if (candidate.token == attribute) return candidate.Value();
    }
    return std::nullopt;
  }
  std::optional<WStr> String(Token attribute) const;
  std::optional<bool> Bool(Token attribute) const;
  std::optional<int32_t> Int(Token attribute) const;
  std::optional<int64_t> Int64(Token attribute) const;
  std::optional<double> Number(Token attribute) const;
  std::optional<uint32_t> Hex(Token attribute) const;
  std::optional<int32_t> Measure(Token attribute, Unit unit) const;
  std::optional<int32_t> Twips(Token attribute) const { return Measure(attribute, Unit::Twip); }
  std::optional<int64_t> Emu(Token attribute) const;
  /// In units of which `whole` make 100%.
  std::optional<int32_t> Percentage(Token attribute, int32_t whole) const;

  /// The value of an on/off element, which is on when it lacks the attribute.
  std::optional<bool> OnOff(Token attribute = Token::w_val) const;

  template <class T, size_t kSize>
  std::optional<T> Enum(Token attribute, const Mapping<std::string_view, T> (&names)[kSize]) const {
    const auto value = Value(attribute);
    return value ? Lookup(names, *value) : std::nullopt;
  }

  /// For an enumeration in which every spelling that `names` lacks means `other`.
  template <class T, size_t kSize>
  std::optional<T> Enum(Token attribute, const Mapping<std::string_view, T> (&names)[kSize],
                        T other) const {
    const auto value = Value(attribute);
    if (!value) return std::nullopt;
    return Lookup(names, *value).value_or(other);
  }

 private:
  friend class TreeBuilder;
  friend class BlockRecording;

  const Name* m_name = nullptr;
  const Element* m_firstChild = nullptr;
  const Element* m_next = nullptr;
  const Attribute* m_attributes = nullptr;
  const char* m_text = nullptr;
  uint32_t m_attributeCount = 0;
  uint32_t m_textSize = 0;
};

}  // namespace inlet::xml
