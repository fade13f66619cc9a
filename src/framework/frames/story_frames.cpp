/*
 * Fills a story's frame stack where no table of the document does. AdoptInsertionPointState sets
 * it up at the start, either from a context object that the host hands over or from the paragraph
 * at the insertion point. MakeCellContext wraps the top entry in such an object, which
 * PushInitialFrame of a nested import unwraps again. ParagraphFrameScope holds the frame of one
 * paragraph for as long as the scope lives.
 */
#include "framework/frames/story_frames.h"

#include <algorithm>

#include "framework/frames/frame_stack.h"
#include "framework/host_paragraph.h"
#include "framework/importer.h"
#include "platform/os/variant.h"

namespace inlet {
namespace {

/// To the host a cell context is an opaque object.
struct INTxInitialFrame : IUnknown {
  static constexpr GUID kIid = "{6D1B7E52-3C0A-4F7B-9E14-52A8C7D90B31}"_guid;

  virtual const NTxParaFrame& GetFrame() const = 0;
};

// Owns a copy of the entry, so later pushes and pops on the stack it came from do not touch it.
class NTxInitialFrame final : public ComObject<INTxInitialFrame> {
 public:
  explicit NTxInitialFrame(NTxParaFrame frame) : m_frame(std::move(frame)) {}

  const NTxParaFrame& GetFrame() const override { return m_frame; }

 private:
  NTxParaFrame m_frame;
};

void PushInitialFrame(INTxHostDocument& hostDocument, NTxParaFrameStack& frames) {
  ComPtr<IUnknown> context;
  if (const auto service = GetService<INTxInsertionService>(hostDocument)) {
    service->GetCellContext(context);
  }
  // Only a context that answers to INTxInitialFrame gives an entry; otherwise the stack stays as
  // it is.
  if (const auto initial = Query<INTxInitialFrame>(context.Get())) frames.Push(initial->GetFrame());
}

// Without a site, the property or a pointer in it, the depth stays as it is. With a limit of 3, a
// depth of 5 becomes 3 and a depth of 2 stays.
uint32_t CapTableDepth(INTxImportSite* site, uint32_t depth) {
  VARIANT value;
  if (!site || Failed(site->GetProperty(SiteProperty::PasteOptions, 0, value))) return depth;
  const PointerWord* word = value.Get<PointerWord>();
  if (!word || !word->pointer) return depth;
  return std::min(depth, static_cast<const NTxPasteOptions*>(word->pointer)->maxTableDepth);
}

bool TakesFrames(const NTxDocumentImporter& importer) {
  // Of the insertion point's depth in tables only these bits are asked.
  constexpr uint32_t kDepthBits = 0x3;
  const StoryKind kind = importer.GetCurrentStory().GetKind();
  return (kind == StoryKind::Main || kind == StoryKind::HeaderFooter) &&
         (importer.GetInsertionPointState() & kDepthBits) == 0;
}

}  // namespace

uint32_t AdoptInsertionPointState(NTxDocumentImporter& importer) {
  NTxStoryContext& story = importer.GetCurrentStory();
  NTxParaFrameStack& frames = story.GetParaFrameStack();
  if (importer.GetImportMode().HasFlag(mode::kInitialFrame)) {
    PushInitialFrame(importer.GetHostDocument(), frames);
    return 0;
  }

  const HostParagraph host(story.GetTextStory(), story.GetAbsolutePosition());
  const uint32_t nesting = host.GetBag().Get(paragraph::kNesting);
  if (nesting == 0) return 0;
  // The frame goes in before the tables, since each table copies the frame flag and the atoms from
  // the entry below it.
  if (nesting & paragraph::kInFrame) frames.PushFrame(host.GetBag());
  const uint32_t depth = CapTableDepth(importer.GetImportSite(), host.GetTableDepth());
  for (uint32_t i = 0; i < depth; ++i) frames.PushTable({});
  // The flags stay, but the depth is the capped one, so that the word agrees with the number of
  // tables just pushed.
  return (nesting & ~paragraph::kTableDepthMask) | depth;
}

ComPtr<IUnknown> MakeCellContext(NTxStoryContext& story) {
  const NTxParaFrame* top = story.GetParaFrameStack().Top();
  if (!top) return nullptr;
  // The open row stays with this import: the nested one only adds to the cell.
  return MakeCom<NTxInitialFrame>(
      NTxParaFrame{top->nesting, top->isInFloatingTable, {}, top->atoms});
}

ParagraphFrameScope::ParagraphFrameScope(NTxDocumentImporter& importer,
                                         const lum::NPropertyBagRef& paragraphBag) {
  // `m_frames` stays null when nothing is pushed, so the destructor removes only an entry that
  // this scope added. Whatever is pushed during the scope must be popped before it ends, as
  // PopFrame takes just the top.
  if (!HasOwnFrame(paragraphBag) || !TakesFrames(importer)) return;
  m_frames = &importer.GetCurrentStory().GetParaFrameStack();
  m_frames->PushFrame(paragraphBag);
}

ParagraphFrameScope::~ParagraphFrameScope() {
  if (m_frames) m_frames->PopFrame();
}

}  // namespace inlet
