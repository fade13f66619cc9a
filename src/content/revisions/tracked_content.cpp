/*
 * Keeps the revisions that are open in a story in one slot for each kind and writes them into the
 * bags of the runs imported meanwhile. ImportRevisionContainer fills the slot of its kind, imports
 * the contents and then puts the slot back, while ReadRunRevision merges the slots into a run's
 * record. ConvertMarkRevisions reads what a paragraph or row mark names itself, and can empty a
 * slot whose container is still being read.
 */
#include "content/revisions/tracked_content.h"

#include "content/paragraph_import.h"
#include "content/revisions/revision_stack.h"
#include "formatting/revisions/change_attributes.h"
#include "framework/dx_document.h"
#include "framework/run_list.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/properties/run_pr.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/os/enum_map.h"
#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

using enum RevisionKind;

constexpr EnumMap<wml::ContentKind, RevisionKind> kContainerKinds{
    {wml::ContentKind::Ins, Insert},
    {wml::ContentKind::Del, Delete},
    {wml::ContentKind::MoveTo, MoveTo},
    {wml::ContentKind::MoveFrom, MoveFrom}};

/// Null in a content-only import, which has no story.
OpenRevisions* FindOpenRevisions(NDxDocument& document) {
  if (!document.HasCurrentStory()) return nullptr;
  return &document.GetRevisionStack().Of(document.GetCurrentStory().GetKind());
}

void ImportContents(NDxDocument& document, wml::WmlContents& contents,
                    const ItemImporter& importItem) {
  for (const auto& item : contents) {
    if (document.IsCancelled()) return;
    importItem(*item);
  }
}

/// A move wins over an insertion or a deletion, but w:t is never deleted by a w:del, and text
/// that was moved here is not also moved away.
std::optional<ChangeRecord> FindDeletion(OpenRevisions& open, wml::RunContentKind item) {
  const bool isText = item == wml::RunContentKind::Text;
  // With both moves open, a Tab takes the MoveFrom record, a DeletedText takes the open deletion,
  // if any, and a Text takes nothing.
  const bool ignoresMove = open[MoveTo] && (isText || item == wml::RunContentKind::DeletedText);
  if (open[MoveFrom] && !ignoresMove) return open[MoveFrom];
  return isText ? std::nullopt : open[Delete];
}

}  // namespace

void ImportRevisionContainer(NDxDocument& document, wml::WmlInsDel& container,
                             NTxPendingParagraph* paragraph) {
  const auto importItem = [&](wml::WmlContentItem& item) {
    // A block in a container inside a paragraph is written ahead of that paragraph.
    const bool isBlock =
        item.kind == wml::ContentKind::Paragraph || item.kind == wml::ContentKind::Table;
    if (paragraph && !isBlock) {
      ImportParagraphChild(document, item, *paragraph);
    } else {
      ImportBlockItem(document, item);
    }
  };
  ImportRevisionContainer(document, container, std::cref(importItem));
}

void ImportRevisionContainer(NDxDocument& document, wml::WmlInsDel& container,
                             const ItemImporter& importItem) {
  // Returns before a slot is touched, so an empty insertion within another one does not end the
  // outer one.
  if (container.contents.empty()) return;
  OpenRevisions* open = FindOpenRevisions(document);
  // Without a story the contents are still imported, only without revisions.
  if (!open) return ImportContents(document, container.contents, importItem);

  // Only deletions nest: a container of another kind ends the one of its kind around it.
  const RevisionKind kind = Lookup(kContainerKinds, container.kind).value();
  std::optional<ChangeRecord>& innermost = (*open)[kind];
  // Copied before the slot is overwritten. In a deletion A that holds a deletion B and then a run,
  // the run gets A again; with two insertions the run gets none, because the slot is left empty
  // after B.
  const std::optional<ChangeRecord> outer = kind == Delete ? innermost : std::nullopt;
  innermost = ReadChangeAttributes(document, container.change);
  // Also runs when the import of the contents throws or is cancelled, so that the revision does
  // not spread to what follows the container.
  const ScopeExit close([&] { innermost = outer; });
  ImportContents(document, container.contents, importItem);
}

void ReadRunRevision(NDxDocument& document, wml::RunContentKind item, NTxRunList& runList) {
  OpenRevisions* open = FindOpenRevisions(document);
  if (!open) return;
  const std::optional<ChangeRecord>& insertion = (*open)[(*open)[MoveTo] ? MoveTo : Insert];
  const std::optional<ChangeRecord> deletion = FindDeletion(*open, item);
  const bool isDeletedText = item == wml::RunContentKind::DeletedText;
  // Deleted text goes on even with no revision open, since it needs an author in its record, if
  // only kUnnamedAuthor. Other items leave the bag untouched.
  if (!insertion && !deletion && !isDeletedText) return;

  RevisionRecord record = ReadRunRevisionRecord(runList.bag);
  if (insertion) record.insertion = *insertion;
  if (deletion) record.deletion = *deletion;
  if (isDeletedText && record.deletion.author == kNoAuthor) record.deletion.author = kUnnamedAuthor;
  runList.EditBag().Set(run::kRevision, record);
}

void ConvertMarkRevisions(NDxDocument& document, const wml::MarkRevisions& revisions,
                          lum::NPropertyBagRef& runBag) {
  OpenRevisions* open = FindOpenRevisions(document);
  const auto convert = [&](const auto& attributes, RevisionKind kind, ChangeRecord previous) {
    if (!attributes) return previous;
    // The rest of a container that is still being read stays unmarked from here on. Its own
    // clean-up does not bring the revision back, as it restores deletions only.
    if (open && kind != Delete) (*open)[kind].reset();
    return ReadChangeAttributes(document, *attributes, previous);
  };

  RevisionRecord record = ReadRunRevisionRecord(runBag);
  // The two insertions are read in turn into one field, as are the two deletions: the move comes
  // second and is given the result of the first as its previous record. Attributes that are absent
  // pass that record through unchanged.
  record.insertion = convert(revisions.insertion, Insert, record.insertion);
  record.insertion = convert(revisions.moveTo, MoveTo, record.insertion);
  record.deletion = convert(revisions.deletion, Delete, record.deletion);
  record.deletion = convert(revisions.moveFrom, MoveFrom, record.deletion);
  runBag.Set(run::kRevision, record);
}

}  // namespace inlet
