// Builds VBA projects with the project's own storages: the records of the "dir" stream, module
// streams behind a cache of compiled code, and the compression of their texts.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "support/package.h"
#include "support/storage.h"

namespace inlet::test::vba {

inline constexpr size_t kChunkSize = 4096;

/// Compresses as a writer of projects does, with the longest match at each place.
inline Bytes Compress(std::string_view text) {
  Bytes container{1};
  for (size_t start = 0; start < text.size(); start += kChunkSize) {
    const std::string_view chunk = text.substr(start, kChunkSize);
    Bytes data;
    for (size_t at = 0; at < chunk.size();) {
      const size_t flags = data.size();
      data.push_back(0);
      for (int bit = 0; bit < 8 && at < chunk.size(); ++bit) {
        unsigned offsetBits = 4;
        while ((size_t{1} << offsetBits) < at) ++offsetBits;
        const size_t maxLength = (0xFFFFu >> offsetBits) + 3;
        size_t length = 0, offset = 0;
        for (size_t back = 1; back <= at && length < maxLength; ++back) {
          size_t n = 0;
          while (n < maxLength && at + n < chunk.size() && chunk[at + n - back] == chunk[at + n]) {
            ++n;
          }
          if (n > length) std::tie(length, offset) = std::pair(n, back);
        }
        if (length < 3) {
          data.push_back(static_cast<uint8_t>(chunk[at++]));
          continue;
        }
        data[flags] |= static_cast<uint8_t>(1 << bit);
        AppendFields(data, static_cast<uint16_t>((offset - 1) << (16 - offsetBits) | (length - 3)));
        at += length;
      }
    }
    const bool isRaw = data.size() > kChunkSize;  // then the chunk is stored as it is, padded
    if (isRaw) {
      data.assign(chunk.begin(), chunk.end());
      data.resize(kChunkSize);
    }
    const auto header = static_cast<uint16_t>((data.size() - 1) | 0x3000 | (isRaw ? 0 : 0x8000));
    AppendFields(container, header);
    AppendBytes(container, data);
  }
  return container;
}

inline Bytes Compress(ByteView bytes) {
  return Compress(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

/// The bytes of a hexadecimal text such as "01 03 B0".
inline Bytes Hex(std::string_view text) {
  Bytes bytes;
  for (size_t at = 0; at + 1 < text.size();) {
    if (text[at] == ' ') {
      ++at;
      continue;
    }
    bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(text.substr(at, 2)), nullptr, 16)));
    at += 2;
  }
  return bytes;
}

inline Bytes Repeat(const Bytes& piece, size_t count) {
  Bytes bytes;
  for (size_t i = 0; i < count; ++i) AppendBytes(bytes, piece);
  return bytes;
}

/// The records of a "dir" stream, before compression.
class DirRecords {
 public:
  DirRecords& Record(uint16_t id, std::string_view data) {
    AppendFields(m_bytes, id, static_cast<uint32_t>(data.size()));
    AppendBytes(m_bytes, AsBytes(data));
    return *this;
  }
  DirRecords& Number(uint16_t id, uint32_t value) { return Record(id, AsText(ToBytes(value))); }
  DirRecords& Short(uint16_t id, uint16_t value) { return Record(id, AsText(ToBytes(value))); }

  /// SYSKIND, LCID, CODEPAGE, NAME, VERSION (whose size field says 4 and which has 6 bytes) and
  /// MODULES with the count.
  DirRecords& Information(uint16_t codePage, uint16_t moduleCount) {
    Number(0x01, 1).Number(0x02, 0x409).Short(0x03, codePage).Record(0x04, "Project");
    AppendFields(m_bytes, uint16_t{0x09}, uint32_t{4}, uint32_t{0x5A2F1B}, uint16_t{6});
    return Short(0x0F, moduleCount);
  }
  /// NAME, STREAMNAME with its Unicode form, OFFSET, TYPE and the module's end.
  DirRecords& Module(std::string_view name, std::string_view stream, uint32_t offset) {
    Record(0x19, name).Record(0x1A, stream).Record(0x32, Utf16(stream)).Number(0x31, offset);
    return Record(0x21, "").Record(0x2B, "");
  }
  DirRecords& End() { return Record(0x10, ""); }

  const inlet::Bytes& Get() const { return m_bytes; }

