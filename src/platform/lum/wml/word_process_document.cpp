/*
 * Turns a path or a stream into a document: the path overload opens the file and passes its stream
 * on, and the stream overload opens the package and finds the main part through the relationships
 * of its root.
 */
#include "platform/lum/wml/word_process_document.h"

#include "platform/lum/package/package.h"
#include "platform/lum/problems.h"
#include "platform/os/file_stream.h"

namespace inlet::wml {

std::shared_ptr<WordProcessDocument> WordProcessDocument::Open(WStrView path, DocumentType type) {
  ComPtr<IStream> stream;
  if (Succeeded(OpenFileStream(path, stream))) return Open(*stream, type);
  lum::ReportProblem({"", "cannot open the file", E_UNEXPECTED});
  return nullptr;
}

std::shared_ptr<WordProcessDocument> WordProcessDocument::Open(IStream& stream, DocumentType type) {
  const auto package = lum::Package::Open(&stream);
  if (!package) return nullptr;
  auto mainPart = package->GetRoot().FindRelated<WordMainPart>();
  if (!mainPart) {
    lum::ReportProblem({"", "the package has no main part", E_UNEXPECTED});
    return nullptr;
  }
  // Plain `new`, since std::make_shared cannot reach the private constructor.
  return std::shared_ptr<WordProcessDocument>(new WordProcessDocument(std::move(*mainPart), type));
}

}  // namespace inlet::wml
