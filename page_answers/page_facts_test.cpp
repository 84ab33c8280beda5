#include "page_answers/page_facts.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/json_reader.h"
#include "page_answers/replay_answers.h"
#include "page_answers/turn_answers.h"

namespace qaro {
namespace {

test::JsonValue Facts() {
  std::optional<test::JsonValue> value = test::ReadJson(ReplayFactsAnswer());
  EXPECT_TRUE(value);
  return value ? *value : test::JsonValue();
}

// The page shows each palette letter with its applet code and colour word,
// and the grey of a sticker without a colour.
TEST(PageFactsTest, PaletteHasEachLetterItsCodeAndItsWord) {
  const test::JsonValue facts = Facts();
  const char* const want[][3] = {
      {"V", "a", "verde"}, {"B", "b", "albastru"},   {"R", "c", "roșu"},
      {"A", "d", "alb"},   {"P", "e", "portocaliu"}, {"G", "f", "galben"},
  };
  ASSERT_EQ(facts["palette"].items.size(), std::size(want));
  for (std::size_t i = 0; i < std::size(want); ++i) {
    const test::JsonValue& entry = facts["palette"][i];
    EXPECT_EQ(entry["letter"].text, want[i][0]);
    EXPECT_EQ(entry["code"].text, want[i][1]);
    EXPECT_EQ(entry["word"].utf8, want[i][2]);
  }
  EXPECT_EQ(facts["no_colour"]["code"].text, "g");
  EXPECT_EQ(facts["no_colour"]["word"].utf8, "gri");
}

TEST(PageFactsTest, NetScanAndFileNames) {
  const test::JsonValue facts = Facts();
  EXPECT_EQ(facts["net"]["rows"].number, 9);
  EXPECT_EQ(facts["net"]["columns"].number, 12);
  EXPECT_EQ(facts["net"]["frame"].text, ".");
  EXPECT_EQ(facts["net"]["unpainted"].text, "?");
  EXPECT_EQ(facts["scan"]["faces"].text, "FRBLUD");
  EXPECT_EQ(facts["scan"]["centre"].number, 4);
  EXPECT_EQ(facts["files"]["input"].text, "CUBE_IN.TXT");
  ASSERT_EQ(facts["files"]["outputs"].items.size(), 3u);
  EXPECT_EQ(facts["files"]["outputs"][0].text, "Rezolv.txt");
  EXPECT_EQ(facts["files"]["outputs"][1].text, "Rezolv.htm");
  EXPECT_EQ(facts["files"]["outputs"][2].text, "QARO.TMP");
  EXPECT_EQ(facts["files"]["page"].text, "Rezolv.htm");
}

TEST(PageFactsTest, WordsForEachKindOfImpossiblePiece) {
  const test::JsonValue pieces = Facts()["pieces"];
  ASSERT_EQ(pieces.members.size(), 3u);
  EXPECT_EQ(pieces["necunoscuta"].utf8, "are culori pe care nicio piesă a cubului nu le are");
  EXPECT_EQ(pieces["dubla"].utf8, "are aceleași culori ca altă piesă (una dintre ele e greșită)");
  EXPECT_EQ(pieces["oglinda"].utf8, "are culorile în ordine de oglindă: pe un cub adevărat nu se poate");
}

// Each face's centre is the sticker a turn of that face leaves in place and
// a turn of every other face leaves in place too.
TEST(PageFactsTest, EachFaceCentreStaysUnderEveryTurn) {
  const test::JsonValue facts = Facts();
  const test::JsonValue& centres = facts["centres"];
  ASSERT_EQ(centres.members.size(), 6u);
  std::string seen;
  for (const auto& [face, index] : centres.members) {
    seen += face;
    const int n = static_cast<int>(index.number);
    for (const auto& [token, turn] : facts["turns"].members) {
      EXPECT_EQ(turn["to"][static_cast<std::size_t>(n)].number, n) << face << " " << token;
    }
    // Its own face's turns leave it in place; the sticker is on that face.
    EXPECT_EQ(facts["stickers"][static_cast<std::size_t>(n)][5].number, facts["turns"][face + "1"]["axis"].number);
  }
  EXPECT_EQ(seen.size(), 6u);
  for (char face : std::string_view("UDFBLR")) EXPECT_NE(seen.find(face), std::string::npos) << face;
}

// A turn then its inverse brings back every sticker; no other turn does.
TEST(PageFactsTest, InverseUndoesEachTurn) {
  const test::JsonValue facts = Facts();
  std::string codes;
  for (int n = 0; n < 54; ++n) codes.push_back(static_cast<char>('!' + n));
  ASSERT_EQ(facts["inverse"].members.size(), 12u);
  for (const auto& [token, back] : facts["inverse"].members) {
    EXPECT_EQ(CodesAfter(codes, token + back.text), codes) << token;
    for (const auto& [other, unused] : facts["turns"].members) {
      if (other == back.text) continue;
      EXPECT_NE(CodesAfter(codes, token + other), codes) << token << other;
    }
  }
}

// A sticker's colour on the page is the program's reading of its letter, in
// either case; anything else is grey.
TEST(PageFactsTest, CellCodesAreTheProgramsReadingOfEachCell) {
  std::string out = "{\"grid\":\"\"";
  AppendCellCodes(out, "VvBbRrAaPpGg?. x");
  out.push_back('}');
  std::optional<test::JsonValue> value = test::ReadJson(out);
  ASSERT_TRUE(value);
  EXPECT_EQ((*value)["codes"].text, "aabbccddeeffgggg");
}

}  // namespace
}  // namespace qaro
