/*
 * Finds the parts that describe a package and reads them into plain values. FindPropertyParts goes
 * from any part to the package root and wraps what it finds there as typed parts. Their getters
 * parse the XML anew at each call, so a caller that needs the result twice should keep it.
 */
#include "platform/lum/properties/property_parts.h"

#include <initializer_list>

#include "platform/lum/xml/element.h"

namespace inlet::lum {
namespace {

using enum xml::Token;
using Type = CustomProperty::Type;

constexpr EnumMap<xml::Token, Type> kTypes{{vt_i4, Type::Integer},
                                           {vt_r8, Type::Real},
                                           {vt_bool, Type::Bool},
                                           {vt_lpwstr, Type::Text},
                                           {vt_filetime, Type::Time}};

PropertyTexts ReadTexts(const Part& part) {
  PropertyTexts texts;
  // Of two elements with the same token, the later replaces the text of the earlier.
  part.ReadChildren([&](const xml::Element& property) {
    texts[property.GetToken()] = FromUtf8(property.Text());
  });
  return texts;
}

CustomProperty ReadCustomProperty(const xml::Element& element) {
  CustomProperty property{.name = element.String(at_name),
                          .linkTarget = element.String(at_linkTarget)};
  // Only the first child is read, and its token gives the type: a vt_i4 that holds 7 becomes
  // Integer with the text "7", not yet a number. An unknown token becomes Other and keeps its
  // text. Without a child the value stays unset, which differs from an empty text.
  if (const auto first = element.begin(); first != element.end()) {
    const xml::Element& value = *first;
    property.value = {Lookup(kTypes, value.GetToken()).value_or(Type::Other),
                      FromUtf8(value.Text())};
  }
  return property;
}

/// Strict and Transitional packages spell some of these relationships differently.
template <class TypedPart>
std::optional<TypedPart> FindByKinds(const Part& root,
                                     std::initializer_list<std::string_view> kinds) {
  // The kinds are tried in the order given. The first that has a part decides, and only its first
  // part is used.
  for (const std::string_view kind : kinds) {
    if (const auto parts = root.GetRelatedParts(kind); !parts.empty()) {
      return TypedPart{parts.front()};
    }
  }
  return std::nullopt;
}

}  // namespace

PropertyTexts AppPart::GetAppPr() const { return ReadTexts(*this); }

PropertyTexts CorePart::GetCorePr() const { return ReadTexts(*this); }

std::vector<CustomProperty> CustomPart::GetCustomPrs() const {
  std::vector<CustomProperty> properties;
  ReadChildren([&](const xml::Element& child) {
    if (child.GetToken() == custom_property) properties.push_back(ReadCustomProperty(child));
  });
  return properties;
}

PropertyParts FindPropertyParts(const Part& part) {
  const Part root = part.GetPackageRoot();
  return {FindByKinds<AppPart>(root, {"extended-properties", "extendedProperties"}),
          FindByKinds<CorePart>(root, {"core-properties"}),
          FindByKinds<CustomPart>(root, {"custom-properties", "customProperties"}),
          !root.GetRelatedParts("thumbnail").empty()};
}

}  // namespace inlet::lum
