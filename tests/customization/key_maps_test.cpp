/*
 * Checks how the key maps of a customizations part reach the host in two modes. By default a key
 * bound to a style becomes that style's shortcut key and /keyMaps stays empty; in full mode the
 * bindings are listed there and the styles get no shortcut key. The builders write key maps that
 * refer by name to acd elements, whose Base64 argument holds a style, a size or a text. The
 * feature states that choose the mode are global, so tests set them before the import and reset
 * them when their scope ends.
 */
#include <map>

#include <gmock/gmock.h>

#include "customization/customizations.h"
#include "host/call_gate.h"
#include "support/json_matcher.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

using Keys = std::map<std::string, uint32_t>;

// Maps style names to their shortcut keys. Styles without one are left out, so an empty map means
// that no style was given a key.
Keys ShortcutKeys(const Imported& doc) {
  Keys keys;
  for (const auto& style : SheetOf(doc).GetStyles()) {
    const host::StyleDefinition& definition = style->GetDefinition();
    if (definition.shortcutKey) keys[ToUtf8(definition.name)] = *definition.shortcutKey;
  }
  return keys;
}

std::string Acd(std::string_view name, std::string_view attributes, std::u16string_view argument) {
  return "<wne:acd wne:acdName=\"" + std::string(name) + "\" " + std::string(attributes) +
         " wne:argValue=\"" + Argument(argument) + "\"/>";
}

std::string KeyMap(std::string_view keys, std::string_view content) {
  return "<wne:keymap " + std::string(keys) + ">" + std::string(content) + "</wne:keymap>";
}

std::string AcdKey(std::string_view primary, std::string_view acd) {
  return KeyMap("wne:kcmPrimary=\"" + std::string(primary) + "\"",
                "<wne:acd wne:acdName=\"" + std::string(acd) + "\"/>");
}

/// Styles by index, by name and a character, as a product writes them.
Package StyleKeys() {
  // A style argument begins with 1 and a built-in index in two characters, high part first, or
  // with 2 and the style's name. Here 0x0030 is List Bullet and 0 is Normal. The lengths are
  // explicit because a zero would end the string early, and the literal after \x02 is split
  // because the C of Code would be read as another hex digit. acd1 is defined twice, and the first
  // definition is used.
  const std::string acds =
      Acd("acd7", R"(wne:fciIndexBasedOn="0065")", std::u16string(u"\x01\x00\x30", 3)) +
      Acd("acd2", R"(wne:fciIndexBasedOn="0065")", std::u16string(u"\x01\x00\x00", 3)) +
      Acd("acd1", R"(wne:fciIndexBasedOn="0065")",
          u"\x02"
          u"Code fragment") +
      Acd("acd1", R"(wne:fciIndexBasedOn="0065")",
          u"\x02"
          u"Issue");
  // The last key map has a secondary key but no primary one and is bound in neither mode. The one
  // with a character is bound in full mode but sets no shortcut key.
  const std::string keyMaps =
      AcdKey("0331", "acd7") + AcdKey("034E", "acd2") + AcdKey("0346", "acd1") +
      KeyMap(R"(wne:kcmPrimary="0334")", R"(<wne:wch wne:val="000000A7"/>)") +
      KeyMap(R"(wne:kcmSecondary="0335")", R"(<wne:acd wne:acdName="acd7"/>)");
  const std::string styles = ParagraphStyle("Normal") + ParagraphStyle("List Bullet") +
                             ParagraphStyle("Code fragment") + ParagraphStyle("Issue");
  return WithCustomizations(
      Styled(styles, Para("a")),
      "<wne:keymaps>" + keyMaps + "</wne:keymaps><wne:acds>" + acds + "</wne:acds>");
}

