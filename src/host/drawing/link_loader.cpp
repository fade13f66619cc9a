/*
 * Accepts addresses that begin with a lower-case web scheme, and queues each registered picture
 * with its shape in call order.
 */
#include "host/drawing/link_loader.h"

#include "host/call_gate.h"

namespace inlet::host {

bool LinkLoader::CanLoad(WStrView url) {
  return url.starts_with(u"http://") || url.starts_with(u"https://");
}

HRESULT LinkLoader::RegisterLinkedMedia(WStrView url, INTxHostMedia& media, INTxHostShape* shape) {
  ADMIT_CALL();
  m_requests.push_back({WStr(url), &media, shape});
  return S_OK;
}

}  // namespace inlet::host
