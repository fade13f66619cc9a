// One part of a package, and the relationships that lead from it to others.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/os/storage.h"
#include "platform/os/text.h"

namespace inlet::xml {
class BlockHandler;
class BlockRecording;
class Element;
class MarkupCache;
}  // namespace inlet::xml

namespace inlet::vml {
struct NVmlShapeTypes;
}

namespace inlet::lum {

class Package;
struct PartEntry;

struct Relationship {
  WStr id;
  std::string type;
  WStr target;  // as written; an external target is only text and is never opened
  bool isExternal = false;

  /// The last segment of the type ("styles"), which Strict and Transitional packages share.
  std::string_view Kind() const;

  /// Where `Part::GetTarget` found the target to lead, once it has looked; null for a missing part.
  mutable std::optional<PartEntry*> resolvedTarget{};
};

/// A counted handle: copies are cheap, and each keeps the package open. A typed part derives from
/// it, adds no data, and names in `kRelationship` the kind of relationship that leads to it.
class Part {
 public:
  using ElementReader = std::function<void(const xml::Element&)>;

  Part(std::shared_ptr<Package> package, PartEntry& entry);

  /// The normalised absolute name, "/word/document.xml".
  const std::string& GetName() const;
  std::string_view GetContentType() const;
  /// The uncompressed size that the archive declares.
  uint64_t GetSize() const;
  /// The package itself as the source of relationships.
  Part GetPackageRoot() const;
  bool operator==(const Part& other) const { return m_entry == other.m_entry; }

  /// In the order of the file.
  std::span<const Relationship> GetRelationships() const;
  /// Each use counts as a read of the target's text.
  const Relationship* FindRelationship(WStrView id) const;
  /// None for an external target and for one that is missing from the package.
  std::optional<Part> GetTarget(const Relationship& relationship) const;
  std::optional<Part> GetRelatedPart(WStrView id) const;
  /// The parts that the relationships of one kind lead to, in the order of the file.
  std::vector<Part> GetRelatedParts(std::string_view kind) const;

  /// The first related part of a type.
  template <class TypedPart>
  std::optional<TypedPart> FindRelated() const {
    const std::vector<Part> parts = GetRelatedParts(TypedPart::kRelationship);
    if (parts.empty()) return std::nullopt;
    return TypedPart{parts.front()};
  }

  // Each read counts against the import's limits and reports why it failed (problems.h).

  HRESULT ReadBytes(Bytes& bytes) const;
  /// A fresh stream over the part's bytes; it does not need the package.
  HRESULT OpenStream(ComPtr<IStream>& stream) const;
  /// The compound file that the part holds, loaded into memory. STG_E_INVALIDHEADER when it holds
  /// something else, STG_E_DOCFILECORRUPT when it is damaged; neither is reported.
  HRESULT OpenStorage(ComPtr<IStorage>& storage) const;
  HRESULT Parse(xml::BlockHandler& handler) const;
  /// The same for a part that the same kind of handler reads again and again: the blocks of the
  /// first read that succeeds are kept, and later reads take them from there.
  HRESULT ParseKeepingBlocks(xml::BlockHandler& handler) const;
  /// Hands over each child of the root element in turn.
  HRESULT ReadChildren(const ElementReader& reader) const;
  /// Hands over the root element with its whole tree; for parts that are always small.
  HRESULT ReadTree(const ElementReader& reader) const;
  /// Counts what a reader unpacks from the part's bytes, such as a compressed stream inside them.
  HRESULT AdmitUnpacked(uint64_t bytes) const;

  /// One for all parts of the package.
  xml::MarkupCache& GetMarkupCache() const;
  /// The VML shape types that the part has defined so far.
  vml::NVmlShapeTypes& GetVmlShapeTypes() const;

  /// The URI that the part, as far as it has been parsed, first bound to a prefix; else empty.
  std::string_view GetNameSpaceUri(std::string_view prefix) const;
  /// Whether the root element, once it has been parsed, asks to preserve white space.
  bool GetSpacePreserve() const;

  /// Keeps a reason with this part as its place. Returns `result`.
  HRESULT ReportProblem(std::string reason, HRESULT result = E_FAIL) const;

 private:
  std::shared_ptr<Package> m_package;
  PartEntry* m_entry;
};

}  // namespace inlet::lum
