/*
 * Wraps an equation's source in a COM object and inserts it into the host's equation story at the
 * current position. Pictures and fonts join the same object only after the host has returned a
 * range for it, so a refused equation looks up no shapes.
 */
#include "content/math/equation_import.h"

#include "drawing/drawing_importer.h"
#include "framework/host_story_cache.h"
#include "framework/importer.h"
#include "platform/host/equations.h"
#include "platform/lum/features.h"
#include "platform/lum/wml/math/equation.h"
#include "platform/os/com_object.h"

namespace inlet {
namespace {

class NOrvMath final : public ComObject<INTxMathObject> {
 public:
  explicit NOrvMath(ComPtr<wml::IMathSource> source) : m_source(std::move(source)) {}

  void AddInterface(ComPtr<IUnknown> picture) { m_interfaces.push_back(std::move(picture)); }
  void AddString(WStr text) { m_strings.push_back(std::move(text)); }

  const wml::IMathSource& GetSource() const override { return *m_source; }
  // The spans view the vectors directly, so a later add can reallocate and leave a span taken
  // earlier dangling.
  std::span<const ComPtr<IUnknown>> GetInterfaces() const override { return m_interfaces; }
  std::span<const WStr> GetStrings() const override { return m_strings; }

 private:
  ComPtr<wml::IMathSource> m_source;
  std::vector<ComPtr<IUnknown>> m_interfaces;
  std::vector<WStr> m_strings;
};

}  // namespace

void InsertMathItem(NTxDocumentImporter& importer, const NTxStoryContext& story,
                    const wml::WmlEquation& equation) {
  if (!lum::QueryFeatureState(lum::Feature::Equations)) return;
  INTxHostStory* equations = importer.GetHostStoryCache().FindOrCreateStory(HostStoryId::Equations);
  if (!equations) return;

  const auto math = MakeCom<NOrvMath>(equation.source);
  ComPtr<INTxHostRange> place;
  equations->InsertObject(story.GetAbsolutePosition(), *math, place);
  if (!place) return;

  for (const WStr& id : equation.pictureIds) {
    // Starts null for each id. An id without a host shape is skipped, so positions among the
    // interfaces need not match those in `pictureIds`.
    ComPtr<INTxHostMedia> picture;
    importer.GetDrawingImporter().GetHostShapeForId(id, picture);
    if (picture) math->AddInterface(std::move(picture));
  }
  for (const WStr& font : equation.fonts) math->AddString(font);
}

}  // namespace inlet
