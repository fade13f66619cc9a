/*
 * Builds element trees in an arena and queues events for the handler. Containers give an Enter and
 * a Leave, and what lies directly within them becomes blocks. Events wait until Deliver, which
 * runs them in document order and then frees the pages no longer needed. Alternate content is
 * settled when it closes, since its branches must be complete to be judged.
 */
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
  // Does nothing unless the element is the very block being delivered by the innermost builder.
  if (t_delivery && t_delivery->block == &block) t_delivery->arena->ReleaseBefore(t_delivery->end);
}

void TreeBuilder::OpenOutsideBlock(Element& element) {
  // Nothing of the block comes before its root, so the block starts on the root's page.
  m_blockStart = m_arena.GetMark();
  const Token token = element.GetToken();
  // Asked before the element is pushed, so the root has depth 0.
  if (m_handler.IsContainer(token, Depth())) {
    ++m_containerDepth;
    AddEvent(EventKind::Enter, token, &element);
  }
  m_open.push_back({&element, nullptr, nullptr, token});
}

void TreeBuilder::CloseOther() {
  // Must be read before the pop: outside a block, the innermost open element is a container.
  const bool isContainer = !IsInBlock();
  const OpenElement closed = m_open.back();
  m_open.pop_back();
  if (isContainer) {
    --m_containerDepth;
    // Carries no element, because an earlier Deliver may have freed the container's.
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
        // A handler may run another builder on this thread, so the enclosing delivery is put back
        // afterwards.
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
  // A block still open needs its pages from its start onwards; otherwise all before the current
  // page can go.
  m_arena.ReleaseBefore(IsInBlock() ? m_blockStart : m_arena.GetMark());
  return S_OK;
}

void TreeBuilder::AppendChild(Element& child) {
  OpenElement& parent = m_open.back();
  (parent.lastChild ? parent.lastChild->m_next : parent.element->m_firstChild) = &child;
  parent.lastChild = &child;
}

void TreeBuilder::ReplaceByFallback(const OpenElement& alternateContent) {
  if (IsInBlock()) {
    OpenElement& parent = m_open.back();
    // Cuts the alternate content off the parent's list, so that a, AlternateContent(b, c) becomes
    // a, b, c once the loop below has run. Without a fallback only a is left.
    parent.lastChild = alternateContent.previousSibling;
    (parent.lastChild ? parent.lastChild->m_next : parent.element->m_firstChild) = nullptr;
  }
  const Element* fallback = alternateContent.element->Child(Token::mc_Fallback);
  if (!fallback) return;
  // Relinking does not disturb the iteration: appending c after b sets the link that b already
  // had.
  for (const Element& child : *fallback) {
    if (IsInBlock()) {
      AppendChild(const_cast<Element&>(child));  // every element is the builder's own
    } else {
      // The blocks share the pages of the alternate content, which began at the block start.
      AddEvent(EventKind::Block, child.GetToken(), &child, m_blockStart);
    }
  }
}

void TreeBuilder::GatherCharacters(std::string_view text) {
  // The arena could not extend the text in place, so the string takes over; `m_text` stays set and
  // still triggers the flush.
  if (m_characters.empty()) m_characters = m_text;
  m_characters += text;
}

void TreeBuilder::FlushCharacters() {
  std::string_view text = m_text;
  if (!m_characters.empty()) {
    if (m_characters.size() > UINT32_MAX) throw std::bad_alloc();
    text = {Keep(m_characters), m_characters.size()};
  }
  m_text = {};
  m_characters.clear();

  // Text before the first child belongs to the element itself, even when blank. After a child,
  // blank text is dropped and other text gets an element of its own: <a>x<b/>y</a> gives a the
  // text "x" and the children b and Characters "y".
  const bool followsChild = m_open.back().lastChild;
  if (followsChild && IsBlank(text)) return;
  Element& holder = followsChild ? NewElement(kCharactersName).element : *m_open.back().element;
  if (followsChild) AppendChild(holder);
  holder.m_text = text.data();
  holder.m_textSize = static_cast<uint32_t>(text.size());
}

}  // namespace inlet::xml
