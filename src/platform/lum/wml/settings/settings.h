// The settings part: what a document says about itself and about how it wants to be edited.
#pragma once

#include <map>

#include "platform/lum/package/part.h"
#include "platform/lum/wml/drawing/color_mapping.h"
#include "platform/lum/wml/settings/mail_merge.h"
#include "platform/lum/wml/settings/protection.h"
#include "platform/lum/xml/token.h"

namespace inlet::vml {
class NVmlShape;
struct NVmlShapeLayout;
}  // namespace inlet::vml

namespace inlet::wml {

/// The many elements that hold one value each, by their name. A switch is 0 or 1, a length is in
/// twips, and a choice is its place in the schema's list.
using SettingValues = std::map<xml::Token, int32_t>;

struct CompatSetting {
  std::optional<WStr> name;
  std::optional<WStr> value;
};

struct Compat {
  SettingValues switches;
  std::vector<CompatSetting> settings;
};

enum class View { None, Print, Outline, MasterPages, Normal, Web };

struct Zoom {
  enum class Kind { None, FullPage, BestFit, TextFit };

  std::optional<int32_t> percent;
  Kind kind = Kind::None;
};

struct ThemeFontLang {
  std::optional<WStr> latin;
  std::optional<WStr> eastAsian;
  std::optional<WStr> complexScript;
};

enum class EndnotePosition { SectionEnd = 0, DocumentEnd = 2 };

struct DocVariable {
  WStr name;
  WStr value;
};
using DocVariables = std::vector<DocVariable>;

/// w:shapeDefaults or w:hdrShapeDefaults; either member may be missing.
struct WmlShapeDefaults {
  std::shared_ptr<vml::NVmlShape> defaults;  // o:shapedefaults
  std::shared_ptr<vml::NVmlShapeLayout> layout;
};

struct Settings {
  SettingValues values;
  /// The children of m:mathPr, as they are written.
  std::map<xml::Token, WStr> math;

  std::optional<WmlWriteProtInfo> writeProtection;
  std::optional<WmlDocProtInfo> documentProtection;
  std::optional<Compat> compat;
  std::optional<WmlMailMerge> mailMerge;
  std::optional<ColorMapping> colorMapping;
  std::optional<ThemeFontLang> themeFontLang;
  std::optional<View> view;
  std::optional<Zoom> zoom;

  std::optional<WStr> attachedTemplate;  // a relationship id
  std::vector<WStr> attachedSchemas;
  std::optional<WStr> noLineBreaksAfter;
  std::optional<WStr> noLineBreaksBefore;

  /// The ids of the notes that are separators.
  std::vector<WStr> specialFootnotes;
  std::vector<WStr> specialEndnotes;
  std::optional<EndnotePosition> endnotePosition;

  std::vector<uint32_t> rsids;
  std::optional<uint32_t> rsidRoot;
  DocVariables variables;
  WmlShapeDefaults shapeDefaults;
  WmlShapeDefaults hdrShapeDefaults;
};

struct WmlSettingsPart : lum::Part {
  static constexpr std::string_view kRelationship = "settings";

  /// After a failure `settings` holds what came before it.
  HRESULT Read(Settings& settings) const;
};

}  // namespace inlet::wml
