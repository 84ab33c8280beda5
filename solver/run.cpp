#include "solver/run.h"

#include <string>

#include "page/page.h"

namespace qaro {

bool TwistTable::AllZero() const {
  for (const auto& column : cells_)
    for (std::uint8_t cell : column)
      if (cell != 0) return false;
  return true;
}

void Run::Check(const Status& status) {
  if (!status.ok()) throw FileFailed{status};
}

void Run::LoadInput() {
  std::unique_ptr<ReadableFile> file;
  Check(disk_.OpenRead(kInputFileName, &file));
  NetParser parser;
  char block[1 << 16];
  while (!parser.done()) {
    std::size_t got = 0;
    Check(file->Read(block, sizeof block, &got));
    if (got == 0) break;
    if (input_start.empty()) input_start.assign(block, got);
    parser.Feed(std::string_view(block, got));
  }
  parser.End();
  Check(file->Close());
  static_cast<CubeData&>(*this) = LoadCube(parser.grid());
}

void Run::CreateReport() { Check(disk_.Create(kReportFileName, &report_file_)); }

void Run::BeginPage() {
  const std::string program = std::string(kProgramName) + " " + kProgramVersion;
  Check(qaro::BeginPage(disk_, kPageFileName, program, applet_codes, &page_file_));
}

void Run::CreateLog() { Check(disk_.Create(kLogFileName, &log_file_)); }

void Run::Finish() {
  Check(FinishPage(disk_, *page_file_, *log_file_, kLogFileName, log_size_));
  page_file_.reset();
  log_file_.reset();
  CloseReportAndAppendPicture();
}

void Run::CloseReport() {
  Check(report_file_->Close());
  report_file_.reset();
}

void Run::CloseReportAndAppendPicture() {
  CloseReport();
  const std::string picture = Picture(cube_state, net_grid);
  if (observer_ != nullptr) observer_->ReportWritten(picture);
  std::unique_ptr<WritableFile> file;
  Check(disk_.OpenAppend(kReportFileName, &file));
  Check(file->Append(picture));
  Check(file->Close());
}

void Run::BeginSubStep(std::string_view name, std::string_view heading) {
  if (observer_ != nullptr) observer_->SubStepBegun(name, heading);
}

void Run::Write(std::string_view text) {
  if (observer_ != nullptr) observer_->ReportWritten(text);
  Check(report_file_->Append(text));
}

void Run::WriteLine(std::string_view text) {
  Write(text);
  EndLine();
}

void Run::EndLine() { Write("\r\n"); }

void Run::MakeTurn(Turn turn) {
  Write(TextToken(turn));
  Check(log_file_->Append(TextToken(turn)));
  log_size_ += TextToken(turn).size();
  Check(page_file_->Append(AppletToken(turn)));
  TurnCube(cube_state, turn);
  if (observer_ != nullptr) observer_->TurnMade(turn);
}

void Run::Perform(Moves moves) {
  moves.ForEach([this](Turn turn) { MakeTurn(turn); });
}

void Run::Search(Position home) {
  FindPiece(cube_state, position_table, goal_state.at(home), where);
}

char Run::FaceColour(char face) const {
  switch (face) {
    case 'F': return goal_state.at(2, 2, 1).z;
    case 'B': return goal_state.at(2, 2, 3).z;
    case 'L': return goal_state.at(1, 2, 2).x;
    case 'R': return goal_state.at(3, 2, 2).x;
    case 'U': return goal_state.at(2, 3, 2).y;
    default: return goal_state.at(2, 1, 2).y;
  }
}

char Run::Facet(Position p, char face) const {
  const Cubie& cubie = cube_state.at(p);
  switch (face) {
    case 'L':
    case 'R': return cubie.x;
    case 'D':
    case 'U': return cubie.y;
    default: return cubie.z;
  }
}

void Run::ReportCheckpoint() {
  CloseReportAndAppendPicture();
  Check(disk_.OpenAppend(kReportFileName, &report_file_));
}

void Run::ErrorExit(std::string_view message) {
  EndLine();
  WriteLine("Eroare");
  console_.Write("Eroare\r\n");
  CloseReport();
  Check(FinishPageWithError(*page_file_, message));
  page_file_.reset();
  throw SolverStopped{message};
}

}  // namespace qaro
