#include <string>
#include <string_view>

#include "localization/LanguageTables.h"
#include "text/ArabicShaper.h"

namespace {

// Arabic is stored already shaped: the renderer lays glyphs out left to right and cannot join them.
std::string shaped(std::string_view logical) { return text::ArabicShaper::shape(logical); }

}  // namespace

// The credits headings stay in English here, and the countdown digits stay as they are.
void fillArabicTable(LanguageTable& t) {
    using engine::TextAlignment;
    // Page and Riz Uru prompts
    t.add("PointCamera", {shaped("وجّه الكاميرا نحو\nصورة في الكتاب"), 70, -25});
    t.add("Gold", {shaped("ذهبي"), 50, 0});
    t.add("Silver", {shaped("فضي"), 50, 0});
    t.add("Bronze", {shaped("برونزي"), 50, 0});
    t.add("FindItem", {shaped("ابحث عن الشيء المخفي\nفي هذه الصفحة"), 70, -30});
    t.add("Hint", {shaped("تلميح        "), 60, -30});
    t.add("Play", {shaped("العب"), 80, 0});
    t.add("EyeSpyTitle", {shaped("ريز أورو"), 110, 0});
    // Achievements and scores
    t.add("Achievements", {shaped("الإنجازات"), 110, 0});
    t.add("HighScores", {shaped("أعلى النتائج"), 42, 0});
    t.add("Stickers", {shaped("الملصقات"), 45, 0});
    t.add("PumpkinZombiesScore", {shaped("زومبي\nاليقطين"), 80, -34.5f});
    t.add("PartyPopperScore", {shaped("مفرقعات\nالحفلة"), 80, -34.5f});
    t.add("MatchItScore", {shaped("ديفاز-إز"), 80, -34.5f});
    t.add("DariosAdventureScore", {shaped("مغامرة\nداريو"), 80, -34.5f});
    t.add("Trophies", {shaped("الكؤوس"), 45, 0});
    // Purchase and help
    t.add("Purchase", {shaped("شراء"), 110, 0});
    t.add("GetYourCopy", {shaped("احصل على\nنسختك من هنا!"), 90, -34.5f});
    t.add("Amazon", {shaped("أمازون"), 90, 0});
    t.add("Help", {shaped("مساعدة"), 110, 0});
    t.add("MakeSure", {shaped("تأكد من أن لديك:"), 60, 0});
    t.add("YourPhone", {shaped("هاتفك"), 60, 0});
    t.add("TheBook", {shaped("كتاب «الفوضى العجيبة»"), 60, -9.06f});
    t.add("EnoughLight", {shaped("وإضاءة كافية"), 60, -9.06f});
    t.add("PointCameraHelp", {shaped("وجّه الكاميرا نحو صورة\nفي الكتاب لتدب الحياة\nفي الصفحة"), 60, -9.06f});
    t.add("TapThings", {shaped("المس الأشياء المختلفة وشاهد السحر"), 60, -9.06f});
    // Settings panels
    t.add("Settings", {shaped("الإعدادات"), 110, 0});
    t.add("Advanced", {shaped("متقدم"), 65, 0});
    t.add("Sound", {shaped("الصوت"), 90, 0});
    t.add("Music", {shaped("الموسيقى"), 90, 0});
    t.add("LanguageSetting", {shaped("اللغة"), 90, 0});
    t.add("CreditsButton", {shaped("فريق العمل"), 65, 0});
    t.add("OnScanLoss", {shaped("عند فقدان المسح:"), 80, 0, TextAlignment::MiddleRight});
    t.add("PausePage", {shaped("إيقاف الصفحة مؤقتًا دائمًا"), 55, 0});
    t.add("GamesOnly", {shaped("إيقاف الألعاب فقط"), 55, 0});
    t.add("PauseFor", {shaped("مدة الإيقاف:"), 60, 0, TextAlignment::MiddleRight});
    t.add("PolicyButton", {shaped("سياسة الخصوصية"), 55, 0});
    t.add("SupportButton", {shaped("الدعم"), 60, 0});
    t.add("DeleteDataButton", {shaped("حذف البيانات"), 60, 0});
    t.add("Basic", {shaped("أساسي"), 65, 0});
    t.add("LanguageTitle", {shaped("اللغة"), 110, 0});
    // Credits
    t.add("CreditsTitle", {shaped("فريق العمل"), 110, 0});
    addEnglishCreditsHeadings(t);
    // Parental gate and messages
    t.add("LeaveAppBrowser", {shaped("هل تريد مغادرة التطبيق\nوفتح المتصفح؟"), 70, -9.06f});
    t.add("YesButton", {shaped("نعم"), 70, 0});
    t.add("NoButton", {shaped("لا"), 70, 0});
    t.add("LeaveAppMail", {shaped("هل تريد مغادرة التطبيق\nوفتح تطبيق البريد؟"), 70, -9.06f});
    t.add("DeleteDataMessage", {shaped("هل أنت متأكد أنك تريد\nحذف كل بياناتك؟\nستفقد كل الكؤوس\nوالملصقات والنتائج!"), 65, -9.06f});
    t.add("DataDeleted", {shaped("تم حذف\nبياناتك"), 70, -9.06f});
    // The question mark is placed by hand at the far (visual left) end of the last line.
    t.add("HaveBook", {shaped("هل لديك نسخة\nمن كتاب أورين\n") + shaped("؟") + shaped("هيل «الفوضى العجيبة»"), 70, -9.06f});
    t.add("AskYourParent", {shaped("اسأل والديك"), 100, 0});
    t.add("SubmitButton", {shaped("إرسال"), 70, 0});
    // Scan-loss banner
    t.add("PageLost", {shaped("فقدان الصفحة"), 90, 0});
    t.add("RescanPage", {shaped("امسح الصفحة مرة أخرى\nلتكمل من حيث توقفت"), 65, -45});
    t.add("CancelButton", {shaped("إلغاء"), 70, 0});
    // Games
    t.add("ScoreDisplay", {shaped("النتيجة:"), 40, 0});
    t.add("BestDisplay", {shaped("الأفضل:"), 30, 0});
    t.add("PumpkinZombiesTitle", {shaped("زومبي\nاليقطين"), 100, -45});
    // "25" goes in unshaped so the number keeps the digits the English text has.
    t.add("ZombieDescription", {shaped("زومبي") + " 25 " + shaped("أصِب") + "\n" + shaped("يقطين بأسرع ما يمكن!"), 80, -9.06f});
    t.add("Paused", {shaped("اللعبة متوقفة"), 90, 0});
    t.add("Resume", {shaped("متابعة"), 80, 0});
    t.add("Restart", {shaped("إعادة البدء"), 80, 0});
    t.add("GameOver", {shaped("انتهت اللعبة"), 90, 0});
    t.add("NewHighScore", {shaped("رقم قياسي جديد!"), 90, 0});
    t.add("ScoreWindow", {shaped("النتيجة:"), 90, 0});
    t.add("BestWindow", {shaped("الأفضل:"), 70, 0});
    t.add("PartyPopperTitle", {shaped("فوراز أوزارور!"), 110, -45});
    t.add("GetReady", {shaped("استعد"), 200, 0});
    t.add("Go", {shaped("انطلق!"), 200, 0});
    t.add("Empty", {"", 40, 0});
    t.add("PartyPopperDescription", {shaped("المس مفرقعات الحفلة قبل أن تنفجر، واحذر أن تلمس المدير بارنابي!"), 65, -9.06f});
    t.add("3", {"3", 300, 0});
    t.add("2", {"2", 300, 0});
    t.add("1", {"1", 300, 0});
    t.add("MatchItGo", {shaped("انطلق!"), 300, 0});
    t.add("MatchItTitle", {shaped("ديفاز-إز"), 110, -45});
    t.add("MatchItDescription", {shaped("اعثر على كل الأزواج المتطابقة، لكن احذر من المدير بارنابي!"), 70, -9.06f});
    t.add("Congratulations", {shaped("تهانينا!"), 90, 0});
    t.add("GameTimeDisplay", {shaped("الوقت:"), 90, 0});
    t.add("BestTimeDisplay", {shaped("أفضل وقت:"), 70, 0});
    t.add("PlatformerTitle", {shaped("مغامرة داريو"), 100, -45});
    t.add("PlatformerDescription", {shaped("اجمع أكبر عدد من زجاجات صلصة الرانش، لكن احذر أن تسقط!"), 70, -9.06f});
    // Credits headings in the 3D credits scene
    addEnglishCreditsMeshHeadings(t);
    // Trilogy and wrong-book screens
    t.add("CheckOutTrilogy", {shaped("اكتشف الثلاثية\nكاملة!"), 65, -38});
    t.add("WrongApp", {shaped("عفوًا... تطبيق خاطئ!"), 70, 0});
    t.add("WrongBookWondrousDays", {shaped("يبدو أنك تحاول مسح كتاب أورين هيل\n«أيامي العجيبة»\nبدلًا من\n«الفوضى العجيبة»"), 50, -9.06f});
    t.add("GetWondrousDaysHere", {shaped("احصل على تطبيق\n«أيامي العجيبة» من هنا:"), 50, -9.06f});
    t.add("DownloadButton", {shaped("تنزيل"), 70, 0});
    t.add("WrongBookGlassRiddle", {shaped("يبدو أنك تحاول مسح كتاب أورين هيل\n«لغز الزجاج»\nبدلًا من\n«الفوضى العجيبة»"), 50, -9.06f});
    t.add("GetGlassRiddleHere", {shaped("احصل على تطبيق\n«لغز الزجاج» من هنا:"), 50, -9.06f});
}
