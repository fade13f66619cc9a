// The ranges that the host keeps over its text and moves with every later insertion.
#pragma once

#include "platform/host/text.h"

namespace inlet {

struct INTxShapeLayout;
struct INTxMathObject;

/// Names one collection of ranges.
enum class HostStoryId : uint32_t {
  None = 0xFFFFFFFF,
  AutoRanges = 0x80000001,  // places that an import has to find again; no part of the document
  FloatingAnchors = 0x80000005,
  InlineAnchors = 0x80000006,
  FootnoteReferences = 0x80000007,
  EndnoteReferences = 0x80000009,
  CustomXmlElements = 0x80000015,
  HeadersFooters = 0x8001000E,
  BuildingBlocks = 0x80010018,
  Comments = 0x80050004,
  Footnotes = 0x80050008,
  Endnotes = 0x8005000A,
  TextBoxes = 0x8005000D,
  Bookmarks = 0x80090002,
  Equations = 0x8009001A,
  CommentRanges = 0x81000003,
};

/// An insertion at p moves a range that starts after p or, unless it is empty, at p. It lengthens
/// only a range that has text on both sides of p. The host keeps a range for the document's life.
struct INTxHostRange : IUnknown {
  virtual HRESULT GetRange(TextRange& range) = 0;
  virtual HRESULT GetProperties(lum::NPropertyBagRef& bag) = 0;
  virtual HRESULT SetProperties(const lum::NPropertyBagRef& bag) = 0;
  /// Makes the range the anchor of a placed shape.
  virtual HRESULT SetShape(INTxShapeLayout& layout) = 0;
};

/// A collection of ranges, in the order of their starts.
struct INTxHostStory : IUnknown {
  /// Refuses a start outside every story; a length is cut to fit the story.
  virtual HRESULT CreateRange(TextRange range, ComPtr<INTxHostRange>& created) = 0;
  /// Keeps an equation at a position, as an empty range. Only their collection takes one.
  virtual HRESULT InsertObject(Position position, INTxMathObject& object,
                               ComPtr<INTxHostRange>& created) = 0;
  virtual HRESULT RemoveRange(INTxHostRange& range) = 0;
  virtual int32_t Count() = 0;
  virtual HRESULT GetAt(int32_t index, ComPtr<INTxHostRange>& range) = 0;
  virtual HRESULT IndexOfRange(INTxHostRange& range, int32_t& index) = 0;
  /// The placed shape whose anchor starts at a position, or null.
  virtual INTxShapeLayout* FindAnchor(Position position) = 0;
};

struct INTxStoryCollection : IUnknown {
  static constexpr GUID kIid = "{46EFEBDA-BED0-405D-A60F-B26F167A1748}"_guid;

  /// Gives a collection that exists.
  virtual HRESULT GetStory(HostStoryId id, ComPtr<INTxHostStory>& story) = 0;
  /// Also makes one of those that the host only has on demand.
  virtual HRESULT FindStory(HostStoryId id, ComPtr<INTxHostStory>& story) = 0;
};

}  // namespace inlet
