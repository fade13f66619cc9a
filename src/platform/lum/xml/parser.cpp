/*
 * Drives libxml2's push parser and turns its callbacks into calls on the tree builder. Feed passes
 * bytes to the library, whose callbacks look up names, check limits and build elements; only after
 * the library has returned are finished blocks delivered to the handler. The first error is kept
 * in `m_error`, and from then on the guarded callbacks do nothing. A thread-local depth links
 * parsers that run inside one another's handlers.
 */
#include "platform/lum/xml/parser.h"

#include <mutex>
#include <new>

#include <libxml/SAX2.h>
#include <libxml/parser.h>

#include "platform/lum/limits.h"
#include "platform/os/scope_exit.h"

namespace inlet::xml {
namespace {

// With no DTD the only entities are the predefined ones, so substituting them is safe.
constexpr int kOptions = XML_PARSE_NOENT | XML_PARSE_NONET;

constexpr std::string_view kTooManyAttributes = "too many attributes";

/// How the library lays out each attribute of an element.
struct RawAttribute {
  const char* localName;
  const char* prefix;
  const char* namespaceUri;
  const char* value;
  // The library does not end the value with a null, so its size comes from this pointer.
  const char* valueEnd;
};

const char* AsChars(const xmlChar* text) { return reinterpret_cast<const char*>(text); }

/// How deep the readers of the parts around the current one may have recursed.
thread_local size_t enclosingDepth = 0;

// The first limit holds for one part, the second for this part together with those whose handlers
// are running further up this thread's stack.
bool IsAllowedDepth(size_t depth) {
  return depth <= lum::limits::kMaxElementDepth &&
         enclosingDepth + depth <= lum::limits::kMaxJointElementDepth;
}

/// Those of a start tag whose end the library is still waiting for.
int CountPendingAttributes(const xmlParserCtxt& context) {
  if (context.instate != XML_PARSER_START_TAG) return 0;
  const std::string_view tag(AsChars(context.input->cur), AsChars(context.input->end));
  int count = 0;
  // Counts quoted values, and only the same quote ends one, so an apostrophe within double quotes
  // is skipped. For <a b="1" c='2 the first value gives 1, then the second has no closing quote
  // and the loop breaks with 1.
  for (size_t at = 0; (at = tag.find_first_of("\"'", at)) != tag.npos; ++at, ++count) {
    if ((at = tag.find(tag[at], at + 1)) == tag.npos) break;
  }
  return count;
}

/// Errors of the library's converters know no parser and would go to standard error.
class QuietErrors {
 public:
  // Member initialisers run before this body, so the handler and context saved below are those in
  // place before the silent one is set.
  QuietErrors() {
    xmlSetStructuredErrorFunc(nullptr, [](void*, xmlErrorPtr) {});
  }
  ~QuietErrors() { xmlSetStructuredErrorFunc(m_context, m_handler); }

 private:
  void* m_context = xmlStructuredErrorContext;
  xmlStructuredErrorFunc m_handler = xmlStructuredError;
};

}  // namespace

/// The functions that the XML library calls. No exception may leave them.
struct Parser::Callbacks {
  /// The arguments go on by value: a closure of references would be built for every element.
  template <class Action, class... Arguments>
  static void Guarded(void* user, Action action, Arguments... arguments) noexcept {
    Parser& parser = *static_cast<Parser*>(user);
    try {
      // What the library still reports after an error is ignored, so that it neither grows the
      // tree nor replaces the first reason.
      if (!parser.m_error) action(parser, arguments...);
    } catch (const std::bad_alloc&) {
      parser.Stop("out of memory");
    }
  }

