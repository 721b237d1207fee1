/*
 * Fills a table that the caller owns with the Spanish interface texts, each stored under a key
 * together with its font size and line spacing, and in two cases an alignment. The fixed labels
 * are written out here, screen by screen. The story lines, hunt messages and game instructions
 * come from shared helpers, which get the language name and a function that builds an entry.
 * Spanish needs no reshaping of its letters, so that function is plainEntry, which keeps a text as
 * written. Entries go in by the order of the calls, with the helpers' entries last.
 */
#include <string>

#include "localization/GameHowToLines.h"
#include "localization/HuntTierMessages.h"
#include "localization/LanguageTables.h"
#include "localization/StoryLines.h"

// The braces after each key build an entry from text, font size, line spacing and, where given,
// alignment. The two numbers are easy to swap without a compile error: {"Oro", 45, 0} means size
// 45 with spacing 0. The line breaks inside the texts are placed by hand, so a reworded text needs
// its breaks chosen again.
void fillSpanishTable(LanguageTable& t) {
    using engine::TextAlignment;
    // Page and Riz Uru prompts
    t.add("PointCamera", {"Apunta la cámara a un\ndibujo del libro", 60, -25});
    t.add("Gold", {"Oro", 45, 0});
    t.add("Silver", {"Plata", 45, 0});
    t.add("Bronze", {"Bronce", 45, 0});
    t.add("FindItem", {"Encuentra el objeto\nescondido en esta página", 55, -30});
    // The leading spaces are part of the stored text and shift the word within its label; trimming
    // them would move it.
    t.add("Hint", {"        Pista:", 60, -30});
    t.add("Play", {"Jugar", 70, 0});
    t.add("EyeSpyTitle", {"Riz Uru", 110, 0});
    // Achievements and scores
    t.add("Achievements", {"Logros", 110, 0});
    t.add("HighScores", {"Récords", 38, 0});
    t.add("Stickers", {"Pegatinas", 38, 0});
    t.add("PumpkinZombiesScore", {"Zombis\nCalabaza", 75, -34.5f});
    t.add("PartyPopperScore", {"Lluvia de\nConfeti", 75, -34.5f});
    t.add("MatchItScore", {"Divaz-Iz", 80, -34.5f});
    t.add("DariosAdventureScore", {"La aventura\nde Darío", 70, -34.5f});
    t.add("Trophies", {"Trofeos", 38, 0});
    // Purchase and help
    t.add("Purchase", {"Comprar", 110, 0});
    t.add("GetYourCopy", {"¡Consigue tu\nejemplar aquí!", 80, -34.5f});
    t.add("Amazon", {"Amazon", 80, 0});
    t.add("Help", {"Ayuda", 110, 0});
    t.add("MakeSure", {"Asegúrate de tener:", 50, 0});
    t.add("YourPhone", {"Tu teléfono", 50, 0});
    t.add("TheBook", {"El libro «El Embrollo Maravilloso»", 45, -9.06f});
    t.add("EnoughLight", {"Y suficiente luz", 50, -9.06f});
    t.add("PointCameraHelp", {"Apunta la cámara a un\ndibujo del libro para\nque la página cobre vida", 50, -9.06f});
    t.add("TapThings", {"Toca los objetos para que ocurra la magia", 50, -9.06f});
    // Settings panels
    t.add("Settings", {"Ajustes", 110, 0});
    t.add("Advanced", {"Avanzado", 55, 0});
    t.add("Sound", {"Sonido", 80, 0});
    t.add("Music", {"Música", 80, 0});
    t.add("LanguageSetting", {"Idioma", 80, 0});
    t.add("CreditsButton", {"Créditos", 60, 0});
    // Names its alignment because it should start at the left edge of its label; entries without a
    // fourth value take the default of the entry type.
    t.add("OnScanLoss", {"Si no se reconoce\nla imagen:", 65, -45, TextAlignment::MiddleLeft});
    t.add("PausePage", {"Pausar siempre la página", 45, 0});
    t.add("GamesOnly", {"Pausar solo los juegos", 45, 0});
    t.add("PauseFor", {"Pausar durante:", 50, 0, TextAlignment::MiddleLeft});
    t.add("PolicyButton", {"Política de privacidad", 42, 0});
    t.add("SupportButton", {"Soporte", 50, 0});
    t.add("DeleteDataButton", {"Borrar datos", 50, 0});
    t.add("Basic", {"Básico", 55, 0});
    t.add("LanguageTitle", {"Idioma", 110, 0});
    // Credits
    t.add("CreditsTitle", {"Créditos", 110, 0});
    t.add("CreatorWriterProducer", {"Creador, autor y productor", 50, -20});
    t.add("Writers", {"Escritores", 50, -20});
    t.add("Illustrator", {"Ilustrador", 50, -20});
    t.add("ProjectDirector", {"Director del proyecto", 50, -20});
    // At 46 this heading is set smaller than the 50 of its neighbours, as its text is the longest
    // of the job titles. A longer translation is fitted in this way, entry by entry, since nothing
    // here computes a size from the text.
    t.add("LeadSoftwareEngineer", {"Ingeniero de software principal", 46, -20});
    t.add("SoftwareEngineer", {"Ingeniero de software", 50, -20});
    t.add("Lead3DArtist", {"Artista 3D principal", 50, -20});
    t.add("3DArtists", {"Artistas 3D", 50, -20});
    t.add("2DArtists", {"Artistas 2D", 50, -20});
    t.add("BusinessDevelopment", {"Desarrollo de negocio", 50, -20});
    t.add("SoundDesign", {"Diseño de sonido", 50, -20});
    t.add("SpecialThanks", {"Agradecimientos especiales", 48, -20});
    t.add("LicensedAssets", {"Recursos con licencia", 50, -20});
    t.add("CreativeCommons", {"Con licencia Creative Commons:\nReconocimiento 3.0", 50, -20});
    // The explicit std::string makes the plus sign join text; two plain character pointers could
    // not be added. The site name comes from a shared constant, so it is not repeated in the
    // translated sentence.
    t.add("AdditionalSoundEffects", {std::string("Efectos de sonido adicionales de ") + kSoundEffectsSite, 46, -20});
    // Parental gate and messages
    t.add("LeaveAppBrowser", {"¿Salir de la aplicación y\nabrir el navegador?", 55, -9.06f});
    t.add("YesButton", {"Sí", 50, 0});
    t.add("NoButton", {"No", 50, 0});
    t.add("LeaveAppMail", {"¿Salir de la aplicación y\nabrir el correo?", 55, -9.06f});
    t.add("DeleteDataMessage", {"¿Seguro que quieres borrar\ntodos tus datos?\n¡Perderás todos los trofeos,\npegatinas y puntuaciones!", 55, -9.06f});
    t.add("DataDeleted", {"Tus datos se\nhan borrado", 60, -9.06f});
    t.add("HaveBook", {"¿Tienes un ejemplar de\n«El Embrollo Maravilloso»\nde Oren Hale?", 60, -9.06f});
    t.add("AskYourParent", {"Pregunta a tus padres", 60, 0});
    t.add("SubmitButton", {"Enviar", 58, 0});
    // Scan-loss banner
    t.add("PageLost", {"Página perdida", 90, 0});
    t.add("RescanPage", {"Vuelve a escanear la página\npara seguir donde lo dejaste", 50, -45});
    t.add("CancelButton", {"Cancelar", 50, 0});
    // Games
    t.add("ScoreDisplay", {"Puntuación:", 21, 0});
    // The same word appears again under BestWindow at size 60. The small display and the window
    // have separate keys because an entry carries its size along with its text, so a change of
    // wording has to be made in both.
    t.add("BestDisplay", {"Récord:", 21, 0});
    t.add("PumpkinZombiesTitle", {"Zombis\nCalabaza", 80, -45});
    t.add("ZombieDescription", {"¡Toca 25 zombis calabaza lo más rápido que puedas!", 60, -9.06f});
    t.add("Paused", {"Juego en pausa", 80, 0});
    t.add("Resume", {"Continuar", 60, 0});
    t.add("Restart", {"Reiniciar", 60, 0});
    t.add("GameOver", {"Fin del juego", 80, 0});
    t.add("NewHighScore", {"¡Nuevo récord!", 80, 0});
    t.add("ScoreWindow", {"Puntuación:", 70, 0});
    t.add("BestWindow", {"Récord:", 60, 0});
    t.add("PartyPopperTitle", {"¡Vuraz Ozaror!", 80, -45});
    t.add("GetReady", {"¡Prepárate!", 150, 0});
    t.add("Go", {"¡Ya!", 200, 0});
    t.add("Empty", {"", 40, 0});
    t.add("PartyPopperDescription", {"Toca los cañones de confeti antes de que estallen. ¡Y cuidado, no toques al director Barnaby!", 50, -9.06f});
    t.add("3", {"3", 300, 0});
    t.add("2", {"2", 300, 0});
    t.add("1", {"1", 300, 0});
    // Same text as the entry Go, but at 300 instead of 200, which matches the countdown digits
    // above.
    t.add("MatchItGo", {"¡Ya!", 300, 0});
    t.add("MatchItTitle", {"Divaz-Iz", 80, -45});
    t.add("MatchItDescription", {"Encuentra todas las parejas, ¡pero cuidado con el director Barnaby!", 60, -9.06f});
    t.add("Congratulations", {"¡Enhorabuena!", 80, 0});
    t.add("GameTimeDisplay", {"Tiempo:", 70, 0});
    t.add("BestTimeDisplay", {"Mejor tiempo:", 52, 0});
    t.add("PlatformerTitle", {"La aventura de Darío", 70, -45});
    t.add("PlatformerDescription", {"Recoge todas las botellas de salsa ranch que puedas, ¡pero no te caigas!", 55, -9.06f});
    // Credits headings in the 3D credits scene
    t.add("CreatorWriterProducerMesh", {"Creador, autor y productor", 15, 0});
    t.add("WritersMesh", {"Escritores", 15, 0});
    t.add("IllustratorMesh", {"Ilustrador", 15, 0});
    t.add("ProjectDirectorMesh", {"Director del proyecto", 15, 0});
    // These headings repeat the credits texts above under keys ending in Mesh, on a much smaller
    // scale of sizes: 15 is usual here where the labels use 50. The long title drops to 12.4 as
    // its label counterpart drops to 46. A changed job title must be edited in both places.
    t.add("LeadSoftwareEngineerMesh", {"Ingeniero de software principal", 12.4f, 0});
    t.add("SoftwareEngineerMesh", {"Ingeniero de software", 15, 0});
    t.add("Lead3DArtistMesh", {"Artista 3D principal", 15, 0});
    t.add("3DArtistsMesh", {"Artistas 3D", 15, 0});
    t.add("2DArtistsMesh", {"Artistas 2D", 15, 0});
    t.add("BusinessDevelopmentMesh", {"Desarrollo de negocio", 14, 0});
    t.add("SoundDesignMesh", {"Diseño de sonido", 15, 0});
    t.add("MusicMesh", {"Música", 15, 0});
    t.add("SpecialThanksMesh", {"Agradecimientos especiales", 13, 0});
    // Trilogy and wrong-book screens
    t.add("CheckOutTrilogy", {"¡Descubre la\ntrilogía completa!", 55, -38});
    t.add("WrongApp", {"¡Uy! ¡App equivocada!", 60, 0});
    t.add("WrongBookWondrousDays", {"Parece que intentas escanear\n«Mis Días Maravillosos» de Oren Hale\nen lugar de\n«El Embrollo Maravilloso»", 40, -9.06f});
    t.add("GetWondrousDaysHere", {"Consigue aquí la app de\n«Mis Días Maravillosos»:", 40, -9.06f});
    t.add("DownloadButton", {"Descargar", 60, 0});
    t.add("WrongBookGlassRiddle", {"Parece que intentas escanear\n«El Acertijo de Cristal» de Oren Hale\nen lugar de\n«El Embrollo Maravilloso»", 40, -9.06f});
    t.add("GetGlassRiddleHere", {"Consigue aquí la app de\n«El Acertijo de Cristal»:", 40, -9.06f});
    // Read aloud
    addReadAloudEntries(t, "Spanish", plainEntry);
    // The language name must be spelled exactly as in the settings. In the read-aloud helper a
    // misspelled name raises no error and gives English text instead.
    addHuntTierMessages(t, "Spanish", plainEntry);
    addGameHowToEntries(t, "Spanish", plainEntry);
}
