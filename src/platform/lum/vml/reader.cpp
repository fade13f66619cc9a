/*
 * Turns parsed VML elements into model objects: shapes with their nested shapes, pictures with
 * their OLE objects and controls, and the document's shape layout. Reading a shape goes in a fixed
 * order: its kind is looked up, its attributes are read, its children refine what the attributes
 * stated, and last it is entered as a shape type or linked to one. The part's shape type table is
 * shared by the readers of that part and fills as types are read, so a type has to be read before
 * the shapes that refer to it. The same record keeps the last style that was parsed, for shapes
 * that repeat it.
 */
#include "platform/lum/vml/reader.h"

#include <algorithm>
#include <array>
#include <bitset>

#include "platform/lum/package/part.h"
#include "platform/lum/vml/values.h"
#include "platform/lum/wml/content_reader.h"
#include "platform/lum/xml/alternate_content.h"
#include "platform/lum/xml/element.h"
#include "platform/lum/xml/values.h"
#include "platform/os/enum_map.h"
#include "platform/os/saturate.h"

namespace inlet::vml {

using enum xml::Token;

namespace {

// Decides what counts as a shape. An element whose token isn't here makes ShapeReader::Read give
// null, and its callers then pass over it, so a new kind of shape must be entered here before it
// can be read at all.
constexpr EnumMap<xml::Token, ShapeCatalog> kCatalogs{
    {v_shape, ShapeCatalog::Shape},
    {v_shapetype, ShapeCatalog::ShapeType},
    {v_rect, ShapeCatalog::Rect},
    {v_roundrect, ShapeCatalog::RoundRect},
    {v_oval, ShapeCatalog::Oval},
    {v_line, ShapeCatalog::Line},
    {v_polyline, ShapeCatalog::PolyLine},
    {v_arc, ShapeCatalog::Arc},
    {v_curve, ShapeCatalog::Curve},
    {v_image, ShapeCatalog::Image},
    {v_group, ShapeCatalog::Group},
    {v_background, ShapeCatalog::Background},
    {o_shapedefaults, ShapeCatalog::ShapeDefaults}};

constexpr NameMap<HorAlign> kHorAligns{
    {"left", HorAlign::Left}, {"center", HorAlign::Center}, {"right", HorAlign::Right}};
constexpr NameMap<InsetMode> kInsetModes{{"auto", InsetMode::Auto}, {"custom", InsetMode::Custom}};
constexpr NameMap<EditAs> kEditAs{{"canvas", EditAs::Canvas},    {"orgchart", EditAs::OrgChart},
                                  {"radial", EditAs::Radial},    {"cycle", EditAs::Cycle},
                                  {"stacked", EditAs::Stacked},  {"venn", EditAs::Venn},
                                  {"bullseye", EditAs::BullsEye}};

constexpr NameMap<FillType> kFillTypes{{"solid", FillType::Solid},
                                       {"gradient", FillType::Gradient},
                                       {"gradientRadial", FillType::GradientRadial},
                                       {"tile", FillType::Tile},
                                       {"pattern", FillType::Pattern},
                                       {"frame", FillType::Frame}};

// "1 1" is a dash pattern written out in numbers and reads the same as "dot". Another pattern in
// numbers finds no entry, which leaves the dash style unset.
constexpr NameMap<DashStyle> kDashStyles{{"solid", DashStyle::Solid},
                                         {"shortdash", DashStyle::ShortDash},
                                         {"shortdot", DashStyle::ShortDot},
                                         {"shortdashdot", DashStyle::ShortDashDot},
                                         {"shortdashdotdot", DashStyle::ShortDashDotDot},
                                         {"dot", DashStyle::Dot},
                                         {"dash", DashStyle::Dash},
                                         {"longdash", DashStyle::LongDash},
                                         {"dashdot", DashStyle::DashDot},
                                         {"longdashdot", DashStyle::LongDashDot},
                                         {"longdashdotdot", DashStyle::LongDashDotDot},
                                         {"1 1", DashStyle::Dot}};
constexpr NameMap<JoinStyle> kJoinStyles{
    {"round", JoinStyle::Round}, {"bevel", JoinStyle::Bevel}, {"miter", JoinStyle::Miter}};
constexpr NameMap<EndCap> kEndCaps{
    {"flat", EndCap::Flat}, {"square", EndCap::Square}, {"round", EndCap::Round}};
constexpr NameMap<LineStyle> kLineStyles{{"single", LineStyle::Single},
                                         {"thinThin", LineStyle::ThinThin},
                                         {"thinThick", LineStyle::ThinThick},
                                         {"thickThin", LineStyle::ThickThin},
                                         {"thickBetweenThin", LineStyle::ThickBetweenThin}};
constexpr NameMap<ArrowType> kArrows{{"none", ArrowType::None},       {"block", ArrowType::Block},
                                     {"classic", ArrowType::Classic}, {"oval", ArrowType::Oval},
                                     {"diamond", ArrowType::Diamond}, {"open", ArrowType::Open}};

constexpr NameMap<WrapMode> kWrapModes{{"square", WrapMode::Square},
                                       {"none", WrapMode::None},
                                       {"tight", WrapMode::Tight},
                                       {"through", WrapMode::Through},
                                       {"topAndBottom", WrapMode::TopAndBottom}};
constexpr NameMap<int32_t> kWrapSides{{"both", 0}, {"left", 1}, {"right", 2}, {"largest", 3}};
constexpr NameMap<HorizontalRelative> kAnchorX{{"text", HorizontalRelative::Text},
                                               {"margin", HorizontalRelative::Margin},
                                               {"page", HorizontalRelative::Page},
                                               {"char", HorizontalRelative::Char}};
constexpr NameMap<VerticalRelative> kAnchorY{{"text", VerticalRelative::Text},
                                             {"margin", VerticalRelative::Margin},
                                             {"page", VerticalRelative::Page},
                                             {"line", VerticalRelative::Line}};

// A name that isn't listed reads as None in ReadOleObject.
constexpr NameMap<VmlOleLinkType> kLinkTypes{
    {"Picture", VmlOleLinkType::Picture},
    {"Bitmap", VmlOleLinkType::Bitmap},
    {"EnhancedMetaFile", VmlOleLinkType::EnhancedMetafile}};

/// An attribute's value read by `parse`; absent without the attribute.
template <auto kParse>
struct Parsed {
  // The result has the type that the parser itself gives, an optional. A missing attribute and one
  // that the parser can't read therefore look alike to the caller: both come back without a value.
  auto operator()(std::optional<std::string_view> value) const -> decltype(kParse({})) {
    return value ? kParse(*value) : std::nullopt;
  }
  auto operator()(const xml::Element& element, xml::Token name) const {
    return (*this)(element.Value(name));
  }
};

constexpr Parsed<ParseBool> Bool;
constexpr Parsed<ParseFraction> Fraction;
constexpr Parsed<ParseColor> Color;
constexpr Parsed<ParsePoint> Point;
constexpr Parsed<ParseLength> Length;

// A missing attribute gives an empty string, so text fields can't tell "absent" from "empty".
WStr Text(std::optional<std::string_view> value) { return value ? FromUtf8(*value) : WStr(); }

WStr Text(const xml::Element& element, xml::Token name) { return Text(element.Value(name)); }

/// The first of the attributes that the element has.
WStr FirstText(const xml::Element& element, std::initializer_list<xml::Token> names) {
  // The order of the list is the order of preference: with {r_id, o_relid}, the second is looked
  // at only when the first isn't found.
  for (const xml::Token name : names) {
    if (auto text = element.String(name)) return std::move(*text);
  }
  return {};
}

template <class T, size_t kSize>
std::optional<T> Enum(const xml::Element& element, xml::Token name,
                      const Mapping<std::string_view, T> (&names)[kSize]) {
  return element.Enum(name, names);
}

template <class T, size_t kSize>
std::optional<T> Enum(std::optional<std::string_view> value,
                      const Mapping<std::string_view, T> (&names)[kSize]) {
  return value ? Lookup(names, *value) : std::nullopt;
}

/// The attributes of a shape's own element that the reader takes. A shape's element carries few of
/// the many that it may, so each that it has is read as it comes, the first of each name only.
class ShapeAttributeNames {
 public:
  /// The slot of a name that the reader takes; none for another.
  static std::optional<size_t> SlotOf(xml::Token name) {
    // A binary search, which works only because kNames is sorted. The test against end() must come
    // before the dereference, as a name greater than all the entries lands there. The slot is the
    // index in sorted order and has no meaning beyond a bit number in ReadAttributes.
    const auto at = std::ranges::lower_bound(kNames, name);
    if (at == kNames.end() || *at != name) return std::nullopt;
    return static_cast<size_t>(at - kNames.begin());
  }

