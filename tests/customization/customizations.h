// Customizations parts, for the tests of key maps and toolbars.
#pragma once

#include <QByteArray>

#include "platform/lum/features.h"
#include "platform/os/scope_exit.h"
#include "support/package.h"

namespace inlet::test {

inline constexpr const char* kCustomizationsPart = "word/customizations.xml";

/// The content of a wne:tcg in the customizations part of `package`.
inline Package WithCustomizations(Package package, std::string_view content) {
  return package.File(kCustomizationsPart, Root("wne:tcg", content))
      .Link("tcg", "http://schemas.microsoft.com/office/2006/relationships/keyMapCustomizations",
            "customizations.xml");
}

/// What an allocated command stores: Base64 of the UTF-16LE text.
inline std::string Argument(std::u16string_view text) {
  const QByteArray bytes(reinterpret_cast<const char*>(text.data()),
                         static_cast<int>(text.size() * 2));
  return bytes.toBase64().toStdString();
}

/// Binds key maps in full for a scope.
class FullKeyBindings {
 public:
  FullKeyBindings() { lum::SetFeatureState(lum::Feature::FullKeyBindings, 1); }
  FullKeyBindings(const FullKeyBindings&) = delete;
  FullKeyBindings& operator=(const FullKeyBindings&) = delete;
  ~FullKeyBindings() { lum::SetFeatureState(lum::Feature::FullKeyBindings, 0); }
};

}  // namespace inlet::test
