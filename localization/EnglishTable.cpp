/*
 * Fills the English table with entries made of a text, a font size, a line spacing and, where
 * given, an alignment. fillEnglishTable works from top to bottom, since a table keeps its entries
 * in the order they are added and the languages have to list the same keys in the same order. On
 * the way it calls the two credits helpers, which tables that keep English credits can call too,
 * and it ends with three functions that add lines shared between the languages. The result of add
 * is dropped, so a key used twice would keep its first text without a sign.
 */
#include <string>

#include "localization/GameHowToLines.h"
#include "localization/HuntTierMessages.h"
#include "localization/LanguageTables.h"
#include "localization/StoryLines.h"

// Expects a table that does not hold these keys yet. On one that does, add refuses the entries and
// the old texts stay, so clear the table before filling it again.
void fillEnglishTable(LanguageTable& t) {
    using engine::TextAlignment;
    // Page and Riz Uru prompts
    t.add("PointCamera", {"Point the camera at a\npicture in the book", 60, -25});
    // The tier names come back in the hunt messages, for example "Tap Trophies, then Silver".
    // Rename a tier or the Trophies label and those messages must change with it.
    t.add("Gold", {"Gold", 45, 0});
    t.add("Silver", {"Silver", 45, 0});
    t.add("Bronze", {"Bronze", 45, 0});
    t.add("FindItem", {"Find the hidden item\non this page", 60, -30});
    t.add("Hint", {"Here's a hint:", 60, -30});
    t.add("Play", {"Play", 70, 0});
    t.add("EyeSpyTitle", {"Riz Uru", 110, 0});
    // Achievements and scores
    t.add("Achievements", {"Achievements", 110, 0});
    t.add("HighScores", {"High Scores", 38, 0});
    t.add("Stickers", {"Stickers", 38, 0});
    // Each game has one key for its score label and another for its title, as the two can differ
    // in break and spacing. Dario's Adventure is broken into two lines here with -34.5, while
    // PlatformerTitle is one line with -45.
    t.add("PumpkinZombiesScore", {"Pumpkin\nZombies", 80, -34.5f});
    t.add("PartyPopperScore", {"Party\nPopper", 80, -34.5f});
    t.add("MatchItScore", {"Divaz-Iz", 80, -34.5f});
    t.add("DariosAdventureScore", {"Dario's\nAdventure", 80, -34.5f});
    t.add("Trophies", {"Trophies", 38, 0});
    // Purchase and help
    t.add("Purchase", {"Purchase", 110, 0});
    t.add("GetYourCopy", {"Get your\ncopy here!", 90, -34.5f});
    t.add("Amazon", {"Amazon", 80, 0});
    t.add("Help", {"Help", 110, 0});
    t.add("MakeSure", {"Make sure you have:", 50, 0});
    t.add("YourPhone", {"Your phone", 50, 0});
    // Spacing acts between lines, so on a text without a break, such as this one, -9.06 counts
    // only if the label wraps it.
    t.add("TheBook", {"The book \"The Wondrous Muddle\"", 50, -9.06f});
    t.add("EnoughLight", {"And enough light", 50, -9.06f});
    // Needs its own key beside PointCamera: this text has three lines at size 50, the prompt has
    // two at 60.
    t.add("PointCameraHelp", {"Point the camera at a\npicture in the book to\nmake the page come to life", 50, -9.06f});
    t.add("TapThings", {"Tap on different objects to make the magic happen", 50, -9.06f});
    // Settings panels
    t.add("Settings", {"Settings", 110, 0});
    t.add("Advanced", {"Advanced", 55, 0});
    t.add("Sound", {"Sound", 80, 0});
    t.add("Music", {"Music", 80, 0});
    // The word stands at 80 here and at 110 under LanguageTitle. An entry holds one size, so the
    // setting and the title cannot share a key.
    t.add("LanguageSetting", {"Language", 80, 0});
    t.add("CreditsButton", {"Credits", 60, 0});
    // This entry and PauseFor are the only ones in this function that pass an alignment; the
    // others take the default of TextFormatInfo.
    t.add("OnScanLoss", {"On Scan Loss:", 80, 0, TextAlignment::MiddleLeft});
    t.add("PausePage", {"Pause Page Always", 50, 0});
    t.add("GamesOnly", {"Pause Games Only", 50, 0});
    t.add("PauseFor", {"Pause For:", 50, 0, TextAlignment::MiddleLeft});
    t.add("PolicyButton", {"Privacy Policy", 50, 0});
    t.add("SupportButton", {"Support", 50, 0});
    t.add("DeleteDataButton", {"Delete Data", 50, 0});
    t.add("Basic", {"Basic", 55, 0});
    t.add("LanguageTitle", {"Language", 110, 0});
    // Credits
    t.add("CreditsTitle", {"Credits", 110, 0});
    // Must stay straight after CreditsTitle. The French and Portuguese tables write their own 15
    // headings at this point, so moving the call would shift the English rows against theirs.
    addEnglishCreditsHeadings(t);
    // Parental gate and messages
    t.add("LeaveAppBrowser", {"Leave the app and\nopen web browser?", 60, -9.06f});
    t.add("YesButton", {"Yes", 50, 0});
    t.add("NoButton", {"No", 50, 0});
    t.add("LeaveAppMail", {"Leave the app and\nopen mail application?", 60, -9.06f});
    // The warning names what will be lost, so it has to stay in step, in each language, with what
    // the deletion erases.
    t.add("DeleteDataMessage", {"Are you sure you want\nto delete all your data?\nYou will lose all trophies,\nstickers, and scores!", 60, -9.06f});
    t.add("DataDeleted", {"Your data has\nbeen deleted", 60, -9.06f});
    t.add("HaveBook", {"Do you have a copy\nof Oren Hale's\n\"The Wondrous Muddle\"?", 60, -9.06f});
    t.add("AskYourParent", {"Ask Your Parent", 70, 0});
    t.add("SubmitButton", {"Submit", 58, 0});
    // Scan-loss banner
    t.add("PageLost", {"Page Lost", 90, 0});
    t.add("RescanPage", {"Rescan page to continue\nwhere you left off", 55, -45});
    t.add("CancelButton", {"Cancel", 50, 0});
    // Games
    t.add("ScoreDisplay", {"Score:", 35, 0});
    // Score and best have two keys each: 35 and 25 for the Display pair, 80 and 60 for the Window
    // pair. The entry is the caption up to the colon; the number is not part of it.
    t.add("BestDisplay", {"Best:", 25, 0});
    t.add("PumpkinZombiesTitle", {"Pumpkin\nZombies", 80, -45});
    // The 25 is plain text and not filled in from a value. If the target of the game changes, this
    // sentence has to change in every table.
    t.add("ZombieDescription", {"Hit 25 pumpkin zombies as fast as you can!", 60, -9.06f});
    t.add("Paused", {"Game Paused", 80, 0});
    t.add("Resume", {"Resume", 70, 0});
    t.add("Restart", {"Restart", 70, 0});
    t.add("GameOver", {"Game Over", 80, 0});
    t.add("NewHighScore", {"New High Score!", 80, 0});
    t.add("ScoreWindow", {"Score:", 80, 0});
    t.add("BestWindow", {"Best:", 60, 0});
    t.add("PartyPopperTitle", {"Vuraz Ozaror!", 80, -45});
    t.add("GetReady", {"Get Ready", 200, 0});
    t.add("Go", {"Go!", 200, 0});
    t.add("Empty", {"", 40, 0});
    t.add("PartyPopperDescription", {"Hit the party favors before they pop. Be sure not to hit Principal Barnaby!", 55, -9.06f});
    // The keys are the digits themselves, so a number turned into text finds its entry. All three
    // stand at 300, as does MatchItGo, while Go has the same word at 200.
    t.add("3", {"3", 300, 0});
    t.add("2", {"2", 300, 0});
    t.add("1", {"1", 300, 0});
    t.add("MatchItGo", {"Go!", 300, 0});
    t.add("MatchItTitle", {"Divaz-Iz", 80, -45});
    t.add("MatchItDescription", {"Find all matching pairs, but watch out for Principal Barnaby!", 60, -9.06f});
    t.add("Congratulations", {"Congratulations!", 80, 0});
    t.add("GameTimeDisplay", {"Time:", 80, 0});
    t.add("BestTimeDisplay", {"Best Time:", 60, 0});
    t.add("PlatformerTitle", {"Dario's Adventure", 80, -45});
    t.add("PlatformerDescription", {"Collect as many ranch bottles as you can, but make sure not to fall!", 60, -9.06f});
    // Credits headings in the 3D credits scene
    addEnglishCreditsMeshHeadings(t);
    // Trilogy and wrong-book screens
    t.add("CheckOutTrilogy", {"Check out the\nfull trilogy!", 55, -38});
    t.add("WrongApp", {"Oops... Wrong App!", 60, 0});
    // The title of this book stands in four entries: TheBook, HaveBook and the two wrong-book
    // messages. A new wording has to reach them all.
    t.add("WrongBookWondrousDays", {"Looks like you're attempting to scan Oren Hale's\n\"My Wondrous Days\"\ninstead of\n\"The Wondrous Muddle\"", 40, -9.06f});
    t.add("GetWondrousDaysHere", {"Get the \"My Wondrous Days\"\napp here:", 40, -9.06f});
    t.add("DownloadButton", {"Download", 60, 0});
    t.add("WrongBookGlassRiddle", {"Looks like you're attempting to scan Oren Hale's\n\"Glass Riddle\"\ninstead of\n\"The Wondrous Muddle\"", 40, -9.06f});
    t.add("GetGlassRiddleHere", {"Get the \"Glass Riddle\"\napp here:", 40, -9.06f});
    // Read aloud
    addReadAloudEntries(t, "English", plainEntry);
    // The language name picks which translation of the shared lines is added, so it has to be
    // spelled as in the list of languages.
    addHuntTierMessages(t, "English", plainEntry);
    addGameHowToEntries(t, "English", plainEntry);
}

