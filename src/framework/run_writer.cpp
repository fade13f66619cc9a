/*
 * Replays the queued items of a run into a story in order, choosing the way by the kind of each
 * item. Text and single characters go straight to the story, while fields, notes, comments,
 * drawings, controls and custom XML go through helpers that the importer owns or finds. Items that
 * take properties share the run's one bag, so a change made for one is there for those after it.
 * Kind and payload must agree, as `std::get` throws when the payload holds another type.
 */
#include "framework/run_writer.h"

#include "content/controls/sdt_context.h"
#include "content/custom_xml/custom_xml_markup.h"
#include "content/fields/field_builder.h"
#include "content/math/equation_import.h"
#include "content/notes/note_references.h"
#include "content/ranges/range_managers.h"
#include "drawing/drawing_importer.h"
#include "framework/importer.h"
#include "framework/run_list.h"
#include "platform/host/properties/run.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

// A kind with neither a case in `WriteRunItem` nor an entry in this table or the next writes
// nothing and raises no error. Footnote and endnote marks share one code, so the code alone does
// not tell them apart.
constexpr EnumMap<RunItemKind, SpecialChar> kSpecialChars{
    {RunItemKind::Tab, SpecialChar::Tab},
    {RunItemKind::LineBreak, SpecialChar::LineBreak},
    {RunItemKind::PageBreak, SpecialChar::PageBreak},
    {RunItemKind::ColumnBreak, SpecialChar::ColumnBreak},
    {RunItemKind::CarriageReturn, SpecialChar::CarriageReturn},
    {RunItemKind::FootnoteRefMark, SpecialChar::NoteReference},
    {RunItemKind::EndnoteRefMark, SpecialChar::NoteReference}};

// These go in as ordinary text of length one. The length is passed explicitly, so the null
// character counts like the others.
constexpr EnumMap<RunItemKind, char16_t> kLiteralChars{
    {RunItemKind::NullChar, u'\0'},
    {RunItemKind::SoftHyphen, kSoftHyphen},
    {RunItemKind::NoBreakHyphen, kNoBreakHyphen}};

// What these two put into the bag stays there for the rest of the run.

void WriteSymbol(NTxStoryContext& story, const SymbolItem& symbol, lum::NPropertyBagRef& bag) {
  // The inserted code only says that a symbol stands here. Its font and character are in the bag,
  // which must therefore be filled before the insert.
  bag.Set(run::kSymbolFont, symbol.fontIndex);
  bag.Set(run::kSymbolCharacter, symbol.character);
  story.InsertSpecialChar(SpecialChar::Symbol, bag);
}

void WritePositionalTab(NTxStoryContext& story, const PositionalTabItem& tab,
                        lum::NPropertyBagRef& bag) {
  bag.Set(run::kTabAlignment, tab.alignment);
  bag.Set(run::kTabRelativeTo, tab.relativeTo);
  bag.Set(run::kTabLeader, tab.leader);
  // This is the code of a plain tab; the three properties set above are what make it positional.
  story.InsertSpecialChar(SpecialChar::Tab, bag);
}

void WriteRunItem(NTxDocumentImporter& importer, NTxStoryContext& story, NTxRunItem& item,
                  NTxRunList& runList) {
  switch (item.kind) {
    case RunItemKind::Text: story.InsertText(std::get<WStr>(item.payload), runList.bag); break;
    // Begin, separator and end are queued as items of their own, so matching them up is left to
    // the field builder.
    case RunItemKind::FieldBegin: importer.GetFieldBuilder().MarkBegin(story, runList.bag); break;
    case RunItemKind::FieldSeparator:
      importer.GetFieldBuilder().MarkSeparator(story, runList.bag);
      break;
    case RunItemKind::FieldEnd: importer.GetFieldBuilder().MarkEnd(story, runList.bag); break;
    case RunItemKind::FootnoteReference:
      importer.GetNoteReferences().AddFootnoteReference(story, std::get<NTxNoteKey>(item.payload),
                                                        runList.bag);
      break;
    case RunItemKind::EndnoteReference:
      importer.GetNoteReferences().AddEndnoteReference(story, std::get<NTxNoteKey>(item.payload),
                                                       runList.bag);
      break;
    case RunItemKind::CommentReference:
      // The manager gets a position counted from the story's start: at host position 120 in a
      // story that starts at 100, it is 20.
      importer.GetRangeManagers()->GetCommentManager().AddReference(
          *std::get<const NTxCommentRecord*>(item.payload), story.GetPosition(), runList.bag);
      break;
    case RunItemKind::Symbol:
      // Symbols and positional tabs set properties, so they need a bag even if the run has none.
      // Text passes a null bag on, and the story puts an empty one in its place.
      WriteSymbol(story, std::get<SymbolItem>(item.payload), runList.EditBag());
      break;
    case RunItemKind::PositionalTab:
      WritePositionalTab(story, std::get<PositionalTabItem>(item.payload), runList.EditBag());
      break;
    case RunItemKind::Drawing:
      // `AddDrawing` queues no null pointer, and the dereference relies on that.
      importer.GetDrawingImporter().ImportDrawing(*std::get<const wml::WmlDrawing*>(item.payload),
                                                  story, runList.bag);
      break;
    case RunItemKind::VmlObject:
      importer.GetDrawingImporter().ImportVmlPicture(*std::get<vml::NVmlPicture*>(item.payload),
                                                     story, runList.bag);
      break;
    case RunItemKind::ContentStream:
      // Neither the story nor the run's bag is passed along; the stream goes to the importer
      // alone.
      importer.InsertContentStream(*std::get<ComPtr<IStream>>(item.payload));
      break;
    case RunItemKind::SdtStart:
      // The control takes the bag over, so items later in the same list must not count on the
      // run's properties.
      importer.GetSdtContext().BeginControl(story, std::get<wml::SdtType>(item.payload),
                                            std::move(runList.bag));
      break;
    case RunItemKind::SdtEnd:
      importer.GetSdtContext().EndControl(story, std::get<NTxSdtRecord>(item.payload), runList.bag);
      break;
    case RunItemKind::CustomXmlStart:
      importer.GetCustomXmlMarkup().BeginElement(story, runList.bag);
      break;
    case RunItemKind::CustomXmlEnd:
      importer.GetCustomXmlMarkup().EndElement(
          story, std::get<NTxCustomXmlElementRecord>(item.payload), runList.bag);
      break;
    case RunItemKind::Math:
      InsertMathItem(importer, story, *std::get<const wml::WmlEquation*>(item.payload));
      break;
    default:
      // No kind is in both tables, so the order of the two lookups does not matter.
      if (const auto special = Lookup(kSpecialChars, item.kind)) {
        story.InsertSpecialChar(*special, runList.bag);
      } else if (const auto literal = Lookup(kLiteralChars, item.kind)) {
        story.InsertChar(*literal, runList.bag);
      }
  }
}

}  // namespace

void FlushRunList(NTxDocumentImporter& importer, NTxStoryContext& story, NTxRunList& runList) {
  // The whole list goes along with each item, not a bag fetched once, because an item may create
  // the bag or give it away.
  runList.items.ForEach([&](NTxRunItem& item) { WriteRunItem(importer, story, item, runList); });
}

}  // namespace inlet
