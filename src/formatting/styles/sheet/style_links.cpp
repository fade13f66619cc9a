#include "formatting/styles/sheet/style_links.h"

#include <algorithm>

#include "formatting/styles/host_style.h"
#include "framework/importer.h"
#include "platform/os/enum_map.h"

namespace inlet {
namespace {

constexpr EnumMap<StyleType, BuiltinStyle> kDefaultBases{
    {StyleType::Paragraph, BuiltinStyle::Normal},
    {StyleType::Character, BuiltinStyle::DefaultParagraphFont},
    {StyleType::Table, BuiltinStyle::NormalTable}};

/// Finds the loops among nodes that each lead to at most one other, visiting every node once.
template <class Node>
class LoopFinder {
 public:
  /// The loop that `start` leads into, unless an earlier walk has found it; else empty. `next`
  /// gives `Node{}` at the end of a chain.
  template <class Next>
  std::span<const Node> Walk(Node start, Next&& next) {
    const size_t first = m_visited.size();
    for (Node node = start; node != Node{}; node = next(node)) {
      const auto [entry, isNew] = m_positions.try_emplace(node, m_visited.size());
      if (!isNew) {
        if (entry->second < first) break;
        return std::span(m_visited).subspan(entry->second);
      }
      m_visited.push_back(node);
    }
    return {};
  }

 private:
  std::vector<Node> m_visited;
  std::unordered_map<Node, size_t> m_positions;
};

/// Clears the base of one style in each loop of ids, and returns those styles.
std::unordered_set<WStrView> BreakBasedOnCycles(BasedOnMap& basedOn, WStrView preferredId) {
  const auto baseOf = [&](WStrView id) {
    const auto found = basedOn.find(id);
    return found == basedOn.end() ? WStrView() : found->second;
  };
  std::unordered_set<WStrView> cleared;
  LoopFinder<WStrView> finder;
  for (const auto& entry : basedOn) {
    const auto loop = finder.Walk(entry.first, baseOf);
    if (loop.empty()) continue;
    const WStrView id =
        std::ranges::count(loop, preferredId) != 0 ? preferredId : std::ranges::min(loop);
    basedOn.at(id) = {};
    cleared.insert(id);
  }
  return cleared;
}

struct BaseLink {
  INTxHostStyle* style;
  INTxHostStyle* base;
};

/// Ids without a loop can still make one in the host: two may share a style, a default base may
/// have a base, and the host's styles have bases of their own. The link that would close a loop
/// loses its base.
void BreakHostCycles(std::vector<BaseLink>& links) {
  std::unordered_map<INTxHostStyle*, BaseLink*> linkOf;
  for (BaseLink& link : links) linkOf[link.style] = &link;
  const auto baseOf = [&](INTxHostStyle* style) {
    const auto found = linkOf.find(style);
    return found == linkOf.end() ? BaseOf(style) : found->second->base;
  };

  LoopFinder<INTxHostStyle*> finder;
  for (const BaseLink& link : links) {
    BaseLink* last = nullptr;
    for (INTxHostStyle* style : finder.Walk(link.style, baseOf)) {
      const auto found = linkOf.find(style);
      if (found != linkOf.end() && (!last || found->second > last)) last = found->second;
    }
    if (last) last->base = nullptr;
  }
}

void SetBase(const BaseLink& link) {
  lum::NPropertyBagRef bag = BagOf(link.style);
  if (!bag) return;
  if (link.base) {
    SetStyleRef(bag, link.base);
  } else {
    bag.Remove(lum::kBagStyle);
  }
  link.style->SetPropertyBag(bag);
}

}  // namespace

void ResolveStyleLinks(StyleBuild& build, StyleType type) {
  BasedOnMap& basedOn = build.basedOn[type];
  const auto cleared = BreakBasedOnCycles(basedOn, build.defaultParagraphFontId);
  const auto defaultBase = FindStyle(build.sheet, *Lookup(kDefaultBases, type));

  std::vector<BaseLink> links;
  for (const auto& [id, baseId] : basedOn) {
    const BaseLink link{FindHostStyleById(build.stylesById, id, type),
                        cleared.contains(id) ? defaultBase.Get()
                                             : FindHostStyleById(build.stylesById, baseId, type)};
    if (link.style && link.base) links.push_back(link);
  }
  BreakHostCycles(links);
  for (const BaseLink& link : links) {
    if (build.importer.IsCancelled()) break;
    SetBase(link);
  }
}

void ResolveNextStyles(StyleBuild& build) {
  for (const auto& [style, nextId] : build.nextIds) {
    if (build.importer.IsCancelled()) break;
    // The next style may be of any type.
    const auto next = nextId.empty() ? build.stylesById.end() : build.stylesById.find(nextId);
    if (next != build.stylesById.end()) {
      style->SetNextStyle(*next->second);
    }
  }
}

void LinkParagraphAndCharacterStyle(INTxHostStyle* paragraphStyle, INTxHostStyle* characterStyle,
                                    bool isPlainOpen) {
  if (!paragraphStyle || !characterStyle) return;
  if (!isPlainOpen) {
    const auto link = LinkOf(paragraphStyle);
    if (link.Get() == characterStyle) return;
    const lum::NPropertyBagRef runBag = RunBagOf(paragraphStyle);
    if (!link && runBag) characterStyle->SetPropertyBag(runBag);
  }
  paragraphStyle->SetLinkedStyle(*characterStyle);
  characterStyle->NotifyLinked();
}

}  // namespace inlet
