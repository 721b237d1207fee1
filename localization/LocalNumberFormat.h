#pragma once

#include <string>
#include <string_view>

// Numbers on labels as the reader's language writes them: a decimal comma in Spanish, Portuguese,
// Dutch and French ("2,5"), Arabic-Indic digits and the Arabic decimal separator in Arabic
// ("٢٫٥"), and a decimal point otherwise. The digits are those of the locale-free NumberFormat.
class LocalNumberFormat {
public:
    static std::string toText(float value, std::string_view language);
};
