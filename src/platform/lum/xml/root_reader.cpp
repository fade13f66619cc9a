/*
 * Parses a part with a handler whose only container is the root, so the root reaches the reader
 * through OnEnter and its children arrive as blocks that are dropped.
 */
#include "platform/lum/xml/root_reader.h"

#include "platform/lum/package/part.h"
#include "platform/lum/xml/block_handler.h"
#include "platform/lum/xml/element.h"

namespace inlet::xml {
namespace {

class RootHandler final : public BlockHandler {
 public:
  explicit RootHandler(const std::function<void(const Element&)>& reader) : m_reader(reader) {}

  // The depth counts the elements already open, so it is 0 for the root alone.
  bool IsContainer(Token /*token*/, size_t depth) const noexcept override { return depth == 0; }
  HRESULT OnEnter(const Element& root) override {
    m_reader(root);
    return S_OK;
  }
  HRESULT OnBlock(const Element& /*block*/) override { return S_OK; }

 private:
  const std::function<void(const Element&)>& m_reader;
};

}  // namespace

HRESULT ReadRootElement(const lum::Part& part, const std::function<void(const Element&)>& reader) {
  RootHandler handler(reader);
  return part.Parse(handler);
}

}  // namespace inlet::xml
