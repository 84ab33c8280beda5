#include "tests/support/page_settings.h"

#include "tests/support/configured_settings.h"

namespace qaro::test {
namespace {

void ReplaceAll(std::string& text, std::string_view mark, std::string_view value) {
  // Searching on after the inserted value keeps a value that contains a
  // mark from being replaced again.
  for (std::size_t at = text.find(mark); at != std::string::npos;
       at = text.find(mark, at + value.size())) {
    text.replace(at, mark.size(), value);
  }
}

}  // namespace

std::string WithPageSettings(std::string_view text) {
  std::string filled(text);
  ReplaceAll(filled, kAuthorMark, ConfiguredAuthor());
  ReplaceAll(filled, kContactMark, ConfiguredContact());
  return filled;
}

std::string_view ConfiguredAuthor() { return kConfiguredAuthor; }

std::string_view ConfiguredContact() { return kConfiguredContact; }

}  // namespace qaro::test
