/*
 * Writes one object for each range of the equations story, in the order the collection gives. A
 * place whose object is null still gets its entry, with "position" alone, so entries and ranges
 * stay matched by index.
 */
#include "cli/json/equations.h"

#include "host/document.h"
#include "host/text/range_collection.h"
#include "platform/host/equations.h"
#include "platform/lum/wml/math/equation.h"

namespace inlet::cli {

void WriteEquations(Json& json, const host::Document& document) {
  const auto& places = document.Get<host::StoryCollection>().Get(HostStoryId::Equations);
  json.Objects("equations", places.GetRanges(), [&](const ComPtr<host::Range>& place) {
    json.Member("position", place->Get().start);
    if (const INTxMathObject* math = place->GetObject()) {
      json.Member("xml", math->GetSource().GetXml());
      json.Member("fonts", math->GetStrings());
      json.Member("pictureCount", math->GetInterfaces().size());
    }
  });
}

}  // namespace inlet::cli
