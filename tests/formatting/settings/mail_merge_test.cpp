/*
 * Checks that the mail merge settings and document variables of a package reach the host.
 * ImportMerge wraps the given markup in w:mailMerge and supplies two data sources under the ids
 * "odso" and "data"; the tests then read the JSON or, where that hides something, the host's own
 * bag.
 */
#include "platform/host/properties/mail_merge.h"

#include "formatting/settings/with_settings.h"
#include "host/settings/document_settings.h"

namespace inlet::test {
namespace {

Imported ImportMerge(const std::string& content) {
  // The relationships start from the settings part, because the ids are used there. Their targets
  // differ so that a test can tell which one was taken.
  return Import(WithSettings("<w:mailMerge>" + content + "</w:mailMerge>")
                    .Link("odso", "mailMergeSource", "file:///C:/old.xls", kSettingsPart)
                    .Link("data", "mailMergeSource", "file:///C:/my%20list.xls", kSettingsPart));
}

TEST(MailMerge, KeepsADatabasePasswordForTheHostButDoesNotPrintIt) {
  // The braces hold a semicolon that belongs to the password. The mask therefore runs to the end
  // of the string, taking UID with it, and does not stop at the first semicolon.
  const auto doc = ImportMerge(R"(<w:connectString w:val='DSN=x;PWD ={a;b};UID=u'/>
      <w:odso><w:udl w:val='Database Password="s"'/></w:odso>)");
  EXPECT_EQ(doc.Json("/mailMerge/connectString"), R"("DSN=x;PWD =***")");
  EXPECT_EQ(doc.Json("/mailMerge/udl"), R"("Database Password=***")");
  // The host needs the whole string to connect, so only the printed form is masked.
  EXPECT_EQ(doc.Host().Get<host::DocumentSettings>().GetBag().Get(mail_merge::kConnectString),
            u"DSN=x;PWD ={a;b};UID=u");
}

TEST(MailMerge, DescribesItsDataSource) {
  // viewMergedData is stored inverted, as hideMergedData, and the file URL becomes a path with %20
  // decoded.
  EXPECT_THAT(ImportMerge(R"(<w:mainDocumentType w:val='formLetters'/><w:linkToQuery w:val='0'/>
      <w:connectString w:val='DSN=x'/><w:query w:val='SELECT 1'/><w:dataSource r:id='data'/>
      <w:viewMergedData/><w:activeRecord w:val='4'/>)")
                  .Json("/mailMerge"),
              IsJson(R"({'mainDocumentType':3,'linkToQuery':false,'activeRecord':4,
      'hideMergedData':false,'query':'SELECT 1','connectString':'DSN=x',
      'dataSource':'C:/my list.xls'})"));

  const std::string odso =
      "<w:odso><w:udl w:val='u'/><w:table w:val='t'/><w:src r:id='odso'/></w:odso>";
  const auto doc = ImportMerge(odso);
  EXPECT_EQ(doc.Json("/mailMerge/udl") + doc.Json("/mailMerge/table"), R"("u""t")");
  EXPECT_EQ(doc.Json("/mailMerge/dataSource"), R"("C:/old.xls")");
  EXPECT_EQ(doc.Json("/mailMerge/fieldMap/0"), "{}");
  // The source in w:odso counts only when there is no w:dataSource.
  EXPECT_EQ(ImportMerge("<w:dataSource r:id='data'/>" + odso).Json("/mailMerge/dataSource"),
            R"("C:/my list.xls")");
}

TEST(MailMerge, MapsThirtyFieldsAtMost) {
  std::string fields = R"(<w:fieldMapData><w:type w:val='dbColumn'/><w:name w:val='Town'/>
      <w:mappedName w:val='City'/><w:column w:val='2'/><w:lid w:val='de-DE'/></w:fieldMapData>)";
  // With the field above this makes 31. Column 29 lands at index 29, and the last one is dropped.
  for (int i = 1; i < 31; ++i) {
    fields += "<w:fieldMapData><w:name w:val=''/><w:column w:val='" + std::to_string(i) +
              "'/></w:fieldMapData>";
  }
  const auto doc = ImportMerge("<w:odso>" + fields + "</w:odso>");
  EXPECT_THAT(doc.Json("/mailMerge/fieldMap/0"),
              IsJson("{'type':1,'name':'Town','mappedName':'City','column':2,'language':1031}"));
  EXPECT_THAT(doc.Json("/mailMerge/fieldMap/29"), IsJson("{'column':29}"));
  EXPECT_EQ(doc.Json("/mailMerge/fieldMap/30"), "");
}

TEST(Variables, NeedANameAndAValueAndRegainTheirLineBreaks) {
  // The second "z" replaces the value of the first but stays in its place. Only _x000d_ and
  // _x000a_ are decoded, with hex digits in either case; a capital X or another code such as
  // _x0009_ stays as written.
  const auto doc = ImportSettings(R"(<w:docVars>
      <w:docVar w:name='z' w:val='first'/><w:docVar w:name='empty' w:val=''/><w:docVar w:val='v'/>
      <w:docVar w:name='kept' w:val='_X000A__x0009_'/>
      <w:docVar w:name='z' w:val='a_x000d__x000a_b_x000A_'/></w:docVars>)");
  EXPECT_THAT(doc.Json("/variables"), IsJson(R"([{'name':'z','value':'a\r\nb\n'},
      {'name':'kept','value':'_X000A__x0009_'}])"));
}

}  // namespace
}  // namespace inlet::test
