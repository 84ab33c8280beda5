#include "solver/run.h"

#include "net/input_hints.h"
#include "net/net_parser.h"
#include "replay_page/page.h"
#include "text/report.h"
#include "text/stops.h"

namespace qaro {

namespace {

// Input and log are read in blocks of the size that the hints judge, so that
// one block of a plain file is the whole start they are given.
constexpr std::size_t kBlockSize = kHintedInputSize;

}  // namespace

void Run::Fail(const Status& status) {
  // Each file then holds all that the run wrote to it before the failure: a
  // leading part of a normal run's file, never less. The failed file has
  // nothing gathered left; a second failure here changes nothing of the
  // first, which alone is reported.
  for (GatheredFile* file : {&report_file_, &page_file_, &log_file_}) {
    if (file->open()) static_cast<void>(file->Flush());
  }
  throw FileFailed{status};
}

Status Run::LoadInput() {
  std::unique_ptr<ReadableFile> file;
  Status status = disk_.OpenRead(kInputFileName, &file);
  if (!status.ok()) return status;
  NetParser parser;
  std::unique_ptr<char[]> block(new char[kBlockSize]);
  while (!parser.done()) {
    std::size_t got = 0;
    status = file->Read(block.get(), kBlockSize, &got);
    if (!status.ok()) return status;
    if (got == 0) break;
    // A FIFO or a slow disk hands the start over in pieces; the hints judge
    // all the reading rule saw of it, up to their bound.
    const std::string_view read(block.get(), got);
    input_start.append(read.substr(0, kHintedInputSize - input_start.size()));
    parser.Feed(read);
  }
  parser.End();
  status = file->Close();
  if (!status.ok()) return status;
  data = LoadCube(parser.grid());
  return Status();
}

void Run::Open(const Status& status, std::unique_ptr<WritableFile>& file, GatheredFile& gathered) {
  Check(status);
  gathered.Open(std::move(file));
}

void Run::CreateReport() {
  std::unique_ptr<WritableFile> file;
  Open(disk_.Create(kReportFileName, ReadBack::kNo, &file), file, report_file_);
}

void Run::BeginPage() {
  std::unique_ptr<WritableFile> file;
  Open(disk_.Create(kPageFileName, ReadBack::kNo, &file), file, page_file_);
  Check(page_file_.Append(PageHead(data.applet_codes)));
}

void Run::CreateLog() {
  std::unique_ptr<WritableFile> file;
  Open(disk_.Create(kLogFileName, ReadBack::kYes, &file), file, log_file_);
  log_open_ = true;
}

void Run::CopyLog() {
  Check(log_file_.Flush());
  std::unique_ptr<char[]> block(new char[kBlockSize]);
  std::string shown;
  for (std::size_t left = log_size_; left > 0;) {
    std::size_t got = 0;
    Check(log_file_.ReadBack(block.get(), left < kBlockSize ? left : kBlockSize, &got));
    if (got == 0) break;
    shown.clear();
    AppendMoveList(std::string_view(block.get(), got), shown);
    Check(page_file_.Append(shown));
    left -= got;
  }
  Check(log_file_.Close());
}

void Run::Finish() {
  Check(page_file_.Append(MoveListOpening()));
  CopyLog();
  Check(page_file_.Append(MoveListClosing()));
  Check(page_file_.Close());
  ReportCheckpoint();
  Check(report_file_.Close());
}

void Run::ReportCheckpoint() {
  // The picture is a stretch of its own, as it always was: the text before
  // it is handed on first, the picture after it in one piece.
  Check(report_file_.Flush());
  const std::string picture = Picture(data.cube_state, data.net_grid);
  Check(report_file_.Append(picture));
  Check(report_file_.Flush());
  if (observer_ != nullptr) observer_->ReportWritten(picture);
}

void Run::BeginSubStep(std::string_view name, std::string_view heading) {
  if (observer_ != nullptr) observer_->SubStepBegun(name, heading);
}

void Run::Write(std::string_view text) {
  Check(report_file_.Append(text));
  if (observer_ != nullptr) observer_->ReportWritten(text);
}

void Run::WriteLine(std::string_view text) {
  Write(text);
  EndLine();
}

void Run::EndLine() { Write(text::kLineEnd); }

void Run::MakeTurn(Turn turn) {
  const std::string_view token = TextToken(turn);
  Write(token);
  Check(log_file_.Append(token));
  log_size_ += token.size();
  Check(page_file_.Append(AppletToken(turn)));
  TurnCube(data.cube_state, turn);
  if (observer_ != nullptr) observer_->TurnMade(turn);
}

void Run::Perform(Moves moves) {
  moves.ForEach([this](Turn turn) { MakeTurn(turn); });
}

Position Run::Search(Position home) const {
  return FindPiece(data.cube_state, data.position_table, data.goal_state.at(home));
}

char Run::FaceColour(char face) const {
  switch (face) {
    case 'F': return data.goal_state.at(2, 2, 1).z;
    case 'B': return data.goal_state.at(2, 2, 3).z;
    case 'L': return data.goal_state.at(1, 2, 2).x;
    case 'R': return data.goal_state.at(3, 2, 2).x;
    case 'U': return data.goal_state.at(2, 3, 2).y;
    default: return data.goal_state.at(2, 1, 2).y;
  }
}

char Run::Facet(Position p, char face) const {
  const Cubie& cubie = data.cube_state.at(p);
  switch (face) {
    case 'L':
    case 'R': return cubie.x;
    case 'D':
    case 'U': return cubie.y;
    default: return cubie.z;
  }
}

void Run::ErrorExit(Stop stop, std::vector<Position> faulty) {
  // The log stays open, but the turns made so far stand in it.
  if (log_open_) Check(log_file_.Flush());
  EndLine();
  WriteLine(text::kErrorWord);
  console_.Write(std::string(text::kErrorWord) + std::string(text::kLineEnd));
  Check(report_file_.Close());
  Check(page_file_.Append(ErrorEnding(text::TextsOf(stop).message)));
  Check(page_file_.Close());
  throw SolverStopped{stop, std::move(faulty)};
}

}  // namespace qaro
