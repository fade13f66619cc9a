// The host's codes for the enumerations of run properties.
#pragma once

#include "platform/host/properties/run.h"
#include "platform/lum/wml/properties/run_pr.h"

namespace inlet {

int32_t MapUnderlineStyle(wml::UnderlineStyle style);
wml::ColorRef MapHighlightColor(wml::HighlightColor color);
run::FontHint MapFontHint(wml::FontHint hint);
run::VerticalAlignment MapVerticalAlignment(wml::VerticalAlignment alignment);
run::EmphasisMark MapEmphasisMark(wml::EmphasisMark mark);
int32_t MapLigatures(wml::Ligatures ligatures);

/// The kind of layout in the low byte; above it the brackets, then whether the text is compressed.
uint32_t PackEastAsianLayout(const wml::EastAsianLayout& layout);

}  // namespace inlet
