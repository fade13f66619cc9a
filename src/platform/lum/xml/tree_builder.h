// Collects the parser's events into containers and block trees, to be handed on once the XML
// library has returned.
#pragma once

#include <string>
#include <vector>

#include "platform/lum/xml/arena.h"
#include "platform/lum/xml/block_handler.h"
#include "platform/lum/xml/element.h"

namespace inlet::xml {

class TreeBuilder {
 public:
  explicit TreeBuilder(BlockHandler& handler) : m_handler(handler) {}

  size_t Depth() const { return m_open.size(); }

  // Every element passes here, so the common case, an element within a block, takes no call.

  /// Opens an element and gives room for its attributes, which the caller fills with values from
  /// `Keep`.
  Attribute* StartElement(const Name& name, uint32_t attributeCount) {
    if (m_text.data()) FlushCharacters();
    const auto [element, attributes] = NewElement(name, attributeCount);
    if (IsInBlock()) {
      OpenElement& parent = m_open.back();
      Element* previousSibling = parent.lastChild;
      (previousSibling ? previousSibling->m_next : parent.element->m_firstChild) = &element;
      parent.lastChild = &element;
      m_open.push_back({&element, nullptr, previousSibling, name.token});
    } else {
      OpenOutsideBlock(element);
    }
    return attributes;
  }
  const char* Keep(std::string_view text) { return m_arena.Copy(text); }
  void AddCharacters(std::string_view text) {
    if (!IsInBlock()) return;
    if (!m_text.data()) {
      m_text = {Keep(text), text.size()};
    } else if (!m_characters.empty() || !m_arena.Extend(m_text, text)) {
      GatherCharacters(text);
    }
  }
  void EndElement() {
    if (m_text.data()) FlushCharacters();
    if (m_open.size() > m_containerDepth + 1 && m_open.back().token != Token::mc_AlternateContent) {
      m_open.pop_back();
    } else {
      CloseOther();
    }
  }

  /// Gives the handler what is finished, then frees it.
  HRESULT Deliver();

 private:
  enum class EventKind { Enter, Block, Leave };

  struct Event {
    EventKind kind;
    Token token;
    const Element* element;
    Arena::Mark end;  // the page on which the event's element ends, or one before it
  };

  struct OpenElement {
    Element* element;  // a container's is freed once it has been delivered
    Element* lastChild;
    Element* previousSibling;
    Token token;
  };

  bool IsInBlock() const { return m_open.size() > m_containerDepth; }
  struct NewNode {
    Element& element;
    Attribute* attributes;
  };
  NewNode NewElement(const Name& name, uint32_t attributeCount = 0) {
    // The attributes follow their element, in one allocation.
    auto* memory =
        m_arena.Allocate<std::byte>(sizeof(Element) + attributeCount * sizeof(Attribute));
    auto* attributes = reinterpret_cast<Attribute*>(memory + sizeof(Element));
    Element& element = *new (memory) Element;
    element.m_name = &name;
    element.m_attributes = attributes;
    element.m_attributeCount = attributeCount;
    return {element, attributes};
  }
  void OpenOutsideBlock(Element& element);
  void CloseOther();
  void AppendChild(Element& child);
  void ReplaceByFallback(const OpenElement& alternateContent);
  void GatherCharacters(std::string_view text);
  void FlushCharacters();
  void AddEvent(EventKind kind, Token token, const Element* element) {
    AddEvent(kind, token, element, m_arena.GetMark());
  }
  void AddEvent(EventKind kind, Token token, const Element* element, Arena::Mark end) {
    m_events.push_back({kind, token, element, end});
  }

  BlockHandler& m_handler;
  Arena m_arena;
  Arena::Mark m_blockStart = 0;
  std::vector<OpenElement> m_open;
  size_t m_containerDepth = 0;  // how many of the open elements are containers
  // The character data since the last tag, in the arena while it has grown there in place, else
  // gathered in `m_characters`. Its data is null when there is none.
  std::string_view m_text;
  std::string m_characters;
  std::vector<Event> m_events;
};

}  // namespace inlet::xml
