// Receives the block items of a story part, one at a time and in the order of the document.
#pragma once

#include <memory>

#include "platform/os/hresult.h"

namespace inlet::wml {

struct SectPr;
struct WmlAltChunk;
struct WmlBackground;
struct WmlComment;
struct WmlContentControl;
struct WmlDocpart;
struct WmlInsDel;
struct WmlNote;
struct WmlParagraph;
struct WmlRangeMark;
struct WmlSdtRevMark;
struct WmlTable;

/// Each item belongs to the callback from the call on. A failure ends the read with that result.
class WmlContentCallBack {
 public:
  virtual ~WmlContentCallBack() = default;

  virtual HRESULT AddParagraph(std::unique_ptr<WmlParagraph> paragraph) = 0;
  virtual HRESULT AddTable(std::unique_ptr<WmlTable> table) = 0;
  /// Offers the items that a table has so far, when another row follows them. What the callback
  /// leaves in the table stays there; `AddTable` is always the next other call.
  virtual HRESULT OfferLeadingRows(WmlTable& /*table*/) { return S_OK; }
  virtual HRESULT AddAltChunk(std::unique_ptr<WmlAltChunk> chunk) = 0;
  virtual HRESULT AddBackGround(const WmlBackground& /*background*/) { return S_OK; }

  /// The properties of the section that the end of a body closes.
  virtual HRESULT AddLastSectionPr(const SectPr& /*section*/) { return S_OK; }
  /// A start or an end of a bookmark, a permission or a comment's range; its kind says which.
  virtual HRESULT AddRangeMark(std::unique_ptr<WmlRangeMark> mark) = 0;

  // These bracket the blocks of one comment or note. A read that ends early does not leave.

  virtual HRESULT EnterComment(const WmlComment& /*comment*/) { return S_OK; }
  virtual HRESULT LeaveComment() { return S_OK; }
  virtual HRESULT EnterFootnote(const WmlNote& /*note*/) { return S_OK; }
  virtual HRESULT LeaveFootnote() { return S_OK; }
  virtual HRESULT EnterEndnote(const WmlNote& /*note*/) { return S_OK; }
  virtual HRESULT LeaveEndnote() { return S_OK; }

  /// Inserted, deleted or moved content; the item's kind says which.
  virtual HRESULT AddRevision(std::unique_ptr<WmlInsDel> container) = 0;
  virtual HRESULT AddSdtBlock(std::unique_ptr<WmlContentControl> control) = 0;
  virtual HRESULT AddSdtRevMark(std::unique_ptr<WmlSdtRevMark> mark) = 0;
  /// Follows the content of the building block.
  virtual HRESULT AddDocpart(const WmlDocpart& /*docpart*/) { return S_OK; }
};

}  // namespace inlet::wml
