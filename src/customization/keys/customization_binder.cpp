#include "customization/keys/customization_binder.h"

#include <array>
#include <charconv>

#include "customization/keys/command_names.h"
#include "framework/importer.h"
#include "platform/host/styles.h"
#include "platform/lum/features.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr uint32_t kApplyStyleName = 101;

// The first character of an ApplyStyleName argument: a built-in style's index follows in two
// characters, or a style's name.
constexpr char16_t kStyleByIndex = 1;
constexpr char16_t kStyleByName = 2;
constexpr size_t kIndexArgumentLength = 3;

constexpr uint32_t kModifierMask = 0xFF00;
constexpr uint32_t kKeyMask = 0x00FF;
constexpr int kModifierShift = 5;

constexpr int kSignificantDigits = 6;

/// How an allocated command's argument becomes what the host is given.
enum class ArgumentRule {
  StyleName,
  FontName,
  AutoTextName,
  FirstCode,
  Points20,
  HalfPoints,
  Same
};

struct CommandRule {
  KeyBindingType type;
  ArgumentRule rule;
};

constexpr EnumMap<WStrView, CommandRule> kCommandRules{
    {u"ApplyStyleName", {KeyBindingType::Style, ArgumentRule::StyleName}},
    {u"ApplyFontName", {KeyBindingType::Font, ArgumentRule::FontName}},
    {u"ApplyAutoTextName", {KeyBindingType::AutoText, ArgumentRule::AutoTextName}},
    {u"Columns", {KeyBindingType::Command, ArgumentRule::FirstCode}},
    {u"Shading", {KeyBindingType::Command, ArgumentRule::FirstCode}},
    {u"Borders", {KeyBindingType::Command, ArgumentRule::FirstCode}},
    {u"Color", {KeyBindingType::Command, ArgumentRule::FirstCode}},
    {u"Condensed", {KeyBindingType::Command, ArgumentRule::Points20}},
    {u"Expanded", {KeyBindingType::Command, ArgumentRule::Points20}},
    {u"FontSize", {KeyBindingType::Command, ArgumentRule::HalfPoints}},
    {u"Lowered", {KeyBindingType::Command, ArgumentRule::HalfPoints}},
    {u"Raised", {KeyBindingType::Command, ArgumentRule::HalfPoints}}};

constexpr double kPoints20Scale = 0.05;
constexpr double kHalfPointScale = 0.5;

/// As printf's "%g" writes it, whatever the locale.
Bstr FormatGeneral(double value) {
  std::array<char, 32> text{};
  const auto end = std::to_chars(text.data(), text.data() + text.size(), value,
                                 std::chars_format::general, kSignificantDigits)
                       .ptr;
  return Bstr(WStr(text.data(), end));
}

Bstr FormatDecimal(uint32_t value) {
  const std::string text = std::to_string(value);
  return Bstr(WStr(text.begin(), text.end()));
}

Bstr CommandName(const NDxKeyMapEntry& entry) {
  if (!entry.name.empty()) return Bstr(entry.name);
  Bstr name;
  if (entry.commandId != 0) LookupCommandName(entry.commandId, name);
  return name;
}

Bstr ScaledCode(WStrView argument, double scale) {
  const int32_t code = ParseTwoCharCode(argument);
  return code < 0 ? Bstr() : FormatGeneral(code * scale);
}

bool IsFullMode() {
  const int32_t full = lum::QueryFeatureState(lum::Feature::FullKeyBindings);
  return (full == 1 || full == 3) && lum::QueryFeatureState(lum::Feature::StyleKeysOnly) == 0;
}

uint32_t StyleShortcutKey(uint16_t primary) {
  return ((primary & kModifierMask) << kModifierShift) + (primary & kKeyMask);
}

}  // namespace

int32_t ParseTwoCharCode(WStrView characters) {
  if (characters.size() < 2) return -1;
  return (characters[0] & 0xFF) * 256 + (characters[1] & 0xFF);
}

