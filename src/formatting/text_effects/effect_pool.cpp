/*
 * Keeps one solid fill for each distinct colour record, found by comparing the records byte by
 * byte, and puts it into the bags of the runs.
 */
#include "formatting/text_effects/effect_pool.h"

#include <cstring>

#include "drawing/convert/host_color.h"

namespace inlet {

bool NTxEffectPool::ColorOrder::operator()(const ColorRecord& a, const ColorRecord& b) const {
  return std::memcmp(&a, &b, sizeof(ColorRecord)) < 0;
}

void NTxEffectPool::SetSolidFill(lum::NPropertyBagRef& bag, const ColorRecord& color) {
  auto& fill = m_solidFills[color];
  // The map holds its own reference, so a fill stays shared after it has dropped out of the 16
  // recent ones.
  if (!fill) fill = Share(drawing::Fill::Solid(ConvertHostColorToDrawingColor(&color)));
  bag.Set(run::kTextFill, fill.Get());
}

}  // namespace inlet
