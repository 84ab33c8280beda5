// The hints on an input's form, one case per fault and the faults together,
// each hint as the user reads it.
#include "net/input_hints.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace qaro {
namespace {

const std::string kRow = "...AAA......";

std::string Rows(int count, std::string_view line_end) {
  std::string text;
  for (int i = 0; i < count; ++i) text += kRow + std::string(line_end);
  return text;
}

const std::string kLf =
    "Indiciu: liniile din IN.TXT se termina doar cu LF, dar fiecare trebuie sa se termine cu "
    "CR LF. Corectati cu: sed -i 's/\\r*$/\\r/' IN.TXT";
const std::string kBom =
    "Indiciu: IN.TXT incepe cu marcajul UTF-8 (BOM), care ocupa primele celule. Salvati "
    "fisierul fara BOM sau corectati cu: qaro-net --text IN.TXT -o IN.TXT";
std::string Short(int line, int length) {
  return "Indiciu: linia " + std::to_string(line) + " din IN.TXT are doar " +
         std::to_string(length) +
         " caractere, iar citirea ia douasprezece din fiecare linie. Completati celulele din "
         "afara fetelor, de exemplu cu puncte.";
}
std::string Few(int lines) {
  return "Indiciu: IN.TXT are doar " + std::to_string(lines) +
         " linii, iar desfasurata cubului are noua. Un fisier complet se face cu: qaro-net "
         "\"R U R' U'\" -o IN.TXT";
}

struct HintCase {
  const char* name;
  std::string input;
  std::vector<std::string> hints;
};

TEST(InputHintsTest, NamesEachFaultOfTheForm) {
  std::string short_third = Rows(9, "\r\n");
  short_third.erase(2 * 14, 3);
  const HintCase cases[] = {
      {"good", Rows(9, "\r\n"), {}},
      {"lone CR ends", Rows(9, "\r"), {}},
      {"no end after row 9", Rows(9, "\r\n").substr(0, 9 * 14 - 2), {}},
      {"text after row 9", Rows(9, "\r\n") + "x\n", {}},
      {"LF", Rows(9, "\n"), {kLf}},
      {"one LF", Rows(4, "\r\n") + kRow + "\n" + Rows(4, "\r\n"), {kLf}},
      {"BOM", "\xEF\xBB\xBF" + Rows(9, "\r\n"), {kBom}},
      {"BOM and LF", "\xEF\xBB\xBF" + Rows(9, "\n"), {kLf, kBom}},
      {"short line", short_third, {Short(3, 9)}},
      {"five lines", Rows(5, "\r\n"), {Few(5)}},
      {"empty", "", {Few(0)}},
      {"short last line", Rows(8, "\r\n") + "..", {Short(9, 2)}},
      {"all at once", "\xEF\xBB\xBF" + Rows(2, "\n") + "ab\n", {kLf, kBom, Short(3, 2), Few(3)}},
  };
  for (const HintCase& c : cases) {
    EXPECT_EQ(InputHints(c.input, "IN.TXT"), c.hints) << c.name;
  }
}

TEST(InputHintsTest, AStartCutInsideALongLineIsNotCalledShort) {
  std::string start = kRow + "\r\n" + std::string(kHintedInputSize - 14, 'x');
  EXPECT_EQ(InputHints(start, "IN.TXT"), std::vector<std::string>{});
  start.resize(start.size() - 1);
  EXPECT_EQ(InputHints(start, "IN.TXT"), std::vector<std::string>{Few(2)});
}

}  // namespace
}  // namespace qaro
