/*
 * Checks the face answer against letters taken from the net model kept with the tests. kBlocks
 * says where each face lies in the net; Picture reads the nine letters there, and Request joins a
 * face, its letters, turns and a net into the bytes to ask with. The tests cover faces that match,
 * stickers that differ and requests that are refused.
 */
#include "page_answers/face_check.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/support/json_answer.h"
#include "tests/support/net_model.h"

namespace qaro {
namespace {

using test::JsonValue;



// Where each face's picture stands in the net, as the scanner takes it:
// the face as the net draws it, row by row.
struct FaceBlock {
  char face;
  // Row and column of the block's top left cell, counted from 1.
  int row;
  int col;
};
constexpr FaceBlock kBlocks[] = {{'F', 4, 4}, {'R', 4, 7}, {'B', 4, 10},
                                 {'L', 4, 1}, {'U', 1, 4}, {'D', 7, 4}};

std::string Picture(const test::Net& net, const FaceBlock& block) {
  std::string letters;
  // For B, i = 7 is row 4 + 2 = 6, column 10 + 1 = 11.
  for (int i = 0; i < 9; ++i) letters += net.At(block.row + i / 3, block.col + i % 3);
  return letters;
}

std::string Request(char face, std::string_view read, std::string_view moves, const test::Net& net) {
  return std::string(1, face) + std::string(read) + std::string(moves) + "|" + test::ToFileBytes(net);
}

// The expected cube is the net after the turns made; every face read as it
// stands there (in either case) is all right.
TEST(FaceCheckAnswerTest, EachFaceReadAsItShouldBeIsAllRight) {
  test::Net start = test::SolvedNet(test::kStandardColours, '.');
  test::ApplyMoves(start, test::Notation("R U2 F' L D B'"));
  // start is the net sent; after is a copy on which the model makes the two turns, to show what
  // the answer must reach from start and the tokens.
  test::Net after = start;
  test::ApplyMoves(after, test::Notation("F R'"));
  for (const FaceBlock& block : kBlocks) {
    std::string read = Picture(after, block);
    // F1R3 spells the same turns as F R' above: three clockwise quarters make one the other way.
    const JsonValue answer = test::ReadAnswer(FaceCheckAnswer(Request(block.face, read, "F1R3", start)));
    EXPECT_TRUE(answer["ok"].boolean) << block.face;
    EXPECT_TRUE(answer["same"].boolean) << block.face << " " << read;
    EXPECT_EQ(answer["said"].utf8, "Totul e bine") << block.face;
    EXPECT_EQ(answer["differ"].items.size(), 0u) << block.face;
    // The shift holds only for capitals, which is all a picture of this net has.
    for (char& c : read) c = static_cast<char>(c - 'A' + 'a');
    EXPECT_TRUE(test::ReadAnswer(FaceCheckAnswer(Request(block.face, read, "", after)))["same"].boolean)
        << block.face << " read in lower case, the net already the cube expected";
  }
}

// A sticker read otherwise is named by its place in the picture and its
// cell in the net, with both colours.
TEST(FaceCheckAnswerTest, NamesEachStickerThatDiffersWithItsCell) {
  const test::Net solved = test::SolvedNet(test::kStandardColours, '.');
  // Each read changes one or two letters of a solved face. In the D case index 3 is V, at row 7 +
  // 1 = 8, column 4, and index 8 is X, which has no colour and is named gri.
  const struct {
    char face;
    std::string_view read;
    std::string_view said;
    std::string_view cells;  // row.column of each differing cell
  } cases[] = {
      {'F', "VVRVVVVVV", "Un pătrățel diferă de ce trebuia să fie: rândul 1, coloana 3: trebuia verde, este roșu.",
       "4.6 "},
      {'B', "GBBBBBBAB",
       "2 pătrățele diferă de ce trebuia să fie: rândul 1, coloana 1: trebuia albastru, este galben; "
       "rândul 3, coloana 2: trebuia albastru, este alb.",
       "4.10 6.11 "},
      {'U', "AAAAAAAAP", "Un pătrățel diferă de ce trebuia să fie: rândul 3, coloana 3: trebuia alb, este portocaliu.",
       "3.6 "},
      {'D', "GGGVGGGGX", "2 pătrățele diferă de ce trebuia să fie: rândul 2, coloana 1: trebuia galben, este verde; "
       "rândul 3, coloana 3: trebuia galben, este gri.", "8.4 9.6 "},
  };
  for (const auto& c : cases) {
    const JsonValue answer = test::ReadAnswer(FaceCheckAnswer(Request(c.face, c.read, "", solved)));
    EXPECT_FALSE(answer["same"].boolean) << c.face;
    EXPECT_EQ(answer["said"].utf8, c.said) << c.face;
    std::string cells;
    for (const JsonValue& cell : answer["cells"].items) {
      cells += std::to_string(static_cast<int>(cell[0].number)) + "." +
               std::to_string(static_cast<int>(cell[1].number)) + " ";
    }
    EXPECT_EQ(cells, c.cells) << c.face;
    ASSERT_EQ(answer["differ"].items.size(), answer["cells"].items.size());
    for (std::size_t i = 0; i < answer["cells"].items.size(); ++i) {
      const JsonValue& d = answer["differ"][i];
      EXPECT_EQ(d["cell"][0].number, answer["cells"][i][0].number);
      // Turns the place back into an index: row 3, column 2 gives 2 * 3 + 2 - 1 = 7.
      const int index = static_cast<int>((d["row"].number - 1) * 3 + d["column"].number - 1);
      EXPECT_EQ(d["read"].text, std::string(1, c.read[index]));
      EXPECT_EQ(d["expected"].text, std::string(1, solved.At(static_cast<int>(d["cell"][0].number),
                                                              static_cast<int>(d["cell"][1].number))));
    }
  }
}

TEST(FaceCheckAnswerTest, RefusesWhatIsNoFaceAndNoTurns) {
  const std::string net = test::ToFileBytes(test::SolvedNet(test::kStandardColours, '.'));
  const std::string not_asked = "{\"ok\":false,\"same\":false,\"said\":\"\",\"differ\":[],\"cells\":[]}";
  // In order: nothing at all, no bar, eight letters, an unknown face, half a token, F2, which is
  // no applet token, and no bar after the turns.
  for (const std::string& request : {std::string(), "F" + net, "FVVVVVVVV|" + net, "XVVVVVVVVV|" + net,
                                    "FVVVVVVVVVF|" + net, "FVVVVVVVVVF2|" + net, std::string("FVVVVVVVVVF1")}) {
    EXPECT_EQ(FaceCheckAnswer(request), not_asked) << request.substr(0, 14);
  }
}

}  // namespace
}  // namespace qaro