// Dutch, Arabic and Chinese show the credits headings in English too.
void addEnglishCreditsHeadings(LanguageTable& t) {
    // A table that writes its own headings has to keep these 15 keys in this order.
    t.add("CreatorWriterProducer", {"Creator, Writer and Producer", 50, -20});
    t.add("Writers", {"Writers", 50, -20});
    t.add("Illustrator", {"Illustrator", 50, -20});
    t.add("ProjectDirector", {"Project Director", 50, -20});
    t.add("LeadSoftwareEngineer", {"Lead Software Engineer", 50, -20});
    t.add("SoftwareEngineer", {"Software Engineer", 50, -20});
    t.add("Lead3DArtist", {"Lead 3D Artist", 50, -20});
    t.add("3DArtists", {"3D Artists", 50, -20});
    t.add("2DArtists", {"2D Artists", 50, -20});
    t.add("BusinessDevelopment", {"Business Development", 50, -20});
    t.add("SoundDesign", {"Sound Design", 50, -20});
    t.add("SpecialThanks", {"Special Thanks", 50, -20});
    t.add("LicensedAssets", {"Licensed Assets", 50, -20});
    t.add("CreativeCommons", {"Licensed under Creative Commons:\nBy Attribution 3.0", 50, -20});
    // The left side has to be a std::string, since two character pointers cannot be joined with +.
    // The address comes from one constant, so the tables cannot drift apart.
    t.add("AdditionalSoundEffects", {std::string("Additional sound effects from ") + kSoundEffectsSite, 50, -20});
}

