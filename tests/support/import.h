// Imports a package through the real plug-in into the real host, and looks at the result.
#pragma once

#include <gtest/gtest.h>

#include "host/document.h"
#include "host/import/import.h"
#include "platform/lum/problems.h"
#include "support/package.h"

namespace inlet {

void PrintTo(const TextRange& range, std::ostream* out);

namespace test {

/// A host document, empty at first.
class Imported {
 public:
  Imported();

  /// Imports into the document; the test fails unless that succeeds without a problem.
  Imported& Import(const Package& package, const host::ImportOptions& options = {});
  Imported& Insert(const Package& package, Position position, uint32_t importMode = mode::kInsert);
  /// Imports, and keeps the problems for `Problems`.
  HRESULT TryImport(const Package& package, const host::ImportOptions& options = {});
  HRESULT TryImport(const host::Source& source, const host::ImportOptions& options = {});

  host::Document& Host() const { return *m_document; }
  /// Those of the last import, one "place: reason" a line.
  const std::string& Problems() const { return m_problems; }

  /// Text with ¶ for a paragraph mark, § for a section break, {9} for the special character 9 and
  /// <30> for the ordinary control character 30.
  std::string MainText() const { return Text(StoryKind::Main); }
  std::string Text(StoryKind kind) const;
  std::string Text(TextRange range) const;

  lum::NPropertyBagRef RunBag(Position position) const;
  lum::NPropertyBagRef ParagraphBag(Position position) const;

  /// The value at a JSON pointer of the driver's output, as compact JSON; empty when there is none.
  std::string Json(std::string_view pointer = "") const;

 private:
  ComPtr<host::Document> m_document;
  HRESULT m_result = S_OK;
  std::string m_problems;
};

/// `body` is the content of w:body.
Imported Import(std::string_view body);
Imported Import(const Package& package, const host::ImportOptions& options = {});

}  // namespace test
}  // namespace inlet
