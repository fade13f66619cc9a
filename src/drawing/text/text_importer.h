// Writes the text of a DrawingML shape into a text-box story of its own: a host paragraph for each
// paragraph, with runs, line breaks, symbols, hyperlink fields and lists.
#pragma once

#include "drawing/text/bullets.h"
#include "platform/host/ranges.h"
#include "platform/host/styles.h"

namespace inlet {

class NTxPendingParagraph;

class NTxDmlTextImporter {
 public:
  explicit NTxDmlTextImporter(NTxDrawingImportState& state);

  /// The range of the new story, or null when nothing was written: an empty body unless `force`,
  /// a capture, or a story that holds no text box.
  ComPtr<INTxHostRange> ImportTextBody(const dml::TextBody& body, bool force);

 private:
  void ImportParagraph(NTxPendingParagraph& paragraph, const dml::TextPara& source);
  void ConvertParaProps(NTxPendingParagraph& paragraph, const dml::TextParaView& properties);
  void ImportRuns(NTxPendingParagraph& paragraph, const dml::TextParaView& properties,
                  const dml::TextPara& source);
  void InsertRunText(NTxPendingParagraph& paragraph, const dml::TextRun& run,
                     const dml::TextRunView& properties, const lum::NPropertyBagRef& bag);
  void ImportHyperlinkRun(NTxPendingParagraph& paragraph, const dml::TextRun& run,
                          const dml::TextRunView& properties, const WStr& target);
  /// Notes that the style is used. Null when the host has none.
  ComPtr<INTxHostStyle> UseStyle(ComPtr<INTxHostStyle> style);

  NTxDrawingImportState& m_state;
  NTxDocumentImporter& m_importer;
  ComPtr<INTxStyleSheet> m_styles;
  const dml::TextBody* m_body = nullptr;
  NTxDmlBulletLists m_lists;  // ends after the story, so a list's levels follow its paragraphs
};

}  // namespace inlet