void NTxCustomizationBinder::ImportKeymaps(const NDxCustomizationData& data) {
  if (m_importer.IsCancelled()) return;
  INTxHostDocument& document = m_importer.GetHostDocument();
  if (data.toolbars) {
    if (const auto host = GetService<INTxCustomizationHost>(document)) {
      host->SetToolbars(*data.toolbars);
    }
  }

  const bool isFull = IsFullMode();
  const auto host = GetService<INTxCustomizationHost>(document);
  ComPtr<INTxKeyTable> table;
  if (!host || Failed(host->GetKeyTable(INTxCustomizationHost::kDocumentKeyTable, table)) ||
      !table) {
    return;
  }
  for (const NDxKeyMapEntry& entry : data.entries) {
    if (isFull) {
      BindKeymapEntry(*table, entry);
    } else {
      BindStyleShortcutKey(entry);
    }
  }
}

void NTxCustomizationBinder::BindKeymapEntry(INTxKeyTable& table, const NDxKeyMapEntry& entry) {
  KeyBindingType type = KeyBindingType::Command;
  Bstr name;
  Bstr argument;
  switch (entry.kind) {
    case KeyMapKind::AllocatedCommand: {
      const Bstr command = CommandName(entry);
      if (command.View().empty()) return;
      const WStrView stored = entry.argument;
      const auto rule = Lookup(kCommandRules, command.View());
      if (rule) type = rule->type;
      switch (rule ? rule->rule : ArgumentRule::Same) {
        case ArgumentRule::StyleName:
          if (stored.starts_with(kStyleByIndex)) {
            if (stored.size() < kIndexArgumentLength) return;
            WStr styleName;
            if (const auto style = FindStyleByIndex(stored.substr(1, 2))) {
              if (Succeeded(style->GetName(styleName))) name = Bstr(styleName);
            }
          } else if (stored.starts_with(kStyleByName)) {
            name = Bstr(stored.substr(1));
          }
          break;
        case ArgumentRule::FontName:
        case ArgumentRule::AutoTextName: name = Bstr(stored); break;
        case ArgumentRule::FirstCode:
          if (!stored.empty()) argument = FormatDecimal(stored.front());
          break;
        case ArgumentRule::Points20: argument = ScaledCode(stored, kPoints20Scale); break;
        case ArgumentRule::HalfPoints: argument = ScaledCode(stored, kHalfPointScale); break;
        case ArgumentRule::Same:
          if (!stored.empty()) argument = Bstr(stored);
          break;
      }
      if (name.View().empty()) name = command;
      break;
    }
    case KeyMapKind::Command:
      // The command's own argument word is not the host's to see.
      name = CommandName(entry);
      if (!entry.argument.empty()) argument = Bstr(entry.argument);
      break;
    case KeyMapKind::Macro:
    case KeyMapKind::AddInMacro:
      type = KeyBindingType::Macro;
      name = Bstr(entry.name);
      break;
    case KeyMapKind::Character:
      type = KeyBindingType::Character;
      name = Bstr(entry.name);
      break;
  }
  if (name.View().empty()) return;
  table.AddKeyBinding(type, entry.primary, entry.secondary, name, argument, 0);
}

void NTxCustomizationBinder::BindStyleShortcutKey(const NDxKeyMapEntry& entry) {
  if (entry.kind != KeyMapKind::AllocatedCommand || entry.commandId != kApplyStyleName) return;
  const WStrView argument = entry.argument;
  ComPtr<INTxHostStyle> style;
  if (argument.starts_with(kStyleByIndex) && argument.size() >= kIndexArgumentLength) {
    style = FindStyleByIndex(argument.substr(1, 2));
  } else if (argument.starts_with(kStyleByName) && argument.size() >= 2) {
    style = FindStyleByName(argument.substr(1));
  }
  if (style) style->SetShortcutKey(StyleShortcutKey(entry.primary));
}

ComPtr<INTxHostStyle> NTxCustomizationBinder::FindStyleByIndex(WStrView code) {
  const auto index = static_cast<BuiltinStyle>(ParseTwoCharCode(code));
  const auto styles = GetService<INTxStyleSheet>(m_importer.GetHostDocument());
  ComPtr<INTxHostStyle> style;
  // Only a built-in index names a style: the one above them stands for every user style.
  if (!styles || !IsBuiltin(index) || Failed(styles->GetStyleByIndex(index, style))) return nullptr;
  return style;
}

ComPtr<INTxHostStyle> NTxCustomizationBinder::FindStyleByName(WStrView name) {
  const auto styles = GetService<INTxStyleSheet>(m_importer.GetHostDocument());
  ComPtr<INTxHostStyle> style;
  if (!styles || Failed(styles->FindStyleByName(name, style))) return nullptr;
  return style;
}

}  // namespace inlet
