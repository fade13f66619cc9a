/*
 * Adapts the parser's events to the simpler handler: the root's attributes go to it directly, and
 * each child goes to the callback it returns for the child's token, if any.
 */
#include "platform/lum/xml/attr_handler.h"

#include "platform/lum/xml/element.h"

namespace inlet::xml {

HRESULT XmlAttrBuilder::OnEnter(const Element& root) {
  m_handler.OnAttributes(root);
  return S_OK;
}

HRESULT XmlAttrBuilder::OnBlock(const Element& child) {
  if (XmlAttrCallback* callback = m_handler.OnChildElement(child.GetToken())) {
    callback->OnElementBuilt(child);
  }
  return S_OK;
}

}  // namespace inlet::xml
