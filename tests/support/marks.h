// XML fragments for what points into the text: field characters, references and range marks.
#pragma once

#include <string>

namespace inlet::test {

/// An empty element with a w:id, and further attributes.
inline std::string Mark(const std::string& name, int id, const std::string& attributes = "") {
  return "<w:" + name + " w:id='" + std::to_string(id) + "' " + attributes + "/>";
}

/// A run that holds only a reference; `kind` is "footnote", "endnote" or "comment".
inline std::string Reference(const std::string& kind, int id, const std::string& attributes = "") {
  return "<w:r>" + Mark(kind + "Reference", id, attributes) + "</w:r>";
}

/// A w:footnote, w:endnote or w:comment.
inline std::string Entry(const std::string& kind, int id, const std::string& content,
                         const std::string& attributes = "") {
  return "<w:" + kind + " w:id='" + std::to_string(id) + "' " + attributes + ">" + content +
         "</w:" + kind + ">";
}

inline std::string BookmarkStart(int id, const std::string& name,
                                 const std::string& attributes = "") {
  return Mark("bookmarkStart", id, "w:name='" + name + "' " + attributes);
}

inline std::string Bookmark(int id, const std::string& name, const std::string& content) {
  return BookmarkStart(id, name) + content + Mark("bookmarkEnd", id);
}

/// The content between a comment's range marks, followed by its reference.
inline std::string Commented(int id, const std::string& content) {
  return Mark("commentRangeStart", id) + content + Mark("commentRangeEnd", id) +
         Reference("comment", id);
}

inline std::string FieldChar(const std::string& type, const std::string& content = "") {
  return "<w:r><w:fldChar w:fldCharType='" + type + "'>" + content + "</w:fldChar></w:r>";
}

inline std::string Instruction(const std::string& text) {
  return "<w:r><w:instrText xml:space='preserve'>" + text + "</w:instrText></w:r>";
}

inline std::string ComplexField(const std::string& instruction, const std::string& result) {
  return FieldChar("begin") + Instruction(instruction) + FieldChar("separate") + result +
         FieldChar("end");
}

/// A range as the driver's JSON has it.
inline std::string RangeJson(int start, int length) {
  return "{\"start\":" + std::to_string(start) + ",\"length\":" + std::to_string(length) + "}";
}

}  // namespace inlet::test
