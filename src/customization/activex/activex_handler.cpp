/*
 * Reads the description of an ActiveX control into m_record: class id, license and persisted data.
 * The root's attributes come first and decide whether the data is a property bag, a storage or a
 * stream. A bag starts empty and gains one entry for each finished property element; the other two
 * are opened from the binary part that the relationship id names. Fonts within a property choose
 * among the same three forms for themselves.
 */
#include "customization/activex/activex_handler.h"

#include "customization/activex/property_bag_impl.h"
#include "platform/lum/xml/element.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

using enum xml::Token;

constexpr NameMap<PersistenceKind> kPersistenceKinds{
    {"persistStreamInit", PersistenceKind::Stream},
    {"persistStream", PersistenceKind::Stream},
    {"persistStorage", PersistenceKind::Storage},
    {"persistPropertyBag", PersistenceKind::PropertyBag}};

ComPtr<IStream> OpenDataStream(const wml::ActiveXPart& part, WStrView id) {
  ComPtr<IStream> stream;
  if (const auto data = part.GetActiveXBinPart(id)) data->OpenStream(stream);
  return stream;
}

}  // namespace

// A keyword that the map lacks counts as Stream.
PersistenceKind LookupPersistenceKind(std::string_view keyword) {
  return Lookup(kPersistenceKinds, keyword).value_or(PersistenceKind::Stream);
}

// The copy goes into a new compound file, so changes to the result do not touch the part's data. A
// failure at any step gives null, never a half-filled copy.
ComPtr<IStorage> CopyDataStorage(const wml::ActiveXPart& part, WStrView id) {
  const auto data = part.GetActiveXBinPart(id);
  ComPtr<IStorage> source, copy;
  if (!data || Failed(data->OpenStorage(source)) || Failed(StgCreateDocfile(copy)) ||
      Failed(source->CopyTo(*copy))) {
    return nullptr;
  }
  return copy;
}

void NActiveXHandler::OnAttributes(const xml::Element& root) {
  // Attributes may come in any order, so the id is only collected here and the data opened after
  // the loop, once the kind is known.
  WStr dataId;
  for (const xml::Attribute& attribute : root.Attributes()) {
    switch (attribute.token) {
      case ax_classid: m_record.classId = FromUtf8(attribute.Value()); break;
      case ax_license: m_record.license = FromUtf8(attribute.Value()); break;
      case ax_persistence:
        m_record.persistenceKind = LookupPersistenceKind(attribute.Value());
        break;
      case r_id: dataId = FromUtf8(attribute.Value()); break;
      default: break;
    }
  }
  switch (m_record.persistenceKind) {
    case PersistenceKind::PropertyBag: m_record.persistedData = MakeCom<PropertyBagImpl>(); break;
    case PersistenceKind::Storage: m_record.persistedData = CopyDataStorage(m_part, dataId); break;
    case PersistenceKind::Stream: m_record.persistedData = OpenDataStream(m_part, dataId); break;
  }
}

xml::XmlAttrCallback* NActiveXHandler::OnChildElement(xml::Token token) {
  return token == ax_ocxPr || token == ax_font || token == ax_picture ? this : nullptr;
}

void NActiveXHandler::OnElementBuilt(const xml::Element& element) {
  if (element.GetToken() != ax_ocxPr) return;
  // The cast holds because OnAttributes stores a PropertyBagImpl for this kind. For the others the
  // pointer is a stream or a storage, and property elements are passed over.
  auto* bag = m_record.persistenceKind == PersistenceKind::PropertyBag
                  ? static_cast<PropertyBagImpl*>(m_record.persistedData.Get())
                  : nullptr;
  if (!bag) return;
  WStr name;
  NDxOcxProperty property;
  ConvertOcxProperties(element, name, property);
  bag->Add(std::move(name), std::move(property));
}

void NActiveXHandler::ConvertOcxProperties(const xml::Element& element, WStr& name,
                                           NDxOcxProperty& property) const {
  for (const xml::Attribute& attribute : element.Attributes()) {
    if (attribute.token == ax_name) name = FromUtf8(attribute.Value());
    if (attribute.token == ax_value) {
      property.kind = NDxOcxProperty::Kind::String;
      property.text = FromUtf8(attribute.Value());
    }
  }
  // Runs after the attributes, so a font replaces the String kind that a value attribute has set.
  for (const xml::Element& child : element) {
    if (child.GetToken() == ax_font) ConvertFont(child, property);
  }
}

// Calls ConvertOcxProperties for the font's own properties, which may hold fonts in turn, so bags
// can nest.
void NActiveXHandler::ConvertFont(const xml::Element& font, NDxOcxProperty& property) const {
  const PersistenceKind kind = LookupPersistenceKind(font.Value(ax_persistence).value_or(""));
  const WStr dataId = font.String(r_id).value_or(u"");
  switch (kind) {
    case PersistenceKind::PropertyBag:
      property.kind = NDxOcxProperty::Kind::Bag;
      for (const xml::Element& child : font) {
        if (child.GetToken() != ax_ocxPr) continue;
        WStr name;
        NDxOcxProperty inner;
        ConvertOcxProperties(child, name, inner);
        // Of two properties with the same name the first is kept, as try_emplace does not
        // overwrite.
        property.children.try_emplace(std::move(name), std::move(inner));
      }
      break;
    case PersistenceKind::Stream:
      // Kept whole: the font's class id comes first, and loading reads it from there.
      property.kind = NDxOcxProperty::Kind::Stream;
      property.stream = OpenDataStream(m_part, dataId);
      break;
    case PersistenceKind::Storage:
      property.kind = NDxOcxProperty::Kind::Storage;
      property.storage = CopyDataStorage(m_part, dataId);
      break;
  }
}

}  // namespace inlet