  static void Declare(Parser& parser, const char* prefix, const char* uri) {
    // The library counts a prefix and its URI as two entries, hence the half.
    if (parser.m_context->nsNr / 2 > lum::limits::kMaxNamespacesInScope) {
      parser.Stop("too many namespaces");
    } else if (uri && std::string_view(uri).size() > lum::limits::kMaxNamespaceLength) {
      parser.Stop("a namespace's name is too long");
    } else if (prefix && uri) {
      // The first URI seen for a prefix stays when a later element declares it anew. A default
      // namespace has a null prefix and is not recorded.
      parser.m_declarations.namespaces.try_emplace(prefix, uri);
    }
  }

  static void OnStart(void* user, const xmlChar* localName, const xmlChar* prefix,
                      const xmlChar* uri, int namespaceCount, const xmlChar** namespaces,
                      int attributeCount, int, const xmlChar** attributes) {
    Guarded(user, Start, NameTable::Key{AsChars(localName), AsChars(prefix), AsChars(uri)},
            namespaceCount, namespaces, attributeCount,
            reinterpret_cast<const RawAttribute*>(attributes));
  }

  static void Start(Parser& parser, const NameTable::Key& key, int namespaceCount,
                    const xmlChar** namespaces, int attributeCount, const RawAttribute* raw) {
    TreeBuilder& builder = parser.m_builder;
    // Depth does not yet count this element. With 3 open and a greatest depth of 3, it becomes the
    // first at level 4, and only then are the limits checked; elements at levels already reached
    // skip the check.
    if (builder.Depth() == parser.m_greatestDepth && !IsAllowedDepth(++parser.m_greatestDepth)) {
      return parser.Stop("elements are nested too deeply");
    }
    if (attributeCount > lum::limits::kMaxAttributes) return parser.Stop(kTooManyAttributes);
    if (namespaceCount > 0) [[unlikely]] {
      for (int i = 0; i < namespaceCount && !parser.m_error; ++i) {
        // The array holds pairs: a prefix at 2i and its URI at 2i + 1.
        Declare(parser, AsChars(namespaces[2 * i]), AsChars(namespaces[2 * i + 1]));
      }
      if (parser.m_error) return;
    }

    const Name& name = parser.m_names.Find(key);
    Attribute* attribute = builder.StartElement(name, static_cast<uint32_t>(attributeCount));
    for (const RawAttribute* end = raw + attributeCount; raw != end; ++raw, ++attribute) {
      const Name& attributeName =
          parser.m_names.Find({raw->localName, raw->prefix, raw->namespaceUri});
      // The library's buffer is good only during the callback, so `Keep` copies the value into the
      // builder's arena.
      const std::string_view value(raw->value, raw->valueEnd);
      *attribute = {&attributeName, builder.Keep(value), static_cast<uint32_t>(value.size()),
                    attributeName.token};
      // StartElement has already opened the element, so a depth of 1 means the root.
      if (attribute->token == Token::xml_space && builder.Depth() == 1) {
        parser.m_declarations.preservesSpace = value == "preserve";
      }
    }
  }

  static void OnEnd(void* user, const xmlChar*, const xmlChar*, const xmlChar*) {
    Guarded(user, [](Parser& parser) { parser.m_builder.EndElement(); });
  }

  static void OnCharacters(void* user, const xmlChar* text, int size) {
    Guarded(user, [&](Parser& parser) {
      parser.m_builder.AddCharacters({AsChars(text), static_cast<size_t>(size)});
    });
  }

  static void OnDoctype(void* user, const xmlChar*, const xmlChar*, const xmlChar*) {
    Guarded(user, [](Parser& parser) { parser.Stop("a DTD is not allowed"); });
  }

