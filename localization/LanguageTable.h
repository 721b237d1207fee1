#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "localization/TextFormatInfo.h"

// The entries of one language by key, kept in the order they were added so that every table
// can be listed and compared row by row.
class LanguageTable {
public:
    using Entry = std::pair<std::string, TextFormatInfo>;

    // Keys are unique: a second entry under the same key is refused and false returned.
    bool add(std::string key, TextFormatInfo entry);
    const TextFormatInfo* find(std::string_view key) const;
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    std::size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    std::vector<std::string> keys() const;
    void clear();

private:
    std::vector<Entry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};
