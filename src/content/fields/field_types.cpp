#include "content/fields/field_types.h"

#include <unordered_map>

namespace inlet {
namespace {

struct FieldWords {
  WStrView keyword;
  WStrView name;
};

constexpr size_t kFirstType = 2;

// In the order of the types. The spellings are the host's, the odd ones included.
constexpr FieldWords kFieldWords[] = {{u"BOOKMARK", u"Bookmark"},
                                      {u"REF", u"Ref"},
                                      {u"XE", u"XE"},
                                      {u"FOOTNOTEREF", u"FootnoteRef"},
                                      {u"SET", u"Set"},
                                      {u"IF", u"If"},
                                      {u"INDEX", u"Index"},
                                      {u"TC", u"TC"},
                                      {u"STYLEREF", u"StyleRef"},
                                      {u"DOCREF", u"DocRef"},
                                      {u"SEQ", u"Seq"},
                                      {u"TOC", u"TOC"},
                                      {u"INFO", u"Info"},
                                      {u"TITLE", u"Title"},
                                      {u"SUBJECT", u"Subject"},
                                      {u"AUTHOR", u"Author"},
                                      {u"KEYWORDS", u"Keywords"},
                                      {u"COMMENTS", u"Comments"},
                                      {u"LASTSAVEDBY", u"LastSavedBy"},
                                      {u"CREATEDATE", u"CreateDate"},
                                      {u"SAVEDATE", u"SaveDate"},
                                      {u"PRINTFDATE", u"PrintfDate"},
                                      {u"REVNUM", u"RevNum"},
                                      {u"EDITTIME", u"EditTime"},
                                      {u"NUMPAGES", u"NumPages"},
                                      {u"NUMWORDS", u"NumWords"},
                                      {u"NUMCHARS", u"NumChars"},
                                      {u"FILENAME", u"FileName"},
                                      {u"TEMPLATE", u"Template"},
                                      {u"DATE", u"Date"},
                                      {u"TIME", u"Time"},
                                      {u"PAGE", u"Page"},
                                      {u"=", u"="},
                                      {u"QUOTE", u"Quote"},
                                      {u"INCLUDE", u"Include"},
                                      {u"PAGEREF", u"PageRef"},
                                      {u"ASK", u"Ask"},
                                      {u"FILLIN", u"Fillin"},
                                      {u"DATA", u"Database"},
                                      {u"NEXT", u"Next"},
                                      {u"NEXTIF", u"NextIf"},
                                      {u"SKIPIF", u"SkipIf"},
                                      {u"MERGEREC", u"MergeRec"},
                                      {u"DDEREF", u"DDERef"},
                                      {u"DDEAUTOREF", u"DDEAutoRef"},
                                      {u"GLOSSARY", u"Glossary"},
                                      {u"PRINT", u"Print"},
                                      {u"EQ", u"EQ"},
                                      {u"GOTOBUTTON", u"GotoButton"},
                                      {u"MACROBUTTON", u"MacroButton"},
                                      {u"AUTONUMOUT", u"AutoNumOut"},
                                      {u"AUTONUMLGL", u"AutoNumLgl"},
                                      {u"AUTONUM", u"AutoNum"},
                                      {u"TIFF", u"TIFF"},
                                      {u"LINK", u"Link"},
                                      {u"SYMBOL", u"Symbol"},
                                      {u"EMBED", u"EMBED"},
                                      {u"MERGEFIELD", u"MergeField"},
                                      {u"USERNAME", u"UserName"},
                                      {u"USERINITIALS", u"UserInitials"},
                                      {u"USERADDRESS", u"UserAddress"},
                                      {u"BARCODE", u"BarCode"},
                                      {u"DOCVARIABLE", u"DocVariable"},
                                      {u"SECTION", u"Section"},
                                      {u"SECTIONPAGES", u"SectionPages"},
                                      {u"INCLUDEPICTURE", u"IncludePicture"},
                                      {u"INCLUDETEXT", u"IncludeText"},
                                      {u"FILESIZE", u"FileSize"},
                                      {u"FORMTEXT", u"FormText"},
                                      {u"FORMCHECKBOX", u"FormCheckBox"},
                                      {u"NOTEREF", u"NoteRef"},
                                      {u"TOA", u"TOA"},
                                      {u"TA", u"TA"},
                                      {u"MERGESEQ", u"MergeSeq"},
                                      {u"MACRO", u"MacroButton"},
                                      {u"PRIVATE", u"Private"},
                                      {u"DATABASE", u"Database"},
                                      {u"AUTOTEXT", u"Autotext"},
                                      {u"COMPARE", u"Compare"},
                                      {u"ADDIN", u"ADDIN"},
                                      {u"SUBSCRIBER", u"Subscriber"},
                                      {u"FORMDROPDOWN", u"FormDropDown"},
                                      {u"ADVANCE", u"Advance"},
                                      {u"DOCPROPERTY", u"DocProperty"},
                                      {u"EMPTY", u"Empty"},
                                      {u"OCX", u"OCX"},
                                      {u"HYPERLINK", u"Hyperlink"},
                                      {u"AUTOTEXTLIST", u"AutoTextList"},
                                      {u"LISTNUM", u"ListNum"},
                                      {u"HTMLCTO", u"HtmlCtro"},
                                      {u"BIDIOUTLINE", u"BiDiOutline"},
                                      {u"ADDRESSBLOCK", u"AddressBlock"},
                                      {u"GREETINGLINE", u"GreetingLine"},
                                      {u"SHAPE", u"Shape"}};
static_assert(kFirstType + std::size(kFieldWords) - 1 == static_cast<size_t>(FieldType::Shape));

const std::unordered_map<WStrView, FieldType>& TypesByKeyword() {
  static const auto types = [] {
    std::unordered_map<WStrView, FieldType> map;
    for (size_t i = 0; i < std::size(kFieldWords); ++i) {
      map.emplace(kFieldWords[i].keyword, static_cast<FieldType>(kFirstType + i));
    }
    return map;
  }();
  return types;
}

/// An equals sign ends the word and belongs to it.
WStr FirstWordInCapitals(WStrView instruction) {
  WStr word;
  for (const char16_t character : instruction) {
    if (character == u' ' && word.empty()) continue;
    if (character == u' ') break;
    const bool isLowerCase = character >= u'a' && character <= u'z';
    word += isLowerCase ? static_cast<char16_t>(character - u'a' + u'A') : character;
    if (character == u'=') break;
  }
  return word;
}

}  // namespace

FieldType FieldTypeFromInstruction(WStrView instruction) {
  const auto& types = TypesByKeyword();
  const auto found = types.find(FirstWordInCapitals(instruction));
  return found == types.end() ? FieldType::Unknown : found->second;
}

WStrView MixedCaseFieldName(FieldType type) {
  const size_t index = static_cast<size_t>(type) - kFirstType;
  return index < std::size(kFieldWords) ? kFieldWords[index].name : WStrView();
}

}  // namespace inlet