TEST(KeyMaps, SetOnlyTheShortcutKeysOfStylesByDefault) {
  const auto doc = Import(StyleKeys());
  // The low byte of the key stays and the modifiers in the high byte move up: 0x0331 becomes
  // 0x6031, which is 24625. Issue gets no key, since acd1 means Code fragment.
  EXPECT_EQ(ShortcutKeys(doc),
            (Keys{{"List Bullet", 24625}, {"Normal", 24654}, {"Code fragment", 24646}}));
  EXPECT_EQ(doc.Json("/keyMaps"), "[]");
  const auto styles = SheetOf(doc).GetStyles();
  for (size_t i = 0; i < styles.size(); ++i) {
    const auto key = styles[i]->GetDefinition().shortcutKey;
    EXPECT_EQ(doc.Json("/styles/" + std::to_string(i) + "/shortcutKey"),
              key ? std::to_string(*key) : "");
  }
}

TEST(KeyMaps, BindEveryKeyInFullModeAndSetNoShortcutKey) {
  const FullKeyBindings full;
  const auto doc = Import(StyleKeys());
  // The list is sorted by primary key, not in the order of the part, and 255 stands for a missing
  // secondary key. Keys appear as written: 817 is 0x0331, without the shift made for a shortcut
  // key.
  EXPECT_THAT(doc.Json("/keyMaps"), IsJson(R"([
      {'type': 'style', 'primary': 817, 'secondary': 255, 'name': 'List Bullet'},
      {'type': 'character', 'primary': 820, 'secondary': 255, 'name': '§'},
      {'type': 'style', 'primary': 838, 'secondary': 255, 'name': 'Code fragment'},
      {'type': 'style', 'primary': 846, 'secondary': 255, 'name': 'Normal'}])"));
  EXPECT_EQ(ShortcutKeys(doc), Keys{});
}

TEST(KeyMaps, StyleKeysOnlyOverridesFullMode) {
  const FullKeyBindings full;
  // Set while full mode is on, to show that it takes precedence: the three style keys come back
  // and the list is empty.
  lum::SetFeatureState(lum::Feature::StyleKeysOnly, 1);
  const ScopeExit restore([] { lum::SetFeatureState(lum::Feature::StyleKeysOnly, 0); });
  const auto doc = Import(StyleKeys());
  EXPECT_EQ(doc.Json("/keyMaps"), "[]");
  EXPECT_EQ(ShortcutKeys(doc).size(), 3);
}

TEST(KeyMaps, AreBoundInFullOnlyInTheStatesThatAskForIt) {
  const ScopeExit restore([] { lum::SetFeatureState(lum::Feature::FullKeyBindings, 0); });
  // States 1 and 3 turn full mode on; 0 and 2 leave style mode in force.
  for (const int32_t state : {0, 1, 2, 3}) {
    lum::SetFeatureState(lum::Feature::FullKeyBindings, state);
    const bool isFull = state == 1 || state == 3;
    const auto doc = Import(StyleKeys());
    EXPECT_EQ(doc.Json("/keyMaps") != "[]", isFull) << state;
    EXPECT_EQ(ShortcutKeys(doc).size(), isFull ? 0 : 3) << state;
  }
}

/// Commands of every kind on keys 0x0442 to 0x0445, 0x0247 and 0x0231.
Package Commands() {
  // Sizes are stored as two characters, high then low. AAAYAA== decodes to 0 and 24, and 24 half
  // points are 12; AAAeAA== gives 30, and 30 twentieths of a point are 1.5. GAA= holds a single
  // character, too short for a size, so that FontSize is bound without an argument.
  const std::string acds =
      R"(<wne:acd wne:acdName="big" wne:fciIndexBasedOn="0215" wne:argValue="AAAYAA=="/>
         <wne:acd wne:acdName="small" wne:fciIndexBasedOn="0215" wne:argValue="GAA="/>
         <wne:acd wne:acdName="tight" wne:fciBasedOn="Condensed" wne:argValue="AAAeAA=="/>
         <wne:acd wne:acdName="arial" wne:fciIndexBasedOn="0164"
                  wne:argValue="QQByAGkAYQBsAA=="/>)";
  const std::string keyMaps = AcdKey("0442", "big") + AcdKey("0443", "small") +
                              AcdKey("0444", "tight") + AcdKey("0445", "arial") +
                              KeyMap(R"(wne:chmPrimary="0441" wne:kcmPrimary="0247")",
                                     R"(<wne:fci wne:fciIndex="0045" wne:swArg="0001"/>)") +
                              KeyMap(R"(wne:kcmPrimary="0231" wne:kcmSecondary="0032")",
                                     R"(<wne:macro wne:macroName="PROJECT.NEWMACROS.MACRO_MY"/>)");
  return WithCustomizations(
      Package(Para("a")),
      "<wne:keymaps>" + keyMaps + "</wne:keymaps><wne:acds>" + acds + "</wne:acds>");
}

