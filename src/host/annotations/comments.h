// The two kinds of range that make a comment: its own text, and the text that it is about.
#pragma once

#include "host/text/range.h"
#include "platform/host/comments.h"
#include "platform/lum/atom.h"

namespace inlet::host {

class Document;

class CommentedRange final : public RangeWith<INTxCommentedRange> {
 public:
  using RangeWith::RangeWith;

  HRESULT SetCommentData(NCommentData& data) override;

  const NCommentData* GetCommentData() const { return m_data.Get(); }

 private:
  ComPtr<NCommentData> m_data;
};

class Comment final : public RangeWith<INTxHostComment, lum::INAtomData> {
 public:
  Comment(TrackedRange extent, lum::INDataLayer& layer) : RangeWith(extent), m_layer(&layer) {}

  HRESULT SetCommentedRange(INTxHostRange& range) override;
  lum::INDataLayer& GetDataLayer() const override { return *m_layer; }

  /// Null for a comment to which nothing refers.
  const CommentedRange* GetCommentedRange() const { return m_commented.Get(); }

 private:
  ComPtr<lum::INDataLayer> m_layer;
  ComPtr<CommentedRange> m_commented;
};

/// Makes the document's collections of comments and of commented ranges hold these two kinds.
void SetUpComments(Document& document);

}  // namespace inlet::host
