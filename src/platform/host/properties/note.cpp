#include "platform/host/properties/note.h"

namespace inlet {

const NPropertyBagTemplate& GetNoteTemplate() { return note::Properties::Template<3>(); }

}  // namespace inlet