TEST(KeyMaps, GiveCommandsTheirNamesAndArgumentsInFullMode) {
  const FullKeyBindings full;
  // GoBack comes from index 0x0045, which is 69, and its swArg does not appear as an argument. It
  // is bound to the key code 0x0247, or 583, rather than to the character code 0x0441 beside it.
  EXPECT_THAT(Import(Commands()).Json("/keyMaps"), IsJson(R"([
      {'type': 'macro', 'primary': 561, 'secondary': 50, 'name': 'PROJECT.NEWMACROS.MACRO_MY'},
      {'type': 'command', 'primary': 583, 'secondary': 255, 'name': 'GoBack'},
      {'type': 'command', 'primary': 1090, 'secondary': 255, 'name': 'FontSize', 'argument': '12'},
      {'type': 'command', 'primary': 1091, 'secondary': 255, 'name': 'FontSize'},
      {'type': 'command', 'primary': 1092, 'secondary': 255, 'name': 'Condensed',
       'argument': '1.5'},
      {'type': 'font', 'primary': 1093, 'secondary': 255, 'name': 'Arial'}])"));
}

TEST(KeyMaps, BindNoCommandInStyleMode) {
  const auto doc = Import(Commands());
  EXPECT_EQ(doc.Json("/keyMaps"), "[]");
  EXPECT_EQ(ShortcutKeys(doc), Keys{});
}

