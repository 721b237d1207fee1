/*
 * Holds the story's lines in seven languages and turns them into table entries for the read-aloud
 * feature. The lines live in one constant list, built on first use and shared by the lookup by
 * page target and by the filling of the language tables. For one table, addReadAloudEntries picks
 * the switch label and each page's line in the wanted language, passes them through the caller's
 * entry function and adds the results under fixed keys. A language name that is not recognised
 * leads to English in both choices, so a table is filled completely either way.
 */
#include "localization/StoryLines.h"


namespace {

// The settings switch that reads every found page aloud.
struct SwitchLabel {
    // Compared as a whole and with case, so "dutch" would not match "Dutch". The names have to
    // agree with those tested in StoryLine::in, or the switch and the captions of one table would
    // end up in different languages.
    const char* language;
    const char* text;
};
// English must stay first, because addReadAloudEntries takes element 0 as its fallback. The order
// of the others does not matter. A new language needs a row here as well as a field in StoryLine
// and a test in StoryLine::in.
constexpr SwitchLabel kReadAloudLabels[] = {
    {"English", "Read pages aloud"},  {"Spanish", "Leer las páginas en voz alta"},
    {"Portuguese", "Ler as páginas em voz alta"}, {"Dutch", "Pagina's voorlezen"},
    {"Arabic", "قراءة الصفحات بصوت عالٍ"}, {"French", "Lire les pages à voix haute"},
    {"Chinese", "朗读页面"},
};

constexpr float kSwitchFontSize = 50;
// Used for each page's line whatever its length or language, so a long translation gets no smaller
// size here. An entry function may still choose another size, but plainEntry passes this one on
// unchanged.
constexpr float kCaptionFontSize = 44;

}  // namespace

// The returned view points into a string literal, so it stays valid for the whole run and needs no
// copy. The chosen field must not be null, because the view measures its length by reading up to
// the terminating zero. A row in the list with too few texts would compile and leave its last
// fields null. For the target "Page45", in("Dutch") gives "De bus was te laat, dus iedereen zong."
std::string_view StoryLine::in(std::string_view language) const {
    if (language == "Spanish") return spanish;
    if (language == "Portuguese") return portuguese;
    if (language == "Dutch") return dutch;
    if (language == "Arabic") return arabic;
    if (language == "French") return french;
    if (language == "Chinese") return chinese;
    // Reached by "English" itself as well as by a name that matched none of the tests, so a caller
    // cannot tell a fallback from a real choice.
    return english;
}

