// The comments part. It is read when the first comment is referred to, and every comment's text is
// written into the host at once; the references are tied to it when the import finishes.
#pragma once

#include <deque>

#include "content/common_content.h"
#include "content/id_table.h"
#include "platform/host/authors.h"
#include "platform/host/ranges.h"

namespace inlet {

struct NTxRunList;

namespace wml {
struct CommentReference;
}

struct NTxCommentRecord {
  WStr id;
  ComPtr<INTxHostRange> hostComment;
  AuthorIndex author = kNamelessAuthor;
  double date = 0;
};

class NDxComments final : public NDxCommonContent {
 public:
  using NDxCommonContent::NDxCommonContent;

  HRESULT EnterComment(const wml::WmlComment& comment) override;
  HRESULT LeaveComment() override;

  /// Each comment is given out once. An id that has none, or none left, gets a new empty one.
  const NTxCommentRecord& FindCommentRecord(const WStr& id);

 private:
  HRESULT AddItem(std::unique_ptr<wml::WmlContentItem> item) override;
  void EnsureCommentsRead();

  bool m_isRead = false;
  bool m_isInComment = false;
  std::deque<NTxCommentRecord> m_records;
  NTxIdTable<const NTxCommentRecord*> m_unreferenced;  // null once given out
};

/// A comment, a reference or a range mark that has no id counts as having the id "0".
inline WStr CommentIdOrDefault(const std::optional<WStr>& id) { return id.value_or(u"0"); }

void ImportCommentReference(NDxDocument& document, const wml::CommentReference& reference,
                            NTxRunList& runList);

}  // namespace inlet
