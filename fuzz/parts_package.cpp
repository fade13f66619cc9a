/*
 * Wraps the sections of a fuzzer's input into an Office Open XML package, so that mutated XML
 * reaches the importer's readers instead of failing at the container. One table says for each kind
 * of part what its root is and which parts relate it. Both packers walk that table, look up each
 * section by its heading and pass over kinds without content. The order of the sections in the
 * input therefore does not matter.
 */
#include "parts_package.h"

#include "support/drawing_packages.h"

namespace inlet::fuzz {
namespace {

using test::Package;

/// Which parts besides `relatedFrom` relate a part: each reach takes in those before it. Those of
/// the stories that name relationships relate objects and the parts of drawings, and the drawing
/// of a package that holds only one relates the parts of drawings.
enum class Reach { kRelatedFrom, kStories, kDrawings };

// The name serves as the heading in the input, as the file name under word/ and as the
// relationship id. A relatedFrom that points to another row must spell the path that FileOf makes
// for it, such as word/item.xml, so the two change together.
struct PartKind {
  const char* name;
  const char* root;  // none: the content is the part's bytes, as they are
  std::string_view relationship;
  const char* relatedFrom = Package::kMainPart;
  Reach reach = Reach::kRelatedFrom;
  const char* contentType = "";
};

// PackParts takes up a new row at once. PackDrawingParts uses only rows with Reach::kDrawings, and
// fetches item and itemProps by name.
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
    {"custom", "custom:Properties", "custom-properties", ""},
    {"chart", "c:chartSpace", "chart", Package::kMainPart, Reach::kDrawings,
     "application/vnd.openxmlformats-officedocument.drawingml.chart+xml"},
    {"diagramData", "dgm:dataModel", "diagramData", Package::kMainPart, Reach::kDrawings},
    {"diagramLayout", "dgm:layoutDef", "diagramLayout", Package::kMainPart, Reach::kDrawings},
    {"diagramQuickStyle", "dgm:styleDef", "diagramQuickStyle", Package::kMainPart,
     Reach::kDrawings},
    {"diagramColors", "dgm:colorsDef", "diagramColors", Package::kMainPart, Reach::kDrawings},
    {"ink", "inkml:ink", "customXml", Package::kMainPart, Reach::kDrawings},
    {"activeX", "ax:ocx", "control", Package::kMainPart, Reach::kStories,
     "application/vnd.ms-office.activeX+xml"},
    {"activeXBinary", nullptr,
     "http://schemas.microsoft.com/office/2006/relationships/"
     "activeXControlBinary",
     "word/activeX.xml"},
    {"oleObject", nullptr, "oleObject", Package::kMainPart, Reach::kStories},
    {"customizations", "wne:tcg",
     "http://schemas.microsoft.com/office/2006/relationships/keyMapCustomizations"},
    {"toolbars", nullptr, "http://schemas.microsoft.com/office/2006/relationships/attachedToolbars",
     "word/customizations.xml"},
    {"vbaProject", nullptr, "http://schemas.microsoft.com/office/2006/relationships/vbaProject"}};

// A heading needs a newline before it, so none is found on the very first line, where the options
// stand. Of two sections with one name the first counts. The content runs to the next line that
// starts with #, without the newline before it, or to the end of the input. A missing section
// comes back empty.
std::string_view FindPart(std::string_view input, const std::string& name) {
  const std::string heading = "\n#" + name + "\n";
  const size_t start = input.find(heading);
  if (start == std::string_view::npos) return {};
  input.remove_prefix(start + heading.size());
  return input.substr(0, input.find("\n#"));
}

std::string FileOf(const PartKind& kind) {
  return std::string("word/") + kind.name + (kind.root ? ".xml" : ".bin");
}

/// The content is what the root holds, or the root element itself, whose attributes are kept.
std::string InRoot(const std::string& root, std::string_view content) {
  // The space keeps a longer element name with the same beginning from passing for the root.
  const std::string start = "<" + root + " ";
  const size_t startEnd = content.find('>');
  if (!content.starts_with(start) || startEnd == std::string_view::npos) {
    return test::Root(root, content);
  }
  const bool isEmpty = content[startEnd - 1] == '/';
  std::string_view inside = isEmpty ? "" : content.substr(startEnd + 1);
  if (const std::string end = "</" + root + ">"; inside.ends_with(end)) {
    inside.remove_suffix(end.size());
  }
  // isEmpty counts as 1 here and keeps the slash of a self-closing root out of the attributes. For
  // a self-closing w:ftr with a="1", the bracket is at 13, the attributes end at 12, and 12 - 7 =
  // 5 characters are kept.
  const size_t attributesEnd = startEnd - isEmpty;
  return test::Root(root, inside, content.substr(start.size(), attributesEnd - start.size()));
}

void AddPart(Package& package, const PartKind& kind, std::string_view content) {
  package.File(FileOf(kind), kind.root ? InRoot(kind.root, content) : std::string(content),
               kind.contentType);
}

// The same ids can be used for every part, because a relationship id belongs to the part that
// relates.
void LinkResources(Package& package, const std::string& from) {
  package.Link("image", "image", "image.png", from);
  package.Link("link", "hyperlink", "http://example.org/a#b", from);
  package.Link("chunk", "aFChunk", "chunk.docx", from);
}

/// Relates the input's parts that reach beyond their own part from `from` as well.
void LinkReaching(Package& package, std::string_view input, const std::string& from, Reach reach) {
  for (const PartKind& kind : kPartKinds) {
    // The order of the enumerators carries the meaning: kStories also takes the kinds with
    // kDrawings, while kDrawings takes just those.
    if (kind.reach >= reach && !FindPart(input, kind.name).empty()) {
      package.Link(kind.name, kind.relationship, "/" + FileOf(kind), from);
    }
  }
}

}  // namespace

