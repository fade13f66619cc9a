// The counted, copy-on-write map from property ids to values in which all formatting travels.
#pragma once

#include <atomic>
#include <cassert>
#include <optional>

#include "values/property_group.h"

namespace inlet::lum {

class NPropertyBagRef;

/// What the style-chain walk needs of the object that a bag holds as its style.
struct INBagOwner : IUnknown {
  virtual HRESULT GetPropertyBag(NPropertyBagRef& bag) = 0;
};

/// The storage of a bag: its template and room for one group for every eight indexes. A compacted
/// bag has room only up to its last group that holds a value. Only an `NPropertyBagRef` writes to
/// it.
class NPropertyBag final : public IUnknown {
 public:
  HRESULT QueryInterface(const GUID& iid, void** out) override;
  uint32_t AddRef() override { return m_references.Increment(); }
  uint32_t Release() override {
    if (const uint32_t left = m_references.Decrement()) return left;
    Destroy();
    return 0;
  }

 private:
  friend class NPropertyBagRef;

  void Destroy();

  static uint32_t FullGroupCount(const NPropertyBagTemplate& bagTemplate) {
    return (bagTemplate.entries.size() + NPropertyGroup::kSize - 1) / NPropertyGroup::kSize;
  }
  static NPropertyBag* Create(const NPropertyBagTemplate& bagTemplate, uint32_t groupCount);
  NPropertyBag(const NPropertyBagTemplate& bagTemplate, uint32_t groupCount);

  /// The groups follow the object in its allocation.
  std::span<NPropertyGroup*> Groups() {
    return {reinterpret_cast<NPropertyGroup**>(this + 1), m_groupCount};
  }
  /// Null for a group that it has no room for.
  NPropertyGroup* GroupAt(size_t index) { return index < m_groupCount ? Groups()[index] : nullptr; }
  bool Accepts(PropertyId id) const {
    return IndexOf(id) < m_template.entries.size() && m_template.entries[IndexOf(id)].id == id;
  }

  const NPropertyBagTemplate& m_template;
  RefCount m_references;
  uint32_t m_groupCount;
  std::atomic<size_t> m_hash = 0;  // 0 until it is asked for, and after each write
};

/// The style of a bag. The host's property sets give it its full type.
inline constexpr Property<ComPtr<INBagOwner>> kBagStyle{0xA0000000, "style"};
/// The properties before a tracked change.
inline constexpr Property<ComPtr<NPropertyBag>> kParentBag{0xB0000001, "former"};

/// A bag with value semantics: copies are cheap, and a write is never seen through another copy.
/// A null reference reads as empty. So does an id that the bag's template does not have.
class NPropertyBagRef {
 public:
  NPropertyBagRef() = default;
  /// A new, empty bag.
  explicit NPropertyBagRef(const NPropertyBagTemplate& bagTemplate)
      : NPropertyBagRef(bagTemplate, NPropertyBag::FullGroupCount(bagTemplate)) {}
  explicit NPropertyBagRef(NPropertyBag* bag) : m_bag(bag) {}

  explicit operator bool() const { return static_cast<bool>(m_bag); }
  bool IsShared() const { return m_bag && m_bag->m_references.IsShared(); }
  NPropertyBag* Bag() const { return m_bag.Get(); }
  const NPropertyBagTemplate& Template() const { return m_bag->m_template; }

  bool Has(const PropertyInfo& property) const { return FindPropertyValue(property.id); }

  /// The bag's own value, if it has one. A record or an object that is present may be null.
  template <class T>
  std::optional<PropertyView<T>> Find(const Property<T>& property) const {
    const PropertyValue* value = FindPropertyValue(property.id);
    if (!value) return std::nullopt;
    return PropertyCodec<T>::Decode(*value);
  }

  /// The bag's own value, else the property's default.
  template <class T>
  PropertyView<T> Get(const Property<T>& property) const {
    const PropertyValue* value = FindPropertyValue(property.id);
    return PropertyCodec<T>::Decode(value ? *value : property.defaultValue);
  }

  /// The value of the bag or of the nearest style that has one, else the template's default.
  template <class T>
  PropertyView<T> Resolve(const Property<T>& property) const {
    return PropertyCodec<T>::Decode(GetPropertyWithStyleChain(property.id));
  }

  /// The bag must exist, and its template must have the property.
  template <class T>
  void Set(const Property<T>& property, PropertyInput<T> value) {
    SetEncoded(property.id, PropertyCodec<T>::Encode(value));
  }

