// Pairs the starts and ends of editing permissions while the text is written, and hands them to
// the host's protection when it is finished.
#pragma once

#include <vector>

#include "content/ranges/markers.h"
#include "content/ranges/open_ranges.h"

namespace inlet {

class NTxDocumentImporter;
class NTxStoryContext;

struct NTxPermRangeRecord {
  NTxDocxExceptionStart marker;
  StoryKind story;
  TextRange range;          // from the start of the story
  uint32_t tableDepth = 0;  // of the table whose columns the marker names
};

class NTxDocxExceptionManager {
 public:
  explicit NTxDocxExceptionManager(NTxDocumentImporter& importer) : m_importer(importer) {}

  void OnPermStart(NTxDocxExceptionStart marker, const NTxStoryContext& story);
  void OnPermEnd(NTxDocxExceptionEnd marker, const NTxStoryContext& story);

  void Finish();

 private:
  NTxDocumentImporter& m_importer;
  OpenRanges<NTxPermRangeRecord> m_open;
  std::vector<NTxPermRangeRecord> m_finished;  // in the order of their ends
};

}  // namespace inlet
