/*
 * Prints one language table as JSON, one object to a line. The argument is resolved to a language,
 * the table is built for it, and its entries are written in table order, with number() keeping the
 * sizes short. A wrong call gets the usage text on the error stream and status 2, so the output
 * stream carries nothing but JSON or the help asked for.
 */
#include "tools/StringsCommand.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/ui/TextAlignment.h"
#include "localization/LanguageTables.h"
#include "tools/CommandLine.h"
#include "tools/LanguageArgument.h"

namespace {

// Sizes print as written in the tables: 60 rather than 60.0, -9.06 rather than -9.0600004196167.
nlohmann::ordered_json number(float value) {
    // A whole value becomes an integer, so 60.0f prints as 60. For others, to_chars gives the
    // shortest digits that restore the float, "-9.06", and reading those as a double makes the
    // JSON show the same digits; a direct conversion would bring out the float's rounding error.
    if (std::isfinite(value) && value == std::trunc(value)) return static_cast<long long>(value);
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
    return std::strtod(std::string(buffer, end).c_str(), nullptr);
}

void printUsage(std::ostream& stream) {
    stream << "usage: muddle strings [LANGUAGE]\n"
              "Prints a language table (default English) as JSON lines: key, text, written, fontSize,\n"
              "lineSpacing, alignment. \"text\" is what a label shows (Arabic shaped, in visual order);\n"
              "\"written\" is the text as a translator writes it (logical order, before shaping).\n"
              "LANGUAGE is a name or a code, in any case: "
           << languageArgumentChoices() << "\n";
}

}  // namespace

int runStringsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CommandLine::asksForHelp(args)) {
        printUsage(out);
        return 0;
    }
    if (args.size() > 1) {
        printUsage(err);
        return 2;
    }
    const std::optional<std::string> language = languageFromArgument(args.empty() ? "English" : args[0]);
    if (!language) {
        err << "strings: unknown language \"" << args[0] << "\"\n";
        printUsage(err);
        return 2;
    }
    const LanguageTable table = buildLanguageTable(*language);
    for (const auto& [key, entry] : table) {
        // The ordered kind keeps the keys as they are added here; the plain json type would sort
        // them by name.
        nlohmann::ordered_json line;
        line["key"] = key;
        line["text"] = entry.outputText;
        line["written"] = entry.writtenText();
        line["fontSize"] = number(entry.fontSize);
        line["lineSpacing"] = number(entry.lineSpacing);
        // An entry without an alignment prints null, so each line has the same six keys.
        line["alignment"] = entry.alignment ? nlohmann::ordered_json(std::string(engine::textAlignmentName(*entry.alignment)))
                                            : nlohmann::ordered_json(nullptr);
        // Without an indent, dump() puts the object on a single line and escapes line breaks
        // inside a text, so one line is one entry.
        out << line.dump() << "\n";
    }
    return 0;
}
