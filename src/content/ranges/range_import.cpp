/*
 * Turns a parsed range mark into a marker of its own type and gets it to the range managers,
 * either at once or by way of the paragraph it belongs to. Both ways end in the overloads of
 * NTxRangeManagers::Place, where the marker's type picks the manager. Nothing happens when the
 * importer has no range managers.
 */
#include "content/ranges/range_import.h"

#include <algorithm>

#include "content/comments/comments.h"
#include "content/ranges/range_managers.h"
#include "framework/importer.h"
#include "framework/pending_paragraph.h"
#include "platform/host/properties/bookmark.h"
#include "platform/lum/wml/annotations/range_marks.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr WStrView kGoBackName = u"_GoBack";

constexpr EnumMap<wml::EditorGroup, EditorId> kEditorGroups{
    {wml::EditorGroup::Administrators, editor_group::kAdministrators},
    {wml::EditorGroup::Contributors, editor_group::kContributors},
    {wml::EditorGroup::Editors, editor_group::kEditors},
    {wml::EditorGroup::Everyone, editor_group::kEveryone},
    {wml::EditorGroup::Owners, editor_group::kOwners}};

EditorId MapEditorGroup(wml::EditorGroup group) {
  // A group without an entry maps to the nameless author rather than to some group.
  return Lookup(kEditorGroups, group).value_or(kNamelessAuthor);
}

// Puts the first column in the low field and one past the last in the upper, so columns 1 to 3 are
// stored as 1 and 4. If only one is given, the other field stays 0.
uint32_t PackColumns(const wml::ColumnSpan& columns) {
  using namespace bookmark;
  uint32_t word = 0;
  if (columns.first) word |= kHasColumns | (static_cast<uint32_t>(*columns.first) & kColumnMask);
  if (columns.last) {
    word |= kHasColumns | ((static_cast<uint32_t>(*columns.last) + 1) & kColumnMask)
                              << kColumnLimitShift;
  }
  return word;
}

// The caller must have checked that the id and the name are present. The name of the last edit
// matches in either case, but only at full length: _goback counts and _GoBack1 does not.
NTxDocxBookmarkStart FillBookmarkStart(const wml::WmlBookmarkStart& source) {
  const WStr& name = *source.name;
  return {.id = *source.id,
          .name = name,
          .columns = PackColumns(source.columns),
          .isGoBack = name.size() == kGoBackName.size() && EqualsIgnoringCase(name, kGoBackName)};
}

NTxDocxExceptionStart FillPermStart(NTxDocumentImporter& importer,
                                    const wml::WmlPermStart& source) {
  NTxDocxExceptionStart marker{.id = *source.id};
  // Both columns are needed; with only one, the permission covers its whole range.
  if (const auto& [first, last] = source.columns; first && last) marker.columns = {*first, *last};
  if (source.editor) {
    // Here a negative index would name a group, and so open the range to others.
    marker.editor =
        std::max(importer.GetAuthorIndex(*source.editor, AuthorKind::Editor), kNamelessAuthor);
  } else if (source.editorGroup) {
    marker.editor = MapEditorGroup(*source.editorGroup);
  }
  return marker;
}

template <class Marker>
class QueuedMarker final : public NTxRangeMarker {
 public:
  explicit QueuedMarker(Marker marker) : m_marker(std::move(marker)) {}

  void Place(NTxDocumentImporter& importer, NTxStoryContext& story) override {
    // The marker is moved out, so it can be placed only once. The managers exist, since
    // ImportRangeMark queues nothing without them.
    importer.GetRangeManagers()->Place(std::move(m_marker), story);
  }

 private:
  Marker m_marker;
};

}  // namespace

void ImportRangeMark(NTxDocumentImporter& importer, const wml::WmlContentItem& mark,
                     NTxPendingParagraph* paragraph) {
  NTxRangeManagers* managers = importer.GetRangeManagers();
  if (!managers) return;
  const auto add = [&]<class Marker>(Marker marker) {
    if (paragraph) {
      paragraph->AddMarker(std::make_unique<QueuedMarker<Marker>>(std::move(marker)));
    } else {
      managers->Place(std::move(marker), importer.GetCurrentStory());
    }
  };
  const std::optional<WStr>& id = mark.As<wml::WmlRangeMark>().id;
  const bool takesComments = IsItemAllowedInCurrentStory(importer, StoryItem::CommentMark);

  using enum wml::ContentKind;
  switch (mark.kind) {
    case BookmarkStart:
      if (const auto& start = mark.As<wml::WmlBookmarkStart>(); id && start.name) {
        add(FillBookmarkStart(start));
      }
      break;
    case BookmarkEnd:
      if (id) add(NTxDocxBookmarkEnd{*id});
      break;
    case PermStart:
      if (id) add(FillPermStart(importer, mark.As<wml::WmlPermStart>()));
      break;
    case PermEnd:
      if (id) add(NTxDocxExceptionEnd{*id});
      break;
    case CommentRangeStart:
      // A comment mark without an id gets a default one instead of being dropped like the others.
      if (takesComments) add(NTxDocxCommentRangeStart{CommentIdOrDefault(id)});
      break;
    case CommentRangeEnd:
      if (takesComments) add(NTxDocxCommentRangeEnd{CommentIdOrDefault(id)});
      break;
    default: break;
  }
}

}  // namespace inlet
