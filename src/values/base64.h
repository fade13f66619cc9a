// Decodes the Base64 data that attributes and elements carry. Characters are not validated: one
// outside the alphabet only spoils its own bytes.
#pragma once

#include <exception>
#include <string_view>

#include "platform/os/stream.h"
#include "platform/os/text.h"

namespace inlet {

/// A helper was called against its contract.
class DapException : public std::exception {
 public:
  explicit DapException(HRESULT result) : m_result(result) {}
  HRESULT GetResult() const { return m_result; }

 private:
  HRESULT m_result;
};

/// Both throw E_INVALIDARG for a length that is no multiple of 4.
size_t GetBase64DecodedSize(size_t length);
Bytes DecodeBase64(std::string_view text);

/// Decodes little-endian UTF-16 up to its first zero, after dropping line feeds and a last group
/// that is incomplete.
WStr DecodeBase64Text(WStrView text);

}  // namespace inlet
