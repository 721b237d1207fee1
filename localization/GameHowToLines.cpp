/*
 * Holds the how-to lines of the four games in seven languages and adds those of one language to a
 * table. Each row pairs a key from the header with its texts in the order English, Spanish,
 * Portuguese, Dutch, Arabic, French, Chinese; a text in the wrong place would show up under
 * another language. The call belongs at the end of filling a table.
 */
#include "localization/GameHowToLines.h"

#include "localization/TranslatedLine.h"

namespace {

// Short lines that would wrap with a word left over break where the sense does; Arabic wraps by
// itself. French puts a no-break space before "!".
constexpr TranslatedLine kHowTo[] = {
    {game_how_to::kZombies, {"Tap the zombies to hit them!", "¡Toca los zombis para darles!",
     "Toca nos zombies\npara lhes acertar!", "Tik op de zombies\nom ze te raken!", "اضغط على الزومبي لتصيبهم!",
     "Touche les zombies\npour les dégommer\u00A0!", "点一下僵尸就能打中它！"}},
    {game_how_to::kPartyPopper, {"Tap the treats\nbefore they pop!", "¡Toca las sorpresas\nantes de que estallen!",
     "Toca nas surpresas\nantes que rebentem!", "Tik op de traktaties\nvoordat ze knallen!",
     "اضغط على الهدايا قبل أن تنفجر!", "Touche les surprises\navant qu'elles éclatent\u00A0!",
     "快点礼物，别让它们爆开！"}},
    {game_how_to::kMatchIt, {"Tap two tiles to find a pair!", "¡Toca dos fichas para\nencontrar una pareja!",
     "Toca em duas peças\npara encontrar um par!", "Tik op twee tegels\nom een paar te vinden!",
     "اضغط على بطاقتين متشابهتين!", "Touche deux tuiles pour\ntrouver une paire\u00A0!",
     "点两张卡片，找出一对！"}},
    {game_how_to::kPlatformer, {"Tap to jump, even in the air!", "¡Toca para saltar,\ntambién en el aire!",
     "Toca para saltar,\ntambém no ar!", "Tik om te springen,\nook in de lucht!", "اضغط لتقفز، حتى في الهواء!",
     "Touche pour sauter,\nmême en l'air\u00A0!", "点一下就跳，在空中也能跳！"}},
};

// One size and one spacing serve all languages. Unlike in the tables, a long translation cannot be
// made smaller on its own; it has to be worded shorter or given a break.
constexpr float kFontSize = 50;
constexpr float kLineSpacing = -9.06f;

}  // namespace

void addGameHowToEntries(LanguageTable& table, std::string_view language,
                         TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing)) {
    addTranslatedLines(table, language, kHowTo, kFontSize, kLineSpacing, entryFor);
}
