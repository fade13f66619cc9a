// The host's comments. A comment is the range of its own text, tied to a range of the main text
// whose last character is the comment mark.
#pragma once

#include "platform/host/properties/records.h"
#include "platform/host/ranges.h"

namespace inlet {

/// Who wrote a comment, and when. The plug-in makes it as an atom, and the host keeps it.
struct NCommentData : IUnknown {
  static constexpr GUID kIid = "{8E3B52A7-61D0-4C94-B7F5-0D29C4E6A711}"_guid;

  virtual INTxHostRange* GetComment() const = 0;
  virtual AuthorIndex GetAuthor() const = 0;
  /// An automation date, or 0.
  virtual double GetDate() const = 0;
  /// A number for the host's own use.
  virtual int32_t GetIndex() const = 0;

  virtual HRESULT SetComment(INTxHostRange* comment) = 0;
  virtual HRESULT SetAuthor(AuthorIndex author) = 0;
  virtual HRESULT SetDate(double date) = 0;
  virtual HRESULT SetIndex(int32_t index) = 0;
};

/// A range of `HostStoryId::Comments` has this interface and `lum::INAtomData`.
struct INTxHostComment : IUnknown {
  static constexpr GUID kIid = "{8E3B52A7-61D0-4C94-B7F5-0D29C4E6A712}"_guid;

  virtual HRESULT SetCommentedRange(INTxHostRange& range) = 0;
};

/// A range of `HostStoryId::CommentRanges` has this interface.
struct INTxCommentedRange : IUnknown {
  static constexpr GUID kIid = "{8E3B52A7-61D0-4C94-B7F5-0D29C4E6A713}"_guid;

  virtual HRESULT SetCommentData(NCommentData& data) = 0;
};

}  // namespace inlet
