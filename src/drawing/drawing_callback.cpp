/*
 * Looks up relationship ids on the document's current part, so one id can mean another target once
 * that part changes. ResolveRelationship sorts a target into a part or an outside address, and
 * GetExternalTarget builds on it, while GetPartUrl makes its string key by a lookup of its own.
 */
#include "drawing/drawing_callback.h"

#include "framework/ooxml_document.h"
#include "platform/lum/package/part_name.h"

namespace inlet {
namespace {

/// The name of a part starts with a slash, so no key with this prefix can equal one.
constexpr std::string_view kExternalPrefix = "external:";

}  // namespace

HRESULT NOoxmlDrawingCallback::GetExternalTarget(WStrView id, INTxHostMedia& receiver) {
  // The url stays empty for an unknown id and for an internal target, so both end in E_FAIL before
  // the receiver is touched.
  const WStr url = ResolveRelationship(id).url;
  return url.empty() ? E_FAIL : receiver.SetTarget(url);
}

std::string NOoxmlDrawingCallback::GetPartUrl(WStrView id) {
  const lum::Part* part = m_document.GetCurrentPart();
  const lum::Relationship* relationship = part ? part->FindRelationship(id) : nullptr;
  if (!relationship) return {};
  if (const auto target = part->GetTarget(*relationship)) return target->GetName();
  // Without a part to name, the key is built from the target's text, so ids with the same missing
  // target still get equal keys.
  const std::string target = ToUtf8(relationship->target);
  return relationship->isExternal ? std::string(kExternalPrefix) + target
                                  : lum::ResolvePartName(part->GetName(), target);
}

uint32_t NOoxmlDrawingCallback::GetPartReading() { return m_document.GetCurrentPartReading(); }

RelationshipTarget NOoxmlDrawingCallback::ResolveRelationship(WStrView id) {
  const lum::Part* part = m_document.GetCurrentPart();
  const lum::Relationship* relationship = part ? part->FindRelationship(id) : nullptr;
  if (!relationship) return {};
  if (relationship->isExternal) return {std::nullopt, relationship->target};
  return {part->GetTarget(*relationship), {}};
}

}  // namespace inlet
