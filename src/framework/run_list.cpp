/*
 * Gives a run its property bag on the first edit, so a run without properties carries none.
 */
#include "framework/run_list.h"

#include "platform/host/properties/run.h"

namespace inlet {

lum::NPropertyBagRef& NTxRunList::EditBag() {
  if (!bag) bag = lum::NPropertyBagRef(GetDefaultRunTemplate());
  return bag;
}

}  // namespace inlet
