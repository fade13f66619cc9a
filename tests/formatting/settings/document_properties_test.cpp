/*
 * Checks how the built-in and custom properties of a package reach the host, and what the import
 * concludes from the application name among them. Described writes three property parts and links
 * them to the package; the tests import it and compare the JSON under "/properties", value types
 * included. The last two tests use the application name and version to decide whether product
 * extensions are read and whether the document comes from an old Word.
 */
#include "formatting/settings/document_properties.h"

#include "support/import.h"
#include "support/json_matcher.h"
#include "support/own_product.h"

namespace inlet::test {
namespace {

/// Elements of one namespace, from their names and texts.
std::string Elements(const std::string& prefix,
                     std::initializer_list<std::pair<std::string, std::string>> texts) {
  // Names and texts go in unescaped, so callers must pass text that is valid inside XML.
  std::string xml;
  for (const auto& [name, text] : texts) {
    xml += "<" + prefix + ":" + name + ">" + text + "</" + prefix + ":" + name + ">";
  }
  return xml;
}

std::string Custom(const std::string& name, const std::string& type, const std::string& text,
                   const std::string& attributes = "") {
  // The type is the name of the element in the vt namespace that wraps the text, so "i4" gives
  // <vt:i4>. The attributes go on the property itself.
  return "<custom:property name='" + name + "' " + attributes + ">" +
         Elements("vt", {{type, text}}) + "</custom:property>";
}

Package Described(const std::string& app, const std::string& core = "",
                  const std::string& custom = "", const std::string& body = Para("a")) {
  // The parts are found through their relationships, so their file names do not matter. The empty
  // last argument of Link makes the package the source instead of a part. All three parts are
  // written even when their content is empty.
  return Package(body)
      .File("a.xml", Root("app:Properties", app))
      .Link("a", "extended-properties", "a.xml", "")
      .File("b.xml", Root("cp:coreProperties", core))
      .Link("b", "metadata/core-properties", "b.xml", "")
      .File("c.xml", Root("custom:Properties", custom))
      .Link("c", "customProperties", "c.xml", "");
}

TEST(DocumentProperties, BuiltinOnesArriveWithTheirTypes) {
  // The values are chosen for what a careless conversion would lose: "1.50" and the revision "07"
  // must stay text, the empty company must arrive as an empty string, and 4000000000 is above the
  // signed 32-bit limit of 2147483647.
  const std::string app = Elements("app", {{"Application", "A"},
                                           {"AppVersion", "1.50"},
                                           {"Template", "T"},
                                           {"Company", ""},
                                           {"Manager", "M"},
                                           {"Pages", "1"},
                                           {"Words", "2"},
                                           {"Characters", "3"},
                                           {"Lines", "4"},
                                           {"Paragraphs", "5"},
                                           {"TotalTime", "4000000000"},
                                           {"CharactersWithSpaces", "6"},
                                           {"DocSecurity", "8"},
                                           {"HyperlinkBase", "H"},
                                           {"ScaleCrop", "true"}});
  const std::string core =
      Elements("dc", {{"title", "t"}, {"subject", "s"}, {"creator", "c"}, {"description", "d"}}) +
      Elements("cp", {{"keywords", "k"},
                      {"lastModifiedBy", "l"},
                      {"revision", "07"},
                      {"category", "g"},
                      {"lastPrinted", "2012-01-01T00:00:00Z"}}) +
      Elements("dcterms",
               {{"created", "2010-05-04T10:20:30Z"}, {"modified", "2011-01-02T03:04:05"}});
  // The thumbnail is not named in any property part; it is found through a relationship of the
  // package.
  const auto doc = Import(
      Described(app, core).File("t.png", "png").Link("t", "metadata/thumbnail", "t.png", ""));
  // Dates come out without a zone, whether they were written with a final Z or not.
  EXPECT_THAT(doc.Json("/properties"), IsJson(R"({'application':'A','appVersion':'1.50',
      'template':'T','company':'','manager':'M','pages':1,'words':2,'characters':3,'lines':4,
      'paragraphs':5,'totalTime':4000000000,'charactersWithSpaces':6,'security':8,
      'hyperlinkBase':'H','scaleCrop':1,'title':'t','subject':'s','creator':'c','description':'d',
      'keywords':'k','lastModifiedBy':'l','revision':'07','category':'g',
      'created':'2010-05-04T10:20:30','modified':'2011-01-02T03:04:05',
      'lastPrinted':'2012-01-01T00:00:00','thumbnail':1,'custom':[]})"));

  // A number or date that cannot be read is left out altogether instead of arriving as zero. The
  // custom list is printed even when it is empty.
  const auto bad = Import(
      Described(Elements("app", {{"Pages", "many"}}), Elements("dcterms", {{"created", "today"}})));
  EXPECT_THAT(bad.Json("/properties"), IsJson("{'custom':[]}"));
}

TEST(DocumentProperties, CustomOnesArriveWithTheirTypes) {
  // Eight properties go in and seven come out, because the one with an empty name is dropped. The
  // comma in "1,5" is skipped and not taken as a decimal point, so the value is 15. An lpstr keeps
  // its name but has the type empty, while an lpwstr keeps its outer blanks.
  const auto doc = Import(Described("", "",
                                    Custom("i", "i4", "7") + Custom("b", "bool", "1") +
                                        Custom("r", "r8", "2.75") + Custom("comma", "r8", "1,5") +
                                        Custom("t", "lpwstr", " x ", "linkTarget='mark'") +
                                        Custom("d", "filetime", "2010-05-04T10:20:30Z") +
                                        Custom("narrow", "lpstr", "x") + Custom("", "i4", "1")));
  EXPECT_THAT(doc.Json("/properties/custom"), IsJson(R"([{'name':'i','type':'integer','value':7},
      {'name':'b','type':'bool','value':true},{'name':'r','type':'real','value':2.75},
      {'name':'comma','type':'real','value':15},
      {'name':'t','type':'text','value':' x ','linkTarget':'mark'},
      {'name':'d','type':'date','value':'2010-05-04T10:20:30'},{'name':'narrow','type':'empty'}])"));
}

TEST(DocumentProperties, AnInsertAddsOnlyWhatTheTargetLacks) {
  auto doc = Import(Described("", Elements("dc", {{"title", "mine"}}), Custom("a", "i4", "1")));
  // Both packages have a title and a custom property "a", and the target's values win. Only the
  // subject and "b" are new, and "b" goes to the end of the list.
  doc.Insert(Described("", Elements("dc", {{"title", "other"}, {"subject", "s"}}),
                       Custom("a", "i4", "2") + Custom("b", "i4", "3")),
             0);
  EXPECT_THAT(doc.Json("/properties"), IsJson(R"({'title':'mine','subject':'s','custom':[
      {'name':'a','type':'integer','value':1},{'name':'b','type':'integer','value':3}]})"));
}

TEST(DocumentProperties, TellTheProductsOwnDocuments) {
  // The extension shows in the JSON only if the import took the document for one of the product's
  // own, so this one flag reveals the decision.
  const auto takesExtensions = [](const char* application) {
    const std::string body = "<w:sectPr>" + Extension("<o:lineNumbering/>") + "</w:sectPr>";
    return Import(Described(Elements("app", {{"Application", application}}), "", "", body))
               .Json("/sections/0/properties/lineNumbering/custom") == "true";
  };
  // The product name may stand anywhere in the text but must match in case. The id in the third
  // call is also found behind other text.
  EXPECT_TRUE(takesExtensions("ORV Writer 9.1"));
  EXPECT_TRUE(takesExtensions("The ORV Office"));
  EXPECT_TRUE(takesExtensions("x_6B1D0C52-7E94-4a3f-9C68-D21F5A07B3E4"));
  EXPECT_FALSE(takesExtensions("orv writer"));
}

TEST(DocumentProperties, TellAnOldProducer) {
  // The answer is taken from the host after the import, so it depends on the application
  // properties having arrived there.
  const auto isOld = [](const char* application, const char* version) {
    const auto app = Elements("app", {{"Application", application}, {"AppVersion", version}});
    return IsDocumentFromOldWord(Import(Described(app)).Host());
  };
  // Both conditions are needed: the name of Word and a version that is old enough. 12.0000 counts
  // as old and 13.0 does not, and version 12 of another application does not either.
  EXPECT_TRUE(isOld("Microsoft Office Word", "12.0000"));
  EXPECT_FALSE(isOld("Microsoft Office Word", "13.0"));
  EXPECT_FALSE(isOld("Another", "12.0000"));
  // A document without application properties is not taken for an old one.
  EXPECT_FALSE(IsDocumentFromOldWord(Import(Para("a")).Host()));
}

}  // namespace
}  // namespace inlet::test
