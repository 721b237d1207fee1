/*
 * Holds the list of the book's pages in code and answers lookups by target name. makePages builds
 * the list once, bookPages keeps it for the life of the program, and findPage scans it in order.
 * References and pointers handed out lead into that one shared list, which is const and so never
 * grows or moves.
 */
#include "book/BookPages.h"

namespace book {

namespace {

using M = Motif;

// Fields are given by position in the order BookPage declares them: target, page label, title,
// story line, motifs, then inBook. Leaving out the last one keeps its default of true, so only the
// two closing rows, the covers of other books, state false.
std::vector<BookPage> makePages() {
    // Row order is what callers see, so a new page belongs at its place in print order and before
    // the foreign covers. Target names must stay unique, because findPage stops at the first
    // match. Name and printed label are separate: BiopicPage carries the label 7 and StickerPage
    // 50. Page09 and Page31 list the same motifs and differ in name, label, title and story line.
    return {
        {"FrontCover", "cover", "The Wondrous Muddle", "A story of Oren and his horse, by Oren Hale.",
         {M::Oren, M::Horse, M::Sun, M::Cloud, M::Star}},
        {"TitlePage", "title", "The Wondrous Muddle", "Stamp your stickers here before the muddle begins!",
         {M::Sticker, M::Star, M::TopHat, M::Horseshoe, M::Glasses}},
        {"Page03", "3", "Mira's Hat", "Mira poked her hat, and the hat poked back.",
         {M::Mira, M::TopHat, M::Tree, M::Flower, M::Cloud}},
        {"Page05", "5", "The Bunny in the Hat", "Out hopped a bunny, then back in, then out again.",
         {M::Bunny, M::TopHat, M::Star, M::Flower, M::Sun}},
        {"Page06", "6", "Lenore's Giant Pencil", "Lenore drew a line so long it went round the town.",
         {M::Lenore, M::Pencil, M::House, M::Cloud, M::Star}},
        {"BiopicPage", "7", "Wexley Throws", "Wexley threw his boomerang and waited, and waited.",
         {M::Wexley, M::Boomerang, M::Tree, M::Sun, M::Cloud}},
        {"Page09", "9", "Divaz-Iz", "Find the pairs before the bell rings!",
         {M::TileBoard, M::Barnaby, M::Star}},
        {"Page11", "11", "Vuraz Ozaror", "Four launchers, a hundred favours, one very loud bang.",
         {M::Launcher, M::Balloon, M::Barnaby, M::Star}},
        {"Page13", "13", "Vezuzud Idadiro", "The pumpkins got up and walked across the yard.",
         {M::Pumpkin, M::House, M::Tree, M::Cloud}},
        {"Page15", "15", "Dario's Adventure", "Dario jumped from cloud to cloud for one more bottle of ranch.",
         {M::Dario, M::Platform, M::RanchBottle, M::Cloud, M::Sun}},
        {"Page17", "17", "The Drone", "Two little sticks steered the drone over the roofs.",
         {M::Drone, M::Joystick, M::House, M::Cloud, M::Glasses}},
        {"Page19", "19", "Balloons and a Cactus", "The cactus danced, and the balloons danced with it.",
         {M::Balloon, M::Cactus, M::Sun, M::Horseshoe}},
        {"Page21", "21", "Ketchup and Mustard", "Splat went the ketchup, splot went the mustard.",
         {M::Splat, M::Dario, M::Pot}},
        {"Page23", "23", "The Shuttle", "Back and forth went the shuttle, catching everyone who fell.",
         {M::Shuttle, M::Ball, M::Star, M::Horse}},
        {"Page25", "25", "Divaz-Iz Again", "Sixteen tiles now, and the principal hides among them.",
         {M::TileBoard, M::Barnaby, M::Flower}},
        {"Page27", "27", "The Busy Classroom", "Everyone talked at once, and the clock ticked faster.",
         {M::Desk, M::Blackboard, M::Felix, M::Mira, M::Barnaby}},
        {"Page29", "29", "The Playground", "Things popped up, swapped colours and sparkled.",
         {M::Slide, M::Swing, M::Ball, M::Tree, M::Sun}},
        {"Page31", "31", "Divaz-Iz, the Hardest", "Twenty-five tiles! Can you remember them all?",
         {M::TileBoard, M::Barnaby, M::Star}},
        {"Page33", "33", "The Garden", "Every flower hummed its own little tune.",
         {M::Flower, M::Tree, M::Sun, M::Bunny, M::Cloud}},
        {"Page35", "35", "The Kitchen", "The pots clattered and the stove sang.",
         {M::Stove, M::Pot, M::Dario, M::RanchBottle}},
        {"Page37", "37", "The Paper Bird", "A paper bird woke up and rose over the page.",
         {M::PaperBird, M::Cloud, M::Tree, M::Sun}},
        {"Page41", "41", "The Library", "Shh! The books were whispering stories to each other.",
         {M::Bookshelf, M::Glasses, M::Felix, M::Star}},
        {"Page45", "45", "The Bus Stop", "The bus was late, so everybody sang.",
         {M::BusStop, M::Bus, M::Oren, M::Tree}},
        {"Page49", "49", "The Chameleon", "Which colour will the chameleon choose today?",
         {M::Chameleon, M::Tree, M::Flower, M::Sun}},
        {"StickerPage", "50", "My Sticker Board", "Put every sticker you earned right here.",
         {M::Sticker, M::Star, M::Horse, M::Glasses}},
        {"BackCover", "back", "See You Soon", "Oren, Felix and Mira wave goodbye until the next muddle.",
         {M::Oren, M::Felix, M::Mira, M::House, M::Sun}},
        {"WrongBookWondrousDays", "", "My Wondrous Days", "Another book in the series.",
         {M::Sun, M::Cloud, M::House, M::Star}, false},
        {"WrongBookGlassRiddle", "", "Glass Riddle", "Another book in the series.",
         {M::Glasses, M::Star, M::Tree}, false},
    };
}

}  // namespace

const std::vector<BookPage>& bookPages() {
    // Built on the first call, and once only even if several threads arrive together. Being local,
    // it is also ready for code that runs during static initialisation.
    static const std::vector<BookPage> pages = makePages();
    return pages;
}

// Compares whole names, case included: "Page05" is found, while "page05" and the printed label "5"
// give nullptr.
const BookPage* findPage(std::string_view target) {
    // Iterating by reference matters: the address returned must be that of the list's own element,
    // not of a loop copy.
    for (const BookPage& page : bookPages())
        if (page.target == target) return &page;
    return nullptr;
}

}  // namespace book
