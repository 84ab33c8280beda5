// The cube beside the explanation, drawn by the replay from the model: the
// solution's page loaded or taken away, the view turned to the face of the
// sub-step whose move comes next (before that move, never after), the piece
// of the sub-step shown where it stands now, its home lighter while it is
// elsewhere, and, after a stop, the faulty pieces marked. The
// replay's position and its own page loads come back into the model.
(function (root) {
  'use strict';

  function create(model, V, core) {
    var facts = model.facts;
    var pageName = facts.files.page;
    var faced = null;
    // Whether the replay holds the page of the model's solution.
    var loaded = false;

    model.watch(['solution'], function (state) {
      faced = null;
      var s = state.solution;
      if (s !== null && s.answer.files[pageName] !== undefined) {
        V.loadSolved(s.answer.files[pageName], s.page);
        loaded = true;
      } else if (loaded) {
        V.unload();
        loaded = false;
      }
    });
    // Before a solve the cube shows the net entered, as it is painted.
    model.watch(['solution', 'check'], function (state) {
      if (state.solution !== null || state.check === null) return;
      var columns = facts.net.columns;
      V.show(facts.stickers.map(function (s) {
        return state.check.codes.charAt((s[0] - 1) * columns + s[1] - 1);
      }).join(''));
    });
    model.watch(['picked'], function (state) {
      if (state.picked !== null && state.solution !== null) V.jumpTo(state.solution.walk.firstMove[state.picked]);
    });
    model.watch(['solution', 'position', 'picked', 'follow'], function (state) {
      var s = state.solution;
      if (s === null || s.walk.steps.length === 0) {
        V.highlight([]);
        V.markFaulty([]);
        return;
      }
      var p = state.position;
      var walk = s.walk;
      var step = walk.steps[root.QaroWalk.stepAt(walk, p.index, p.animating, state.picked, state.follow)];
      var ahead = walk.steps[root.QaroWalk.viewStep(walk, p.animating !== null ? p.animating : p.index)];
      if (ahead.focus && ahead.focus !== faced) V.face(ahead.focus);
      faced = ahead.focus || faced;
      var home = step.piece || [];
      var now = home.length > 0 && p.codes ? core.pieceCells(p.codes, step.name) : home;
      var at = {};
      now.forEach(function (rc) { at[rc[0] + ',' + rc[1]] = true; });
      V.highlight(now, home.filter(function (rc) { return !at[rc[0] + ',' + rc[1]]; }));
      V.markFaulty(s.answer.faulty || []);
    });

    V.watch(function (index, animating, codes) {
      var state = model.get();
      // The picked sub-step holds only while the cube stands at its first move.
      var picked = state.picked !== null && state.solution !== null && animating === null &&
        index === state.solution.walk.firstMove[state.picked] ? state.picked : null;
      model.set({ position: { index: index, animating: animating, codes: codes }, picked: picked });
    });
    // A page picked or dropped takes the place of any solution; one that
    // cannot be read has taken the cube away all the same, and its message
    // stands with the input, which comes back into sight with it.
    V.watchLoads(function (ok, fromSolve) {
      if (fromSolve) return;
      loaded = false;
      model.set({ solution: null, position: { index: 0, animating: null, codes: null }, picked: null, mend: null,
        following: ok, preparing: !ok });
    });
  }

  root.QaroCubeView = { create: create };
})(this);
