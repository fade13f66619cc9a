/*
 * Streams the XML entries of a ZIP package through a libxml2 push parser in chunks of 64 KiB and
 * adds up their inflated sizes. It keeps no tree and no text, so the time measured is that of
 * inflating and parsing.
 */
#include "floor.h"

#include <array>
#include <memory>
#include <string_view>

#include <libxml/parser.h>
#include <zip.h>

namespace inlet::bench {
namespace {

template <class T, class Free>
auto Own(T* object, Free* free) {
  return std::unique_ptr<T, Free*>(object, free);
}

int64_t Tokenise(zip_file_t& part) {
  xmlSAXHandler handler{};
  // libxml2 calls the namespace-aware handlers only if this magic number is set.
  handler.initialized = XML_SAX2_MAGIC;
  handler.startElementNs = [](auto...) {};
  const auto parser =
      Own(xmlCreatePushParserCtxt(&handler, nullptr, nullptr, 0, nullptr), xmlFreeParserCtxt);

  int64_t total = 0;
  std::array<char, 1 << 16> chunk;
  // The end of the entry, 0, and a read error, -1, both end the loop before they could be added to
  // the total.
  for (zip_int64_t size; (size = zip_fread(&part, chunk.data(), chunk.size())) > 0; total += size) {
    xmlParseChunk(parser.get(), chunk.data(), static_cast<int>(size), false);
  }
  xmlParseChunk(parser.get(), nullptr, 0, true);
  return total;
}

}  // namespace

int64_t InflateAndTokenise(const std::string& path) {
  const auto archive = Own(zip_open(path.c_str(), ZIP_RDONLY, nullptr), zip_discard);
  int64_t total = 0;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive.get(), 0); ++i) {
    if (!std::string_view(zip_get_name(archive.get(), i, 0)).ends_with(".xml")) continue;
    if (const auto part = Own(zip_fopen_index(archive.get(), i, 0), zip_fclose)) {
      total += Tokenise(*part);
    }
  }
  return total;
}

}  // namespace inlet::bench
