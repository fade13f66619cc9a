/*
 * Checks which elements of the settings part arrive in the host, in what form, and in which kinds
 * of import. Most tests go through ExpectSettings, which imports a piece of markup and compares
 * one value under "/settings"; settings about pages are looked up in the sections instead. Opening
 * a document takes its settings, whereas an insert leaves the target's own in place apart from a
 * few items, such as the shape order, that have tests of their own.
 */
#include <algorithm>
#include <map>

#include "formatting/settings/with_settings.h"
#include "host/application.h"
#include "host/call_gate.h"
#include "host/settings/document_settings.h"
#include "platform/host/properties/compat.h"

namespace inlet::test {
namespace {

/// `element` with a w:val.
std::string E(const std::string& element, const std::string& value) {
  return "<w:" + element + " w:val='" + value + "'/>";
}

std::string Compat(const std::string& content) { return "<w:compat>" + content + "</w:compat>"; }

std::string Named(const std::string& name, const std::string& value) {
  return "<w:compatSetting w:name='" + name + "' w:val='" + value + "'/>";
}

// `expected` is JSON text. An empty string therefore means that the setting is absent, while a
// setting that is present but empty is written as two quotes.
struct Case {
  std::string xml;
  std::string setting;
  std::string expected;
};

void ExpectSettings(const std::vector<Case>& cases) {
  for (const auto& [xml, setting, expected] : cases) {
    EXPECT_EQ(ImportSettings(xml).Json("/settings/" + setting), expected) << xml;
  }
}

// Each value differs from what a document without settings has, so a test can tell whether it
// arrived: the compatibility version, for one, is 15 instead of 12.
const std::string kTypical = "<w:bookFoldPrinting/>" + E("mirrorMargins", "0") +
                             Compat(Named("compatibilityMode", "15")) +
                             "<w:themeFontLang w:val='en-GB' w:eastAsia='ja-JP'/>";

TEST(Settings, ArriveOnAnOpenAndReachEverySection) {
  // The paragraph with w:sectPr makes two sections, to show that the page setting reaches both of
  // them and not just the last.
  const auto doc = Import(Package(P(R("a"), "<w:sectPr/>") + Para("b")).Part("settings", kTypical));
  // Several values come from elements that are missing. displayPageBoundaries is true because
  // nothing turns it off, and options such as noSpaceForUL are true because w:compat is there
  // without their opposites. The language that is not named becomes 1024.
  EXPECT_THAT(doc.Json("/settings"), IsJson(R"({'view':1,'compatibilityVersion':15,
      'displayPageBoundaries':true,'noSpaceForUL':true,'doNotBalanceByteWidths':true,
      'expandShiftReturn':true,'doNotAdjustLineHeightInTable':true,'math':{},'rsids':[],
      'themeFontLanguages':{'latin':2057,'eastAsian':1041,'complexScript':1024}})"));
  EXPECT_EQ(doc.Host().GetCompatibilityVersion(), 15);
  EXPECT_EQ(doc.Json("/sections/0/properties/multiplePages"), "3");
  EXPECT_EQ(doc.Json("/sections/1/properties/multiplePages"), "3");
}

TEST(Settings, OfTheTargetSurviveEveryOtherKindOfImport) {
  for (const uint32_t importMode :
       {mode::kInsert, mode::kManagedInsert, mode::kCellInsert, mode::kContentOnly, 0x03000000u}) {
    auto doc = Import(Para("x"));
    // Taken before the insert, so the comparison covers all settings at once, including one that
    // would be added by mistake.
    const std::string before = doc.Json("/settings");
    doc.Insert(WithSettings(kTypical), 0, importMode);
    EXPECT_EQ(doc.Json("/settings"), before) << importMode;
    EXPECT_EQ(doc.Json("/sections/0/properties/multiplePages"), "");
    // 12 is the version of a document that has no settings.
    EXPECT_EQ(doc.Host().GetCompatibilityVersion(), 12);
  }
}

TEST(Settings, VmlShapeDefaultsOpenAndLayoutsOrderTheHeaderFirst) {
  // Both layers state a spidmax and a layout. The header's 9 must not win over the 3074 of the
  // main layer, and "3,1" is out of order on purpose.
  const std::string settings =
      "<w:hdrShapeDefaults><o:shapedefaults spidmax='9'/><o:shapelayout v:ext='edit'>"
      "<o:idmap v:ext='edit' data='2'/></o:shapelayout></w:hdrShapeDefaults>" +
      kTypical +
      "<w:shapeDefaults><o:shapedefaults v:ext='edit' spidmax='3074' fillcolor='white'/>"
      "<o:shapelayout v:ext='edit'><o:idmap v:ext='edit' data='3,1'/></o:shapelayout>"
      "</w:shapeDefaults>";
  const Imported doc = ImportSettings(settings);
  EXPECT_EQ(doc.Json("/shapeDefaults/spidMax"), "3074");
  EXPECT_EQ(doc.Json("/shapeDefaults/fill"), R"({"type":2,"color":{"rgb":"FFFFFF"}})");
  // The header's entry comes first although its position is 1, and the ids of an entry are sorted.
  EXPECT_EQ(doc.Json("/shapeOrder"), R"([{"position":1,"ids":[2]},{"position":0,"ids":[1,3]}])");
  // The page background stands in the main layer's entry.
  EXPECT_EQ(doc.Json("/backgroundOrderEntry"), "1");
  // Without a layout there is no order, and so no entry for the background.
  EXPECT_EQ(Import(Para("x")).Json("/backgroundOrderEntry"), "");
  EXPECT_THAT(doc.Problems(), testing::IsEmpty());

  // An insert keeps the target's defaults but takes the order; a cell insert takes neither.
  for (const auto& [importMode, order] :
       {std::pair{mode::kInsert, R"([{"position":1,"ids":[2]},{"position":0,"ids":[1,3]}])"},
        std::pair{mode::kCellInsert, "[]"}}) {
    // This target has not been opened from a package, so it has no shape defaults and any that
    // showed up would come from the insert.
    Imported target;
    target.Insert(WithSettings(settings), 0, importMode);
    EXPECT_EQ(target.Json("/shapeDefaults"), "null") << std::hex << importMode;
    EXPECT_EQ(target.Json("/shapeOrder"), order) << std::hex << importMode;
  }
}

TEST(Settings, SwitchesArriveUnderTheirOwnNames) {
  for (const std::string name : {"displayBackgroundShape",
                                 "embedTrueTypeFonts",
                                 "saveSubsetFonts",
                                 "uiCompat97To2003",
                                 "trackRevisions",
                                 "gutterAtTop",
                                 "bordersDoNotSurroundHeader",
                                 "alignBordersAndEdges",
                                 "bordersDoNotSurroundFooter",
                                 "linkStyles",
                                 "removePersonalInformation",
                                 "removeDateAndTime",
                                 "hideSpellingErrors",
                                 "hideGrammaticalErrors",
                                 "printPostScriptOverText",
                                 "printFractionalCharacterWidth",
                                 "printFormsData",
                                 "saveFormsData",
                                 "formsDesign",
                                 "autoHyphenation",
                                 "autoFormatOverride",
                                 "styleLockTheme",
                                 "styleLockQFSet",
                                 "savePreviewPicture",
                                 "showEnvelope"}) {
    // An element without a value means on. "off" must arrive as false and not as absent.
    ExpectSettings({{"<w:" + name + "/>", name, "true"}, {E(name, "off"), name, "false"}});
  }
}

TEST(Settings, SomeSwitchesAreInverted) {
  // Each pair is the element and the setting that states the opposite. The value is turned round
  // on arrival, so doNotTrackMoves with 1 gives trackMoves false.
  const std::pair<std::string, std::string> kCases[]{
      {"doNotAutoCompressPictures", "autoCompressPictures"},
      {"embedSystemFonts", "doNotEmbedSystemFonts"},
      {"noPunctuationKerning", "punctuationKerning"},
      {"doNotUseMarginsForDrawingGridOrigin", "useMarginsForDrawingGridOrigin"},
      {"doNotTrackMoves", "trackMoves"},
      {"doNotTrackFormatting", "trackFormatting"},
      {"doNotHyphenateCaps", "hyphenateCaps"},
      {"doNotShadeFormData", "shadeFormData"},
      {"doNotIncludeSubdocsInStats", "includeSubdocsInStats"},
      {"doNotDisplayPageBoundaries", "displayPageBoundaries"},
      {"doNotEmbedSmartTags", "embedSmartTags"}};
  for (const auto& [element, name] : kCases) {
    // Both values are tried, since a setting that ignored the element could match one of them by
    // chance.
    ExpectSettings({{E(element, "1"), name, "false"}, {E(element, "0"), name, "true"}});
  }
}

TEST(Settings, NumbersChoicesAndTexts) {
  for (const std::string name :
       {"defaultTabStop", "hyphenationZone", "drawingGridHorizontalSpacing",
        "drawingGridVerticalSpacing", "drawingGridHorizontalOrigin", "drawingGridVerticalOrigin"}) {
    // Lengths are stored in twips, twenty to the point, so 36pt is 720. A length that cannot be
    // read leaves the setting unset.
    ExpectSettings({{E(name, "36pt"), name, "720"}, {E(name, "wide"), name, ""}});
  }
  for (const std::string name : {"consecutiveHyphenLimit", "displayHorizontalDrawingGridEvery",
                                 "displayVerticalDrawingGridEvery", "bookFoldPrintingSheets"}) {
    ExpectSettings({{E(name, "8"), name, "8"}});
  }

  // The second list is empty but present. It must arrive as an empty string and still count as a
  // list of the user's own, which gives lineBreakRules 2 unless strictFirstAndLastChars makes it
  // 1.
  const std::string lists = E("noLineBreaksAfter", "([") + E("noLineBreaksBefore", "");
  const std::string zoom = "<w:zoom w:val='bestFit' w:percent='150%'/>";
  // A negative sheet count does not wrap, which would give 65532, but becomes 65535. masterPages
  // falls back to view 1. The percent sign of the zoom is dropped. A revisionView that speaks only
  // of comments says nothing about markup, and updateFields is stored only when it is on.
  // Languages that are not named get 1033 and 2052 here. A math property without a value counts as
  // "1".
  ExpectSettings({
      {"<w14:defaultImageDpi w14:val='330'/>", "defaultImageDpi", "330"},
      {E("bookFoldPrintingSheets", "-4"), "bookFoldPrintingSheets", "65535"},
      {E("characterSpacingControl", "doNotCompress"), "characterSpacingControl", "0"},
      {"<w:revisionView w:markup='0'/>", "showRevisionMarkup", "false"},
      {"<w:revisionView w:comments='0'/>", "showRevisionMarkup", ""},
      {E("view", "normal"), "view", "0"},
      {E("view", "masterPages"), "view", "1"},
      {E("view", "web"), "view", "2"},
      {E("view", "outline"), "view", "3"},
      {zoom, "zoomPercent", "150"},
      {zoom, "zoomKind", "2"},
      {lists, "noLineBreaksAfter", R"("([")"},
      {lists, "noLineBreaksBefore", R"("")"},
      {lists, "lineBreakRules", "2"},
      {"<w:strictFirstAndLastChars/>" + lists, "lineBreakRules", "1"},
      {"<w:themeFontLang w:bidi='he-IL'/>", "themeFontLanguages",
       R"({"latin":1033,"eastAsian":2052,"complexScript":1037})"},
      {"<m:mathPr><m:mathFont m:val='Cambria'/><m:dispDef/><m:naryLim m:val='undOvr'/></m:mathPr>",
       "math", R"({"mathFont":"Cambria","dispDef":"1","naryLim":"undOvr"})"},
      {"<w:updateFields/>", "updateFields", "true"},
      {E("updateFields", "0"), "updateFields", ""},
  });
}

TEST(Settings, RevisionSaveIdsKeepTheirOrder) {
  // The ids are hexadecimal numbers. "x" is not one and is dropped, and "02" is the same number as
  // "2" and adds nothing. The root is kept apart from the list.
  const auto doc = ImportSettings("<w:rsids>" + E("rsidRoot", "00AB0001") + E("rsid", "FFFFFFFF") +
                                  E("rsid", "2") + E("rsid", "x") + E("rsid", "02") + "</w:rsids>");
  EXPECT_THAT(doc.Json("/settings/rsids"), IsJson("['0xFFFFFFFF','0x00000002']"));
  EXPECT_EQ(doc.Json("/settings/rsidRoot"), R"("0x00AB0001")");
}

TEST(Settings, ThoseOfThePageGoIntoTheSection) {
  const auto endnotes = [](const char* at) {
    return "<w:endnotePr>" + E("pos", at) + "</w:endnotePr>";
  };
  // The four page layouts share one property with the values 1 to 4. When two of them are given,
  // the one with the higher value decides, even if it is switched off: bookFoldRevPrinting with 0
  // beside mirrorMargins gives 0, whereas mirrorMargins with 0 does not disturb bookFoldPrinting.
  const Case kCases[]{{"<w:mirrorMargins/>", "multiplePages", "1"},
                      {"<w:printTwoOnOne/><w:mirrorMargins/>", "multiplePages", "2"},
                      {"<w:bookFoldRevPrinting/>", "multiplePages", "4"},
                      {"<w:bookFoldPrinting/>" + E("mirrorMargins", "0"), "multiplePages", "3"},
                      {"<w:bookFoldRevPrinting/><w:printTwoOnOne/>", "multiplePages", "4"},
                      {"<w:mirrorMargins/>" + E("bookFoldRevPrinting", "0"), "multiplePages", "0"},
                      {"<w:evenAndOddHeaders/>", "evenAndOddHeaders", "true"},
                      {endnotes("sectEnd"), "endnotesAtDocumentEnd", "false"},
                      {endnotes("docEnd"), "endnotesAtDocumentEnd", "true"}};
  for (const auto& [xml, name, expected] : kCases) {
    EXPECT_EQ(ImportSettings(xml).Json("/sections/0/properties/" + name), expected) << xml;
  }
}

TEST(Settings, AnEmptySeparatorTurnsTheNoteSeparatorsOff) {
  for (const std::string kind : {"footnote", "endnote"}) {
    // Both notes of the part have the type separator; they differ only in whether the paragraph
    // holds a w:separator.
    const auto note = [&](const std::string& id, const std::string& content) {
      return "<w:" + kind + " w:type='separator' w:id='" + id + "'>" + content + "</w:" + kind +
             ">";
    };
    const auto separators = [&](std::initializer_list<const char*> ids) {
      std::string listed;
      for (const char* id : ids) listed += "<w:" + kind + " w:id='" + id + "'/>";
      // The properties in the settings list notes by id, and the ids are looked up in the
      // footnotes or endnotes part.
      return Import(WithSettings("<w:" + kind + "Pr>" + listed + "</w:" + kind + "Pr>")
                        .Part(kind + "s",
                              note("0", P("")) + note("1", P("<w:r><w:separator/></w:r>"))))
          .Json("/settings/noteSeparators");
    };
    EXPECT_EQ(separators({"0"}), "false");
    // Only the first note listed decides, so the empty one in second place changes nothing. An id
    // without a note leaves the setting unset.
    EXPECT_EQ(separators({"1", "0"}), "");
    EXPECT_EQ(separators({"7"}), "");
  }
}

TEST(Settings, TheColorMappingArrivesButIsNotPasted) {
  const Package package = WithSettings("<w:clrSchemeMapping w:bg1='dark1' w:t1='light1'/>");
  auto doc = Import(Para("x"));
  const std::string before = doc.Json("/theme");
  // Opening must change the theme first; otherwise the comparison after the insert would prove
  // nothing.
  EXPECT_NE(Import(package).Json("/theme"), before);
  EXPECT_EQ(doc.Insert(package, 0).Json("/theme"), before);
}

TEST(Settings, ATemplateSaysThatItIsOne) {
  for (const char* type :
       {"application/vnd.openxmlformats-officedocument.wordprocessingml.template.main+xml",
        "application/vnd.ms-word.template.macroenabledtemplate.main+xml"}) {
    // The content type of the main part alone makes the document a template, as the settings are
    // empty.
    const auto doc =
        Import(WithSettings("").File(Package::kMainPart, Root("w:document", "<w:body/>"), type));
    EXPECT_EQ(doc.Json("/settings/isTemplate"), "true");
  }
}

TEST(Settings, TheAttachedTemplateBecomesALocalPath) {
  // With the escape decoded this makes 259 characters, which is the longest path still accepted in
  // decoded form.
  const std::string fits(258, 'a');
  // The prefix of a file URL is removed and its escapes are read as UTF-8, so %c3%A9 is one
  // letter. At 260 characters, or with a %00 that would put a null into the path, the escapes stay
  // as they are. An address that is not a file is left untouched.
  const std::pair<std::string, std::string> kCases[]{
      {"file:///C:/My%20Templates/a.dotx", "C:/My Templates/a.dotx"},
      {R"(file:\\\C:\%c3%A9.dotx)", R"(C:\é.dotx)"},
      {"http://host/100%/%2g%-1%4", "http://host/100%/%2g%-1%4"},
      {"file:///" + fits + "%41", fits + "A"},
      {"file:///" + fits + "%41b", fits + "%41b"},
      {"file:///a.exe%00.dotx", "a.exe%00.dotx"}};
  for (const auto& [target, path] : kCases) {
    const auto doc = Import(WithSettings("<w:attachedTemplate r:id='t'/>")
                                .Link("t", "attachedTemplate", target, kSettingsPart));
    EXPECT_EQ(doc.Host().Get<host::DocumentSettings>().GetAttachedTemplate(), FromUtf8(path));
  }
  // A reference without a relationship still sets the attached template, to an empty string.
  ExpectSettings({{"<w:attachedTemplate r:id='none'/>", "attachedTemplate", R"("")"}});
}

TEST(Settings, AnInsertIntoACellAttachesTheListedNames) {
  auto doc = Import(Para("x"));
  // The library knows "other" and "known", while the document lists "known" and "new", so each way
  // a name can be known or listed occurs once.
  doc.Host().GetOwner().GetUserOptions().library->Install(u"urn:other");
  doc.Host().GetOwner().GetUserOptions().library->Install(u"urn:known");
  // Declared before the gate, whose callback writes to it. The gate in turn is set up after the
  // names are installed, so only calls from the insert are recorded.
  std::vector<std::string> calls;
  const host::CallGate gate([&](std::string_view call) {
    calls.emplace_back(call);
    return S_OK;
  });
  doc.Insert(WithSettings(E("attachedSchema", "urn:known") + E("attachedSchema", "urn:new")), 0,
             mode::kCellInsert);
  // Two names are listed, but just one of them is in the library, and there is a single call. Both
  // listed names still show in the document.
  EXPECT_EQ(std::ranges::count(calls, "Attach"), 1);
  EXPECT_THAT(doc.Json(),
              testing::AllOf(testing::HasSubstr("urn:known"), testing::HasSubstr("urn:new"),
                             testing::Not(testing::HasSubstr("urn:other"))));
}

TEST(Settings, OfTheGlossaryStayInTheGlossary) {
  // The relationship "s" starts from this part, so its target "s.xml" is resolved in
  // word/glossary. Both settings parts give a tab stop, with different values, to show any mix-up.
  const std::string glossary = "word/glossary/document.xml";
  const auto doc =
      Import(WithSettings(E("defaultTabStop", "720"))
                 .File(glossary, Root("w:glossaryDocument", "<w:docParts/>"))
                 .Link("g", "glossaryDocument", "glossary/document.xml")
                 .File("word/glossary/s.xml", Root("w:settings", E("defaultTabStop", "9")))
                 .Link("s", "settings", "s.xml", glossary));
  EXPECT_EQ(doc.Json("/settings/defaultTabStop"), "720");
  EXPECT_EQ(doc.Json("/glossary/settings/defaultTabStop"), "9");
}

TEST(Settings, ADamagedPartIsReportedAndTheTextArrives) {
  Imported doc;
  // The zoom element is never closed, so the part is not well-formed. What was read before the
  // damage is kept, and the import still succeeds.
  EXPECT_EQ(doc.TryImport(WithSettings("<w:trackRevisions/><w:zoom>")), S_OK);
  EXPECT_THAT(doc.Problems(), testing::StartsWith(kSettingsPart));
  EXPECT_EQ(doc.Json("/settings/trackRevisions"), "true");
  EXPECT_EQ(doc.MainText(), "a¶");
}

TEST(Compat, EachOptionArrives) {
  // From the name of an option to the element that says the opposite. An option missing here is
  // expected under its own name.
  const std::map<std::string, std::string> kInverted{
      {"noSpaceForUL", "spaceForUL"},
      {"doNotBalanceByteWidths", "balanceSingleByteDoubleByteWidth"},
      {"leaveBackslashAlone", "doNotLeaveBackslashAlone"},
      {"noUlTrailSpace", "ulTrailSpace"},
      {"expandShiftReturn", "doNotExpandShiftReturn"},
      {"doNotAdjustLineHeightInTable", "adjustLineHeightInTable"}};
  std::vector<std::string> names;
  // The names come from the property table itself, so an option that is added there is tested
  // without a change here.
  compat::Properties::ForEach([&](const PropertyInfo& option) { names.emplace_back(option.name); });
  for (const std::string& name : names) {
    if (const auto inverted = kInverted.find(name); inverted != kInverted.end()) {
      ExpectSettings({{Compat(E(inverted->second, "1")), name, "false"}});
    } else {
      // An option is either an element or a named setting.
      ExpectSettings({{Compat(E(name, "1") + Named(name, "1")), name, "true"}});
    }
  }
}

TEST(Compat, TheModeDecidesWhetherTextEffectsArrive) {
  const auto run = [](const char* version) {
    return Import(Package(P(R("a", "<w14:shadow w14:algn='tl'/>")))
                      .Part("settings", Compat(Named("compatibilityMode", version))))
        .Json("/stories/0/paragraphs/0/runs/0/properties");
  };
  // The two documents differ only in the compatibility mode, so any difference in the run comes
  // from it.
  EXPECT_NE(run("15"), run("12"));
}

TEST(Compat, NamedSettings) {
  const std::string old = "<w:uiCompat97To2003/>", flip = "doNotFlipMirrorIndents";
  const auto version = [](const char* value) { return Compat(Named("compatibilityMode", value)); };
  // A mode that can be read wins over uiCompat97To2003, whichever comes first; with "-1" or "x"
  // the old switch decides and gives 11. A named setting without a value counts as true, one
  // without a name is passed over, and "t" followed by "TRUE" ends as false. Without w:compat the
  // inverted options are not set at all.
  ExpectSettings(
      {{version("14") + old, "compatibilityVersion", "14"},
       {old + version("-1"), "compatibilityVersion", "11"},
       {old + version("x"), "compatibilityVersion", "11"},
       {Compat("<w:compatSetting w:name='compatibilityMode'/>"), "compatibilityVersion", ""},
       {Compat("<w:compatSetting w:name='" + flip + "'/><w:compatSetting/>"), flip, "true"},
       {Compat(Named(flip, "t") + Named(flip, "TRUE")), flip, "false"},
       {"", "noSpaceForUL", ""}});
}

}  // namespace
}  // namespace inlet::test
