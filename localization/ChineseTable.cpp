/*
 * Fills a language table with the Chinese wording of the app's texts; each entry written here
 * gives text, font size and line spacing, and two add an alignment. The text is stored just as
 * written, without the shaping step that Arabic needs. Shared helpers add the English credits
 * headings to the same table, then the read-aloud, hunt and how-to lines, for which they are given
 * the language name and plainEntry.
 */
#include "localization/GameHowToLines.h"
#include "localization/HuntTierMessages.h"
#include "localization/LanguageTables.h"
#include "localization/StoryLines.h"

// The credits headings stay in English here.
void fillChineseTable(LanguageTable& t) {
    using engine::TextAlignment;
    // Page and Riz Uru prompts
    t.add("PointCamera", {"把相机对准\n书里的一幅图画", 60, -25});
    t.add("Gold", {"金牌", 45, 0});
    t.add("Silver", {"银牌", 45, 0});
    t.add("Bronze", {"铜牌", 45, 0});
    t.add("FindItem", {"找一找这一页上\n藏起来的东西", 60, -30});
    // The leading spaces are part of the text and push the word to the right; trimming them would
    // move it.
    t.add("Hint", {"        提示：", 60, -30});
    t.add("Play", {"开始游戏", 70, 0});
    t.add("EyeSpyTitle", {"里兹乌鲁", 110, 0});
    // Achievements and scores
    t.add("Achievements", {"成就", 110, 0});
    t.add("HighScores", {"最高分", 38, 0});
    t.add("Stickers", {"贴纸", 38, 0});
    t.add("PumpkinZombiesScore", {"南瓜\n僵尸", 80, -34.5f});
    t.add("PartyPopperScore", {"派对\n礼炮", 80, -34.5f});
    // One line at 70, where the two-line names around it use 80; MatchItTitle shows the same name
    // at 80.
    t.add("MatchItScore", {"迪瓦兹-伊兹", 70, -34.5f});
    t.add("DariosAdventureScore", {"达里奥\n历险记", 80, -34.5f});
    t.add("Trophies", {"奖杯", 38, 0});
    // Purchase and help
    t.add("Purchase", {"购买", 110, 0});
    t.add("GetYourCopy", {"在这里\n买到这本书！", 80, -34.5f});
    t.add("Amazon", {"亚马逊", 80, 0});
    t.add("Help", {"帮助", 110, 0});
    t.add("MakeSure", {"请确认你有：", 50, 0});
    t.add("YourPhone", {"你的手机", 50, 0});
    // This title also stands in both WrongBook messages, while HaveBook asks about the book
    // without naming it.
    t.add("TheBook", {"《奇妙的混乱》这本书", 50, -9.06f});
    t.add("EnoughLight", {"还有充足的光线", 50, -9.06f});
    t.add("PointCameraHelp", {"把相机对准\n书里的一幅图画，\n书页就会活起来", 50, -9.06f});
    t.add("TapThings", {"点一点不同的东西，看看会发生什么魔法", 50, -9.06f});
    // Settings panels
    t.add("Settings", {"设置", 110, 0});
    t.add("Advanced", {"高级", 55, 0});
    t.add("Sound", {"音效", 80, 0});
    t.add("Music", {"音乐", 80, 0});
    t.add("LanguageSetting", {"语言", 80, 0});
    t.add("CreditsButton", {"制作人员", 60, 0});
    // The fourth value sets the alignment, which only this label and PauseFor give; the other
    // entries here keep the type's own.
    t.add("OnScanLoss", {"页面丢失时：", 80, 0, TextAlignment::MiddleLeft});
    t.add("PausePage", {"总是暂停页面", 50, 0});
    t.add("GamesOnly", {"只暂停游戏", 50, 0});
    t.add("PauseFor", {"暂停时长：", 50, 0, TextAlignment::MiddleLeft});
    t.add("PolicyButton", {"隐私政策", 50, 0});
    t.add("SupportButton", {"技术支持", 50, 0});
    t.add("DeleteDataButton", {"删除数据", 50, 0});
    t.add("Basic", {"基本", 55, 0});
    t.add("LanguageTitle", {"语言", 110, 0});
    // Credits
    t.add("CreditsTitle", {"制作人员", 110, 0});
    addEnglishCreditsHeadings(t);
    // Parental gate and messages
    t.add("LeaveAppBrowser", {"要离开应用\n并打开浏览器吗？", 60, -9.06f});
    t.add("YesButton", {"是", 50, 0});
    t.add("NoButton", {"否", 50, 0});
    t.add("LeaveAppMail", {"要离开应用\n并打开邮件应用吗？", 60, -9.06f});
    t.add("DeleteDataMessage", {"确定要删除\n你的所有数据吗？\n你会失去所有的奖杯、\n贴纸和分数！", 60, -9.06f});
    t.add("DataDeleted", {"你的数据\n已经删除", 60, -9.06f});
    t.add("HaveBook", {"你已经拥有\n这本书了吗？", 80, -20});
    t.add("AskYourParent", {"请问问爸爸妈妈", 70, 0});
    t.add("SubmitButton", {"提交", 58, 0});
    // Scan-loss banner
    t.add("PageLost", {"页面丢失", 80, 0});
    t.add("RescanPage", {"重新扫描这一页，\n从刚才的地方继续", 55, -45});
    t.add("CancelButton", {"取消", 50, 0});
    // Games
    t.add("ScoreDisplay", {"得分：", 35, 0});
    t.add("BestDisplay", {"最佳：", 25, 0});
    // Written on one line, while PumpkinZombiesScore breaks the same name after its second
    // character.
    t.add("PumpkinZombiesTitle", {"南瓜僵尸", 80, -45});
    // The 25 is part of the wording; no value is filled in here.
    t.add("ZombieDescription", {"用最快的速度打中25个南瓜僵尸！", 60, -9.06f});
    t.add("Paused", {"游戏暂停", 80, 0});
    t.add("Resume", {"继续", 70, 0});
    t.add("Restart", {"重新开始", 70, 0});
    t.add("GameOver", {"游戏结束", 80, 0});
    t.add("NewHighScore", {"新纪录！", 80, 0});
    t.add("ScoreWindow", {"得分：", 80, 0});
    t.add("BestWindow", {"最佳：", 60, 0});
    t.add("PartyPopperTitle", {"乌拉兹·奥扎罗尔！", 70, -45});
    t.add("GetReady", {"预备", 200, 0});
    t.add("Go", {"开始！", 200, 0});
    t.add("Empty", {"", 40, 0});
    t.add("PartyPopperDescription", {"在派对礼炮爆开之前点中它们，可千万别点到巴纳比校长哦！", 55, -9.06f});
    t.add("3", {"3", 300, 0});
    t.add("2", {"2", 300, 0});
    t.add("1", {"1", 300, 0});
    // Same word as Go, at 300 to match the size of the countdown digits above rather than the 200
    // of Go.
    t.add("MatchItGo", {"开始！", 300, 0});
    t.add("MatchItTitle", {"迪瓦兹-伊兹", 80, -45});
    t.add("MatchItDescription", {"找出所有成对的图片，但要小心巴纳比校长！", 60, -9.06f});
    t.add("Congratulations", {"恭喜你！", 80, 0});
    t.add("GameTimeDisplay", {"时间：", 80, 0});
    t.add("BestTimeDisplay", {"最佳时间：", 60, 0});
    t.add("PlatformerTitle", {"达里奥历险记", 80, -45});
    t.add("PlatformerDescription", {"尽量多收集几瓶田园沙拉酱，但千万别掉下去！", 60, -9.06f});
    // Credits headings in the 3D credits scene
    addEnglishCreditsMeshHeadings(t);
    // Trilogy and wrong-book screens
    t.add("CheckOutTrilogy", {"来看看完整的\n三部曲吧！", 55, -38});
    t.add("WrongApp", {"哎呀……应用不对！", 60, 0});
    // Four lines: the book being scanned comes second and this app's book last, so swapping the
    // titles would reverse the message.
    t.add("WrongBookWondrousDays", {"你好像在扫描奥伦·黑尔的\n《我的奇妙日子》\n而不是\n《奇妙的混乱》", 40, -9.06f});
    t.add("GetWondrousDaysHere", {"在这里下载\n《我的奇妙日子》应用：", 40, -9.06f});
    t.add("DownloadButton", {"下载", 60, 0});
    t.add("WrongBookGlassRiddle", {"你好像在扫描奥伦·黑尔的\n《玻璃之谜》\n而不是\n《奇妙的混乱》", 40, -9.06f});
    t.add("GetGlassRiddleHere", {"在这里下载\n《玻璃之谜》应用：", 40, -9.06f});
    // Read aloud
    addReadAloudEntries(t, "Chinese", plainEntry);
    // The function that builds entries goes in as an argument, so the same helper serves tables
    // that shape their text and tables that don't, as here.
    addHuntTierMessages(t, "Chinese", plainEntry);
    addGameHowToEntries(t, "Chinese", plainEntry);
}
