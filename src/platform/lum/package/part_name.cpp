/*
 * Turns the names that producers write into absolute part names, lookup keys and relationship part
 * names, by text alone and without looking into a package.
 */
#include "platform/lum/package/part_name.h"

#include <algorithm>

#include <QByteArray>

#include "platform/os/text.h"

namespace inlet::lum {

std::string ResolvePartName(std::string_view base, std::string_view reference) {
  std::string path(reference);
  if (path.find('%') != std::string::npos) {
    // Decoded before the split, so an escaped slash or backslash separates segments too.
    path = QByteArray::fromPercentEncoding(QByteArray::fromStdString(path)).toStdString();
  }
  std::ranges::replace(path, '\\', '/');

  // From here on `name` is empty or starts with a slash and has no trailing one, provided `base`
  // is absolute. "../media/a.png" in "/word/document.xml" goes "/word", "", "/media",
  // "/media/a.png".
  std::string name(path.starts_with('/') ? "" : base.substr(0, base.rfind('/')));
  for (size_t start = 0; start < path.size();) {
    const size_t end = std::min(path.find('/', start), path.size());
    const std::string_view segment = std::string_view(path).substr(start, end - start);
    if (segment == "..") {
      if (!name.empty()) name.resize(name.rfind('/'));
    } else if (!segment.empty() && segment != ".") {
      name.append("/").append(segment);
    }
    start = end + 1;
  }
  return name;
}

std::string PartKey(std::string_view name) { return ToLowerAscii(name); }

// "/word/document.xml" gives "/word/_rels/document.xml.rels", and "/" gives "/_rels/.rels".
std::string RelationshipsPartName(std::string_view name) {
  const size_t fileStart = name.rfind('/') + 1;
  return std::string(name.substr(0, fileStart))
      .append("_rels/")
      .append(name.substr(fileStart))
      .append(".rels");
}

}  // namespace inlet::lum
