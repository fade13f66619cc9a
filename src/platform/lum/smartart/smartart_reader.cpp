/*
 * Reads a diagram from up to four parts that relationship ids name. ReadTransform resolves each id
 * against the helper's current part, reads points and connections from the data part as a whole
 * tree, and takes just the unique id from the root elements of the other three. Each piece stands
 * alone, so a failure in one doesn't stop the rest.
 */
#include "platform/lum/drawing/drawing_helper.h"
#include "platform/lum/package/part.h"
#include "platform/lum/smartart/smartart.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/root_reader.h"

namespace inlet::drawing::smartart {
namespace {

using enum xml::Token;

constexpr char kParagraphEnd = '\n';

// An absent attribute and an empty one both give an empty string.
std::string Copy(const xml::Element& element, xml::Token attribute) {
  return std::string(element.Value(attribute).value_or(std::string_view()));
}

/// The a:t of each paragraph, the paragraphs joined by a line feed.
std::string ReadText(const xml::Element& body) {
  std::string text;
  bool isFirst = true;
  for (const xml::Element& paragraph : body) {
    if (paragraph.GetToken() != a_p) continue;
    // The line feed goes in front of every paragraph but the first, so an empty paragraph still
    // counts: "A", "" and "B" give A, two line feeds, B.
    if (!isFirst) text += kParagraphEnd;
    isFirst = false;
    for (const xml::Element& run : paragraph) {
      // Whatever its token, a child of the paragraph adds its text if it has an a_t, and nothing
      // otherwise.
      if (const xml::Element* runText = run.Child(a_t)) text += runText->Text();
    }
  }
  return text;
}

Point ReadPoint(const xml::Element& element) {
  Point point{.modelId = Copy(element, at_modelId)};
  // Without the attribute, the default "node" from Point stays.
  if (const auto type = element.Value(at_type)) point.type = *type;
  if (const xml::Element* text = element.Child(dgm_t)) point.text = ReadText(*text);
  return point;
}

Connection ReadConnection(const xml::Element& element) {
  // The type isn't named here, so it starts as the "parOf" that Connection declares.
  Connection connection{.modelId = Copy(element, at_modelId),
                        .srcId = Copy(element, at_srcId),
                        .destId = Copy(element, at_destId),
                        .srcOrd = element.Int64(at_srcOrd).value_or(0),
                        .destOrd = element.Int64(at_destOrd).value_or(0)};
  if (const auto type = element.Value(at_type)) connection.type = *type;
  return connection;
}

void ReadDataModel(const xml::Element& root, SmartArtData& data) {
  // Another root adds nothing but doesn't fail the read, so ReadTransform then stores two empty
  // lists.
  if (root.GetToken() != dgm_dataModel) return;
  if (const xml::Element* points = root.Child(dgm_ptLst)) {
    for (const xml::Element& point : *points) {
      if (point.GetToken() == dgm_pt) data.points.push_back(ReadPoint(point));
    }
  }
  if (const xml::Element* connections = root.Child(dgm_cxnLst)) {
    for (const xml::Element& connection : *connections) {
      if (connection.GetToken() == dgm_cxn) data.connections.push_back(ReadConnection(connection));
    }
  }
}

std::optional<lum::Part> FindPart(const WStr& id, INDrawingHelper& helper) {
  const lum::Part* from = helper.GetCurrentPart();
  if (id.empty() || !from) return std::nullopt;
  return from->GetRelatedPart(id);
}

/// The unique id of a definition whose root is `root`.
std::optional<std::string> ReadUniqueId(const WStr& id, xml::Token root, INDrawingHelper& helper) {
  const std::optional<lum::Part> part = FindPart(id, helper);
  if (!part) return std::nullopt;
  std::optional<std::string> uniqueId;
  // The callback may set the id before the read fails, so the result is checked afterwards and the
  // id dropped on failure.
  const HRESULT result = xml::ReadRootElement(*part, [&](const xml::Element& element) {
    if (element.GetToken() != root) return;
    if (const auto value = element.Value(at_uniqueId)) uniqueId = std::string(*value);
  });
  return Succeeded(result) ? uniqueId : std::nullopt;
}

}  // namespace

void ReadTransform(const DiagramIds& ids, SmartArtData& data, INDrawingHelper& helper) {
  if (const std::optional<lum::Part> part = FindPart(ids.data, helper)) {
    // The tree is read into a scratch object, because a failed read may already have added points.
    // On failure the caller's lists stay as they were.
    SmartArtData read;
    const HRESULT result =
        part->ReadTree([&](const xml::Element& root) { ReadDataModel(root, read); });
    if (Succeeded(result)) {
      data.points = std::move(read.points);
      data.connections = std::move(read.connections);
    }
  }
  // These three are assigned in any case, so a definition that can't be read clears an earlier id.
  data.layout = ReadUniqueId(ids.layout, dgm_layoutDef, helper);
  data.quickStyle = ReadUniqueId(ids.quickStyle, dgm_styleDef, helper);
  data.colors = ReadUniqueId(ids.colors, dgm_colorsDef, helper);
}

}  // namespace inlet::drawing::smartart
