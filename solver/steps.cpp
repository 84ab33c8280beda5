#include "solver/steps.h"

#include "solver/phases.h"
#include "solver/places.h"
#include "text/report.h"

namespace qaro {

namespace {

using enum HeadingEnd;
using enum Phase;

// The endings: none, where the next heading follows on (I.b leaves its line
// open for I.c's heading); the picture alone; line ends and the picture.
constexpr SubStepEnding kNone = {0, false};
constexpr SubStepEnding kPicture = {0, true};
constexpr SubStepEnding kLineEndAndPicture = {1, true};
constexpr SubStepEnding kTwoLineEndsAndPicture = {2, true};

// The one piece a sub-step places.
constexpr std::span<const Position> One(const Position& place) { return {&place, 1}; }

constexpr SubStep kSubSteps[] = {
    {kPas0, "Pas 0.1", "", kLineEnd, CheckCentreColours, 0, {}, kNone},
    {kPas0, "Pas 0.2", "", kLineEnd, CheckPieces, 0, {}, kNone},
    {kI, "I.a", text::kHeadingIa, kLineEnd, PlaceUpFrontEdge, 0, One(kUF), kNone},
    {kI, "I.b", text::kHeadingIb, kLineEnd, PlaceLeftFrontEdge, 0, One(kLF), kNone},
    {kI, "I.c", text::kHeadingIc, kLineEnd, PlaceRightFrontEdge, 0, One(kRF), kNone},
    {kI, "I.d", text::kHeadingId, kLineEnd, PlaceDownFrontEdge, 0, One(kDF), kPicture},
    {kI, "I.e", text::kHeadingIe, kLineEnd, PlaceFrontCorner, 0, One(kLUF), kPicture},
    {kI, "I.f", text::kHeadingIf, kLineEnd, PlaceFrontCorner, 1, One(kRUF), kPicture},
    {kI, "I.g", text::kHeadingIg, kLineEnd, PlaceFrontCorner, 2, One(kLDF), kPicture},
    {kI, "I.h", text::kHeadingIh, kLineEnd, PlaceFrontCorner, 3, One(kRDF), kLineEndAndPicture},
    {kII, "II.a", text::kHeadingIIa, kOpen, PlaceSliceEdge, 0, One(kLU), kTwoLineEndsAndPicture},
    {kII, "II.b", text::kHeadingIIb, kOpen, PlaceSliceEdge, 1, One(kLD), kTwoLineEndsAndPicture},
    {kII, "II.c", text::kHeadingIIc, kOpen, PlaceSliceEdge, 2, One(kRU), kTwoLineEndsAndPicture},
    {kII, "II.d", text::kHeadingIId, kOpen, PlaceSliceEdge, 3, One(kRD), kTwoLineEndsAndPicture},
    {kIII, "III.a", text::kHeadingIIIa, kOpen, PlaceLastCorners, 0, kBackCorners, kTwoLineEndsAndPicture},
    {kIII, "III.b", text::kHeadingIIIb, kLineEnd, OrientLastCorners, 0, kBackCorners, kTwoLineEndsAndPicture},
    {kIII, "III.c", text::kHeadingIIIc, kLineEnd, PlaceLastEdges, 0, kBackEdges, kTwoLineEndsAndPicture},
    // Its two pictures stand between its checks, in its procedure.
    {kIII, "III.d", text::kHeadingIIId, kLineEnd, OrientLastEdges, 0, kBackEdges, kNone},
};

struct PhaseHeading {
  std::string_view text;
  HeadingEnd end;
};

// By phase; Pas 0's heading stands in the report head, before the page is
// begun, so its sub-steps have none here.
constexpr PhaseHeading kPhaseHeadings[] = {
    {"", kLineEnd},
    {text::kPhaseIHeading, kLineEnd},
    {text::kPhaseIIHeading, kLineEnd},
    {text::kPhaseIIIHeading, kOpen},
};

void WriteHeading(Run& run, std::string_view heading, HeadingEnd end) {
  if (heading.empty()) return;
  if (end == kLineEnd) {
    run.WriteLine(heading);
  } else {
    run.Write(heading);
  }
}

}  // namespace

std::span<const SubStep> SubSteps() { return kSubSteps; }

const SubStep* SubStepNamed(std::string_view name) {
  for (const SubStep& step : kSubSteps) {
    if (step.name == name) return &step;
  }
  return nullptr;
}

char FaceWorked(Phase phase) { return phase == kIII ? 'B' : 'F'; }

void RunSubStep(Run& run, const SubStep& step, Phase previous) {
  run.BeginSubStep(step.name, step.heading);
  if (step.phase != previous) {
    if (previous == kPas0) run.CreateLog();
    const PhaseHeading& heading = kPhaseHeadings[static_cast<int>(step.phase)];
    WriteHeading(run, heading.text, heading.end);
  }
  WriteHeading(run, step.heading, step.heading_end);
  step.work(run, step.row);
  for (int i = 0; i < step.ending.line_ends; ++i) run.EndLine();
  if (step.ending.picture) run.ReportCheckpoint();
}

void RunSubSteps(Run& run) {
  Phase previous = kPas0;
  for (const SubStep& step : kSubSteps) {
    RunSubStep(run, step, previous);
    previous = step.phase;
  }
}

}  // namespace qaro
