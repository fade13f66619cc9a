/*
 * Turns the items of a run into entries of a run list in the pending paragraph. ImportRun makes
 * the list from the run's converted properties, then goes through the items in order, merging the
 * open revisions into the list before each item is added. ImportRunInnerContent chooses the
 * importer by the item's kind. Texts are moved out of the model, so a run can be imported only
 * once.
 */
#include "content/run_import.h"

#include "content/comments/comments.h"
#include "content/direct_formatting.h"
#include "content/fields/field_import.h"
#include "content/fields/ruby_import.h"
#include "content/notes/foot_endnote.h"
#include "content/part_stream.h"
#include "content/revisions/tracked_content.h"
#include "formatting/fonts/font_registry.h"
#include "framework/dx_document.h"
#include "framework/markup_compatibility.h"
#include "framework/pending_paragraph.h"
#include "platform/host/properties/run.h"
#include "platform/lum/wml/annotations/comment.h"
#include "platform/lum/wml/annotations/note.h"
#include "platform/lum/wml/drawing/drawing_items.h"
#include "platform/lum/wml/fields/field.h"
#include "platform/lum/wml/fields/ruby.h"
#include "platform/lum/wml/run.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

using wml::RunContentKind;

constexpr EnumMap<RunContentKind, RunItemKind> kItemsWithoutData{
    {RunContentKind::Tab, RunItemKind::Tab},
    {RunContentKind::CarriageReturn, RunItemKind::CarriageReturn},
    {RunContentKind::FootnoteRefMark, RunItemKind::FootnoteRefMark},
    {RunContentKind::EndnoteRefMark, RunItemKind::EndnoteRefMark},
    {RunContentKind::PageNumber, RunItemKind::NullChar},
    {RunContentKind::NoBreakHyphen, RunItemKind::NoBreakHyphen},
    {RunContentKind::SoftHyphen, RunItemKind::SoftHyphen}};

constexpr EnumMap<wml::BreakType, RunItemKind> kBreakItems{
    {wml::BreakType::Page, RunItemKind::PageBreak},
    {wml::BreakType::Column, RunItemKind::ColumnBreak},
    {wml::BreakType::TextWrapping, RunItemKind::LineBreak}};

// Removes U+0020 only, so tabs and line breaks stay. In a text of nothing but spaces the search
// from the end gives npos, npos + 1 wraps to 0 and all of it is erased; the second erase then
// finds an empty text and does nothing.
void TrimSpaces(WStr& text) {
  text.erase(text.find_last_not_of(u' ') + 1);
  text.erase(0, text.find_first_not_of(u' '));
}

void ImportTextItem(const NDxDocument& document, wml::RunText& source, NTxRunList& runList) {
  // Either the text itself or the main part can ask for its spaces to be kept. Otherwise "  a b "
  // becomes "a b", and a text of spaces alone adds no entry.
  if (!source.preservesSpace && !document.GetMainPart().GetSpacePreserve()) TrimSpaces(source.text);
  if (!source.text.empty()) runList.AddText(std::move(source.text));
}

void ImportBreak(const wml::Break& source, NTxRunList& runList) {
  // A type that is none of the known ones breaks nothing.
  const auto kind = Lookup(kBreakItems, source.type.value_or(wml::BreakType::TextWrapping));
  if (kind) runList.Add(*kind);
  // Goes into the bag of the run list, not into the item, and is set even when the type added no
  // break.
  if (source.clear) runList.EditBag().Set(run::kBreakClear, static_cast<int32_t>(*source.clear));
}

void ImportPositionalTab(const wml::PositionalTab& source, NTxRunList& runList) {
  runList.Add(RunItemKind::PositionalTab, PositionalTabItem{static_cast<int32_t>(source.alignment),
                                                            static_cast<int32_t>(source.relativeTo),
                                                            static_cast<int32_t>(source.leader)});
}

void ImportSymbol(NDxDocument& document, const wml::Symbol& source, NTxRunList& runList) {
  // A symbol needs both its font and its character; with one missing it is dropped before the font
  // registry is asked for an index.
  if (!source.font || !source.character) return;
  const int32_t font = document.GetFontRegistry().GetFontIndexByName(ToUtf8(*source.font));
  runList.Add(RunItemKind::Symbol, SymbolItem{font, *source.character});
}

