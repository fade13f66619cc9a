// Takes over the linked pictures on the web. It only notes what it would load: this host never
// opens anything outside a package. A document offers it only when asked to.
#pragma once

#include <vector>

#include "platform/host/drawing_layer.h"

namespace inlet::host {

class Document;

class LinkLoader final : public ComObject<INTxHostLinkLoader> {
 public:
  struct Request {
    WStr url;  // empty for one more use of an earlier request's media
    ComPtr<INTxHostMedia> media;
    INTxHostShape* shape;
  };

  explicit LinkLoader(Document& /*document*/) {}

  bool CanLoad(WStrView url) override;
  HRESULT RegisterLinkedMedia(WStrView url, INTxHostMedia& media, INTxHostShape* shape) override;

  const std::vector<Request>& GetRequests() const { return m_requests; }

 private:
  std::vector<Request> m_requests;
};

}  // namespace inlet::host