  // Sorted at compile time, so the names can be written in any order. The list and the switch in
  // ReadAttributes belong together: an attribute that has a case there but no entry here gets no
  // slot and is skipped before the switch.
  static constexpr auto kNames = [] {
    std::array names{o_allowincell, o_allowoverlap, o_hr,         o_hralign,      o_hrnoshade,
                     o_hrpct,       o_hrstd,        at_href,      at_title,       o_insetmode,
                     o_spt,         at_points,      o_button,     o_gfxdata,      at_editas,
                     at_id,         o_spid,         at_type,      at_style,       at_from,
                     at_to,         at_coordorigin, at_coordsize, at_wrapcoords,  at_alt,
                     o_bullet,      o_ole,          at_spidmax,   at_adj,         at_path,
                     at_filled,     at_fillcolor,   at_stroked,   at_strokecolor, at_strokeweight};
    std::ranges::sort(names);
    return names;
  }();
};

/// Puts the record in its slot, in the room of the one that was there.
template <class T>
T& Keep(std::unique_ptr<T>& slot, T record) {
  // Replaces the record as a whole, and nothing of the old one survives unless the caller has
  // copied it into the new one first. Assigning into the existing object keeps its address, so a
  // reference to the record stays valid.
  if (slot) {
    *slot = std::move(record);
  } else {
    slot = std::make_unique<T>(std::move(record));
  }
  return *slot;
}

/// The record in its slot, made with its defaults if the slot is empty.
template <class T>
T& Edit(std::unique_ptr<T>& slot) {
  // Unlike Keep, this leaves what is already in the record, so several elements can add to the
  // same one.
  if (!slot) slot = std::make_unique<T>();
  return *slot;
}

// What the element doesn't state stays without a value. ReadChild depends on this for `on` and
// `color`: a default filled in here would hide what the shape's own attributes said.
NVmlFill ReadFill(const xml::Element& element) {
  NVmlFill fill;
  fill.on = Bool(element, at_on);
  fill.type = Enum(element, at_type, kFillTypes);
  fill.color = Color(element, at_color);
  fill.color2 = Color(element, at_color2);
  fill.opacity = Fraction(element, at_opacity);
  fill.opacity2 = Fraction(element, o_opacity2);
  fill.angle = Fraction(element, at_angle);
  fill.focus = Fraction(element, at_focus);
  fill.colors = Text(element, at_colors);
  fill.relationshipId = FirstText(element, {r_id, o_relid});
  fill.href = FirstText(element, {o_href, at_src});
  fill.title = Text(element, o_title);
  return fill;
}

// As with the fill, `on`, `color` and `weight` must stay without a value when the element doesn't
// state them, because ReadChild fills those gaps from the shape's attributes.
NVmlStroke ReadStroke(const xml::Element& element) {
  NVmlStroke stroke;
  stroke.on = Bool(element, at_on);
  stroke.color = Color(element, at_color);
  stroke.weight = Length(element, at_weight);
  stroke.opacity = Fraction(element, at_opacity);
  stroke.dashStyle = Enum(element, at_dashstyle, kDashStyles);
  stroke.joinStyle = Enum(element, at_joinstyle, kJoinStyles);
  stroke.endCap = Enum(element, at_endcap, kEndCaps);
  stroke.lineStyle = Enum(element, at_linestyle, kLineStyles);
  stroke.startArrow = Enum(element, at_startarrow, kArrows);
  stroke.endArrow = Enum(element, at_endarrow, kArrows);
  stroke.relationshipId = FirstText(element, {r_id, o_relid});
  stroke.href = FirstText(element, {o_href, at_src});
  return stroke;
}

NVmlShadow ReadShadow(const xml::Element& element) {
  // The values go in by position, so they must stay in the order of the struct's fields. Swapping
  // fields of the same type would still compile.
  return {Bool(element, at_on), Color(element, at_color), Fraction(element, at_opacity),
          Point(element, at_offset)};
}

// Goes over the style text twice: ParseStyle takes the properties that a shape style knows, and
// the loop below picks out the font from the same text.
NVmlTextPath ReadTextPath(const xml::Element& element) {
  NVmlTextPath path;
  path.on = Bool(element, at_on);
  path.fitShape = Bool(element, at_fitshape);
  path.fitPath = Bool(element, at_fitpath);
  path.trim = Bool(element, at_trim);
  path.text = Text(element, at_string);
  const std::string_view css = element.Value(at_style).value_or("");
  path.style = ParseStyle(css);
  // The font is CSS that the shape style does not know; it is read here.
  for (std::string_view rest = css; !rest.empty();) {
    // Without a further semicolon the declaration runs to the end of the text.
    const size_t end = std::min(rest.find(';'), rest.size());
    const std::string_view declaration = rest.substr(0, end);
    // Steps past the declaration and its semicolon. In "font-size:12pt;font-weight:bold" the first
    // round removes 14 + 1 characters. The second finds no semicolon, so `end` is 16, the whole
    // rest, and the minimum holds the step to 16, since remove_prefix must not go beyond the view.
    // That empties the rest and ends the loop.
    rest.remove_prefix(std::min(end + 1, rest.size()));
    const size_t colon = declaration.find(':');
    // Also passes over the empty piece between two semicolons.
    if (colon == std::string_view::npos) continue;
    std::string name(declaration.substr(0, colon));
    std::erase(name, ' ');
    std::string_view value = declaration.substr(colon + 1);
    while (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    while (!value.empty() && value.back() == ' ') value.remove_suffix(1);
    // Turns "Arial" in quotes into the bare name. The size test comes first because front() must
    // not be called on an empty value.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'')) {
      value = value.substr(1, value.size() - 2);
    }
    // Declarations apply in the order written, so a later one of the same name wins:
    // "font-weight:normal" after "font-weight:bold" leaves the text not bold.
    if (name == "font-family") path.fontFamily = FromUtf8(value);
    if (name == "font-size") path.fontSize = ParseLength(value);
    if (name == "font-weight") path.bold = value == "bold";
    if (name == "font-style") path.italic = value == "italic";
  }
  return path;
}

NVmlImageData ReadImageData(const xml::Element& element) {
  NVmlImageData image;
  image.relationshipId = FirstText(element, {r_id, o_relid});
  // An image has one more source for its link than a fill or stroke: r_href is tried before the
  // other two.
  image.href = FirstText(element, {r_href, o_href, at_src});
  image.title = Text(element, o_title);
  image.cropLeft = Fraction(element, at_cropleft);
  image.cropTop = Fraction(element, at_croptop);
  image.cropRight = Fraction(element, at_cropright);
  image.cropBottom = Fraction(element, at_cropbottom);
  image.gain = Fraction(element, at_gain);
  image.blackLevel = Fraction(element, at_blacklevel);
  image.gamma = Fraction(element, at_gamma);
  // These two flags fall back to false when missing or unreadable, whereas the crops, the colour
  // and the tone values above and below stay without a value.
  image.grayscale = Bool(element, at_grayscale).value_or(false);
  image.biLevel = Bool(element, at_bilevel).value_or(false);
  image.chromaKey = Color(element, at_chromakey);
  return image;
}

NVmlPath ReadPath(const xml::Element& element) {
  // Filled by position, so the order must follow the struct. The first member is the path's
  // commands, which ReadChild tests to see whether the element brought its own.
  return {Text(element, at_v),      Text(element, at_textboxrect), Bool(element, at_textpathok),
          Bool(element, at_fillok), Bool(element, at_strokeok),    Bool(element, at_shadowok)};
}

NVmlLock ReadLock(const xml::Element& element) {
  NVmlLock lock;
  lock.aspectRatio = Bool(element, at_aspectratio);
  lock.position = Bool(element, at_position);
  lock.selection = Bool(element, at_selection);
  lock.grouping = Bool(element, at_grouping);
  lock.ungrouping = Bool(element, at_ungrouping);
  lock.rotation = Bool(element, at_rotation);
  lock.cropping = Bool(element, at_cropping);
  lock.text = Bool(element, at_text);
  // VML itself spells this attribute "verticies", and the token follows that spelling.
  lock.vertices = Bool(element, at_verticies);
  lock.adjustHandles = Bool(element, at_adjusthandles);
  lock.shapeType = Bool(element, at_shapetype);
  return lock;
}

NVmlOrvTextBox ReadTextBox(const xml::Element& element, const lum::Part& part) {
  NVmlOrvTextBox box;
  if (const auto inset = element.Value(at_inset)) {
    // The attribute's mere presence ends the default distances, even if the list then yields no
    // length.
    box.isDefaultDist = false;
    const auto insets = ParseLengthList(*inset);
    // An empty or missing member keeps its default.
    lum::MUnit* const targets[] = {&box.distLeft, &box.distTop, &box.distRight, &box.distBottom};
    // Members go to left, top, right and bottom in turn. For "1mm,,2mm" the left distance becomes
    // 1 mm and the right one 2 mm, while top and bottom keep their defaults. Members beyond the
    // fourth are ignored.
    for (size_t i = 0; i < std::min(insets.size(), std::size(targets)); ++i) {
      if (insets[i]) *targets[i] = *insets[i];
    }
  }
  if (const auto css = element.Value(at_style))
    box.style = std::make_unique<NVmlStyle>(ParseStyle(*css));
  // Without a w:txbxContent child, `contents` stays null, which sets a box with no text content
  // apart from one whose content is empty.
  if (const xml::Element* content = element.Child(w_txbxContent)) {
    box.contents = std::make_unique<wml::WmlContents>(wml::ReadContents(*content, part));
  }
  return box;
}

// Writes each field together with its bit in `present`, which is what tells a stated value from a
// default. A missing attribute or an unlisted name changes neither. Bits set before, such as the
// one for the anchor lock, stay as they are.
void ReadWrap(const xml::Element& element, NVmlOrvAnchorInfo& info) {
  if (const auto mode = element.Enum(at_type, kWrapModes)) {
    info.wrapMode = *mode;
    info.present.set(static_cast<size_t>(AnchorMasker::WrapMode));
  }
  if (const auto side = element.Enum(at_side, kWrapSides)) {
    info.wrapSide = *side;
    info.present.set(static_cast<size_t>(AnchorMasker::WrapSide));
  }
  if (const auto x = element.Enum(at_anchorx, kAnchorX)) {
    info.horiRel = *x;
    info.present.set(static_cast<size_t>(AnchorMasker::HoriRel));
  }
  if (const auto y = element.Enum(at_anchory, kAnchorY)) {
    info.verRel = *y;
    info.present.set(static_cast<size_t>(AnchorMasker::VerRel));
  }
}

// Fills the object from the element alone. `linkStr` is left empty here, since the target is known
// only after the link has been resolved.
std::unique_ptr<NVmlOleData> ReadOleObject(const xml::Element& element) {
  auto ole = std::make_unique<NVmlOleData>();
  // The comparison is also false when there is no `Type`, so such an object counts as embedded and
  // not as a link.
  ole->isLink = element.Value(at_Type) == "Link";
  ole->progId = Text(element, at_ProgID);
  ole->shapeId = Text(element, at_ShapeID);
  ole->drawAspect = Text(element, at_DrawAspect);
  ole->objectId = Text(element, at_ObjectID);
  ole->relationshipId = Text(element, r_id);
  // Every other value, and a missing attribute, leaves the mode at its default, OnCall.
  if (element.Value(at_UpdateMode) == "Always") ole->updateMode = VmlOleUpdateMode::Always;
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case o_LinkType:
        ole->linkType = Lookup(kLinkTypes, child.Text()).value_or(VmlOleLinkType::None);
        break;
      case o_LockedField: ole->locked = ParseBool(child.Text()).value_or(false); break;
      case o_FieldCodes: ole->fieldCodes = FromUtf8(child.Text()); break;
      default: break;
    }
  }
  return ole;
}

