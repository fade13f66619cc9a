// The way to read a part that has no typed model: its handler picks the children of the root that
// it wants, and gets each as a whole tree.
#pragma once

#include "platform/lum/xml/block_handler.h"

namespace inlet::xml {

struct XmlAttrCallback {
  virtual void OnElementBuilt(const Element& element) = 0;

 protected:
  ~XmlAttrCallback() = default;
};

/// Wants nothing; a handler overrides what it needs.
struct XmlAttrDefaultHandler {
  /// Gets the root element, without its children.
  virtual void OnAttributes(const Element& /*root*/) {}
  /// Who is to get a child of the root; null skips it.
  virtual XmlAttrCallback* OnChildElement(Token /*token*/) { return nullptr; }

 protected:
  ~XmlAttrDefaultHandler() = default;
};

/// What a part is parsed with to serve such a handler.
class XmlAttrBuilder final : public BlockHandler {
 public:
  explicit XmlAttrBuilder(XmlAttrDefaultHandler& handler) : m_handler(handler) {}

  bool IsContainer(Token /*token*/, size_t depth) const noexcept override { return depth == 0; }
  HRESULT OnEnter(const Element& root) override;
  HRESULT OnBlock(const Element& child) override;

 private:
  XmlAttrDefaultHandler& m_handler;
};

}  // namespace inlet::xml
