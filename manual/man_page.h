// A manual page in the man macros, written from a program's --help text and
// the manual's own texts (text/manual.h): the usage lines become the
// synopsis, the paragraphs the description and the indented entries the
// options, so that the page says what --help says, word for word.
#ifndef QARO_MANUAL_MAN_PAGE_H_
#define QARO_MANUAL_MAN_PAGE_H_

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "text/manual.h"

namespace qaro {

// A --help text taken apart. Its form: the usage lines up to the first
// blank line (each after its "word:" opening), then blocks parted by blank
// lines; a block whose lines are all indented holds the options, each
// opening two blanks in, its meaning after two blanks or on the lines below.
struct HelpText {
  struct Option {
    std::string term;
    std::string meaning;  // its lines joined by blanks
  };
  std::vector<std::string> usage;
  std::vector<std::string> paragraphs;  // their lines joined by blanks
  std::vector<Option> options;
};

HelpText ReadHelp(std::string_view help);

// What a page says beyond its --help text. Places {1} in the entries take
// data_folder.
struct ManPageTexts {
  std::string_view program;
  std::string_view version_line;  // such as "QARO 1.05"
  std::string_view summary;
  std::span<const text::ManEntry> files;
  std::span<const text::ManEntry> exit_status;
  std::span<const text::ManEntry> examples;  // a sentence and its command lines
  std::span<const text::ManEntry> see_also;  // a program and its section
  std::string data_folder;
};

std::string ManPage(const ManPageTexts& texts, const HelpText& help);

}  // namespace qaro

#endif  // QARO_MANUAL_MAN_PAGE_H_
