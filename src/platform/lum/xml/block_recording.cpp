/*
 * Records the events of one parse and plays them back to other handlers. BlockRecorder copies what
 * each event carries into the recording before it forwards the event. The copies use the
 * recording's own arena and names, so Replay needs nothing of the parser's memory.
 */
#include "platform/lum/xml/block_recording.h"

namespace inlet::xml {

HRESULT BlockRecording::Replay(BlockHandler& handler) const {
  for (const Event& event : m_events) {
    HRESULT result = S_OK;
    switch (event.kind) {
      case EventKind::Enter: result = handler.OnEnter(*event.element); break;
      case EventKind::Block: result = handler.OnBlock(*event.element); break;
      case EventKind::Leave: result = handler.OnLeave(event.token); break;
    }
    // The first failure ends the replay, as it would end a parse. The events stay as they were, so
    // the recording can be replayed again.
    if (Failed(result)) return result;
  }
  return S_OK;
}

void BlockRecording::Add(EventKind kind, Token token, const Element* element) {
  m_events.push_back({kind, token, element});
}

/// Children are copied one level at a time, so the copy needs no stack as deep as the tree.
const Element* BlockRecording::Copy(const Element& source, bool withChildren) {
  // The link to a next sibling stays null on the root copy, so siblings of the source are not
  // taken along.
  Element& root = CopyNode(source);
  if (!withChildren) return &root;

  // Pairs of an original and its copy whose children are still to be copied.
  std::vector<std::pair<const Element*, Element*>> pending{{&source, &root}};
  while (!pending.empty()) {
    // Taken by value, because pop_back and the later emplace_back would invalidate a reference
    // into the vector.
    const auto [original, copy] = pending.back();
    pending.pop_back();
    // Null until a child is linked: the first hangs on the parent, each later one on the sibling
    // before it. For children a, b and c the links are parent to a, a to b, b to c.
    Element* last = nullptr;
    for (const Element& child : *original) {
      Element& childCopy = CopyNode(child);
      (last ? last->m_next : copy->m_firstChild) = &childCopy;
      last = &childCopy;
      if (child.m_firstChild) pending.emplace_back(&child, &childCopy);
    }
  }
  return &root;
}

// Copies the name, text and attributes only. The links to child and sibling stay null for Copy to
// set.
Element& BlockRecording::CopyNode(const Element& source) {
  Element& copy = *new (m_arena.Allocate<Element>()) Element;
  copy.m_name = Keep(*source.m_name);
  copy.m_text = m_arena.Copy(source.Text());
  copy.m_textSize = source.m_textSize;
  copy.m_attributeCount = source.m_attributeCount;
  auto* attributes = m_arena.Allocate<Attribute>(source.m_attributeCount);
  for (uint32_t i = 0; i < source.m_attributeCount; ++i) {
    const Attribute& attribute = source.m_attributes[i];
    attributes[i] = {Keep(*attribute.name), m_arena.Copy(attribute.Value()), attribute.size,
                     attribute.token};
  }
  copy.m_attributes = attributes;
  return copy;
}

// The key is the address of the parser's name, so elements that share a name share one kept copy.
// This holds only while the parser's table stays in place.
const Name* BlockRecording::Keep(const Name& source) {
  const auto [found, isNew] = m_keptNames.try_emplace(&source, nullptr);
  if (!isNew) return found->second;
  KeptName& kept =
      m_names.emplace_back(KeptName{std::string(source.namespaceUri), std::string(source.prefix),
                                    std::string(source.localName), source});
  // The views are set only now that the strings have reached their final place, since moving a
  // short string can move its characters. Appending to a deque leaves its elements where they are,
  // so the views and the returned pointer stay valid.
  kept.name = {kept.namespaceUri, kept.prefix, kept.localName, source.token};
  found->second = &kept.name;
  return found->second;
}

HRESULT BlockRecorder::OnEnter(const Element& container) {
  m_recording.Add(BlockRecording::EventKind::Enter, container.GetToken(),
                  m_recording.Copy(container, /*withChildren=*/false));
  return m_handler.OnEnter(container);
}

HRESULT BlockRecorder::OnBlock(const Element& block) {
  // The copy must come before the handler runs, as the handler may free the block's tree through
  // ReleaseBlockTree.
  m_recording.Add(BlockRecording::EventKind::Block, block.GetToken(),
                  m_recording.Copy(block, /*withChildren=*/true));
  return m_handler.OnBlock(block);
}

HRESULT BlockRecorder::OnLeave(Token container) {
  m_recording.Add(BlockRecording::EventKind::Leave, container, nullptr);
  return m_handler.OnLeave(container);
}

}  // namespace inlet::xml
