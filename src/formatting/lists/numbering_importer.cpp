/*
 * Turns numberings into host lists on demand. The first ApplyNumbering reads the part and indexes
 * its numberings by id; a numbering is converted when something names it, and its list is kept for
 * later uses. Numberings of one abstract share a base list, and those with overrides get a list
 * derived from it. Converting a level's properties can call back into ApplyNumbering, so the order
 * in which state is set during a conversion matters.
 */
#include "formatting/lists/numbering_importer.h"

#include <algorithm>
#include <utility>

#include "formatting/lists/list_level.h"
#include "formatting/styles/effective_value.h"
#include "formatting/styles/styles_part_holder.h"
#include "framework/dx_document.h"
#include "framework/exception.h"
#include "platform/host/properties/paragraph.h"
#include "platform/lum/wml/main_part.h"
#include "platform/lum/wml/styles/style.h"
#include "platform/os/scope_exit.h"

namespace inlet {
namespace {

/// The numbering id that takes a paragraph out of every list.
constexpr int32_t kNoNumbering = 0;

/// The properties of a level can name a numbering, whose levels name another, and so on for the
/// length of the file; past this depth a level is left without the list that it names.
constexpr int kMaxNestedConversions = 32;

/// For each level the last definition of it, or null.
template <class Definition>
using ByLevel = std::array<const Definition*, kListLevelCount>;

int32_t RequireAbstractNumId(std::optional<int32_t> id) {
  if (!id) throw tu_exception(E_FAIL, "a numbering has no w:abstractNumId");
  return *id;
}

/// Sorts by id and keeps the first of each id, so that a binary search finds the first one.
template <class Item>
void SortById(std::vector<Item>& items) {
  // The stable sort leaves equal ids in file order, which lets the erase below keep the first: ids
  // 3, 1, 3 become 1 and the earlier 3.
  const auto isBefore = [](const Item& a, const Item& b) { return a.id < b.id; };
  if (!std::ranges::is_sorted(items, isBefore)) std::ranges::stable_sort(items, isBefore);
  const auto isSame = [](const Item& a, const Item& b) { return a.id == b.id; };
  items.erase(std::unique(items.begin(), items.end(), isSame), items.end());
}

// Needs items that went through SortById. The pointer holds as long as the vector is not changed.
template <class Item>
Item* FindById(std::vector<Item>& items, int32_t id) {
  const auto found = std::ranges::lower_bound(items, id, {}, &Item::id);
  return found != items.end() && found->id == id ? &*found : nullptr;
}

ByLevel<wml::LevelOverride> SortOverrides(const wml::Num& num) {
  ByLevel<wml::LevelOverride> overrides{};
  for (const wml::LevelOverride& candidate : num.overrides) {
    const int32_t level = candidate.index.value_or(0);
    // An override without an index counts for level 0 if it has a start, and is ignored otherwise.
    // A later override of the same level replaces an earlier one.
    if ((candidate.index || candidate.start) && IsListLevel(level)) overrides[level] = &candidate;
  }
  return overrides;
}

}  // namespace

NTxNumberingImporter::NTxNumberingImporter(NDxDocument& document)
    : m_document(document), m_service(GetService<INTxListService>(document.GetHostDocument())) {}

void NTxNumberingImporter::ApplyNumbering(const wml::NumPr& source, bool isParagraph,
                                          lum::NPropertyBagRef& bag) {
  // The flag goes up before the read, so a read that throws or is cancelled is not repeated.
  if (!std::exchange(m_isRead, true)) ReadNumbering();
  // Comes before the level, because the default level below depends on the bag holding a list.
  if (source.numId) SetParagraphList(*source.numId, bag);
  if (source.level) {
    bag.Set(paragraph::kListLevel, *source.level);
  } else if (isParagraph && bag.Has(paragraph::kList) &&
             !GetEffectivePropertyValue(m_document, bag, paragraph::kListLevel)) {
    bag.Set(paragraph::kListLevel, 0);
  }
}

void NTxNumberingImporter::ReadNumbering() {
  const auto part = m_document.GetMainPart().GetNumberingPart();
  if (!part) return;
  part->Read(m_numbering);
  // One slot more than there are abstract numberings: with three of them, slots 0 to 2 are theirs
  // and slot 3 serves numberings whose abstract is missing.
  m_abstractLists.assign(m_numbering.abstractNums.size() + 1, nullptr);
  m_pictureBullets.emplace(m_document, *part, m_numbering.pictureBullets);

  struct Abstract {
    int32_t id;
    const wml::AbstractNum* abstract;
  };
  std::vector<Abstract> abstracts;
  abstracts.reserve(m_numbering.abstractNums.size());
  for (const wml::AbstractNum& abstract : m_numbering.abstractNums) {
    if (m_document.IsCancelled()) return;
    // Keeps a pointer into m_numbering, as the entries below do, so the model must stay unchanged
    // after the read.
    abstracts.push_back({RequireAbstractNumId(abstract.id), &abstract});
  }
  SortById(abstracts);

  std::vector<Entry> entries;
  entries.reserve(m_numbering.nums.size());
  for (const wml::Num& num : m_numbering.nums) {
    // Unlike a cancel in the loop above, which leaves no entries, this keeps those gathered so
    // far.
    if (m_document.IsCancelled()) break;
    // The abstract id is demanded even of a numbering that has no id of its own and is then left
    // out.
    const Abstract* abstract = FindById(abstracts, RequireAbstractNumId(num.abstractNumId));
    if (num.id) entries.push_back({*num.id, &num, abstract ? abstract->abstract : nullptr});
  }
  SortById(entries);
  m_entries = std::move(entries);
}

NTxNumberingImporter::Entry* NTxNumberingImporter::FindEntry(int32_t numId) {
  return FindById(m_entries, numId);
}

void NTxNumberingImporter::SetParagraphList(int32_t numId, lum::NPropertyBagRef& bag) {
  // Stores an explicit null list, whereas an unknown id leaves the bag as it was.
  if (numId == kNoNumbering) return bag.Set(paragraph::kList, nullptr);
  Entry* const found = FindEntry(numId);
  if (!found || !m_service) return;
  Entry& entry = *found;

  // A numbering that is being converted has no list yet, so a level that names it gets none.
  if (!entry.isConverted && m_nesting < kMaxNestedConversions) {
    // At the depth limit this block is skipped and the entry stays unconverted, so a later use at
    // a lower depth can still convert it.
    ++m_nesting;
    // Restores the count when a conversion throws as well.
    const ScopeExit reset([this] { --m_nesting; });
    // Must precede the conversion: a numbering whose level names itself then finds the flag set
    // and a null list, and does not recurse.
    entry.isConverted = true;
    entry.list = ConvertNumbering(entry);
  }
  if (entry.list) bag.Set(paragraph::kList, entry.list);
}

/// The levels are converted before the lists are made, so a list that a level names comes first.
INTxHostList* NTxNumberingImporter::ConvertNumbering(const Entry& entry) {
  // The reference survives nested conversions because m_abstractLists is not resized after the
  // read.
  INTxHostList*& base = AbstractListOf(entry.abstract);
  std::vector<NTxListLevelRecord> levels;
  // Skipped once the base exists, so numberings of one abstract convert its levels once unless a
  // nested conversion gets in between.
  if (!base && entry.abstract) levels = ConvertAbstractLevels(FollowNumStyleLink(*entry.abstract));
  const ByLevel<wml::LevelOverride> overrides = SortOverrides(*entry.num);
  LevelOverrides overridden;
  for (int32_t i = 0; i < kListLevelCount && !m_document.IsCancelled(); ++i) {
    if (overrides[i]) {
      // The bullets can be dereferenced here: an entry exists only after the read has made them.
      overridden[i] = ConvertLevelOverride(m_document, *overrides[i], *m_pictureBullets, m_looks);
    }
  }

  // Tested again because a level converted above may name another numbering of the same abstract,
  // which has then filled the slot; that list is kept and these levels are dropped.
  if (!base) base = CreateAbstractList(entry.abstract, levels);
  // Without overrides, the base itself.
  if (!base || overrides == ByLevel<wml::LevelOverride>{}) return base;
  return DeriveNumList(*base, *entry.num, overridden);
}

// Gives null when the host makes no list; the slot then stays empty and the next numbering of this
// abstract tries again. The pointer returned holds no reference of its own.
INTxHostList* NTxNumberingImporter::CreateAbstractList(const wml::AbstractNum* abstract,
                                                       std::span<const NTxListLevelRecord> levels) {
  const WStrView name = abstract ? WStrView(abstract->name) : WStrView();
  const int32_t nsid =
      abstract && abstract->nsid ? static_cast<int32_t>(*abstract->nsid) : INTxListService::kNoId;
  ComPtr<INTxHostList> list;
  if (Failed(m_service->CreateList(name, nsid, list)) || !list) return nullptr;
  for (size_t i = 0; i < levels.size(); ++i) {
    list->SetLevels(static_cast<int32_t>(i), levels.subspan(i, 1));
  }
  return list.Get();
}

// Finds the slot by pointer distance, so the argument must be null or an element of
// m_numbering.abstractNums.
INTxHostList*& NTxNumberingImporter::AbstractListOf(const wml::AbstractNum* abstract) {
  const std::vector<wml::AbstractNum>& abstracts = m_numbering.abstractNums;
  return m_abstractLists[abstract ? static_cast<size_t>(abstract - abstracts.data())
                                  : abstracts.size()];
}

/// Up to the last level defined; those not defined are empty.
std::vector<NTxListLevelRecord> NTxNumberingImporter::ConvertAbstractLevels(
    const wml::AbstractNum& abstract) {
  ByLevel<wml::Level> levels{};
  int32_t count = 0;
  for (const wml::Level& level : abstract.levels) {
    if (!IsListLevel(level.index)) continue;
    levels[level.index] = &level;
    // With levels 0 and 3 defined the count is 4, and levels 1 and 2 become default records, so a
    // record's place in the result is its level.
    count = std::max(count, level.index + 1);
  }
  std::vector<NTxListLevelRecord> records;
  for (int32_t i = 0; i < count && !m_document.IsCancelled(); ++i) {
    records.push_back(levels[i]
                          ? ConvertListLevel(m_document, *levels[i], *m_pictureBullets, m_looks)
                          : NTxListLevelRecord());
  }
  return records;
}

// Goes from the linked style to the numbering it names and on to that one's abstract, one link
// deep. Where a step finds nothing, the abstract itself is used. The result supplies levels alone;
// name, nsid and slot stay those of the abstract that has the link.
const wml::AbstractNum& NTxNumberingImporter::FollowNumStyleLink(const wml::AbstractNum& abstract) {
  if (abstract.numStyleLink.empty()) return abstract;
  const auto* style = m_document.GetStylesPartHolder().FindStyleById(abstract.numStyleLink);
  if (!style || !style->formatting.paragraph) return abstract;
  const wml::NumPr* numbering = style->formatting.paragraph->numbering.get();
  if (!numbering || !numbering->numId) return abstract;
  const Entry* found = FindEntry(*numbering->numId);
  return found && found->abstract ? *found->abstract : abstract;
}

INTxHostList* NTxNumberingImporter::DeriveNumList(INTxHostList& base, const wml::Num& num,
                                                  const LevelOverrides& overrides) {
  const NTxImportMode& mode = m_document.GetImportMode();
  const bool keepsId = mode.IsModeClass01Or04() || mode.IsModeClass02();
  ComPtr<INTxHostList> list;
  // The id is present, since numberings without one get no entry. On failure the paragraph gets no
  // list, not the base.
  if (Failed(m_service->DeriveList(base, keepsId ? *num.id : INTxListService::kNoId, list)) ||
      !list) {
    return nullptr;
  }
  for (int32_t i = 0; i < kListLevelCount; ++i) {
    if (overrides[i]) list->SetLevels(i, {&*overrides[i], 1});
  }
  return list.Get();
}

}  // namespace inlet
