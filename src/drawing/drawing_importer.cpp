/*
 * Entry points for everything drawn in a document, which they hand to the DML or the VML importer.
 * Both work on one shared m_state, through which targets, the current group, the background colour
 * and the z-order base reach them. Entries that add shapes to a story first seed that base from
 * the shapes the host already has; those that fill a given shape do not.
 */
#include "drawing/drawing_importer.h"

#include <algorithm>
#include <utility>

#include "customization/vba/project_reader.h"
#include "drawing/convert/color.h"
#include "drawing/dml/dml_importer.h"
#include "drawing/host_shapes.h"
#include "drawing/vml/vml_importer.h"
#include "framework/importer.h"
#include "platform/host/automation.h"
#include "platform/lum/drawing/scheme_colors.h"
#include "platform/lum/wml/drawing/color_mapping.h"
#include "platform/os/saturate.h"

namespace inlet {
namespace {

constexpr uint64_t kProgressPerDrawing = 500;
constexpr uint64_t kProgressPerVmlPicture = 300;

// Finds the first z-order above all shapes the host already has. Orders 0, 4 and 2 give 5; no
// document, no shapes or only negative orders give 0.
int32_t FindZOrderBase(INTxHostDocument& hostDocument) {
  ComPtr<INTxAutoShapes> shapes;
  int32_t count = 0;
  if (const auto document = GetService<INTxAutoDocument>(hostDocument)) document->GetShapes(shapes);
  if (shapes) shapes->GetCount(count);

  int64_t base = 0;
  for (int32_t i = 0; i < count; ++i) {
    ComPtr<INTxHostShape> shape;
    // The host's collection counts from 1.
    shapes->Item(i + 1, shape);
    if (INTxShapeLayout* layout = shape ? QueryHostShape(*shape) : nullptr) {
      // The sum is made in 64 bits, so a shape at the largest 32-bit order does not overflow; the
      // result is clamped on return.
      base = std::max(base, layout->GetProperty(LayoutProperty::ZOrder) + int64_t{1});
    }
  }
  return Saturate<int32_t>(base);
}

}  // namespace

NTxDrawingImporter::NTxDrawingImporter(NTxDocumentImporter& importer, INTxDrawingCallBack& callback)
    : m_state(importer, callback) {}

NTxDrawingImporter::~NTxDrawingImporter() = default;

// Made on first use and then kept, so what it holds lasts across pictures, backgrounds and
// layouts. The DML importer is instead made anew for each call.
NTxVmlImporter& NTxDrawingImporter::GetVmlImporter() {
  if (!m_vmlImporter) m_vmlImporter = std::make_unique<NTxVmlImporter>(m_state);
  return *m_vmlImporter;
}

void NTxDrawingImporter::SeedShapeIdFromHost() {
  // The flag is set before the mode is tested, so the scan runs at most once. It has to come
  // before the import makes its first shape, or the import's own shapes would raise the base. In
  // open mode the base keeps its initial value.
  if (std::exchange(m_isSeeded, true) || m_state.GetImportMode().IsOpenMode()) return;
  m_state.zOrderBase = FindZOrderBase(m_state.GetImporter().GetHostDocument());
}

HRESULT NTxDrawingImporter::ImportDrawing(const wml::WmlDrawing& drawing, NTxStoryContext& story,
                                          const lum::NPropertyBagRef& runBag) {
  m_state.GetImporter().ReportCharProgress(kProgressPerDrawing);
  SeedShapeIdFromHost();
  return NTxDmlImporter(m_state).ImportDrawing(drawing, story, runBag);
}

HRESULT NTxDrawingImporter::ImportGraphicShapeAt(INTxHostShape& target,
                                                 const wml::WmlDrawing& drawing) {
  // The target travels in the shared state and not as an argument, so it must be set before the
  // importer runs.
  m_state.targetShape = &target;
  return NTxDmlImporter(m_state).ImportGraphicShape(drawing);
}

HRESULT NTxDrawingImporter::ImportGroupDrawing(const dml::DmlGroupShape& group,
                                               NTxStoryContext& story) {
  SeedShapeIdFromHost();
  return NTxDmlImporter(m_state).ImportGroupChildren(group, story);
}

HRESULT NTxDrawingImporter::ImportDrawingWithGroup(INTxHostShape& shape,
                                                   const wml::WmlDrawing& drawing,
                                                   std::optional<ShapeRect> frame) {
  // The group's shape and its frame are set together, so that a frame from an earlier call cannot
  // stay behind; the frame may be absent.
  m_state.currentGroup = {&shape, frame};
  return NTxDmlImporter(m_state).ImportWithCurrentGroup(drawing);
}

HRESULT NTxDrawingImporter::ImportVmlPicture(vml::NVmlPicture& picture, NTxStoryContext& story,
                                             const lum::NPropertyBagRef& runBag) {
  m_state.GetImporter().ReportCharProgress(kProgressPerVmlPicture);
  SeedShapeIdFromHost();
  GetVmlImporter().ImportPicture(picture, story, runBag);
  // Reports success whatever became of the picture, as the VML importer's call gives no result to
  // pass on.
  return S_OK;
}

HRESULT NTxDrawingImporter::ImportVmlPictureAt(INTxHostShape& target, vml::NVmlPicture& picture) {
  m_state.targetShape = &target;
  GetVmlImporter().ImportFirstShape(picture);
  return S_OK;
}

void NTxDrawingImporter::ImportBackground(const ColorRecord& color,
                                          std::shared_ptr<vml::NVmlShape> shape) {
  // A background is taken only in open mode; in other modes the host's background and the stored
  // colour stay as they are.
  if (!m_state.GetImportMode().IsOpenMode() || m_state.GetImporter().IsCancelled()) return;
  m_state.backgroundColor = color;
  GetVmlImporter().ImportBackgroundShape(std::move(shape));
}

void NTxDrawingImporter::ImportShapeDefaults(std::shared_ptr<vml::NVmlShape> shape) {
  if (m_state.GetImportMode().IsOpenMode()) GetVmlImporter().ImportShapeDefaults(std::move(shape));
}

void NTxDrawingImporter::ImportShapeLayouts(const std::shared_ptr<vml::NVmlShapeLayout>& main,
                                            const std::shared_ptr<vml::NVmlShapeLayout>& header) {
  const NTxImportMode& mode = m_state.GetImportMode();
  // Runs in open mode or in mode class 01 or 04. The seeding below finds a base only for the
  // latter, since it skips the scan in open mode.
  if (!mode.IsOpenMode() && !mode.IsModeClass01Or04()) return;
  SeedShapeIdFromHost();
  GetVmlImporter().ImportShapeLayouts(main, header);
}

void NTxDrawingImporter::ApplyColorSchemeMapping(const wml::ColorMapping& mapping) {
  drawing::SchemeColorMapping* target =
      m_state.GetImporter().GetHostDocument().GetSchemeColorMapping();
  if (!target) return;
  for (const auto& [index, value] : mapping.values) {
    // The index and the value are both in the file's numbering, so each is translated to the
    // host's before the entry is set. Slots the mapping does not list keep what they had.
    target->setMapping(MapColorMappingValue(index), MapColorMappingValue(value));
  }
}

// The indexes land in the shared state, where the importers that work on it can find them.
void NTxDrawingImporter::ReadVbaControlIndexes(IStorage& project, const ChargeUnpacked& charge) {
  ScanVbaProjectControls(&project, charge, m_state.vbaControlIndexes);
}

}  // namespace inlet