std::string PackParts(std::string_view input) {
  Package package(FindPart(input, "body"));
  package.File("word/image.png", "a picture, or a font that is long enough to be obfuscated");
  LinkResources(package, Package::kMainPart);

  for (const PartKind& kind : kPartKinds) {
    const std::string_view content = FindPart(input, kind.name);
    // No section means no part and no relationship, so an input chooses its parts by naming them.
    if (content.empty()) continue;
    const std::string file = FileOf(kind);
    AddPart(package, kind, content);
    package.Link(kind.name, kind.relationship, "/" + file, kind.relatedFrom);
    // Kinds with a wider reach are left out, or LinkReaching would relate them to themselves. The
    // others get relationships only if their text has a blank followed by r:, as attributes that
    // name an id do.
    if (kind.root && kind.reach == Reach::kRelatedFrom &&
        content.find(" r:") != std::string_view::npos) {
      LinkResources(package, file);
      LinkReaching(package, input, file, Reach::kStories);
    }
  }
  // The chunk is a whole document of its own, with this section as its body.
  if (const std::string_view chunk = FindPart(input, "chunk"); !chunk.empty()) {
    package.File("word/chunk.docx", Package(chunk).Build(Package::kStored), "application/zip");
  }
  return package.Build(Package::kStored);
}

std::string PackDrawingParts(std::string_view input, FormatId format) {
  const std::string_view drawing = FindPart(input, "drawing");
  const bool isClipboard = format == FormatId::GraphicsClipboard;
  // Every format but the clipboard's is packed as a legacy drawing.
  Package package = isClipboard ? test::ClipboardPackage(drawing)
                                : test::LegacyPackage(FindPart(input, "downrev"), drawing);
  // The image goes into the folder of this part, since LinkResources gives its target relative to
  // the part that relates it.
  const std::string from = isClipboard ? test::kClipboardDrawing : test::kLegacyDrawing;
  package.File(from.substr(0, from.rfind('/') + 1) + "image.png", "a picture");
  LinkResources(package, from);
  for (const PartKind& kind : kPartKinds) {
    const std::string_view content = FindPart(input, kind.name);
    // Parts are only added here; LinkReaching below relates them from the drawing. Both have to
    // select the same kinds, or a part would stay unrelated.
    if (kind.reach == Reach::kDrawings && !content.empty()) AddPart(package, kind, content);
  }
  LinkReaching(package, input, from, Reach::kDrawings);
  if (const std::string_view item = FindPart(input, "item"); isClipboard && !item.empty()) {
    test::AddCustomData(package, item, from, FindPart(input, "itemProps"));
  }
  return package.Build(Package::kStored);
}

}  // namespace inlet::fuzz
