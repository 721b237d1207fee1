/*
 * Fills a language table with the Arabic wording, font size and line spacing of the app's texts.
 * Most entries go through arabic(), which stores a shaped copy for display and the readable
 * original in logicalText; a sentence with a number in it is joined from shaped pieces by
 * arabicFromPieces instead. Shared helpers then add to the same table the English credits headings
 * and the read-aloud, hunt and how-to lines, the last three with arabic passed in to build their
 * entries.
 */
#include <string>
#include <string_view>

#include "localization/GameHowToLines.h"
#include "localization/HuntTierMessages.h"
#include "localization/LanguageTables.h"
#include "localization/StoryLines.h"
#include "text/ArabicShaper.h"

namespace {

// Arabic is stored already shaped: the renderer lays glyphs out left to right and cannot join them.
std::string shaped(std::string_view logical) { return text::ArabicShaper::shape(logical); }

// An entry shown shaped that keeps the text as written, for translators.
TextFormatInfo arabic(std::string_view logical, float fontSize, float lineSpacing) {
    TextFormatInfo entry(shaped(logical), fontSize, lineSpacing);
    // Without this the entry would hold only the shaped text, which is no longer in reading order
    // for anyone editing it.
    entry.logicalText = logical;
    return entry;
}

// For labels that need an explicit side: OnScanLoss and PauseFor pass MiddleRight, the side where
// Arabic lines begin. Entries built by the shorter overload keep TextFormatInfo's own alignment.
TextFormatInfo arabic(std::string_view logical, float fontSize, float lineSpacing,
                      engine::TextAlignment alignment) {
    TextFormatInfo entry = arabic(logical, fontSize, lineSpacing);
    entry.alignment = alignment;
    return entry;
}

// Pieces shaped one by one show as `shown`; `written` is the same sentence in reading order.
TextFormatInfo arabicFromPieces(std::string shown, std::string written, float fontSize, float lineSpacing) {
    // The shown text must arrive shaped and in left-to-right order, as nothing here shapes it.
    // ZombieDescription is the example: its first line reads verb, 25, noun, so the pieces are
    // joined as noun, 25, verb, and the second line follows after the break.
    TextFormatInfo entry(std::move(shown), fontSize, lineSpacing);
    // A change to the pieces must be repeated in the written sentence by hand; nothing compares
    // the two.
    entry.logicalText = std::move(written);
    return entry;
}

}  // namespace

