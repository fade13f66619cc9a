/*
 * Gives access to one part through a light handle: a counted pointer to the package and a plain
 * pointer to the part's entry. What is learned about a part, such as its relationships,
 * declarations and kept blocks, lives in that entry, so equal handles share it. Byte reads and XML
 * reads both run through Package::Inflate, which applies the limits. ReadChildren and ReadTree are
 * Parse with a handler that picks elements at one depth, and related parts are found by resolving
 * a relationship's target against this part's name.
 */
#include "platform/lum/package/part.h"

#include "platform/lum/package/package.h"
#include "platform/lum/package/part_name.h"
#include "platform/lum/problems.h"
#include "platform/lum/vml/reader.h"
#include "platform/lum/xml/block_recording.h"
#include "platform/lum/xml/parser.h"
#include "platform/os/scope_exit.h"

namespace inlet::lum {
namespace {

/// Hands the elements at one depth to a function.
class ElementsAtDepth final : public xml::BlockHandler {
 public:
  // Keeps a reference to the reader, which must outlive the handler.
  ElementsAtDepth(size_t depth, const Part::ElementReader& reader)
      : m_depth(depth), m_reader(reader) {}

  // Elements above the wanted depth are entered, and those at it arrive as whole blocks. Depth 0
  // delivers the root; depth 1 enters the root and delivers its children.
  bool IsContainer(xml::Token, size_t depth) const noexcept override { return depth < m_depth; }

  // The reader returns nothing, so it cannot stop the read.
  HRESULT OnBlock(const xml::Element& block) override {
    m_reader(block);
    return S_OK;
  }

