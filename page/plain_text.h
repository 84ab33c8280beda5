// The page's HTML texts as a terminal shows them: the stop messages carry a
// link and entities for the page, which standard error must give as words.
#ifndef QARO_PAGE_PLAIN_TEXT_H_
#define QARO_PAGE_PLAIN_TEXT_H_

#include <string>
#include <string_view>

namespace qaro {

// html with its tags dropped and its named entities written as UTF-8
// letters; an entity it does not know stays as it is.
std::string PlainText(std::string_view html);

}  // namespace qaro

#endif  // QARO_PAGE_PLAIN_TEXT_H_
