/*
 * Looks a page up by target, paints it on a miss and keeps the picture in a map, whose references
 * stay valid as more pages are added.
 */
#include "book/PageLibrary.h"

#include <stdexcept>

#include "book/BookPages.h"
#include "book/PagePainter.h"

namespace book {

const cv::Mat& PageLibrary::picture(const std::string& target) {
    const BookPage* page = findPage(target);
    if (!page) throw std::out_of_range("no page target named " + target);
    return picture(*page);
}

const cv::Mat& PageLibrary::picture(const BookPage& page) {
    auto it = pictures_.find(page.target);
    if (it == pictures_.end()) it = pictures_.emplace(page.target, paintPage(page)).first;
    return it->second;
}

}  // namespace book
