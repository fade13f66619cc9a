/*
 * Works out the value that a paragraph or run shows by searching from the nearest source to the
 * farthest. Direct formatting comes first, then the list level for indents, then the styles and
 * their bases. The Find functions return null when no source has a value, and the Resolve
 * templates then use the property's default. Lists and styles are themselves found through the
 * bags, so these functions call each other.
 */
#include "host/styles/formatting.h"

#include <unordered_set>

#include "host/document.h"
#include "host/font_table.h"
#include "host/lists.h"
#include "host/styles/style.h"
#include "platform/host/properties/paragraph.h"
#include "platform/host/properties/run.h"

namespace inlet::host {
namespace {

// Whether to read a style's own bag or that of its companion, which holds the run formatting of a
// style that is not a character style.
enum class Source { Style, Companion };

const PropertyValue* FindInStyles(const lum::NPropertyBagRef& bag, Source source, PropertyId id) {
  // Bases can form a loop, since SetPropertyBag refuses only a style based on itself. With A on B
  // and B on A, the second visit to A ends the search.
  std::unordered_set<const Style*> visited;
  for (const Style* style = Style::From(bag.Get(paragraph::kStyle));
       style && visited.insert(style).second; style = style->GetBase()) {
    const Style* holder = source == Source::Style ? style : style->GetDefinition().companion;
    // A style without a companion is passed over, but its bases are still searched.
    if (!holder) continue;
    if (const auto* value = holder->GetDefinition().bag.FindPropertyValue(id)) return value;
  }
  return nullptr;
}

const PropertyValue* FindInListLevel(const lum::NPropertyBagRef& paragraphBag, PropertyId id) {
  // The list may come from a style, as this is a full lookup. It calls FindParagraphValue again,
  // which ends there only because kList and kListLevel are not indent properties.
  const auto* list = static_cast<List*>(ResolveParagraphProperty(paragraphBag, paragraph::kList));
  const int32_t level = ResolveParagraphProperty(paragraphBag, paragraph::kListLevel);
  if (!list || !IsListLevel(level)) return nullptr;
  // The copy of the level shares its bag with the list, which keeps the value alive.
  return list->GetLevel(level).paragraphBag.FindPropertyValue(id);
}

}  // namespace

const PropertyValue* FindParagraphValue(const lum::NPropertyBagRef& paragraphBag, PropertyId id) {
  const PropertyValue* value = paragraphBag.FindPropertyValue(id);
  // Comes before the styles, so a list level's indent wins even over the style that brought the
  // list: with 720 in the style and 360 in the level, 360 is shown.
  if (!value && IsIndentProperty(id)) value = FindInListLevel(paragraphBag, id);
  return value ? value : FindInStyles(paragraphBag, Source::Style, id);
}

const PropertyValue* FindRunValue(const lum::NPropertyBagRef& paragraphBag,
                                  const lum::NPropertyBagRef& runBag, PropertyId id) {
  const PropertyValue* value = runBag.FindPropertyValue(id);
  if (!value) value = FindInStyles(runBag, Source::Style, id);
  // The paragraph's style comes last, so a character style overrides it.
  return value ? value : FindInStyles(paragraphBag, Source::Companion, id);
}

int32_t ResolveRunFont(const Document& document, const lum::NPropertyBagRef& paragraphBag,
                       const lum::NPropertyBagRef& runBag, const Property<int32_t>& font) {
  return document.Get<FontTable>().Resolve(ResolveRunProperty(paragraphBag, runBag, font));
}

bool IsUnderlined(const lum::NPropertyBagRef& paragraphBag, const lum::NPropertyBagRef& runBag) {
  const run::Underline underline = ResolveRunProperty(paragraphBag, runBag, run::kUnderline);
  // Only Continuous depends on the underline style, where 0 means no line. Of the other values,
  // WordsOnly alone counts as underlined.
  if (underline != run::Underline::Continuous) return underline == run::Underline::WordsOnly;
  return ResolveRunProperty(paragraphBag, runBag, run::kUnderlineStyle) != 0;
}

}  // namespace inlet::host
