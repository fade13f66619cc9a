// Fragments of the markup that wraps content: controls, tracked changes and plain tables.
#pragma once

#include <string>

namespace inlet::test {

inline std::string Sdt(const std::string& content, const std::string& properties = "") {
  return "<w:sdt><w:sdtPr>" + properties + "</w:sdtPr><w:sdtContent>" + content +
         "</w:sdtContent></w:sdt>";
}

/// `name` is "ins", "del", "rPrChange" or the like.
inline std::string Tracked(const std::string& name, const std::string& author,
                           const std::string& content = "") {
  return "<w:" + name + " w:id='1' w:author='" + author + "'>" + content + "</w:" + name + ">";
}

inline std::string Tag(const std::string& name, const std::string& content) {
  return "<w:" + name + ">" + content + "</w:" + name + ">";
}

}  // namespace inlet::test
