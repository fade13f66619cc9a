/*
 * Asks a host list for the record of one level and moves the paragraph bag out of it. A failed
 * read gives the same null bag as a missing list.
 */
#include "formatting/lists/list_level_lookup.h"

#include "platform/host/properties/paragraph.h"

namespace inlet {

lum::NPropertyBagRef GetListLevelBag(INTxHostList* list, int32_t level) {
  if (!list || !IsListLevel(level)) return {};
  NTxListLevelRecord record;
  if (Failed(list->GetLevels(level, {&record, 1}))) return {};
  return std::move(record.paragraphBag);
}

lum::NPropertyBagRef GetOwnListLevelBag(const lum::NPropertyBagRef& paragraphBag) {
  return GetListLevelBag(paragraphBag.Get(paragraph::kList),
                         paragraphBag.Get(paragraph::kListLevel));
}

}  // namespace inlet
