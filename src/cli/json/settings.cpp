/*
 * Writes the settings, mail merge, variables and protection as members of the object that is open
 * at the call. General, compatibility, math and mail merge properties all come from one bag; the
 * property list given to WriteMembers decides which of them go where. Passwords are treated apart:
 * connection strings are masked before they are written, and for protection only the existence of
 * a password is told.
 */
#include "cli/json/settings.h"

#include <QRegularExpression>

#include "cli/json/bag.h"
#include "host/document.h"
#include "host/import/import_site.h"
#include "host/settings/auto_document.h"
#include "host/settings/document_settings.h"
#include "host/settings/protection.h"
#include "host/settings/revision_save_ids.h"
#include "host/text/host_switch.h"
#include "platform/host/properties/compat.h"
#include "platform/host/properties/mail_merge.h"

namespace inlet::cli {

static void Write(Json& json, const BookmarkRecord& record) {
  json.Object([&] {
    json.Member("start", record.start);
    json.Member("end", record.end);
    // Any one of the column flags is enough for both members. Without them the columns are left
    // out, since the bookmark isn't limited to any.
    if (record.flags & BookmarkRecord::kColumnFlags) {
      json.Member("firstColumn", record.firstColumn);
      json.Member("columnLimit", record.columnLimit);
    }
  });
}

// Each entry becomes an object of the array, in the order of the map, so a reader can also refer
// to it by position.
static void Write(Json& json, const FieldMapDatas& map) {
  json.Array([&] {
    for (const FieldMapData& entry : map.entries) {
      json.Object([&] {
        json.Member("type", entry.type);
        json.Member("name", entry.name);
        json.Member("mappedName", entry.mappedName);
        json.Member("column", entry.column);
        json.Member("language", entry.language);
      });
    }
  });
}

namespace {

/// Where a password's value ends depends on the provider, so all that follows its name is hidden.
WStr HidePassword(WStrView connection) {
  // The dot has to match line breaks as well, or a value that contains one would show from its
  // second line on. Built once, at the first call.
  static const QRegularExpression kPassword(
      R"(((?:password|pwd)\s*=).*)",
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  // "DSN=x;Pwd = abc;Database=y" becomes "DSN=x;Pwd =***": the group keeps the name and the equals
  // sign, and the rest goes, the database included. Text with neither name comes back unchanged.
  return QString::fromStdU16String(WStr(connection)).replace(kPassword, "\\1***").toStdU16String();
}

void WriteMailMerge(Json& json, lum::NPropertyBagRef settings) {
  for (const auto& property : {mail_merge::kConnectString, mail_merge::kUdl}) {
    // Must come before WriteMembers, which reads the same bag and would otherwise write the
    // strings as they are. A property that isn't set stays unset, so masking adds no member.
    if (const auto text = settings.Find(property)) settings.Set(property, HidePassword(*text));
  }
  WriteMembers<mail_merge::Properties>(json, settings);
}

void WriteRevisionSaveIds(Json& json, const host::RevisionSaveIds& saveIds) {
  // The root is optional and may be missing, while "rsids" is written even when empty. Both use
  // the same hexadecimal form, so the root can be compared with the entries.
  if (const auto root = saveIds.GetRoot()) json.Member("rsidRoot", ToHex(*root));
  json.Array("rsids", [&] {
    for (const uint32_t id : saveIds.GetIds()) json.String(ToHex(id));
  });
}

void WriteGeneralSettings(Json& json, const host::Document& document) {
  auto& settings = document.Get<host::DocumentSettings>();
  // These two lists go straight into the open "settings" object, so their keys must differ from
  // each other and from the members added below. The math properties get an object of their own.
  WriteMembers<setting::Properties>(json, settings.GetBag());
  WriteMembers<compat::Properties>(json, settings.GetBag());
  json.Object("math", [&] { WriteMembers<math_setting::Properties>(json, settings.GetBag()); });
  json.Member("attachedTemplate", settings.GetAttachedTemplate());
  // Written only when the switch is on; a missing member means off.
  if (document.Get<host::HostSwitch>().IsOn()) json.Member("updateFields", true);
  json.Object("themeFontLanguages", [&] {
    const ThemeFontLanguages& languages = settings.GetThemeFontLanguages();
    json.Member("latin", languages.latin);
    json.Member("eastAsian", languages.eastAsian);
    json.Member("complexScript", languages.complexScript);
  });
  WriteRevisionSaveIds(json, document.Get<host::RevisionSaveIds>());
}

void WriteVariables(Json& json, const host::Document& document) {
  const auto& variables = document.Get<host::AutoDocument>().GetVariableList();
  // Name and value are members of an object, rather than the name being the key, which keeps the
  // list's order and would let a name occur twice.
  json.Objects("variables", variables, [&](const auto& variable) {
    json.Member("name", variable.first);
    json.Member("value", variable.second);
  });
}

void WriteProtection(Json& json, const host::Document& document) {
  const host::EditingLimits& limits = document.Get<host::Protection>().GetLimits();
  json.Member("kind", limits.kind);
  json.Member("restricted", limits.isRestricted);
  json.Member("formattingRestricted", limits.isFormattingRestricted);
  json.Member("enforced", limits.isEnforced);
  json.Member("formattingEnforced", limits.isFormattingEnforced);
  // Tells that a password is set without writing any of its data.
  json.Member("hasPassword", limits.password.has_value());

  const auto& site = document.Get<host::ImportSite>();
  // Only whether the verifier is found counts here, and its value stays out of the output. The
  // next member asks in the same way for one particular open option.
  json.Member("hasWritePassword", site.Find(SiteProperty::WritePasswordVerifier, 0) != nullptr);
  json.Member("readOnlyRecommended",
              site.Find(SiteProperty::OpenOptions, kReadOnlyRecommendedOption) != nullptr);
}

}  // namespace

void WriteSettings(Json& json, const host::Document& document) {
  json.Object("settings", [&] { WriteGeneralSettings(json, document); });
  // Takes the same bag as the general settings but writes only the mail merge properties, in an
  // object beside "settings".
  json.Object("mailMerge",
              [&] { WriteMailMerge(json, document.Get<host::DocumentSettings>().GetBag()); });
  WriteVariables(json, document);
  json.Object("protection", [&] { WriteProtection(json, document); });
}

}  // namespace inlet::cli
