// The choices of size, place and direction that frames, tables and sections have in common.
#pragma once

#include <cstdint>
#include <optional>

namespace inlet::xml {
class Element;
enum class Token : uint16_t;
}  // namespace inlet::xml

namespace inlet::wml {

enum class HeightRule : uint8_t { Auto, Exact, AtLeast };
enum class Anchor : uint8_t { Text, Margin, Page };
enum class XAlign : uint8_t { Left, Center, Right, Inside, Outside };
enum class YAlign : uint8_t { Inline, Top, Center, Bottom, Inside, Outside };
enum class TextDirection : uint8_t { LrTb, TbRl, BtLr, LrTbV, TbRlV, TbLrV };

std::optional<HeightRule> ReadHeightRule(const xml::Element& element);
std::optional<Anchor> ReadAnchor(const xml::Element& element, xml::Token attribute);
std::optional<XAlign> ReadXAlign(const xml::Element& element, xml::Token attribute);
std::optional<YAlign> ReadYAlign(const xml::Element& element, xml::Token attribute);
std::optional<TextDirection> ReadTextDirection(const xml::Element& element);

}  // namespace inlet::wml
