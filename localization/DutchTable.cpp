/*
 * Fills a language table with the Dutch wording of the app's texts, each entry written here
 * pairing a key with text, font size and line spacing. Sizes and line breaks are set entry by
 * entry, and long Dutch words often take a smaller size than the same key has in Chinese. Shared
 * helpers put the English credits headings into the same table and, given the language name and
 * plainEntry, the read-aloud, hunt and how-to lines.
 */
#include "localization/GameHowToLines.h"
#include "localization/HuntTierMessages.h"
#include "localization/LanguageTables.h"
#include "localization/StoryLines.h"

// The credits and a few game words ("Play", "Score:", "Get ready", "Go!") stay in English here.
void fillDutchTable(LanguageTable& t) {
    using engine::TextAlignment;
    // Page and Riz Uru prompts
    t.add("PointCamera", {"Richt de camera op een\nplaatje in het boek", 60, -25});
    t.add("Gold", {"Goud", 45, 0});
    t.add("Silver", {"Zilver", 45, 0});
    t.add("Bronze", {"Brons", 45, 0});
    t.add("FindItem", {"Zoek het verborgen\nvoorwerp op deze pagina", 55, -30});
    t.add("Hint", {"        Tip:", 60, -30});
    // Left in English on purpose of the table's rule above, so the key and the shown text happen
    // to be equal; only the text may be translated, as the key is what names the entry.
    t.add("Play", {"Play", 70, 0});
    t.add("EyeSpyTitle", {"Riz Uru", 110, 0});
    // Achievements and scores
    t.add("Achievements", {"Prestaties", 110, 0});
    t.add("HighScores", {"Topscores", 38, 0});
    t.add("Stickers", {"Stickers", 38, 0});
    // A single long word with no break, at 50; the Chinese entry splits its name over two lines at
    // 80.
    t.add("PumpkinZombiesScore", {"Zombiepompoenen", 50, -34.5f});
    t.add("PartyPopperScore", {"Feestknallers", 50, -34.5f});
    t.add("MatchItScore", {"Divaz-Iz", 50, -34.5f});
    t.add("DariosAdventureScore", {"Dario's avontuur", 50, -34.5f});
    t.add("Trophies", {"Trofeeën", 38, 0});
    // Purchase and help
    t.add("Purchase", {"Kopen", 110, 0});
    t.add("GetYourCopy", {"Koop hier\nje eigen boek!", 80, -34.5f});
    t.add("Amazon", {"Amazon", 80, 0});
    t.add("Help", {"Hulp", 110, 0});
    t.add("MakeSure", {"Zorg dat je dit hebt:", 50, 0});
    t.add("YourPhone", {"Je telefoon", 50, 0});
    // The quotation marks are escaped because they are shown around the title. The same title
    // stands in HaveBook and in both WrongBook messages, so the four must change together.
    t.add("TheBook", {"Het boek \"De Wonderlijke Warboel\"", 45, -9.06f});
    t.add("EnoughLight", {"En genoeg licht", 50, -9.06f});
    t.add("PointCameraHelp", {"Richt de camera op een\nplaatje in het boek en\nde pagina komt tot leven", 50, -9.06f});
    t.add("TapThings", {"Tik op allerlei dingen en zie de magie gebeuren", 50, -9.06f});
    // Settings panels
    t.add("Settings", {"Instellingen", 90, 0});
    // At 45 against 55 for Basic, which is less than half as long.
    t.add("Advanced", {"Geavanceerd", 45, 0});
    t.add("Sound", {"Geluid", 80, 0});
    t.add("Music", {"Muziek", 80, 0});
    t.add("LanguageSetting", {"Taal", 80, 0});
    t.add("CreditsButton", {"Makers", 60, 0});
    // Two lines, so this label carries a line spacing of -45, while PauseFor fits on one line and
    // has 0. Both are aligned to the left.
    t.add("OnScanLoss", {"Als de pagina\nuit beeld raakt:", 65, -45, TextAlignment::MiddleLeft});
    t.add("PausePage", {"Pagina altijd pauzeren", 45, 0});
    t.add("GamesOnly", {"Alleen spellen pauzeren", 45, 0});
    t.add("PauseFor", {"Pauzeduur:", 50, 0, TextAlignment::MiddleLeft});
    t.add("PolicyButton", {"Privacybeleid", 50, 0});
    t.add("SupportButton", {"Ondersteuning", 42, 0});
    t.add("DeleteDataButton", {"Gegevens wissen", 45, 0});
    t.add("Basic", {"Basis", 55, 0});
    t.add("LanguageTitle", {"Taal", 110, 0});
    // Credits
    t.add("CreditsTitle", {"Makers", 110, 0});
    addEnglishCreditsHeadings(t);
    // Parental gate and messages
    t.add("LeaveAppBrowser", {"De app verlaten en\nde browser openen?", 60, -9.06f});
    t.add("YesButton", {"Ja", 50, 0});
    t.add("NoButton", {"Nee", 50, 0});
    t.add("LeaveAppMail", {"De app verlaten en\nde mail-app openen?", 60, -9.06f});
    t.add("DeleteDataMessage", {"Weet je zeker dat je al je\ngegevens wilt wissen?\nJe verliest alle trofeeën,\nstickers en scores!", 55, -9.06f});
    t.add("DataDeleted", {"Je gegevens zijn\ngewist", 60, -9.06f});
    // Unlike the Chinese entry, this one names the title and the author, which takes three lines.
    t.add("HaveBook", {"Heb je een exemplaar van\n\"De Wonderlijke Warboel\"\nvan Oren Hale?", 60, -9.06f});
    t.add("AskYourParent", {"Vraag het je ouders", 65, 0});
    t.add("SubmitButton", {"Verzenden", 50, 0});
    // Scan-loss banner
    t.add("PageLost", {"Pagina kwijt", 90, 0});
    t.add("RescanPage", {"Scan de pagina opnieuw om\nverder te gaan waar je was", 50, -45});
    t.add("CancelButton", {"Annuleren", 50, 0});
    // Games
    t.add("ScoreDisplay", {"Score:", 35, 0});
    // BestWindow uses the same word at 60, and ScoreWindow repeats the word of ScoreDisplay at 80,
    // so a new wording has to go into both keys of a pair.
    t.add("BestDisplay", {"Record:", 25, 0});
    // The hyphen belongs to the line break: the word is written without it in PumpkinZombiesScore
    // and ZombieDescription. If the break goes, the hyphen has to go too.
    t.add("PumpkinZombiesTitle", {"Zombie-\npompoenen", 80, -45});
    t.add("ZombieDescription", {"Raak zo snel als je kunt 25 zombiepompoenen!", 60, -9.06f});
    t.add("Paused", {"Spel gepauzeerd", 70, 0});
    t.add("Resume", {"Verder", 70, 0});
    t.add("Restart", {"Opnieuw", 70, 0});
    t.add("GameOver", {"Einde spel", 80, 0});
    t.add("NewHighScore", {"Nieuw record!", 80, 0});
    t.add("ScoreWindow", {"Score:", 80, 0});
    t.add("BestWindow", {"Record:", 60, 0});
    t.add("PartyPopperTitle", {"Vuraz Ozaror!", 80, -45});
    t.add("GetReady", {"Get ready", 200, 0});
    t.add("Go", {"Go!", 200, 0});
    t.add("Empty", {"", 40, 0});
    // One unbroken string of two sentences, at 55 where the other three game descriptions use 60.
    t.add("PartyPopperDescription", {"Tik op de feestknallers voordat ze knallen. Pas op dat je directeur Barnaby niet raakt!", 55, -9.06f});
    t.add("3", {"3", 300, 0});
    t.add("2", {"2", 300, 0});
    t.add("1", {"1", 300, 0});
    // Same text as Go, at 300 like the countdown digits instead of 200.
    t.add("MatchItGo", {"Go!", 300, 0});
    t.add("MatchItTitle", {"Divaz-Iz", 80, -45});
    t.add("MatchItDescription", {"Zoek alle gelijke paren, maar pas op voor directeur Barnaby!", 60, -9.06f});
    t.add("Congratulations", {"Gefeliciteerd!", 80, 0});
    t.add("GameTimeDisplay", {"Tijd:", 80, 0});
    t.add("BestTimeDisplay", {"Beste tijd:", 60, 0});
    // The same name as in DariosAdventureScore, which shows it at 50 instead of 80.
    t.add("PlatformerTitle", {"Dario's avontuur", 80, -45});
    t.add("PlatformerDescription", {"Verzamel zo veel mogelijk flessen ranchsaus, maar pas op dat je niet valt!", 60, -9.06f});
    // Credits headings in the 3D credits scene
    addEnglishCreditsMeshHeadings(t);
    // Trilogy and wrong-book screens
    t.add("CheckOutTrilogy", {"Ontdek de\nhele trilogie!", 55, -38});
    t.add("WrongApp", {"Oeps... verkeerde app!", 60, 0});
    // The scanned title comes on the first line, before the author's name, and this app's book on
    // the last. The Chinese text puts the author first, so the pieces can't be swapped line by
    // line between tables.
    t.add("WrongBookWondrousDays", {"Het lijkt erop dat je \"Mijn Wonderlijke Dagen\"\nvan Oren Hale probeert te scannen\nin plaats van\n\"De Wonderlijke Warboel\"", 40, -9.06f});
    t.add("GetWondrousDaysHere", {"Download hier de app van\n\"Mijn Wonderlijke Dagen\":", 40, -9.06f});
    t.add("DownloadButton", {"Downloaden", 55, 0});
    t.add("WrongBookGlassRiddle", {"Het lijkt erop dat je \"Het Glazen Raadsel\"\nvan Oren Hale probeert te scannen\nin plaats van\n\"De Wonderlijke Warboel\"", 40, -9.06f});
    t.add("GetGlassRiddleHere", {"Download hier de app van\n\"Het Glazen Raadsel\":", 40, -9.06f});
    // Read aloud
    addReadAloudEntries(t, "Dutch", plainEntry);
    // The language name is passed as text next to plainEntry, so a table copied for another
    // language needs this argument changed in all three calls.
    addHuntTierMessages(t, "Dutch", plainEntry);
    addGameHowToEntries(t, "Dutch", plainEntry);
}
