/*
 * Speaks one story line into a sound file. The words are sorted into page, language and file, the
 * language is resolved to its settings name, and that name selects both the voice and the text
 * table the page's line comes from. Synthesis and writing come last, so a wrong word or page is
 * refused before any speech is made. Exit status 2 means arguments it cannot use, 1 that speaking
 * or writing failed.
 */
#include "tools/SayCommand.h"

#include "engine/speech/EspeakSynthesizer.h"
#include "engine/speech/WavFile.h"
#include "localization/LanguageTables.h"
#include "localization/StoryLines.h"
#include "readaloud/SpeechVoices.h"
#include "tools/CommandLine.h"
#include "tools/LanguageArgument.h"

namespace {

void printUsage(std::ostream& stream) {
    stream << "usage: muddle say PAGE [--language LANGUAGE] --out FILE.wav\n"
              "Speaks a page's line of the story as the app reads it aloud and writes it as a WAVE\n"
              "file (mono, 16 bit). PAGE is a page target (Page05, FrontCover, ...); LANGUAGE a name or a\n"
              "code, in any case (default English): "
           << languageArgumentChoices() << "\n";
}

}  // namespace

int runSayCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    if (CommandLine::asksForHelp(args)) {
        printUsage(out);
        return 0;
    }
    std::string page, language = "English", file;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // An option takes the next word as its value, whatever it is, and a repeated option keeps
        // the last. As the final word it has no value and falls through to the "unexpected"
        // branch, as does a second page name.
        if ((arg == "--language" || arg == "--out") && i + 1 < args.size()) {
            (arg == "--out" ? file : language) = args[++i];
        } else if (!arg.starts_with("-") && page.empty()) {
            page = arg;
        } else {
            err << "say: unexpected \"" << arg << "\"\n";
            printUsage(err);
            return 2;
        }
    }
    if (page.empty() || file.empty()) {
        printUsage(err);
        return 2;
    }
    const std::optional<std::string> named = languageFromArgument(language);
    if (!named) {
        err << "say: unknown language \"" << language << "\"\n";
        printUsage(err);
        return 2;
    }
    // From here on the settings name is used, so "ar" and "ARABIC" both look up "Arabic".
    language = *named;
    const std::string_view voice = speechVoiceFor(language);
    const LanguageTable table = buildLanguageTable(language);
    const TextFormatInfo* line = findStoryLine(page) ? table.find(storyLineKey(page)) : nullptr;
    if (!line) {
        err << "say: no page \"" << page << "\" with a line to read\n";
        return 2;
    }
    engine::EspeakSynthesizer speech;
    const std::optional<engine::SpokenLine> spoken = speech.speak(line->writtenText(), voice);
    if (!spoken) {
        err << "say: no " << language << " voice (" << voice << ") could speak the line; is espeak-ng-data installed?\n";
        return 1;
    }
    if (!engine::WavFile::write(file, spoken->samples, spoken->sampleRate)) {
        err << "say: cannot write " << file << "\n";
        return 1;
    }
    // The length is rounded to a tenth of a second: 2.36 gives 24.1, cut to 24, printed as 2.4.
    out << "say: " << page << " in " << language << ", " << spoken->words.size() << " words, "
        << static_cast<int>(spoken->seconds() * 10 + 0.5) / 10.0 << " s, in " << file << "\n";
    return 0;
}
