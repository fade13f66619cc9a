// The managers of bookmarks, permissions and comment ranges. A range's two marks may lie far apart,
// so each manager pairs them as they fall into the text and makes the host's objects at the end.
#pragma once

#include <memory>

#include "content/ranges/bookmark_manager.h"
#include "content/ranges/comment_manager.h"
#include "content/ranges/permission_manager.h"

namespace inlet {

class NTxRangeManagers {
 public:
  /// Null for a format whose documents have no ranges.
  static std::unique_ptr<NTxRangeManagers> Create(NTxDocumentImporter& importer);
  explicit NTxRangeManagers(NTxDocumentImporter& importer);

  // A marker falls at the story's current position.

  void Place(NTxDocxBookmarkStart marker, const NTxStoryContext& story);
  void Place(NTxDocxBookmarkEnd marker, const NTxStoryContext& story);
  void Place(NTxDocxExceptionStart marker, const NTxStoryContext& story);
  void Place(NTxDocxExceptionEnd marker, const NTxStoryContext& story);
  void Place(NTxDocxCommentRangeStart marker, const NTxStoryContext& story);
  void Place(NTxDocxCommentRangeEnd marker, const NTxStoryContext& story);

  NTxDocxCommentManager& GetCommentManager() { return m_comments; }

  /// Comments come last: their marks move the text, and only the host's ranges follow it.
  void Finish();

 private:
  NTxDocumentImporter& m_importer;
  NTxDocxBookmarkManager m_bookmarks;
  NTxDocxExceptionManager m_permissions;
  NTxDocxCommentManager m_comments;
};

}  // namespace inlet