std::unique_ptr<NVmlCtrolData> ReadControl(const xml::Element& element) {
  auto control = std::make_unique<NVmlCtrolData>();
  control->name = Text(element, w_name);
  control->shapeId = Text(element, w_shapeid);
  control->relationshipId = Text(element, r_id);
  return control;
}

}  // namespace

/// Has the model's fields to itself.
class ShapeReader {
 public:
  // Keeps a reference to the part and no copy, so the part must outlive the reader.
  explicit ShapeReader(const lum::Part& part) : m_part(part) {}

  std::shared_ptr<NVmlShape> Read(const xml::Element& element) const;

 private:
  /// Gives the shape's `type` as written.
  std::string_view ReadAttributes(const xml::Element& element, NVmlShape& shape) const;
  void ReadChild(const xml::Element& child, NVmlShape& shape) const;
  void ResolveType(std::string_view reference, NVmlShape& shape) const;
  std::shared_ptr<const NVmlShapeStyle> ParseShapeStyle(std::string_view css) const;

  // Const, and so are the reader's methods, yet reading still changes the part's shape type table,
  // which GetVmlShapeTypes hands out for writing. Results therefore depend on the order in which
  // shapes are read.
  const lum::Part& m_part;
};

// Gives null for an element that is no shape, which callers use as the test. The attributes must
// be read before the children, because ReadChild fills the gaps of a fill, stroke or path from
// what the attributes left in the shape. `typeRef` is resolved only after both.
std::shared_ptr<NVmlShape> ShapeReader::Read(const xml::Element& element) const {
  const auto catalog = Lookup(kCatalogs, element.GetToken());
  if (!catalog) return nullptr;
  auto shape = std::make_shared<NVmlShape>(*catalog);
  const std::string_view typeRef = ReadAttributes(element, *shape);
  xml::ForEachChosenChild(element, m_part,
                          [&](const xml::Element& child) { ReadChild(child, *shape); });
  if (*catalog == ShapeCatalog::ShapeType) {
    // A shape type takes no type of its own: references go one level deep.
    if (!shape->m_id.empty()) {
      // The first type with an id keeps it: try_emplace leaves an existing entry alone, so a later
      // type with the same id is returned to the caller but never found by reference. A type
      // without an id isn't entered, as no shape could name it. The table and the caller share
      // ownership of the shape.
      m_part.GetVmlShapeTypes().byId.try_emplace(ToUtf8(shape->m_id), shape);
    }
  } else {
    ResolveType(typeRef, *shape);
  }
  return shape;
}

