/*
 * Rewrites number text by eating a view from the front: the Take helpers remove what they return,
 * so the loops move on with each call. A placeholder becomes one character, and its place is noted
 * for its level.
 */
#include "formatting/lists/level_text.h"

#include "platform/os/saturate.h"

namespace inlet {
namespace {

constexpr size_t kPlaceholderLength = 2;

/// Every list that derives from a definition copies the text.
constexpr size_t kMaxLevelTextLength = 1024;

/// Takes a placeholder off the front of `text` and gives its level.
std::optional<size_t> TakePlaceholder(WStrView& text) {
  if (text.size() < kPlaceholderLength || text[0] != u'%' || text[1] < u'1' || text[1] > u'9') {
    return std::nullopt;
  }
  const size_t level = text[1] - u'1';
  text.remove_prefix(kPlaceholderLength);
  return level;
}

char16_t TakeCharacter(WStrView& text) {
  const char16_t first = text.front();
  text.remove_prefix(1);
  return first;
}

/// 0 when there are no digits.
int32_t TakeNumber(WStrView& text) {
  int32_t number = 0;
  while (!text.empty() && text.front() >= u'0' && text.front() <= u'9') {
    // The product is formed in 64 bits and clamped at each digit, so a long run of digits stops at
    // the largest int32_t and is still consumed whole.
    number = Saturate<int32_t>(int64_t{number} * 10 + (TakeCharacter(text) - u'0'));
  }
  return number;
}

// Stores the level's index plus one as a character, and its position counted from 1: "%1.%2."
// gives positions 1 and 3. A position above 255 is not recorded, though the character is still
// added.
void AppendPlaceholder(size_t level, LevelText& result) {
  result.text += static_cast<char16_t>(level + 1);
  if (std::in_range<uint8_t>(result.text.size())) result.positions[level] = result.text.size();
}

}  // namespace

LevelText ConvertLevelText(WStrView text) {
  LevelText result;
  while (!text.empty() && result.text.size() < kMaxLevelTextLength) {
    if (const auto level = TakePlaceholder(text)) {
      AppendPlaceholder(*level, result);
    } else {
      result.text += TakeCharacter(text);
    }
  }
  return result;
}

void ParseNumberingChangeText(WStrView original, NumberingRevision& revision) {
  std::optional<size_t> level;
  size_t fieldCount = 0;
  while (!original.empty()) {
    if (const auto placeholder = TakePlaceholder(original)) {
      AppendPlaceholder(*placeholder, revision.text);
      level = placeholder;
      fieldCount = 0;
    } else if (const char16_t character = TakeCharacter(original); character != u':') {
      revision.text.text += character;
    } else {
      // In "%1:3:0:." the first colon yields number 3, the second format 0, and the third finds no
      // digits and is ignored as a third field; "." is then text.
      const int32_t value = TakeNumber(original);
      if (level && fieldCount == 0) revision.numbers[*level] = value;
      if (level && fieldCount == 1) revision.formats[*level] = Saturate<uint8_t>(value);
      ++fieldCount;
    }
  }
}

}  // namespace inlet
