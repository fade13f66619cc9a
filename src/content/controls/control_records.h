// What the closing bracket of a content control or a custom XML element takes to the host. The
// properties belong to the model, which outlives the paragraph that the bracket waits in.
#pragma once

#include "platform/host/content_controls.h"

namespace inlet {

namespace wml {
enum class SdtType : uint8_t;
struct CustomXmlPr;
struct SdtPr;
}  // namespace wml

/// Names one control around blocks, rows or cells for the length of an import.
enum class ControlSerial : uint32_t { None };

struct NTxSdtRecord {
  const wml::SdtPr* properties;
  ControlLevel level;
  ControlSerial serial;
};

struct NTxCustomXmlElementRecord {
  const wml::CustomXmlPr* properties;
  ControlSerial serial;
};

}  // namespace inlet
