/*
 * Makes fields over characters that already stand in a story, and finds them again by position. A
 * field keeps markers instead of numbers, so its positions are worked out anew at each question.
 * CreateField checks the characters first, because the field's constructor marks whatever
 * positions it gets. Data that few fields have waits in a record made on demand.
 */
#include "host/fields/field_manager.h"

#include <algorithm>

#include "host/call_gate.h"
#include "host/document.h"
#include "platform/os/ensure.h"

namespace inlet::host {
namespace {

const Marker& MarkCharacter(Story& story, Position position) {
  return story.AddMarker(position, Marker::Side::Next);
}

/// The story in which the positions are those of a field's characters, or null.
Story* FindStoryOfField(Document& document, FieldPositions positions) {
  const auto [start, separator, end] = positions;
  Story* story = document.FindStory({start, 1});
  // Both ends must lie in one story, and the end after the start. This comes before the lambda
  // reads any character, so that CharAt is asked only about positions in that story.
  if (!story || end <= start || document.FindStory({end, 1}) != story) return nullptr;

  const auto holds = [&](Position position, SpecialChar code) {
    return story->CharAt(position) == static_cast<char16_t>(code);
  };
  // A field may lack a separator, but one that is given must lie strictly inside: with start 5 and
  // end 9, only 6 to 8 will do.
  const bool isSeparatorSound =
      separator == kNoPosition ||
      (start < separator && separator < end && holds(separator, SpecialChar::FieldSeparator));
  return isSeparatorSound && holds(start, SpecialChar::FieldBegin) &&
                 holds(end, SpecialChar::FieldEnd)
             ? story
             : nullptr;
}

}  // namespace

// A null separator marker stands for a field without one, and GetPositions turns it back into
// kNoPosition. The markers belong to the story, so it must keep them as long as the field lives.
Field::Field(Story& story, FieldPositions positions, const WStr& name, bool isLocked)
    : m_isLocked(isLocked),
      m_start(MarkCharacter(story, positions.start)),
      m_separator(positions.separator == kNoPosition ? nullptr
                                                     : &MarkCharacter(story, positions.separator)),
      m_end(MarkCharacter(story, positions.end)),
      m_name(name) {}

const WStr& Field::GetDataString() const { return m_extras ? m_extras->data : TextPool::Empty(); }

Field::Extras& Field::GetExtras() { return Ensure(m_extras); }

HRESULT Field::SetFormFieldData(INFormFieldData* data) {
  ADMIT_CALL();
  if (data && !FindFormField(*data)) return RefuseCall("the form data is not the host's own");
  // Null clears the form data, but does not make the record just to hold nothing. SetDataString
  // treats an empty text the same way.
  if (data || m_extras) GetExtras().formData = data;
  return S_OK;
}

HRESULT Field::SetDataString(WStrView data) {
  ADMIT_CALL();
  if (!data.empty() || m_extras) GetExtras().data = data;
  return S_OK;
}

HRESULT Field::GetLinkOptions(LinkOptions*& options) {
  ADMIT_CALL();
  // The caller gets a pointer into the record to write through, so asking makes the record even if
  // no option is then set.
  options = &GetExtras().linkOptions;
  return S_OK;
}

FieldPositions Field::GetPositions() const {
  // Markers move only among the chunks of their own story.
  const Story& story = *m_start.chunk->story;
  return {story.PositionOf(m_start), m_separator ? story.PositionOf(*m_separator) : kNoPosition,
          story.PositionOf(m_end)};
}

HRESULT FieldManager::CreateField(FieldPositions positions, WStrView name, bool isLocked) {
  ADMIT_CALL();
  Story* story = FindStoryOfField(m_document, positions);
  if (!story) return RefuseCall("a field's positions are not those of its characters");
  m_fields.emplace_back(*story, positions, m_names.Keep(name), isLocked);
  return S_OK;
}

// A field is asked for right after it is made, so the search starts with the newest.
HRESULT FieldManager::GetFieldAt(Position start, ComPtr<INTxHostField>& field) {
  ADMIT_CALL();
  // Compares with where each field starts now, not with the position it was made at, so a start
  // remembered from before an edit may no longer match.
  const auto found = std::find_if(m_fields.rbegin(), m_fields.rend(), [&](const Field& candidate) {
    return candidate.GetPositions().start == start;
  });
  // No field at the position is a plain failure, and the caller's pointer stays as it was.
  if (found == m_fields.rend()) return E_FAIL;
  field = &*found;
  return S_OK;
}

std::vector<const Field*> FieldManager::GetFields() const {
  std::vector<const Field*> fields;
  // The list is a snapshot in the order of creation; its pointers lead to the manager's own fields
  // and do not own them.
  fields.reserve(m_fields.size());
  for (const Field& field : m_fields) fields.push_back(&field);
  return fields;
}

HRESULT FieldManager::CreateFormFieldData(FormFieldKind kind, ComPtr<INFormFieldData>& data) {
  ADMIT_CALL();
  data = MakeFormFieldData(kind);
  // For an unknown kind the maker returns null, so data is null whenever the call is refused here.
  return data ? S_OK : RefuseCall("there is no such kind of form field");
}

}  // namespace inlet::host
