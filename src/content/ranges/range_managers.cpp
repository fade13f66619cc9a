/*
 * Creates the three managers for the formats that can have ranges and passes each marker to its
 * manager with the story's position at that moment. The markers must therefore arrive in step with
 * the writing of the text. Finish runs once the text is complete and lets each manager hand over
 * what it has paired.
 */
#include "content/ranges/range_managers.h"

#include <algorithm>

#include "content/comments/comment_finish.h"
#include "framework/importer.h"

namespace inlet {
namespace {

constexpr WStrView kFormatsWithRanges[] = {u"MSWORD12", u"MSWORD12DOTX", u"MSWORD12DOCM",
                                           u"MSWORD12DOTM", u"Word.XML"};

}  // namespace

std::unique_ptr<NTxRangeManagers> NTxRangeManagers::Create(NTxDocumentImporter& importer) {
  // Names are compared whole, so a format outside the list gets no managers.
  if (std::ranges::count(kFormatsWithRanges, importer.GetFormatName()) == 0) return nullptr;
  return std::make_unique<NTxRangeManagers>(importer);
}

NTxRangeManagers::NTxRangeManagers(NTxDocumentImporter& importer)
    : m_importer(importer), m_bookmarks(importer), m_permissions(importer) {}

void NTxRangeManagers::Place(NTxDocxBookmarkStart marker, const NTxStoryContext& story) {
  m_bookmarks.OnStart(std::move(marker), story.GetPosition(), story.GetKind());
}

void NTxRangeManagers::Place(NTxDocxBookmarkEnd marker, const NTxStoryContext& story) {
  m_bookmarks.OnEnd(std::move(marker), story.GetPosition(), story.GetKind());
}

void NTxRangeManagers::Place(NTxDocxExceptionStart marker, const NTxStoryContext& story) {
  m_permissions.OnPermStart(std::move(marker), story);
}

void NTxRangeManagers::Place(NTxDocxExceptionEnd marker, const NTxStoryContext& story) {
  m_permissions.OnPermEnd(std::move(marker), story);
}

void NTxRangeManagers::Place(NTxDocxCommentRangeStart marker, const NTxStoryContext& story) {
  // No story kind is passed on, so comment marks pair by id across stories, unlike those of
  // bookmarks and permissions.
  m_comments.OnStart(std::move(marker), story.GetPosition());
}

void NTxRangeManagers::Place(NTxDocxCommentRangeEnd marker, const NTxStoryContext& story) {
  m_comments.OnEnd(std::move(marker), story.GetPosition());
}

void NTxRangeManagers::Finish() {
  m_bookmarks.Finish();
  m_permissions.Finish();
  FinishComments(m_importer, m_comments);
}

}  // namespace inlet
