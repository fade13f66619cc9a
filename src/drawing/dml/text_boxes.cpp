// The text boxes of WordprocessingML shapes, and the extension data of the product's own.

#include "drawing/dml/shape_builder.h"
#include "framework/importer.h"
#include "platform/lum/problems.h"

namespace inlet {
namespace {

/// A note, a comment or a text box holds no text box of its own: the shape stays without text.
/// The problem names no part, so that it is kept once for the whole document.
void ReportLostText() {
  lum::ReportProblem(
      {"", "the text of shapes in notes, comments and text boxes is left out", E_NOTIMPL});
}

}  // namespace

void NTxDgDmlCallback::OpenDmlTextBox(const dml::DmlShape& source, Shape& shape) {
  if (source.kind != dml::ShapeKind::Shape && source.kind != dml::ShapeKind::Connection) return;
  if (const auto& box = source.As<dml::NormalShape>().textBox) RegisterDmlTextBox(*box, shape);
}

void NTxDgDmlCallback::RegisterDmlTextBox(const dml::WpsDmlTextBox& box, Shape& shape) {
  INTxHostShape& hostShape = GetHostInterface(shape);
  if (box.isLinked) {
    // Its text flows in from the head of the chain, which the end of the import links it to.
    if (box.chainId) m_state.AddDmlLinkedTextBox(*box.chainId, box.sequence.value_or(0), hostShape);
    return;
  }
  if (box.chainId) m_state.AddDmlChainHead(*box.chainId, hostShape);
  if (box.contents) FillTextBoxStory(*box.contents, shape);
}

void NTxDgDmlCallback::FillTextBoxStory(wml::WmlContents& content, Shape& shape) {
  NTxDocumentImporter& importer = m_state.GetImporter();
  if (m_mode.IsModeClass02()) return;
  if (!IsItemAllowedInCurrentStory(importer, StoryItem::Drawing)) return ReportLostText();

  const bool isInMain = importer.GetCurrentStory().GetKind() == StoryKind::Main;
  importer.BeginStory(isInMain ? StoryKind::TextBox : StoryKind::HeaderTextBox);
  importer.ImportTextBoxContent(content);
  const ComPtr<INTxHostRange> story = importer.EndStory();
  if (story) m_state.GetDrawingContext().AttachTextBoxStory(GetHostInterface(shape), *story);
}

void NTxDgDmlCallback::AttachExtData(const dml::DmlShape& source, Shape& shape) {
  const wml::CustomExtObjInfo* record = m_state.LookUpCustomExtObjInfoByName(source);
  if (!record) return;
  shape.addExtDataToShape(record->type.value_or(WStr()), record->data.value_or(WStr()));
  m_state.GetImporter().GetHostDocument().AddExtDataShape(GetHostInterface(shape));
}

}  // namespace inlet
