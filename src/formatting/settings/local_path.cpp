#include "formatting/settings/local_path.h"

#include <charconv>

#include "framework/ooxml_document.h"

namespace inlet {
namespace {

/// In bytes, with the zero that ends it.
constexpr size_t kMaxPath = 260;

constexpr WStrView kFilePrefixes[]{u"file:///", uR"(file:\\\)"};

/// The byte of the escape that `text` starts with, if it does.
std::optional<char> ReadEscape(std::string_view text) {
  if (text.size() < 3 || text.front() != '%') return std::nullopt;
  uint8_t byte = 0;
  const char* const end = text.data() + 3;
  if (std::from_chars(text.data() + 1, end, byte, 16).ptr != end) return std::nullopt;
  return static_cast<char>(byte);
}

std::string DecodePercentEscapes(std::string_view text) {
  std::string decoded;
  while (!text.empty()) {
    const auto escaped = ReadEscape(text);
    decoded += escaped.value_or(text.front());
    text.remove_prefix(escaped ? 3 : 1);
  }
  return decoded;
}

WStrView WithoutFilePrefix(WStrView target) {
  for (const WStrView prefix : kFilePrefixes) {
    if (target.starts_with(prefix)) return target.substr(prefix.size());
  }
  return target;
}

}  // namespace

WStr GetRelationshipLocalPath(const NOoxmlDocumentBase& document, WStrView id) {
  const lum::Part* part = document.GetCurrentPart();
  const lum::Relationship* relationship = part ? part->FindRelationship(id) : nullptr;
  if (!relationship) return {};

  const WStrView path = WithoutFilePrefix(relationship->target);
  const std::string decoded = DecodePercentEscapes(ToUtf8(path));
  // A path that is cut short names another file.
  const bool wouldBeCut = decoded.size() >= kMaxPath || decoded.find('\0') != std::string::npos;
  return wouldBeCut ? WStr(path) : FromUtf8(decoded);
}

}  // namespace inlet
