// Stores text effects in run bags so that runs with the same effect share one object. The host
// shares only those bags whose objects are the same, and every run that has a colour has a fill.
#pragma once

#include <algorithm>
#include <map>
#include <tuple>
#include <vector>

#include "platform/host/properties/run.h"
#include "platform/host/text_effects.h"

namespace inlet {

class NTxEffectPool {
 public:
  /// An effect of which nothing is set is not stored.
  template <class Value>
  void Set(lum::NPropertyBagRef& bag, const run::EffectProperty<Value>& property, Value value) {
    if (value != Value()) bag.Set(property, Share(std::move(value)));
  }

  /// Fills the text with a plain colour.
  void SetSolidFill(lum::NPropertyBagRef& bag, const ColorRecord& color);

 private:
  static constexpr size_t kRecentCount = 16;

  /// The one last used comes first.
  template <class Value>
  using Recent = std::vector<ComPtr<lum::ValueAtom<Value>>>;

  struct ColorOrder {
    bool operator()(const ColorRecord& a, const ColorRecord& b) const;
  };

  template <class Value>
  lum::ValueAtom<Value>* Share(Value value) {
    auto& recent = std::get<Recent<Value>>(m_recent);
    auto found = std::find_if(recent.begin(), recent.end(),
                              [&](const auto& atom) { return atom->Get() == value; });
    if (found == recent.end()) {
      if (recent.size() == kRecentCount) recent.pop_back();
      found = recent.insert(recent.end(), MakeCom<lum::ValueAtom<Value>>(std::move(value)));
    }
    std::rotate(recent.begin(), found, found + 1);
    return recent.front().Get();
  }

  std::tuple<Recent<TxGlowEffect>, Recent<TxShadowEffect>, Recent<TxReflectionEffect>,
             Recent<drawing::Fill>, Recent<drawing::Outline>, Recent<drawing::Shape3D>,
             Recent<drawing::Scene3D>>
      m_recent;
  std::map<ColorRecord, ComPtr<lum::ValueAtom<drawing::Fill>>, ColorOrder> m_solidFills;
};

}  // namespace inlet
