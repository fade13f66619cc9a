/*
 * Opens a ZIP archive as a set of named parts and meters what is inflated from it. Opening indexes
 * the archive's entries by case-folded name, then reads the content types through the same
 * FindPart, Inflate and Admit path that later reads take. Relationships are read when first asked
 * for and kept in the entry of their source. Part handles hold plain pointers into m_parts, so its
 * entries must stay where they are once the package is built.
 */
#include "platform/lum/package/package.h"

#include <algorithm>

#include "platform/lum/package/part_name.h"
#include "platform/lum/problems.h"
#include "platform/lum/xml/element.h"

namespace inlet::lum {
namespace {

using enum xml::Token;

constexpr std::string_view kContentTypesName = "/[Content_Types].xml";

Relationship ReadRelationship(const xml::Element& element) {
  return {.id = element.String(at_Id).value_or(u""),
          .type = std::string(element.Value(at_Type).value_or("")),
          .target = element.String(at_Target).value_or(u""),
          .isExternal = element.Value(at_TargetMode) == "External"};
}

}  // namespace

// Drops the leading slash, so "/word/document.xml" gives "word/document.xml" and the root "/"
// gives an empty place. The name must not be empty.
std::string PlaceOf(const PartEntry& entry) { return entry.name.substr(1); }

std::shared_ptr<Package> Package::Open(ComPtr<IStream> stream) {
  std::string error;
  auto archive = ZipArchive::Open(std::move(stream), error);
  if (!archive) {
    ReportProblem({"", error, E_UNEXPECTED});
    return nullptr;
  }
  // The content types are read after construction because FindPart calls shared_from_this, which
  // throws until a shared_ptr owns the package.
  std::shared_ptr<Package> package(new Package(std::move(archive)));
  package->ReadContentTypes();
  return package;
}

Package::Package(std::unique_ptr<ZipArchive> archive)
    : m_archive(std::move(archive)), m_budget(m_archive->GetSize()) {
  for (const ZipArchive::Entry& entry : m_archive->ListEntries()) {
    std::string name = ResolvePartName("/", entry.name);
    // The slash test looks at the raw name, as resolving has already dropped the trailing slash
    // that marks a directory.
    if (name.empty() || entry.name.ends_with('/')) continue;
    std::string key = PartKey(name);
    // Of entries whose names differ only in case, the first is kept.
    m_parts.try_emplace(std::move(key), PartEntry{std::move(name), entry.index, entry.size});
  }
}

std::optional<Part> Package::FindPart(std::string_view name) {
  const auto found = m_parts.find(PartKey(name));
  if (found == m_parts.end()) return std::nullopt;
  return Part(shared_from_this(), found->second);
}

void Package::ReadContentTypes() {
  const auto types = FindPart(kContentTypesName);
  if (!types) return;

  std::unordered_map<std::string, std::string> byExtension;
  types->ReadChildren([&](const xml::Element& element) {
    const std::string_view type = element.Value(at_ContentType).value_or("");
    if (element.GetToken() == ct_Default) {
      byExtension.try_emplace(PartKey(element.Value(at_Extension).value_or("")), type);
    } else if (element.GetToken() == ct_Override) {
      const std::string name = ResolvePartName("/", element.Value(at_PartName).value_or(""));
      const auto part = m_parts.find(PartKey(name));
      // Overrides go straight into the entries, and defaults wait in the map until the whole list
      // is read, so an Override wins wherever it stands.
      if (part != m_parts.end()) part->second.contentType = type;
    }
  });

  for (auto& [key, entry] : m_parts) {
    if (!entry.contentType.empty()) continue;
    // "/word/document.xml" yields "xml". Without a dot, rfind gives npos, which wraps to 0 and
    // looks up the whole key.
    const auto type = byExtension.find(key.substr(key.rfind('.') + 1));
    if (type != byExtension.end()) entry.contentType = type->second;
  }
}

const RelationshipList& Package::GetRelationships(PartEntry& source) {
  if (source.relationships) return *source.relationships;

  auto list = std::make_unique<RelationshipList>();
  if (const auto part = FindPart(RelationshipsPartName(source.name))) {
    part->ReadChildren([&](const xml::Element& element) {
      if (element.GetToken() == rel_Relationship) list->items.push_back(ReadRelationship(element));
    });
  }
  // Indexed only once the list is full: the map's keys and pointers refer into the items, which a
  // growing vector would move. The first of two equal ids wins.
  for (const Relationship& item : list->items) list->byId.try_emplace(item.id, &item);
  source.relationships = std::move(list);
  return *source.relationships;
}

HRESULT Package::Inflate(const PartEntry& entry, const ZipArchive::Consumer& consume) {
  if (!entry.zipIndex) return E_INVALIDARG;
  // The declared size is charged before any byte is inflated, so an entry that admits to being too
  // large costs nothing.
  if (const HRESULT result = Admit(entry, entry.size); Failed(result)) return result;

  // The declared size may lie, and a read nested in this one may pass a limit for both.
  uint64_t admitted = entry.size;
  // With 100 bytes declared and two pieces of 60, the first is covered, the second is covered for
  // 40 and charged for 20 more. The charge comes before the consumer sees the piece.
  const auto consumeWithinLimits = [&](std::span<const uint8_t> piece) {
    const uint64_t covered = std::min<uint64_t>(admitted, piece.size());
    admitted -= covered;
    const HRESULT result = Admit(entry, piece.size() - covered);
    return Failed(result) ? result : consume(piece);
  };
  std::string error;
  const HRESULT result = m_archive->Inflate(*entry.zipIndex, consumeWithinLimits, error);
  // Only the archive's own errors are reported here; a failure from Admit or the consumer leaves
  // `error` empty and passes through.
  return error.empty() ? result : ReportProblem({PlaceOf(entry), error});
}

HRESULT Package::Admit(const PartEntry& entry, uint64_t bytes) {
  using enum OpenXmlServer::Verdict;
  switch (OpenXmlServer::Admit(bytes, m_budget)) {
    case Allowed: return S_OK;
    case TooLarge: return ReportProblem({PlaceOf(entry), "the package inflates to too much data"});
    case TooDeep: return ReportProblem({PlaceOf(entry), "packages are nested too deeply"});
    // The refusal that came first has been reported, so later ones fail silently.
    case AlreadyRefused: break;
  }
  return E_FAIL;
}

}  // namespace inlet::lum
