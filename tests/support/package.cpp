/*
 * Gathers a package in three maps keyed by path: file bytes, content types and relationship items.
 * Part goes through File and Link to fill them, and Build renders the last two as XML and zips
 * everything in memory. The free helpers produce the markup that goes into the parts. StreamOf and
 * TemporaryFile hand finished bytes to the code under test, and both also save them as a fuzzer
 * seed when INLET_SEED_FOLDER is set.
 */
#include "support/package.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <zip.h>

#include "platform/os/enum_map.h"

namespace inlet::test {
namespace {

namespace fs = std::filesystem;

constexpr NameMap<std::string_view> kNamespaces{
#define NAMESPACE(prefix, transitional, strict) {#prefix, transitional},
#include "platform/lum/xml/namespaces.inc"
#undef NAMESPACE
};

// Only kinds whose root element has another name are listed; Part uses any other kind as it
// stands, so "header" gives w:hdr and "styles" gives w:styles.
constexpr NameMap<std::string_view> kRootNames{
    {"header", "hdr"}, {"footer", "ftr"}, {"fontTable", "fonts"}};

constexpr std::string_view kRelationshipTypes =
    "http://schemas.openxmlformats.org/officeDocument/2006/relationships/";
constexpr std::string_view kContentTypes =
    "application/vnd.openxmlformats-officedocument.wordprocessingml.";

constexpr uint32_t kFastestLevel = 1;

template <class... Pieces>
std::string Join(const Pieces&... pieces) {
  std::string text;
  (text.append(pieces), ...);
  return text;
}

// Without content there is no element at all, so R("x") has no w:rPr.
std::string Wrap(std::string_view name, std::string_view content) {
  return content.empty() ? "" : Join("<", name, ">", content, "</", name, ">");
}

std::string Zip(const std::map<std::string, std::string>& files, int method) {
  zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, nullptr);
  // zip_close gives up the archive's reference to the buffer. This extra one keeps the buffer
  // alive to be read below, until zip_source_free.
  zip_source_keep(buffer);
  zip_t* archive = zip_open_from_source(buffer, ZIP_TRUNCATE, nullptr);
  for (const auto& [name, bytes] : files) {
    // The source only points at `bytes` and is read in zip_close, so `files` must stay unchanged
    // until then.
    const zip_int64_t index = zip_file_add(
        archive, name.c_str(), zip_source_buffer(archive, bytes.data(), bytes.size(), 0), 0);
    zip_set_file_compression(archive, index, method, kFastestLevel);
  }
  zip_close(archive);

  zip_stat_t stat;
  zip_source_stat(buffer, &stat);
  std::string bytes(stat.size, '\0');
  zip_source_open(buffer);
  zip_source_read(buffer, bytes.data(), bytes.size());
  zip_source_close(buffer);
  zip_source_free(buffer);
  return bytes;
}

/// What the tests import makes the best seeds for the fuzzers: small, and rich in rare features.
void KeepAsSeed(std::string_view bytes) {
  if (const char* folder = std::getenv("INLET_SEED_FOLDER")) {
    // Named by a hash of the content, so importing the same bytes again rewrites one file instead
    // of adding another.
    const std::string name = std::to_string(std::hash<std::string_view>()(bytes)) + ".docx";
    std::ofstream(fs::path(folder) / name, std::ios::binary) << bytes;
  }
}

}  // namespace

// The text goes in unescaped: an ampersand or angle bracket must already be an entity.
std::string R(std::string_view text, std::string_view properties) {
  return Join("<w:r>", Wrap("w:rPr", properties), R"(<w:t xml:space="preserve">)", text,
              "</w:t></w:r>");
}

std::string P(std::string_view content, std::string_view properties) {
  return Join("<w:p>", Wrap("w:pPr", properties), content, "</w:p>");
}

std::string Para(std::string_view text) { return P(R(text)); }

std::string Root(std::string_view name, std::string_view content, std::string_view attributes) {
  std::string declarations;
  for (const auto& [prefix, uri] : kNamespaces) {
    // XML binds the xml prefix itself, and a prefix may not be declared with an empty URI.
    if (!uri.empty() && prefix != "xml") declarations += Join(" xmlns:", prefix, "=\"", uri, "\"");
  }
  return Join("<", name, declarations, " ", attributes, ">", content, "</", name, ">");
}

Package::Package(std::string_view body) {
  File(kMainPart, Root("w:document", Join("<w:body>", body, "</w:body>")),
       Join(kContentTypes, "document.main+xml"));
  Link("main", "officeDocument", kMainPart, "");
}

