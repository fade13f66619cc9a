// What a host passes to the plug-in's exports, and the exports themselves.
#pragma once

#include "platform/host/text.h"

namespace inlet {

class VARIANT;
struct INTxHostDocument;
struct INTxHostShape;

enum class FormatId : uint32_t {
  Any = 0xFFFFFFFF,  // only as a question to the format check
  Document = 0x30100009,
  Template = 0x3010000A,
  MacroDocument = 0x3010000B,
  MacroTemplate = 0x3010000C,
  GraphicsClipboard = 0x3010000D,
  Untyped = 0x3010000E,  // imported as a document, never detected
  // The second family: an insert of something that is no package fails instead of doing nothing.
  SecondDocument = 0x30100023,
  SecondTemplate = 0x30100024,
  SecondMacroDocument = 0x30100025,
  SecondMacroTemplate = 0x30100026,
  DrawingBlob = 0x20100022,
};

enum class SourceKind : uint32_t { Path = 2, Stream = 4, Storage = 8 };

inline constexpr WStrView kPackageStreamName = u"package";

struct NTxImportSource {
  SourceKind kind;
  /// A zero-terminated UTF-16 path, an IStream, or an IStorage with a `kPackageStreamName`.
  void* value;
};

/// The import-mode word is one class and any of the flags.
namespace mode {

inline constexpr uint32_t kClassMask = 0xFF000000;
inline constexpr uint32_t kOpen = 0x00000000;
inline constexpr uint32_t kInsert = 0x01000000;
inline constexpr uint32_t kContentOnly = 0x02000000;
inline constexpr uint32_t kManagedInsert = 0x04000000;
inline constexpr uint32_t kCellInsert = 0x08000000;

inline constexpr uint32_t kFlaggedShapes = 0x1;
inline constexpr uint32_t kPasteRows = 0x2;
inline constexpr uint32_t kInsertCells = 0x8;
inline constexpr uint32_t kNoCustomizations = 0x200;
inline constexpr uint32_t kInitialFrame = 0x400;
inline constexpr uint32_t kRefillShapes = 0x800;
inline constexpr uint32_t kUniteShapeBounds = 0x2000;
inline constexpr uint32_t kNoTableSplit = 0x4000;
inline constexpr uint32_t kKeepHostStyles = 0x8000;
inline constexpr uint32_t kKeepParagraphWhole = 0x10000;
inline constexpr uint32_t kCellShapes = 0x20000;

}  // namespace mode

/// Where a content-only import leaves the formatting that it found.
struct NTxCaptureObject {
  lum::NPropertyBagRef runBag;
  lum::NPropertyBagRef paragraphBag;
  lum::NPropertyBagRef sectionBag;
  /// When set, it takes the first paragraph's leading drawing, and no bags are captured from it.
  INTxHostShape* shapeTarget = nullptr;
};

struct INTxImportTarget : IUnknown {
  virtual HRESULT GetHostDocument(ComPtr<INTxHostDocument>& document) = 0;
  virtual HRESULT GetImportMode(uint32_t& mode) = 0;
  /// `kNoPosition` appends to the main story.
  virtual HRESULT GetInsertionPosition(Position& position) = 0;
  virtual HRESULT SetInsertionPosition(Position position) = 0;
  virtual NTxCaptureObject* GetCaptureObject() = 0;
  /// The shape that the host is inserting into; null when the host does not manage the insertion.
  virtual INTxHostShape* GetTargetShape() = 0;
  /// The shape that a legacy drawing package refills, or null. A slot of its own, since a target
  /// shape would make an insert paste into it.
  virtual INTxHostShape* GetLegacyObjectShape() = 0;
};

/// What `SiteProperty::PasteOptions` points at. The site keeps it alive.
struct NTxPasteOptions {
  uint32_t reserved[3] = {};
  /// Not 0: a placed VML shape that shows an object, or that no plain VML shape stands for, is
  /// related to the page again once it is built, in imports that flag their shapes.
  uint32_t layoutFixUp = 0;
  uint32_t reserved2[2] = {};
  /// Pasted paragraphs lie in at most so many of the tables around the insertion point.
  uint32_t maxTableDepth = UINT32_MAX;
};

enum class SiteProperty : int32_t {
  WritePasswordVerifier = 1,  // an `INCryptHashVerifier`
  VbaProject = 11,            // an `IStorage` with the macros, which the host keeps
  PasteOptions = 22,
  OpenOptions = 24,
};

/// The sub-id of `OpenOptions` for a document that recommends being opened read-only. Its flag is
/// off when the host will ask for a password anyway.
inline constexpr int32_t kReadOnlyRecommendedOption = 4;

struct INTxImportSite : IUnknown {
  /// Exchanges a property: an empty value asks for it, any other hands it to the host.
  virtual HRESULT GetProperty(SiteProperty id, int32_t subId, VARIANT& value) = 0;
};

// No exception leaves an export.
extern "C" {

HRESULT filterpluginInitialize(uint32_t reserved);
HRESULT filterpluginTerminate();

/// Checks that the source has the format that is asked for, and writes back which it has.
HRESULT filterpluginFormatCorrect(const NTxImportSource* source, INTxImportSite* site,
                                  FormatId* format);

HRESULT filterpluginBuiltinImport(FormatId format, INTxImportSite* site,
                                  const NTxImportSource* source, INTxImportTarget* target);

/// The filter only imports: this gives E_NOTIMPL.
HRESULT filterpluginBuiltinExport(FormatId format, void* site, void* destination, void* source);
}

}  // namespace inlet
