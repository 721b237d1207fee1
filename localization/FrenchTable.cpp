/*
 * Fills the French table with the keys of the English one in the same order, so an entry may be
 * reworded here but not moved, dropped or added in this table alone. It writes both sets of
 * credits headings itself, as they are translated, instead of calling the English helpers. Where
 * the French wording is longer, the size is often smaller than in English, so a new text needs its
 * size looked at as well. The read-aloud lines, hunt messages and how-to lines come last, from
 * functions shared with the other tables.
 */
#include <string>

#include "localization/GameHowToLines.h"
#include "localization/HuntTierMessages.h"
#include "localization/LanguageTables.h"
#include "localization/StoryLines.h"

// French sets a no-break space before ":", "!" and "?" and inside « », so they never wrap alone.
void fillFrenchTable(LanguageTable& t) {
    using engine::TextAlignment;
    // Page and Riz Uru prompts
    t.add("PointCamera", {"Dirige la caméra vers\nune image du livre", 60, -25});
    // Or, Argent and Trophées are named in the French hunt messages ("Touche Trophées, puis
    // Argent"), so these labels and those messages have to change together.
    t.add("Gold", {"Or", 45, 0});
    t.add("Silver", {"Argent", 45, 0});
    t.add("Bronze", {"Bronze", 45, 0});
    t.add("FindItem", {"Trouve l'objet caché\nsur cette page", 60, -30});
    // The no-break space is written as an escape because in an editor it looks like a plain one.
    // The escape takes exactly four hex digits, so a letter or digit may follow it directly.
    t.add("Hint", {"Un indice\u00A0:", 60, -30});
    t.add("Play", {"Jouer", 70, 0});
    t.add("EyeSpyTitle", {"Riz Uru", 110, 0});
    // Achievements and scores
    t.add("Achievements", {"Récompenses", 90, 0});
    t.add("HighScores", {"Records", 38, 0});
    // At 34, beside 38 for the other two labels of this size group: the word has twelve letters,
    // Stickers has eight.
    t.add("Stickers", {"Autocollants", 34, 0});
    // At 65 here and 75 in PumpkinZombiesTitle, where English has 80 for both. The longest word
    // sets the width: Citrouilles has eleven letters, Pumpkin seven.
    t.add("PumpkinZombiesScore", {"Citrouilles\nzombies", 65, -34.5f});
    t.add("PartyPopperScore", {"Pluie de\nconfettis", 70, -34.5f});
    t.add("MatchItScore", {"Divaz-Iz", 80, -34.5f});
    t.add("DariosAdventureScore", {"L'aventure\nde Dario", 70, -34.5f});
    t.add("Trophies", {"Trophées", 38, 0});
    // Purchase and help
    t.add("Purchase", {"Acheter", 110, 0});
    t.add("GetYourCopy", {"Procure-toi\nle livre ici\u00A0!", 80, -34.5f});
    t.add("Amazon", {"Amazon", 80, 0});
    t.add("Help", {"Aide", 110, 0});
    t.add("MakeSure", {"Vérifie que tu as\u00A0:", 50, 0});
    t.add("YourPhone", {"Ton téléphone", 50, 0});
    // The inner spaces matter as much as the one before a colon: with plain ones a wrap could
    // leave « at the end of one line or » at the start of the next.
    t.add("TheBook", {"Le livre «\u00A0Le Merveilleux Fouillis\u00A0»", 45, -9.06f});
    t.add("EnoughLight", {"Et assez de lumière", 50, -9.06f});
    t.add("PointCameraHelp", {"Dirige la caméra vers\nune image du livre pour\ndonner vie à la page", 50, -9.06f});
    t.add("TapThings", {"Touche les objets pour voir la magie opérer", 50, -9.06f});
    // Settings panels
    t.add("Settings", {"Réglages", 110, 0});
    t.add("Advanced", {"Avancé", 55, 0});
    t.add("Sound", {"Son", 80, 0});
    t.add("Music", {"Musique", 80, 0});
    t.add("LanguageSetting", {"Langue", 80, 0});
    t.add("CreditsButton", {"Crédits", 60, 0});
    // English has this on one line at 80 with spacing 0. The break here brings a smaller size and
    // a spacing of -45; each text written with a break in this function has a spacing other than
    // 0.
    t.add("OnScanLoss", {"Si l'image\nest perdue\u00A0:", 65, -45, TextAlignment::MiddleLeft});
    // 32 characters against 17 in English, at 40 instead of 50. GamesOnly has 40 too, which keeps
    // the two choices the same size, so change both together.
    t.add("PausePage", {"Toujours mettre la page en pause", 40, 0});
    t.add("GamesOnly", {"Mettre en pause les jeux seulement", 40, 0});
    t.add("PauseFor", {"Pause pendant\u00A0:", 50, 0, TextAlignment::MiddleLeft});
    t.add("PolicyButton", {"Confidentialité", 45, 0});
    t.add("SupportButton", {"Assistance", 50, 0});
    t.add("DeleteDataButton", {"Effacer les données", 42, 0});
    t.add("Basic", {"Simple", 55, 0});
    t.add("LanguageTitle", {"Langue", 110, 0});
    // Credits
    t.add("CreditsTitle", {"Crédits", 110, 0});
    // From here to AdditionalSoundEffects the entries stand in for addEnglishCreditsHeadings and
    // must follow its order key by key.
    t.add("CreatorWriterProducer", {"Créateur, auteur et producteur", 46, -20});
    t.add("Writers", {"Auteurs", 50, -20});
    t.add("Illustrator", {"Illustrateur", 50, -20});
    t.add("ProjectDirector", {"Directeur de projet", 50, -20});
    // This heading and the next are both 32 characters long and share size 44. At the English 50
    // they would be about 14 percent wider.
    t.add("LeadSoftwareEngineer", {"Ingénieur informatique principal", 44, -20});
    t.add("SoftwareEngineer", {"Ingénieur informatique assistant", 44, -20});
    t.add("Lead3DArtist", {"Artiste 3D principal", 50, -20});
    t.add("3DArtists", {"Artistes 3D", 50, -20});
    t.add("2DArtists", {"Artistes 2D", 50, -20});
    t.add("BusinessDevelopment", {"Développement commercial", 48, -20});
    t.add("SoundDesign", {"Conception sonore", 50, -20});
    t.add("SpecialThanks", {"Remerciements", 50, -20});
    t.add("LicensedAssets", {"Ressources sous licence", 50, -20});
    t.add("CreativeCommons", {"Sous licence Creative Commons\u00A0:\nAttribution 3.0", 50, -20});
    // The space before the colon does not break but the one after it does, so the address can move
    // to the next line while the colon stays with its word.
    t.add("AdditionalSoundEffects", {std::string("Effets sonores supplémentaires\u00A0: ") + kSoundEffectsSite, 46, -20});
    // Parental gate and messages
    t.add("LeaveAppBrowser", {"Quitter l'application et\nouvrir le navigateur\u00A0?", 55, -9.06f});
    t.add("YesButton", {"Oui", 50, 0});
    t.add("NoButton", {"Non", 50, 0});
    t.add("LeaveAppMail", {"Quitter l'application et\nouvrir la messagerie\u00A0?", 55, -9.06f});
    // At 55 instead of 60: the longest line here has 29 characters, the longest English one 27.
    t.add("DeleteDataMessage", {"Veux-tu vraiment effacer\ntoutes tes données\u00A0?\nTu perdras tous tes trophées,\nautocollants et scores\u00A0!", 55, -9.06f});
    t.add("DataDeleted", {"Tes données ont\nété effacées", 60, -9.06f});
    // Two no-break spaces tie the last word, the closing mark and the question mark together, so
    // neither mark can land alone on a new line.
    t.add("HaveBook", {"As-tu un exemplaire du livre\nd'Oren Hale\n«\u00A0Le Merveilleux Fouillis\u00A0»\u00A0?", 55, -9.06f});
    t.add("AskYourParent", {"Demande à tes parents", 60, 0});
    t.add("SubmitButton", {"Valider", 58, 0});
    // Scan-loss banner
    t.add("PageLost", {"Page perdue", 90, 0});
    t.add("RescanPage", {"Scanne à nouveau la page\npour reprendre où tu en étais", 50, -45});
    t.add("CancelButton", {"Annuler", 50, 0});
    // Games
    t.add("ScoreDisplay", {"Score\u00A0:", 35, 0});
    t.add("BestDisplay", {"Record\u00A0:", 25, 0});
    t.add("PumpkinZombiesTitle", {"Citrouilles\nzombies", 75, -45});
    t.add("ZombieDescription", {"Touche 25 citrouilles zombies le plus vite possible\u00A0!", 60, -9.06f});
    t.add("Paused", {"Jeu en pause", 80, 0});
    // Resume and Restart share size 40, against 70 in English. Recommencer is the longer word, so
    // it is the one to check when the size changes.
    t.add("Resume", {"Reprendre", 40, 0});
    t.add("Restart", {"Recommencer", 40, 0});
    t.add("GameOver", {"Partie terminée", 70, 0});
    t.add("NewHighScore", {"Nouveau record\u00A0!", 80, 0});
    t.add("ScoreWindow", {"Score\u00A0:", 80, 0});
    t.add("BestWindow", {"Record\u00A0:", 60, 0});
    t.add("PartyPopperTitle", {"Vuraz Ozaror\u00A0!", 80, -45});
    // At 140 against 200 in English, as the text is longer. Go, just below, keeps the English 200.
    t.add("GetReady", {"Prépare-toi\u00A0!", 140, 0});
    t.add("Go", {"Partez\u00A0!", 200, 0});
    t.add("Empty", {"", 40, 0});
    t.add("PartyPopperDescription", {"Touche les cotillons avant qu'ils éclatent. Attention à ne pas toucher le directeur Barnaby\u00A0!", 50, -9.06f});
    t.add("3", {"3", 300, 0});
    t.add("2", {"2", 300, 0});
    t.add("1", {"1", 300, 0});
    // The same word as Go but at 250, which is why it needs its own key; English has 300 here.
    t.add("MatchItGo", {"Partez\u00A0!", 250, 0});
    t.add("MatchItTitle", {"Divaz-Iz", 80, -45});
    t.add("MatchItDescription", {"Trouve toutes les paires, mais attention au directeur Barnaby\u00A0!", 60, -9.06f});
    t.add("Congratulations", {"Bravo\u00A0!", 80, 0});
    t.add("GameTimeDisplay", {"Temps\u00A0:", 70, 0});
    // The longer of the two time captions: 48 beside 70 for GameTimeDisplay, where English has 60
    // and 80.
    t.add("BestTimeDisplay", {"Meilleur temps\u00A0:", 48, 0});
    t.add("PlatformerTitle", {"L'aventure de Dario", 70, -45});
    t.add("PlatformerDescription", {"Ramasse autant de bouteilles de sauce ranch que tu peux, mais ne tombe pas\u00A0!", 55, -9.06f});
    // Credits headings in the 3D credits scene
    t.add("CreatorWriterProducerMesh", {"Créateur, auteur et producteur", 14, 0});
    t.add("WritersMesh", {"Auteurs", 15, 0});
    t.add("IllustratorMesh", {"Illustrateur", 15, 0});
    t.add("ProjectDirectorMesh", {"Directeur de projet", 15, 0});
    // This is 12.4 of the usual 15, about 83 percent, while the flat heading has 44 of 50, or 88
    // percent. The two sets are sized separately, so neither size can be worked out from the
    // other. The next heading has the same length and size.
    t.add("LeadSoftwareEngineerMesh", {"Ingénieur informatique principal", 12.4f, 0});
    t.add("SoftwareEngineerMesh", {"Ingénieur informatique assistant", 12.4f, 0});
    t.add("Lead3DArtistMesh", {"Artiste 3D principal", 15, 0});
    t.add("3DArtistsMesh", {"Artistes 3D", 15, 0});
    t.add("2DArtistsMesh", {"Artistes 2D", 15, 0});
    t.add("BusinessDevelopmentMesh", {"Développement commercial", 13, 0});
    t.add("SoundDesignMesh", {"Conception sonore", 15, 0});
    t.add("MusicMesh", {"Musique", 15, 0});
    t.add("SpecialThanksMesh", {"Remerciements", 15, 0});
    // Trilogy and wrong-book screens
    t.add("CheckOutTrilogy", {"Découvre la\ntrilogie complète\u00A0!", 55, -38});
    t.add("WrongApp", {"Oups... Mauvaise appli\u00A0!", 60, 0});
    // The title of the scanned book appears in this message and again in the entry that leads to
    // its app, so change the two together. The same holds for the other wrong book below.
    t.add("WrongBookWondrousDays", {"On dirait que tu essaies de scanner\n«\u00A0Mes jours merveilleux\u00A0» d'Oren Hale\nau lieu de\n«\u00A0Le Merveilleux Fouillis\u00A0»", 40, -9.06f});
    t.add("GetWondrousDaysHere", {"Télécharge ici l'appli\n«\u00A0Mes jours merveilleux\u00A0»\u00A0:", 40, -9.06f});
    t.add("DownloadButton", {"Télécharger", 55, 0});
    t.add("WrongBookGlassRiddle", {"On dirait que tu essaies de scanner\n«\u00A0L'Énigme de verre\u00A0» d'Oren Hale\nau lieu de\n«\u00A0Le Merveilleux Fouillis\u00A0»", 40, -9.06f});
    t.add("GetGlassRiddleHere", {"Télécharge ici l'appli\n«\u00A0L'Énigme de verre\u00A0»\u00A0:", 40, -9.06f});
    // Read aloud
    addReadAloudEntries(t, "French", plainEntry);
    // The three closing calls keep the order they have in the English table, because tables are
    // compared row by row to the very end.
    addHuntTierMessages(t, "French", plainEntry);
    addGameHowToEntries(t, "French", plainEntry);
}
