// Reads the body of a document into the current story.
#pragma once

namespace inlet {

class NDxDocument;

void ImportMainDocumentBody(NDxDocument& document);

}  // namespace inlet