// The Mesh ending keeps these keys apart from the flat headings, as both sets live in one table.
// The sets differ: music has a heading only here, while licensed assets, Creative Commons and
// additional sound effects have one only in the flat set.
void addEnglishCreditsMeshHeadings(LanguageTable& t) {
    t.add("CreatorWriterProducerMesh", {"Creator, Writer and Producer", 16, 0});
    t.add("WritersMesh", {"Writers", 15, 0});
    t.add("IllustratorMesh", {"Illustrator", 15, 0});
    t.add("ProjectDirectorMesh", {"Project Director", 15, 0});
    t.add("LeadSoftwareEngineerMesh", {"Lead Software Engineer", 15, 0});
    t.add("SoftwareEngineerMesh", {"Software Engineer", 15, 0});
    t.add("Lead3DArtistMesh", {"Lead 3D Artist", 15, 0});
    t.add("3DArtistsMesh", {"3D Artists", 15, 0});
    t.add("2DArtistsMesh", {"2D Artists", 15, 0});
    t.add("BusinessDevelopmentMesh", {"Business Development", 15, 0});
    t.add("SoundDesignMesh", {"Sound Design", 15, 0});
    // "Music" is already the key of the settings label. Without the ending this entry would be
    // refused, and a lookup would give the label's entry at size 80.
    t.add("MusicMesh", {"Music", 15, 0});
    t.add("SpecialThanksMesh", {"Special Thanks", 15, 0});
}
