/*
 * Keeps the tree of shapes and resolves the connectors in it. Rarely used data sits in the extras,
 * which the first write creates and which the getters do without. Once a tree is complete,
 * finishSourceIds collects its shapes by source id and then rewrites connector ends to host ids,
 * so shape ids must be set before that call.
 */
#include "platform/lum/drawing/abstract_shape.h"

#include <algorithm>
#include <limits>

#include "platform/os/ensure.h"

namespace inlet::drawing {
namespace {

void ResolveConnectorEnd(const ShapesBySourceId& shapes, Boxed<ConnectionInfo>& end) {
  if (!end) return;
  // Edit() first detaches a value that other copies share, so their ids stay as they were.
  // Afterwards the id is a host id, so an end must not be resolved a second time.
  if (const auto found = shapes.find(end->id); found != shapes.end()) {
    end.Edit().id = found->second->shapeId();
  } else {
    end = {};
  }
}

}  // namespace

AbstractShape::Extras& AbstractShape::editExtras() { return Ensure(m_extras); }

chart::NCTChartLayer& AbstractShape::setChartLayer() {
  return *(editExtras().chartLayer = std::make_unique<chart::NCTChartLayer>());
}

smartart::SmartArt& AbstractShape::setSmartArt(smartart::SmartArtData data) {
  return *(editExtras().smartArt = std::make_unique<smartart::SmartArt>(std::move(data)));
}

const std::vector<AbstractShape*>& AbstractShape::children() const {
  static const std::vector<AbstractShape*> kNone;
  // A reference to the shared empty list does not follow later changes: after the first addChild,
  // ask again.
  return m_extras ? m_extras->children : kNone;
}

const Bytes& AbstractShape::gfxData() const {
  static const Bytes kNone;
  return m_extras ? m_extras->gfxData : kNone;
}

const std::vector<std::pair<WStr, WStr>>& AbstractShape::extData() const {
  static const std::vector<std::pair<WStr, WStr>> kNone;
  return m_extras ? m_extras->extData : kNone;
}

// An end alone makes a connector, so a shape without the flag stops being one when resolving
// removes its last end.
bool AbstractShape::isConnector() const {
  return m_isConnectionShape || m_properties.startConnection || m_properties.endConnection;
}

void AbstractShape::addChild(AbstractShape& child) {
  if (child.m_parent) {
    // A shape that changes its parent was nearly always the last to be added.
    std::vector<AbstractShape*>& siblings = child.m_parent->editExtras().children;
    // The base of a reverse iterator lies one past its element, hence the -1. The child must be in
    // the list.
    siblings.erase(std::find(siblings.rbegin(), siblings.rend(), &child).base() - 1);
  }
  editExtras().children.push_back(&child);
  child.m_parent = this;
}

Size AbstractShape::availableArea() const {
  constexpr double kEndless = std::numeric_limits<double>::infinity();
  // Only the direct parent is asked, not those above it.
  if (m_parent && m_parent->m_properties.size) return *m_parent->m_properties.size;
  return {kEndless, kEndless};
}

void AbstractShape::resolveConnections(const ShapesBySourceId& shapes) {
  ResolveConnectorEnd(shapes, m_properties.startConnection);
  ResolveConnectorEnd(shapes, m_properties.endConnection);
}

void AbstractShape::finishSourceIds(uint32_t id) {
  m_sourceId = id;
  if (children().empty()) return;

  ShapesBySourceId shapes{{id, this}};
  std::vector<AbstractShape*> descendants = children();
  // The list grows while it is walked, so the loop uses an index: insertion would invalidate
  // iterators. Of two shapes with one source id, the later one wins.
  for (size_t i = 0; i < descendants.size(); ++i) {
    const AbstractShape& shape = *descendants[i];
    if (shape.m_sourceId) shapes[*shape.m_sourceId] = &shape;
    descendants.insert(descendants.end(), shape.children().begin(), shape.children().end());
  }
  // This waits until the map is complete, because a connector may name a shape that comes after
  // it.
  for (AbstractShape* shape : descendants) shape->resolveConnections(shapes);
}

}  // namespace inlet::drawing
