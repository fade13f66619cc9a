/*
 * Turns parsed VML shapes into the drawing model. For each shape the adaptor makes or finds a host
 * shape, Fill copies geometry, fill, line, picture and the rest into its properties through the
 * converters, and the walk then goes down to the children with the host shape as their parent. A
 * second acceptor shares the media and fill handling but writes a document's shape defaults to the
 * drawing-data manager. Both hold plain pointers and references, so the adaptor, media and data
 * objects must outlive them.
 */
#include "platform/lum/vml/acceptor.h"

#include "platform/lum/drawing/look_sharing.h"
#include "platform/lum/vml/convert.h"
#include "platform/lum/vml/length.h"

namespace inlet::vml {
namespace {

using drawing::AbstractShape;
using drawing::ShapeLock;

// A table of members, so that Fill can handle all locks in one loop; a new lock needs just a line
// here.
constexpr std::pair<std::optional<bool> NVmlLock::*, ShapeLock> kLocks[] = {
    {&NVmlLock::aspectRatio, ShapeLock::NoChangeAspect},
    {&NVmlLock::position, ShapeLock::NoMove},
    {&NVmlLock::selection, ShapeLock::NoSelect},
    {&NVmlLock::grouping, ShapeLock::NoGroup},
    {&NVmlLock::rotation, ShapeLock::NoRotate},
    {&NVmlLock::cropping, ShapeLock::NoCrop},
    {&NVmlLock::text, ShapeLock::NoTextEdit},
    {&NVmlLock::vertices, ShapeLock::NoEditPoints},
    {&NVmlLock::adjustHandles, ShapeLock::NoAdjustHandles},
    {&NVmlLock::shapeType, ShapeLock::NoChangeShapeType}};

class Acceptor : public ILegacyDgCallback {
 public:
  Acceptor(INMediaManage* media, INDgDomAdaptor& adaptor) : m_media(media), m_adaptor(adaptor) {}

  void ImportShape(std::shared_ptr<NVmlShape> shape) override {
    if (shape) Accept(*shape, nullptr);
  }

  void ImportShapeType(std::shared_ptr<NVmlShape> shape) override {
    // A shape type is found again by its id, so one without an id isn't registered.
    if (shape && !shape->Id().empty()) m_adaptor.RegisterShapeById(std::move(shape));
  }

  void ImportShapeLayout(std::shared_ptr<NVmlShapeLayout> layout) override {
    if (layout) m_adaptor.SubmitSortedIds(layout->idMap);
  }

 protected:
  /// The media of a relationship, else of a link that is only text.
  ComPtr<INTxHostMedia> FindMedia(const WStr& relationshipId, const WStr& href) {
    // Stays null when nothing is found. A relationship id takes precedence: if its lookup fails,
    // `href` isn't tried. A linked media is made only after FindMedia fails for the link, so that
    // an existing one is used again.
    ComPtr<INTxHostMedia> media;
    if (!relationshipId.empty()) {
      m_adaptor.GetMediaForRelationship(relationshipId, media);
    } else if (!href.empty() && Failed(m_adaptor.FindMedia(href, media)) && m_media) {
      m_media->CreateLinkedMedia(href, media);
    }
    return media;
  }

  // The shape must have a fill, because it is dereferenced unchecked; both callers test for it
  // first.
  drawing::Fill ConvertFillOf(const NVmlShape& shape) {
    const NVmlFill& fill = *shape.Fill();
    return ConvertFill(fill, FindMedia(fill.relationshipId, fill.href));
  }

  INMediaManage* m_media;
  INDgDomAdaptor& m_adaptor;

 private:
  // Each level of a group is a level of the element tree, which the parser bounds.
  void Accept(const NVmlShape& shape, AbstractShape* parent) {
    // A shape type is a template, so one that stands among the children of a group isn't drawn.
    if (shape.ShapeCatalog() == ShapeCatalog::ShapeType) return;
    AbstractShape* built = nullptr;
    const int32_t result = m_adaptor.AcceptShape(shape, parent, built);
    // Without a host shape the children are dropped too, as they would have no parent.
    if (!built) return;
    Fill(shape, parent != nullptr, *built);
    // Only the outermost shape is handed over; its children are reached through their parent. Fill
    // has run by then, so the shape already has its properties.
    if (!parent) m_adaptor.AppendPending(*built);
    m_adaptor.DecodeGfxData(shape, *built);
    // The shape itself is complete at this point; the result only stops the walk below it.
    if (result == INDgDomAdaptor::kSkipChildren) return;
    for (const auto& child : shape.Children()) Accept(*child, built);
  }

