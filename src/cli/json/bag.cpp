#include "cli/json/bag.h"

#include "cli/json/tables.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"

namespace inlet::cli {

void WriteRunBag(Json& json, const lum::NPropertyBagRef& bag) {
  // The run itself says that it is special.
  lum::NPropertyBagRef printed = bag;
  printed.Remove(run::kSpecial);
  WriteBag<run::Properties>(json, printed);
}

void WriteParagraphBag(Json& json, const lum::NPropertyBagRef& bag) {
  WriteBag<table::Properties>(json, bag);
}

}  // namespace inlet::cli
