#include "engine/platform/web/BrowserPlatform.h"

#include <emscripten.h>

#include <cstdint>
#include <cstdlib>
#include <memory>

namespace engine {
namespace {

// A string the page's JavaScript made (with stringToNewUTF8), taken over.
std::string takeText(char* text) {
    const std::unique_ptr<char, decltype(&std::free)> owned(text, &std::free);
    return owned ? std::string(owned.get()) : std::string();
}

}  // namespace

// The page's side of these (web/app.js, Module.browser) reads the browser's own names.
bool BrowserPlatform::openURL(const std::string& url) {
    return EM_ASM_INT({ return Module.browser.openURL(UTF8ToString($0)) ? 1 : 0; }, url.c_str()) != 0;
}

std::string BrowserPlatform::deviceModel() const {
    return takeText(reinterpret_cast<char*>(
        static_cast<std::intptr_t>(EM_ASM_INT({ return stringToNewUTF8(Module.browser.deviceModel()); }))));
}

std::string BrowserPlatform::operatingSystem() const {
    return takeText(reinterpret_cast<char*>(
        static_cast<std::intptr_t>(EM_ASM_INT({ return stringToNewUTF8(Module.browser.operatingSystem()); }))));
}

int BrowserPlatform::keyboardHeight() const {
    return EM_ASM_INT({ return Module.browser.keyboardHeight(); });
}

}  // namespace engine