// Links the shape to a type that has been read already. "#_x0000_t75" loses its "#" and is looked
// up as "_x0000_t75". When the reference is empty or unknown, the shape simply stays without a
// type, and it isn't tried again later.
void ShapeReader::ResolveType(std::string_view reference, NVmlShape& shape) const {
  if (reference.starts_with('#')) reference.remove_prefix(1);
  if (reference.empty()) return;
  // The keys were stored as UTF-8, so the attribute's text can be compared as it is, without
  // conversion.
  const auto& types = m_part.GetVmlShapeTypes().byId;
  if (const auto found = types.find(reference); found != types.end()) {
    shape.m_shapeType = found->second;
  }
}

// A cache with one entry: a run of shapes with the same style text is parsed once and shares one
// object. The texts A, A, B, A are parsed three times, as B pushes A out. The style is const
// because several shapes may hold it, and a change through one would show in all of them.
std::shared_ptr<const NVmlShapeStyle> ShapeReader::ParseShapeStyle(std::string_view css) const {
  NVmlShapeTypes& part = m_part.GetVmlShapeTypes();
  // The null test forces a parse on first use, whatever `lastCss` holds then, so the result is
  // never null.
  if (!part.lastStyle || part.lastCss != css) {
    part.lastStyle = std::make_shared<const NVmlShapeStyle>(ParseStyle(css));
    part.lastCss = css;
  }
  return part.lastStyle;
}

