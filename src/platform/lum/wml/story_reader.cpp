/*
 * Streams the text of a part to a callback, block by block. The parser's events pass through a
 * TableGatherer to StoryReader, which decides which elements are containers to step into and
 * converts the blocks it is given. A block becomes a list of content items, and Deliver hands each
 * to the callback method for its kind, giving up ownership. Comments and notes are bracketed by
 * Enter and Leave calls around their blocks. A failing callback ends the delivery of its block,
 * and its result goes back to the caller.
 */
#include "platform/lum/wml/story_reader.h"

#include <algorithm>
#include <utility>

#include "platform/lum/vml/reader.h"
#include "platform/lum/wml/annotations/comment.h"
#include "platform/lum/wml/annotations/note.h"
#include "platform/lum/wml/annotations/range_marks.h"
#include "platform/lum/wml/content_callback.h"
#include "platform/lum/wml/content_reader.h"
#include "platform/lum/wml/controls/content_control.h"
#include "platform/lum/wml/drawing/drawing_items.h"
#include "platform/lum/wml/glossary/doc_part.h"
#include "platform/lum/wml/paragraph.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/lum/wml/table/table_gatherer.h"
#include "platform/lum/xml/block_handler.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

constexpr xml::Token kRoots[] = {w_document,  w_glossaryDocument, w_hdr,     w_ftr,
                                 w_footnotes, w_endnotes,         w_comments};

/// The elements below a root whose children are the blocks of a story.
constexpr xml::Token kContainers[] = {w_docParts, w_docPart, w_docPartBody, w_body};

/// The same for the elements that stand only directly in a root, and so never in each other.
constexpr xml::Token kEntries[] = {w_comment, w_footnote, w_endnote};

// The caller must have checked `kind` first: Model has to be the item's real type, since the new
// pointer deletes it as that. `item` is null afterwards.
template <class Model>
std::unique_ptr<Model> Take(std::unique_ptr<WmlContentItem>& item) {
  return std::unique_ptr<Model>(&item.release()->As<Model>());
}

HRESULT Deliver(std::unique_ptr<WmlContentItem>& item, WmlContentCallBack& callback) {
  switch (item->kind) {
    case ContentKind::Paragraph: return callback.AddParagraph(Take<WmlParagraph>(item));
    case ContentKind::Table: return callback.AddTable(Take<WmlTable>(item));
    case ContentKind::PartStream: return callback.AddAltChunk(Take<WmlAltChunk>(item));
    case ContentKind::BookmarkStart:
    case ContentKind::BookmarkEnd:
    case ContentKind::PermStart:
    case ContentKind::PermEnd:
    case ContentKind::CommentRangeStart:
    case ContentKind::CommentRangeEnd: return callback.AddRangeMark(Take<WmlRangeMark>(item));
    case ContentKind::ContentControl: return callback.AddSdtBlock(Take<WmlContentControl>(item));
    case ContentKind::Ins:
    case ContentKind::Del:
    case ContentKind::MoveTo:
    case ContentKind::MoveFrom: return callback.AddRevision(Take<WmlInsDel>(item));
    case ContentKind::SdtInsRevStart:
    case ContentKind::SdtInsRevEnd:
    case ContentKind::SdtDelRevStart:
    case ContentKind::SdtDelRevEnd: return callback.AddSdtRevMark(Take<WmlSdtRevMark>(item));
    // Other kinds are passed over without an error; the item stays in the caller's list and is
    // destroyed with its entry.
    default: return S_OK;
  }
}

class StoryReader final : public xml::BlockHandler {
 public:
  StoryReader(const lum::Part& part, WmlContentCallBack& callback)
      : m_part(part), m_callback(callback) {}

  bool IsContainer(xml::Token token, size_t depth) const noexcept override {
    // The root counts as a container whatever its name, so that OnEnter sees it and can reject a
    // wrong one. A w:footnote is entered at depth 1, directly below w:footnotes, but not at depth
    // 3.
    return depth == 0 || std::ranges::count(kContainers, token) != 0 ||
           (depth == 1 && std::ranges::count(kEntries, token) != 0);
  }

  HRESULT OnEnter(const xml::Element& container) override {
    // Only the first call finds false in m_hasRoot, so the check below runs for the root alone.
    const bool isRoot = !std::exchange(m_hasRoot, true);
    if (isRoot && std::ranges::count(kRoots, container.GetToken()) == 0) {
      return m_part.ReportProblem("the part holds no word-processing text");
    }
    switch (container.GetToken()) {
      case w_comment: return m_callback.EnterComment(ReadComment(container));
      case w_footnote: return m_callback.EnterFootnote(ReadNote(container));
      case w_endnote: return m_callback.EnterEndnote(ReadNote(container));
      default: return S_OK;
    }
  }

  HRESULT OnLeave(xml::Token container) override {
    switch (container) {
      case w_comment: return m_callback.LeaveComment();
      case w_footnote: return m_callback.LeaveFootnote();
      case w_endnote: return m_callback.LeaveEndnote();
      // The callback gets the properties after the blocks of their w:docPart, not before. The
      // exchange empties m_docpart, so a following w:docPart without properties doesn't inherit
      // these.
      case w_docPart: return m_callback.AddDocpart(std::exchange(m_docpart, {}));
      default: return S_OK;
    }
  }

  HRESULT OnBlock(const xml::Element& block) override {
    if (block.GetToken() == w_background) {
      WmlBackground background{ReadColor(block, w_color), nullptr};
      if (const xml::Element* shape = block.Child(v_background)) {
        background.shape = vml::ReadVmlShape(*shape, m_part);
      }
      return m_callback.AddBackGround(background);
    }
    if (block.GetToken() == w_sectPr) return m_callback.AddLastSectionPr(*ReadSectPr(block));
    if (block.GetToken() == w_docPartPr) m_docpart = ReadDocpart(block);
    m_items.clear();
    ReadContentItem(block, m_part, m_items);
    // The items must hold all they need from the block by now, as it is not to be read after this.
    xml::ReleaseBlockTree(block);
    for (auto& item : m_items) {
      if (const HRESULT result = Deliver(item, m_callback); Failed(result)) return result;
    }
    return S_OK;
  }

 private:
  const lum::Part& m_part;
  WmlContentCallBack& m_callback;
  // Entries already handed over are null; the next block clears the list before filling it.
  WmlContents m_items;
  WmlDocpart m_docpart;
  bool m_hasRoot = false;
};

}  // namespace

HRESULT WmlPart::Read(WmlContentCallBack& callback) const {
  return ReadWith(&lum::Part::Parse, callback);
}

HRESULT WmlPart::ReadOften(WmlContentCallBack& callback) const {
  return ReadWith(&lum::Part::ParseKeepingBlocks, callback);
}

// Read and ReadOften differ only in the parse function they pass here.
HRESULT WmlPart::ReadWith(Parser parse, WmlContentCallBack& callback) const {
  StoryReader reader(*this, callback);
  TableGatherer tables(*this, reader, callback);
  const HRESULT result = (this->*parse)(tables);
  // Runs even when the parse returned a failure, so that a table still open at the damaged place
  // can be closed. The result returned is still that of the parse.
  tables.EndTable();
  return result;
}

}  // namespace inlet::wml
