// What a reader gives the parser to receive a part piece by piece.
#pragma once

#include <cstddef>
#include <cstdint>

#include "platform/os/hresult.h"

namespace inlet::xml {

class Element;
enum class Token : uint16_t;

/// A container is an element whose children arrive one at a time; a block is any other child of a
/// container, or a root that is no container, and arrives as a whole tree.
///
/// The `On` functions run outside the XML library's frames: they may throw and may read other
/// parts. A failure that one returns ends the read with that result.
class BlockHandler {
 public:
  /// Asked for the root (depth 0) and for each child of a container.
  virtual bool IsContainer(Token token, size_t depth) const noexcept = 0;

  /// The element has its attributes, but no children.
  virtual HRESULT OnEnter(const Element& /*container*/) { return S_OK; }
  virtual HRESULT OnBlock(const Element& block) = 0;
  virtual HRESULT OnLeave(Token /*container*/) { return S_OK; }

 protected:
  ~BlockHandler() = default;
};

/// Frees the tree of the block that the parser is handing to a handler on this thread, if that is
/// `block`; elsewhere it does nothing. A handler calls it once it has made its model of the block
/// and before it handles that, so that a block as long as the document is not held twice.
void ReleaseBlockTree(const Element& block);

}  // namespace inlet::xml
