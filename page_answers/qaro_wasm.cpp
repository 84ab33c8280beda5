// The page's calls into the program, compiled to WebAssembly. Each call takes
// bytes (pointer and length, so that NUL bytes pass) and hands back the
// answer of core_answers.h as a text that stays valid until the next call.
#include <emscripten/emscripten.h>

#include <string>
#include <string_view>

#include "page_answers/core_answers.h"
#include "page_answers/face_check.h"
#include "page_answers/piece_cells.h"
#include "page_answers/random_net.h"
#include "page_answers/replay_answers.h"
#include "page_answers/resume_answer.h"
#include "page_answers/scan_answers.h"
#include "page_answers/smart_answer.h"
#include "page_answers/slip_mend.h"

namespace {

const char* Reply(std::string json) {
  static std::string answer;
  answer = std::move(json);
  return answer.c_str();
}

std::string_view Bytes(const char* data, int size) {
  return size > 0 ? std::string_view(data, static_cast<std::size_t>(size)) : std::string_view();
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE const char* qaro_solve(const char* input, int size) {
  return Reply(qaro::SolveAnswer(Bytes(input, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_check_net(const char* input, int size) {
  return Reply(qaro::NetCheckAnswer(Bytes(input, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_net_from_scramble(const char* scramble, int size) {
  return Reply(qaro::ScrambleNetAnswer(Bytes(scramble, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_net_from_text(const char* text, int size) {
  return Reply(qaro::TextNetAnswer(Bytes(text, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_net_layout() { return Reply(qaro::NetLayoutAnswer()); }

EMSCRIPTEN_KEEPALIVE const char* qaro_replay_facts() { return Reply(qaro::ReplayFactsAnswer()); }

EMSCRIPTEN_KEEPALIVE const char* qaro_read_page(const char* page, int size) {
  return Reply(qaro::PageReadingAnswer(Bytes(page, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_codes_after(const char* bytes, int size) {
  return Reply(qaro::CodesAfterAnswer(Bytes(bytes, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_random_net(const char* random, int size) {
  return Reply(qaro::RandomNetAnswer(Bytes(random, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_scan_read_face(const char* rgba, int size, int width, int height) {
  return Reply(qaro::ScanReadFaceAnswer(Bytes(rgba, size), width, height));
}

// The square's planes: the colours (0 RGB, 1 BT.601, 2 BT.709, 3 BT.2020),
// whether luma spans all 256 levels, then per plane its offset, step,
// stride and side.
EMSCRIPTEN_KEEPALIVE const char* qaro_scan_read_frame(const char* bytes, int size, int colours, int full_range,
                                                      int o0, int st0, int r0, int s0, int o1, int st1, int r1,
                                                      int s1, int o2, int st2, int r2, int s2) {
  const int layout[] = {colours, full_range, o0, st0, r0, s0, o1, st1, r1, s1, o2, st2, r2, s2};
  return Reply(qaro::ScanReadFrameAnswer(Bytes(bytes, size), layout));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_scan_classify(const char* colours, int size) {
  return Reply(qaro::ScanClassifyAnswer(Bytes(colours, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_scan_words() { return Reply(qaro::ScanWordsAnswer()); }

// The faces taken and, in the last 27 bytes, the face seen.
EMSCRIPTEN_KEEPALIVE const char* qaro_scan_judge_face(const char* colours, int size) {
  std::string_view all = Bytes(colours, size);
  std::size_t split = all.size() >= 27 ? all.size() - 27 : 0;
  return Reply(qaro::ScanJudgeFaceAnswer(all.substr(0, split), all.substr(split)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_scan_fix_face(const char* net, int size) {
  return Reply(qaro::ScanFixFaceAnswer(Bytes(net, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_mend(const char* request, int size) {
  return Reply(qaro::MendAnswer(Bytes(request, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_resume(const char* net, int size) {
  return Reply(qaro::ResumeAnswer(Bytes(net, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_check_face(const char* request, int size) {
  return Reply(qaro::FaceCheckAnswer(Bytes(request, size)));
}

// The request is the 54 codes of a pos value, then the sub-step's name.
EMSCRIPTEN_KEEPALIVE const char* qaro_piece_cells(const char* request, int size) {
  const std::string_view bytes = Bytes(request, size);
  return Reply(qaro::PieceCellsAnswer(bytes.substr(0, 54), bytes.size() > 54 ? bytes.substr(54) : std::string_view()));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_smart_cube(const char* input, int size) {
  return Reply(qaro::SmartCubeAnswer(Bytes(input, size)));
}

EMSCRIPTEN_KEEPALIVE const char* qaro_smart_cube_texts() { return Reply(qaro::SmartCubeTextsAnswer()); }

}  // extern "C"
