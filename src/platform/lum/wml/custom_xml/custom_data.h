// What the product keeps in its custom-data part because the standard markup cannot carry it.
// docs/custom-data.md has the vocabulary.
#pragma once

#include <array>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/os/text.h"

namespace inlet::xml {
class Element;
}

namespace inlet::wml {

inline constexpr std::string_view kCustomDataNamespace = "urn:orv:customData";

struct CustomSectPr {
  using Numbers = std::array<std::optional<int32_t>, 10>;

  std::optional<Numbers> numbers;
  std::optional<WStr> text;
  std::optional<WStr> textDirection;
};

struct CustomShapeInfo {
  std::optional<WStr> textDirection;
  std::array<std::optional<int32_t>, 5> numbers;
};

struct CustomExtObjInfo {
  /// Copies the members that this record has, and leaves the others of `target` as they are.
  void CopyPresentInto(CustomExtObjInfo& target) const;

  std::optional<WStr> name;
  std::optional<WStr> type;
  std::optional<WStr> data;
};

class WmlCustomData {
 public:
  /// Takes in one child of the part's root.
  void Add(const xml::Element& entry);

  /// The records in the order of the file, then null.
  const CustomSectPr* NextCustomSectPr();
  const CustomShapeInfo* GetCustomShpInfoForRead(const WStr& spid) const;
  const CustomExtObjInfo* GetCustomExtObjInfoForRead(const WStr& key) const;

 private:
  std::vector<CustomSectPr> m_sections;
  size_t m_nextSection = 0;
  std::unordered_map<WStr, CustomShapeInfo> m_shapes;
  std::unordered_map<WStr, CustomExtObjInfo> m_extObjects;
};

}  // namespace inlet::wml
