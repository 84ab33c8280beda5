// Bytes of the user's input quoted back in a message: whatever they hold,
// they must not send control codes to the terminal that shows the message.
#ifndef QARO_IO_PRINTABLE_H_
#define QARO_IO_PRINTABLE_H_

#include <string>
#include <string_view>

namespace qaro {

// text with every byte outside printable ASCII written as \xNN.
std::string Printable(std::string_view text);

}  // namespace qaro

#endif  // QARO_IO_PRINTABLE_H_
