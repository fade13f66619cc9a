#include "parts_package.h"

#include "support/drawing_packages.h"

namespace inlet::fuzz {
namespace {

using test::Package;

struct PartKind {
  const char* name;
  const char* root;
  const char* relationship;
  const char* relatedFrom = Package::kMainPart;
};

constexpr PartKind kPartKinds[] = {
    {"styles", "w:styles", "styles"},
    {"numbering", "w:numbering", "numbering"},
    {"settings", "w:settings", "settings"},
    {"footnotes", "w:footnotes", "footnotes"},
    {"endnotes", "w:endnotes", "endnotes"},
    {"comments", "w:comments", "comments"},
    {"header", "w:hdr", "header"},
    {"footer", "w:ftr", "footer"},
    {"fontTable", "w:fonts", "fontTable"},
    {"theme", "a:theme", "theme"},
    {"glossary", "w:glossaryDocument", "glossaryDocument"},
    {"item", "orv:data", "customXml"},
    {"itemProps", "ds:datastoreItem", "customXmlProps", "word/item.xml"},
    {"app", "app:Properties", "extended-properties", ""},
    {"core", "cp:coreProperties", "metadata/core-properties", ""},
    {"custom", "custom:Properties", "custom-properties", ""}};

std::string_view FindPart(std::string_view input, const std::string& name) {
  const std::string heading = "\n#" + name + "\n";
  const size_t start = input.find(heading);
  if (start == std::string_view::npos) return {};
  input.remove_prefix(start + heading.size());
  return input.substr(0, input.find("\n#"));
}

void LinkResources(Package& package, const std::string& from) {
  package.Link("image", "image", "image.png", from);
  package.Link("link", "hyperlink", "http://example.org/a#b", from);
  package.Link("chunk", "aFChunk", "chunk.docx", from);
}

}  // namespace

std::string PackParts(std::string_view input) {
  Package package(FindPart(input, "body"));
  package.File("word/image.png", "a picture, or a font that is long enough to be obfuscated");
  LinkResources(package, Package::kMainPart);

  for (const PartKind& kind : kPartKinds) {
    const std::string_view content = FindPart(input, kind.name);
    if (content.empty()) continue;
    const std::string file = std::string("word/") + kind.name + ".xml";
    package.File(file, test::Root(kind.root, content));
    package.Link(kind.name, kind.relationship, "/" + file, kind.relatedFrom);
    if (content.find(" r:") != std::string_view::npos) LinkResources(package, file);
  }
  if (const std::string_view chunk = FindPart(input, "chunk"); !chunk.empty()) {
    package.File("word/chunk.docx", Package(chunk).Build(Package::kStored), "application/zip");
  }
  return package.Build(Package::kStored);
}

std::string PackDrawingParts(std::string_view input, FormatId format) {
  const std::string_view drawing = FindPart(input, "drawing");
  const bool isClipboard = format == FormatId::GraphicsClipboard;
  Package package = isClipboard ? test::ClipboardPackage(drawing)
                                : test::LegacyPackage(FindPart(input, "downrev"), drawing);
  const std::string from = isClipboard ? test::kClipboardDrawing : test::kLegacyDrawing;
  package.File(from.substr(0, from.rfind('/') + 1) + "image.png", "a picture");
  LinkResources(package, from);
  if (const std::string_view item = FindPart(input, "item"); isClipboard && !item.empty()) {
    test::AddCustomData(package, item, from, FindPart(input, "itemProps"));
  }
  return package.Build(Package::kStored);
}

}  // namespace inlet::fuzz
