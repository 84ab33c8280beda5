#include "manual/man_page.h"

#include <cctype>

#include "text/fill.h"

namespace qaro {

namespace {

std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

void Join(std::string& joined, std::string_view more) {
  more = Trimmed(more);
  if (more.empty()) return;
  if (!joined.empty()) joined += ' ';
  joined += more;
}

bool OpensOption(std::string_view line) {
  return line.size() > 2 && line.substr(0, 2) == "  " && line[2] != ' ';
}

// Text for the man macros: a backslash escaped, every hyphen a minus (the
// options' dashes must stay dashes to be searched and copied), and a line
// that would open with a control character guarded.
std::string Roff(std::string_view text) {
  std::string out;
  for (char c : text) {
    if (c == '\\') {
      out += "\\e";
    } else if (c == '-') {
      out += "\\-";
    } else {
      out += c;
    }
  }
  std::string guarded;
  std::size_t start = 0;
  while (start <= out.size()) {
    const std::size_t end = out.find('\n', start);
    const std::string_view line =
        std::string_view(out).substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!line.empty() && (line.front() == '.' || line.front() == '\'')) guarded += "\\&";
    guarded += line;
    if (end == std::string::npos) break;
    guarded += '\n';
    start = end + 1;
  }
  return guarded;
}

std::string Upper(std::string_view text) {
  std::string upper(text);
  for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return upper;
}

void Heading(std::string& page, std::string_view heading) {
  page += ".SH \"";
  page += heading;
  page += "\"\n";
}

void Entries(std::string& page, std::span<const text::ManEntry> entries, const std::string& folder) {
  for (const text::ManEntry& entry : entries) {
    page += ".TP\n\\fB" + Roff(text::Fill(entry.term, {folder})) + "\\fR\n";
    page += Roff(text::Fill(entry.meaning, {folder})) + "\n";
  }
}

}  // namespace

HelpText ReadHelp(std::string_view help) {
  HelpText read;
  const std::vector<std::string_view> lines = Lines(help);
  std::size_t at = 0;
  for (; at < lines.size() && !Trimmed(lines[at]).empty(); ++at) {
    std::string_view usage = Trimmed(lines[at]);
    const std::size_t colon = usage.find(": ");
    if (colon != std::string_view::npos && usage.substr(0, colon).find(' ') == std::string_view::npos) {
      usage.remove_prefix(colon + 2);
    }
    read.usage.emplace_back(Trimmed(usage));
  }
  while (at < lines.size()) {
    if (Trimmed(lines[at]).empty()) {
      ++at;
      continue;
    }
    std::size_t end = at;
    bool indented = true;
    for (; end < lines.size() && !Trimmed(lines[end]).empty(); ++end) {
      indented = indented && lines[end].substr(0, 2) == "  ";
    }
    if (!indented) {
      std::string paragraph;
      for (std::size_t line = at; line < end; ++line) Join(paragraph, lines[line]);
      read.paragraphs.push_back(paragraph);
    } else {
      for (std::size_t line = at; line < end; ++line) {
        if (OpensOption(lines[line]) || read.options.empty()) {
          const std::string_view entry = lines[line].substr(2);
          const std::size_t gap = entry.find("  ");
          read.options.push_back({std::string(Trimmed(entry.substr(0, gap))), ""});
          if (gap != std::string_view::npos) Join(read.options.back().meaning, entry.substr(gap));
        } else {
          Join(read.options.back().meaning, lines[line]);
        }
      }
    }
    at = end;
  }
  return read;
}

std::string ManPage(const ManPageTexts& texts, const HelpText& help) {
  std::string page = ".TH \"" + Upper(texts.program) + "\" 1 \"\" \"" + std::string(texts.version_line) +
                     "\" \"" + std::string(text::kManSection) + "\"\n";
  // Romanian words split by English hyphenation rules read badly.
  page += ".nh\n";
  Heading(page, text::kManName);
  page += Roff(texts.program) + " \\- " + Roff(texts.summary) + "\n";
  Heading(page, text::kManSynopsis);
  page += ".nf\n";
  for (const std::string& usage : help.usage) page += Roff(usage) + "\n";
  page += ".fi\n";
  Heading(page, text::kManDescription);
  for (std::size_t at = 0; at < help.paragraphs.size(); ++at) {
    if (at > 0) page += ".PP\n";
    page += Roff(help.paragraphs[at]) + "\n";
  }
  Heading(page, text::kManOptions);
  for (const HelpText::Option& option : help.options) {
    page += ".TP\n\\fB" + Roff(option.term) + "\\fR\n" + Roff(option.meaning) + "\n";
  }
  Heading(page, text::kManFiles);
  Entries(page, texts.files, texts.data_folder);
  Heading(page, text::kManExitStatus);
  Entries(page, texts.exit_status, texts.data_folder);
  Heading(page, text::kManExamples);
  for (const text::ManEntry& example : texts.examples) {
    page += ".PP\n" + Roff(text::Fill(example.term, {texts.data_folder})) + "\n";
    page += ".PP\n.RS\n.nf\n" + Roff(text::Fill(example.meaning, {texts.data_folder})) + "\n.fi\n.RE\n";
  }
  Heading(page, text::kManSeeAlso);
  for (std::size_t at = 0; at < texts.see_also.size(); ++at) {
    page += ".BR " + Roff(texts.see_also[at].term) + " (" + std::string(texts.see_also[at].meaning) + ")";
    page += at + 1 < texts.see_also.size() ? ",\n" : "\n";
  }
  return page;
}

}  // namespace qaro
