#pragma once

#include <ostream>

class AppLauncher;

// The headless demo, a tour a parent would watch: the book question answered, the covers, the
// title page's stamps, story pages with their figures tapped and a hidden item found, each of
// the four games started and played a little, the sticker board, and the "Page Lost" banner
// once. Pages come and go as a phone would see them: each new page is found as the one before
// goes. Returns the exit status (1, with a message on err, if the app no longer has a step's
// object).
int runDemoTour(AppLauncher& app, std::ostream& err);
