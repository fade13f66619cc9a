/*
 * Walks a compound file recursively into two flat maps keyed by path, then writes them as JSON.
 * Collecting first lets storages and streams go into separate arrays, each sorted by path,
 * whatever order the elements are listed in.
 */
#include "cli/json/compound_file.h"

#include <map>

#include <QCryptographicHash>

namespace inlet::cli {
namespace {

struct StreamSummary {
  size_t size = 0;
  std::string sha256;
};

struct Tree {
  std::map<std::string, GUID> storages;  // by path
  std::map<std::string, StreamSummary> streams;
};

StreamSummary Summarise(const Bytes& content) {
  // `fromRawData` does not copy, so `content` must stay alive until the hash is taken, as it does
  // here.
  const auto bytes = QByteArray::fromRawData(reinterpret_cast<const char*>(content.data()),
                                             static_cast<int>(content.size()));
  return {content.size(),
          QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().toStdString()};
}

/// A storage's elements lie deeper than the storage, however the storages nest.
void Collect(IStorage& storage, const std::string& path, Tree& tree) {
  std::vector<StorageElement> elements;
  storage.EnumElements(elements);
  for (const StorageElement& element : elements) {
    // The root's path is empty, so `VBA` becomes `/VBA` and its `dir` becomes `/VBA/dir`.
    const std::string elementPath = path + "/" + ToUtf8(element.name);
    if (element.isStorage) {
      ComPtr<IStorage> inner;
      GUID classId;
      // A storage that cannot be opened, or whose class cannot be read, is left out with all that
      // lies in it; its siblings are still visited.
      if (Failed(storage.OpenStorage(element.name, inner)) || Failed(inner->GetClass(classId))) {
        continue;
      }
      tree.storages.emplace(elementPath, classId);
      Collect(*inner, elementPath, tree);
    } else {
      ComPtr<IStream> stream;
      Bytes content;
      // A stream that fails to open or to be read is absent from the output, not shown as empty.
      if (Succeeded(storage.OpenStream(element.name, stream)) &&
          Succeeded(ReadWholeStream(*stream, content))) {
        tree.streams.emplace(elementPath, Summarise(content));
      }
    }
  }
}

}  // namespace

void WriteCompoundFile(Json& json, IStorage& root) {
  Tree tree;
  Collect(root, "", tree);
  GUID classId;
  root.GetClass(classId);
  json.Object([&] {
    json.Member("classId", FormatGuid(classId));
    json.Objects("storages", tree.storages, [&](const auto& storage) {
      json.Member("path", storage.first);
      json.Member("classId", FormatGuid(storage.second));
    });
    json.Objects("streams", tree.streams, [&](const auto& stream) {
      json.Member("path", stream.first);
      json.Member("size", stream.second.size);
      json.Member("sha256", stream.second.sha256);
    });
  });
}

}  // namespace inlet::cli
