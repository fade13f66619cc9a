#include "framework/dx_document.h"

namespace inlet {
namespace {

constexpr WStrView kFormatName = u"MSWORD12";

}  // namespace

NDxDocument::NDxDocument(INTxImportTarget& target, INTxImportSite* site)
    : NOoxmlDocumentBase(target, kFormatName, site) {}

NDxDocument::~NDxDocument() = default;

void NDxDocument::ReadStoryPart(const wml::WmlPart& part, wml::WmlContentCallBack& callback) {
  const PartScope scope(*this, part);
  const HRESULT result = part.Read(callback);
  if (Failed(result) && result != kCancelled) m_hasDamagedStory = true;
}

}  // namespace inlet
