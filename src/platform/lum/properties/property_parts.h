// The parts that describe a package as a whole: its core, extended and custom properties.
#pragma once

#include <map>

#include "platform/lum/package/part.h"
#include "platform/lum/xml/token.h"

namespace inlet::lum {

/// The text of each property, by the name of its element.
using PropertyTexts = std::map<xml::Token, WStr>;

struct CustomProperty {
  enum class Type { Other, Integer, Real, Bool, Text, Time };

  struct Value {
    Type type;
    WStr text;
  };

  std::optional<WStr> name;
  std::optional<Value> value;
  /// The bookmark whose text the value follows.
  std::optional<WStr> linkTarget;
};

// A damaged part gives what came before the damage.

struct AppPart : Part {
  PropertyTexts GetAppPr() const;
};

struct CorePart : Part {
  PropertyTexts GetCorePr() const;
};

struct CustomPart : Part {
  std::vector<CustomProperty> GetCustomPrs() const;
};

struct PropertyParts {
  std::optional<AppPart> app;
  std::optional<CorePart> core;
  std::optional<CustomPart> custom;
  bool hasThumbnail = false;
};

/// Those of the package that `part` is in.
PropertyParts FindPropertyParts(const Part& part);

}  // namespace inlet::lum
