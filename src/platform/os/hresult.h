// The result code of every operation that can fail. Negative values are failures.
#pragma once

#include <cstdint>

namespace inlet {

using HRESULT = int32_t;

// Codes with the top bit set do not fit a positive int32_t and wrap to negative ones: 0x80004005
// becomes -2147467259. This is what makes the sign tests below work.
constexpr HRESULT MakeResult(uint32_t bits) { return static_cast<HRESULT>(bits); }
constexpr bool Failed(HRESULT result) { return result < 0; }
// Includes S_FALSE, so this is a wider test than a comparison with S_OK.
constexpr bool Succeeded(HRESULT result) { return result >= 0; }

inline constexpr HRESULT S_OK = 0;
inline constexpr HRESULT S_FALSE = 1;
inline constexpr HRESULT E_NOTIMPL = MakeResult(0x80004001);
inline constexpr HRESULT E_NOINTERFACE = MakeResult(0x80004002);
inline constexpr HRESULT E_POINTER = MakeResult(0x80004003);
inline constexpr HRESULT E_FAIL = MakeResult(0x80004005);
inline constexpr HRESULT E_UNEXPECTED = MakeResult(0x8000FFFF);
// Codes that begin with 0x8007 carry a Win32 error number in their low 16 bits, here 5.
inline constexpr HRESULT E_ACCESSDENIED = MakeResult(0x80070005);
inline constexpr HRESULT E_OUTOFMEMORY = MakeResult(0x8007000E);
inline constexpr HRESULT E_INVALIDARG = MakeResult(0x80070057);

// The storage codes have a range of their own, 0x8003. STG_E_ACCESSDENIED and E_ACCESSDENIED are
// therefore different values, and a test for one does not catch the other.
inline constexpr HRESULT STG_E_INVALIDFUNCTION = MakeResult(0x80030001);
inline constexpr HRESULT STG_E_FILENOTFOUND = MakeResult(0x80030002);
inline constexpr HRESULT STG_E_ACCESSDENIED = MakeResult(0x80030005);
inline constexpr HRESULT STG_E_WRITEFAULT = MakeResult(0x8003001D);
inline constexpr HRESULT STG_E_READFAULT = MakeResult(0x8003001E);
inline constexpr HRESULT STG_E_FILEALREADYEXISTS = MakeResult(0x80030050);
inline constexpr HRESULT STG_E_INVALIDHEADER = MakeResult(0x800300FB);
inline constexpr HRESULT STG_E_INVALIDNAME = MakeResult(0x800300FC);
inline constexpr HRESULT STG_E_DOCFILECORRUPT = MakeResult(0x80030109);

/// The user cancelled the import.
inline constexpr HRESULT kCancelled = MakeResult(0xFFF40009);

}  // namespace inlet
