#include "platform/lum/dml/presets.h"

#include <algorithm>
#include <span>

#include "platform/os/enum_map.h"

namespace inlet::dml {
namespace {

// In these lists a name's position is its code.

constexpr std::string_view kShapes[] = {
    // clang-format off
    "line", "lineInv", "triangle", "rtTriangle", "rect", "diamond", "parallelogram", "trapezoid",
    "nonIsoscelesTrapezoid", "pentagon", "hexagon", "heptagon", "octagon", "decagon", "dodecagon",
    "star4", "star5", "star6", "star7", "star8", "star10", "star12", "star16", "star24", "star32",
    "roundRect", "round1Rect", "round2SameRect", "round2DiagRect", "snipRoundRect", "snip1Rect",
    "snip2SameRect", "snip2DiagRect", "plaque", "ellipse", "teardrop", "homePlate", "chevron",
    "pieWedge", "pie", "blockArc", "donut", "noSmoking", "rightArrow", "leftArrow", "upArrow",
    "downArrow", "stripedRightArrow", "notchedRightArrow", "bentUpArrow", "leftRightArrow",
    "upDownArrow", "leftUpArrow", "leftRightUpArrow", "quadArrow", "leftArrowCallout",
    "rightArrowCallout", "upArrowCallout", "downArrowCallout", "leftRightArrowCallout",
    "upDownArrowCallout", "quadArrowCallout", "bentArrow", "uturnArrow", "circularArrow",
    "leftCircularArrow", "leftRightCircularArrow", "curvedRightArrow", "curvedLeftArrow",
    "curvedUpArrow", "curvedDownArrow", "swooshArrow", "cube", "can", "lightningBolt", "heart",
    "sun", "moon", "smileyFace", "irregularSeal1", "irregularSeal2", "foldedCorner", "bevel",
    "frame", "halfFrame", "corner", "diagStripe", "chord", "arc", "leftBracket", "rightBracket",
    "leftBrace", "rightBrace", "bracketPair", "bracePair", "straightConnector1", "bentConnector2",
    "bentConnector3", "bentConnector4", "bentConnector5", "curvedConnector2", "curvedConnector3",
    "curvedConnector4", "curvedConnector5", "callout1", "callout2", "callout3", "accentCallout1",
    "accentCallout2", "accentCallout3", "borderCallout1", "borderCallout2", "borderCallout3",
    "accentBorderCallout1", "accentBorderCallout2", "accentBorderCallout3", "wedgeRectCallout",
    "wedgeRoundRectCallout", "wedgeEllipseCallout", "cloudCallout", "cloud", "ribbon", "ribbon2",
    "ellipseRibbon", "ellipseRibbon2", "leftRightRibbon", "verticalScroll", "horizontalScroll",
    "wave", "doubleWave", "plus", "flowChartProcess", "flowChartDecision", "flowChartInputOutput",
    "flowChartPredefinedProcess", "flowChartInternalStorage", "flowChartDocument",
    "flowChartMultidocument", "flowChartTerminator", "flowChartPreparation", "flowChartManualInput",
    "flowChartManualOperation", "flowChartConnector", "flowChartPunchedCard",
    "flowChartPunchedTape", "flowChartSummingJunction", "flowChartOr", "flowChartCollate",
    "flowChartSort", "flowChartExtract", "flowChartMerge", "flowChartOfflineStorage",
    "flowChartOnlineStorage", "flowChartMagneticTape", "flowChartMagneticDisk",
    "flowChartMagneticDrum", "flowChartDisplay", "flowChartDelay", "flowChartAlternateProcess",
    "flowChartOffpageConnector", "actionButtonBlank", "actionButtonHome", "actionButtonHelp",
    "actionButtonInformation", "actionButtonForwardNext", "actionButtonBackPrevious",
    "actionButtonEnd", "actionButtonBeginning", "actionButtonReturn", "actionButtonDocument",
    "actionButtonSound", "actionButtonMovie", "gear6", "gear9", "funnel", "mathPlus", "mathMinus",
    "mathMultiply", "mathDivide", "mathEqual", "mathNotEqual", "cornerTabs", "squareTabs",
    "plaqueTabs", "chartX", "chartStar", "chartPlus",
    // clang-format on
};

constexpr std::string_view kTextWarps[] = {
    // clang-format off
    "textArchDown", "textArchDownPour", "textArchUp", "textArchUpPour", "textButton",
    "textButtonPour", "textCanDown", "textCanUp", "textCascadeDown", "textCascadeUp", "textChevron",
    "textChevronInverted", "textCircle", "textCirclePour", "textCurveDown", "textCurveUp",
    "textDeflate", "textDeflateBottom", "textDeflateInflate", "textDeflateInflateDeflate",
    "textDeflateTop", "textDoubleWave1", "textFadeDown", "textFadeLeft", "textFadeRight",
    "textFadeUp", "textInflate", "textInflateBottom", "textInflateTop", "textNoShape",
    "textRingInside", "textRingOutside", "textSlantDown", "textSlantUp", "textStop", "textTriangle",
    "textTriangleInverted", "textWave1", "textWave2", "textWave4", "textPlain",
    // clang-format on
};

constexpr std::string_view kCameras[] = {
    // clang-format off
    "legacyObliqueTopLeft", "legacyObliqueTop", "legacyObliqueTopRight", "legacyObliqueLeft",
    "legacyObliqueFront", "legacyObliqueRight", "legacyObliqueBottomLeft", "legacyObliqueBottom",
    "legacyObliqueBottomRight", "legacyPerspectiveTopLeft", "legacyPerspectiveTop",
    "legacyPerspectiveTopRight", "legacyPerspectiveLeft", "legacyPerspectiveFront",
    "legacyPerspectiveRight", "legacyPerspectiveBottomLeft", "legacyPerspectiveBottom",
    "legacyPerspectiveBottomRight", "orthographicFront", "isometricTopUp", "isometricTopDown",
    "isometricBottomUp", "isometricBottomDown", "isometricLeftUp", "isometricLeftDown",
    "isometricRightUp", "isometricRightDown", "isometricOffAxis1Left", "isometricOffAxis1Right",
    "isometricOffAxis1Top", "isometricOffAxis2Left", "isometricOffAxis2Right",
    "isometricOffAxis2Top", "isometricOffAxis3Left", "isometricOffAxis3Right",
    "isometricOffAxis3Bottom", "isometricOffAxis4Left", "isometricOffAxis4Right",
    "isometricOffAxis4Bottom", "obliqueTopLeft", "obliqueTop", "obliqueTopRight", "obliqueLeft",
    "obliqueRight", "obliqueBottomLeft", "obliqueBottom", "obliqueBottomRight", "perspectiveFront",
    "perspectiveLeft", "perspectiveRight", "perspectiveAbove", "perspectiveBelow",
    "perspectiveAboveLeftFacing", "perspectiveAboveRightFacing", "perspectiveContrastingLeftFacing",
    "perspectiveContrastingRightFacing", "perspectiveHeroicLeftFacing",
    "perspectiveHeroicRightFacing", "perspectiveHeroicExtremeLeftFacing",
    "perspectiveHeroicExtremeRightFacing", "perspectiveRelaxed", "perspectiveRelaxedModerately",
    // clang-format on
};

constexpr std::string_view kLightRigs[] = {
    // clang-format off
    "legacyFlat1", "legacyFlat2", "legacyFlat3", "legacyFlat4", "legacyNormal1", "legacyNormal2",
    "legacyNormal3", "legacyNormal4", "legacyHarsh1", "legacyHarsh2", "legacyHarsh3",
    "legacyHarsh4", "threePt", "balanced", "soft", "harsh", "flood", "contrasting", "morning",
    "sunrise", "sunset", "chilly", "freezing", "flat", "twoPt", "glow", "brightRoom",
    // clang-format on
};

constexpr std::string_view kLightDirections[] = {
    // clang-format off
    "tl", "t", "tr", "l", "r", "bl", "b", "br",
    // clang-format on
};

constexpr std::string_view kBevels[] = {
    // clang-format off
    "angle", "artDeco", "circle", "convex", "coolSlant", "cross", "divot", "hardEdge",
    "relaxedInset", "riblet", "slope", "softRound",
    // clang-format on
};

constexpr std::string_view kMaterials[] = {
    // clang-format off
    "clear", "dkEdge", "flat", "legacyMatte", "legacyMetal", "legacyPlastic", "legacyWireframe",
    "matte", "metal", "plastic", "powder", "softEdge", "softmetal", "translucentPowder",
    "warmMatte", "none",
    // clang-format on
};

constexpr std::string_view kAlignments[] = {
    // clang-format off
    "tl", "t", "tr", "l", "ctr", "r", "bl", "b", "br",
    // clang-format on
};

constexpr NameMap<uint8_t> kHatchStyles{
    // clang-format off
    {"horz", 0}, {"vert", 1}, {"cross", 4}, {"diagCross", 5}, {"pct5", 6}, {"pct10", 7},
    {"pct20", 8}, {"pct25", 9}, {"pct30", 10}, {"pct40", 11}, {"pct50", 12}, {"pct60", 13},
    {"pct70", 14}, {"pct75", 15}, {"pct80", 16}, {"pct90", 17}, {"ltDnDiag", 18}, {"ltUpDiag", 19},
    {"dkDnDiag", 20}, {"dkUpDiag", 21}, {"wdDnDiag", 22}, {"wdUpDiag", 23}, {"ltVert", 24},
    {"ltHorz", 25}, {"narVert", 26}, {"narHorz", 27}, {"dkVert", 28}, {"dkHorz", 29},
    {"dashDnDiag", 30}, {"dashUpDiag", 31}, {"dashHorz", 32}, {"dashVert", 33}, {"smConfetti", 34},
    {"lgConfetti", 35}, {"zigZag", 36}, {"wave", 37}, {"diagBrick", 38}, {"horzBrick", 39},
    {"weave", 40}, {"plaid", 41}, {"divot", 42}, {"dotGrid", 43}, {"dotDmnd", 44}, {"shingle", 45},
    {"trellis", 46}, {"sphere", 47}, {"smGrid", 48}, {"smCheck", 49}, {"lgCheck", 50},
    {"openDmnd", 51}, {"solidDmnd", 52}, {"dnDiag", 53}, {"upDiag", 54}, {"lgGrid", 55},
    // clang-format on
};

template <class Code>
std::optional<Code> Find(std::span<const std::string_view> names, std::string_view name,
                         Code first = {}) {
  const auto found = std::find(names.begin(), names.end(), name);
  if (found == names.end()) return std::nullopt;
  return static_cast<Code>(static_cast<int>(first) + (found - names.begin()));
}

}  // namespace

using namespace drawing;

PresetShapeType MapPresetGeometry(std::string_view name) {
  return Find<PresetShapeType>(kShapes, name).value_or(PresetShapeType::Rectangle);
}

PresetShapeType MapTextWarp(std::string_view name) {
  return Find(kTextWarps, name, PresetShapeType::FirstTextWarp)
      .value_or(PresetShapeType::TextPlain);
}

PresetPattern MapPresetPattern(std::string_view name) {
  const auto style = Lookup(kHatchStyles, name);
  return style ? PresetPattern{*style} : PresetPattern::Percent5;
}

std::optional<RectangleAlignment> MapRectAlignment(std::string_view name) {
  return Find<RectangleAlignment>(kAlignments, name);
}

std::optional<PresetCameraType> MapCameraPreset(std::string_view name) {
  return Find<PresetCameraType>(kCameras, name);
}

std::optional<LightRigType> MapLightRig(std::string_view name) {
  return Find<LightRigType>(kLightRigs, name);
}

std::optional<LightRigDirection> MapLightDirection(std::string_view name) {
  return Find<LightRigDirection>(kLightDirections, name);
}

std::optional<BevelType> MapBevelPreset(std::string_view name) {
  return Find<BevelType>(kBevels, name);
}

std::optional<PresetMaterialType> MapPresetMaterial(std::string_view name) {
  return Find<PresetMaterialType>(kMaterials, name);
}

}  // namespace inlet::dml
