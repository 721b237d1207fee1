/*
 * Supplies the messages about the silver and gold tiers, four rows with a text in each of seven
 * languages, and the keys to find them by. addHuntTierMessages puts the texts into a language
 * table; code that knows a tier number then gets the key from huntTierLockedKey or
 * huntTierOpenedKey and looks it up there. The count of 15 is written into the sentences, as words
 * in the Arabic locked messages, so another number of items means editing every text.
 */
#include "localization/HuntTierMessages.h"

#include "localization/TranslatedLine.h"

namespace {

// Each key serves twice, as the name of a row and as the result of a key function. One constant
// for both keeps them from drifting apart.
constexpr const char* kSilverLocked = "SilverLocked";
constexpr const char* kGoldLocked = "GoldLocked";
// The constant says Opened but the key itself says Unlocked, so search for the latter when looking
// for uses of the text.
constexpr const char* kSilverOpened = "SilverUnlocked";
constexpr const char* kGoldOpened = "GoldUnlocked";

constexpr float kMessageFontSize = 56;
// Acts between the two lines of a locked message and the three of an opened one.
constexpr float kMessageLineSpacing = -10;

// Tier and button names are the ones their labels show.
constexpr TranslatedLine kMessages[] = {
    {kSilverLocked,
     {"Silver opens when you have found\nall 15 bronze items.",
      "La plata se abre cuando hayas\nencontrado los 15 objetos de bronce.",
      "A prata abre quando encontrares\nos 15 objetos de bronze.",
      "Zilver gaat open als je alle 15\nbronzen voorwerpen hebt gevonden.",
      "يُفتح الفضي عندما تجد\nالقطع البرونزية الخمس عشرة كلها.",
      "L'argent s'ouvre quand tu as trouvé\nles 15 objets de bronze.",
      "找到全部15件铜牌物品后，\n银牌就会开启。"}},
    {kGoldLocked,
     {"Gold opens when you have found\nall 15 silver items.",
      "El oro se abre cuando hayas\nencontrado los 15 objetos de plata.",
      "O ouro abre quando encontrares\nos 15 objetos de prata.",
      "Goud gaat open als je alle 15\nzilveren voorwerpen hebt gevonden.",
      "يُفتح الذهبي عندما تجد\nالقطع الفضية الخمس عشرة كلها.",
      "L'or s'ouvre quand tu as trouvé\nles 15 objets d'argent.",
      "找到全部15件银牌物品后，\n金牌就会开启。"}},
    {kSilverOpened,
     {"Silver is open!\nTap Trophies, then Silver,\nto hunt 15 new items.",
      "¡La plata está abierta!\nToca Trofeos y luego Plata\npara buscar 15 objetos nuevos.",
      "A prata está aberta!\nToca em Troféus e depois em Prata\npara procurar 15 objetos novos.",
      "Zilver is open!\nTik op Trofeeën en dan op Zilver\nom 15 nieuwe voorwerpen te zoeken.",
      "الفضي مفتوح الآن!\nاضغط على الكؤوس ثم على فضي\nلتبحث عن 15 قطعة جديدة.",
      "L'argent est ouvert !\nTouche Trophées, puis Argent,\npour chercher 15 nouveaux objets.",
      "银牌开启了！\n点“奖杯”，再点“银牌”，\n寻找15件新物品。"}},
    {kGoldOpened,
     {"Gold is open!\nTap Trophies, then Gold,\nto hunt 15 new items.",
      "¡El oro está abierto!\nToca Trofeos y luego Oro\npara buscar 15 objetos nuevos.",
      "O ouro está aberto!\nToca em Troféus e depois em Ouro\npara procurar 15 objetos novos.",
      "Goud is open!\nTik op Trofeeën en dan op Goud\nom 15 nieuwe voorwerpen te zoeken.",
      "الذهبي مفتوح الآن!\nاضغط على الكؤوس ثم على ذهبي\nلتبحث عن 15 قطعة جديدة.",
      "L'or est ouvert !\nTouche Trophées, puis Or,\npour chercher 15 nouveaux objets.",
      "金牌开启了！\n点“奖杯”，再点“金牌”，\n寻找15件新物品。"}},
};

}  // namespace

// Tier 1 gives "SilverLocked"; any other number, 0 included, gives the gold key, so the caller has
// to rule out tiers other than 1 and 2 first. The pointer leads to a constant text and must not be
// freed.
const char* huntTierLockedKey(int tier) {
    return tier == 1 ? kSilverLocked : kGoldLocked;
}

// Splits the tiers as huntTierLockedKey does, so 2 gives "GoldUnlocked" and so does any number
// other than 1.
const char* huntTierOpenedKey(int tier) {
    return tier == 1 ? kSilverOpened : kGoldOpened;
}

void addHuntTierMessages(LanguageTable& table, std::string_view language,
                         TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing)) {
    addTranslatedLines(table, language, kMessages, kMessageFontSize, kMessageLineSpacing, entryFor);
}
