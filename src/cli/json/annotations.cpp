/*
 * Writes what is attached to a document's text, one array per kind. Notes, comments and bookmarks
 * are read from the document's range collections; authors and permissions come from `AuthorList`
 * and `Protection`. Comments and permissions refer to an author by index, which `FindAuthor`
 * resolves in the same list that fills the authors' array.
 */
#include "cli/json/annotations.h"

#include "cli/json/values.h"
#include "host/annotations/author_list.h"
#include "host/annotations/comments.h"
#include "host/document.h"
#include "host/settings/protection.h"
#include "host/text/range_collection.h"
#include "platform/host/properties/bookmark.h"
#include "platform/host/properties/note.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

constexpr EnumMap<AuthorKind, std::string_view> kAuthorKinds{
    {AuthorKind::Author, "author"},
    {AuthorKind::CommentAuthor, "commentAuthor"},
    {AuthorKind::Editor, "editor"}};

// Both the list of collections to walk and the word for each: `WriteAnnotations` loops over it, so
// a kind missing here is not written at all.
constexpr EnumMap<HostStoryId, std::string_view> kNoteKinds{
    {HostStoryId::FootnoteReferences, "footnote"}, {HostStoryId::EndnoteReferences, "endnote"}};

// Ids that stand for a group rather than a person; `WritePermission` tries this table as well as
// the authors.
constexpr EnumMap<EditorId, std::string_view> kEditorGroups{
    {editor_group::kEveryone, "everyone"},
    {editor_group::kAdministrators, "administrators"},
    {editor_group::kContributors, "contributors"},
    {editor_group::kOwners, "owners"},
    {editor_group::kEditors, "editors"}};

// May give null, which the callers take to mean that the author's members are left out.
const host::Author* FindAuthor(const Json& json, AuthorIndex index) {
  return json.GetDocument().Get<host::AuthorList>().Find(index);
}

void WriteAuthor(Json& json, const host::Author& author) {
  json.Member("name", author.name);
  json.Member("initials", author.initials);
  json.Member("kind", Lookup(kAuthorKinds, author.kind));
}

void WriteNote(Json& json, std::string_view kind, const host::Range& reference) {
  json.Member("kind", kind);
  json.Member("reference", reference.Get());
  json.Member("customMark", reference.GetBag().Get(note::kHasCustomMark));
  // The cast gives null for a missing link as well as for one to something other than a range; no
  // text is written then.
  if (const auto* text = dynamic_cast<const host::Range*>(reference.GetBag().Get(note::kLink))) {
    json.Member("text", text->Get());
  }
}

void WriteCommentData(Json& json, const NCommentData& data) {
  if (const host::Author* author = FindAuthor(json, data.GetAuthor())) {
    json.Member("author", author->name);
    json.Member("initials", author->initials);
  }
  json.Member("date", ToIsoDate(data.GetDate()));
}

void WriteComment(Json& json, const host::Range& text) {
  // The cast to a reference throws `std::bad_cast` on anything but a `host::Comment`, so the
  // Comments collection must hold nothing else.
  if (const auto* commented = dynamic_cast<const host::Comment&>(text).GetCommentedRange()) {
    if (const NCommentData* data = commented->GetCommentData()) WriteCommentData(json, *data);
    json.Member("range", commented->Get());
  }
  json.Member("text", text.Get());
}

void WriteBookmark(Json& json, const host::Range& range) {
  using namespace bookmark;
  json.Member(kName.name, range.GetBag().Get(kName));
  json.Member("range", range.Get());
  // One number packs both columns and a flag. `>>` binds tighter than `&`, so the limit is shifted
  // down before it is masked; without the flag neither column is written.
  if (const uint32_t columns = range.GetBag().Get(kColumns); columns & kHasColumns) {
    json.Member("firstColumn", columns & kColumnMask);
    json.Member("columnLimit", columns >> kColumnLimitShift & kColumnMask);
  }
}

void WritePermission(Json& json, const host::Permission& permission) {
  json.Member("range", permission.range.Get());
  // Written as it stands, so that an editor who is neither a known group nor a listed author can
  // still be told apart.
  json.Member("editor", permission.editor);
  json.Member("group", Lookup(kEditorGroups, permission.editor));
  if (const host::Author* person = FindAuthor(json, permission.editor)) {
    json.Member("name", person->name);
  }
}

}  // namespace

void WriteAnnotations(Json& json, const host::Document& document) {
  const auto& collections = document.Get<host::StoryCollection>();
  json.Objects("authors", document.Get<host::AuthorList>().GetAuthors(),
               [&](const host::Author& author) { WriteAuthor(json, author); });
  json.Array("notes", [&] {
    for (const auto& kind : kNoteKinds) {
      for (const auto& reference : collections.Get(kind.from).GetRanges()) {
        json.Object([&] { WriteNote(json, kind.to, *reference); });
      }
    }
  });
  json.Objects("comments", collections.Get(HostStoryId::Comments).GetRanges(),
               [&](const auto& range) { WriteComment(json, *range); });
  json.Objects("bookmarks", collections.Get(HostStoryId::Bookmarks).GetRanges(),
               [&](const auto& range) { WriteBookmark(json, *range); });
  json.Objects("permissions", document.Get<host::Protection>().GetPermissions(),
               [&](const host::Permission& permission) { WritePermission(json, permission); });
}

}  // namespace inlet::cli