std::string_view ShapeReader::ReadAttributes(const xml::Element& element, NVmlShape& shape) const {
  NVmlAttributes& own = shape.m_attributes;
  // Writes the field and marks it as present in one step, so the two can't drift apart. When the
  // value didn't parse, neither happens and the field keeps its default.
  const auto set = [&](ShapeMasker masker, auto& field, auto value) {
    if (!value) return;
    field = *value;
    own.present.set(static_cast<size_t>(masker));
  };
  // A view of the attribute's text and no copy, so it may be used only while the element is alive.
  std::string_view typeRef;
  // The fill and stroke that the shape's own attributes state, which its child elements refine.
  std::optional<bool> filled;
  std::optional<VmlColor> fillColor;
  std::optional<bool> stroked;
  std::optional<VmlColor> strokeColor;
  std::optional<std::string_view> weight;

  // One bit for each slot. An attribute that comes again is skipped even if the first one couldn't
  // be parsed, because the bit is set before the value is read.
  std::bitset<ShapeAttributeNames::kNames.size()> seen;
  for (const xml::Attribute& attribute : element.Attributes()) {
    const std::optional<size_t> slot = ShapeAttributeNames::SlotOf(attribute.token);
    if (!slot || seen.test(*slot)) continue;
    seen.set(*slot);
    const std::string_view value = attribute.Value();
    switch (attribute.token) {
      case o_allowincell: set(ShapeMasker::AllowInCell, own.allowInCell, ParseBool(value)); break;
      case o_allowoverlap:
        set(ShapeMasker::AllowOverlap, own.allowOverlap, ParseBool(value));
        break;
      case o_hr: set(ShapeMasker::Horizontal, own.horizontal, ParseBool(value)); break;
      case o_hralign: set(ShapeMasker::HorAlign, own.horAlign, Lookup(kHorAligns, value)); break;
      case o_hrnoshade: set(ShapeMasker::HorNoShade, own.horNoShade, ParseBool(value)); break;
      case o_hrpct: set(ShapeMasker::HorPercentage, own.horPercentage, ParseInt(value)); break;
      case o_hrstd: set(ShapeMasker::HorStandard, own.horStandard, ParseBool(value)); break;
      // The text is wrapped in an optional only because `set` tests for a value. The test then
      // always succeeds, so an empty href counts as present too.
      case at_href: set(ShapeMasker::Href, own.href, std::optional(FromUtf8(value))); break;
      case at_title: set(ShapeMasker::Title, own.title, std::optional(FromUtf8(value))); break;
      case o_insetmode:
        set(ShapeMasker::InsetMode, own.insetMode, Lookup(kInsetModes, value));
        break;
      case o_spt: set(ShapeMasker::Spt, own.spt, ParseInt(value)); break;
      case at_points:
        set(ShapeMasker::Points, own.points, std::optional(ParsePointList(value)));
        break;
      case o_button: set(ShapeMasker::Button, own.button, ParseBool(value)); break;
      case o_gfxdata: set(ShapeMasker::GfxData, own.gfxData, std::optional(FromUtf8(value))); break;
      case at_editas: set(ShapeMasker::EditAs, own.editAs, Lookup(kEditAs, value)); break;
      case at_id: shape.m_id = FromUtf8(value); break;
      case o_spid: shape.m_spid = FromUtf8(value); break;
      case at_type: typeRef = value; break;
      case at_style: shape.m_style = ParseShapeStyle(value); break;
      case at_from: shape.EditExtras().from = ParsePoint(value); break;
      case at_to: shape.EditExtras().to = ParsePoint(value); break;
      case at_coordorigin: shape.EditExtras().coordOrigin = ParsePoint(value); break;
      case at_coordsize: shape.EditExtras().coordSize = ParsePoint(value); break;
      case at_wrapcoords: shape.EditExtras().wrapCoordinates = ParsePointList(value); break;
      case at_alt: shape.EditExtras().alt = FromUtf8(value); break;
      case o_bullet: shape.m_isBullet = ParseBool(value).value_or(false); break;
      // The attribute's presence is enough, and its value plays no part, unlike `o_bullet` above.
      case o_ole: shape.m_isOle = true; break;
      case at_spidmax:
        if (const auto number = xml::ParseInteger(value)) {
          shape.EditExtras().spidMax = Saturate<uint32_t>(*number);
        }
        break;
      case at_adj:
        // A member without a value is stored as 0 and not dropped, because adjustments are known
        // by their position: "10800,,5400" gives 10800, 0, 5400. Only the number is kept, and a
        // unit on it is ignored.
        for (const auto& adjustment : ParseLengthList(value)) {
          shape.EditExtras().adjustments.push_back(adjustment ? Saturate<int32_t>(adjustment->value)
                                                              : 0);
        }
        break;
      // Sets the commands alone and leaves the other members without values. A v:path child may
      // later supply those and keep these commands.
      case at_path: Keep(shape.EditExtras().path, {FromUtf8(value)}); break;
      case at_filled: filled = ParseBool(value); break;
      case at_fillcolor: fillColor = ParseColor(value); break;
      case at_stroked: stroked = ParseBool(value); break;
      case at_strokecolor: strokeColor = ParseColor(value); break;
      case at_strokeweight: weight = value; break;
      default: break;
    }
  }
  // Follows the final state of the id, so an empty id attribute counts as no id.
  own.present.set(static_cast<size_t>(ShapeMasker::Id), !shape.m_id.empty());
  // Built after the loop because Keep replaces the whole record and the two attributes may come in
  // either order. With neither value there is no record at all, which differs from a fill that
  // says nothing.
  if (filled || fillColor) Keep(shape.EditExtras().fill, {.on = filled, .color = fillColor});
  // The weight counts here as soon as the attribute is there, since it is parsed only below. An
  // unreadable strokeweight thus still makes a stroke, with no weight, while an unreadable
  // strokecolor alone makes none.
  if (stroked || strokeColor || weight) {
    Keep(shape.EditExtras().stroke, {.on = stroked,
                                     .color = strokeColor,
                                     .weight = weight ? ParseLength(*weight) : std::nullopt});
  }
  return typeRef;
}

