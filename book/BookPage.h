#pragma once

#include <string>
#include <vector>

namespace book {

// The motifs a page picture can show; each page lists the ones that tell its story.
enum class Motif {
    Oren, Mira, Felix, Lenore, Wexley, Dario, Barnaby, Bunny, TopHat, Horse, Horseshoe, Glasses,
    Pencil, Boomerang, TileBoard, Launcher, Pumpkin, Platform, RanchBottle, Drone, Joystick, Balloon,
    Cactus, Splat, Shuttle, Ball, Desk, Blackboard, Slide, Swing, Flower, Tree, Stove, Pot,
    PaperBird, Bookshelf, BusStop, Bus, Chameleon, Sticker, Sun, Cloud, Star, House,
};

// One printed page of the book, as the camera should recognise it.
struct BookPage {
    std::string target;     // page target name, e.g. "Page05"
    std::string pageLabel;  // what is printed as the page number ("5", "cover", ...)
    std::string title;      // a short heading drawn on the page
    std::string storyLine;  // a line of the story
    std::vector<Motif> motifs;
    bool inBook = true;     // false for the covers of the other books the app must reject
};

}  // namespace book