  template <class T, class U>
  void SetIfPresent(const Property<T>& property, const std::optional<U>& value) {
    if (value) Set(property, *value);
  }

  /// Makes a record or an object present and null, which cancels what a style gives.
  void SetNull(const PropertyInfo& property) { SetEncoded(property.id, 0); }

  void Remove(const PropertyInfo& property) { ClearProperty(property.id); }

  NPropertyBagRef GetParentBag() const { return NPropertyBagRef(Get(kParentBag)); }
  void SetParentBag(const NPropertyBagRef& parent) { Set(kParentBag, parent.Bag()); }

  /// Sets a value on the bag and, if it has one, on its parent.
  template <class T>
  void SetWithParent(const Property<T>& property, PropertyInput<T> value) {
    Set(property, value);
    if (NPropertyBagRef parent = GetParentBag()) {
      parent.Set(property, value);
      SetParentBag(parent);
    }
  }

  void RemoveWithParent(const PropertyInfo& property);

  // The same by id, for code that treats all properties alike. Values carry no reference.

  const PropertyValue* FindPropertyValue(PropertyId id) const {
    if (!m_bag || !m_bag->Accepts(id)) return nullptr;
    const NPropertyGroup* group = m_bag->GroupAt(IndexOf(id) / NPropertyGroup::kSize);
    return group ? group->Find(IndexOf(id) % NPropertyGroup::kSize) : nullptr;
  }
  PropertyValue GetPropertyWithStyleChain(PropertyId id, bool* isDefault = nullptr) const;
  /// E_INVALIDARG, and no change, for an id that the template does not have.
  HRESULT SetProperty(PropertyId id, PropertyValue value);
  void ClearProperty(PropertyId id);

  /// Calls `visit(id, value)` for each property that is present, in the order of the indexes.
  template <class Visitor>
  void ForEachProperty(Visitor&& visit) const {
    if (!m_bag) return;
    const PropertyInfo* entries = Template().entries.data();
    size_t first = 0;
    for (const NPropertyGroup* group : m_bag->Groups()) {
      ForEachSlot(group ? group->Present() : 0,
                  [&](uint32_t slot) { visit(entries[first + slot].id, *group->Find(slot)); });
      first += NPropertyGroup::kSize;
    }
  }

  /// Whether two bags of one property set hold the same values, and a hash that agrees with it.
  /// Records count by their bytes and objects by their identity; no style is consulted.
  bool HasSameValues(const NPropertyBagRef& other) const;
  size_t Hash() const;

  /// Gives up the room for the groups after the last that holds a value, for a bag that is kept
  /// long. A shared bag stays as it is, as compacting would copy it. A later write makes room.
  void Compact();

 private:
  NPropertyBagRef(const NPropertyBagTemplate& bagTemplate, uint32_t groupCount)
      : m_bag(ComPtr<NPropertyBag>::Adopt(NPropertyBag::Create(bagTemplate, groupCount))) {}

  void SetEncoded(PropertyId id, PropertyValue value) {
    [[maybe_unused]] const HRESULT result = SetProperty(id, value);
    assert(Succeeded(result));
  }
  void SetEncoded(PropertyId id, const ComPtr<RefCountedBlock>& block) {
    SetEncoded(id, reinterpret_cast<PropertyValue>(block.Get()));
  }

  friend void MergeMissingProperties(const NPropertyBagRef& source, NPropertyBagRef& target);

  /// Makes the bag its own, with room for the group at `groupIndex`.
  void DetachPropertyBag(size_t groupIndex);
  /// Moves the values to a bag of its own with room for `groupCount` groups.
  void MoveToNewBag(uint32_t groupCount);
  NPropertyGroup& DetachPropertyGroup(PropertyId id);
  /// Where this bag has none of a group of `source`, the two share that group.
  void MergeMissingGroups(const NPropertyBagRef& source);

  ComPtr<NPropertyBag> m_bag;
};

bool IsPropertyBagEmpty(const NPropertyBagRef& bag);

/// Sets every property of `source` but its parent bag on `target`.
void CopyPropertiesExceptParent(const NPropertyBagRef& source, NPropertyBagRef& target);

/// Sets on `target` the properties of `source` that it lacks. Where `target` has none of a group
/// of `source`, the two share that group until one of them writes to it.
void MergeMissingProperties(const NPropertyBagRef& source, NPropertyBagRef& target);

}  // namespace inlet::lum
