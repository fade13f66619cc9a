// Keeps what a handler was given from one parse of a part, so that later reads of the same part
// need no parse. For a part that a document names again and again, such as a header that every
// section shares.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/lum/xml/arena.h"
#include "platform/lum/xml/block_handler.h"
#include "platform/lum/xml/element.h"

namespace inlet::xml {

class BlockRecording {
 public:
  BlockRecording() : m_arena(kFirstPageSize) {}
  BlockRecording(const BlockRecording&) = delete;
  BlockRecording& operator=(const BlockRecording&) = delete;

  /// Gives the handler what the recorded one was given, in the same order. The handler must answer
  /// `IsContainer` as the recorded one did.
  HRESULT Replay(BlockHandler& handler) const;

 private:
  friend class BlockRecorder;

  static constexpr size_t kFirstPageSize = 512;

  enum class EventKind { Enter, Block, Leave };

  struct Event {
    EventKind kind;
    Token token;
    const Element* element;
  };

  /// A name, with its spellings, that outlives the parser's table.
  struct KeptName {
    std::string namespaceUri;
    std::string prefix;
    std::string localName;
    Name name;
  };

  void Add(EventKind kind, Token token, const Element* element);
  const Element* Copy(const Element& source, bool withChildren);
  Element& CopyNode(const Element& source);
  const Name* Keep(const Name& source);

  Arena m_arena;
  std::vector<Event> m_events;
  std::deque<KeptName> m_names;
  std::map<const Name*, const Name*> m_keptNames;  // by the parser's name, while recording
};

/// Passes each event on to a handler and records it.
class BlockRecorder final : public BlockHandler {
 public:
  BlockRecorder(BlockHandler& handler, BlockRecording& recording)
      : m_handler(handler), m_recording(recording) {}

  bool IsContainer(Token token, size_t depth) const noexcept override {
    return m_handler.IsContainer(token, depth);
  }
  HRESULT OnEnter(const Element& container) override;
  HRESULT OnBlock(const Element& block) override;
  HRESULT OnLeave(Token container) override;

 private:
  BlockHandler& m_handler;
  BlockRecording& m_recording;
};

}  // namespace inlet::xml
