/*
 * Writes the document's theme as the member "theme": base styles, colour mapping, object defaults,
 * extra colour schemes and custom colours. WriteTheme sets the order, and the Write overloads
 * above it give each theme type its form. Colour slots are named by their index in
 * kSchemeColorNames, which the colour schemes and the mappings share, so the same slot has the
 * same name in both.
 */
#include "cli/json/theme.h"

#include "cli/json/drawing/values.h"
#include "host/document.h"
#include "host/theme/theme.h"
#include "platform/lum/drawing/color_helper.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {

using namespace drawing;

/// In the order of `SchemeColor`.
constexpr std::array<std::string_view, kMappedColorCount + 1> kSchemeColorNames{
    "dark1",       "light1",  "dark2",       "light2",  "accent1",    "accent2",
    "accent3",     "accent4", "accent5",     "accent6", "hyperlink",  "followedHyperlink",
    "background1", "text1",   "background2", "text2",   "placeholder"};

// WriteTheme dereferences the lookup in this table, so each kind that can occur in objectDefaults
// needs an entry.
constexpr EnumMap<DefaultObjectKind, std::string_view> kObjectNames{
    {DefaultObjectKind::Shape, "shape"},
    {DefaultObjectKind::Line, "line"},
    {DefaultObjectKind::Text, "text"}};

/// A colour that is more than a plain value also shows the value that it comes to.
static void WriteThemeColor(Json& json, std::string_view key, const Color& color) {
  json.Object(key, [&] {
    WriteColorMembers(json, color);
    // A plain Rgb base without transforms already shows its value and gets no "resolved". An Rgb
    // base with one transform, or a base of another kind, does get it, because the value then has
    // to be worked out.
    if (!std::holds_alternative<Color::Rgb>(color.base) || !color.transforms.empty()) {
      WriteRgb(json, "resolved", ColorHelper::pack(color.toRgb({})));
    }
  });
}

static void Write(Json& json, const ColorScheme& scheme) {
  json.Object([&] {
    json.Member("name", scheme.name);
    // The index in the scheme is also the index of the name: slot 0 is "dark1", slot 4 is
    // "accent1". Null colours are skipped but still count, so later names do not shift.
    for (size_t i = 0; i < scheme.colors.size(); ++i) {
      if (!scheme.colors[i].isNull()) WriteThemeColor(json, kSchemeColorNames[i], scheme.colors[i]);
    }
  });
}

static void Write(Json& json, const SchemeColorMapping& mapping) {
  json.Object([&] {
    // The key is the slot that is mapped and the value is the slot that it takes its colour from,
    // for example "background1": "light1". A slot without a mapping is left out. The name array
    // has one slot more than this loop covers, so its last name can appear here only as a value.
    for (size_t i = 0; i < kMappedColorCount; ++i) {
      if (const auto source = mapping.mapping(static_cast<SchemeColor>(i))) {
        // The key index is bounded by the loop, but the source comes from the data. at() throws
        // for a value past the last name, where [] would read beyond the array.
        json.Member(kSchemeColorNames[i], kSchemeColorNames.at(static_cast<size_t>(*source)));
      }
    }
  });
}

static void Write(Json& json, const ThemeFont& font) {
  json.Object([&] {
    json.Member("typeface", font.typeface);
    json.Member("panose", font.panose);
    json.Member("pitchFamily", font.pitchFamily);
    json.Member("charset", font.charset);
  });
}

static void Write(Json& json, const ScriptFont& font) {
  json.Object([&] {
    json.Member("script", font.script);
    json.Member("typeface", font.typeface);
  });
}

// Three fixed slots, followed by the typefaces that are given for single scripts.
static void Write(Json& json, const FontCollection& fonts) {
  json.Object([&] {
    json.Member("latin", fonts.latin);
    json.Member("eastAsian", fonts.eastAsian);
    json.Member("complexScript", fonts.complexScript);
    json.Member("scripts", fonts.scripts);
  });
}

// An extra scheme brings its own mapping, apart from the "colorMapping" of the theme.
static void Write(Json& json, const ExtraColorScheme& extra) {
  json.Object([&] {
    json.Member("colors", extra.scheme);
    json.Member("colorMapping", extra.mapping);
  });
}

static void Write(Json& json, const CustomColor& custom) {
  json.Object([&] {
    json.Member("name", custom.name);
    json.Member("color", custom.color);
  });
}

// Writes straight into the open "theme" object, so "colors", "fonts" and "formats" stand beside
// the theme's name.
static void WriteBaseStyles(Json& json, const ThemeBaseStyles& styles) {
  json.Member("colors", styles.colorScheme);
  json.Object("fonts", [&] {
    json.Member("name", styles.fontScheme.name);
    json.Member("major", styles.fontScheme.major);
    json.Member("minor", styles.fontScheme.minor);
  });
  json.Object("formats", [&] {
    json.Member("name", styles.formatScheme.name);
    json.Member("fills", styles.formatScheme.fills);
    json.Member("lines", styles.formatScheme.lines);
    json.Member("effects", styles.formatScheme.effects);
    json.Member("backgroundFills", styles.formatScheme.backgroundFills);
  });
}

void WriteTheme(Json& json, const host::Document& document) {
  const host::Theme::Content& theme = document.Get<host::Theme>().GetContent();
  json.Object("theme", [&] {
    json.Member("name", theme.name);
    // Without base styles the three members from WriteBaseStyles are missing, while the mapping
    // and the lists below are still written.
    if (theme.baseStyles) WriteBaseStyles(json, *theme.baseStyles);
    json.Member("colorMapping", theme.mapping);
    json.Object("objectDefaults", [&] {
      for (const auto& [kind, object] : theme.objectDefaults) {
        json.Member(*Lookup(kObjectNames, kind), object);
      }
    });
    json.Member("extraColorSchemes", theme.extraColorSchemes);
    json.Member("customColors", theme.customColors);
  });
}

}  // namespace inlet::cli
