/*
 * Reads and writes property bags that are shared at two levels: a bag is counted, and so is each
 * group of eight values in it. Reads go straight to a slot, while a write passes through
 * DetachPropertyGroup, which gives the reference its own bag, then its own group, and clears the
 * cached hash. A new bag starts with the old one's groups, so storing one value copies the
 * pointers and at most one group.
 */
#include "values/property_bag.h"

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace inlet::lum {
namespace {

size_t SizeWithGroups(size_t groupCount) {
  return sizeof(NPropertyBag) + groupCount * sizeof(void*);
}

}  // namespace

NPropertyBag* NPropertyBag::Create(const NPropertyBagTemplate& bagTemplate, uint32_t groupCount) {
  void* memory = Recycler::Allocate(SizeWithGroups(groupCount));
  return new (memory) NPropertyBag(bagTemplate, groupCount);
}

NPropertyBag::NPropertyBag(const NPropertyBagTemplate& bagTemplate, uint32_t groupCount)
    : m_template(bagTemplate), m_groupCount(groupCount) {
  std::uninitialized_fill_n(Groups().data(), groupCount, nullptr);
}

HRESULT NPropertyBag::QueryInterface(const GUID&, void** out) {
  *out = nullptr;
  return E_NOTIMPL;
}

void NPropertyBag::Destroy() {
  for (NPropertyGroup* group : Groups()) {
    if (group) group->Release();
  }
  // The size must equal the one that Create asked for. It does, as a bag's group count never
  // changes: growing and compacting make a new bag.
  Recycler::Free(this, SizeWithGroups(m_groupCount));
}

PropertyValue NPropertyBagRef::GetPropertyWithStyleChain(PropertyId id, bool* isDefault) const {
  if (isDefault) *isDefault = false;
  // A value that is present but null also ends the search, so it hides what the styles give.
  if (const PropertyValue* own = FindPropertyValue(id)) return *own;

  // A loop of styles is noticed without remembering the walk: it comes back to a checkpoint that
  // moves after 1, 2, 4, ... steps.
  const NPropertyBag* checkpoint = Bag();
  INBagOwner* style = Get(kBagStyle);
  // With styles A, B, A, B, ... the checkpoint is A after step 1 and B after step 2. Step 3 meets
  // A and goes on; step 4 meets B and ends the walk.
  for (size_t steps = 1; style; ++steps) {
    NPropertyBagRef styleBag;
    if (Failed(style->GetPropertyBag(styleBag)) || styleBag.Bag() == checkpoint) break;
    if (const PropertyValue* inherited = styleBag.FindPropertyValue(id)) return *inherited;
    if (std::has_single_bit(steps)) checkpoint = styleBag.Bag();
    style = styleBag.Get(kBagStyle);
  }

  if (isDefault) *isDefault = true;
  // A loop, a failing style and the end of the chain all lead here. A null bag or an id foreign to
  // the template gives 0.
  return m_bag && m_bag->Accepts(id) ? Template().entries[IndexOf(id)].defaultValue : 0;
}

HRESULT NPropertyBagRef::SetProperty(PropertyId id, PropertyValue value) {
  if (!m_bag || !m_bag->Accepts(id) || KindOf(id) == ValueKind::Unstorable) return E_INVALIDARG;
  // A value that the bag holds already leaves it and its group shared.
  if (const PropertyValue* held = FindPropertyValue(id); held && *held == value) return S_OK;
  // Index 13, for example, is slot 5 of group 1.
  DetachPropertyGroup(id).Store(IndexOf(id) % NPropertyGroup::kSize, KindOf(id), value);
  return S_OK;
}

void NPropertyBagRef::ClearProperty(PropertyId id) {
  if (FindPropertyValue(id)) DetachPropertyGroup(id).Remove(IndexOf(id) % NPropertyGroup::kSize);
}

void NPropertyBagRef::RemoveWithParent(const PropertyInfo& property) {
  Remove(property);
  // The bag still holds its parent, so removing from this second reference makes a copy, and the
  // change is lost unless that copy is put back.
  if (NPropertyBagRef parent = GetParentBag(); parent.Has(property)) {
    parent.Remove(property);
    SetParentBag(parent);
  }
}

bool NPropertyBagRef::HasSameValues(const NPropertyBagRef& other) const {
  if (m_bag == other.m_bag) return true;
  if (!m_bag || !other.m_bag) return false;
  if (Template().entries.size() != other.Template().entries.size()) return false;
  // A compacted bag may have fewer groups. GroupAt gives null past its end, and null equals a
  // group without values.
  const size_t groupCount = std::max(m_bag->m_groupCount, other.m_bag->m_groupCount);
  for (size_t index = 0; index < groupCount; ++index) {
    const NPropertyGroup* a = m_bag->GroupAt(index);
    const NPropertyGroup* b = other.m_bag->GroupAt(index);
    if (a == b) continue;
    if (!a || !b ? (a ? a : b)->Present() != 0 : !a->HasSameValues(*b)) return false;
  }
  return true;
}

size_t NPropertyBagRef::Hash() const {
  if (!m_bag) return 0;
  size_t hash = m_bag->m_hash.load(std::memory_order_relaxed);
  if (hash != 0) return hash;

  hash = 1;
  size_t index = 0;
  for (const NPropertyGroup* group : m_bag->Groups()) {
    ++index;
    // The position is mixed in because groups carry no index of their own. Empty groups are
    // skipped, so compacting leaves the hash as it was.
    if (group && group->Present()) hash = MixHash(hash + index, group->Hash());
  }
  m_bag->m_hash.store(hash, std::memory_order_relaxed);
  return hash;
}

void NPropertyBagRef::Compact() {
  if (!m_bag || IsShared()) return;
  const std::span<NPropertyGroup*> groups = m_bag->Groups();
  const auto last = std::ranges::find_if(groups.rbegin(), groups.rend(), [](const auto* group) {
    return group && group->Present() != 0;
  });
  // With values in groups 0 and 2 of five this is 3, and without any value it is 0.
  const auto groupCount = static_cast<uint32_t>(groups.rend() - last);
  if (groupCount == groups.size()) return;
  const size_t hash = m_bag->m_hash.load(std::memory_order_relaxed);
  MoveToNewBag(groupCount);
  m_bag->m_hash.store(hash, std::memory_order_relaxed);
}

void NPropertyBagRef::MoveToNewBag(uint32_t groupCount) {
  NPropertyBagRef moved(Template(), groupCount);
  const std::span<NPropertyGroup*> groups =
      m_bag->Groups().first(std::min(groupCount, m_bag->m_groupCount));
  std::ranges::copy(groups, moved.m_bag->Groups().begin());
  // The new bag needs its own references before the assignment below drops the old bag, which may
  // release its groups.
  for (NPropertyGroup* group : groups) {
    if (group) group->AddRef();
  }
  *this = std::move(moved);
}

void NPropertyBagRef::DetachPropertyBag(size_t groupIndex) {
  if (!IsShared() && groupIndex < m_bag->m_groupCount) return;
  MoveToNewBag(NPropertyBag::FullGroupCount(Template()));
}

NPropertyGroup& NPropertyBagRef::DetachPropertyGroup(PropertyId id) {
  // The bag goes first: a copied bag shares its groups with the old one, so the check below then
  // copies the group too. In the other order the new group would land in a bag that others read.
  DetachPropertyBag(IndexOf(id) / NPropertyGroup::kSize);
  m_bag->m_hash.store(0, std::memory_order_relaxed);
  NPropertyGroup*& group = m_bag->Groups()[IndexOf(id) / NPropertyGroup::kSize];
  if (!group) {
    group = new NPropertyGroup;
  } else if (group->IsShared()) {
    std::exchange(group, new NPropertyGroup(*group))->Release();
  }
  return *group;
}

void NPropertyBagRef::MergeMissingGroups(const NPropertyBagRef& source) {
  const PropertyInfo* entries = Template().entries.data();
  const std::span<NPropertyGroup*> groups = source.m_bag->Groups();
  for (size_t index = 0; index < groups.size(); ++index) {
    NPropertyGroup* group = groups[index];
    const NPropertyGroup* own = m_bag->GroupAt(index);
    const uint8_t ownSlots = own ? own->Present() : 0;
    // Source slots 0b0111 against own slots 0b0101 leave 0b0010 to fill.
    const uint8_t missing = group ? group->Present() & ~ownSlots : 0;
    if (missing == 0) continue;
    const PropertyInfo* first = entries + index * NPropertyGroup::kSize;
    if (ownSlots != 0) {
      NPropertyGroup& filled = DetachPropertyGroup(first->id);
      ForEachSlot(missing, [&](uint32_t slot) {
        filled.Store(slot, KindOf(first[slot].id), *group->Find(slot));
      });
      continue;
    }
    DetachPropertyBag(index);
    // This path does not pass through DetachPropertyGroup, so it has to clear the hash itself.
    m_bag->m_hash.store(0, std::memory_order_relaxed);
    group->AddRef();
    if (NPropertyGroup* empty = std::exchange(m_bag->Groups()[index], group)) empty->Release();
  }
}

bool IsPropertyBagEmpty(const NPropertyBagRef& bag) {
  bool isEmpty = true;
  bag.ForEachProperty([&](PropertyId, PropertyValue) { isEmpty = false; });
  return isEmpty;
}

void CopyPropertiesExceptParent(const NPropertyBagRef& source, NPropertyBagRef& target) {
  source.ForEachProperty([&](PropertyId id, PropertyValue value) {
    if (IndexOf(id) != IndexOf(kParentBag.id)) target.SetProperty(id, value);
  });
}

void MergeMissingProperties(const NPropertyBagRef& source, NPropertyBagRef& target) {
  // Groups can be shared only under one template, as a slot gets its id from there. Otherwise
  // values go one by one, and ids that the target does not accept are dropped.
  if (!source || !target || &source.Template() != &target.Template()) {
    source.ForEachProperty([&](PropertyId id, PropertyValue value) {
      if (!target.FindPropertyValue(id)) target.SetProperty(id, value);
    });
    return;
  }
  target.MergeMissingGroups(source);
}

}  // namespace inlet::lum
