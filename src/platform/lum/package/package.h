// An opened package of the Open Packaging Conventions. It assumes nothing about what it holds.
#pragma once

#include <unordered_map>

#include "platform/lum/package/open_xml_server.h"
#include "platform/lum/package/part.h"
#include "platform/lum/package/zip_archive.h"
#include "platform/lum/xml/declarations.h"
#include "platform/lum/xml/markup_cache.h"

namespace inlet::lum {

struct RelationshipList {
  std::vector<Relationship> items;
  std::unordered_map<WStrView, const Relationship*> byId;
};

/// What the package knows of one part.
struct PartEntry {
  std::string name;
  std::optional<uint64_t> zipIndex;  // the package's root has no bytes
  uint64_t size = 0;
  std::string contentType;
  std::unique_ptr<RelationshipList> relationships;  // read on first use
  xml::Declarations declarations;
  std::shared_ptr<vml::NVmlShapeTypes> vmlShapeTypes;     // made when a VML picture is read
  std::shared_ptr<const xml::BlockRecording> keptBlocks;  // of a part that is read often
  bool isKeepingBlocks = false;
};

class Package : public std::enable_shared_from_this<Package> {
 public:
  /// Null, with a problem reported, when the stream is no ZIP archive. The package keeps the
  /// stream.
  static std::shared_ptr<Package> Open(ComPtr<IStream> stream);

  Part GetRoot() { return {shared_from_this(), m_root}; }
  /// `name` is absolute and normalised; its case does not matter.
  std::optional<Part> FindPart(std::string_view name);

 private:
  friend class Part;

  explicit Package(std::unique_ptr<ZipArchive> archive);

  void ReadContentTypes();
  const RelationshipList& GetRelationships(PartEntry& source);
  HRESULT Inflate(const PartEntry& entry, const ZipArchive::Consumer& consume);
  HRESULT Admit(const PartEntry& entry, uint64_t bytes);

  std::unique_ptr<ZipArchive> m_archive;
  InflationBudget m_budget;
  PartEntry m_root{"/"};
  std::unordered_map<std::string, PartEntry> m_parts;
  xml::MarkupCache m_markupCache;
};

/// A part's name as a person would look for it in the archive.
std::string PlaceOf(const PartEntry& entry);

}  // namespace inlet::lum
