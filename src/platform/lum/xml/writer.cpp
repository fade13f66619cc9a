/*
 * Writes a tree in two passes. The first gathers the prefixes of elements and attributes
 * throughout the tree, and the second streams the tree through QXmlStreamWriter, which matches
 * each name to a declared prefix by its URI.
 */
#include "platform/lum/xml/writer.h"

#include <map>

#include <QXmlStreamWriter>

#include "platform/lum/xml/element.h"

namespace inlet::xml {
namespace {

using UrisByPrefix = std::map<std::string_view, std::string_view>;

QString ToQt(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<int>(text.size()));
}

// Must convert the URI just as CollectPrefixes does, or the writer would not find the declared
// prefix and would make up another.
QString UriOf(const Name& name) { return ToQt(ToTransitionalUri(name.namespaceUri)); }

/// A prefix keeps its first binding; the writer makes up a prefix for any other.
void CollectPrefixes(const Element& element, UrisByPrefix& uris) {
  const auto collect = [&](const Name& name) {
    // XML itself binds "xml", and the writer would invent a name for an empty prefix.
    if (name.prefix.empty() || name.prefix == "xml" || name.namespaceUri.empty()) return;
    uris.emplace(name.prefix, ToTransitionalUri(name.namespaceUri));
  };
  collect(element.GetName());
  for (const Attribute& attribute : element.Attributes()) collect(*attribute.name);
  for (const Element& child : element) CollectPrefixes(child, uris);
}

void Write(QXmlStreamWriter& writer, const Element& element) {
  // A text node has no tags of its own.
  if (element.GetToken() == Token::Characters) return writer.writeCharacters(ToQt(element.Text()));

  writer.writeStartElement(UriOf(element.GetName()), ToQt(element.GetName().localName));
  for (const Attribute& attribute : element.Attributes()) {
    const Name& name = *attribute.name;
    writer.writeAttribute(UriOf(name), ToQt(name.localName), ToQt(attribute.Value()));
  }
  if (!element.Text().empty()) writer.writeCharacters(ToQt(element.Text()));
  for (const Element& child : element) Write(writer, child);
  writer.writeEndElement();
}

}  // namespace

std::string ToXml(const Element& element) {
  // Holds views, not copies, so the tree must stay unchanged until the text is written.
  UrisByPrefix uris;
  CollectPrefixes(element, uris);

  QString text;
  QXmlStreamWriter writer(&text);
  // Declared before any element is open, the namespaces go to the next one started, which is the
  // outermost.
  for (const auto& [prefix, uri] : uris) writer.writeNamespace(ToQt(uri), ToQt(prefix));
  Write(writer, element);
  return text.toStdString();
}

}  // namespace inlet::xml