void ImportRunPartStream(NDxDocument& document, const wml::RunPartStream& source,
                         NTxRunList& runList) {
  // When no content comes back for the relationship, the run gets no item for it.
  if (auto content = ReadRelatedPartToStream(document, source.relationshipId)) {
    runList.Add(RunItemKind::ContentStream, std::move(content));
  }
}

const wml::RunInnerContents& ChooseContents(const NDxDocument& document,
                                            const wml::RunAlternateContent& source) {
  // The first choice that is understood wins, so their order matters. The result refers into
  // `source`, which has to outlive its use, and may be an empty fallback that adds nothing.
  for (const auto& choice : source.choices) {
    if (IsUnderstoodNamespacePrefix(document, choice.requiredPrefixes)) return choice.contents;
  }
  return source.fallback;
}

void ImportRunInnerContent(NDxDocument& document, wml::RunContentItem& item, NTxRunList& runList) {
  switch (item.kind) {
    case RunContentKind::Instruction:
    case RunContentKind::DeletedInstruction:
      // Has to come before the fall-through: ImportTextItem may trim the text and then moves it
      // away. The field import sees it whole, and the run list still gets it as text.
      ImportFieldInstruction(document, item.As<wml::RunText>().text);
      [[fallthrough]];
    case RunContentKind::Text:
    case RunContentKind::DeletedText:
      ImportTextItem(document, item.As<wml::RunText>(), runList);
      break;
    case RunContentKind::FieldChar:
      ImportFieldChar(document, item.As<wml::FieldChar>(), runList);
      break;
    case RunContentKind::FootnoteReference:
    case RunContentKind::EndnoteReference:
      ImportNoteReference(document, item.As<wml::NoteReference>(), runList);
      break;
    case RunContentKind::CommentReference:
      ImportCommentReference(document, item.As<wml::CommentReference>(), runList);
      break;
    case RunContentKind::Break: ImportBreak(item.As<wml::Break>(), runList); break;
    case RunContentKind::PositionalTab:
      ImportPositionalTab(item.As<wml::PositionalTab>(), runList);
      break;
    case RunContentKind::Symbol: ImportSymbol(document, item.As<wml::Symbol>(), runList); break;
    case RunContentKind::Drawing:
      runList.AddDrawing(item.As<wml::RunDrawing>().drawing.get());
      break;
    case RunContentKind::VmlPicture:
    case RunContentKind::EmbeddedObject:
      // The list is handed a bare pointer while the item keeps the picture. An item without a
      // picture adds nothing.
      if (vml::NVmlPicture* picture = item.As<wml::RunVmlPicture>().picture.get()) {
        runList.Add(RunItemKind::VmlObject, picture);
      }
      break;
    case RunContentKind::AlternateContent:
      // The chosen items come back through this same switch, so alternate content nested in a
      // choice is resolved as well.
      for (const auto& chosen : ChooseContents(document, item.As<wml::RunAlternateContent>())) {
        ImportRunInnerContent(document, *chosen, runList);
      }
      break;
    case RunContentKind::PartStream:
      ImportRunPartStream(document, item.As<wml::RunPartStream>(), runList);
      break;
    default:
      // A kind that neither the switch nor the table knows adds nothing to the run.
      if (const auto kind = Lookup(kItemsWithoutData, item.kind)) runList.Add(*kind);
  }
}

}  // namespace

void ImportRun(NDxDocument& document, wml::Run& run, NTxPendingParagraph& paragraph) {
  // A pointer and not a reference, because a ruby can move the rest of the run to another list.
  // The list is added even for a run without contents.
  NTxRunList* runList = &paragraph.AddRunList(
      document.GetDirectFormatting().ImportRunProperties(paragraph.bag, run.properties));
  for (const auto& item : run.contents) {
    // A cancelled import leaves the items queued so far in the paragraph.
    if (document.IsCancelled()) return;
    // Asked for each item and not once for the run, because the kind decides: inside a deletion a
    // Tab takes the revision and a Text does not. It comes first so that a ruby, too, is given a
    // list that already has the revisions.
    ReadRunRevision(document, item->kind, *runList);
    if (item->kind == RunContentKind::Ruby) {
      // Items after the ruby go into the list that it returns.
      runList = &ImportRuby(document, paragraph, item->As<wml::Ruby>(), *runList);
    } else {
      ImportRunInnerContent(document, *item, *runList);
    }
  }
}

}  // namespace inlet
