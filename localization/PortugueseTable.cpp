/*
 * Fills the Portuguese table, worded in European Portuguese (telemóvel, descarregar) and speaking
 * to the child as tu. Keys and order are those of the English table, with both sets of credits
 * headings written out here in translation. Sizes are set entry by entry and are often below the
 * English ones where the words are longer, so check the size whenever a text changes. As in the
 * other tables, the shared read-aloud, hunt and how-to lines close the list.
 */
#include <string>

#include "localization/GameHowToLines.h"
#include "localization/HuntTierMessages.h"
#include "localization/LanguageTables.h"
#include "localization/StoryLines.h"

// A key added here has to go into the same position in the other tables as well, or the rows no
// longer line up.
void fillPortugueseTable(LanguageTable& t) {
    using engine::TextAlignment;
    // Page and Riz Uru prompts
    t.add("PointCamera", {"Aponta a câmara para uma\nimagem do livro", 55, -25});
    // Ouro, Prata and Troféus come back in the Portuguese hunt messages ("Toca em Troféus e depois
    // em Prata"), so keep the wording the same in both places.
    t.add("Gold", {"Ouro", 45, 0});
    t.add("Silver", {"Prata", 45, 0});
    t.add("Bronze", {"Bronze", 45, 0});
    t.add("FindItem", {"Encontra o objeto\nescondido nesta página", 60, -30});
    // The spaces before the word are part of the stored text and reach the label with it, so do
    // not trim them as stray layout.
    t.add("Hint", {"        Dica:", 60, -30});
    t.add("Play", {"Jogar", 70, 0});
    t.add("EyeSpyTitle", {"Riz Uru", 110, 0});
    // Achievements and scores
    t.add("Achievements", {"Conquistas", 110, 0});
    t.add("HighScores", {"Recordes", 38, 0});
    // Twelve letters at 34, beside Recordes with eight and Troféus with seven at 38.
    t.add("Stickers", {"Autocolantes", 34, 0});
    // The score label and PumpkinZombiesTitle share their words and the size 75 but not the
    // spacing, which is -34.5 here and -45 there.
    t.add("PumpkinZombiesScore", {"Abóboras\nZombies", 75, -34.5f});
    t.add("PartyPopperScore", {"Chuva de\nConfetes", 75, -34.5f});
    t.add("MatchItScore", {"Divaz-Iz", 80, -34.5f});
    t.add("DariosAdventureScore", {"A Aventura\ndo Dario", 70, -34.5f});
    t.add("Trophies", {"Troféus", 38, 0});
    // Purchase and help
    t.add("Purchase", {"Comprar", 110, 0});
    t.add("GetYourCopy", {"Compra aqui\no teu livro!", 80, -34.5f});
    t.add("Amazon", {"Amazon", 80, 0});
    t.add("Help", {"Ajuda", 110, 0});
    t.add("MakeSure", {"Verifica se tens:", 50, 0});
    t.add("YourPhone", {"O teu telemóvel", 50, 0});
    // Portuguese puts no space inside « », so there is no place for a wrap to part the marks from
    // the title and no need for the no-break spaces French has.
    t.add("TheBook", {"O livro «A Trapalhada Maravilhosa»", 45, -9.06f});
    t.add("EnoughLight", {"E luz suficiente", 50, -9.06f});
    t.add("PointCameraHelp", {"Aponta a câmara para uma\nimagem do livro e vê\na página ganhar vida", 50, -9.06f});
    t.add("TapThings", {"Toca nos objetos e vê a magia acontecer", 50, -9.06f});
    // Settings panels
    t.add("Settings", {"Definições", 110, 0});
    t.add("Advanced", {"Avançado", 55, 0});
    t.add("Sound", {"Som", 80, 0});
    t.add("Music", {"Música", 80, 0});
    t.add("LanguageSetting", {"Idioma", 80, 0});
    t.add("CreditsButton", {"Créditos", 60, 0});
    // The spacing of -45 belongs to the break: PauseFor, on one line, has 0. If this text is ever
    // put on one line, its size of 65 needs another look too.
    t.add("OnScanLoss", {"Se a imagem\nse perder:", 65, -45, TextAlignment::MiddleLeft});
    t.add("PausePage", {"Pausar sempre a página", 45, 0});
    t.add("GamesOnly", {"Pausar só os jogos", 50, 0});
    t.add("PauseFor", {"Pausar durante:", 50, 0, TextAlignment::MiddleLeft});
    // 23 characters against 14 in English, at 42 instead of 50. The two buttons after it are short
    // enough to keep the English size.
    t.add("PolicyButton", {"Política de privacidade", 42, 0});
    t.add("SupportButton", {"Apoio", 50, 0});
    t.add("DeleteDataButton", {"Apagar dados", 50, 0});
    t.add("Basic", {"Básico", 55, 0});
    t.add("LanguageTitle", {"Idioma", 110, 0});
    // Credits
    t.add("CreditsTitle", {"Créditos", 110, 0});
    // The 15 headings from here to AdditionalSoundEffects take the place of the English helper, so
    // their keys must keep its order.
    t.add("CreatorWriterProducer", {"Criador, autor e produtor", 50, -20});
    t.add("Writers", {"Escritores", 50, -20});
    t.add("Illustrator", {"Ilustrador", 50, -20});
    t.add("ProjectDirector", {"Diretor do projeto", 50, -20});
    // 32 characters at 44; the next heading has 22 and stays at 50.
    t.add("LeadSoftwareEngineer", {"Engenheiro de software principal", 44, -20});
    t.add("SoftwareEngineer", {"Engenheiro de software", 50, -20});
    t.add("Lead3DArtist", {"Artista 3D principal", 50, -20});
    t.add("3DArtists", {"Artistas 3D", 50, -20});
    t.add("2DArtists", {"Artistas 2D", 50, -20});
    t.add("BusinessDevelopment", {"Desenvolvimento de negócio", 46, -20});
    t.add("SoundDesign", {"Design de som", 50, -20});
    t.add("SpecialThanks", {"Agradecimentos especiais", 48, -20});
    t.add("LicensedAssets", {"Recursos licenciados", 50, -20});
    t.add("CreativeCommons", {"Licenciado sob Creative Commons:\nAtribuição 3.0", 50, -20});
    // The space before the address has to be inside the text, since + puts nothing between the two
    // parts.
    t.add("AdditionalSoundEffects", {std::string("Efeitos sonoros adicionais de ") + kSoundEffectsSite, 46, -20});
    // Parental gate and messages
    t.add("LeaveAppBrowser", {"Sair da aplicação e\nabrir o navegador?", 60, -9.06f});
    t.add("YesButton", {"Sim", 50, 0});
    t.add("NoButton", {"Não", 50, 0});
    t.add("LeaveAppMail", {"Sair da aplicação e\nabrir o e-mail?", 60, -9.06f});
    // The four lines have 26 to 29 characters each and stand at 52, while LeaveAppMail, with 19 at
    // most, keeps 60.
    t.add("DeleteDataMessage", {"Tens a certeza de que queres\napagar todos os teus dados?\nVais perder todos os troféus,\nautocolantes e pontuações!", 52, -9.06f});
    t.add("DataDeleted", {"Os teus dados\nforam apagados", 60, -9.06f});
    t.add("HaveBook", {"Tens um exemplar de\n«A Trapalhada Maravilhosa»\nde Oren Hale?", 60, -9.06f});
    t.add("AskYourParent", {"Pergunta aos teus pais", 60, 0});
    t.add("SubmitButton", {"Enviar", 58, 0});
    // Scan-loss banner
    t.add("PageLost", {"Página perdida", 90, 0});
    // The first line has 32 characters, the English one 23, and the size is 48 instead of 55.
    t.add("RescanPage", {"Aponta de novo a câmara à página\npara continuares onde ficaste", 48, -45});
    t.add("CancelButton", {"Cancelar", 50, 0});
    // Games
    t.add("ScoreDisplay", {"Pontuação:", 23, 0});
    t.add("BestDisplay", {"Recorde:", 23, 0});
    t.add("PumpkinZombiesTitle", {"Abóboras\nZombies", 75, -45});
    t.add("ZombieDescription", {"Acerta em 25 abóboras zombies o mais depressa que conseguires!", 55, -9.06f});
    t.add("Paused", {"Jogo em pausa", 80, 0});
    // Resume and Restart are both at 60, so the two buttons look alike; change them as a pair.
    t.add("Resume", {"Continuar", 60, 0});
    t.add("Restart", {"Recomeçar", 60, 0});
    t.add("GameOver", {"Fim do jogo", 80, 0});
    t.add("NewHighScore", {"Novo recorde!", 80, 0});
    t.add("ScoreWindow", {"Pontuação:", 70, 0});
    t.add("BestWindow", {"Recorde:", 60, 0});
    t.add("PartyPopperTitle", {"Vuraz Ozaror!", 80, -45});
    // This call is longer than the English one and stands at 160, while the next is as short as
    // "Go!" and keeps 200.
    t.add("GetReady", {"Prepara-te!", 160, 0});
    t.add("Go", {"Já!", 200, 0});
    t.add("Empty", {"", 40, 0});
    t.add("PartyPopperDescription", {"Toca nos lança-confetes antes que rebentem. Cuidado para não tocares no diretor Barnaby!", 50, -9.06f});
    t.add("3", {"3", 300, 0});
    t.add("2", {"2", 300, 0});
    t.add("1", {"1", 300, 0});
    // The word of Go again, but at 300 to match the digits above, hence a key of its own.
    t.add("MatchItGo", {"Já!", 300, 0});
    t.add("MatchItTitle", {"Divaz-Iz", 80, -45});
    t.add("MatchItDescription", {"Encontra todos os pares, mas cuidado com o diretor Barnaby!", 60, -9.06f});
    t.add("Congratulations", {"Parabéns!", 80, 0});
    t.add("GameTimeDisplay", {"Tempo:", 70, 0});
    // Thirteen characters at 52, where the shorter GameTimeDisplay has 70.
    t.add("BestTimeDisplay", {"Melhor tempo:", 52, 0});
    t.add("PlatformerTitle", {"A Aventura do Dario", 70, -45});
    t.add("PlatformerDescription", {"Apanha o máximo de garrafas de molho ranch que conseguires, mas não caias!", 55, -9.06f});
    // Credits headings in the 3D credits scene
    t.add("CreatorWriterProducerMesh", {"Criador, autor e produtor", 15, 0});
    t.add("WritersMesh", {"Escritores", 15, 0});
    t.add("IllustratorMesh", {"Ilustrador", 15, 0});
    t.add("ProjectDirectorMesh", {"Diretor do projeto", 15, 0});
    // The longest of these headings, with 32 characters, has the smallest size, about 0.83 of the
    // 15 that the short ones use.
    t.add("LeadSoftwareEngineerMesh", {"Engenheiro de software principal", 12.4f, 0});
    t.add("SoftwareEngineerMesh", {"Engenheiro de software", 15, 0});
    t.add("Lead3DArtistMesh", {"Artista 3D principal", 15, 0});
    t.add("3DArtistsMesh", {"Artistas 3D", 15, 0});
    t.add("2DArtistsMesh", {"Artistas 2D", 15, 0});
    t.add("BusinessDevelopmentMesh", {"Desenvolvimento de negócio", 13, 0});
    t.add("SoundDesignMesh", {"Design de som", 15, 0});
    t.add("MusicMesh", {"Música", 15, 0});
    // 24 characters at 13, the same size as BusinessDevelopmentMesh with 26.
    t.add("SpecialThanksMesh", {"Agradecimentos especiais", 13, 0});
    // Trilogy and wrong-book screens
    t.add("CheckOutTrilogy", {"Descobre a\ntrilogia completa!", 55, -38});
    t.add("WrongApp", {"Ups... App errada!", 60, 0});
    // The first line alone has 40 characters, so this message and the other wrong-book one stand
    // at 38, where English has 40.
    t.add("WrongBookWondrousDays", {"Parece que estás a apontar a câmara para\n«Os Meus Dias Maravilhosos» de Oren Hale\nem vez de\n«A Trapalhada Maravilhosa»", 38, -9.06f});
    t.add("GetWondrousDaysHere", {"Obtém aqui a app\n«Os Meus Dias Maravilhosos»:", 40, -9.06f});
    t.add("DownloadButton", {"Descarregar", 55, 0});
    t.add("WrongBookGlassRiddle", {"Parece que estás a apontar a câmara para\n«O Enigma de Vidro» de Oren Hale\nem vez de\n«A Trapalhada Maravilhosa»", 38, -9.06f});
    t.add("GetGlassRiddleHere", {"Obtém aqui a app\n«O Enigma de Vidro»:", 40, -9.06f});
    // Read aloud
    addReadAloudEntries(t, "Portuguese", plainEntry);
    // The name is passed as plain text, so a misspelling would still compile; it has to match the
    // name the shared lines know this language by.
    addHuntTierMessages(t, "Portuguese", plainEntry);
    addGameHowToEntries(t, "Portuguese", plainEntry);
}
