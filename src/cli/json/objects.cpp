/*
 * Writes one object for each OLE object, with what it embeds, links to or stores. Parts that go
 * through MemberOrNull are present as null when missing, whereas an empty optional given to Member
 * leaves no key at all. Storages are written out by WriteCompoundFile, but a plain stream is
 * reduced to its size and hash.
 */
#include "cli/json/objects.h"

#include <QCryptographicHash>

#include "cli/json/compound_file.h"
#include "host/document.h"
#include "host/drawing/shape.h"
#include "host/objects/object_service.h"
#include "platform/os/enum_map.h"

namespace inlet::cli {
namespace {

constexpr EnumMap<OleObjectKind, std::string_view> kKindNames{{OleObjectKind::Object, "embedded"},
                                                              {OleObjectKind::Link, "link"},
                                                              {OleObjectKind::Control, "control"}};

/// `write` when there is something, else null.
template <class T, class Write>
void MemberOrNull(Json& json, std::string_view key, const T& value, Write&& write) {
  // The key is out before the test, so `write` must produce exactly one value. The value needs
  // only a test for presence and a dereference, which lets optionals and pointers share this
  // helper.
  json.Key(key);
  value ? write(*value) : json.Null();
}

void WriteObject(Json& json, const host::OleObject& object) {
  json.Member("shape", object.GetShape().shapeId());
  // An object without a kind and a kind without a name both end as an empty optional, and "kind"
  // is then left out.
  json.Member("kind", object.GetKind() ? Lookup(kKindNames, *object.GetKind()) : std::nullopt);
  json.Member("flags", object.GetFlags());
  json.Member("progId", object.GetProgId());
  json.Member("drawAspect", object.GetDrawAspect());
  MemberOrNull(json, "embedded", object.GetEmbedded(), [&](const auto& embedded) {
    json.Object([&] {
      json.Member("partName", embedded.partName);
      json.Member("contentType", embedded.contentType);
      json.Member("relationshipType", embedded.relationshipType);
      json.Member("icon", embedded.asIcon);
    });
  });
  MemberOrNull(json, "link", object.GetLink(), [&](const auto& link) {
    json.Object([&] {
      json.Member("file", link.file);
      json.Member("item", link.item);
      // These flags come from the link's record and are separate from the object's own "flags"
      // above.
      json.Member("flags", link.record.flags);
    });
  });
  json.Member("controlIndex", object.GetControlIndex());
  MemberOrNull(json, "storage", object.GetStorage(),
               [&](IStorage& storage) { WriteCompoundFile(json, storage); });
  json.Member("changed", object.GetStorageChanges());
  MemberOrNull(json, "stream", object.GetStream(), [&](const Bytes& stream) {
    // fromRawData does not copy, so the array is valid only while `stream` lives. The hash is
    // computed within this call, before that can end.
    const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(stream.data()),
                                               static_cast<int>(stream.size()));
    json.Object([&] {
      // Size and digest are enough to tell whether two outputs had the same stream, without
      // carrying its bytes.
      json.Member("size", stream.size());
      json.Member(
          "sha256",
          QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString());
    });
  });
  // Only the presence of the bag is written, not its content.
  json.Member("propertyBag", object.GetPropertyBag() != nullptr);
}

}  // namespace

void WriteObjects(Json& json, const host::Document& document) {
  json.Objects("objects", document.Get<host::ObjectService>().GetObjects(),
               [&](const auto& object) { WriteObject(json, *object); });
}

}  // namespace inlet::cli
