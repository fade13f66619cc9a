// The document's theme, and the mapping through which its text and shapes use the theme's colours.
#pragma once

#include <map>

#include "platform/host/theme.h"
#include "platform/os/com_object.h"

namespace inlet::host {

// Gathers what an import sets through the host's theme interface into one record. The record is
// read through a const reference, and only the colour mapping is also handed out for change in
// place.
class Document;

class Theme final : public ComObject<INTxHostDrawingDocument, INTxHostTheme> {
 public:
  /// Only what an import has set.
  struct Content {
    // Empty optional means no name was set, which differs from a name of no characters.
    std::optional<WStr> name;
    std::optional<drawing::ThemeBaseStyles> baseStyles;
    // Holds at most one set of properties per kind.
    std::map<drawing::DefaultObjectKind, drawing::ShapeProperties> objectDefaults;
    std::vector<drawing::ExtraColorScheme> extraColorSchemes;
    drawing::ThemeCustColorLst customColors;
    drawing::SchemeColorMapping mapping;
  };

  explicit Theme(Document& /*document*/) {}

  HRESULT SetThemeName(WStrView name) override;
  HRESULT SetThemeBaseStyles(drawing::ThemeBaseStyles styles) override;
  HRESULT SetThemeCustomColors(drawing::ThemeCustColorLst colors) override;
  HRESULT SetObjectDefault(drawing::DefaultObjectKind kind,
                           drawing::ShapeProperties properties) override;
  HRESULT AddExtraColorScheme(drawing::ExtraColorScheme scheme) override;
  HRESULT GetSchemeColorInterpreter(drawing::SchemeColorInterpreter& interpreter) override;
  HRESULT GetLineStyle(drawing::Outline& line, uint32_t index) override;

  const Content& GetContent() const { return m_content; }
  // Points into `m_content`, so writes show in `GetContent` at once and the reference must not
  // outlive the theme.
  drawing::SchemeColorMapping& GetMapping() { return m_content.mapping; }

 private:
  Content m_content;
};

}  // namespace inlet::host
