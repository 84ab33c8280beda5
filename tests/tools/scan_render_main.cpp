// scan_render: draws a cube's scan as the page's camera would see it, for
// the scanner's end-to-end tests in the browser.
//
//   scan_render NET CONDITION SEED OUT_DIR [options]
//
//   NET        a CUBE_IN.TXT net of colour letters V B R A P G
//   CONDITION  daylight | warm | warm-dim | dim | bright | mixed | harsh
//   SEED       a whole number; the same seed gives the same bytes
//   OUT_DIR    an existing folder; written into it:
//                1-F.ppm 2-R.ppm 3-B.ppm 4-L.ppm 5-U.ppm 6-D.ppm
//                  one still picture per take (binary PPM), named by its
//                  place in the takes and the face it shows
//                scan.y4m
//                  the takes filmed for Chromium's fake camera
//                  (--use-file-for-fake-video-capture=OUT_DIR/scan.y4m):
//                  each face held still HOLD seconds, the cube sliding and
//                  turning, blurred, for a few frames between two faces
//
//   --size WxH       picture and video size, even numbers (640x480)
//   --fps N          video frames per second (15)
//   --hold SECONDS   how long each face is held still (1.5)
//   --twice FACE     FACE (F R B L U D) is shown a second time right after
//                    it was first shown: seven takes
//   --turned FACE:Q  FACE is held turned Q quarter turns clockwise (1 to 3)
//   --brief FACE:S   FACE is first held only S seconds, then again as told
//   --off FACE       FACE is first held half a face to the right, off the
//                    guide, then again as told
//   --pause VIEW:S   after every face, VIEW for S seconds: room (the cube put
//                    down), grey (a grey wall) or white (a white wall)
//   --no-video       only the pictures (none of a pause)
//
// Each picture maps onto the net as the net draws that face (see the page's
// scan order), so the six pictures of a plain run give back NET.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "net/net_parser.h"
#include "tests/support/face_renderer.h"
#include "tests/support/scan_film.h"

namespace {

using namespace qaro::test;

[[noreturn]] void Fail(const std::string& message) {
  std::cerr << "scan_render: " << message << "\n";
  std::exit(1);
}

[[noreturn]] void FileFailed(const std::string& path) {
  Fail("nu pot scrie fisierul " + path + " (eroarea " + std::to_string(errno) + ": " +
       std::strerror(errno) + ")");
}

class OutFile {
 public:
  explicit OutFile(std::string path) : path_(std::move(path)), file_(std::fopen(path_.c_str(), "wb")) {
    if (file_ == nullptr) FileFailed(path_);
  }
  ~OutFile() {
    if (file_ != nullptr) std::fclose(file_);
  }
  void Write(const void* data, std::size_t size) {
    if (std::fwrite(data, 1, size, file_) != size) FileFailed(path_);
  }
  void Close() {
    std::FILE* file = file_;
    file_ = nullptr;
    if (std::fclose(file) != 0) FileFailed(path_);
  }

 private:
  std::string path_;
  std::FILE* file_;
};

Net ReadNetFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) Fail("nu pot citi fisierul " + path + " (eroarea " + std::to_string(errno) + ": " +
                std::strerror(errno) + ")");
  std::stringstream bytes;
  bytes << in.rdbuf();
  if (in.bad()) Fail("nu pot citi fisierul " + path);
  qaro::NetGrid grid = qaro::ParseNet(bytes.str());
  Net net;
  for (int r = 1; r <= kNetRows; ++r)
    for (int c = 1; c <= kNetCols; ++c) net.At(r, c) = grid[r - 1][c - 1];
  return net;
}

Face ParseFace(const std::string& text) {
  for (Face face : kFaces)
    if (text.size() == 1 && FaceLetter(face) == text[0]) return face;
  Fail("fata necunoscuta: " + text + " (F R B L U D)");
}

