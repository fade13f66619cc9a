/*
 * Collects custom records entry by entry through Add and hands them out again. Sections are
 * matched by order, so NextCustomSectPr walks them with a cursor, while shapes and external
 * objects are found by id. Add therefore has to see the sections in the order in which they will
 * be asked for.
 */
#include "platform/lum/wml/custom_xml/custom_data.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

void ReadNumbers(const xml::Element& list, std::span<std::optional<int32_t>> numbers) {
  for (const xml::Element& child : list) {
    if (child.GetToken() != orv_number) continue;
    // A missing index becomes -1, which as size_t is the largest value, so the one bounds check
    // below also rejects negatives. With three slots, index 2 is stored and 3 is dropped.
    const auto index = static_cast<size_t>(child.Int(at_idx).value_or(-1));
    if (index < numbers.size()) numbers[index] = child.Int(at_val);
  }
}

CustomSectPr ReadSection(const xml::Element& element) {
  CustomSectPr section{{}, element.String(at_text), element.String(at_dir)};
  if (const xml::Element* list = element.Child(orv_numbers)) {
    // Creating the array first makes an empty list differ from no list: the slots exist, but are
    // unset.
    ReadNumbers(*list, section.numbers.emplace());
  }
  return section;
}

CustomShapeInfo ReadShape(const xml::Element& element) {
  CustomShapeInfo shape{element.String(at_dir), {}};
  if (const xml::Element* list = element.Child(orv_numbers)) ReadNumbers(*list, shape.numbers);
  return shape;
}

CustomExtObjInfo ReadExtObject(const xml::Element& element) {
  return {element.String(at_name), element.String(at_type), element.String(at_data)};
}

template <class Record>
const Record* Find(const std::unordered_map<WStr, Record>& records, const WStr& key) {
  const auto found = records.find(key);
  // The pointer refers to the record inside the map and is valid only while that record stays
  // there.
  return found == records.end() ? nullptr : &found->second;
}

}  // namespace

void CustomExtObjInfo::CopyPresentInto(CustomExtObjInfo& target) const {
  // Unset members leave the target alone: if only name and data are set here, the target keeps its
  // own type.
  for (auto member : {&CustomExtObjInfo::name, &CustomExtObjInfo::type, &CustomExtObjInfo::data}) {
    if (this->*member) target.*member = this->*member;
  }
}

void WmlCustomData::Add(const xml::Element& entry) {
  const WStr id = entry.String(at_id).value_or(WStr());
  switch (entry.GetToken()) {
    case orv_section: m_sections.push_back(ReadSection(entry)); break;
    // When an id repeats, emplace keeps the first record.
    case orv_shape: m_shapes.emplace(id, ReadShape(entry)); break;
    case orv_extObject: m_extObjects.emplace(id, ReadExtObject(entry)); break;
    default: break;
  }
}

const CustomSectPr* WmlCustomData::NextCustomSectPr() {
  // Each call moves on by one section; past the last it returns null and the cursor stays.
  return m_nextSection < m_sections.size() ? &m_sections[m_nextSection++] : nullptr;
}

const CustomShapeInfo* WmlCustomData::GetCustomShpInfoForRead(const WStr& spid) const {
  return Find(m_shapes, spid);
}

const CustomExtObjInfo* WmlCustomData::GetCustomExtObjInfoForRead(const WStr& key) const {
  return Find(m_extObjects, key);
}

}  // namespace inlet::wml
