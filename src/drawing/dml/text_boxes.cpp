// The text of shapes, in text boxes and text bodies, and the extension data of the product's own.

#include "drawing/dml/shape_builder.h"
#include "drawing/text/lost_text.h"
#include "drawing/text/text_importer.h"
#include "framework/importer.h"

namespace inlet {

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
  if (!IsItemAllowedInCurrentStory(importer, StoryItem::Drawing)) return ReportLostShapeText();

  const bool isInMain = importer.GetCurrentStory().GetKind() == StoryKind::Main;
  importer.BeginStory(isInMain ? StoryKind::TextBox : StoryKind::HeaderTextBox);
  importer.ImportTextBoxContent(content);
  const ComPtr<INTxHostRange> story = importer.EndStory();
  if (story) m_state.GetDrawingContext().AttachTextBoxStory(GetHostInterface(shape), *story);
}

void NTxDgDmlCallback::ImportShapeText(const dml::TextBody& body, Shape& shape) {
  if (m_mode.IsModeClass02()) return;
  if (!IsItemAllowedInCurrentStory(m_state.GetImporter(), StoryItem::Drawing)) {
    if (body.HasContent()) ReportLostShapeText();
    return;
  }
  // A text box shows its text even when that is empty.
  NTxDmlTextImporter importer(m_state);
  if (const ComPtr<INTxHostRange> story = importer.ImportTextBody(body, shape.hasTextBox())) {
    m_state.GetDrawingContext().AttachTextBoxStory(GetHostInterface(shape), *story);
  }
}

void NTxDgDmlCallback::AttachExtData(const dml::DmlShape& source, Shape& shape) {
  const wml::CustomExtObjInfo* record = m_state.LookUpCustomExtObjInfoByName(source);
  if (!record) return;
  shape.addExtDataToShape(record->type.value_or(WStr()), record->data.value_or(WStr()));
  m_state.GetImporter().GetHostDocument().AddExtDataShape(GetHostInterface(shape));
}

}  // namespace inlet
