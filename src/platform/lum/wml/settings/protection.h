// w:writeProtection and w:documentProtection, with the hashes of their passwords.
#pragma once

#include <cstdint>
#include <optional>

#include "platform/os/text.h"

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

struct WmlWriteProtInfo {
  std::optional<WStr> hash;  // in Base64, as is the salt
  std::optional<WStr> salt;
  std::optional<uint32_t> spinCount;
  std::optional<WStr> algorithmSid;
  std::optional<WStr> providerType;
  std::optional<bool> isReadOnlyRecommended;
};

/// The changes that stay allowed.
enum class EditRestriction { None, ReadOnly, Comments, Unknown, TrackedChanges, Forms };

struct WmlDocProtInfo {
  std::optional<EditRestriction> edit;
  std::optional<bool> enforcement;
  std::optional<bool> formatting;
  WmlWriteProtInfo password;
};

WmlWriteProtInfo ReadWriteProtection(const xml::Element& element);
WmlDocProtInfo ReadDocumentProtection(const xml::Element& element);

}  // namespace inlet::wml