  void Fill(const NVmlShape& shape, bool isChild, AbstractShape& built) {
    drawing::ShapeProperties& target = built.properties();
    // A child's numbers are in the coordinate space of its group, so ConvertTransform must know
    // whether there is a parent.
    if (!shape.IsBkShape()) ConvertTransform(shape, isChild, target);
    if (!shape.IsGroup()) {
      m_looks.PutGeometry(target, ConvertGeometry(shape));
      // A path that names formulas is kept as it is written, unevaluated.
      const NVmlPath* path = shape.Path();
      // Relies on PutGeometry above having set the geometry.
      const drawing::Geometry2D& geometry = *target.geometry;
      if (path && geometry.preset == drawing::PresetShapeType::Custom &&
          (!geometry.custom || geometry.custom->paths.empty())) {
        m_adaptor.KeepString(path->commands);
      }
    }
    if (shape.Fill()) target.fill = ConvertFillOf(shape);
    if (const NVmlStroke* stroke = shape.Stroke()) {
      // A line's picture is only named: it is asked for, so that the media exists.
      FindMedia(stroke->relationshipId, stroke->href);
      target.outline = ConvertStroke(*stroke);
    }
    if (const NVmlImageData* image = shape.ImageData()) {
      target.picture = ConvertImageData(*image, FindMedia(image->relationshipId, image->href));
    }
    // An unset `on` counts as on; only an explicit false drops the text path.
    if (const NVmlTextPath* path = shape.TextPath(); path && path->on != false) {
      target.textPath = ConvertTextPath(*path);
    }
    if (const NVmlShadow* shadow = shape.Shadow()) {
      if (auto effect = ConvertShadow(*shadow))
        target.effects.Edit().outerShadow = std::move(*effect);
    }
    if (!shape.Alt().empty()) target.description = shape.Alt();
    if (const NVmlLock* lock = shape.Lock()) {
      for (const auto& [member, which] : kLocks) {
        // A lock that the VML doesn't mention is not set, which differs from one set to false.
        if (const std::optional<bool>& on = lock->*member) target.locks.setLock(which, *on);
      }
    }
    if (shape.OrvTextBox()) target.textBox = true;
    // Comes last, when the properties are all in place.
    m_looks.Share(target);
  }

  drawing::LookSharing m_looks;  // of the shapes filled so far
};

/// Writes what o:shapedefaults says into the drawing-data manager.
class DefaultsAcceptor final : public Acceptor {
 public:
  DefaultsAcceptor(INDrawingDataMgr* data, INMediaManage* media, INDgDomAdaptor& adaptor)
      : Acceptor(media, adaptor), m_data(data) {}

  void ImportShape(std::shared_ptr<NVmlShape> shape) override {
    // Without a manager there is nowhere to write. Shape types and layouts still go to the adaptor
    // through the base class.
    if (!shape || !m_data) return;
    INDrawingDataMgr::Defaults defaults;
    defaults.spidMax = shape->SpIdMax();
    if (shape->Fill()) defaults.fill = ConvertFillOf(*shape);
    if (const NVmlStroke* stroke = shape->Stroke()) defaults.outline = ConvertStroke(*stroke);
    if (const NVmlShadow* shadow = shape->Shadow()) defaults.shadow = shadow->on;
    // Insets stay unset when the text box has the default distances, so the manager can tell them
    // from stated ones. A stated distance that can't be converted counts as 0.
    if (const NVmlOrvTextBox* box = shape->OrvTextBox(); box && !box->isDefaultDist) {
      const auto emu = [](const lum::MUnit& length) { return LengthToEmu(length).value_or(0); };
      defaults.insets = {emu(box->distLeft), emu(box->distTop), emu(box->distRight),
                         emu(box->distBottom)};
    }
    m_data->SetShapeDefaults(defaults);
  }

 private:
  INDrawingDataMgr* m_data;
};

}  // namespace

std::unique_ptr<ILegacyDgCallback> CreateLegacyDgDomAcceptor(INMediaManage* media,
                                                             INDgDomAdaptor& adaptor) {
  return std::make_unique<Acceptor>(media, adaptor);
}

std::unique_ptr<ILegacyDgCallback> CreateLegacyDefSpDomAcceptor(INDrawingDataMgr* data,
                                                                INMediaManage* media,
                                                                INDgDomAdaptor& adaptor) {
  return std::make_unique<DefaultsAcceptor>(data, media, adaptor);
}

}  // namespace inlet::vml
