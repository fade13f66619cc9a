// Parses one XML part as its bytes arrive. It refuses a DTD and elements nested too deeply.
#pragma once

#include <memory>
#include <optional>
#include <span>

#include "platform/lum/xml/declarations.h"
#include "platform/lum/xml/name_table.h"
#include "platform/lum/xml/tree_builder.h"

struct _xmlParserCtxt;

namespace inlet::xml {

struct SyntaxError {
  int line = 0;
  std::string reason;
};

class Parser {
 public:
  Parser(BlockHandler& handler, Declarations& declarations);
  Parser(const Parser&) = delete;
  Parser& operator=(const Parser&) = delete;
  ~Parser();

  /// Parses the next bytes, or the end of the part when there are none, and hands over the blocks
  /// that are complete; those before a syntax error too. Fails with the handler's failure, or with
  /// E_FAIL when `GetError` has the reason.
  HRESULT Feed(std::span<const uint8_t> bytes);

  const std::optional<SyntaxError>& GetError() const { return m_error; }

 private:
  struct Callbacks;

  void Stop(std::string_view reason) noexcept;

  Declarations& m_declarations;
  NameTable m_names;
  TreeBuilder m_builder;
  _xmlParserCtxt* m_context = nullptr;
  size_t m_greatestDepth = 0;
  bool m_isAtEnd = false;
  std::optional<SyntaxError> m_error;
};

}  // namespace inlet::xml