void ShapeReader::ReadChild(const xml::Element& child, NVmlShape& shape) const {
  switch (child.GetToken()) {
    case v_fill: {
      NVmlFill fill = ReadFill(child);
      std::unique_ptr<NVmlFill>& own = shape.EditExtras().fill;
      // The element wins and the attributes fill its gaps: fillcolor="red" with a v:fill that
      // states only type="gradient" gives a gradient that starts from red. This must happen before
      // Keep, which overwrites `own`. Just these two members are carried over, as the attributes
      // can state no others.
      if (own) {
        if (!fill.on) fill.on = own->on;
        if (!fill.color) fill.color = own->color;
      }
      Keep(own, std::move(fill));
      break;
    }
    case v_stroke: {
      NVmlStroke stroke = ReadStroke(child);
      std::unique_ptr<NVmlStroke>& own = shape.EditExtras().stroke;
      // The same merge as for the fill, with the weight as a third member that the attributes can
      // state.
      if (own) {
        if (!stroke.on) stroke.on = own->on;
        if (!stroke.color) stroke.color = own->color;
        if (!stroke.weight) stroke.weight = own->weight;
      }
      Keep(own, std::move(stroke));
      break;
    }
    case v_shadow: Keep(shape.EditExtras().shadow, ReadShadow(child)); break;
    case v_textpath: Keep(shape.EditExtras().textPath, ReadTextPath(child)); break;
    case v_imagedata: Keep(shape.EditExtras().imageData, ReadImageData(child)); break;
    case v_path: {
      NVmlPath path = ReadPath(child);
      std::unique_ptr<NVmlPath>& own = shape.EditExtras().path;
      // Rescues the commands of the shape's `path` attribute when the element has none of its own,
      // for instance when it only gives a text box rectangle. It has to come before Keep, which
      // replaces the old record.
      if (path.commands.empty() && own) path.commands = std::move(own->commands);
      Keep(own, std::move(path));
      break;
    }
    case v_formulas: {
      // Starts from an empty record, so a second v:formulas replaces the first one's equations.
      // Handles, further down, are added to those already there.
      NVmlFormulas& formulas = Keep(shape.EditExtras().formulas, {});
      for (const xml::Element& formula : child) {
        // Formulas refer to each other by number, as in "@0", so one without an `eqn` is still
        // stored, as an empty string, to keep the numbers of those after it.
        if (formula.GetToken() == v_f) formulas.equations.push_back(Text(formula, at_eqn));
      }
      break;
    }
    case v_handles:
      for (const xml::Element& handle : child) {
        if (handle.GetToken() != v_h) continue;
        shape.EditExtras().handles.push_back({Text(handle, at_position), Text(handle, at_xrange),
                                              Text(handle, at_yrange), Text(handle, at_polar)});
      }
      break;
    case o_lock: Keep(shape.EditExtras().lock, ReadLock(child)); break;
    case o_extrusion: Keep(shape.EditExtras().extrusion, {Bool(child, at_on)}); break;
    case o_callout: Keep(shape.EditExtras().callout, {Bool(child, at_on)}); break;
    case o_skew:
      Keep(shape.EditExtras().skew,
           {Bool(child, at_on), Text(child, at_offset), Text(child, at_matrix)});
      break;
    case v_textbox: Keep(shape.m_textBox, ReadTextBox(child, m_part)); break;
    case w10_wrap: ReadWrap(child, Edit(shape.m_anchorInfo)); break;
    case w10_anchorlock: {
      // Edit and not Keep, so the lock and the wrapping end up in the same record whichever
      // element comes first.
      NVmlOrvAnchorInfo& info = Edit(shape.m_anchorInfo);
      info.locked = true;
      info.present.set(static_cast<size_t>(AnchorMasker::Locked));
      break;
    }
    default:
      // Only a group takes nested shapes, through the same Read, so groups can nest to any depth.
      // Elements that are no shape come back as null and are dropped. A shape type inside a group
      // is entered in the part's table and also becomes a child.
      if (shape.IsGroup()) {
        if (auto inner = Read(child)) shape.m_children.push_back(std::move(inner));
      }
  }
}

