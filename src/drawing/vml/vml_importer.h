// The VML road of the drawing importer: the shapes, objects and controls of each w:pict and
// w:object, the background, the shape defaults and the shape layouts of the settings.
#pragma once

#include <memory>

#include "drawing/vml/vml_callback.h"

namespace inlet::vml {
class NVmlPicture;
class NVmlPictureData;
}  // namespace inlet::vml

namespace inlet {

class NTxVmlImporter {
 public:
  explicit NTxVmlImporter(NTxDrawingImportState& state);

  /// Registers the picture's objects, then places and builds its shapes and registers its
  /// controls, in the order of the file.
  void ImportPicture(vml::NVmlPicture& picture, NTxStoryContext& story,
                     const lum::NPropertyBagRef& runBag);
  /// Refills the shape that the host captures into with the picture's first shape.
  void ImportFirstShape(vml::NVmlPicture& picture);
  void ImportBackgroundShape(std::shared_ptr<vml::NVmlShape> shape);
  void ImportShapeDefaults(std::shared_ptr<vml::NVmlShape> shape);
  /// The header's layout goes first.
  void ImportShapeLayouts(const std::shared_ptr<vml::NVmlShapeLayout>& main,
                          const std::shared_ptr<vml::NVmlShapeLayout>& header);

 private:
  void ImportShape(std::shared_ptr<vml::NVmlShape> shape, NTxStoryContext& story,
                   const lum::NPropertyBagRef& runBag);
  void ImportOleItem(vml::NVmlPictureData& item);
  void ImportControl(vml::NVmlPictureData& item);
  void BeginPass();
  void EndPass();

  NTxDrawingImportState& m_state;
  NTxDgVmlCallback m_callback;
  std::unique_ptr<vml::ILegacyDgCallback> m_acceptor;
};

}  // namespace inlet
