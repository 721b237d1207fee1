/*
 * Checks links and then hands them to the installed PlatformServices, logging a warning for each
 * refusal or failure. composeMail() builds a link and takes the same path through openURL().
 */
#include "engine/platform/Platform.h"

#include "engine/core/Engine.h"
#include "engine/platform/HeadlessPlatform.h"

namespace engine {

namespace {

// ASCII only: what counts must not change with the system's locale.
bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
bool isLetterOrDigit(char c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

// "scheme:" as links begin: a letter, then letters, digits, "+", "-" or ".".
bool hasScheme(const std::string& url) {
    if (url.empty() || !isLetter(url[0])) return false;
    for (const char c : url) {
        if (c == ':') return true;
        if (!isLetterOrDigit(c) && c != '+' && c != '-' && c != '.') return false;
    }
    return false;
}

}  // namespace

Platform::Platform(Engine& engine) : engine_(engine), services_(std::make_unique<HeadlessPlatform>()) {}

Platform::~Platform() = default;

void Platform::setServices(std::unique_ptr<PlatformServices> services) {
    // Null brings the headless services back, so services_ is never null and the accessors need no
    // check.
    services_ = services ? std::move(services) : std::make_unique<HeadlessPlatform>();
}

HeadlessPlatform* Platform::headless() {
    return dynamic_cast<HeadlessPlatform*>(services_.get());
}

bool Platform::openURL(const std::string& url) {
    if (!hasScheme(url)) {
        engine_.log().warning("Not opening \"" + url + "\": a link needs a scheme such as https:");
        return false;
    }
    if (!services_->openURL(url)) {
        engine_.log().warning("Could not open " + url);
        return false;
    }
    return true;
}

bool Platform::composeMail(const std::string& address, const std::string& subject, const std::string& body) {
    return openURL("mailto:" + address + "?subject=" + escapeURL(subject) + "&body=" + escapeURL(body));
}

std::string Platform::escapeURL(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const char c : text) {
        // Plain char may be signed, and a byte above 127 would then give a negative index into
        // kHex. As unsigned, the two UTF-8 bytes of "é", C3 and A9, become "%C3%A9".
        const auto byte = static_cast<unsigned char>(c);
        if (isLetterOrDigit(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        }
    }
    return out;
}

}  // namespace engine
