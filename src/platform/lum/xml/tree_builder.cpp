#include "platform/lum/xml/tree_builder.h"

#include <new>
#include <utility>

#include "platform/lum/xml/fallback.h"
#include "platform/os/scope_exit.h"

namespace inlet::xml {
namespace {

constexpr Name kCharactersName{.token = Token::Characters};

bool IsBlank(std::string_view text) {
  return text.find_first_not_of(" \t\r\n") == std::string_view::npos;
}

/// The block that the innermost builder on this thread is handing on. Every page before the one
/// on which the block ends holds only it and what has been handed on before it.
struct Delivery {
  const Element* block;
  Arena* arena;
  Arena::Mark end;
};

thread_local Delivery* t_delivery = nullptr;

}  // namespace

void ReleaseBlockTree(const Element& block) {
  if (t_delivery && t_delivery->block == &block) t_delivery->arena->ReleaseBefore(t_delivery->end);
}

std::span<Attribute> TreeBuilder::StartElement(const Name& name, size_t attributeCount) {
  const bool isInBlock = IsInBlock();
  if (!m_characters.empty()) FlushCharacters();
  if (!isInBlock) m_blockStart = m_arena.GetMark();

  Element& element = NewElement(name);
  auto* attributes = m_arena.Allocate<Attribute>(attributeCount);
  element.m_attributes = attributes;
  element.m_attributeCount = attributeCount;

  Element* previousSibling = isInBlock ? m_open.back().lastChild : nullptr;
  if (isInBlock) {
    AppendChild(element);
  } else if (m_handler.IsContainer(name.token, Depth())) {
    ++m_containerDepth;
    AddEvent(EventKind::Enter, name.token, &element);
  }
  m_open.push_back({&element, nullptr, previousSibling, name.token});
  return {attributes, attributeCount};
}

void TreeBuilder::EndElement() {
  if (!m_characters.empty()) FlushCharacters();
  const bool isContainer = !IsInBlock();
  const OpenElement closed = m_open.back();
  m_open.pop_back();
  if (isContainer) {
    --m_containerDepth;
    AddEvent(EventKind::Leave, closed.token, nullptr);
  } else if (closed.token == Token::mc_AlternateContent && !m_open.empty() &&
             YieldsToFallback(*closed.element, IsInBlock() ? m_open.back().element : nullptr)) {
    ReplaceByFallback(closed);
  } else if (!IsInBlock()) {
    AddEvent(EventKind::Block, closed.token, closed.element);
  }
}

HRESULT TreeBuilder::Deliver() {
  for (const Event& event : m_events) {
    HRESULT result = S_OK;
    switch (event.kind) {
      case EventKind::Enter: result = m_handler.OnEnter(*event.element); break;
      case EventKind::Block: {
        Delivery delivery{event.element, &m_arena, event.end};
        const ScopeExit restore(
            [enclosing = std::exchange(t_delivery, &delivery)] { t_delivery = enclosing; });
        result = m_handler.OnBlock(*event.element);
        break;
      }
      case EventKind::Leave: result = m_handler.OnLeave(event.token); break;
    }
    if (Failed(result)) return result;
  }
  m_events.clear();
  m_arena.ReleaseBefore(IsInBlock() ? m_blockStart : m_arena.GetMark());
  return S_OK;
}

Element& TreeBuilder::NewElement(const Name& name) {
  Element& element = *new (m_arena.Allocate<Element>()) Element;
  element.m_name = &name;
  return element;
}

void TreeBuilder::AppendChild(Element& child) {
  OpenElement& parent = m_open.back();
  (parent.lastChild ? parent.lastChild->m_next : parent.element->m_firstChild) = &child;
  parent.lastChild = &child;
}

void TreeBuilder::ReplaceByFallback(const OpenElement& alternateContent) {
  if (IsInBlock()) {
    OpenElement& parent = m_open.back();
    parent.lastChild = alternateContent.previousSibling;
    (parent.lastChild ? parent.lastChild->m_next : parent.element->m_firstChild) = nullptr;
  }
  const Element* fallback = alternateContent.element->Child(Token::mc_Fallback);
  if (!fallback) return;
  for (const Element& child : *fallback) {
    if (IsInBlock()) {
      AppendChild(const_cast<Element&>(child));  // every element is the builder's own
    } else {
      // The blocks share the pages of the alternate content, which began at the block start.
      AddEvent(EventKind::Block, child.GetToken(), &child, m_blockStart);
    }
  }
}

void TreeBuilder::FlushCharacters() {
  if (m_characters.size() > UINT32_MAX) throw std::bad_alloc();
  const bool followsChild = m_open.back().lastChild;
  if (!followsChild || !IsBlank(m_characters)) {
    Element& holder = followsChild ? NewElement(kCharactersName) : *m_open.back().element;
    if (followsChild) AppendChild(holder);
    holder.m_text = m_arena.Copy(m_characters);
    holder.m_textSize = m_characters.size();
  }
  m_characters.clear();
}

}  // namespace inlet::xml
