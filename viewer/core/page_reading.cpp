#include "viewer/core/page_reading.h"

#include <cstdint>

#include "text/page.h"
#include "viewer/core/turn_answers.h"

namespace qaro {

namespace {

constexpr std::string_view kNotAPage = "Fișierul ales nu este o pagină „Rezolv.htm” scrisă de QARO: ";
constexpr std::string_view kNoPos = "lipsește parametrul pos.";
constexpr std::string_view kBadPos =
    "valoarea parametrului pos nu este formată din 54 de coduri de culoare (literele a–g).";
constexpr std::string_view kNoMove = "lipsește parametrul move.";
constexpr std::string_view kUnknownMoveStart = "valoarea parametrului move conține mutarea necunoscută „";
constexpr std::string_view kUnknownMoveEnd = "”.";

// The named references a page of the program can hold, as UTF-8.
struct NamedReference {
  std::string_view name;
  std::string_view text;
};
constexpr NamedReference kNamedReferences[] = {
    {"amp", "&"},       {"lt", "<"},        {"gt", ">"},       {"quot", "\""},    {"apos", "'"},
    {"nbsp", "\u00a0"}, {"atilde", "ã"},    {"Atilde", "Ã"},   {"acirc", "â"},    {"Acirc", "Â"},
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

// The value of a parameter that opens with start, up to its closing quote.
std::optional<std::string_view> ValueAfter(std::string_view page, std::string_view start) {
  const std::size_t at = page.find(start);
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t from = at + start.size();
  const std::size_t end = page.find('"', from);
  if (end == std::string_view::npos) return std::nullopt;
  return page.substr(from, end - from);
}

bool IsPos(std::string_view pos) {
  if (pos.size() != 54) return false;
  for (char c : pos) {
    if (c < 'a' || c > 'g') return false;
  }
  return true;
}

PageReading Refused(std::string_view reason) {
  PageReading reading;
  reading.problem = std::string(kNotAPage).append(reason);
  return reading;
}

}  // namespace

std::string TextOfHtml(std::string_view html) {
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

PageReading ReadPage(std::string_view page) {
  // The pos value is found by the parameter it is written in, after the
  // applet's opening tag.
  const std::string_view pos_start = text::kPosValueStart.substr(text::kPosValueStart.find("<PARAM"));
  const std::string_view move_start = text::kMoveValueStart.substr(text::kMoveValueStart.find("<PARAM"));
  const std::optional<std::string_view> pos = ValueAfter(page, pos_start);
  if (!pos) return Refused(kNoPos);
  if (!IsPos(*pos)) return Refused(kBadPos);
  const std::optional<std::string_view> moves = ValueAfter(page, move_start);
  if (!moves) return Refused(kNoMove);
  for (std::size_t at = 0; at < moves->size(); at += 2) {
    const std::string_view token = moves->substr(at, 2);
    if (!AppletTurnNamed(token)) {
      return Refused(std::string(kUnknownMoveStart).append(token).append(kUnknownMoveEnd));
    }
  }
  PageReading reading;
  reading.ok = true;
  reading.pos = std::string(*pos);
  reading.moves = std::string(*moves);
  const std::string error_end = std::string(text::kErrorEnd).append(text::kPageClosing[0]);
  const std::size_t at = page.rfind(text::kErrorStart);
  if (at != std::string_view::npos) {
    const std::size_t from = at + text::kErrorStart.size();
    const std::size_t end = page.find(error_end, from);
    if (end != std::string_view::npos) reading.error = TextOfHtml(page.substr(from, end - from));
  }
  return reading;
}

}  // namespace qaro
