// The main part of a word-processing package, from which all its other parts are reached.
#pragma once

#include "platform/lum/wml/story_reader.h"

namespace inlet::dml {
struct ThemePart;
}

namespace inlet::wml {

struct WmlFontTablePart;
struct WmlNumberingPart;
struct WmlCommentsPart;
struct WmlCustomizationsPart;
struct WmlEndnotesPart;
struct WmlFootnotesPart;
struct WmlSettingsPart;
struct WmlStylesPart;
struct VbaProjectPart;

struct WordMainPart : WmlPart {
  static constexpr std::string_view kRelationship = "officeDocument";

  std::optional<WmlFontTablePart> GetFontTablePart() const;
  std::optional<WmlNumberingPart> GetNumberingPart() const;
  std::optional<WmlCommentsPart> GetCommentsPart() const;
  std::optional<WmlCustomizationsPart> GetCustomizationsPart() const;
  std::optional<WmlEndnotesPart> GetEndnotesPart() const;
  std::optional<WmlFootnotesPart> GetFootnotesPart() const;
  std::optional<WmlSettingsPart> GetSettingsPart() const;
  std::optional<WmlStylesPart> GetStylesPart() const;
  /// None unless the id leads to a header or a footer.
  std::optional<WmlPart> GetHeaderFooterPart(WStrView relationshipId) const;

  /// The main part of the glossary document, which has settings, fonts and styles of its own.
  std::optional<WordMainPart> GetGolossaryMainPart() const {
    const std::vector<Part> parts = GetRelatedParts("glossaryDocument");
    if (parts.empty()) return std::nullopt;
    return WordMainPart{{parts.front()}};
  }
  std::optional<dml::ThemePart> GetThemePart() const;
  std::optional<VbaProjectPart> GetVbaProjectPart() const;

  /// Whether the content type is that of a document or a template with macros.
  bool IsMacroEnabled() const;
};

}  // namespace inlet::wml
