/*
 * Turns parsed VML shapes into host shapes and answers lookups from the shared import state.
 * AcceptShape picks the way: shape types are passed over, a class 2 import finishes the target
 * shape that already exists, a background yields the layer's own shape, and the rest go through
 * BuildHostShape. Both building and the class 2 way end in FinishShape, which adds layout, text
 * and hyperlink. The innermost context, held by a ContextScope, gives the layer and anchor of a
 * new shape, so a scope must be alive while a shape without a parent is built.
 */
#include "drawing/vml/vml_callback.h"

#include <algorithm>

#include <QByteArray>

#include "drawing/host_shapes.h"
#include "drawing/vml/placement.h"
#include "drawing/vml/text_box.h"
#include "framework/importer.h"
#include "platform/host/properties/host_shape.h"
#include "platform/lum/vml/shape.h"
#include "platform/lum/wml/custom_xml/custom_data.h"

namespace inlet {
namespace {

using vml::ShapeMasker;

bool IsTextBoxStory(const NTxDocumentImporter& importer) {
  // The current story may be asked for only once it is known to exist.
  if (!importer.HasCurrentStory()) return false;
  const StoryKind kind = importer.GetCurrentStory().GetKind();
  return kind == StoryKind::TextBox || kind == StoryKind::HeaderTextBox;
}

/// The shape type's explicit type beats the shape's own.
int32_t ResolveShapeType(const vml::NVmlShape& shape) {
  const vml::NVmlShape* type = shape.ShapeType();
  // The type's own attributes are tested, so a type that does not state a number itself falls
  // through to the shape. If the type states 136 and the shape 1, the result is 136.
  if (type && type->OwnAttributes().present.test(static_cast<size_t>(ShapeMasker::Spt))) {
    return type->Spt();
  }
  return shape.Spt();
}

bool IsCanvasGroup(const vml::NVmlShape& shape) {
  return shape.TestMasker(ShapeMasker::EditAs) && shape.EditAs() == vml::EditAs::Canvas;
}

/// The rule record that every VML shape has: it links the shape to its place in the text.
bool ApplyHorizontalRule(NTxDrawingContext& context, const vml::NVmlShape& shape,
                         INTxHostShape& hostShape) {
  ComPtr<INTxHostRuleInfo> info;
  if (INTxHostDrawingLayer* layer = context.GetLayer()) layer->NewHorizontalRuleInfo(info);
  // Without a drawing layer no record can be made either, and BuildHostShape then fails the whole
  // shape.
  if (!info) return false;
  if (shape.TestMasker(ShapeMasker::Horizontal)) info->SetHorizontal(shape.Horizontal());
  if (shape.TestMasker(ShapeMasker::HorStandard)) info->SetStandard(shape.HorStandard());
  if (shape.TestMasker(ShapeMasker::HorNoShade)) info->SetNoShade(shape.HorNoShade());
  // The link goes both ways: the record learns its shape, and the shape its record, which
  // ApplyFlags and the anchoring read back later.
  info->BindShape(hostShape);
  hostShape.SetRuleInfo(*info);
  return true;
}

/// The product's own values 2 to 5 of a shape.
void ApplyFlags(const wml::CustomShapeInfo& custom, INTxHostShape& hostShape) {
  constexpr int32_t kPlainFrame = 1;
  drawing::AbstractShape& drawingShape = hostShape.GetDrawingShape();
  // Values are numbered from 1 but stored from 0, so this is value 2. A stored 1 clears the flag,
  // and any other number sets it.
  if (const auto& frame = custom.numbers[1]; frame && !drawingShape.isGroup()) {
    drawingShape.properties().textFrame.Edit().productFlag = *frame != kPlainFrame;
  }
  INTxHostRuleInfo* info = hostShape.GetRuleInfo();
  if (!info) return;
  constexpr int32_t kFirstRuleValue = 3;
  for (int32_t index = kFirstRuleValue; index <= static_cast<int32_t>(custom.numbers.size());
       ++index) {
    // The record gets the number counted from 1: numbers[2] is passed on as value 3. Absent values
    // are skipped.
    if (const auto& value = custom.numbers[index - 1]) info->SetCustomValue(index, *value);
  }
}

/// The address goes up to the last '#', and the place in it after.
void ApplyHyperlink(const vml::NVmlShape& shape, INTxHostShape& hostShape) {
  const WStr& href = shape.Href();
  if (shape.TestMasker(ShapeMasker::Href) && !href.empty()) {
    const size_t hash = href.rfind(u'#');
    // For "a#b#c" the address is "a#b" and the location "c"; "#c" has a location only. Without a
    // '#', the hash is npos and substr takes the whole text as the address.
    const WStrView address = WStrView(href).substr(0, hash);
    const WStrView location = hash == WStr::npos ? WStrView() : WStrView(href).substr(hash + 1);
    if (!address.empty()) SetHostShapeProperty(hostShape, host_shape::kHyperlinkAddress, address);
    if (!location.empty())
      SetHostShapeProperty(hostShape, host_shape::kHyperlinkLocation, location);
  }
  if (shape.TestMasker(ShapeMasker::Title) && !shape.Title().empty()) {
    SetHostShapeProperty(hostShape, host_shape::kTitle, WStrView(shape.Title()));
  }
  if (shape.TestMasker(ShapeMasker::Button)) {
    SetHostShapeProperty(hostShape, host_shape::kButton, shape.Button());
  }
}

}  // namespace

int32_t NTxDgVmlCallback::AcceptShape(const vml::NVmlShape& shape, AbstractShape* parent,
                                      AbstractShape*& out) {
  // A shape type is a template for other shapes, so it succeeds without giving a host shape.
  if (shape.ShapeCatalog() == vml::ShapeCatalog::ShapeType) return S_OK;
  if (IsImportModeClass2()) return FinishCurrentShape(shape, out);
  if (shape.IsBkShape()) {
    out = m_state.GetDrawingContext().GetLayer()
              ? m_state.GetDrawingContext().GetLayer()->GetBackgroundShape()
              : nullptr;
    return out ? S_OK : E_FAIL;
  }

  NTxDocumentImporter& importer = m_state.GetImporter();
  const NTxImportMode& mode = m_state.GetImportMode();
  // A parent is looked up only for a top-level shape in these two modes; inside a text box story
  // the shape stays without one.
  if (!parent && (mode.IsHostManagedInsert() || mode.IsModeClass01()) &&
      !IsTextBoxStory(importer)) {
    parent = QueryImportTarget(importer);
  }
  const HRESULT result = BuildHostShape(shape, out, parent);
  // BuildHostShape writes its result as the last step before success, so the naming and extra data
  // below are for a finished shape.
  if (!out) return result;
  if (parent && !parent->canHaveChildren() && !parent->isCanvas()) parent->addChild(*out);
  // The shape's id is the name by which the document and its custom data know it.
  if (!shape.Id().empty()) GetHostInterface(*out).SetName(shape.Id());
  AttachExtData(shape, *out);
  return result;
}

void NTxDgVmlCallback::AttachExtData(const vml::NVmlShape& shape, AbstractShape& built) {
  const wml::CustomExtObjInfo* record =
      shape.Id().empty() ? nullptr : m_state.LookUpCustomExtObjInfo(shape.Id());
  if (!record) return;
  // A record that lacks its type or data still goes in, with an empty string in that place.
  built.addExtDataToShape(record->type.value_or(WStr()), record->data.value_or(WStr()));
  m_state.GetImporter().GetHostDocument().AddExtDataShape(GetHostInterface(built));
}

HRESULT NTxDgVmlCallback::BuildHostShape(const vml::NVmlShape& shape, AbstractShape*& out,
                                         AbstractShape* parent) {
  const NTxVmlImportContext* context = Current();
  INTxHostDrawingLayer* layer = m_state.GetDrawingContext().GetLayer();
  // A shape that no import placed, such as the defaults, has nowhere to go.
  if (!layer || (!context && !parent)) return E_FAIL;

  const VmlShapeKind kind{ResolveShapeType(shape), shape.IsGroup()};
  AbstractShape* made = nullptr;
  if (IsCanvasGroup(shape) && !parent) {
    // The context can't be null here: with no parent, the check above has already returned when
    // there is no context.
    layer->CreateCanvas(context->layer, made);
  } else if (parent && parent->canHaveChildren()) {
    layer->CreateShapeFromVml(kind, *parent, made);
  } else {
    // Reached also with a parent that can't have children; the last flag tells the layer that
    // there was one. Without a context the shape goes to the main layer as an ordinary one.
    layer->CreateTopLevelVmlShape(kind,
                                  {context ? context->layer : ShapeLayer::Main,
                                   context && context->isInlineSpecial, parent != nullptr},
                                  made);
  }
  if (!made) return E_FAIL;

  INTxHostShape& hostShape = GetHostInterface(*made);
  AssignHostShapeId(hostShape, shape.IndexId(), IsPlainOpen());
  // This must come before the anchoring and FinishShape, as both ask the host shape for its rule
  // record.
  if (!ApplyHorizontalRule(m_state.GetDrawingContext(), shape, hostShape)) return E_FAIL;
  if (!parent && context && context->anchor) {
    // The shape is attached first, and the anchor is then read from the layout to be handed to the
    // rule record. Shapes with a parent skip this.
    context->anchor->AttachShape(hostShape);
    ComPtr<INTxHostAnchor> anchor;
    context->anchor->GetAnchor(anchor);
    // The host may have refused the shape its rule record.
    INTxHostRuleInfo* info = hostShape.GetRuleInfo();
    if (anchor && info) info->SetAnchor(*anchor);
  }
  FinishShape(shape, hostShape);
  if (!shape.Id().empty()) m_state.AddShapeToIdList(shape.Id(), hostShape);
  out = made;
  return S_OK;
}

void NTxDgVmlCallback::FinishShape(const vml::NVmlShape& shape, INTxHostShape& hostShape) {
  AbstractShape& drawingShape = hostShape.GetDrawingShape();
  // The custom values are found by the shape's SpId, while the extra data in AttachExtData goes by
  // its Id.
  const wml::CustomShapeInfo* custom = m_state.LookUpCustomShapeInfo(shape.SpId());
  // Children and canvases get no layout of their own here, so value 1 and the VML anchor are left
  // out for them.
  if (!drawingShape.isChild() && !drawingShape.isCanvas()) {
    if (INTxShapeLayout* layout = QueryHostShape(hostShape)) {
      if (custom && custom->numbers[0]) {
        layout->SetProperty(LayoutProperty::ProductValue, *custom->numbers[0],
                            LayoutChange::Initial);
      }
      ApplyVmlAnchor(shape, *layout, IsImportModeClass2());
    }
  }
  // A group gets no text box and no custom flags, but its hyperlink is still applied below.
  if (!drawingShape.isGroup()) {
    ApplyOrvTextBox(m_state, shape, custom, hostShape);
    if (custom) ApplyFlags(*custom, hostShape);
  }
  ApplyHyperlink(shape, hostShape);
}

int32_t NTxDgVmlCallback::FinishCurrentShape(const vml::NVmlShape& shape, AbstractShape*& out) {
  INTxHostShape* target = m_state.targetShape;
  // Having no target is not an error: the call succeeds and leaves the output as it was.
  if (!target) return S_OK;
  FinishShape(shape, *target);
  out = &target->GetDrawingShape();
  // For a group the acceptor is told to skip the children, since the one target has been finished
  // already.
  return out->isGroup() ? kSkipChildren : S_OK;
}

HRESULT NTxDgVmlCallback::RegisterShapeById(std::shared_ptr<const vml::NVmlShape> shape) {
  if (!shape || !shape->TestMasker(ShapeMasker::Id)) return E_FAIL;
  // The first shape registered under an id keeps it; a later duplicate is ignored and still
  // reported as success.
  m_state.vmlShapesById.try_emplace(shape->Id(), std::move(shape));
  return S_OK;
}

HRESULT NTxDgVmlCallback::FindShapeByRef(WStrView reference,
                                         std::shared_ptr<const vml::NVmlShape>& shape) {
  // One leading '#' is dropped, so "#box" and "box" find the same shape. On a miss the output is
  // set to null.
  if (reference.starts_with(u'#')) reference.remove_prefix(1);
  const auto found = m_state.vmlShapesById.find(reference);
  shape = found == m_state.vmlShapesById.end() ? nullptr : found->second;
  return shape ? S_OK : E_FAIL;
}

HRESULT NTxDgVmlCallback::GetMediaForRelationship(WStrView id, ComPtr<INTxHostMedia>& media) {
  return m_state.GetMediaForRelationship(id, media);
}

HRESULT NTxDgVmlCallback::FindMedia(WStrView target, ComPtr<INTxHostMedia>& media) {
  // The registry is keyed by UTF-8 text, hence the conversion. On a miss the output is left
  // untouched.
  const auto found = m_state.mediaRegistry.find(ToUtf8(target));
  if (found == m_state.mediaRegistry.end()) return E_FAIL;
  media = found->second.media;
  return S_OK;
}

HRESULT NTxDgVmlCallback::DecodeGfxData(const vml::NVmlShape& shape, AbstractShape& hostShape) {
  if (!shape.TestMasker(ShapeMasker::GfxData)) return S_OK;
  // Characters outside the alphabet are passed over.
  const QByteArray bytes =
      QByteArray::fromBase64(QByteArray::fromStdString(ToUtf8(shape.GetGfxData())));
  hostShape.setGfxData(Bytes(bytes.begin(), bytes.end()));
  return S_OK;
}

HRESULT NTxDgVmlCallback::AppendPending(AbstractShape& shape) {
  INTxHostShape& hostShape = GetHostInterface(shape);
  // A shape built here is handed over once; only the shapes that the host had come again.
  if (!IsHostsOwnShape(hostShape) || m_state.pendingVmlShapeSet.insert(&hostShape).second) {
    m_state.pendingVmlShapes.push_back(&hostShape);
  }
  return S_OK;
}

bool NTxDgVmlCallback::IsHostsOwnShape(INTxHostShape& shape) {
  INTxHostDrawingLayer* layer = m_state.GetDrawingContext().GetLayer();
  // The target is compared as a host shape, but the background as a drawing shape, because that is
  // what the layer returns.
  return &shape == m_state.targetShape ||
         (layer && &shape.GetDrawingShape() == layer->GetBackgroundShape());
}

int32_t NTxDgVmlCallback::SubmitSortedIds(std::span<const uint32_t> ids) {
  // An empty list gives 1 and reorders nothing; otherwise the result is 0.
  if (ids.empty()) return 1;
  // The span is read-only, so a copy is sorted in ascending order. Duplicates are kept.
  std::vector<uint32_t> sorted(ids.begin(), ids.end());
  std::ranges::sort(sorted);
  const NTxVmlImportContext* context = Current();
  m_state.GetDrawingContext().ReorderLayerShapes(sorted,
                                                 context ? context->layer : ShapeLayer::Main);
  return 0;
}

uint32_t NTxDgVmlCallback::GetFirstShapeForId(WStrView id) {
  INTxHostShape* shape = m_state.GetFirstShapeForId(id);
  // An id that has no shape gives 0.
  return shape ? shape->GetDrawingShape().shapeId() : 0;
}

bool NTxDgVmlCallback::IsImportModeClass2() { return m_state.GetImportMode().IsModeClass02(); }

bool NTxDgVmlCallback::IsPlainOpen() { return m_state.GetImportMode().IsOpenMode(); }

HRESULT NTxDgVmlCallback::KeepString(WStrView text) {
  // The set tells whether the text is new, and the list keeps the order of first arrival. A
  // repeated text is added to neither and still succeeds.
  if (m_state.keptStringSet.emplace(text).second) m_state.keptStrings.emplace_back(text);
  return S_OK;
}

}  // namespace inlet
