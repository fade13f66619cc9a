// The step that brings a package's title, author, statistics and custom properties to the host.
#pragma once

namespace inlet {

struct INTxHostDocument;
class NDxDocument;

/// Also marks a document that the product itself wrote. An insert adds only what the target lacks.
void ReadDocumentPropertiesStep(NDxDocument& document);

/// Whether the properties name "Microsoft Office Word", in a version below 13, as the producer.
bool IsDocumentFromOldWord(INTxHostDocument& document);

}  // namespace inlet
