// A solution as the tutor walks it: its sub-steps that have a text, the
// sub-step of each move, the first move of each, and what stands at a
// position (the sub-step shown, the move to make next). Pure functions of the
// core's run answer.
(function (root) {
  'use strict';

  // The walk of a run answer.
  function of(answer) {
    var steps = answer.steps.filter(function (s) { return s.text.length > 0; });
    var walk = { steps: steps, moveStep: [], firstMove: [] };
    steps.forEach(function (step, k) {
      walk.firstMove.push(walk.moveStep.length);
      step.moves.forEach(function () { walk.moveStep.push(k); });
    });
    return walk;
  }

  // The sub-step shown for a position: the picked one while the cube stands
  // at its first move, else the one whose move was played last (or is being
  // played), the first at the start, the last at the end. A person following
  // with a cube in hand reads the sub-step of the move the card asks for:
  // at rest, that of the move to make next.
  function stepAt(walk, index, animating, picked, following) {
    var n = walk.moveStep.length;
    if (picked !== null && animating === null && index === walk.firstMove[picked]) return picked;
    if (animating !== null) return walk.moveStep[animating];
    if (following && index < n) return walk.moveStep[index];
    if (index === 0) return n > 0 ? walk.moveStep[0] : walk.steps.length - 1;
    if (index === n) return walk.steps.length - 1;
    return walk.moveStep[index - 1];
  }

  // The move to make next from index with the cube in hand, or null at the
  // end: its sub-step and its token.
  function nextMove(walk, index) {
    if (index < 0 || index >= walk.moveStep.length) return null;
    var k = walk.moveStep[index];
    return { step: k, token: walk.steps[k].moves[index - walk.firstMove[k]][0] };
  }

  // The sub-step whose face the view should show at index: the one of the
  // move to make next, so that the view turns before the move that needs it.
  function viewStep(walk, index) {
    var next = nextMove(walk, index);
    return next ? next.step : walk.steps.length - 1;
  }

  function heading(step) {
    return step.heading ? step.heading.trim() : step.name;
  }

  root.QaroWalk = { of: of, stepAt: stepAt, nextMove: nextMove, viewStep: viewStep, heading: heading };
})(this);
