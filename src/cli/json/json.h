// Writes JSON as it goes. A value of any type is written by an overload of `Write`, found at the
// place of use, so each topic adds those of its own types. One that a file keeps to itself is
// `static`: in an unnamed namespace the templates here would not find it.
#pragma once

#include <concepts>
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/os/text.h"

namespace inlet::host {
class Document;
}

namespace inlet::cli {

class Json {
 public:
  Json(std::ostream& out, const host::Document& document);
  ~Json();

  /// For values that refer to something else in the document.
  const host::Document& GetDocument() const { return *m_document; }
  /// Writes a part of the output that is about another document.
  template <std::invocable Content>
  void WithDocument(const host::Document& document, Content&& content) {
    const host::Document* outer = std::exchange(m_document, &document);
    content();
    m_document = outer;
  }

  /// json.Object([&] { json.Member("size", 3); });
  template <std::invocable Members>
  void Object(Members&& members) {
    StartObject();
    members();
    EndObject();
  }
  template <std::invocable Members>
  void Object(std::string_view key, Members&& members) {
    Key(key);
    Object(members);
  }

  template <std::invocable Items>
  void Array(Items&& items) {
    StartArray();
    items();
    EndArray();
  }
  template <std::invocable Items>
  void Array(std::string_view key, Items&& items) {
    Key(key);
    Array(items);
  }

  /// An array with an object for each item, which `members(item)` fills.
  template <class Items, class Members>
  void Objects(std::string_view key, const Items& items, Members&& members) {
    Array(key, [&] {
      for (const auto& item : items) Object([&] { members(item); });
    });
  }

  template <class T>
  void Member(std::string_view key, const T& value) {
    Key(key);
    Write(*this, value);
  }
  /// An absent value writes no member.
  template <class T>
  void Member(std::string_view key, const std::optional<T>& value) {
    if (value) Member(key, *value);
  }

  void Key(std::string_view key);
  void Null();
  void Bool(bool value);
  void Integer(int64_t value);
  void Number(double value);
  void String(std::string_view value);

 private:
  struct Writer;

  void StartObject();
  void EndObject();
  void StartArray();
  void EndArray();

  std::unique_ptr<Writer> m_writer;
  const host::Document* m_document;
};

template <class T>
void Write(Json& json, T value) requires std::is_arithmetic_v<T> || std::is_enum_v<T> {
  if constexpr (std::same_as<T, bool>) {
    json.Bool(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    json.Number(value);
  } else {
    json.Integer(static_cast<int64_t>(value));
  }
}

inline void Write(Json& json, const char* text) { json.String(text); }
inline void Write(Json& json, std::string_view text) { json.String(text); }
inline void Write(Json& json, WStrView text) { json.String(ToUtf8(text)); }

template <class T>
void Write(Json& json, T* object) requires std::is_class_v<T> {
  object ? Write(json, *object) : json.Null();
}

template <class T>
void Write(Json& json, std::span<T> items) {
  json.Array([&] {
    for (const T& item : items) Write(json, item);
  });
}

template <class T>
void Write(Json& json, const std::vector<T>& items) {
  Write(json, std::span(items));
}

}  // namespace inlet::cli
