/*
 * Imports font tables and runs that name fonts, then compares the host's font records, the indexes
 * stored in run properties and the embedded font data with what is expected. A font gets its index
 * when its name is first met, in the font table or in the text, and runs refer to it by that
 * index. Call gates count or refuse the host's AddFont calls.
 */
#include "host/font_table.h"

#include "host/call_gate.h"
#include "platform/host/properties/run.h"
#include "platform/lum/system_fonts.h"
#include "platform/os/scope_exit.h"
#include "support/import.h"

namespace inlet::test {
namespace {

std::string Font(const std::string& name, const std::string& content = "") {
  return R"(<w:font w:name=")" + name + R"(">)" + content + "</w:font>";
}

std::string RunIn(const std::string& font) {
  return R("x", R"(<w:rFonts w:ascii=")" + font + R"("/>)");
}

const host::FontTable& FontsOf(const Imported& doc) { return doc.Host().Get<host::FontTable>(); }

TEST(FontTable, FillsTheHostsRecord) {
  // Names lose their outer spaces. The seven panose digits give three whole pairs, 02, 0B and 0F,
  // so 2, 11 and 15; the odd last digit is dropped and the other bytes stay 0. Signature fields
  // without an attribute are 0 as well.
  const auto doc =
      Import(Package().Part("fontTable", Font(" Serif ", R"(<w:altName w:val="Old Serif "/>
      <w:panose1 w:val="020B0F1"/><w:charset w:val="CC"/><w:family w:val="roman"/>
      <w:sig w:usb0="E0002AFF" w:usb3="3" w:csb1="10"/>)")));
  EXPECT_EQ(
      doc.Json("/fonts"),
      R"([{"name":"Serif","alternateNames":"Old Serif","family":1,"characterSet":204,)"
      R"("panose":[2,11,15,0,0,0,0,0,0,0],"signature":["0xE0002AFF","0x00000000","0x00000000",)"
      R"("0x00000003","0x00000000","0x00000010"]}])");
  // "Serif" takes five characters and its terminator one, so the alternate names start at 6.
  EXPECT_EQ(+FontsOf(doc).GetFonts()[0].alternateNamesStart, 6);
}

TEST(FontTable, SkipsFontsWhoseNamesAreEmptyOrDoNotFit) {
  // 255 characters fit and 256 do not. A name and its alternate share that room: 254 + 1 separator
  // + 1 is 256, so that font is skipped too.
  const std::string longest(255, 'n');
  const auto doc = Import(Package().Part(
      "fontTable", Font("  ") + "<w:font/>" + Font(longest + "n") +
                       Font(std::string(254, 'n'), R"(<w:altName w:val="a"/>)") + Font(longest)));
  ASSERT_EQ(FontsOf(doc).GetFonts().size(), 1U);
  EXPECT_EQ(FontsOf(doc).GetFonts()[0].NameAt(0), FromUtf8(longest));
}

TEST(FontTable, RegistersEachNameOnceWhereverItIsMet) {
  int additions = 0;
  const host::CallGate gate([&](std::string_view operation) {
    additions += operation == "AddFont";
    return S_OK;
  });
  const auto doc =
      Import(Package(P(RunIn("B") + RunIn("Ω") + RunIn(std::string(300, 'n')) +
                       R"(<w:r><w:sym w:font="Ω" w:char="F0B7"/><w:sym w:char="41"/></w:r>)"))
                 .Part("fontTable", Font("A") + Font("B")));
  // A and B come from the font table as 0 and 1, then the text adds Ω as 2 and the long name, cut
  // to 255 characters, as 3. Meeting B and Ω again adds nothing.
  EXPECT_EQ(additions, 4);
  // Only one of the two symbols reaches the text; the one without a font is left out.
  EXPECT_EQ(doc.MainText(), "xxx{40}¶");
  EXPECT_EQ(doc.RunBag(0).Get(run::kAsciiFont), 1);
  EXPECT_EQ(doc.RunBag(1).Get(run::kAsciiFont), 2);
  EXPECT_EQ(FontsOf(doc).GetFonts()[3].NameAt(0), WStr(255, u'n'));
  EXPECT_EQ(doc.RunBag(3).Get(run::kSymbolFont), 2);
  EXPECT_EQ(doc.RunBag(3).Get(run::kSymbolCharacter), 0xF0B7);
}

TEST(FontTable, SetsNoFontThatTheHostRefuses) {
  // Only AddFont fails, so the import goes on and the run simply gets no font property.
  const host::CallGate gate(
      [](std::string_view operation) { return operation == "AddFont" ? E_FAIL : S_OK; });
  EXPECT_FALSE(Import(P(RunIn("A"))).RunBag(0).Has(run::kAsciiFont));
}

constexpr std::string_view kZeroKey = "{00000000-0000-0000-0000-000000000000}";

// Embeds `data` as the bold face of font F and returns copies of what the host received, because
// the document ends with this function.
std::vector<Bytes> Embed(std::string_view data, std::string_view key) {
  const auto doc = Import(Package()
                              .Part("fontTable", Font("F", R"(<w:embedBold r:id="f" w:fontKey=")" +
                                                               std::string(key) + R"("/>)"))
                              .File("word/f.odttf", data,
                                    "application/vnd.openxmlformats-officedocument.obfuscatedFont")
                              .Link("f", "font", "f.odttf", "word/fontTable.xml"));
  return {FontsOf(doc).GetEmbeddedFonts().begin(), FontsOf(doc).GetEmbeddedFonts().end()};
}

TEST(EmbeddedFonts, AreFreedOfTheirObfuscation) {
  constexpr std::string_view kKey = "{00112233-4455-6677-8899-AABBCCDDEEFF}";
  Bytes expected(33);
  // Zero input makes the output equal to the mask: the key's bytes from last to first, 0xFF, 0xEE
  // down to 0x00, then the same again. Only the first 32 bytes are masked, so the 33rd stays 0.
  for (size_t i = 0; i < 32; ++i) expected[i] = 0xFF - 0x11 * (i % 16);
  EXPECT_EQ(Embed(std::string(33, '\0'), kKey), std::vector<Bytes>{expected});
  // Data shorter than the 32 masked bytes is passed on unchanged.
  EXPECT_EQ(Embed(std::string(31, '\0'), kKey), std::vector<Bytes>{Bytes(31)});
  EXPECT_TRUE(Embed("", kKey).empty());
  // A key that cannot be parsed leaves the font out.
  EXPECT_TRUE(Embed(std::string(32, '\0'), "no key").empty());
}

TEST(EmbeddedFonts, AreLeftOutWhenTheSystemHasTheFamilyInTheFile) {
  constexpr std::string_view kBitmapFont = R"(STARTFONT 2.1
FONT -test-Probe-Medium-R-Normal--1-10-72-72-C-10-ISO10646-1
SIZE 1 72 72
FONTBOUNDINGBOX 1 1 0 0
STARTPROPERTIES 6
FAMILY_NAME "Probe"
PIXEL_SIZE 1
FONT_ASCENT 1
FONT_DESCENT 0
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 1
STARTCHAR A
ENCODING 65
SWIDTH 1000 0
DWIDTH 1 0
BBX 1 1 0 0
BITMAP
80
ENDCHAR
ENDFONT
)";
  // The family list outlives this test, so it is emptied on every way out.
  const ScopeExit reset([] { lum::SetSystemFontFamilies({}); });
  // F is only the name in the font table. The family inside the file, Probe, is what counts, and
  // the second check shows that case does not matter.
  lum::SetSystemFontFamilies({u"F"});
  EXPECT_EQ(Embed(kBitmapFont, kZeroKey).size(), 1U);
  lum::SetSystemFontFamilies({u"probe"});
  EXPECT_TRUE(Embed(kBitmapFont, kZeroKey).empty());
}

}  // namespace
}  // namespace inlet::test
