// The expected pages name the author and contact of the page by marks, since
// both are settings of the build; this fills in the values the build was
// configured with, so that an expected page compares byte for byte.
#ifndef QARO_TESTS_SUPPORT_PAGE_SETTINGS_H_
#define QARO_TESTS_SUPPORT_PAGE_SETTINGS_H_

#include <string>
#include <string_view>

namespace qaro::test {

// The mark that stands for the COPYRIGHT value in expected pages.
inline constexpr std::string_view kAuthorMark = "@PAGE_AUTHOR@";
// The mark that stands for the CONTACT value in expected pages.
inline constexpr std::string_view kContactMark = "@PAGE_CONTACT@";

// text with every mark replaced by the configured value.
std::string WithPageSettings(std::string_view text);

// The configured COPYRIGHT value.
std::string_view ConfiguredAuthor();
// The configured CONTACT value.
std::string_view ConfiguredContact();

}  // namespace qaro::test

#endif  // QARO_TESTS_SUPPORT_PAGE_SETTINGS_H_
