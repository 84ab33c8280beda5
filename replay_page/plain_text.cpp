#include "replay_page/plain_text.h"

#include <cstdint>
#include <optional>

namespace qaro {

namespace {

// The named references of the page's texts, as UTF-8: the Romanian letters
// and the markup characters. A no-break space is a plain blank, which every
// terminal shows.
struct NamedReference {
  std::string_view name;
  std::string_view text;
};

constexpr NamedReference kNamedReferences[] = {
    {"amp", "&"},       {"lt", "<"},        {"gt", ">"},       {"quot", "\""},    {"apos", "'"},
    {"nbsp", " "},      {"atilde", "ã"},    {"Atilde", "Ã"},   {"acirc", "â"},    {"Acirc", "Â"},
    {"icirc", "î"},     {"Icirc", "Î"},     {"abreve", "ă"},   {"Abreve", "Ă"},   {"scedil", "ş"},
    {"Scedil", "Ş"},    {"tcedil", "ţ"},    {"Tcedil", "Ţ"},
};

constexpr std::uint32_t kReplacement = 0xFFFD;

void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out.push_back(static_cast<char>(code));
  } else if (code < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (code >> 6)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else if (code < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (code >> 12)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (code >> 18)));
    out.push_back(static_cast<char>(0x80 | ((code >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((code >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (code & 0x3F)));
  }
}

bool IsAlnum(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

int DigitValue(char c, int base) {
  int v = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
  return v < base ? v : -1;
}

// The code point of a numeric reference's digits, or nullopt when they are
// not all digits of the base; one too large for any character is capped so
// that it is still refused.
std::optional<std::uint32_t> NumberOf(std::string_view digits, int base) {
  if (digits.empty()) return std::nullopt;
  std::uint32_t value = 0;
  for (char c : digits) {
    const int d = DigitValue(c, base);
    if (d < 0) return std::nullopt;
    value = value > 0x110000 ? value : value * base + d;
  }
  return value;
}

// Appends the text of the reference whose body (between & and ;) is body;
// false when it is no reference the page knows.
bool AppendReference(std::string& out, std::string_view body) {
  std::optional<std::uint32_t> code;
  if (body.size() > 1 && body[0] == '#' && (body[1] == 'x' || body[1] == 'X')) {
    code = NumberOf(body.substr(2), 16);
  } else if (body[0] == '#') {
    code = NumberOf(body.substr(1), 10);
  } else {
    for (const NamedReference& ref : kNamedReferences) {
      if (ref.name == body) {
        out.append(ref.text);
        return true;
      }
    }
    return false;
  }
  if (!code) return false;
  const bool none = *code == 0 || *code > 0x10FFFF || (*code >= 0xD800 && *code <= 0xDFFF);
  AppendUtf8(out, none ? kReplacement : *code);
  return true;
}

}  // namespace

std::string PlainText(std::string_view html) {
  std::string text;
  std::size_t i = 0;
  while (i < html.size()) {
    const char c = html[i];
    if (c == '<') {
      const std::size_t close = html.find('>', i);
      if (close != std::string_view::npos) {
        i = close + 1;
        continue;
      }
    }
    if (c == '&') {
      std::size_t end = i + 1;
      if (end < html.size() && html[end] == '#') ++end;
      while (end < html.size() && IsAlnum(html[end])) ++end;
      const std::string_view body = html.substr(i + 1, end - i - 1);
      if (end < html.size() && html[end] == ';' && !body.empty() && body != "#" &&
          AppendReference(text, body)) {
        i = end + 1;
        continue;
      }
    }
    text.push_back(c);
    ++i;
  }
  return text;
}

}  // namespace qaro
