#include "drawing/drawing_callback.h"

#include "framework/ooxml_document.h"

namespace inlet {
namespace {

/// The name of a part starts with a slash, so no key with this prefix can equal one.
constexpr std::string_view kExternalPrefix = "external:";

}  // namespace

HRESULT NOoxmlDrawingCallback::GetExternalTarget(WStrView id, INTxHostMedia& receiver) {
  const WStr url = ResolveRelationship(id).url;
  return url.empty() ? E_FAIL : receiver.SetTarget(url);
}

std::string NOoxmlDrawingCallback::GetPartUrl(WStrView id) {
  const RelationshipTarget target = ResolveRelationship(id);
  if (target.part) return target.part->GetName();
  return target.url.empty() ? std::string() : std::string(kExternalPrefix) + ToUtf8(target.url);
}

RelationshipTarget NOoxmlDrawingCallback::ResolveRelationship(WStrView id) {
  const lum::Part* part = m_document.GetCurrentPart();
  const lum::Relationship* relationship = part ? part->FindRelationship(id) : nullptr;
  if (!relationship) return {};
  if (relationship->isExternal) return {std::nullopt, relationship->target};
  return {part->GetTarget(*relationship), {}};
}

}  // namespace inlet
