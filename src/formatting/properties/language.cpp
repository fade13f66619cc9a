/*
 * Looks a language tag up in one fixed table, made into a shared map on first use. A UTF-8 tag
 * short enough to be a key is widened into a buffer on the stack and tried as it stands. Whatever
 * misses there takes the longer way through the wide overload, which normalises the tag and ends
 * in the fallback code. The first lookup is thus a shortcut, and a miss in it doesn't mean that
 * the tag is unknown.
 */
#include "formatting/properties/language.h"

#include <algorithm>
#include <array>

#include "values/str_int_map.h"

namespace inlet {
namespace {

// The same code as the entry of zh-cn, so a caller can't tell an unknown tag from that one by the
// result.
constexpr int32_t kUnknownLanguage = 2052;
// The length of es-es_tradnl, the longest key. A longer key would still be found through the wide
// overload, but with an allocation for each lookup, so this number has to grow with the table. New
// keys must be in lower case, as tags are lowered before they are compared.
constexpr size_t kLongestTag = 12;

// clang-format off
constexpr NStrIntMap::Pair kLanguages[]{
    {u"af", 54}, {u"af-za", 1078}, {u"am", 94}, {u"am-et", 1118}, {u"ar", 1}, {u"ar-ae", 14337},
    {u"ar-bh", 15361}, {u"ar-dz", 5121}, {u"ar-eg", 3073}, {u"ar-iq", 2049}, {u"ar-jo", 11265},
    {u"ar-kw", 13313}, {u"ar-lb", 12289}, {u"ar-ly", 4097}, {u"ar-ma", 6145}, {u"ar-om", 8193},
    {u"ar-qa", 16385}, {u"ar-sa", 1025}, {u"ar-sy", 10241}, {u"ar-tn", 7169}, {u"ar-ye", 9217},
    {u"arn", 122}, {u"arn-cl", 1146}, {u"as", 77}, {u"as-in", 1101}, {u"az", 44},
    {u"az-cyrl", 29740}, {u"az-cyrl-az", 2092}, {u"az-latn", 30764}, {u"az-latn-az", 1068},
    {u"ba", 109}, {u"ba-ru", 1133}, {u"be", 35}, {u"be-by", 1059}, {u"bg", 2}, {u"bg-bg", 1026},
    {u"bn", 69}, {u"bn-bd", 2117}, {u"bn-in", 1093}, {u"bo", 81}, {u"bo-cn", 1105}, {u"br", 126},
    {u"br-fr", 1150}, {u"bs", 30746}, {u"bs-cyrl", 25626}, {u"bs-cyrl-ba", 8218},
    {u"bs-latn", 26650}, {u"bs-latn-ba", 5146}, {u"ca", 3}, {u"ca-es", 1027}, {u"co", 131},
    {u"co-fr", 1155}, {u"cs", 5}, {u"cs-cz", 1029}, {u"cy", 82}, {u"cy-gb", 1106}, {u"da", 6},
    {u"da-dk", 1030}, {u"de", 7}, {u"de-at", 3079}, {u"de-ch", 2055}, {u"de-de", 1031},
    {u"de-li", 5127}, {u"de-lu", 4103}, {u"dsb", 31790}, {u"dsb-de", 2094}, {u"dv", 101},
    {u"dv-mv", 1125}, {u"el", 8}, {u"el-gr", 1032}, {u"en", 9}, {u"en-029", 9225}, {u"en-au", 3081},
    {u"en-bz", 10249}, {u"en-ca", 4105}, {u"en-gb", 2057}, {u"en-ie", 6153}, {u"en-in", 16393},
    {u"en-jm", 8201}, {u"en-my", 17417}, {u"en-nz", 5129}, {u"en-ph", 13321}, {u"en-sg", 18441},
    {u"en-tt", 11273}, {u"en-us", 1033}, {u"en-za", 7177}, {u"en-zw", 12297}, {u"es", 10},
    {u"es-ar", 11274}, {u"es-bo", 16394}, {u"es-cl", 13322}, {u"es-co", 9226}, {u"es-cr", 5130},
    {u"es-do", 7178}, {u"es-ec", 12298}, {u"es-es", 3082}, {u"es-es_tradnl", 1034},
    {u"es-gt", 4106}, {u"es-hn", 18442}, {u"es-mx", 2058}, {u"es-ni", 19466}, {u"es-pa", 6154},
    {u"es-pe", 10250}, {u"es-pr", 20490}, {u"es-py", 15370}, {u"es-sv", 17418}, {u"es-us", 21514},
    {u"es-uy", 14346}, {u"es-ve", 8202}, {u"et", 37}, {u"et-ee", 1061}, {u"eu", 45},
    {u"eu-es", 1069}, {u"fa", 41}, {u"fa-ir", 1065}, {u"fi", 11}, {u"fi-fi", 1035}, {u"fil", 100},
    {u"fil-ph", 1124}, {u"fo", 56}, {u"fo-fo", 1080}, {u"fr", 12}, {u"fr-be", 2060},
    {u"fr-ca", 3084}, {u"fr-ch", 4108}, {u"fr-fr", 1036}, {u"fr-lu", 5132}, {u"fr-mc", 6156},
    {u"fy", 98}, {u"fy-nl", 1122}, {u"ga", 60}, {u"ga-ie", 2108}, {u"gd", 145}, {u"gd-gb", 1169},
    {u"gl", 86}, {u"gl-es", 1110}, {u"gsw", 132}, {u"gsw-fr", 1156}, {u"gu", 71}, {u"gu-in", 1095},
    {u"ha", 104}, {u"ha-latn", 31848}, {u"ha-latn-ng", 1128}, {u"he", 13}, {u"he-il", 1037},
    {u"hi", 57}, {u"hi-in", 1081}, {u"hr", 26}, {u"hr-ba", 4122}, {u"hr-hr", 1050}, {u"hsb", 46},
    {u"hsb-de", 1070}, {u"hu", 14}, {u"hu-hu", 1038}, {u"hy", 43}, {u"hy-am", 1067}, {u"id", 33},
    {u"id-id", 1057}, {u"ig", 112}, {u"ig-ng", 1136}, {u"ii", 120}, {u"ii-cn", 1144}, {u"is", 15},
    {u"is-is", 1039}, {u"it", 16}, {u"it-ch", 2064}, {u"it-it", 1040}, {u"iu", 93},
    {u"iu-cans", 30813}, {u"iu-cans-ca", 1117}, {u"iu-latn", 31837}, {u"iu-latn-ca", 2141},
    {u"ja", 17}, {u"ja-jp", 1041}, {u"ka", 55}, {u"ka-ge", 1079}, {u"kk", 63}, {u"kk-kz", 1087},
    {u"kl", 111}, {u"kl-gl", 1135}, {u"km", 83}, {u"km-kh", 1107}, {u"kn", 75}, {u"kn-in", 1099},
    {u"ko", 18}, {u"ko-kr", 1042}, {u"kok", 87}, {u"kok-in", 1111}, {u"ky", 64}, {u"ky-kg", 1088},
    {u"lb", 110}, {u"lb-lu", 1134}, {u"lo", 84}, {u"lo-la", 1108}, {u"lt", 39}, {u"lt-lt", 1063},
    {u"lv", 38}, {u"lv-lv", 1062}, {u"mi", 129}, {u"mi-nz", 1153}, {u"mk", 47}, {u"mk-mk", 1071},
    {u"ml", 76}, {u"ml-in", 1100}, {u"mn", 80}, {u"mn-cyrl", 30800}, {u"mn-mn", 1104},
    {u"mn-mong", 31824}, {u"mn-mong-cn", 2128}, {u"moh", 124}, {u"moh-ca", 1148}, {u"mr", 78},
    {u"mr-in", 1102}, {u"ms", 62}, {u"ms-bn", 2110}, {u"ms-my", 1086}, {u"mt", 58},
    {u"mt-mt", 1082}, {u"nb", 31764}, {u"nb-no", 1044}, {u"ne", 97}, {u"ne-np", 1121}, {u"nl", 19},
    {u"nl-be", 2067}, {u"nl-nl", 1043}, {u"nn", 30740}, {u"nn-no", 2068}, {u"no", 20},
    {u"nso", 108}, {u"nso-za", 1132}, {u"oc", 130}, {u"oc-fr", 1154}, {u"or", 72}, {u"or-in", 1096},
    {u"pa", 70}, {u"pa-in", 1094}, {u"pl", 21}, {u"pl-pl", 1045}, {u"prs", 140}, {u"prs-af", 1164},
    {u"ps", 99}, {u"ps-af", 1123}, {u"pt", 22}, {u"pt-br", 1046}, {u"pt-pt", 2070}, {u"qut", 134},
    {u"qut-gt", 1158}, {u"quz", 107}, {u"quz-bo", 1131}, {u"quz-ec", 2155}, {u"quz-pe", 3179},
    {u"rm", 23}, {u"rm-ch", 1047}, {u"ro", 24}, {u"ro-ro", 1048}, {u"ru", 25}, {u"ru-ru", 1049},
    {u"rw", 135}, {u"rw-rw", 1159}, {u"sa", 79}, {u"sa-in", 1103}, {u"sah", 133}, {u"sah-ru", 1157},
    {u"se", 59}, {u"se-fi", 3131}, {u"se-no", 1083}, {u"se-se", 2107}, {u"si", 91},
    {u"si-lk", 1115}, {u"sk", 27}, {u"sk-sk", 1051}, {u"sl", 36}, {u"sl-si", 1060}, {u"sma", 30779},
    {u"sma-no", 6203}, {u"sma-se", 7227}, {u"smj", 31803}, {u"smj-no", 4155}, {u"smj-se", 5179},
    {u"smn", 28731}, {u"smn-fi", 9275}, {u"sms", 29755}, {u"sms-fi", 8251}, {u"sq", 28},
    {u"sq-al", 1052}, {u"sr", 31770}, {u"sr-cyrl", 27674}, {u"sr-cyrl-ba", 7194},
    {u"sr-cyrl-cs", 3098}, {u"sr-cyrl-me", 12314}, {u"sr-cyrl-rs", 10266}, {u"sr-latn", 28698},
    {u"sr-latn-ba", 6170}, {u"sr-latn-cs", 2074}, {u"sr-latn-me", 11290}, {u"sr-latn-rs", 9242},
    {u"sv", 29}, {u"sv-fi", 2077}, {u"sv-se", 1053}, {u"sw", 65}, {u"sw-ke", 1089}, {u"syr", 90},
    {u"syr-sy", 1114}, {u"ta", 73}, {u"ta-in", 1097}, {u"te", 74}, {u"te-in", 1098}, {u"tg", 40},
    {u"tg-cyrl", 31784}, {u"tg-cyrl-tj", 1064}, {u"th", 30}, {u"th-th", 1054}, {u"tk", 66},
    {u"tk-tm", 1090}, {u"tn", 50}, {u"tn-za", 1074}, {u"tr", 31}, {u"tr-tr", 1055}, {u"tt", 68},
    {u"tt-ru", 1092}, {u"tzm", 95}, {u"tzm-latn", 31839}, {u"tzm-latn-dz", 2143}, {u"ug", 128},
    {u"ug-cn", 1152}, {u"uk", 34}, {u"uk-ua", 1058}, {u"ur", 32}, {u"ur-pk", 1056}, {u"uz", 67},
    {u"uz-cyrl", 30787}, {u"uz-cyrl-uz", 2115}, {u"uz-latn", 31811}, {u"uz-latn-uz", 1091},
    {u"vi", 42}, {u"vi-vn", 1066}, {u"wo", 136}, {u"wo-sn", 1160}, {u"xh", 52}, {u"xh-za", 1076},
    {u"yo", 106}, {u"yo-ng", 1130}, {u"zh", 30724}, {u"zh-cn", 2052}, {u"zh-hans", 4},
    {u"zh-hant", 31748}, {u"zh-hk", 3076}, {u"zh-mo", 5124}, {u"zh-sg", 4100}, {u"zh-tw", 1028},
    {u"zu", 53}, {u"zu-za", 1077},
};
// clang-format on

const NStrIntMap& GetLanguages() {
  // A local static is built once, at the first lookup, and concurrent first calls wait for it.
  // Later calls share the one map, which is const.
  static const NStrIntMap kMap(kLanguages, kUnknownLanguage);
  return kMap;
}

// Lowers ASCII letters alone, whatever the locale. That is enough, as the keys hold nothing but
// ASCII: en-US becomes en-us and finds 1033.
char16_t WidenToLower(char letter) {
  // The cast matters for bytes from 0x80 up where char is signed: 0xC3 widens to 0x00C3, but would
  // come out as 0xFFC3 without it. No key holds such a letter, so the tag goes on to be decoded as
  // UTF-8.
  return letter >= 'A' && letter <= 'Z' ? letter - 'A' + 'a' : static_cast<uint8_t>(letter);
}

}  // namespace

// The table lists a bare language and its regions as separate keys, so de gives 7 and de-AT gives
// 3079. Unlike Find below, Lookup answers a miss with the fallback.
int32_t LanguageTagToLcid(WStrView tag) { return GetLanguages().Lookup(NormalizeKey(tag)); }

int32_t LanguageTagToLcid(std::string_view tag) {
  // A longer tag would overrun the buffer, and can't be a key as it stands.
  if (tag.size() <= kLongestTag) {
    std::array<char16_t, kLongestTag> key{};
    std::ranges::transform(tag, key.begin(), WidenToLower);
    // The view covers only the letters written. With the zeros after them, no tag shorter than the
    // buffer would match.
    if (const auto code = GetLanguages().Find({key.data(), tag.size()})) return *code;
  }
  // The decoded text is wide, so this picks the other overload and doesn't call itself. It catches
  // what the buffer can't: "en-US x" is short enough to be tried above but isn't a key, and has to
  // be cut down to its first word to give 1033.
  return LanguageTagToLcid(FromUtf8(tag));
}

}  // namespace inlet
