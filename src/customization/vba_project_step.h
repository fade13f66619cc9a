// The read step that hands a document's macros to the host and learns its form controls' indexes.
#pragma once

namespace inlet {

class NDxDocument;

/// Only a package whose main part says that it has macros gives them to the host.
void ImportVbaProject(NDxDocument& document);

}  // namespace inlet