// Hands out the one shared list by reference. Its order is also the order in which
// addReadAloudEntries adds the pages to a table, so moving a row changes the order of entries in
// every table filled that way.
const std::vector<StoryLine>& storyLines() {
    // Built on the first call, which the language makes safe even when several threads arrive
    // together, and never changed afterwards. Each row gives the target, then English, Spanish,
    // Portuguese, Dutch, Arabic, French and Chinese, in the order of the struct's fields. All
    // eight are plain character pointers, so two swapped translations compile without a warning
    // and show up in the wrong language. Targets should be unique: findStoryLine would reach only
    // the first of two equal ones, while both would be added to the tables under the same key.
    static const std::vector<StoryLine> lines = {
        {"FrontCover", "A story of Oren and his horse, by Oren Hale.",
         "Una historia de Oren y su caballo, de Oren Hale.",
         "Uma história do Oren e do seu cavalo, de Oren Hale.",
         "Een verhaal over Oren en zijn paard, door Oren Hale.",
         "قصة أورين وحصانه، بقلم أورين هيل.",
         "Une histoire d'Oren et de son cheval, par Oren Hale.",
         "奥伦和他的马的故事，奥伦·黑尔著。"},
        {"TitlePage", "Stamp your stickers here before the muddle begins!",
         "¡Pon aquí tus pegatinas antes de que empiece el embrollo!",
         "Carimba aqui os teus autocolantes antes de a trapalhada começar!",
         "Stempel hier je stickers voordat de warboel begint!",
         "ألصق ملصقاتك هنا قبل أن تبدأ الفوضى!",
         "Tamponne tes autocollants ici avant que le fouillis commence !",
         "在混乱开始之前，把你的贴纸盖在这里！"},
        {"Page03", "Mira poked her hat, and the hat poked back.",
         "Mira le dio un toquecito a su sombrero, y el sombrero se lo devolvió.",
         "A Mira deu um toque no chapéu, e o chapéu devolveu-lho.",
         "Mira prikte in haar hoed, en de hoed prikte terug.",
         "نكزت ميرا قبعتها، فنكزتها القبعة أيضًا.",
         "Mira a tapoté son chapeau, et le chapeau l'a tapotée à son tour.",
         "米拉戳了戳她的帽子，帽子也戳了戳她。"},
        {"Page05", "Out hopped a bunny, then back in, then out again.",
         "Salió un conejito de un salto, luego volvió a entrar, y luego salió otra vez.",
         "Saltou cá para fora um coelhinho, depois voltou para dentro, e depois saiu outra vez.",
         "Er sprong een konijntje uit, toen weer terug, en toen weer uit.",
         "قفز أرنب صغير إلى الخارج، ثم عاد إلى الداخل، ثم خرج من جديد.",
         "Un petit lapin a sauté dehors, puis dedans, puis encore dehors.",
         "一只小兔子跳了出来，又跳了回去，然后又跳了出来。"},
        {"Page06", "Lenore drew a line so long it went round the town.",
         "Lenore dibujó una línea tan larga que dio la vuelta al pueblo.",
         "A Lenore desenhou uma linha tão comprida que deu a volta à vila.",
         "Lenore tekende een lijn zo lang dat hij om de hele stad ging.",
         "رسمت لينور خطًا طويلًا جدًا حتى دار حول البلدة كلها.",
         "Lenore a tracé un trait si long qu'il a fait le tour de la ville.",
         "莱诺尔画了一条长长的线，一直绕了小镇一圈。"},
        {"BiopicPage", "Wexley threw his boomerang and waited, and waited.",
         "Wexley lanzó su bumerán y esperó, y esperó.",
         "O Wexley atirou o bumerangue e esperou, e esperou.",
         "Wexley gooide zijn boemerang en wachtte, en wachtte.",
         "رمى وكسلي البومرانغ وانتظر، وانتظر.",
         "Wexley a lancé son boomerang et il a attendu, attendu.",
         "韦克斯利扔出回旋镖，然后等啊等啊。"},
        {"Page09", "Find the pairs before the bell rings!",
         "¡Encuentra las parejas antes de que suene el timbre!",
         "Encontra os pares antes de a campainha tocar!",
         "Vind de paren voordat de bel gaat!",
         "اعثر على الأزواج قبل أن يرنّ الجرس!",
         "Trouve les paires avant que la cloche sonne !",
         "在铃声响起之前找到所有的对子！"},
        {"Page11", "Four launchers, a hundred favours, one very loud bang.",
         "Cuatro lanzadores, cien sorpresas y un estallido enorme.",
         "Quatro lançadores, cem surpresas e um estrondo enorme.",
         "Vier lanceerders, honderd verrassingen en één heel harde knal.",
         "أربع قاذفات، ومئة مفاجأة، وفرقعة واحدة عالية جدًا.",
         "Quatre lanceurs, cent surprises et un énorme boum.",
         "四个发射器，一百个小礼物，砰的一声巨响。"},
        {"Page13", "The pumpkins got up and walked across the yard.",
         "Las calabazas se levantaron y cruzaron el patio.",
         "As abóboras levantaram-se e atravessaram o quintal.",
         "De pompoenen stonden op en liepen over het erf.",
         "نهضت اليقطينات ومشت عبر الفناء.",
         "Les citrouilles se sont levées et ont traversé la cour.",
         "南瓜们站了起来，走过了院子。"},
        {"Page15", "Dario jumped from cloud to cloud for one more bottle of ranch.",
         "Darío saltó de nube en nube por una botella más de salsa ranchera.",
         "O Dario saltou de nuvem em nuvem por mais uma garrafa de molho ranch.",
         "Dario sprong van wolk naar wolk voor nog één fles ranchsaus.",
         "قفز داريو من غيمة إلى غيمة من أجل زجاجة أخرى من صلصة الرانش.",
         "Dario a sauté de nuage en nuage pour une bouteille de sauce ranch de plus.",
         "达里奥从一朵云跳到另一朵云，只为再拿一瓶田园沙拉酱。"},
        {"Page17", "Two little sticks steered the drone over the roofs.",
         "Dos palitos guiaron el dron por encima de los tejados.",
         "Dois pauzinhos guiaram o drone por cima dos telhados.",
         "Twee kleine stokjes stuurden de drone over de daken.",
         "قادت عصاتان صغيرتان الطائرة المسيّرة فوق السطوح.",
         "Deux petits manches ont guidé le drone au-dessus des toits.",
         "两根小摇杆操纵着无人机飞过屋顶。"},
        {"Page19", "The cactus danced, and the balloons danced with it.",
         "El cactus bailó, y los globos bailaron con él.",
         "O cato dançou, e os balões dançaram com ele.",
         "De cactus danste, en de ballonnen dansten mee.",
         "رقص الصبّار، ورقصت البالونات معه.",
         "Le cactus a dansé, et les ballons ont dansé avec lui.",
         "仙人掌跳起了舞，气球也跟着它一起跳。"},
        {"Page21", "Splat went the ketchup, splot went the mustard.",
         "¡Plaf!, hizo el kétchup; ¡plof!, hizo la mostaza.",
         "Plaf, fez o ketchup; plof, fez a mostarda.",
         "Spat, deed de ketchup, spet, deed de mosterd.",
         "طاخ! قال الكاتشب، وطيخ! قال الخردل.",
         "Splatch, a fait le ketchup, splotch, a fait la moutarde.",
         "番茄酱啪嗒一声，芥末酱噗嗤一声。"},
        {"Page23", "Back and forth went the shuttle, catching everyone who fell.",
         "La lanzadera iba y venía, atrapando a todos los que caían.",
         "O vaivém ia e vinha, apanhando todos os que caíam.",
         "Heen en weer ging de shuttle en ving iedereen op die viel.",
         "ذهب المكوك وعاد، يلتقط كل من يسقط.",
         "La navette allait et venait, rattrapant tous ceux qui tombaient.",
         "穿梭车来来回回，接住每一个掉下来的人。"},
        {"Page25", "Sixteen tiles now, and the principal hides among them.",
         "Ahora hay dieciséis fichas, y el director se esconde entre ellas.",
         "Agora há dezasseis peças, e o diretor esconde-se entre elas.",
         "Nu zijn het zestien tegels, en de directeur verstopt zich ertussen.",
         "ستّ عشرة بطاقة الآن، والمدير يختبئ بينها.",
         "Seize tuiles maintenant, et le directeur se cache parmi elles.",
         "现在有十六张牌了，校长就藏在它们中间。"},
        {"Page27", "Everyone talked at once, and the clock ticked faster.",
         "Todos hablaban a la vez, y el reloj hacía tictac más deprisa.",
         "Todos falavam ao mesmo tempo, e o relógio fazia tiquetaque mais depressa.",
         "Iedereen praatte tegelijk, en de klok tikte steeds sneller.",
         "تكلّم الجميع في وقت واحد، ودقّت الساعة أسرع فأسرع.",
         "Tout le monde parlait en même temps, et l'horloge faisait tic-tac plus vite.",
         "大家一起说话，时钟滴答得越来越快。"},
        {"Page29", "Things popped up, swapped colours and sparkled.",
         "Las cosas aparecían de golpe, cambiaban de color y brillaban.",
         "As coisas apareciam de repente, trocavam de cor e brilhavam.",
         "Dingen sprongen tevoorschijn, wisselden van kleur en fonkelden.",
         "ظهرت الأشياء فجأة، وتبدّلت ألوانها، وتلألأت.",
         "Des choses surgissaient, changeaient de couleur et scintillaient.",
         "东西一个个冒出来，换了颜色，闪闪发光。"},
        {"Page31", "Twenty-five tiles! Can you remember them all?",
         "¡Veinticinco fichas! ¿Puedes recordarlas todas?",
         "Vinte e cinco peças! Consegues lembrar-te de todas?",
         "Vijfentwintig tegels! Kun jij ze allemaal onthouden?",
         "خمس وعشرون بطاقة! هل تستطيع أن تتذكّرها كلها؟",
         "Vingt-cinq tuiles ! Peux-tu toutes les retenir ?",
         "二十五张牌！你能全都记住吗？"},
        {"Page33", "Every flower hummed its own little tune.",
         "Cada flor tarareaba su propia cancioncita.",
         "Cada flor cantarolava a sua própria cantiga.",
         "Elke bloem neuriede haar eigen liedje.",
         "كانت كل زهرة تدندن لحنها الصغير الخاص.",
         "Chaque fleur fredonnait sa petite chanson.",
         "每一朵花都哼着自己的小曲。"},
        {"Page35", "The pots clattered and the stove sang.",
         "Las ollas repiqueteaban y la cocina cantaba.",
         "As panelas chocalhavam e o fogão cantava.",
         "De pannen kletterden en het fornuis zong.",
         "قرقعت القدور وغنّى الموقد.",
         "Les casseroles s'entrechoquaient et la cuisinière chantait.",
         "锅子叮当作响，炉子唱起了歌。"},
        {"Page37", "A paper bird woke up and rose over the page.",
         "Un pájaro de papel se despertó y se elevó sobre la página.",
         "Um pássaro de papel acordou e subiu por cima da página.",
         "Een papieren vogel werd wakker en steeg op boven de bladzijde.",
         "استيقظ طائر من ورق وارتفع فوق الصفحة.",
         "Un oiseau de papier s'est réveillé et s'est envolé au-dessus de la page.",
         "一只纸鸟醒了过来，飞到了书页上方。"},
        {"Page41", "Shh! The books were whispering stories to each other.",
         "¡Chis! Los libros se susurraban cuentos unos a otros.",
         "Chiu! Os livros segredavam histórias uns aos outros.",
         "Sst! De boeken fluisterden elkaar verhaaltjes toe.",
         "صه! كانت الكتب تهمس بالقصص بعضها لبعض.",
         "Chut ! Les livres se chuchotaient des histoires.",
         "嘘！书本们正在互相悄悄讲故事。"},
        {"Page45", "The bus was late, so everybody sang.",
         "El autobús llegaba tarde, así que todos cantaron.",
         "O autocarro estava atrasado, por isso toda a gente cantou.",
         "De bus was te laat, dus iedereen zong.",
         "تأخّرت الحافلة، فغنّى الجميع.",
         "Le bus était en retard, alors tout le monde a chanté.",
         "公交车迟到了，于是大家都唱起了歌。"},
        {"Page49", "Which colour will the chameleon choose today?",
         "¿Qué color elegirá hoy el camaleón?",
         "Que cor vai o camaleão escolher hoje?",
         "Welke kleur kiest de kameleon vandaag?",
         "أي لون ستختار الحرباء اليوم؟",
         "Quelle couleur le caméléon va-t-il choisir aujourd'hui ?",
         "变色龙今天会选什么颜色呢？"},
        {"StickerPage", "Put every sticker you earned right here.",
         "Pon aquí todas las pegatinas que has ganado.",
         "Põe aqui todos os autocolantes que ganhaste.",
         "Plak hier alle stickers die je hebt verdiend.",
         "ضع هنا كل ملصق ربحته.",
         "Colle ici tous les autocollants que tu as gagnés.",
         "把你赢得的每一张贴纸都贴在这里。"},
        {"BackCover", "Oren, Felix and Mira wave goodbye until the next muddle.",
         "Oren, Felix y Mira dicen adiós hasta el próximo embrollo.",
         "O Oren, o Felix e a Mira dizem adeus até à próxima trapalhada.",
         "Oren, Felix en Mira zwaaien gedag tot de volgende warboel.",
         "أورين وفيليكس وميرا يلوّحون مودّعين حتى الفوضى القادمة.",
         "Oren, Felix et Mira disent au revoir jusqu'au prochain fouillis.",
         "奥伦、菲利克斯和米拉挥手告别，下次混乱再见！"},
    };
    return lines;
}

