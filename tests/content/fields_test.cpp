/*
 * Imports fields in their various markup forms and checks the marker characters in the text, the
 * field records and the printed output. Complex fields, simple fields, hyperlinks, form fields and
 * ruby all end up as the same structure: {19} begins a field, {20} separates instruction from
 * result and {21} ends it. The expected records hold the positions of these three markers, with -1
 * for a field that has no separator. The small builders at the top supply the markup that the
 * cases vary.
 */
#include <array>
#include <sstream>

#include "cli/text_printer.h"
#include "platform/host/properties/run.h"
#include "support/import.h"
#include "support/marks.h"
#include "support/styles.h"

namespace inlet::test {
namespace {

const std::string kBegin = FieldChar("begin");
const std::string kSeparate = FieldChar("separate");
const std::string kEnd = FieldChar("end");
// Stays open, so its user must append the closing tag after the inserted content.
const std::string kInserted = "<w:ins w:id='9' w:author='A'>";

// Writes no separator, which lets the check box test see that the import adds one.
std::string FormField(const std::string& instruction, const std::string& settings) {
  return P(FieldChar("begin", "<w:ffData>" + settings + "</w:ffData>") + Instruction(instruction) +
           kEnd);
}

// The base text is fixed as b; only the properties and the reading above it vary.
std::string Ruby(const std::string& properties, const std::string& text = R("a")) {
  return "<w:ruby><w:rubyPr>" + properties + "</w:rubyPr><w:rt>" + text + "</w:rt><w:rubyBase>" +
         R("b") + "</w:rubyBase></w:ruby>";
}

// An instruction may be split over several runs. PAGE followed by REF x is typed by the first
// piece, while a piece of mere blanks is passed over and REF x decides.
TEST(Fields, AreTypedByTheFirstRecognisedPieceOfTheirInstruction) {
  const std::pair<std::string, std::string> cases[] = {
      {Instruction("  page \\* Arabic"), "Page"},
      {Instruction(" =2+3"), "="},
      {Instruction("IF=1"), ""},
      {Instruction("BOOKMARK"), "Bookmark"},
      {Instruction("SHAPE"), "Shape"},
      {Instruction("DATA x"), "Database"},
      {Instruction("PRINTDATE"), ""},
      {Instruction("PAGE") + Instruction("REF x"), "Page"},
      {Instruction(" ") + Instruction("REF x"), "Ref"},
      {Instruction("HYPER") + Instruction("X"), ""},
      {"</w:p><w:p>" + Instruction("PAGE"), ""}};
  for (const auto& [instruction, name] : cases) {
    EXPECT_EQ(Import(P(kBegin + instruction + kEnd)).Json("/fields/0/name"), '"' + name + '"')
        << instruction;
  }
}

TEST(Fields, NestAcrossParagraphsAndAroundTheFieldsOfANote) {
  // The IF field stays open while its paragraph ends and a footnote is read. The note begins with
  // a stray end character, which must not close the field of the body: IF still finds its
  // separator at 13 and its end at 15, in the next paragraph.
  const std::string body =
      P(kBegin + Instruction("IF ") + ComplexField("REF", R("1")) + Reference("footnote", 1)) +
      P(kSeparate + R("x") + kEnd);
  const auto doc = Import(
      Package(body).Part("footnotes", Entry("footnote", 1, P(kEnd + ComplexField("PAGE", "")))));
  EXPECT_EQ(doc.MainText(), "{19}IF {19}REF{20}1{21}{2}¶{20}x{21}¶");
  EXPECT_EQ(doc.Text(StoryKind::Footnote), "{19}PAGE{20}{21}¶");
  EXPECT_EQ(doc.Json("/fields/0"), R"({"name":"If","start":0,"separator":13,"end":15})");
  EXPECT_EQ(doc.Json("/fields/1"), R"({"name":"Ref","start":4,"separator":8,"end":10})");
  EXPECT_EQ(doc.Json("/fields/2/name"), R"("Page")");
}

// An end or separator without an open field leaves no character behind, and neither does the
// unknown type. The begin that is not closed keeps its {19} in the text but gets no record, so
// TIME is the only field listed.
TEST(Fields, UnbalancedCharactersLoseNoText) {
  const auto doc = Import(P(kEnd + kSeparate + R("a") + FieldChar("odd") + kBegin + R("b") +
                            ComplexField("TIME", R("c"))));
  EXPECT_EQ(doc.MainText(), "a{19}b{19}TIME{20}c{21}¶");
  EXPECT_EQ(doc.Json("/fields"), R"([{"name":"Time","start":3,"separator":8,"end":10}])");
}

TEST(Fields, PrintAsAReaderSeesThem) {
  const std::string ruby = "<w:r>" + Ruby("") + "</w:r>";
  // A reader sees results and not instructions: the nested REF and the text after it print as 12.
  // A field that was never ended hides no result, so its text still shows. Ruby prints its base,
  // both on its own and inside a result.
  const std::pair<std::string, std::string> cases[] = {
      {ComplexField("IF", ComplexField("REF", R("1")) + R("2")), "12"},
      {kBegin + Instruction("IF") + ComplexField("REF", R("1")) + ruby + kEnd, ""},
      {kBegin + R("a") + ComplexField("TIME", R("b")), "ab"},
      {kBegin + Instruction("PAGE") + kSeparate + R("1"), "1"},
      {ruby + ComplexField("REF", ruby), "bb"},
      {kBegin + Instruction(R"( EQ \* jc2 \o\ad(\s\up 9(a),(b)) )") + kEnd, "(b)"},
      {kBegin + Instruction(R"(EQ \* jc2 \o(\s\up 9(a),)") + kEnd, ""},
      {kBegin + Instruction(R"(EQ \f((1),2))") + kEnd, ""}};
  for (const auto& [content, expected] : cases) {
    std::ostringstream shown;
    // The trailing z shows that printing resumes after the field, even when its markup is broken.
    cli::PrintText(shown, Import(P(content + R("z"))).Host());
    EXPECT_EQ(shown.str(), expected + "z\n") << content;
  }
}

TEST(Fields, KeepTheirLockAndTheDataOfAnAddIn) {
  // The field data has a line break in the middle and a stray character at the end, and must still
  // be read. Both fields share this beginning, but only the one of type ADDIN is expected to
  // report the data.
  const std::string begin =
      "<w:r><w:fldChar w:fldCharType='begin' "
      "w:fldLock='1'><w:fldData>SABp\nAAAAeAA=x</w:fldData></w:fldChar></w:r>";
  const auto doc =
      Import(P(begin + Instruction("ADDIN") + kEnd + begin + Instruction("TOC") + kEnd));
  EXPECT_EQ(doc.Json("/fields/0"),
            R"({"name":"ADDIN","start":0,"separator":-1,"end":6,"locked":true,"data":"Hi"})");
  EXPECT_EQ(doc.Json("/fields/1/data"), "");
}

// A shape that stands in the text gets its field while the paragraph is written, between fields
// whose begins were read before it.
TEST(Fields, KeepTheirOrderAroundTheFieldOfAShapeInTheText) {
  const std::string shape =
      R"(<w:r><w:pict><v:rect style="width:10pt;height:10pt"/></w:pict></w:r>)";
  const auto doc =
      Import(P(ComplexField("PAGE", R("1")) + shape + ComplexField("REF x", R("2")) + shape) +
             P(ComplexField("TIME", R("3"))));
  EXPECT_EQ(doc.MainText(),
            "{19}PAGE{20}1{21}{19} SHAPE  \\* MERGEFORMAT {20}{8}{21}{19}REF x{20}2{21}"
            "{19} SHAPE  \\* MERGEFORMAT {20}{8}{21}¶{19}TIME{20}3{21}¶");
  // Joining the quoted names checks the order of the records along with their types. The two
  // shapes must fall between the fields around them and not at the end.
  std::string names;
  for (int field = 0; field < 5; ++field) {
    names += doc.Json("/fields/" + std::to_string(field) + "/name");
  }
  EXPECT_EQ(names, R"("Page""Shape""Ref""Shape""Time")");
}

// The end character at 18 is bold because the last run, x, is bold, while the begin at 0 is not. A
// simple field without an instruction is left out together with its content.
TEST(SimpleFields, HoldAnyContentAndEndWithTheLookOfTheirLastRun) {
  const auto doc =
      Import(P("<w:fldSimple w:instr='REF a' w:fldLock='true'><w:fldSimple w:instr='PAGE'/>"
               "<w:sdt><w:sdtContent>" +
               R("s") + "</w:sdtContent></w:sdt>" + kInserted + R("x", "<w:b/>") +
               "</w:ins></w:fldSimple><w:fldSimple>" + R("dropped") + "</w:fldSimple>"));
  EXPECT_EQ(doc.MainText(), "{19}REF a{20}{19}PAGE{20}{21}{3}s{4}x{21}¶");
  EXPECT_EQ(doc.Json("/fields/0"),
            R"({"name":"Ref","start":0,"separator":6,"end":18,"locked":true})");
  EXPECT_FALSE(doc.RunBag(0).Get(run::kBold));
  EXPECT_TRUE(doc.RunBag(18).Get(run::kBold));
}

// Paragraph style and character style are both italic, and two such toggles cancel out, so the run
// at 6 carries an explicit false. The end character at 7 takes over the style Em but not that
// computed false.
TEST(SimpleFields, EndWithTheRunsOwnPropertiesWhereAStyleTogglesThem) {
  const std::string em = Val("rStyle", "Em");
  const auto doc = Import(Styled(
      ParagraphStyle("Body", RPr("<w:i/>")) + CharacterStyle("Em", RPr("<w:i/>")),
      P("<w:fldSimple w:instr='PAGE'>" + R("1", em) + "</w:fldSimple>", Val("pStyle", "Body"))));
  EXPECT_EQ(doc.MainText(), "{19}PAGE{20}1{21}¶");
  EXPECT_EQ(doc.RunBag(6).Find(run::kItalic), false);
  EXPECT_EQ(StyleName(doc.RunBag(7)), "Em");
  EXPECT_FALSE(doc.RunBag(7).Has(run::kItalic));
}

// The insertion lies inside the link, so the field has to be opened before the tracked text and
// closed after it.
TEST(Hyperlinks, BecomeFieldsAroundTrackedText) {
  const auto doc = Import(Package(P(R("Go ") + "<w:hyperlink r:id='a' w:anchor='b'>" + kInserted +
                                    R("here") + "</w:ins></w:hyperlink>"))
                              .Link("a", "hyperlink", "http://x/a"));
  EXPECT_EQ(doc.MainText(), R"(Go {19} HYPERLINK "http://x/a" \l "b" \h {20}here{21}¶)");
  EXPECT_EQ(doc.Json("/fields"), R"([{"name":"Hyperlink","start":3,"separator":38,"end":43}])");
}

TEST(Hyperlinks, SpellTheirAttributesAsSwitches) {
  // The switches come in a fixed order, whatever the order of the attributes. \h stands for a link
  // that does not ask for history. A backslash is doubled in the target but left alone in the
  // anchor, and quotes in the tooltip are not escaped.
  const std::pair<std::string, std::string> cases[] = {
      {"w:anchor=''", R"(\h )"},
      {"w:history='1'", ""},
      {"r:id='missing' w:history='0'", R"("" \h )"},
      {R"(w:docLocation='d' w:tooltip='"o"' w:tgtFrame='t' w:anchor='a\b' r:id='file' w:history='on')",
       R"("file:///c:\\x" \l "a\b" \t "t" \o ""o"" \s "d" )"}};
  for (const auto& [attributes, switches] : cases) {
    const auto doc = Import(Package(P("<w:hyperlink " + attributes + "/>"))
                                .Link("file", "hyperlink", R"(file:///c:\x)"));
    EXPECT_EQ(doc.MainText(), "{19} HYPERLINK " + switches + "{20}{21}¶");
  }
}

TEST(FormFields, CheckBoxGetsASeparatorAndItsSize) {
  const auto doc = Import(
      FormField(" FORMCHECKBOX ", "<w:checkBox><w:size w:val='20'/><w:checked/></w:checkBox>"));
  EXPECT_EQ(doc.MainText(), "{19} FORMCHECKBOX {20}{21}¶");
  // The size is given in half-points: 20 becomes 10, the 0x0A at the low end, with the top bit set
  // as well. Without a check box size the next test expects plain zero.
  EXPECT_EQ(doc.Json("/fields/0"),
            R"({"name":"FormCheckBox","start":0,"separator":15,"end":16,"form":)"
            R"({"kind":"checkBox","size":"0x8000000A","checked":true,"default":false}})");
}

TEST(FormFields, CarryTheSettingsThatFitTheirType) {
  const std::string common =
      "<w:name w:val='n'/><w:label w:val='2'/><w:tabIndex w:val='3'/><w:entryMacro "
      "w:val='in'/><w:exitMacro w:val='out'/>"
      "<w:helpText w:type='autoText' w:val='h'/><w:statusText w:type='text' w:val='s'/>";
  const std::string commonJson =
      R"("name":"n","label":2,"tabIndex":3,"entryMacro":"in","exitMacro":"out","helpAutoText":"h","statusText":"s")";
  const std::string list =
      "<w:ddList><w:result w:val='1'/><w:default w:val='2'/><w:listEntry "
      "w:val='a'/><w:listEntry/></w:ddList>";
  // Settings made for another type are ignored, so a check box drops the list but keeps the common
  // settings. The type regular is not reported, a list entry without a value still counts as an
  // entry, and the format Title CASE turns into a localised name.
  const std::array<std::string, 3> cases[] = {
      {"FORMTEXT", "", R"({"kind":"text"})"},
      {"FORMTEXT",
       "<w:textInput><w:type w:val='calculated'/><w:default w:val='d'/><w:maxLength "
       "w:val='7'/><w:format w:val='Title CASE'/></w:textInput>",
       R"({"kind":"text","type":"calculated","default":"d","format":"标题大写","maximumLength":7})"},
      {"FORMTEXT",
       "<w:textInput><w:type w:val='regular'/><w:format w:val='0.00'/></w:textInput>" + common,
       R"({"kind":"text","format":"0.00",)" + commonJson + "}"},
      {"FORMDROPDOWN", list, R"({"kind":"dropDown","entries":["a",""],"result":1,"default":2})"},
      {"FORMCHECKBOX", list + common,
       R"({"kind":"checkBox","size":"0x00000000","default":false,)" + commonJson + "}"},
      {"ADDIN", list, ""}};
  for (const auto& [instruction, settings, form] : cases) {
    EXPECT_EQ(Import(FormField(instruction, settings)).Json("/fields/0/form"), form);
  }
}

// The same extension is offered twice, and only the prefix that the choice requires differs. It is
// taken for w14 and left out for a prefix that is not known.
TEST(FormFields, TakeAnExtensionOnlyFromAChoiceThatIsUnderstood) {
  const auto extensionUnder = [](const std::string& prefix) {
    return Import(FormField("FORMTEXT",
                            "<w:textInput><mc:AlternateContent><mc:Choice Requires='" + prefix +
                                "'><fieldText xmlns='urn:orv:customData' "
                                "val='x'/></mc:Choice></mc:AlternateContent></w:textInput>"))
        .Json("/fields/0/form/extension");
  };
  EXPECT_EQ(extensionUnder("w14"), R"("x")");
  EXPECT_EQ(extensionUnder("unknown"), "");
}

TEST(Ruby, BecomesAnEquationFieldInTheMiddleOfItsRun) {
  const auto doc = Import(P("<w:r><w:rPr><w:b/></w:rPr><w:t>x</w:t>" +
                            Ruby("", kInserted + R("a") + "</w:ins>") + "<w:t>y</w:t></w:r>"));
  EXPECT_EQ(doc.MainText(), R"(x{19}EQ \* jc0 \* hps10 \o(\s\up 9(a),b){21}y¶)");
  EXPECT_EQ(doc.Json("/fields"), R"([{"name":"EQ","start":1,"separator":-1,"end":37}])");
  // The characters made for the equation, from {19} at 1 to {21} at 37, have the bold of the run
  // around them. The reading a at 32 comes from a run of its own without bold, and so stays plain.
  for (const Position own : {1, 2, 33, 36, 37, 38}) {
    EXPECT_TRUE(doc.RunBag(own).Get(run::kBold)) << own;
  }
  EXPECT_FALSE(doc.RunBag(32).Get(run::kBold));
}

TEST(Ruby, SpellsItsLayoutAsSwitches) {
  const std::pair<std::string, std::string> cases[] = {
      {"<w:rubyAlign w:val='distributeSpace'/><w:hps w:val='8'/><w:hpsBaseText w:val='31'/>",
       R"(jc2 \* hps8 \o\ad(\s\up 14)"},
      {"<w:rubyAlign w:val='right'/><w:hpsRaise w:val='22'/><w:hpsBaseText w:val='31'/>",
       R"(jc4 \* hps10 \o\ar(\s\up 11)"},
      {"<w:rubyAlign w:val='rightVertical'/>", R"(jc5 \* hps10 \o(\s\up 9)"}};
  for (const auto& [properties, switches] : cases) {
    EXPECT_EQ(Import(P("<w:r>" + Ruby(properties) + "</w:r>")).MainText(),
              R"({19}EQ \* )" + switches + "(a),b){21}¶");
  }
  // Ruby that lacks its reading part gives no field, and its base text is not kept either.
  EXPECT_EQ(
      Import(P("<w:r><w:ruby><w:rubyBase>" + R("b") + "</w:rubyBase></w:ruby></w:r>")).MainText(),
      "¶");
}

}  // namespace
}  // namespace inlet::test
