// One copy of each text and each look that many controls of a document repeat.
#pragma once

#include <functional>
#include <unordered_set>

#include "host/text/text_pool.h"
#include "platform/host/content_controls.h"
#include "platform/os/text.h"

namespace inlet::host {

using SharedText = std::reference_wrapper<const WStr>;

SharedText EmptyText();

/// How a control shows and what it allows.
struct ControlLook {
  SharedText alias = EmptyText();
  ControlType type = ControlType::RichText;
  ControlLevel level = ControlLevel::Inline;
  ControlAppearance appearance = ControlAppearance::BoundingBox;
  uint32_t color = 0;
  bool isTemporary = false;
  bool isControlLocked = false;
  bool areContentsLocked = false;

  /// Texts count by identity, as the pool keeps one of each.
  bool operator==(const ControlLook& other) const;
};

class ControlPool {
 public:
  ControlPool() : m_defaultLook(&Share(ControlLook())) {}

  const ControlLook& DefaultLook() const { return *m_defaultLook; }
  /// The results live as long as the pool. An empty text takes no room in it.
  SharedText Share(WStrView text);
  const ControlLook& Share(const ControlLook& look);

 private:
  struct LookHash {
    size_t operator()(const ControlLook& look) const;
  };

  TextPool m_texts;
  std::unordered_set<ControlLook, LookHash> m_looks;  // its nodes never move
  const ControlLook* m_defaultLook;
};

}  // namespace inlet::host
