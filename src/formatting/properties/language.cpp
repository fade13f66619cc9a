#include "formatting/properties/language.h"

#include <algorithm>
#include <unordered_map>

#include "values/str_int_map.h"

namespace inlet {
namespace {

constexpr int32_t kUnknownLanguage = 2052;

// clang-format off
constexpr std::pair<std::string_view, int32_t> kLanguages[]{
    {"af", 54}, {"af-za", 1078}, {"am", 94}, {"am-et", 1118}, {"ar", 1}, {"ar-ae", 14337},
    {"ar-bh", 15361}, {"ar-dz", 5121}, {"ar-eg", 3073}, {"ar-iq", 2049}, {"ar-jo", 11265},
    {"ar-kw", 13313}, {"ar-lb", 12289}, {"ar-ly", 4097}, {"ar-ma", 6145}, {"ar-om", 8193},
    {"ar-qa", 16385}, {"ar-sa", 1025}, {"ar-sy", 10241}, {"ar-tn", 7169}, {"ar-ye", 9217},
    {"arn", 122}, {"arn-cl", 1146}, {"as", 77}, {"as-in", 1101}, {"az", 44}, {"az-cyrl", 29740},
    {"az-cyrl-az", 2092}, {"az-latn", 30764}, {"az-latn-az", 1068}, {"ba", 109}, {"ba-ru", 1133},
    {"be", 35}, {"be-by", 1059}, {"bg", 2}, {"bg-bg", 1026}, {"bn", 69}, {"bn-bd", 2117},
    {"bn-in", 1093}, {"bo", 81}, {"bo-cn", 1105}, {"br", 126}, {"br-fr", 1150}, {"bs", 30746},
    {"bs-cyrl", 25626}, {"bs-cyrl-ba", 8218}, {"bs-latn", 26650}, {"bs-latn-ba", 5146}, {"ca", 3},
    {"ca-es", 1027}, {"co", 131}, {"co-fr", 1155}, {"cs", 5}, {"cs-cz", 1029}, {"cy", 82},
    {"cy-gb", 1106}, {"da", 6}, {"da-dk", 1030}, {"de", 7}, {"de-at", 3079}, {"de-ch", 2055},
    {"de-de", 1031}, {"de-li", 5127}, {"de-lu", 4103}, {"dsb", 31790}, {"dsb-de", 2094},
    {"dv", 101}, {"dv-mv", 1125}, {"el", 8}, {"el-gr", 1032}, {"en", 9}, {"en-029", 9225},
    {"en-au", 3081}, {"en-bz", 10249}, {"en-ca", 4105}, {"en-gb", 2057}, {"en-ie", 6153},
    {"en-in", 16393}, {"en-jm", 8201}, {"en-my", 17417}, {"en-nz", 5129}, {"en-ph", 13321},
    {"en-sg", 18441}, {"en-tt", 11273}, {"en-us", 1033}, {"en-za", 7177}, {"en-zw", 12297},
    {"es", 10}, {"es-ar", 11274}, {"es-bo", 16394}, {"es-cl", 13322}, {"es-co", 9226},
    {"es-cr", 5130}, {"es-do", 7178}, {"es-ec", 12298}, {"es-es", 3082}, {"es-es_tradnl", 1034},
    {"es-gt", 4106}, {"es-hn", 18442}, {"es-mx", 2058}, {"es-ni", 19466}, {"es-pa", 6154},
    {"es-pe", 10250}, {"es-pr", 20490}, {"es-py", 15370}, {"es-sv", 17418}, {"es-us", 21514},
    {"es-uy", 14346}, {"es-ve", 8202}, {"et", 37}, {"et-ee", 1061}, {"eu", 45}, {"eu-es", 1069},
    {"fa", 41}, {"fa-ir", 1065}, {"fi", 11}, {"fi-fi", 1035}, {"fil", 100}, {"fil-ph", 1124},
    {"fo", 56}, {"fo-fo", 1080}, {"fr", 12}, {"fr-be", 2060}, {"fr-ca", 3084}, {"fr-ch", 4108},
    {"fr-fr", 1036}, {"fr-lu", 5132}, {"fr-mc", 6156}, {"fy", 98}, {"fy-nl", 1122}, {"ga", 60},
    {"ga-ie", 2108}, {"gd", 145}, {"gd-gb", 1169}, {"gl", 86}, {"gl-es", 1110}, {"gsw", 132},
    {"gsw-fr", 1156}, {"gu", 71}, {"gu-in", 1095}, {"ha", 104}, {"ha-latn", 31848},
    {"ha-latn-ng", 1128}, {"he", 13}, {"he-il", 1037}, {"hi", 57}, {"hi-in", 1081}, {"hr", 26},
    {"hr-ba", 4122}, {"hr-hr", 1050}, {"hsb", 46}, {"hsb-de", 1070}, {"hu", 14}, {"hu-hu", 1038},
    {"hy", 43}, {"hy-am", 1067}, {"id", 33}, {"id-id", 1057}, {"ig", 112}, {"ig-ng", 1136},
    {"ii", 120}, {"ii-cn", 1144}, {"is", 15}, {"is-is", 1039}, {"it", 16}, {"it-ch", 2064},
    {"it-it", 1040}, {"iu", 93}, {"iu-cans", 30813}, {"iu-cans-ca", 1117}, {"iu-latn", 31837},
    {"iu-latn-ca", 2141}, {"ja", 17}, {"ja-jp", 1041}, {"ka", 55}, {"ka-ge", 1079}, {"kk", 63},
    {"kk-kz", 1087}, {"kl", 111}, {"kl-gl", 1135}, {"km", 83}, {"km-kh", 1107}, {"kn", 75},
    {"kn-in", 1099}, {"ko", 18}, {"ko-kr", 1042}, {"kok", 87}, {"kok-in", 1111}, {"ky", 64},
    {"ky-kg", 1088}, {"lb", 110}, {"lb-lu", 1134}, {"lo", 84}, {"lo-la", 1108}, {"lt", 39},
    {"lt-lt", 1063}, {"lv", 38}, {"lv-lv", 1062}, {"mi", 129}, {"mi-nz", 1153}, {"mk", 47},
    {"mk-mk", 1071}, {"ml", 76}, {"ml-in", 1100}, {"mn", 80}, {"mn-cyrl", 30800}, {"mn-mn", 1104},
    {"mn-mong", 31824}, {"mn-mong-cn", 2128}, {"moh", 124}, {"moh-ca", 1148}, {"mr", 78},
    {"mr-in", 1102}, {"ms", 62}, {"ms-bn", 2110}, {"ms-my", 1086}, {"mt", 58}, {"mt-mt", 1082},
    {"nb", 31764}, {"nb-no", 1044}, {"ne", 97}, {"ne-np", 1121}, {"nl", 19}, {"nl-be", 2067},
    {"nl-nl", 1043}, {"nn", 30740}, {"nn-no", 2068}, {"no", 20}, {"nso", 108}, {"nso-za", 1132},
    {"oc", 130}, {"oc-fr", 1154}, {"or", 72}, {"or-in", 1096}, {"pa", 70}, {"pa-in", 1094},
    {"pl", 21}, {"pl-pl", 1045}, {"prs", 140}, {"prs-af", 1164}, {"ps", 99}, {"ps-af", 1123},
    {"pt", 22}, {"pt-br", 1046}, {"pt-pt", 2070}, {"qut", 134}, {"qut-gt", 1158}, {"quz", 107},
    {"quz-bo", 1131}, {"quz-ec", 2155}, {"quz-pe", 3179}, {"rm", 23}, {"rm-ch", 1047}, {"ro", 24},
    {"ro-ro", 1048}, {"ru", 25}, {"ru-ru", 1049}, {"rw", 135}, {"rw-rw", 1159}, {"sa", 79},
    {"sa-in", 1103}, {"sah", 133}, {"sah-ru", 1157}, {"se", 59}, {"se-fi", 3131}, {"se-no", 1083},
    {"se-se", 2107}, {"si", 91}, {"si-lk", 1115}, {"sk", 27}, {"sk-sk", 1051}, {"sl", 36},
    {"sl-si", 1060}, {"sma", 30779}, {"sma-no", 6203}, {"sma-se", 7227}, {"smj", 31803},
    {"smj-no", 4155}, {"smj-se", 5179}, {"smn", 28731}, {"smn-fi", 9275}, {"sms", 29755},
    {"sms-fi", 8251}, {"sq", 28}, {"sq-al", 1052}, {"sr", 31770}, {"sr-cyrl", 27674},
    {"sr-cyrl-ba", 7194}, {"sr-cyrl-cs", 3098}, {"sr-cyrl-me", 12314}, {"sr-cyrl-rs", 10266},
    {"sr-latn", 28698}, {"sr-latn-ba", 6170}, {"sr-latn-cs", 2074}, {"sr-latn-me", 11290},
    {"sr-latn-rs", 9242}, {"sv", 29}, {"sv-fi", 2077}, {"sv-se", 1053}, {"sw", 65}, {"sw-ke", 1089},
    {"syr", 90}, {"syr-sy", 1114}, {"ta", 73}, {"ta-in", 1097}, {"te", 74}, {"te-in", 1098},
    {"tg", 40}, {"tg-cyrl", 31784}, {"tg-cyrl-tj", 1064}, {"th", 30}, {"th-th", 1054}, {"tk", 66},
    {"tk-tm", 1090}, {"tn", 50}, {"tn-za", 1074}, {"tr", 31}, {"tr-tr", 1055}, {"tt", 68},
    {"tt-ru", 1092}, {"tzm", 95}, {"tzm-latn", 31839}, {"tzm-latn-dz", 2143}, {"ug", 128},
    {"ug-cn", 1152}, {"uk", 34}, {"uk-ua", 1058}, {"ur", 32}, {"ur-pk", 1056}, {"uz", 67},
    {"uz-cyrl", 30787}, {"uz-cyrl-uz", 2115}, {"uz-latn", 31811}, {"uz-latn-uz", 1091}, {"vi", 42},
    {"vi-vn", 1066}, {"wo", 136}, {"wo-sn", 1160}, {"xh", 52}, {"xh-za", 1076}, {"yo", 106},
    {"yo-ng", 1130}, {"zh", 30724}, {"zh-cn", 2052}, {"zh-hans", 4}, {"zh-hant", 31748},
    {"zh-hk", 3076}, {"zh-mo", 5124}, {"zh-sg", 4100}, {"zh-tw", 1028}, {"zu", 53}, {"zu-za", 1077},
};
// clang-format on

std::optional<int32_t> FindLanguage(std::string_view key) {
  static const std::unordered_map<std::string_view, int32_t> kCodes(std::begin(kLanguages),
                                                                    std::end(kLanguages));
  const auto found = kCodes.find(key);
  if (found == kCodes.end()) return std::nullopt;
  return found->second;
}

}  // namespace

int32_t LanguageTagToLcid(WStrView tag) {
  return FindLanguage(ToUtf8(NormalizeKey(tag))).value_or(kUnknownLanguage);
}

int32_t LanguageTagToLcid(std::string_view tag) {
  if (const auto code = FindLanguage(ToLowerAscii(tag))) return *code;
  return LanguageTagToLcid(FromUtf8(tag));
}

}  // namespace inlet
