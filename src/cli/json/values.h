// How the records and objects that property bags hold are written.
#pragma once

#include "cli/json/json.h"
#include "platform/host/properties/records.h"
#include "platform/host/properties/tab_table.h"
#include "platform/host/styles.h"
#include "platform/host/text.h"

namespace inlet::cli {

/// "0x8000FFFF"
std::string ToHex(uint32_t value);
/// The SHA-256 of some bytes in lower-case hex, which stands for content that is not printed.
std::string Sha256Of(std::span<const uint8_t> bytes);
/// An automation date as "2024-05-01T10:00:00"; empty for 0, which stands for no date.
std::string ToIsoDate(double date);

void Write(Json& json, const TextRange& range);
void Write(Json& json, const ColorRecord& color);
void Write(Json& json, const BorderRecord& border);
void Write(Json& json, const TabTable& tabs);
void Write(Json& json, const ChangeRecord& change);
void Write(Json& json, const RevisionRecord& revision);
void Write(Json& json, INTxHostStyle& style);

}  // namespace inlet::cli