// Only the files are replaced; the constructor's content type and relationship stay. They do no
// harm where the folder has its own files for these, because Build prefers existing files.
Package Package::FromFolder(const std::string& folder) {
  Package package;
  package.m_files = ReadFolder(folder);
  return package;
}

// Even the default constructor adds a main part, hence the clearing. Build still writes
// [Content_Types].xml.
Package Package::Empty() {
  Package package;
  package.m_files.clear();
  package.m_contentTypes.clear();
  package.m_relationships.clear();
  return package;
}

// Part("header", content, "header1") writes word/header1.xml with the root w:hdr and links it as
// "header1.xml", since targets are relative to the main part's folder.
Package& Package::Part(const std::string& kind, std::string_view content, std::string id) {
  if (id.empty()) id = kind;
  const std::string root = Join("w:", Lookup(kRootNames, kind).value_or(kind));
  File(Join("word/", id, ".xml"), Root(root, content), Join(kContentTypes, kind, "+xml"));
  return Link(id, kind, id + ".xml");
}

Package& Package::File(const std::string& name, std::string_view bytes, std::string contentType) {
  m_files[name] = bytes;
  // Without a type, an override set earlier for this name stays; otherwise the defaults in Build
  // apply by extension.
  if (!contentType.empty()) m_contentTypes[name] = std::move(contentType);
  return *this;
}

Package& Package::Link(std::string_view id, std::string_view kind, std::string_view target,
                       const std::string& from) {
  const fs::path source(from);
  const auto hasScheme = [](std::string_view uri) { return uri.find("://") != uri.npos; };
  // "word/document.xml" leads to "word/_rels/document.xml.rels", and "" to "_rels/.rels". Items
  // are appended in call order, and an id used twice is written twice.
  m_relationships[source.parent_path() / "_rels" / (source.filename().string() + ".rels")] += Join(
      "<rel:Relationship Id=\"", id, "\" Type=\"", hasScheme(kind) ? "" : kRelationshipTypes, kind,
      "\" Target=\"", target, hasScheme(target) ? R"(" TargetMode="External"/>)" : "\"/>");
  return *this;
}

std::string Package::Build(Compression compression) const {
  // Works on a copy, so a package can be built repeatedly and extended in between.
  std::map<std::string, std::string> files = m_files;
  for (const auto& [name, items] : m_relationships) {
    // try_emplace keeps a file added under this name, which lets a test supply its own
    // relationships; links collected for that part are then left out.
    files.try_emplace(name, Root("rel:Relationships", items));
  }
  std::string types = R"(<ct:Default Extension="xml" ContentType="application/xml"/>)"
                      R"(<ct:Default Extension="png" ContentType="image/png"/>)";
  for (const auto& [name, type] : m_contentTypes) {
    types += Join("<ct:Override PartName=\"/", name, "\" ContentType=\"", type, "\"/>");
  }
  files.try_emplace("[Content_Types].xml", Root("ct:Types", types));
  return Zip(files, compression == kStored ? ZIP_CM_STORE : ZIP_CM_DEFLATE);
}

ComPtr<IStream> Package::ToStream() const { return StreamOf(Build()); }

std::map<std::string, std::string> ReadFolder(const std::string& folder) {
  std::map<std::string, std::string> files;
  // Starts at the source directory, so the working directory of the test doesn't matter. A folder
  // that doesn't exist makes the iterator throw.
  const fs::path root = fs::path(INLET_SOURCE_DIR) / folder;
  for (const auto& entry : fs::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ostringstream bytes;
    bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
    files[entry.path().lexically_relative(root)] = bytes.str();
  }
  return files;
}

ComPtr<IStream> StreamOf(std::string_view bytes) {
  KeepAsSeed(bytes);
  return CreateMemoryStream(Bytes(bytes.begin(), bytes.end()));
}

TemporaryFile::TemporaryFile(std::string_view bytes)
    : m_path(fs::temp_directory_path() / "inlet-XXXXXX") {
  KeepAsSeed(bytes);
  // mkstemp creates the file and overwrites the six X's in m_path with its unique name. Its
  // descriptor is closed at once, as the next line opens the file by name.
  close(mkstemp(m_path.data()));
  std::ofstream(m_path, std::ios::binary) << bytes;
}

TemporaryFile::~TemporaryFile() { unlink(m_path.c_str()); }

}  // namespace inlet::test
