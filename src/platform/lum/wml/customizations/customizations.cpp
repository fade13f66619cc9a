/*
 * Fills a WmlCustomizations while the parser walks the part. CustomizationsHandler names the root
 * and the three lists as containers, so their entries arrive as blocks of one small tree each.
 * OnEnter and OnLeave keep the open list in m_list, and OnBlock uses it to choose the vector. An
 * attribute that is absent or unreadable stays null in its record, and the entry is still kept.
 */
#include "platform/lum/wml/customizations/customizations.h"

#include <charconv>

#include "platform/lum/wml/main_part.h"
#include "platform/lum/xml/block_handler.h"
#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

using enum xml::Token;

/// Key codes and command ids are 16 bits, written with four or eight hex digits.
constexpr size_t kMaxHexDigits = 8;
constexpr uint32_t kMaxWord = 0xFFFF;

// The length check leaves at most 32 bits, so the parse cannot overflow, and the last check
// narrows that to 16: "0041" and "00000041" both give 0x41, "00010000" gives null. from_chars
// refuses an empty text, and the comparison of stop with end refuses a tail or a 0x prefix.
std::optional<uint16_t> HexWord(const xml::Element& element, xml::Token attribute) {
  const auto text = element.Value(attribute);
  if (!text || text->size() > kMaxHexDigits) return std::nullopt;
  uint32_t value = 0;
  const char* const end = text->data() + text->size();
  const auto [stop, error] = std::from_chars(text->data(), end, value, 16);
  if (error != std::errc() || stop != end || value > kMaxWord) return std::nullopt;
  return static_cast<uint16_t>(value);
}

WmlAcd ReadAcd(const xml::Element& element) {
  return {element.String(wne_acdName), element.String(wne_argValue), element.String(wne_fciBasedOn),
          HexWord(element, wne_fciIndexBasedOn)};
}

// The macro and wll records have the same member, so only the variant's alternative tells them
// apart. A known element without its attributes still gives a record; null means that the kind is
// unknown.
std::optional<WmlKeyMapContent> ReadContent(const xml::Element& element) {
  switch (element.GetToken()) {
    case wne_acd: return WmlKeyMapAcd{element.String(wne_acdName)};
    case wne_fci:
      return WmlKeyMapFci{HexWord(element, wne_fciIndex), element.String(wne_fciName),
                          HexWord(element, wne_swArg)};
    case wne_macro: return WmlKeyMapMacro{element.String(wne_macroName)};
    case wne_wch: return WmlKeyMapCharacter{HexWord(element, wne_val)};
    case wne_wll: return WmlKeyMapAddInMacro{element.String(wne_macroName)};
    default: return std::nullopt;
  }
}

WmlKeyMap ReadKeyMap(const xml::Element& element) {
  WmlKeyMap keyMap{HexWord(element, wne_chmPrimary),
                   HexWord(element, wne_chmSecondary),
                   HexWord(element, wne_kcmPrimary),
                   HexWord(element, wne_kcmSecondary),
                   {}};
  for (const xml::Element& child : element) {
    // The assignment is also the test: an unknown child leaves content null and the search goes
    // on, and the first known child ends it.
    if ((keyMap.content = ReadContent(child))) break;
  }
  return keyMap;
}

/// The lists arrive one entry at a time, so that a long one is never a tree.
class CustomizationsHandler final : public xml::BlockHandler {
 public:
  explicit CustomizationsHandler(WmlCustomizations& customizations)
      : m_customizations(customizations) {}

  bool IsContainer(xml::Token token, size_t depth) const noexcept override {
    constexpr size_t kListDepth = 1;
    // wne:toolbars is not named here, so it reaches OnBlock whole.
    return depth == 0 || (depth == kListDepth &&
                          (token == wne_keymaps || token == wne_keymapsBad || token == wne_acds));
  }

  HRESULT OnEnter(const xml::Element& container) override {
    m_list = container.GetToken();
    return S_OK;
  }

  HRESULT OnBlock(const xml::Element& block) override {
    const xml::Token token = block.GetToken();
    if (m_list == wne_keymaps && token == wne_keymap) {
      m_customizations.keyMaps.push_back(ReadKeyMap(block));
    } else if (m_list == wne_keymapsBad && token == wne_keymap) {
      m_customizations.keyMapsBad.push_back(ReadKeyMap(block));
    } else if (m_list == wne_acds && token == wne_acd) {
      m_customizations.acds.push_back(ReadAcd(block));
    } else if (token == wne_toolbars) {
      // The branch asks for no list, as m_list holds the root's token before the first list and
      // Unknown after one.
      ReadToolBars(block);
    }
    return S_OK;
  }

  HRESULT OnLeave(xml::Token) override {
    m_list = Unknown;
    return S_OK;
  }

 private:
  void ReadToolBars(const xml::Element& element) {
    // An element without toolbarData still leaves toolBars set, with a null id; a second
    // wne:toolbars replaces the first.
    WmlToolBars& toolBars = m_customizations.toolBars.emplace();
    if (const xml::Element* data = element.Child(wne_toolbarData)) {
      toolBars.toolbarDataId = data->String(r_id);
    }
  }

  WmlCustomizations& m_customizations;
  xml::Token m_list = Unknown;
};

}  // namespace

std::optional<WmlCustomizationsPart> WordMainPart::GetCustomizationsPart() const {
  return FindRelated<WmlCustomizationsPart>();
}

HRESULT WmlCustomizationsPart::Read(WmlCustomizations& customizations) const {
  CustomizationsHandler handler(customizations);
  return Parse(handler);
}

std::optional<lum::Part> WmlCustomizationsPart::GetCommandBarPart(WStrView relationshipId) const {
  return GetRelatedPart(relationshipId);
}

}  // namespace inlet::wml
