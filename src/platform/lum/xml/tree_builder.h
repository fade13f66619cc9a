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

  /// Opens an element. The caller fills its attributes, with values from `Keep`.
  std::span<Attribute> StartElement(const Name& name, size_t attributeCount);
  const char* Keep(std::string_view text) { return m_arena.Copy(text); }
  void AddCharacters(std::string_view text) {
    if (IsInBlock()) m_characters += text;
  }
  void EndElement();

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
  Element& NewElement(const Name& name);
  void AppendChild(Element& child);
  void ReplaceByFallback(const OpenElement& alternateContent);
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
  std::string m_characters;
  std::vector<Event> m_events;
};

}  // namespace inlet::xml