  static void OnError(void* user, xmlErrorPtr error) {
    // Lesser errors leave no reason here; Feed also looks at the library's own flags.
    if (error->level != XML_ERR_FATAL) return;
    Guarded(user, [&](Parser& parser) {
      std::string_view reason = error->message ? error->message : "malformed XML";
      if (error->code == XML_ERR_TAG_NAME_MISMATCH) reason = "mismatched tag";
      if (reason.find("Huge input lookup") != reason.npos) reason = "a piece of markup is too long";
      // At the end of the input these two outrank what the library says, which would only describe
      // a symptom. The message is then cut at its first line break.
      if (parser.m_isAtEnd && parser.m_builder.Depth() > 0) reason = "the XML is cut off";
      if (parser.m_isAtEnd && parser.m_greatestDepth == 0) reason = "the XML has no root element";
      parser.m_error = {error->line, std::string(reason.substr(0, reason.find('\n')))};
    });
  }
};

Parser::Parser(BlockHandler& handler, Declarations& declarations)
    : m_declarations(declarations), m_builder(handler) {
  static std::once_flag initialised;
  std::call_once(initialised, xmlInitParser);

  xmlSAXHandler callbacks{};
  callbacks.initialized = XML_SAX2_MAGIC;
  callbacks.startElementNs = Callbacks::OnStart;
  callbacks.endElementNs = Callbacks::OnEnd;
  callbacks.characters = Callbacks::OnCharacters;
  // Blank text takes the same path as other text, because only the tree builder knows whether it
  // follows a child.
  callbacks.ignorableWhitespace = Callbacks::OnCharacters;
  callbacks.internalSubset = Callbacks::OnDoctype;
  callbacks.serror = Callbacks::OnError;
  m_context = xmlCreatePushParserCtxt(&callbacks, this, nullptr, 0, nullptr);
  if (!m_context) throw std::bad_alloc();
  xmlCtxtUseOptions(m_context, kOptions);
}

Parser::~Parser() {
  // Even without a tree the library makes a document for a refused DTD's declarations.
  xmlFreeDoc(m_context->myDoc);
  xmlFreeParserCtxt(m_context);
}

HRESULT Parser::Feed(std::span<const uint8_t> bytes) {
  // An empty span is the signal for the end, so a caller must not pass one in the middle of a
  // part.
  m_isAtEnd = bytes.empty();
  {
    const QuietErrors quiet;
    xmlParseChunk(m_context, reinterpret_cast<const char*>(bytes.data()),
                  static_cast<int>(bytes.size()), m_isAtEnd);
  }
  const bool hasFailed = !m_context->wellFormed || m_context->disableSAX;
  // Catches a failure for which no callback left a reason, and an end of input with elements still
  // open.
  if (!m_error && (hasFailed || (m_isAtEnd && m_builder.Depth() > 0))) {
    m_error = {xmlSAX2GetLineNumber(m_context), "malformed XML"};
  }
  // The library's dictionary keeps its strings as long as the context lives, so this bounds what a
  // long part can pile up.
  if (!m_error && xmlDictSize(m_context->dict) > lum::limits::kMaxDistinctNames) {
    Stop("too many different names");
  }
  // `Start` sees a tag only once it is complete. A tag spread over many calls is counted here
  // while it is still growing.
  if (!m_error && CountPendingAttributes(*m_context) > lum::limits::kMaxAttributes) {
    Stop(kTooManyAttributes);
  }

  // A handler may parse another part on this thread, and that parser must count the depth reached
  // here. It is taken off again on each way out.
  enclosingDepth += m_greatestDepth;
  const ScopeExit leave([&] { enclosingDepth -= m_greatestDepth; });
  // Delivery goes on after a syntax error, for the blocks completed before it. When the handler
  // fails, its result wins and the syntax error is dropped, so the two are not confused.
  if (const HRESULT result = m_builder.Deliver(); Failed(result)) {
    m_error.reset();
    return result;
  }
  return m_error ? E_FAIL : S_OK;
}

void Parser::Stop(std::string_view reason) noexcept {
  // The error is stored before the library is stopped, so that a callback raised by stopping finds
  // it set.
  m_error = {xmlSAX2GetLineNumber(m_context), std::string(reason)};
  xmlStopParser(m_context);
}

}  // namespace inlet::xml
