/*
 * Passes each JSON token to a rapidjson writer, which puts characters into a buffer in front of
 * the stream. The library flushes when the outermost value ends, and nothing here flushes on
 * destruction, so the root object must be closed for the last characters to arrive.
 */
#include "cli/json/json.h"

#include <cmath>
#include <ostream>

#include <rapidjson/writer.h>

namespace inlet::cli {
namespace {

/// The output stream that the JSON library wants, buffered.
class Output {
 public:
  using Ch = char;

  explicit Output(std::ostream& out) : m_out(out) {}

  void Put(char c) {
    m_buffer += c;
    if (m_buffer.size() == kBufferSize) Flush();
  }
  void Flush() {
    m_out << m_buffer;
    m_buffer.clear();
  }

 private:
  static constexpr size_t kBufferSize = 64 * 1024;

  std::ostream& m_out;
  std::string m_buffer;
};

}  // namespace

// The order of the members matters: the writer keeps a reference to `output`, which must be built
// first and must not move afterwards.
struct Json::Writer {
  Output output;
  rapidjson::Writer<Output> writer{output};
};

Json::Json(std::ostream& out, const host::Document& document)
    : m_writer(new Writer{Output(out)}), m_document(&document) {}

Json::~Json() = default;

// The library tells names from values by their turn inside an object, so a name is simply a
// string. Each key must be followed by exactly one value.
void Json::Key(std::string_view key) { String(key); }

void Json::Null() { m_writer->writer.Null(); }

void Json::Bool(bool value) { m_writer->writer.Bool(value); }

void Json::Integer(int64_t value) { m_writer->writer.Int64(value); }

void Json::Number(double value) {
  // JSON has no NaN or infinity and the library refuses them by default, which would leave a key
  // without its value.
  std::isfinite(value) ? m_writer->writer.Double(value) : m_writer->writer.Null();
}

void Json::String(std::string_view value) {
  // An empty view may carry a null pointer, which the library asserts against.
  m_writer->writer.String(value.empty() ? "" : value.data(), value.size());
}

void Json::StartObject() { m_writer->writer.StartObject(); }

void Json::EndObject() { m_writer->writer.EndObject(); }

void Json::StartArray() { m_writer->writer.StartArray(); }

void Json::EndArray() { m_writer->writer.EndArray(); }

}  // namespace inlet::cli
