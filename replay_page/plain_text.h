// The page's HTML texts as plain text: the stop messages carry a link and
// entities for the page, which standard error gives as words, and the tutor
// shows the red message of a picked page as text.
#ifndef QARO_REPLAY_PAGE_PLAIN_TEXT_H_
#define QARO_REPLAY_PAGE_PLAIN_TEXT_H_

#include <string>
#include <string_view>

namespace qaro {

// html with its tags dropped (a link keeps its text) and its character
// references written as UTF-8: a reference to no character as U+FFFD, a name
// it does not know and a '<' that opens no tag left as written.
std::string PlainText(std::string_view html);

}  // namespace qaro

#endif  // QARO_REPLAY_PAGE_PLAIN_TEXT_H_
