/*
 * Stores the parts of a theme as they are handed in and answers colour and line lookups from them.
 * The base styles may be absent, and the two lookups treat that differently.
 */
#include "host/theme/theme.h"

#include "host/call_gate.h"

namespace inlet::host {

HRESULT Theme::SetThemeName(WStrView name) {
  ADMIT_CALL();
  m_content.name = name;
  return S_OK;
}

HRESULT Theme::SetThemeBaseStyles(drawing::ThemeBaseStyles styles) {
  ADMIT_CALL();
  m_content.baseStyles = std::move(styles);
  return S_OK;
}

HRESULT Theme::SetThemeCustomColors(drawing::ThemeCustColorLst colors) {
  ADMIT_CALL();
  m_content.customColors = std::move(colors);
  return S_OK;
}

HRESULT Theme::SetObjectDefault(drawing::DefaultObjectKind kind,
                                drawing::ShapeProperties properties) {
  ADMIT_CALL();
  // A second call for the same kind replaces the first.
  m_content.objectDefaults[kind] = std::move(properties);
  return S_OK;
}

HRESULT Theme::AddExtraColorScheme(drawing::ExtraColorScheme scheme) {
  ADMIT_CALL();
  // Schemes pile up in the order of the calls, with no check for duplicates.
  m_content.extraColorSchemes.push_back(std::move(scheme));
  return S_OK;
}

HRESULT Theme::GetSchemeColorInterpreter(drawing::SchemeColorInterpreter& interpreter) {
  ADMIT_CALL();
  const auto& styles = m_content.baseStyles;
  // Without base styles the colours are default ones, and the call still succeeds.
  interpreter = {styles ? styles->colorScheme.colors : drawing::ThemeColors{}, m_content.mapping};
  return S_OK;
}

HRESULT Theme::GetLineStyle(drawing::Outline& line, uint32_t index) {
  ADMIT_CALL();
  if (!m_content.baseStyles) return E_FAIL;
  const std::vector<drawing::Outline>& lines = m_content.baseStyles->formatScheme.lines;
  // Indexes count from 1: with three lines, 3 gives `lines[2]`, while 0 and 4 are refused and
  // `line` stays as it was.
  if (index == 0 || index > lines.size()) return E_INVALIDARG;
  line = lines[index - 1];
  return S_OK;
}

}  // namespace inlet::host
