/*
 * One left-to-right pass copies the input byte by byte, jumps past tags and swaps in entities
 * found by exact, case-sensitive name. What a replacement writes is not scanned again, so
 * "&amp;lt;" gives "&lt;".
 */
#include "page/plain_text.h"

namespace qaro {

namespace {

struct Entity {
  std::string_view name;  // between & and ;
  std::string_view utf8;
};

// The entities of the page's texts: the Romanian letters and the markup
// characters.
constexpr Entity kEntities[] = {
    {"atilde", "\xC3\xA3"}, {"acirc", "\xC3\xA2"}, {"icirc", "\xC3\xAE"},
    {"Atilde", "\xC3\x83"}, {"Acirc", "\xC3\x82"}, {"Icirc", "\xC3\x8E"},
    {"amp", "&"},           {"lt", "<"},           {"gt", ">"},
    {"quot", "\""},         {"nbsp", " "},
};

}  // namespace

std::string PlainText(std::string_view html) {
  std::string text;
  std::size_t i = 0;
  while (i < html.size()) {
    if (html[i] == '<') {
      const std::size_t close = html.find('>', i);
      if (close == std::string_view::npos) break;  // an unclosed tag shows nothing
      i = close + 1;
      continue;
    }
    if (html[i] == '&') {
      const std::size_t semicolon = html.find(';', i);
      bool known = false;
      if (semicolon != std::string_view::npos) {
        // In "&acirc;" at i = 0 the semicolon is at 6, so the name is the five bytes from 1.
        const std::string_view name = html.substr(i + 1, semicolon - i - 1);
        for (const Entity& entity : kEntities) {
          if (entity.name != name) continue;
          text.append(entity.utf8);
          i = semicolon + 1;
          known = true;
          break;
        }
      }
      if (known) continue;
    }
    // An unmatched & moves i by one byte only, so in "a & b &lt;" the second entity is still
    // found.
    text.push_back(html[i++]);
  }
  return text;
}

}  // namespace qaro