 private:
  static std::string AsText(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
  static std::string Utf16(std::string_view text) {
    std::string wide;
    for (const char c : text) wide += {c, '\0'};
    return wide;
  }

  inlet::Bytes m_bytes;
};

struct ModuleStream {
  std::string name;
  std::string source;
  uint32_t cacheSize = 0;  // the compiled code before the source, which is never read
};

/// The tests' projects are the seeds of the fuzzer of the macros, in its format (fuzz/harness.h).
inline void KeepAsSeed(std::string_view seed) {
  if (const char* folder = std::getenv("INLET_SEED_FOLDER")) {
    const std::string name = std::to_string(std::hash<std::string_view>()(seed)) + ".vba";
    std::ofstream(std::string(folder) + "/" + name, std::ios::binary) << seed;
  }
}

/// PROJECT, VBA/dir with the records compressed, and the modules' streams in VBA.
inline ComPtr<IStorage> Project(const DirRecords& dir, const std::vector<ModuleStream>& modules) {
  auto project = NewStorage();
  PutStream(*project, u"PROJECT", AsBytes(std::string_view("ID=\"{00000000}\"\r\n")));
  ComPtr<IStorage> vba;
  project->CreateStorage(u"VBA", vba);
  const Bytes dirStream = Compress(dir.Get());
  PutStream(*vba, u"dir", dirStream);
  std::string seed(dirStream.begin(), dirStream.end());
  for (const ModuleStream& module : modules) {
    Bytes content(module.cacheSize, 0xCC);
    AppendBytes(content, Compress(module.source));
    PutStream(*vba, FromUtf8(module.name), content);
    seed += "\n#" + module.name + "\n" + std::string(content.begin(), content.end());
  }
  KeepAsSeed(seed);
  return project;
}

/// A module's source that declares one control.
inline std::string Source(std::string_view control, std::string_view rest) {
  return "Attribute VB_Name = \"M\"\r\nAttribute VB_Control = \"" + std::string(control) + ", " +
         std::string(rest) + "\"\r\nSub Go()\r\nEnd Sub\r\n";
}

/// Three modules, listed out of order, whose sources declare CommandButton1 as 0 and TextBox2 as
/// 12 (ThisDocument), Frame1 as 3 (Zeta) and 7 (Alpha). The "dir" stream has the signature given.
inline ComPtr<IStorage> ThreeModules(uint8_t dirSignature = 1) {
  DirRecords dir;
  dir.Information(1252, 3)
      .Module("ThisDocument", "ThisDocument", 37)
      .Module("Zeta", "Zeta", 0)
      .Module("Alpha", "Alpha", 5)
      .End();
  const std::string button =
      "Attribute VB_Control = \"CommandButton1, 0, 0, MSForms, CommandButton\"\r\n";
  auto project =
      Project(dir, {{"ThisDocument", button + Source("TextBox2", "12, 1, MSForms, TextBox"), 37},
                    {"Zeta", Source("Frame1", "3, 2, MSForms, Frame"), 0},
                    {"Alpha", Source("Frame1", "7, 2, MSForms, Frame"), 5}});
  Bytes dirStream = Compress(dir.Get());
  dirStream.front() = dirSignature;
  ComPtr<IStorage> vba;
  project->OpenStorage(u"VBA", vba);
  PutStream(*vba, u"dir", dirStream);
  return project;
}

inline constexpr const char* kMacroDocumentType =
    "application/vnd.ms-word.document.macroEnabled.main+xml";
inline constexpr const char* kMacroTemplateType =
    "application/vnd.ms-word.template.macroEnabledTemplate.main+xml";

/// A package whose main part, of the given type, has the body and the project.
inline Package WithProject(ByteView compoundFile, std::string mainType = kMacroDocumentType,
                           std::string_view body = "") {
  Package package;
  package.File(Package::kMainPart, Root("w:document", "<w:body>" + std::string(body) + "</w:body>"),
               std::move(mainType));
  package.File("word/vbaProject.bin",
               {reinterpret_cast<const char*>(compoundFile.data()), compoundFile.size()},
               "application/vnd.ms-office.vbaProject");
  package.Link("vba", "vbaProject", "vbaProject.bin");
  return package;
}

}  // namespace inlet::test::vba
