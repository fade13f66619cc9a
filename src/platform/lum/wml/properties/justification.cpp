/*
 * Looks up the w:val of an element in one table, where the physical and the logical name of a side
 * lead to the same Justification.
 */
#include "platform/lum/wml/properties/justification.h"

#include "platform/lum/xml/element.h"

namespace inlet::wml {
namespace {

// Since "right" and "end" both give End, the result no longer tells which of the two names the
// element used.
constexpr NameMap<Justification> kJustifications{{"left", Justification::Start},
                                                 {"right", Justification::End},
                                                 {"start", Justification::Start},
                                                 {"center", Justification::Center},
                                                 {"end", Justification::End},
                                                 {"both", Justification::Both},
                                                 {"distribute", Justification::Distribute},
                                                 {"mediumKashida", Justification::MediumKashida},
                                                 {"numTab", Justification::NumTab},
                                                 {"highKashida", Justification::HighKashida},
                                                 {"lowKashida", Justification::LowKashida},
                                                 {"thaiDistribute", Justification::ThaiDistribute}};

}  // namespace

std::optional<Justification> ReadJustification(const xml::Element& element) {
  // Start goes to Enum as a fallback, which the readers in layout.cpp do without. The return type
  // is still an optional, so a caller has to allow for an empty one.
  return element.Enum(xml::Token::w_val, kJustifications, Justification::Start);
}

}  // namespace inlet::wml