int ParseInt(const std::string& text, const char* what) {
  try {
    std::size_t used = 0;
    long long value = std::stoll(text, &used);
    if (used == text.size() && value >= 0 && value <= 1000000000) return static_cast<int>(value);
  } catch (const std::exception&) {
  }
  Fail(std::string("numar gresit pentru ") + what + ": " + text);
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 4) {
    Fail("folosire: scan_render NET CONDITIE SEMINTA DOSAR [--size WxH] [--fps N] "
         "[--hold SECUNDE] [--twice FATA] [--turned FATA:Q] [--brief FATA:S] [--off FATA] "
         "[--pause VEDERE:S] [--no-video]");
  }
  Net net = ReadNetFile(args[0]);
  const LightingCondition* condition = FindLighting(args[1]);
  if (condition == nullptr) {
    std::string names;
    for (const LightingCondition& known : LightingConditions()) names += " " + std::string(known.name);
    Fail("lumina necunoscuta: " + args[1] + " (" + names.substr(1) + ")");
  }
  std::uint64_t seed = 0;
  try {
    std::size_t used = 0;
    seed = std::stoull(args[2], &used);
    if (used != args[2].size()) throw std::invalid_argument("seed");
  } catch (const std::exception&) {
    Fail("seminta gresita: " + args[2]);
  }
  std::string dir = args[3];
  FilmSettings settings;
  std::vector<Take> takes = ScanOrderTakes();
  bool video = true;
  for (std::size_t i = 4; i < args.size(); ++i) {
    const std::string& opt = args[i];
    bool has_value = i + 1 < args.size();
    if (opt == "--no-video") {
      video = false;
    } else if (opt == "--size" && has_value) {
      std::string v = args[++i];
      std::size_t x = v.find('x');
      if (x == std::string::npos) Fail("marime gresita: " + v);
      settings.width = ParseInt(v.substr(0, x), "--size");
      settings.height = ParseInt(v.substr(x + 1), "--size");
      if (settings.width < 16 || settings.height < 16 || settings.width % 2 || settings.height % 2 ||
          settings.width > 4096 || settings.height > 4096)
        Fail("marimea trebuie sa fie para, intre 16 si 4096: " + v);
    } else if (opt == "--fps" && has_value) {
      settings.fps = ParseInt(args[++i], "--fps");
      if (settings.fps < 1 || settings.fps > 120) Fail("--fps intre 1 si 120");
    } else if (opt == "--hold" && has_value) {
      try {
        settings.hold_seconds = std::stod(args[++i]);
      } catch (const std::exception&) {
        Fail("numar gresit pentru --hold: " + args[i]);
      }
      if (!(settings.hold_seconds > 0 && settings.hold_seconds <= 60)) Fail("--hold intre 0 si 60");
    } else if (opt == "--twice" && has_value) {
      Face face = ParseFace(args[++i]);
      for (std::size_t t = 0; t < takes.size(); ++t)
        if (takes[t].face == face && takes[t].quarters == 0) {
          takes.insert(takes.begin() + static_cast<long>(t) + 1, takes[t]);
          break;
        }
    } else if ((opt == "--brief" || opt == "--off") && has_value) {
      std::string v = args[++i];
      std::size_t colon = v.find(':');
      Face face = ParseFace(opt == "--off" ? v : v.substr(0, colon));
      Take first{face};
      if (opt == "--off") {
        first.offset = 0.5;
      } else {
        if (colon == std::string::npos) Fail("--brief FATA:SECUNDE, de exemplu R:0.3");
        try {
          first.hold_seconds = std::stod(v.substr(colon + 1));
        } catch (const std::exception&) {
          Fail("numar gresit pentru --brief: " + v);
        }
        if (!(first.hold_seconds > 0 && first.hold_seconds <= 60)) Fail("--brief intre 0 si 60 de secunde");
      }
      for (std::size_t t = 0; t < takes.size(); ++t)
        if (takes[t].face == face && takes[t].view == Take::View::kFace) {
          first.quarters = takes[t].quarters;
          takes.insert(takes.begin() + static_cast<long>(t), first);
          break;
        }
    } else if (opt == "--pause" && has_value) {
      std::string v = args[++i];
      std::size_t colon = v.find(':');
      if (colon == std::string::npos) Fail("--pause VEDERE:SECUNDE, de exemplu room:1");
      std::string view = v.substr(0, colon);
      Take pause{Face::kF};
      if (view == "room") pause.view = Take::View::kRoom;
      else if (view == "grey") pause.view = Take::View::kGreyWall;
      else if (view == "white") pause.view = Take::View::kWhiteWall;
      else Fail("vedere necunoscuta: " + view + " (room grey white)");
      try {
        pause.hold_seconds = std::stod(v.substr(colon + 1));
      } catch (const std::exception&) {
        Fail("numar gresit pentru --pause: " + v);
      }
      if (!(pause.hold_seconds > 0 && pause.hold_seconds <= 60)) Fail("--pause intre 0 si 60 de secunde");
      std::vector<Take> paused;
      for (const Take& take : takes) {
        if (!paused.empty()) paused.push_back(pause);
        paused.push_back(take);
      }
      takes = paused;
    } else if (opt == "--turned" && has_value) {
      std::string v = args[++i];
      std::size_t colon = v.find(':');
      if (colon == std::string::npos) Fail("--turned FATA:Q, de exemplu R:1");
      Face face = ParseFace(v.substr(0, colon));
      int quarters = ParseInt(v.substr(colon + 1), "--turned");
      if (quarters < 1 || quarters > 3) Fail("--turned: Q intre 1 si 3");
      for (Take& take : takes)
        if (take.face == face) take.quarters = quarters;
    } else {
      Fail("optiune necunoscuta sau fara valoare: " + opt);
    }
  }
  for (Face face : kFaces)
    for (char letter : FaceOf(net, face))
      if (std::strchr("VBRAPGvbrapg", letter) == nullptr || letter == '\0')
        Fail("reteaua are pe fata " + std::string(1, FaceLetter(face)) +
             " un patratel fara culoare (V B R A P G)");

  Scene scene = DrawScene(*condition, seed, static_cast<int>(takes.size()));
  for (std::size_t i = 0; i < takes.size(); ++i) {
    if (takes[i].view != Take::View::kFace) continue;
    std::string path = dir + "/" + std::to_string(i + 1) + "-" + FaceLetter(takes[i].face) + ".ppm";
    OutFile out(path);
    std::vector<std::uint8_t> bytes = PpmBytes(TakePicture(net, scene, takes, static_cast<int>(i), settings, seed));
    out.Write(bytes.data(), bytes.size());
    out.Close();
  }
  if (video) {
    std::string path = dir + "/scan.y4m";
    OutFile out(path);
    std::string header = Y4mHeader(settings);
    out.Write(header.data(), header.size());
    Film(net, scene, takes, settings, seed, [&](const RgbImage& frame) {
      std::vector<std::uint8_t> bytes = Y4mFrame(frame);
      out.Write(bytes.data(), bytes.size());
    });
    out.Close();
  }
  return 0;
}
