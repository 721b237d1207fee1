/*
 * Appends a named number to a list on the page's Module object in Emscripten builds and does
 * nothing in others.
 */
#include "engine/frontend/RunFigures.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace engine {

void RunFigures::note([[maybe_unused]] const std::string& name, [[maybe_unused]] double value) {
#ifdef __EMSCRIPTEN__
    // Values are dropped unless the page has set Module.figures beforehand; a name's list is
    // created with its first value.
    EM_ASM(
        {
            if (!Module.figures) return;
            const name = UTF8ToString($0);
            (Module.figures[name] = Module.figures[name] || []).push($1);
        },
        name.c_str(), value);
#endif
}

}  // namespace engine
