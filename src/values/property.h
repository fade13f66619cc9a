// Property ids with the type of their value, and the templates that sets of them make.
#pragma once

#include <array>
#include <span>
#include <stdexcept>
#include <type_traits>

#include "values/ref_counted_block.h"

namespace inlet {

/// Bits 28-31 are the kind of value, bits 16-27 the property set, bits 0-15 the index in the set.
using PropertyId = uint32_t;

/// A number zero-extended from 32 bits, or a pointer.
using PropertyValue = uintptr_t;

using Flag = bool;

enum class ValueKind { Plain, Block, Interface, Unstorable };

constexpr uint32_t IndexOf(PropertyId id) { return id & 0xFFFF; }

constexpr ValueKind KindOf(PropertyId id) {
  switch (id >> 28) {
    case 0x0:
    case 0xF: return ValueKind::Block;
    case 0xA:
    case 0xB: return ValueKind::Interface;
    case 0x9:
    case 0xC:
    case 0xD:
    case 0xE: return ValueKind::Plain;
    default: return ValueKind::Unstorable;
  }
}

/// How values of type `T` are kept in a slot. `Input` is what is written and `View` what is read;
/// `Encode` gives something that keeps the value alive until the bag has its own reference.
/// This primary form is for records, which are kept byte for byte and may be null.
template <class T>
struct PropertyCodec {
  static_assert(std::is_trivially_copyable_v<T>);
  static constexpr ValueKind kKind = ValueKind::Block;
  using Input = const T&;
  using View = const T*;

  static auto Encode(const T& record) {
    return lum::RefCountedBlock::Create(std::as_bytes(std::span(&record, 1)));
  }
  static View Decode(PropertyValue value) {
    const auto* block = reinterpret_cast<const lum::RefCountedBlock*>(value);
    if (!block || block->Bytes().size() != sizeof(T)) return nullptr;
    return reinterpret_cast<const T*>(block->Bytes().data());
  }
};

/// Flags, numbers and enumerations.
template <class T>
requires std::is_integral_v<T> || std::is_enum_v<T>
struct PropertyCodec<T> {
  static_assert(sizeof(T) <= sizeof(uint32_t));
  static constexpr ValueKind kKind = ValueKind::Plain;
  using Input = T;
  using View = T;

  static constexpr PropertyValue Encode(T value) { return static_cast<uint32_t>(value); }
  static constexpr T Decode(PropertyValue value) {
    return static_cast<T>(static_cast<uint32_t>(value));
  }
};

/// An object that the host keeps alive; the bag holds no reference to it.
template <class T>
struct PropertyCodec<T*> {
  static constexpr ValueKind kKind = ValueKind::Plain;
  using Input = T*;
  using View = T*;

  static PropertyValue Encode(T* object) { return reinterpret_cast<PropertyValue>(object); }
  static T* Decode(PropertyValue value) { return reinterpret_cast<T*>(value); }
};

/// An object to which the bag holds a reference.
template <class T>
struct PropertyCodec<ComPtr<T>> {
  static constexpr ValueKind kKind = ValueKind::Interface;
  using Input = T*;
  using View = T*;

  static PropertyValue Encode(T* object) {
    return reinterpret_cast<PropertyValue>(static_cast<IUnknown*>(object));
  }
  static T* Decode(PropertyValue value) {
    return static_cast<T*>(reinterpret_cast<IUnknown*>(value));
  }
};

/// Any number of records in one block.
template <class T>
struct PropertyCodec<T[]> {
  static constexpr ValueKind kKind = ValueKind::Block;
  using Input = std::span<const T>;
  using View = std::span<const T>;

  static auto Encode(Input records) { return lum::RefCountedBlock::Create(std::as_bytes(records)); }
  static View Decode(PropertyValue value) {
    const auto* block = reinterpret_cast<const lum::RefCountedBlock*>(value);
    if (!block) return {};
    return {reinterpret_cast<const T*>(block->Bytes().data()), block->Bytes().size() / sizeof(T)};
  }
};

template <>
struct PropertyCodec<WStr> {
  static constexpr ValueKind kKind = ValueKind::Block;
  using Input = WStrView;
  using View = WStrView;

  static auto Encode(WStrView text) { return lum::CreateRefCountedString(text); }
  static WStrView Decode(PropertyValue value) {
    const auto units = PropertyCodec<char16_t[]>::Decode(value);
    return units.empty() ? WStrView() : WStrView(units.data(), units.size() - 1);
  }
};

/// What a template knows of one index. An index without a name is unused and takes no value.
struct PropertyInfo {
  static constexpr PropertyId kUnused = 0x1000FFFF;

  PropertyId id = kUnused;
  const char* name = nullptr;
  PropertyValue defaultValue = 0;
};

/// The one place where a property's id, type, printed name and default are written.
template <class T>
struct Property : PropertyInfo {
  using Codec = PropertyCodec<T>;

  consteval Property(PropertyId propertyId, const char* printedName, int64_t defaultNumber = 0)
      : PropertyInfo{propertyId, printedName, static_cast<uint32_t>(defaultNumber)} {
    if (KindOf(id) != Codec::kKind) throw std::logic_error("the id's kind does not fit the type");
  }

  template <class Enum>
  consteval Property(PropertyId propertyId, const char* printedName,
                     Enum defaultName) requires std::is_enum_v<Enum> && std::same_as<Enum, T>
      : Property(propertyId, printedName, static_cast<int64_t>(defaultName)) {}
};

template <class T>
using PropertyInput = typename PropertyCodec<T>::Input;
template <class T>
using PropertyView = typename PropertyCodec<T>::View;

/// The kind and default of each index of one property set. Templates outlive every bag.
struct NPropertyBagTemplate {
  std::span<const PropertyInfo> entries;
};

/// The properties of one set: the source of its template, and what a printer walks.
template <const auto&... kProperties>
struct PropertySet {
  template <const auto&... kMore>
  using With = PropertySet<kProperties..., kMore...>;

  template <class Visitor>
  static void ForEach(Visitor&& visit) {
    (visit(kProperties), ...);
  }

  template <size_t kCount>
  static const NPropertyBagTemplate& Template() {
    static constexpr auto kEntries = MakeEntries<kCount>();
    static constexpr NPropertyBagTemplate kTemplate{kEntries};
    return kTemplate;
  }

 private:
  template <size_t kCount>
  static constexpr std::array<PropertyInfo, kCount> MakeEntries() {
    std::array<PropertyInfo, kCount> entries{};
    for (const PropertyInfo& property : std::array<PropertyInfo, sizeof...(kProperties)>{
             static_cast<const PropertyInfo&>(kProperties)...}) {
      PropertyInfo& entry = entries.at(IndexOf(property.id));
      if (entry.name) throw std::logic_error("two properties share an index");
      entry = property;
    }
    return entries;
  }
};

}  // namespace inlet
