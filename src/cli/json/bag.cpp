/*
 * Works out what a run or paragraph inherits, then has `WriteBagOver` write the bag's values over
 * that.
 */
#include "cli/json/bag.h"

#include "cli/json/tables.h"
#include "host/text/former_properties.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"

namespace inlet::cli {

void WriteRunBag(Json& json, const lum::NPropertyBagRef& bag) {
  WriteRunBagInParagraph(json, bag, {});
}

void WriteRunBagInParagraph(Json& json, const lum::NPropertyBagRef& bag,
                            const lum::NPropertyBagRef& paragraphBag) {
  // The run itself says that it is special.
  lum::NPropertyBagRef printed = bag;
  printed.Remove(run::kSpecial);
  // Inheritance is worked out from `bag`, not from `printed`, which has lost the special mark.
  WriteBagOver<run::Properties>(json, printed, host::GetInheritedRunProperties(bag, paragraphBag));
}

// A paragraph is written by the table set, so a property outside that set does not appear.
void WriteParagraphBag(Json& json, const lum::NPropertyBagRef& bag) {
  WriteBagOver<table::Properties>(json, bag, host::GetInheritedParagraphProperties(bag));
}

}  // namespace inlet::cli
