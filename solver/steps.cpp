#include "solver/steps.h"

#include "solver/phases.h"
#include "text/report.h"

namespace qaro {

namespace {

using enum HeadingEnd;
using enum Phase;

constexpr SubStep kSubSteps[] = {
    {kPas0, "Pas 0.1", "", kLineEnd, CheckCentreColours, 0},
    {kPas0, "Pas 0.2", "", kLineEnd, CheckPieces, 0},
    {kI, "I.a", text::kHeadingIa, kLineEnd, PlaceUpFrontEdge, 0},
    {kI, "I.b", text::kHeadingIb, kLineEnd, PlaceLeftFrontEdge, 0},
    {kI, "I.c", text::kHeadingIc, kLineEnd, PlaceRightFrontEdge, 0},
    {kI, "I.d", text::kHeadingId, kLineEnd, PlaceDownFrontEdge, 0},
    {kI, "I.e", text::kHeadingIe, kLineEnd, PlaceFrontCorner, 0},
    {kI, "I.f", text::kHeadingIf, kLineEnd, PlaceFrontCorner, 1},
    {kI, "I.g", text::kHeadingIg, kLineEnd, PlaceFrontCorner, 2},
    {kI, "I.h", text::kHeadingIh, kLineEnd, PlaceFrontCorner, 3},
    {kII, "II.a", text::kHeadingIIa, kOpen, PlaceSliceEdge, 0},
    {kII, "II.b", text::kHeadingIIb, kOpen, PlaceSliceEdge, 1},
    {kII, "II.c", text::kHeadingIIc, kOpen, PlaceSliceEdge, 2},
    {kII, "II.d", text::kHeadingIId, kOpen, PlaceSliceEdge, 3},
    {kIII, "III.a", text::kHeadingIIIa, kOpen, PlaceLastCorners, 0},
    {kIII, "III.b", text::kHeadingIIIb, kLineEnd, OrientLastCorners, 0},
    {kIII, "III.c", text::kHeadingIIIc, kLineEnd, PlaceLastEdges, 0},
    {kIII, "III.d", text::kHeadingIIId, kLineEnd, OrientLastEdges, 0},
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

void RunSubStep(Run& run, const SubStep& step, Phase previous) {
  run.BeginSubStep(step.name, step.heading);
  if (step.phase != previous) {
    if (previous == kPas0) run.CreateLog();
    const PhaseHeading& heading = kPhaseHeadings[static_cast<int>(step.phase)];
    WriteHeading(run, heading.text, heading.end);
  }
  WriteHeading(run, step.heading, step.heading_end);
  step.work(run, step.row);
}

void RunSubSteps(Run& run) {
  Phase previous = kPas0;
  for (const SubStep& step : kSubSteps) {
    RunSubStep(run, step, previous);
    previous = step.phase;
  }
}

}  // namespace qaro
