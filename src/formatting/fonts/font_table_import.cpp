/*
 * Turns the entries of the font table into host records, imports their embedded faces along the
 * way, and hands the records over in one call at the end. A cancel seen in the loop returns before
 * that call, so no record reaches the registry.
 */
#include "formatting/fonts/font_table_import.h"

#include "formatting/fonts/embedded_fonts.h"
#include "formatting/fonts/font_record.h"
#include "formatting/fonts/font_registry.h"
#include "framework/dx_document.h"
#include "platform/lum/wml/fonts/font_table.h"
#include "platform/lum/wml/main_part.h"

namespace inlet {

void ReadFontTableStep(NDxDocument& document) {
  const auto part = document.GetMainPart().GetFontTablePart();
  if (!part || document.IsCancelled()) return;
  wml::FontTable table;
  part->Read(table);

  NTxFontCollection fonts;
  NTxEmbeddedFontImporter embeddedFonts(document);
  for (const wml::Font& font : table) {
    if (document.IsCancelled()) return;
    const auto record = ConvertFont(font);
    // Skips the embedded faces of such a font too.
    if (!record) continue;
    fonts.records.push_back(*record);
    for (const wml::EmbeddedFont& face : font.embedded) {
      embeddedFonts.ImportEmbeddedFont(*part, face);
    }
  }
  document.GetFontRegistry().HandFontsToHost(fonts);
}

}  // namespace inlet
