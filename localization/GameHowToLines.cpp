#include "localization/GameHowToLines.h"

#include <algorithm>
#include <array>

#include "app/Settings.h"

namespace {

// One line in each interface language, in the order of Settings::kLanguages.
struct HowTo {
    const char* key;
    std::array<const char*, Settings::kLanguages.size()> texts;

    const char* in(std::string_view language) const {
        const auto& names = Settings::kLanguages;
        const auto* found = std::find(names.begin(), names.end(), language);
        return found == names.end() ? texts[0] : texts[static_cast<std::size_t>(found - names.begin())];
    }
};

// Short lines that would wrap with a word left over break where the sense does; Arabic wraps by
// itself. French puts a no-break space before "!".
const HowTo kHowTo[] = {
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

constexpr float kFontSize = 50;
constexpr float kLineSpacing = -9.06f;

}  // namespace

void addGameHowToEntries(LanguageTable& table, std::string_view language,
                         TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing)) {
    for (const HowTo& line : kHowTo) table.add(line.key, entryFor(line.in(language), kFontSize, kLineSpacing));
}
