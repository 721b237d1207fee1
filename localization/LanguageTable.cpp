/*
 * Stores the entries in a vector in add order and maps each key to its position there, so the two
 * must change together.
 */
#include "localization/LanguageTable.h"

bool LanguageTable::add(std::string key, TextFormatInfo entry) {
    if (index_.contains(key)) return false;
    // Taken before the append, size() is the new entry's position: the third key gets 2. The key
    // is copied here because the next line moves it.
    index_.emplace(key, entries_.size());
    entries_.emplace_back(std::move(key), std::move(entry));
    return true;
}

const TextFormatInfo* LanguageTable::find(std::string_view key) const {
    const auto found = index_.find(key);
    // The pointer aims into the vector, so a later add() or clear() can leave it dangling.
    return found == index_.end() ? nullptr : &entries_[found->second].second;
}

std::vector<std::string> LanguageTable::keys() const {
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const Entry& entry : entries_) out.push_back(entry.first);
    return out;
}

void LanguageTable::clear() {
    entries_.clear();
    index_.clear();
}