// Keeps the items in file order, which also lets a v:shapetype written ahead of its shapes be
// found by them. The types become items of the picture as well. The result is never null, but it
// has no items if nothing was recognized.
std::unique_ptr<NVmlPicture> ReadVmlPicture(const xml::Element& element, const lum::Part& part) {
  auto picture = std::make_unique<NVmlPicture>();
  const ShapeReader reader(part);
  xml::ForEachChosenChild(element, part, [&](const xml::Element& child) {
    switch (child.GetToken()) {
      case o_OLEObject: picture->Add(NVmlPictureData(ReadOleObject(child))); break;
      case w_control: picture->Add(NVmlPictureData(ReadControl(child))); break;
      default:
        // Null means that the element is no shape, and it then leaves no item behind.
        if (auto shape = reader.Read(child)) picture->Add(NVmlPictureData(std::move(shape)));
    }
  });
  return picture;
}

// For a shape that stands outside a picture. Null if the element is no shape, so the caller has to
// check.
std::shared_ptr<NVmlShape> ReadVmlShape(const xml::Element& element, const lum::Part& part) {
  return ShapeReader(part).Read(element);
}

std::shared_ptr<NVmlShapeLayout> ReadShapeLayout(const xml::Element& element) {
  auto layout = std::make_shared<NVmlShapeLayout>();
  for (const xml::Element& child : element) {
    switch (child.GetToken()) {
      case o_idmap: {
        const std::string_view data = child.Value(at_data).value_or("");
        size_t start = 0;
        // Splits at commas and at spaces: "1,2 5" gives 1, 2 and 5. Pieces that aren't integers
        // are left out.
        while (start < data.size()) {
          size_t end = data.find_first_of(", ", start);
          if (end == std::string_view::npos) end = data.size();
          if (const auto id = xml::ParseInteger(data.substr(start, end - start))) {
            layout->idMap.push_back(Saturate<uint32_t>(*id));
          }
          // Steps over the separator. After the last piece this goes one past the size, which is
          // why the loop tests with "less than".
          start = end + 1;
        }
      } break;
      case o_regrouptable:
        for (const xml::Element& entry : child) {
          const auto fresh = entry.Int64(at_new), old = entry.Int64(at_old);
          // An entry counts only with both numbers, as half a pair maps nothing. The new id goes
          // first in the pair, the old one second.
          if (entry.GetToken() == o_entry && fresh && old) {
            layout->regroupTable.emplace_back(Saturate<uint32_t>(*fresh), Saturate<uint32_t>(*old));
          }
        }
        break;
      case o_rules:
        for (const xml::Element& rule : child) {
          if (rule.GetToken() != o_r) continue;
          // Filled by position in the order id, type, idRef, how. All four are strings, so the
          // compiler wouldn't notice a swap.
          layout->rules.push_back(
              {Text(rule, at_id), Text(rule, at_type), Text(rule, at_idref), Text(rule, at_how)});
        }
        break;
      default: break;
    }
  }
  return layout;
}

}  // namespace inlet::vml
