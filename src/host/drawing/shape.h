// A shape of the document, and the two records that a shape keeps.
#pragma once

#include <array>

#include "host/objects/ole_object.h"
#include "host/text/range.h"
#include "platform/host/line_shape.h"
#include "platform/host/shape_layout.h"
#include "platform/lum/drawing/abstract_shape.h"
#include "platform/os/com_object.h"

namespace inlet::host {

class Layout;

class RuleInfo final : public ComObject<INTxHostRuleInfo> {
 public:
  /// A horizontal rule: its three settings, each as it was set.
  struct Rule {
    std::optional<bool> horizontal;
    std::optional<bool> standard;
    std::optional<bool> noShade;
    bool operator==(const Rule&) const = default;
  };

  HRESULT BindShape(INTxHostShape& shape) override;
  HRESULT SetAnchor(INTxHostAnchor& anchor) override;
  INTxHostAnchor* GetAnchor() override { return m_anchor; }
  HRESULT SetHorizontal(bool horizontal) override;
  HRESULT SetStandard(bool standard) override;
  HRESULT SetNoShade(bool noShade) override;
  /// Refuses an index other than 3, 4 and 5.
  HRESULT SetCustomValue(int32_t index, int32_t value) override;

  bool IsBoundTo(const INTxHostShape& shape) const { return m_shape == &shape; }
  const Rule& GetRule() const;
  using CustomValues = std::array<std::optional<int32_t>, 3>;
  const CustomValues& GetCustomValues() const;

 private:
  /// What only horizontal rules have, while every VML shape has a record.
  struct Settings {
    Rule rule;
    CustomValues customValues;
  };

  Settings& EditSettings();

  INTxHostShape* m_shape = nullptr;
  INTxHostAnchor* m_anchor = nullptr;
  std::unique_ptr<Settings> m_settings;  // null until one is set
};

class SizeInfo final : public ComObject<INTxHostSizeInfo> {
 public:
  HRESULT SetSize(int32_t width, int32_t height) override;

  LayoutExtent GetSize() const { return m_size; }

 private:
  LayoutExtent m_size;
};

/// Whether a shape takes a new id when it is made, or waits for the one that its import gives it.
enum class ShapeId : uint8_t { New, Later };

class Shape final : public ComObject<drawing::AbstractShape, INTxHostShape, INTxHostLineShape,
                                     INTxHostObjectShape> {
 public:
  Shape(drawing::ModelType type, INTxHostIdAllocator& ids, ShapeId id = ShapeId::New);

  /// Every shape of this host is a `Shape`.
  static const Shape& From(const drawing::AbstractShape& shape) {
    return static_cast<const Shape&>(shape);
  }

  drawing::AbstractShape& GetDrawingShape() override { return *this; }
  drawing::AbstractShape* GetInnerGroup() override;
  INTxHostIdAllocator* GetIdAllocator() override { return &m_ids; }
  HRESULT SetName(WStrView name) override;
  HRESULT SetRectValue(const ShapeRect& bounds) override;
  /// Bounds that were never set are those of the shape's own transform.
  HRESULT GetRectValue(ShapeRect& bounds) override;
  /// Refuses a record that is not bound to this shape.
  HRESULT SetRuleInfo(INTxHostRuleInfo& info) override;
  INTxHostRuleInfo* GetRuleInfo() override { return m_ruleInfo.Get(); }
  HRESULT SetSizeInfo(INTxHostSizeInfo& info) override;
  HRESULT SetLineKind(LineKind kind) override;
  HRESULT SetShapeOrderEntry(int32_t entry) override;
  uint32_t GetProperty(PropertyId id) override;
  HRESULT SetProperty(PropertyId id, uint32_t value) override;
  HRESULT SetStringProperty(PropertyId id, WStrView text) override;
  HRESULT GetObject(ComPtr<IUnknown>& object) override;
  /// Of a shape in the text, the position and size of its layout in twips; of any other, its
  /// transform in EMU: "x,y,width,height".
  WStr downRevKey() const override;
  IStream* metroBlobStream() const override {
    return m_extras ? m_extras->metroBlob.Get() : nullptr;
  }
  /// Keeps the package of a legacy drawing object with the shape.
  void KeepMetroBlob(ComPtr<IStream> stream) { EditExtras().metroBlob = std::move(stream); }

  std::optional<WStrView> GetName() const {
    if (!m_hasName) return std::nullopt;
    return WStrView(m_longName ? m_longName.get() : m_shortName.data(), m_nameSize);
  }
  std::optional<LineKind> GetLineKind() const {
    return m_extras ? m_extras->lineKind : std::nullopt;
  }
  std::optional<int32_t> GetShapeOrderEntry() const {
    return m_extras ? m_extras->shapeOrderEntry : std::nullopt;
  }
  /// Null unless the bounds were set.
  const ShapeRect* GetBounds() const {
    return m_extras && m_extras->bounds ? &*m_extras->bounds : nullptr;
  }
  /// The size that the import gave the shape, as its record held it when it was attached.
  const std::optional<LayoutExtent>& GetImportedSize() const { return m_importedSize; }
  const RuleInfo* GetRuleRecord() const { return m_ruleInfo.Get(); }
  /// Whether the VML import handed the shape over at its end.
  bool IsProcessed() const { return m_isProcessed; }
  void SetProcessed() { m_isProcessed = true; }
  /// Null unless this very shape stands in the text.
  const Layout* GetLayout() const;
  const lum::NPropertyBagRef& GetHostProperties() const;
  /// The object that the shape shows, which the object service makes.
  OleObject* GetHostObject() const { return m_extras ? m_extras->object.Get() : nullptr; }
  void SetHostObject(ComPtr<OleObject> object) { EditExtras().object = std::move(object); }

  // A text box: its text, and the boxes before and after it in the chain that its text flows
  // through. Each is null when the shape has none.

  const Range* GetTextBox() const { return m_textBox.Get(); }
  void SetTextBox(ComPtr<Range> story) { m_textBox = std::move(story); }
  Shape* GetNextBox() const { return m_extras ? m_extras->nextBox : nullptr; }
  Shape* GetPreviousBox() const { return m_extras ? m_extras->previousBox : nullptr; }
  void LinkBox(Shape& next) {
    EditExtras().nextBox = &next;
    next.EditExtras().previousBox = this;
  }

 private:
  /// What few shapes have, so that the others do not pay for it.
  struct Extras {
    std::optional<LineKind> lineKind;
    std::optional<int32_t> shapeOrderEntry;
    std::optional<ShapeRect> bounds;
    lum::NPropertyBagRef hostProperties;
    ComPtr<OleObject> object;
    Shape* nextBox = nullptr;  // the drawing layer owns both
    Shape* previousBox = nullptr;
    ComPtr<IStream> metroBlob;
  };

  Extras& EditExtras();
  lum::NPropertyBagRef& EditHostProperties();

  INTxHostIdAllocator& m_ids;
  // Nearly every shape has a name of its own, and most names are short: those stay in place, and
  // a longer one takes a block of its own.
  static constexpr size_t kNameInPlace = 16;
  std::array<char16_t, kNameInPlace> m_shortName;
  std::unique_ptr<char16_t[]> m_longName;
  uint32_t m_nameSize = 0;
  ComPtr<RuleInfo> m_ruleInfo;
  ComPtr<Range> m_textBox;
  std::unique_ptr<Extras> m_extras;
  std::optional<LayoutExtent> m_importedSize;
  bool m_isProcessed = false;
  bool m_hasName = false;
};

}  // namespace inlet::host