 private:
  size_t m_depth;
  const Part::ElementReader& m_reader;
};

}  // namespace

std::string_view Relationship::Kind() const {
  // "a/b/styles" gives "styles". A type without a slash is returned whole, as npos + 1 is 0. The
  // view points into `type`.
  return std::string_view(type).substr(type.rfind('/') + 1);
}

Part::Part(std::shared_ptr<Package> package, PartEntry& entry)
    : m_package(std::move(package)), m_entry(&entry) {}

const std::string& Part::GetName() const { return m_entry->name; }

std::string_view Part::GetContentType() const { return m_entry->contentType; }

uint64_t Part::GetSize() const { return m_entry->size; }

xml::MarkupCache& Part::GetMarkupCache() const { return m_package->m_markupCache; }

vml::NVmlShapeTypes& Part::GetVmlShapeTypes() const {
  if (!m_entry->vmlShapeTypes) m_entry->vmlShapeTypes = std::make_shared<vml::NVmlShapeTypes>();
  return *m_entry->vmlShapeTypes;
}

Part Part::GetPackageRoot() const { return m_package->GetRoot(); }

std::span<const Relationship> Part::GetRelationships() const {
  return m_package->GetRelationships(*m_entry).items;
}

const Relationship* Part::FindRelationship(WStrView id) const {
  const auto& byId = m_package->GetRelationships(*m_entry).byId;
  const auto found = byId.find(id);
  if (found == byId.end()) return nullptr;
  // A short id can bring a long target into the document any number of times.
  const Relationship* relationship = found->second;
  // A target of 1000 characters is charged as 2000 bytes on each lookup. Once the limit refuses, a
  // known id gives null just as an unknown one does.
  const HRESULT result = m_package->Admit(*m_entry, relationship->target.size() * sizeof(char16_t));
  return Succeeded(result) ? relationship : nullptr;
}

/// Resolved once: a document names the same header or picture many times.
std::optional<Part> Part::GetTarget(const Relationship& relationship) const {
  if (relationship.isExternal) return std::nullopt;
  // Unset means not looked up yet, and null means looked up and missing, so a missing part is not
  // searched for again. The relationship must be one of this part's own, since the answer depends
  // on this part's name and is kept.
  if (!relationship.resolvedTarget) {
    const auto part = m_package->FindPart(ResolvePartName(GetName(), ToUtf8(relationship.target)));
    // Keeps the bare entry and not a Part, whose counted pointer would make the package hold
    // itself open.
    relationship.resolvedTarget = part ? part->m_entry : nullptr;
  }
  if (!*relationship.resolvedTarget) return std::nullopt;
  return Part(m_package, **relationship.resolvedTarget);
}

std::optional<Part> Part::GetRelatedPart(WStrView id) const {
  const Relationship* relationship = FindRelationship(id);
  return relationship ? GetTarget(*relationship) : std::nullopt;
}

std::vector<Part> Part::GetRelatedParts(std::string_view kind) const {
  std::vector<Part> parts;
  for (const Relationship& relationship : GetRelationships()) {
    if (relationship.Kind() != kind) continue;
    // External and missing targets are skipped; two relationships to one part yield it twice.
    if (auto part = GetTarget(relationship)) parts.push_back(std::move(*part));
  }
  return parts;
}

// After a failure, `bytes` holds the pieces that arrived before it.
HRESULT Part::ReadBytes(Bytes& bytes) const {
  bytes.clear();
  return m_package->Inflate(*m_entry, [&](std::span<const uint8_t> piece) {
    bytes.insert(bytes.end(), piece.begin(), piece.end());
    return S_OK;
  });
}

HRESULT Part::OpenStream(ComPtr<IStream>& stream) const {
  Bytes bytes;
  const HRESULT result = ReadBytes(bytes);
  // On failure the caller's stream is left as it was, unlike OpenStorage, which clears its result
  // first.
  if (Succeeded(result)) stream = CreateMemoryStream(std::move(bytes));
  return result;
}

HRESULT Part::OpenStorage(ComPtr<IStorage>& storage) const {
  storage = nullptr;
  ComPtr<IStream> stream;
  const HRESULT result = OpenStream(stream);
  return Failed(result) ? result : StgOpenStorageOnStream(*stream, storage);
}

HRESULT Part::Parse(xml::BlockHandler& handler) const {
  // On the heap, as reads nest.
  const auto parser = std::make_unique<xml::Parser>(handler, m_entry->declarations);
  // The empty piece that ends the entry is fed to the parser too, which is how it learns that the
  // input is over.
  const HRESULT result = m_package->Inflate(
      *m_entry, [&](std::span<const uint8_t> piece) { return parser->Feed(piece); });
  if (const auto& error = parser->GetError()) {
    // The line follows the place, as in "word/document.xml:12". The qualifier is needed because
    // the member ReportProblem hides the free function.
    lum::ReportProblem({PlaceOf(*m_entry) + ":" + std::to_string(error->line), error->reason});
  }
  return result;
}

HRESULT Part::ParseKeepingBlocks(xml::BlockHandler& handler) const {
  // Shared, so that a read from within the replay cannot take the blocks away.
  if (const auto kept = m_entry->keptBlocks) return kept->Replay(handler);
  // A read of the same part from within the handler, while the first is still recording, parses
  // the bytes anew and records nothing.
  if (m_entry->isKeepingBlocks) return Parse(handler);

  m_entry->isKeepingBlocks = true;
  // Clears the flag on each way out, exceptions included; left set, it would keep the part from
  // ever being recorded.
  const ScopeExit done([&] { m_entry->isKeepingBlocks = false; });
  auto recording = std::make_shared<xml::BlockRecording>();
  xml::BlockRecorder recorder(handler, *recording);
  const HRESULT result = Parse(recorder);
  // Tests for S_OK itself, so a read that ends with another success code is not kept, and the next
  // one parses again.
  if (result == S_OK) m_entry->keptBlocks = std::move(recording);
  return result;
}

HRESULT Part::ReadChildren(const ElementReader& reader) const {
  ElementsAtDepth handler(1, reader);
  return Parse(handler);
}

HRESULT Part::ReadTree(const ElementReader& reader) const {
  ElementsAtDepth handler(0, reader);
  return Parse(handler);
}

HRESULT Part::AdmitUnpacked(uint64_t bytes) const { return m_package->Admit(*m_entry, bytes); }

std::string_view Part::GetNameSpaceUri(std::string_view prefix) const {
  const auto& namespaces = m_entry->declarations.namespaces;
  const auto found = namespaces.find(prefix);
  return found == namespaces.end() ? std::string_view() : found->second;
}

bool Part::GetSpacePreserve() const { return m_entry->declarations.preservesSpace; }

HRESULT Part::ReportProblem(std::string reason, HRESULT result) const {
  return lum::ReportProblem({PlaceOf(*m_entry), std::move(reason), result});
}

}  // namespace inlet::lum
