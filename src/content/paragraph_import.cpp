/*
 * Turns a parsed paragraph into a queue of items and hands the whole queue to the document to be
 * written in one go. Children are dispatched by kind, and the importers of runs, fields,
 * hyperlinks, controls and revisions are given the same pending paragraph, so nested content can
 * join the one queue in order. The paragraph end is queued last, and a section break is imported
 * only after the paragraph is written.
 */
#include "content/paragraph_import.h"

#include "content/controls/control_import.h"
#include "content/controls/open_sdt_stack.h"
#include "content/direct_formatting.h"
#include "content/fields/field_import.h"
#include "content/fields/hyperlink_import.h"
#include "content/part_stream.h"
#include "content/ranges/range_import.h"
#include "content/revisions/sdt_revision_marks.h"
#include "content/revisions/tracked_content.h"
#include "content/run_import.h"
#include "content/sections/section_import.h"
#include "framework/dx_document.h"
#include "framework/markup_compatibility.h"
#include "framework/pending_paragraph.h"
#include "platform/lum/wml/controls/content_control.h"
#include "platform/lum/wml/drawing/drawing_items.h"
#include "platform/lum/wml/fields/field.h"
#include "platform/lum/wml/math/equation.h"
#include "platform/lum/wml/paragraph.h"
#include "platform/lum/wml/revisions/ins_del.h"
#include "platform/lum/wml/run.h"

namespace inlet {
namespace {

/// A chunk among a paragraph's children counts only as the last of them.
void ImportParagraphPartStream(NDxDocument& document, const wml::WmlContents& children,
                               NTxPendingParagraph& paragraph) {
  // The test for an empty list must come first, as `back()` needs an element. A run followed by a
  // chunk brings the chunk's content; a chunk followed by a run brings nothing, since
  // `ImportParagraphChild` passes over this kind.
  if (children.empty() || children.back()->kind != wml::ContentKind::PartStream) return;
  const auto& chunk = children.back()->As<wml::WmlAltChunk>();
  if (auto content = ReadRelatedPartToStream(document, chunk.relationshipId)) {
    paragraph.AddContentStream(std::move(content));
  }
}

// Missing properties, an extension that is not found and a flag that is not set all give false.
bool AsksForFlaggedMark(const NDxDocument& document, const wml::ParagraphPr* source) {
  if (!source) return false;
  const auto* flag = FindAcceptedExtension<wml::CustomMarkFlag>(document, source->extension.get());
  return flag && flag->isSet;
}

}  // namespace

void ImportParagraph(NDxDocument& document, wml::WmlParagraph& source) {
  NTxPendingParagraph paragraph;
  paragraph.Reserve(source.contents.size());  // mostly an item for each child
  ParagraphBags bags = document.GetDirectFormatting().ImportParagraphProperties(source.properties);
  paragraph.bag = std::move(bags.paragraph);
  paragraph.hasMarkProperties = AsksForFlaggedMark(document, source.properties.get());

  ImportParagraphChildren(document, source.contents, paragraph);
  ImportParagraphPartStream(document, source.contents, paragraph);
  // Runs before the paragraph end is queued, so anything it adds stands ahead of that end.
  document.GetOpenSdtStack().CloseSdtsAtParagraphEnd(source, paragraph);

  const bool endsSection = EndsSection(document, source.properties.get());
  // A paragraph that ends a section gets no end of its own here; the break imported below follows
  // its text instead. In the other excluded mode the text is written without an end, and the
  // mark's properties go unused.
  if (!endsSection && !document.GetImportMode().IsModeClass02()) {
    paragraph.AddParagraphEnd(std::move(bags.mark));
  }
  document.WriteParagraph(paragraph);
  if (endsSection) ImportSectionBreak(document, source.properties);
}

void ImportParagraphChild(NDxDocument& document, wml::WmlContentItem& child,
                          NTxPendingParagraph& paragraph) {
  using enum wml::ContentKind;
  switch (child.kind) {
    case Run: ImportRun(document, child.As<wml::Run>(), paragraph); break;
    case Drawing:
      paragraph.AddRunList().AddDrawing(child.As<wml::ParagraphDrawing>().drawing.get());
      break;
    case SimpleField: ImportSimpleField(document, child.As<wml::SimpleField>(), paragraph); break;
    case Hyperlink: ImportHyperlink(document, child.As<wml::Hyperlink>(), paragraph); break;
    case BookmarkStart:
    case BookmarkEnd:
    case PermStart:
    case PermEnd:
    case CommentRangeStart:
    case CommentRangeEnd: ImportRangeMark(document, child, &paragraph); break;
    case ContentControl:
      ImportInlineSdt(document, child.As<wml::WmlContentControl>(), paragraph);
      break;
    case Ins:
    case Del:
    case MoveTo:
    case MoveFrom: ImportRevisionContainer(document, child.As<wml::WmlInsDel>(), &paragraph); break;
    case SdtInsRevStart:
    case SdtInsRevEnd:
    case SdtDelRevStart:
    case SdtDelRevEnd:
      ImportSdtRevMark(document, child.As<wml::WmlSdtRevMark>(), &paragraph);
      break;
    case Equation:
      // The queue is given the equation's address, so the source tree has to stay alive until
      // `WriteParagraph` has run.
      paragraph.AddRunList().Add(RunItemKind::Math, &child.As<wml::WmlEquation>());
      break;
    default: break;
  }
}

void ImportParagraphChildren(NDxDocument& document, wml::WmlContents& children,
                             NTxPendingParagraph& paragraph) {
  for (const auto& child : children) {
    // Cancelling ends only this loop. `ImportParagraph` still goes on to close controls and to
    // write what has been queued so far.
    if (document.IsCancelled()) return;
    ImportParagraphChild(document, *child, paragraph);
  }
}

// There is no source paragraph here, so both the paragraph and its mark keep their default
// properties. Notes without content rely on this for their one paragraph.
void WriteEmptyParagraph(NDxDocument& document) {
  NTxPendingParagraph paragraph;
  paragraph.AddParagraphEnd();
  document.WriteParagraph(paragraph);
}

}  // namespace inlet