TEST(KeyMaps, ReadArgumentsAndStyleReferencesAsStored) {
  const FullKeyBindings full;
  // Some rows traced: QQBC decodes to 41 00 42, and the odd 42 is dropped, which leaves A. Four
  // exclamation marks give FF FF FF, so one character FFFF. Expanded takes 7 twentieths of a
  // point, 0.35, and Raised takes 0x0101, 257 half points, 128.5. Index 0x0FF0 finds no style, so
  // the name of command 0x0065, ApplyStyleName, is bound instead.
  const struct {
    std::string attributes;
    std::string argValue;
    std::string binding;  // on key 0x0441, or "" for none
  } cases[] = {
      // Zeros are characters of the argument, and line feeds are no Base64.
      {R"(wne:fciBasedOn="Other")", Argument(std::u16string(u"a\0b", 3)),
       "'type': 'command', 'name': 'Other', 'argument': 'a\\u0000b'"},
      {R"(wne:fciBasedOn="Other")",
       "QQ&#10;BC&#10;AA==", "'type': 'command', 'name': 'Other', 'argument': 'AB'"},
      // A last group that is short is dropped, and so is an odd last byte.
      {R"(wne:fciBasedOn="Other")", "QQBCAA==QQ",
       "'type': 'command', 'name': 'Other', 'argument': 'AB'"},
      {R"(wne:fciBasedOn="Other")", "QQBC", "'type': 'command', 'name': 'Other', 'argument': 'A'"},
      {R"(wne:fciBasedOn="Other")", "QQ", "'type': 'command', 'name': 'Other'"},
      // Letters outside the alphabet are not refused: each stands for all bits set.
      {R"(wne:fciBasedOn="Other")", "!!!!",
       "'type': 'command', 'name': 'Other', 'argument': '\\uffff'"},
      // In full mode a style's name is bound as it is written.
      {R"(wne:fciIndexBasedOn="0065")",
       Argument(u"\x02"
                u"Code,c"),
       "'type': 'style', 'name': 'Code,c'"},
      {R"(wne:fciIndexBasedOn="0065")", Argument(std::u16string(u"\x01\x00\x01", 3)),
       "'type': 'style', 'name': 'heading 1'"},
      // A built-in style that the document lacks, and an argument too short to name one.
      {R"(wne:fciIndexBasedOn="0065")", Argument(std::u16string(u"\x01\x0F\xF0", 3)),
       "'type': 'style', 'name': 'ApplyStyleName'"},
      {R"(wne:fciIndexBasedOn="0065")", Argument(std::u16string(u"\x01\x00", 2)), ""},
      {R"(wne:fciBasedOn="Color")", Argument(u"\x07"),
       "'type': 'command', 'name': 'Color', 'argument': '7'"},
      {R"(wne:fciBasedOn="Expanded")", Argument(std::u16string(u"\x00\x07", 2)),
       "'type': 'command', 'name': 'Expanded', 'argument': '0.35'"},
      {R"(wne:fciBasedOn="Raised")", Argument(std::u16string(u"\x01\x01", 2)),
       "'type': 'command', 'name': 'Raised', 'argument': '128.5'"},
      {R"(wne:fciBasedOn="ApplyAutoTextName")", Argument(u"sig"),
       "'type': 'autoText', 'name': 'sig'"},
      // The name wins over the id, and an id without a name must be known.
      {R"(wne:fciBasedOn="Other" wne:fciIndexBasedOn="0215")", "",
       "'type': 'command', 'name': 'Other'"},
      {R"(wne:fciIndexBasedOn="0215")", "", "'type': 'command', 'name': 'FontSize'"},
      {R"(wne:fciIndexBasedOn="0066")", "", ""},
      {R"(wne:fciIndexBasedOn="10000")", "", ""},
      {R"(wne:fciIndexBasedOn="00x5")", "", ""},
  };
  for (const auto& [attributes, argValue, binding] : cases) {
    const std::string acd =
        R"(<wne:acd wne:acdName="c" )" + attributes + " wne:argValue=\"" + argValue + "\"/>";
    const auto doc = Import(WithCustomizations(
        Styled(ParagraphStyle("heading 1")),
        "<wne:keymaps>" + AcdKey("0441", "c") + "</wne:keymaps><wne:acds>" + acd + "</wne:acds>"));
    const std::string expected =
        binding.empty() ? "[]" : "[{'primary': 1089, 'secondary': 255, " + binding + "}]";
    EXPECT_THAT(doc.Json("/keyMaps"), IsJson(expected)) << attributes << " " << argValue;
  }
}

