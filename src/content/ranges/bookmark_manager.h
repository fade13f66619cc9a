// Pairs the starts and ends of bookmarks while the text is written, and makes the host's bookmarks
// when it is finished.
#pragma once

#include <vector>

#include "content/ranges/markers.h"
#include "content/ranges/open_ranges.h"

namespace inlet {

class NTxDocumentImporter;

struct NTxBookmarkRecord {
  NTxDocxBookmarkStart marker;
  StoryKind story;
  TextRange range;  // from the start of the story
  bool isFinished = false;
};

class NTxDocxBookmarkManager {
 public:
  explicit NTxDocxBookmarkManager(NTxDocumentImporter& importer) : m_importer(importer) {}

  // Positions count from the start of the story.

  void OnStart(NTxDocxBookmarkStart marker, Position position, StoryKind story);
  void OnEnd(NTxDocxBookmarkEnd marker, Position position, StoryKind story);

  /// A name that the host document already has keeps its bookmark.
  void Finish();

 private:
  struct PlacedBookmark {
    TextRange range;
    const NTxDocxBookmarkStart* marker;
  };

  void HandOverGoBackRange(const NTxBookmarkRecord& record, StoryKind story);
  std::vector<PlacedBookmark> CollectFinishedBookmarks() const;

  NTxDocumentImporter& m_importer;
  std::vector<NTxBookmarkRecord> m_records;
  OpenRanges<size_t> m_open;  // indexes of records
};

}  // namespace inlet
