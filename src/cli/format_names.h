// The words by which the driver's user knows the formats.
#pragma once

#include "platform/host/import.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {

// Several ids share a word, `Document`, `Untyped` and `SecondDocument` among them, so a name
// cannot be turned back into its id.
inline constexpr EnumMap<FormatId, std::string_view> kFormatNames{
    {FormatId::Document, "document"},
    {FormatId::Template, "template"},
    {FormatId::MacroDocument, "macro-enabled document"},
    {FormatId::MacroTemplate, "macro-enabled template"},
    {FormatId::Untyped, "document"},
    {FormatId::SecondDocument, "document"},
    {FormatId::SecondTemplate, "template"},
    {FormatId::SecondMacroDocument, "macro-enabled document"},
    {FormatId::SecondMacroTemplate, "macro-enabled template"},
    {FormatId::GraphicsClipboard, "graphics clipboard package"},
    {FormatId::DrawingBlob, "legacy drawing package"}};

// An id that the table lacks, such as `FormatId::Any`, reads as "unknown" rather than failing.
constexpr std::string_view NameOfFormat(FormatId format) {
  return Lookup(kFormatNames, format).value_or("unknown");
}

}  // namespace inlet::cli
