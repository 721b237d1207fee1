#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

// `muddle track [--targets DIR] IMAGE...`: one line per image: its path, the recognised page
// target or `none`, and for a page its picture's top-left, top-right, bottom-right and
// bottom-left corners in the image (x y each, pixels, origin top left). With --targets, the
// pictures of DIR are the targets (named by their file names) instead of the book's pages.
// `args` are the words after "track". Returns the process exit status: 0, also when no page is
// recognised; 1 when an image or a target picture cannot be read; 2 for wrong arguments.
// The page features are kept in `cacheDir` (empty: the user's cache folder).
int runTrackCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const std::filesystem::path& cacheDir = {});
