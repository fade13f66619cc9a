// An opened word-processing package.
#pragma once

#include "platform/lum/wml/main_part.h"

namespace inlet::wml {

class WordProcessDocument {
 public:
  /// What the caller takes the package for. Every type is read in the same way.
  enum class DocumentType {
    Any = 0,
    Document = 4,
    Template = 5,
    MacroDocument = 6,
    MacroTemplate = 7,
  };

  /// Null, with a problem reported, for a source that is no package or has no main part.
  static std::shared_ptr<WordProcessDocument> Open(WStrView path, DocumentType type);
  static std::shared_ptr<WordProcessDocument> Open(IStream& stream, DocumentType type);

  const WordMainPart& GetWordProcessPart() const { return m_mainPart; }
  DocumentType GetDocumentType() const { return m_type; }

 private:
  WordProcessDocument(WordMainPart mainPart, DocumentType type)
      : m_mainPart(std::move(mainPart)), m_type(type) {}

  WordMainPart m_mainPart;
  DocumentType m_type;
};

}  // namespace inlet::wml
