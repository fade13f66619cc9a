#include "content/body_callback.h"

#include "content/common_content.h"
#include "framework/dx_document.h"

namespace inlet {
namespace {

class _NDxBody final : public NDxCommonContent {
 public:
  using NDxCommonContent::NDxCommonContent;
};

}  // namespace

void ImportMainDocumentBody(NDxDocument& document) {
  const wml::WordMainPart& mainPart = document.GetMainPart();
  _NDxBody body(document);
  document.AdvanceProgressStage(mainPart.GetSize());
  document.ReadStoryPart(mainPart, body);
}

}  // namespace inlet
