// A value of one of the automation types. It owns its text and its reference to an object.
#pragma once

#include <variant>

#include "platform/os/bstr.h"
#include "platform/os/unknown.h"

namespace inlet {

enum VARTYPE : uint16_t {
  VT_EMPTY = 0,
  VT_I4 = 3,
  VT_R8 = 5,
  VT_DATE = 7,
  VT_BSTR = 8,
  VT_DISPATCH = 9,
  VT_BOOL = 11,
  VT_VARIANT = 12,
  VT_UNKNOWN = 13,
  VT_UINT = 23,
  VT_BYREF = 0x4000,
};

/// An automation object.
struct IDispatch : IUnknown {
  static constexpr GUID kIid = "{00020400-0000-0000-C000-000000000046}"_guid;
};

/// Days since 30 December 1899; the fraction is the time of day.
struct OleDate {
  double days = 0;
  bool operator==(const OleDate&) const = default;
};

/// VT_UINT, wide enough to carry a pointer that the two sides have agreed on. It owns nothing.
struct PointerWord {
  void* pointer = nullptr;
  bool operator==(const PointerWord&) const = default;
};

/// VT_BYREF: the address of a value of `type` that stays with its owner.
struct ByRef {
  VARTYPE type = VT_EMPTY;
  void* address = nullptr;
  bool operator==(const ByRef&) const = default;
};

/// VARIANT value(Bstr(u"text")); if (const Bstr* text = value.Get<Bstr>()) ...
class VARIANT {
 public:
  using Value = std::variant<std::monostate, int32_t, double, OleDate, Bstr, ComPtr<IDispatch>,
                             bool, ComPtr<IUnknown>, PointerWord, ByRef>;

  VARIANT() = default;
  /// Takes only the types above, exactly: a pointer never turns into a bool.
  template <class T>
  explicit VARIANT(T value) requires(!std::same_as<T, VARIANT>)
      : m_value(std::in_place_type<T>, std::move(value)) {}

  VARTYPE Type() const {
    constexpr VARTYPE kTypes[] = {VT_EMPTY,    VT_I4,   VT_R8,      VT_DATE, VT_BSTR,
                                  VT_DISPATCH, VT_BOOL, VT_UNKNOWN, VT_UINT};
    if (const ByRef* reference = Get<ByRef>()) return VARTYPE(VT_BYREF | reference->type);
    return kTypes[m_value.index()];
  }

  /// The value, or null when it is of another type.
  template <class T>
  const T* Get() const {
    return std::get_if<T>(&m_value);
  }

  bool operator==(const VARIANT&) const = default;

 private:
  Value m_value;
};

}  // namespace inlet
