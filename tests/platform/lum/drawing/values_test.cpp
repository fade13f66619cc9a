#include <gtest/gtest.h>

#include "platform/lum/drawing/color_helper.h"
#include "platform/lum/drawing/scheme_colors.h"
#include "platform/lum/drawing/shape_effects.h"

namespace inlet::drawing {
namespace {

using enum TransformOperation;

uint32_t Resolve(const Color& color, const SchemeColorInterpreter& interpreter = {}) {
  return ColorHelper::pack(color.toRgb(interpreter));
}

TEST(DrawingColor, ResolvesEachKindAndAppliesTransformsInOrder) {
  const Color::Rgb red{0xFF0000}, blue{0x4F81BD};
  const std::pair<Color, uint32_t> cases[] = {
      {{}, 0x000000},
      {{Color::Crgb{100000, 21586, 0}}, 0xFF8000},
      {{Color::Hsl{PositiveFixedAngle(300 * kDegree), 1, 0.25}}, 0x800080},
      {{Color::System{SystemColor::Window, 0x123456}}, 0xFFFFFF},
      {{PresetColor{189}}, 0x9ACD32},
      {{blue, {{LumMod, 0.6}, {LumOff, 0.4}}}, 0x95B3D7},
      {{red, {{LumOff, 0.5}, {LumMod, 0.2}}}, 0x333333},
      {{red, {{Complement}}}, 0x00FFFF},
      {{red, {{HueOff, -120 * kDegree}}}, 0x0000FF},
      {{red, {{SatMod, 0.5}}}, 0xBF4040},
      {{red, {{Shade, 0.5}}}, 0xBC0000},
      {{red, {{Tint, 0.5}}}, 0xFFBCBC},
      {{red, {{Inverse}, {GreenMod, 0}, {RedOff, 2}}}, 0xFF00FF},
      {{red, {{Gray}}}, 0x363636}};
  for (const auto& [color, rgb] : cases) EXPECT_EQ(Resolve(color), rgb) << std::hex << rgb;
  EXPECT_EQ((Color{red, {{Alpha, 0.5}, {AlphaMod, 0.5}, {Lum, 1}}}).toRgb({}).alpha, 0.25);
}

TEST(DrawingColor, AThemeColorThatNamesItselfStillResolves) {
  const SchemeColorInterpreter interpreter({Color{SchemeColor::Text1, {{Inverse}}}}, {});
  EXPECT_EQ(Resolve({SchemeColor::Text1}, interpreter), 0xFFFFFFu);
  EXPECT_EQ(Resolve({SchemeColor{-1}}, interpreter), 0u);
}

TEST(DrawingEffects, CompareByKindAndWithinATolerance) {
  EXPECT_EQ(Effect(AlphaModulateFixedEffect{0.5}), Effect(AlphaModulateFixedEffect{0.5000005}));
  EXPECT_NE(Effect(AlphaModulateFixedEffect{0.5}), Effect(AlphaModulateFixedEffect{0.500002}));
  EXPECT_NE(Effect(AlphaModulateFixedEffect{0.5}), Effect(AlphaReplaceEffect{0.5}));
  EXPECT_NE(OuterShadowEffect{}, OuterShadowEffect{.projection = {.rotateWithShape = false}});
}

TEST(DrawingEffects, AreCopiedDeeply) {
  Fill original;
  original.mutableBlip().effects.push_back(FillOverlayEffect{.fill = Fill::No()});
  Fill copy = original;
  EXPECT_EQ(copy, original);
  std::get<FillOverlayEffect>(copy.mutableBlip().effects[0]).fill.Edit().type = FillType::Group;
  EXPECT_NE(copy, original);
}

TEST(DrawingBoxed, CopiesShareOneValueUntilOneOfThemIsEdited) {
  Boxed<Fill> original = Fill::Solid(Color{Color::Rgb{0xFF0000}});
  Boxed<Fill> copy = original;
  EXPECT_TRUE(copy.IsSharedWith(original));
  copy.Edit().type = FillType::No;
  EXPECT_FALSE(copy.IsSharedWith(original));
  EXPECT_EQ(original->type, FillType::Solid);
  EXPECT_EQ(copy->type, FillType::No);

  Boxed<Fill> empty;
  EXPECT_EQ(empty, Boxed<Fill>{});
  EXPECT_NE(empty, original);
  empty = original;
  original = {};
  EXPECT_FALSE(original);
  EXPECT_EQ(empty->type, FillType::Solid);
}

}  // namespace
}  // namespace inlet::drawing
