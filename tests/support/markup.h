// Fragments of the markup that wraps content: controls, tracked changes and plain tables.
#pragma once

#include <string>
#include <string_view>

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

inline std::string Tag(std::string_view name, std::string_view content,
                       const std::string& attributes = "") {
  const std::string tag = "w:" + std::string(name);
  return "<" + tag + " " + attributes + ">" + std::string(content) + "</" + tag + ">";
}

}  // namespace inlet::test