TEST(KeyMaps, DropWhatTheyCannotBindAndKeepTheFirstOfEachName) {
  const FullKeyBindings full;
  const std::string acds =
      R"(<wne:acd wne:acdName="a" wne:fciBasedOn="First"/>
         <wne:acd wne:acdName="a" wne:fciBasedOn="Second"/>
         <wne:acd wne:fciBasedOn="Nameless"/>)";
  // Key 0x0111 gets First, since the first acd named a wins. These bind nothing: a missing acd, an
  // acd reference without a name, a key of nine digits or with a letter that is no hex digit, a
  // macro without a name, an unknown element and an empty key map.
  const std::string keyMaps =
      AcdKey("0101", "a") + AcdKey("0111", "a") + AcdKey("0102", "missing") +
      KeyMap(R"(wne:kcmPrimary="0103")", "<wne:acd/>") +
      KeyMap(R"(wne:kcmPrimary="00000104")", R"(<wne:wch wne:val="00010041"/>)") +
      KeyMap(R"(wne:kcmPrimary="000000105")", R"(<wne:macro wne:macroName="TooLong"/>)") +
      KeyMap(R"(wne:kcmPrimary="01G6")", R"(<wne:macro wne:macroName="NoHex"/>)") +
      KeyMap(R"(wne:kcmPrimary="0107")", "<wne:macro/>") +
      KeyMap(R"(wne:kcmPrimary="0108")", R"(<wne:unknown wne:macroName="x"/>)") +
      KeyMap(R"(wne:kcmPrimary="0109")", "") +
      // The key code comes first, then the character code; the last of the same keys wins.
      KeyMap(R"(wne:chmPrimary="0441" wne:kcmPrimary="0342" wne:chmSecondary="0007")",
             R"(<wne:wll wne:macroName="AddIn"/>)") +
      KeyMap(R"(wne:chmPrimary="0110")", R"(<wne:wch wne:val="41"/>)") +
      KeyMap(R"(wne:chmPrimary="0110")", R"(<wne:wch wne:val="42"/>)");
  // Uses key 0x0101 as well and wins it over the command a, although keymapsBad stands before
  // keymaps in the part.
  const std::string bad = KeyMap(R"(wne:kcmPrimary="0101")", R"(<wne:macro wne:macroName="Bad"/>)");
  const auto doc = Import(WithCustomizations(
      Package(Para("a")), "<wne:keymapsBad>" + bad + "</wne:keymapsBad><wne:keymaps>" + keyMaps +
                              "</wne:keymaps><wne:acds>" + acds + "</wne:acds>"));
  EXPECT_THAT(doc.Json("/keyMaps"), IsJson(R"([
      {'type': 'macro', 'primary': 257, 'secondary': 255, 'name': 'Bad'},
      {'type': 'character', 'primary': 272, 'secondary': 255, 'name': 'B'},
      {'type': 'command', 'primary': 273, 'secondary': 255, 'name': 'First'},
      {'type': 'macro', 'primary': 834, 'secondary': 7, 'name': 'AddIn'}])"));
}

TEST(KeyMaps, MatchStyleNamesExactlyInStyleMode) {
  // Three arguments that match no style: Code,c is compared whole and so is not Code, index 0x0FFE
  // belongs to no style here, and a leading 3 marks neither an index nor a name.
  const std::string acds =
      Acd("code", R"(wne:fciIndexBasedOn="0065")",
          u"\x02"
          u"Code,c") +
      Acd("big", R"(wne:fciIndexBasedOn="0065")", std::u16string(u"\x01\x0F\xFE", 3)) +
      Acd("none", R"(wne:fciIndexBasedOn="0065")",
          u"\x03"
          u"Code");
  const auto doc = Import(WithCustomizations(
      Styled(ParagraphStyle("Code")), "<wne:keymaps>" + AcdKey("0101", "code") +
                                          AcdKey("0102", "big") + AcdKey("0103", "none") +
                                          "</wne:keymaps><wne:acds>" + acds + "</wne:acds>"));
  EXPECT_EQ(ShortcutKeys(doc), Keys{});
}

TEST(KeyMaps, AreLeftAloneInAnyOtherModeAndWhenTheHostRefuses) {
  const Package package = StyleKeys();
  // The same package that sets three keys by default sets none for an insertion or for an open
  // without customizations.
  for (const uint32_t word : {mode::kOpen | mode::kNoCustomizations, mode::kInsert}) {
    EXPECT_EQ(ShortcutKeys(Import(package, {.mode = word})), Keys{}) << std::hex << word;
  }
  // Makes the host refuse SetShortcutKey while the gate is in scope. The refusal is not passed on:
  // the import still returns S_OK and the styles stay without keys.
  const host::CallGate gate(
      [](std::string_view operation) { return operation == "SetShortcutKey" ? E_FAIL : S_OK; });
  Imported doc;
  EXPECT_EQ(doc.TryImport(package), S_OK);
  EXPECT_EQ(ShortcutKeys(doc), Keys{});
}

}  // namespace
}  // namespace inlet::test
