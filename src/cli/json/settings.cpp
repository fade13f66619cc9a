#include "cli/json/settings.h"

#include "cli/json/bag.h"
#include "host/document.h"
#include "host/settings/document_settings.h"

namespace inlet::cli {

void Write(Json& json, const BookmarkRecord& record) {
  json.Object([&] {
    json.Member("start", record.start);
    json.Member("end", record.end);
    if (record.flags & BookmarkRecord::kColumnFlags) {
      json.Member("firstColumn", record.firstColumn);
      json.Member("columnLimit", record.columnLimit);
    }
  });
}

void WriteSettings(Json& json, const host::Document& document) {
  json.Key("settings");
  WriteValues<setting::Properties>(json, document.Get<host::DocumentSettings>().GetBag());
}

}  // namespace inlet::cli
