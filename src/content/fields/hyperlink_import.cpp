#include "content/fields/hyperlink_import.h"

#include <algorithm>

#include "content/fields/field_import.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/fields/field.h"
#include "platform/lum/wml/run.h"

namespace inlet {
namespace {

/// As the relationship holds it, with its backslashes doubled; empty when there is none.
WStr GetEscapedTarget(const lum::Part* part, WStrView relationshipId) {
  const lum::Relationship* relationship = part ? part->FindRelationship(relationshipId) : nullptr;
  if (!relationship) return {};
  WStr target;
  for (const char16_t character : relationship->target) {
    target.append(character == u'\\' ? 2 : 1, character);
  }
  return target;
}

WStr MakeInstruction(const lum::Part* part, const wml::Hyperlink& link) {
  WStr instruction = u" HYPERLINK ";
  const auto addQuoted = [&](WStrView prefix, WStrView text) {
    instruction.append(prefix).append(u"\"").append(text).append(u"\" ");
  };
  if (link.relationshipId) addQuoted(u"", GetEscapedTarget(part, *link.relationshipId));
  if (!link.anchor.empty()) addQuoted(u"\\l ", link.anchor);
  if (!link.targetFrame.empty()) addQuoted(u"\\t ", link.targetFrame);
  if (!link.tooltip.empty()) addQuoted(u"\\o ", link.tooltip);
  if (!link.documentLocation.empty()) addQuoted(u"\\s ", link.documentLocation);
  if (!link.addsToHistory) instruction += u"\\h ";
  return instruction;
}

const wml::Run* FindLastDirectRun(const wml::WmlContents& contents) {
  const auto last = std::find_if(contents.rbegin(), contents.rend(), [](const auto& item) {
    return item->kind == wml::ContentKind::Run;
  });
  return last == contents.rend() ? nullptr : &(*last)->As<wml::Run>();
}

}  // namespace

void ImportHyperlink(NDxDocument& document, wml::Hyperlink& link, NTxPendingParagraph& paragraph) {
  ImportWholeField(document,
                   {.type = FieldType::Hyperlink,
                    .isLocked = false,
                    .instruction = MakeInstruction(document.GetCurrentPart(), link),
                    .result = link.contents,
                    .lastRun = FindLastDirectRun(link.contents)},
                   paragraph);
}

}  // namespace inlet
