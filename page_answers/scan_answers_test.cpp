#include "page_answers/scan_answers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "scan/colour.h"
#include "scan/face_fix.h"
#include "tests/support/face_renderer.h"
#include "tests/support/json_answer.h"
#include "tests/support/net_model.h"
#include "tests/support/random_cube.h"

namespace qaro {
namespace {

// The net's bytes as a JSON string: its only control bytes are CR and LF.
// The face G A B R V P A A G in daylight, drawn on a picture of side
// picture and its guide square given at side guide (RGBA).
std::vector<std::uint8_t> DaylightGuide(int picture, int guide) {
  test::SceneRandom random(1);
  test::CubeLook look = test::DrawCubeLook(*test::FindLighting("daylight"), random);
  const test::FaceLetters letters = {'G', 'A', 'B', 'R', 'V', 'P', 'A', 'A', 'G'};
  test::Shot shot = test::PlainShot();
  shot.size = 0.9;
  return test::GuideSquare(test::RenderFace(letters, look, shot, picture, picture, random), guide);
}

std::string Quoted(const std::string& net) {
  std::string out = "\"";
  for (char c : net) out += c == '\r' ? "\\u000d" : c == '\n' ? "\\u000a" : std::string(1, c);
  return out + "\"";
}

// The answer of a net that needs no fix.
const std::string kNoFix =
    "{\"face\":\"\",\"quarters\":0,\"turns\":[],\"swap\":\"\",\"exchange\":\"\",\"net\":\"\",\"cells\":[],\"offer\":\"\",\"button\":\"\"}";

// The cells in scan order F R B L U D, each face's block row by row, from
// the test model's net.
std::string ExpectedCells() {
  std::string out = "[";
  for (test::Face face : {test::Face::kF, test::Face::kR, test::Face::kB, test::Face::kL,
                          test::Face::kU, test::Face::kD}) {
    test::Cell centre = test::CentreCell(face);
    for (int i = 0; i < 9; ++i) {
      if (out.size() > 1) out += ",";
      out += "[" + std::to_string(centre.row - 1 + i / 3) + "," +
             std::to_string(centre.col - 1 + i % 3) + "]";
    }
  }
  return out + "]";
}

TEST(ScanAnswers, ClassifyAnswersTheNetTheDoubtsAndTheCells) {
  test::Random choices(6);
  const test::FaceColours colours = {'G', 'R', 'A', 'P', 'V', 'B'};
  test::Net net = test::RenderCubies(test::RandomCubies(choices), colours, test::SolvedNet(colours));
  test::SceneRandom random(4);
  test::CubeLook look = test::DrawCubeLook(*test::FindLighting("daylight"), random);
  std::string bytes;
  const std::string cells = ExpectedCells();
  for (test::Face face : {test::Face::kF, test::Face::kR, test::Face::kB, test::Face::kL,
                          test::Face::kU, test::Face::kD}) {
    test::FaceLetters letters = test::FaceOf(net, face);
    for (char letter : letters) {
      test::Linear shade = test::ShadeOf(look, letter);
      scan::Rgb rgb = scan::ToRgb({shade.r, shade.g, shade.b});
      bytes.append({static_cast<char>(rgb.r), static_cast<char>(rgb.g), static_cast<char>(rgb.b)});
    }
  }
  EXPECT_EQ(ScanClassifyAnswer(bytes), "{\"ok\":true,\"net\":" + Quoted(test::ToFileBytes(net)) +
                                           ",\"doubtful\":[],\"cells\":" + cells + ",\"fix\":" + kNoFix + "}");
  // The first sticker of R made halfway between its colour and the next
  // colour of the palette.
  const std::string palette = "VBRAPG";
  char own = test::FaceOf(net, test::Face::kR)[0];
  char other = palette[(palette.find(own) + 1) % 6];
  std::string doubtful = bytes;
  for (int c = 0; c < 3; ++c) {
    test::Linear a = test::ShadeOf(look, own), b = test::ShadeOf(look, other);
    scan::Rgb ra = scan::ToRgb({a.r, a.g, a.b}), rb = scan::ToRgb({b.r, b.g, b.b});
    const int pa[3] = {ra.r, ra.g, ra.b}, pb[3] = {rb.r, rb.g, rb.b};
    doubtful[27 + c] = static_cast<char>((pa[c] + pb[c]) / 2);
  }
  std::string answer = ScanClassifyAnswer(doubtful);
  EXPECT_NE(answer.find("\"doubtful\":[9]"), std::string::npos) << answer;

  for (std::size_t size : {0u, 161u, 163u}) {
    EXPECT_EQ(ScanClassifyAnswer(std::string(size, 'x')),
              "{\"ok\":false,\"net\":\"\",\"doubtful\":[],\"cells\":" + cells + ",\"fix\":" + kNoFix + "}")
        << size;
  }
}

TEST(ScanAnswers, ReadFaceAnswersNineColoursAndTheirLetters) {
  std::vector<std::uint8_t> guide = DaylightGuide(160, 96);
  std::string rgba(guide.begin(), guide.end());
  std::string answer = ScanReadFaceAnswer(rgba, 96, 96);
  EXPECT_EQ(answer.rfind("{\"ok\":true,\"face\":true,\"inside\":true,\"colours\":[[", 0), 0u) << answer;
  EXPECT_NE(answer.find("],\"letters\":\"GABRVPAAG\"}"), std::string::npos) << answer;

  struct Case {
    std::size_t bytes;
    int width, height;
  };
  const Case refused[] = {{96 * 96 * 4 - 1, 96, 96}, {16, 0, 4}, {16, 4, -1},
                          {0, 0, 0}, {2049u * 4, 2049, 1}};
  for (const Case& c : refused) {
    EXPECT_EQ(ScanReadFaceAnswer(std::string(c.bytes, 'x'), c.width, c.height),
              "{\"ok\":false,\"face\":false,\"inside\":false,\"colours\":[],\"letters\":\"\"}")
        << c.width << "x" << c.height;
  }
}

// A camera frame's guide square as the browser copies it (here three times
// the small picture's side, luma and the colour differences in planes)
// reads as the small picture it averages down to; numbers out of range and
// planes past the bytes are refused.
TEST(ScanAnswers, ReadFrameAnswersAsTheSmallPictureItAveragesTo) {
  std::vector<std::uint8_t> guide = DaylightGuide(480, 288);
  // Grey levels as luma, no colour: the studio range of BT.601.
  const int side = 288, half = side / 2;
  std::string bytes;
  for (std::size_t p = 0; p < guide.size(); p += 4) {
    double y = 0.299 * guide[p] + 0.587 * guide[p + 1] + 0.114 * guide[p + 2];
    bytes.push_back(static_cast<char>(std::lround(16 + y * 219 / 255)));
  }
  bytes.append(2 * half * half, static_cast<char>(128));
  const std::vector<int> layout = {1, 0, 0, 1, side, side, side * side, 1, half, half, side * side + half * half, 1, half, half};
  std::string answer = ScanReadFrameAnswer(bytes, layout);
  EXPECT_EQ(answer.rfind("{\"ok\":true,\"face\":true,\"inside\":true,\"colours\":[[", 0), 0u) << answer;

  const std::string refused = "{\"ok\":false,\"face\":false,\"inside\":false,\"colours\":[],\"letters\":\"\"}";
  struct Case {
    const char* name;
    std::size_t at;  // the number changed
    int value;
  };
  const Case cases[] = {{"colours", 0, 4},        {"range", 1, 2},           {"a negative offset", 2, -1},
                        {"a step of 0", 3, 0},     {"rows past the bytes", 4, 2 * side},
                        {"a side of 0", 5, 0},     {"a plane past the bytes", 10, side * side + half * half + 1}};
  for (const Case& c : cases) {
    std::vector<int> wrong = layout;
    wrong[c.at] = c.value;
    EXPECT_EQ(ScanReadFrameAnswer(bytes, wrong), refused) << c.name;
  }
  EXPECT_EQ(ScanReadFrameAnswer(bytes, std::span<const int>(layout).first(13)), refused);
  EXPECT_EQ(ScanReadFrameAnswer("", layout), refused);
}

TEST(ScanAnswers, FixFaceAnswersTheFaceItsQuartersAndTheNet) {
  test::Random choices(2);
  const test::FaceColours colours = {'A', 'V', 'R', 'B', 'P', 'G'};
  std::string net = test::ToFileBytes(
      test::RenderCubies(test::RandomCubies(choices), colours, test::SolvedNet(colours)));
  std::string turned = scan::TurnFaceStickers(net, 'L', 2);
  std::string cells;
  for (int r = 4; r <= 6; ++r)
    for (int c = 1; c <= 3; ++c)
      if (turned[(r - 1) * 14 + c - 1] != net[(r - 1) * 14 + c - 1])
        cells += (cells.empty() ? "[" : ",[") + std::to_string(r) + "," + std::to_string(c) + "]";
  EXPECT_EQ(ScanFixFaceAnswer(turned),
            "{\"face\":\"L\",\"quarters\":2,\"turns\":[[\"L\",2]],\"swap\":\"\",\"exchange\":\"\",\"net\":" + Quoted(net) +
                ",\"cells\":[" + cells + "],\"offer\":\"Unele piese nu pot exista a\\u0219a. Probabil fa\\u021ba L "
                "(st\\u00e2nga) a fost fotografiat\\u0103 rotit\\u0103 cu o jum\\u0103tate de tur\\u0103; rotit\\u0103 la loc, "
                "toate piesele exist\\u0103.\",\"button\":\"Rote\\u0219te fa\\u021ba L la loc\"}");
  EXPECT_EQ(ScanFixFaceAnswer(net), kNoFix);
}

// Two faces shown in each other's turn: the answer names them, and its
// words say so and offer to put them in their places.
TEST(ScanAnswers, FixFaceAnswersTwoFacesShownInEachOthersTurn) {
  test::Random choices(5);
  const test::FaceColours colours = {'A', 'V', 'R', 'B', 'P', 'G'};
  std::string net = test::ToFileBytes(
      test::RenderCubies(test::RandomCubies(choices), colours, test::SolvedNet(colours)));
  std::string shown = net;
  // L's picture in U's place and U's in L's, sticker for sticker.
  const int l = 3, u = 4;  // in the scan order F R B L U D
  for (int i = 0; i < 9; ++i) {
    scan::NetCell x = scan::ScanCells()[9 * l + i], y = scan::ScanCells()[9 * u + i];
    std::swap(shown[(x.row - 1) * 14 + x.column - 1], shown[(y.row - 1) * 14 + y.column - 1]);
  }
  const std::string answer = ScanFixFaceAnswer(shown);
  test::JsonValue read = test::ReadAnswer(answer);
  EXPECT_EQ(read["exchange"].text, "UL");
  EXPECT_EQ(read["swap"].text, "");
  EXPECT_EQ(read["net"].text, net);
  // The words as the answer spells them, characters as \u escapes.
  EXPECT_NE(answer.find("\"offer\":\"Unele piese nu pot exista a\\u0219a. Probabil fe\\u021bele U (sus) \\u0219i "
                        "L (st\\u00e2nga) au fost ar\\u0103tate una \\u00een locul celeilalte; puse la locul lor, "
                        "toate piesele exist\\u0103.\",\"button\":\"Pune fe\\u021bele U \\u0219i L la locul lor\"}"),
            std::string::npos)
      << answer;
}

// The judge's answer: a face taken already, shown again, named with the
// words the page shows; a new face taken; bytes that are no whole faces
// refused.
TEST(ScanAnswers, JudgeFaceAnswersWhetherToTakeTheFace) {
  auto face = [](std::uint8_t r, std::uint8_t g, std::uint8_t b) {
    std::string bytes;
    for (int i = 0; i < 9; ++i) {
      // A face of three rows of one colour each, darker to the bottom.
      std::uint8_t k = static_cast<std::uint8_t>(i / 3 * 20);
      bytes.append({static_cast<char>(r - k), static_cast<char>(g - k / 2), static_cast<char>(b)});
    }
    return bytes;
  };
  std::string f = face(230, 230, 225), r = face(200, 30, 40), b = face(20, 80, 190);
  EXPECT_EQ(ScanJudgeFaceAnswer(f + r, r),
            "{\"take\":false,\"face\":\"R\",\"text\":\"Fa\\u021ba R a fost deja citit\\u0103.\"}");
  EXPECT_EQ(ScanJudgeFaceAnswer(f + r, b), "{\"take\":true,\"face\":\"\",\"text\":\"\"}");
  EXPECT_EQ(ScanJudgeFaceAnswer("", f), "{\"take\":true,\"face\":\"\",\"text\":\"\"}");
  const std::string refused = "{\"take\":false,\"face\":\"\",\"text\":\"\"}";
  EXPECT_EQ(ScanJudgeFaceAnswer(f + r, b.substr(1)), refused);
  EXPECT_EQ(ScanJudgeFaceAnswer(f.substr(1), b), refused);
  EXPECT_EQ(ScanJudgeFaceAnswer(f + r + b + f + r + b, b), refused);
  EXPECT_EQ(ScanWordsAnswer(),
            "{\"tooBrief\":\"Fa\\u021ba a fost prea scurt \\u00een ghidaj.\",\"offGuide\":\"Fa\\u021ba iese din ghidaj.\","
            "\"faces\":{\"F\":\"F (fa\\u021b\\u0103)\",\"R\":\"R (dreapta)\",\"B\":\"B (spate)\",\"L\":\"L (st\\u00e2nga)\","
            "\"U\":\"U (sus)\",\"D\":\"D (jos)\"}}");
}

}  // namespace
}  // namespace qaro
