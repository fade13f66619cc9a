// Builds a word-processing package from XML fragments. Every common prefix is declared.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/os/stream.h"

namespace inlet::test {

/// A run of preserved text, and a paragraph; the second arguments are their properties' children.
std::string R(std::string_view text, std::string_view properties = "");
std::string P(std::string_view content, std::string_view properties = "");
/// A paragraph of one plain run.
std::string Para(std::string_view text);

/// `content` in a root element, such as "w:hdr", that declares the prefixes.
std::string Root(std::string_view name, std::string_view content, std::string_view attributes = "");

class Package {
 public:
  static constexpr const char* kMainPart = "word/document.xml";

  /// `body` is the content of w:body.
  explicit Package(std::string_view body = "");

  /// The files of a folder of the project, as they are.
  static Package FromFolder(const std::string& folder);
  /// A package without any file, for one that holds no document.
  static Package Empty();

  /// Adds word/ID.xml with `content` inside its root element, related from the main part. `kind`
  /// is the last word of the relationship type ("styles", "header"); the id defaults to it.
  Package& Part(const std::string& kind, std::string_view content, std::string id = "");

  /// Adds or replaces any file, byte for byte.
  Package& File(const std::string& name, std::string_view bytes, std::string contentType = "");

  /// Adds a relationship from a part; "" is the package. A target with a scheme is external. A
  /// `kind` with a scheme is the whole type.
  Package& Link(std::string_view id, std::string_view kind, std::string_view target,
                const std::string& from = kMainPart);

  enum Compression { kDeflated, kStored };
  std::string Build(Compression compression = kDeflated) const;
  ComPtr<IStream> ToStream() const;

 private:
  std::map<std::string, std::string> m_files;
  std::map<std::string, std::string> m_contentTypes;
  std::map<std::string, std::string> m_relationships;
};

/// The files in and below a folder of the project, by their path from there.
std::map<std::string, std::string> ReadFolder(const std::string& folder);

ComPtr<IStream> StreamOf(std::string_view bytes);

/// A file that exists as long as the object does.
class TemporaryFile {
 public:
  explicit TemporaryFile(std::string_view bytes);
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  ~TemporaryFile();

  const std::string& Path() const { return m_path; }

 private:
  std::string m_path;
};

}  // namespace inlet::test
