// The ranges of one purpose in the order of their starts, and the service that gives each such
// collection by its id.
#pragma once

#include <deque>
#include <map>

#include "host/text/gap_vector.h"
#include "host/text/range.h"

namespace inlet::host {

class Document;

class RangeCollection final : public ComObject<INTxHostStory> {
 public:
  using Maker = std::function<ComPtr<Range>(TrackedRange)>;

  RangeCollection(Document& document, HostStoryId id);

  HRESULT CreateRange(TextRange range, ComPtr<INTxHostRange>& created) override;
  HRESULT InsertObject(Position position, INTxMathObject& object,
                       ComPtr<INTxHostRange>& created) override;
  HRESULT RemoveRange(INTxHostRange& range) override;
  int32_t Count() override { return static_cast<int32_t>(m_ranges.Size()); }
  HRESULT GetAt(int32_t index, ComPtr<INTxHostRange>& range) override;
  HRESULT IndexOfRange(INTxHostRange& range, int32_t& index) override;
  INTxShapeLayout* FindAnchor(Position position) override;

  std::vector<ComPtr<Range>> GetRanges() const { return m_ranges.ToVector(); }
  std::optional<size_t> FindIndex(const INTxHostRange& range) const;
  /// For a collection whose members are more than plain ranges.
  void SetMaker(Maker maker) { m_maker = std::move(maker); }
  /// For a collection of the places of shapes.
  void HoldAnchors() { m_holdsAnchors = true; }

 private:
  // The indexes before and after the members that rank with `range`.
  size_t LowerBound(TextRange range) const;
  size_t UpperBound(TextRange range) const;
  ComPtr<Range> Make(TrackedRange extent);

  Document& m_document;
  HostStoryId m_id;
  bool m_isSubStory;  // its ranges divide the text of a kind of story among them
  Maker m_maker;      // none for plain ranges, which the document keeps
  bool m_holdsAnchors = false;
  // Every shape has an anchor, which only the collection and the shape's layout know of: they live
  // here, and their first reference is the collection's, so that none is given its own room or
  // freed alone.
  std::deque<AnchorRange> m_anchors;
  GapVector<ComPtr<Range>> m_ranges;
  std::vector<ComPtr<Range>> m_removed;  // bags may still point at them
};

class StoryCollection final : public ComObject<INTxStoryCollection> {
 public:
  explicit StoryCollection(Document& document);

  HRESULT GetStory(HostStoryId id, ComPtr<INTxHostStory>& story) override;
  HRESULT FindStory(HostStoryId id, ComPtr<INTxHostStory>& story) override;

  RangeCollection& Get(HostStoryId id) const { return *m_collections.at(id); }

 private:
  std::map<HostStoryId, ComPtr<RangeCollection>> m_collections;
};

}  // namespace inlet::host