// The credits headings stay in English here, and the countdown digits stay as they are.
void fillArabicTable(LanguageTable& t) {
    using engine::TextAlignment;
    // Page and Riz Uru prompts
    t.add("PointCamera", arabic("وجّه الكاميرا نحو\nصورة في الكتاب", 70, -25));
    // Sizes belong to each language's entry: gold, silver and bronze use 50 here and 45 in the
    // Chinese and Dutch tables.
    t.add("Gold", arabic("ذهبي", 50, 0));
    t.add("Silver", arabic("فضي", 50, 0));
    t.add("Bronze", arabic("برونزي", 50, 0));
    t.add("FindItem", arabic("ابحث عن الشيء المخفي\nفي هذه الصفحة", 70, -30));
    // The spaces follow the word in reading order, which puts them on its left once laid out left
    // to right, the same side as the leading spaces in the Chinese and Dutch entries.
    t.add("Hint", arabic("تلميح        ", 60, -30));
    t.add("Play", arabic("العب", 80, 0));
    t.add("EyeSpyTitle", arabic("ريز أورو", 110, 0));
    // Achievements and scores
    t.add("Achievements", arabic("الإنجازات", 110, 0));
    t.add("HighScores", arabic("أعلى النتائج", 42, 0));
    t.add("Stickers", arabic("الملصقات", 45, 0));
    t.add("PumpkinZombiesScore", arabic("زومبي\nاليقطين", 80, -34.5f));
    t.add("PartyPopperScore", arabic("مفرقعات\nالحفلة", 80, -34.5f));
    // Same name as in MatchItTitle, which shows it at 110; a new spelling has to go into both.
    t.add("MatchItScore", arabic("ديفاز-إز", 80, -34.5f));
    t.add("DariosAdventureScore", arabic("مغامرة\nداريو", 80, -34.5f));
    t.add("Trophies", arabic("الكؤوس", 45, 0));
    // Purchase and help
    t.add("Purchase", arabic("شراء", 110, 0));
    t.add("GetYourCopy", arabic("احصل على\nنسختك من هنا!", 90, -34.5f));
    t.add("Amazon", arabic("أمازون", 90, 0));
    t.add("Help", arabic("مساعدة", 110, 0));
    t.add("MakeSure", arabic("تأكد من أن لديك:", 60, 0));
    t.add("YourPhone", arabic("هاتفك", 60, 0));
    // The book's title is spelled out again in HaveBook and in both WrongBook messages, so the
    // four must change together.
    t.add("TheBook", arabic("كتاب «الفوضى العجيبة»", 60, -9.06f));
    t.add("EnoughLight", arabic("وإضاءة كافية", 60, -9.06f));
    t.add("PointCameraHelp", arabic("وجّه الكاميرا نحو صورة\nفي الكتاب لتدب الحياة\nفي الصفحة", 60, -9.06f));
    t.add("TapThings", arabic("المس الأشياء المختلفة وشاهد السحر", 60, -9.06f));
    // Settings panels
    t.add("Settings", arabic("الإعدادات", 110, 0));
    t.add("Advanced", arabic("متقدم", 65, 0));
    t.add("Sound", arabic("الصوت", 90, 0));
    t.add("Music", arabic("الموسيقى", 90, 0));
    t.add("LanguageSetting", arabic("اللغة", 90, 0));
    t.add("CreditsButton", arabic("فريق العمل", 65, 0));
    t.add("OnScanLoss", arabic("عند فقدان المسح:", 80, 0, TextAlignment::MiddleRight));
    t.add("PausePage", arabic("إيقاف الصفحة مؤقتًا دائمًا", 55, 0));
    t.add("GamesOnly", arabic("إيقاف الألعاب فقط", 55, 0));
    t.add("PauseFor", arabic("مدة الإيقاف:", 60, 0, TextAlignment::MiddleRight));
    t.add("PolicyButton", arabic("سياسة الخصوصية", 55, 0));
    t.add("SupportButton", arabic("الدعم", 60, 0));
    t.add("DeleteDataButton", arabic("حذف البيانات", 60, 0));
    t.add("Basic", arabic("أساسي", 65, 0));
    t.add("LanguageTitle", arabic("اللغة", 110, 0));
    // Credits
    t.add("CreditsTitle", arabic("فريق العمل", 110, 0));
    addEnglishCreditsHeadings(t);
    // Parental gate and messages
    t.add("LeaveAppBrowser", arabic("هل تريد مغادرة التطبيق\nوفتح المتصفح؟", 70, -9.06f));
    t.add("YesButton", arabic("نعم", 70, 0));
    t.add("NoButton", arabic("لا", 70, 0));
    t.add("LeaveAppMail", arabic("هل تريد مغادرة التطبيق\nوفتح تطبيق البريد؟", 70, -9.06f));
    // The line breaks are part of the wording: four short lines at 65, so a longer translation
    // needs its breaks moved too.
    t.add("DeleteDataMessage",
          arabic("هل أنت متأكد أنك تريد\nحذف كل بياناتك؟\nستفقد كل الكؤوس\nوالملصقات والنتائج!", 65, -9.06f));
    t.add("DataDeleted", arabic("تم حذف\nبياناتك", 70, -9.06f));
    // The author's name stays on one line; the question mark ends the last line, at its left.
    t.add("HaveBook", arabic("هل لديك نسخة من\nكتاب أورين هيل\n«الفوضى العجيبة»؟", 70, -9.06f));
    t.add("AskYourParent", arabic("اسأل والديك", 100, 0));
    t.add("SubmitButton", arabic("إرسال", 70, 0));
    // Scan-loss banner
    t.add("PageLost", arabic("فقدان الصفحة", 90, 0));
    t.add("RescanPage", arabic("امسح الصفحة مرة أخرى\nلتكمل من حيث توقفت", 65, -45));
    t.add("CancelButton", arabic("إلغاء", 70, 0));
    // Games
    t.add("ScoreDisplay", arabic("النتيجة:", 40, 0));
    // BestWindow repeats this word at 70, as ScoreWindow repeats that of ScoreDisplay at 90: an
    // entry carries a single size, so each size needs its own key.
    t.add("BestDisplay", arabic("الأفضل:", 30, 0));
    t.add("PumpkinZombiesTitle", arabic("زومبي\nاليقطين", 100, -45));
    // "25" goes in unshaped so the number keeps the digits the English text has.
    t.add("ZombieDescription",
          arabicFromPieces(shaped("زومبي") + " 25 " + shaped("أصِب") + "\n" + shaped("يقطين بأسرع ما يمكن!"),
                           "أصِب 25 زومبي\nيقطين بأسرع ما يمكن!", 80, -9.06f));
    t.add("Paused", arabic("اللعبة متوقفة", 90, 0));
    t.add("Resume", arabic("متابعة", 80, 0));
    t.add("Restart", arabic("إعادة البدء", 80, 0));
    t.add("GameOver", arabic("انتهت اللعبة", 90, 0));
    t.add("NewHighScore", arabic("رقم قياسي جديد!", 90, 0));
    t.add("ScoreWindow", arabic("النتيجة:", 90, 0));
    t.add("BestWindow", arabic("الأفضل:", 70, 0));
    t.add("PartyPopperTitle", arabic("فوراز أوزارور!", 110, -45));
    t.add("GetReady", arabic("استعد", 200, 0));
    t.add("Go", arabic("انطلق!", 200, 0));
    t.add("Empty", {"", 40, 0});
    t.add("PartyPopperDescription",
          arabic("المس مفرقعات الحفلة قبل أن تنفجر، واحذر أن تلمس المدير بارنابي!", 65, -9.06f));
    // These keys are the digits themselves, and the entries are built directly, so arabic() sets
    // no logicalText for them.
    t.add("3", {"3", 300, 0});
    t.add("2", {"2", 300, 0});
    t.add("1", {"1", 300, 0});
    // Repeats the word of Go at 300 instead of 200.
    t.add("MatchItGo", arabic("انطلق!", 300, 0));
    t.add("MatchItTitle", arabic("ديفاز-إز", 110, -45));
    t.add("MatchItDescription",
          arabic("اعثر على كل الأزواج المتطابقة، لكن احذر من المدير بارنابي!", 70, -9.06f));
    t.add("Congratulations", arabic("تهانينا!", 90, 0));
    t.add("GameTimeDisplay", arabic("الوقت:", 90, 0));
    t.add("BestTimeDisplay", arabic("أفضل وقت:", 70, 0));
    t.add("PlatformerTitle", arabic("مغامرة داريو", 100, -45));
    t.add("PlatformerDescription",
          arabic("اجمع أكبر عدد من زجاجات صلصة الرانش، لكن احذر أن تسقط!", 70, -9.06f));
    // Credits headings in the 3D credits scene
    addEnglishCreditsMeshHeadings(t);
    // Trilogy and wrong-book screens
    t.add("CheckOutTrilogy", arabic("اكتشف الثلاثية\nكاملة!", 65, -38));
    t.add("WrongApp", arabic("عفوًا... تطبيق خاطئ!", 70, 0));
    // Names the title being scanned first and this app's book last; WrongBookGlassRiddle keeps the
    // same order.
    t.add(
        "WrongBookWondrousDays",
        arabic("يبدو أنك تحاول مسح كتاب أورين هيل\n«أيامي العجيبة»\nبدلًا من\n«الفوضى العجيبة»", 50, -9.06f));
    t.add("GetWondrousDaysHere", arabic("احصل على تطبيق\n«أيامي العجيبة» من هنا:", 50, -9.06f));
    t.add("DownloadButton", arabic("تنزيل", 70, 0));
    t.add("WrongBookGlassRiddle",
          arabic("يبدو أنك تحاول مسح كتاب أورين هيل\n«لغز الزجاج»\nبدلًا من\n«الفوضى العجيبة»", 50, -9.06f));
    t.add("GetGlassRiddleHere", arabic("احصل على تطبيق\n«لغز الزجاج» من هنا:", 50, -9.06f));
    // Read aloud
    addReadAloudEntries(t, "Arabic", arabic);
    // arabic is an overloaded name, so the parameter's function type is what selects the overload;
    // a deduced template parameter could not choose between the two.
    addHuntTierMessages(t, "Arabic", arabic);
    addGameHowToEntries(t, "Arabic", arabic);
}
