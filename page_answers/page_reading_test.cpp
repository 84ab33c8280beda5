/*
 * Builds pages with the program's own page writing functions and reads them back, so a change in
 * the written texts that the reader does not follow shows here. FinishedPage and StoppedPage make
 * the two kinds of ending; the tests then check the values found, the decoding of the red message
 * and the reason given for each refusal.
 */
#include "page_answers/page_reading.h"

#include <gtest/gtest.h>

#include <string>

#include "replay_page/page.h"
#include "tests/support/output_texts.h"

namespace qaro {
namespace {

constexpr std::string_view kNotAPage = "Fișierul ales nu este o pagină „Rezolv.htm” scrisă de QARO: ";
constexpr std::string_view kBadPos =
    "valoarea parametrului pos nu este formată din 54 de coduri de culoare (literele a–g).";

// text must hold at least as many letters as codes has places; further ones are ignored.
AppletCodes Codes(std::string_view text) {
  AppletCodes codes{};
  for (std::size_t i = 0; i < codes.size(); ++i) codes[i] = text[i];
  return codes;
}

// Five runs of 9, one of 8 and the g make 54; the g shows that a sticker of no colour is accepted.
const std::string kPos = std::string(9, 'd') + std::string(9, 'a') + std::string(9, 'b') +
                         std::string(9, 'c') + std::string(9, 'f') + std::string(8, 'e') + "g";

// A page as the run writes it: finished with its move list, or with a
// message in red.
std::string FinishedPage(std::string_view moves) {
  std::string page = PageHead(Codes(kPos));
  // PageHead leaves the move value open, so the turns come straight after it, and the opening of
  // the move list closes it.
  page.append(moves).append(MoveListOpening());
  AppendMoveList("F R_ ", page);
  return page + MoveListClosing();
}

std::string StoppedPage(std::string_view moves, std::string_view message) {
  return PageHead(Codes(kPos)) + std::string(moves) + ErrorEnding(message);
}

TEST(PageReadingTest, APageTheRunWroteGivesItsValuesAndItsRedMessageAsText) {
  struct Case {
    std::string page;
    std::string moves;
    std::optional<std::string> error;
  };
  const Case cases[] = {
      {FinishedPage("F1R3U1B3L1D3"), "F1R3U1B3L1D3", std::nullopt},
      {FinishedPage(""), "", std::nullopt},
      {StoppedPage("", test::kSameColourMessage), "", std::string(test::kSameColourMessage)},
      {StoppedPage("U1", test::kCornerTwistMessage), "U1",
       "Colturile ultimei fete nu pot fi orientate. Singura optiune: desfã cubul"},
  };
  for (const Case& c : cases) {
    const PageReading reading = ReadPage(c.page);
    ASSERT_TRUE(reading.ok) << reading.problem;
    EXPECT_EQ(reading.pos, kPos);
    EXPECT_EQ(reading.moves, c.moves);
    EXPECT_EQ(reading.error, c.error);
  }
}

// A red message whose letters are numeric references, as another editor of
// the page may write them: hex in either case, with either x, and decimal.
TEST(PageReadingTest, NumericReferencesInTheRedMessageAreItsLetters) {
  // 0xe3 is 14 * 16 + 3 = 227, so the first four spellings give one letter. In the last case g is
  // no hex digit and the second reference has no semicolon, so both stay as written.
  const struct {
    std::string_view message;
    std::string_view text;
  } kCases[] = {
      {"desf&#xe3; cubul", "desf\u00e3 cubul"},
      {"desf&#XE3; cubul", "desf\u00e3 cubul"},
      {"desf&#xE3; cubul", "desf\u00e3 cubul"},
      {"desf&#227; cubul", "desf\u00e3 cubul"},
      {"&#x15f;i &#x163;i &#x103;", "\u015fi \u0163i \u0103"},
      {"&#xab;&#xcd;&#xef;&#xAB;&#XCD;&#xEF;", "\u00ab\u00cd\u00ef\u00ab\u00cd\u00ef"},
      {"&#x1f600; &#128512;", "\U0001f600 \U0001f600"},
      {"&#xg3; &#xe3", "&#xg3; &#xe3"},
  };
  for (const auto& c : kCases) {
    const PageReading reading = ReadPage(StoppedPage("U1", c.message));
    ASSERT_TRUE(reading.ok) << reading.problem;
    EXPECT_EQ(reading.error, std::string(c.text)) << c.message;
  }
}

TEST(PageReadingTest, WhatIsNoSuchPageIsRefusedWithTheReason) {
  const std::string good = FinishedPage("F1R3U1B3L1D3");
  // Changes the first match in a copy of good; from must be in the page, or replace would throw.
  auto replaced = [&](std::string_view from, std::string_view to) {
    std::string page = good;
    page.replace(page.find(from), from.size(), to);
    return page;
  };
  // Dropping one code leaves 53, and h lies just past g. The page cut after F1R3 has the move
  // parameter but no closing quote, so move counts as missing.
  const std::pair<std::string, std::string_view> cases[] = {
      {"", "lipsește parametrul pos."},
      {"<html><body>Salut</body></html>", "lipsește parametrul pos."},
      {replaced(kPos, kPos.substr(1)), kBadPos},
      {replaced(kPos, "h" + kPos.substr(1)), kBadPos},
      {replaced("<PARAM NAME=\"move\" VALUE=\"", "<PARAM NAME=\"mutari\" VALUE=\""), "lipsește parametrul move."},
      {good.substr(0, good.find("F1R3") + 4), "lipsește parametrul move."},
      {replaced("F1R3", "F1X3"), "valoarea parametrului move conține mutarea necunoscută „X3”."},
      {replaced("F1R3U1B3L1D3", "F1R3U"), "valoarea parametrului move conține mutarea necunoscută „U”."},
  };
  for (const auto& [page, reason] : cases) {
    const PageReading reading = ReadPage(page);
    EXPECT_FALSE(reading.ok);
    EXPECT_EQ(reading.problem, std::string(kNotAPage).append(reason));
  }
}


}  // namespace
}  // namespace qaro