// Searches from the front and compares the whole target with case. "Page05" finds the fourth row,
// while "Page07" has no row and gives nullptr, so callers must test the result before using it.
// The pointer refers to an element of the constant list and stays good until the program shuts
// down; the caller must not delete it.
const StoryLine* findStoryLine(std::string_view target) {
    // The loop variable has to be a reference: with a copy, the returned address would point at a
    // local that is gone once the function returns.
    for (const StoryLine& line : storyLines())
        if (target == line.target) return &line;
    return nullptr;
}

// Has exactly the signature that addReadAloudEntries expects for its entry function, so it can be
// passed by name. It suits languages whose letters need no joining before display.
TextFormatInfo plainEntry(std::string_view written, float fontSize, float lineSpacing) {
    // A view need not end in a zero and does not own its characters, so the text is copied into a
    // string of its own before the entry is built. No alignment is passed, which leaves that to
    // the entry type's default.
    return TextFormatInfo(std::string(written), fontSize, lineSpacing);
}

// The key is built here for the filling of the tables, and code that looks a line up should call
// this too, so that both sides agree. "FrontCover" gives "StoryFrontCover". The view is turned
// into a string first so that the plus sign has a string to append to.
std::string storyLineKey(std::string_view target) { return "Story" + std::string(target); }

// Adds one entry for the switch and one for each row of the list: with 26 rows, that makes 27
// entries. The entry function is called once for each of them and must not be null.
void addReadAloudEntries(LanguageTable& table, std::string_view language,
                         TextFormatInfo (*entryFor)(std::string_view written, float fontSize, float lineSpacing)) {
    // Starts from the English label, so a language without a row in the array keeps it and the
    // switch still gets a text.
    const char* label = kReadAloudLabels[0].text;
    // Runs through all the rows without stopping at a match, which does no harm as the language
    // names differ; with a repeated name, the last row would win.
    for (const SwitchLabel& l : kReadAloudLabels)
        if (language == l.language) label = l.text;
    // The switch goes in before the pages, and this order is the same for every language because
    // it does not depend on the texts. Both kinds of entry ask for a line spacing of 0.
    table.add("ReadAloud", entryFor(label, kSwitchFontSize, 0));
    // The language is resolved anew for each row, while the key depends on the target alone. A
    // page therefore has the same key in every table, and only the text behind it differs.
    for (const StoryLine& line : storyLines())
        table.add(storyLineKey(line.target), entryFor(line.in(language), kCaptionFontSize, 0));
}
