// Reads the records of a command-bar part, which keeps a document's custom toolbars in the binary
// form of the older file format.
#pragma once

#include "platform/host/toolbars.h"
#include "platform/os/little_endian.h"

namespace inlet {

/// The first byte of a command-bar part.
inline constexpr uint8_t kToolbarPartSignature = 0x12;

/// Reads `bytes`, the part after its first byte, into `wrapper`. A record that the bytes cannot
/// satisfy fails before anything is made for it; what came before the failure stays.
HRESULT ReadToolbarWrapper(ByteView bytes, toolbar::CtbWrapper& wrapper);

}  // namespace inlet
