// The tutor's one model: the core's facts and the state of the session (the
// net entered, the solution, the position shown, the follow mode and its
// mend). Views are told of each change of the parts they draw and draw
// again from the model alone, so that nothing on the page outlives the state
// it showed; controllers change the model and nothing else.
(function (root) {
  'use strict';

  // facts: the core's replay facts; state: the first value of each part.
  function create(facts, state) {
    var watchers = [];

    function tell(watcher, changed) {
      for (var i = 0; i < watcher.parts.length; i++) {
        if (changed[watcher.parts[i]]) return watcher.draw(state, changed);
      }
    }

    return {
      facts: facts,
      get: function () { return state; },
      // Sets the parts of patch; the watchers of a part that changed draw
      // again, once each, in the order they came.
      set: function (patch) {
        var changed = {};
        var any = false;
        Object.keys(patch).forEach(function (part) {
          if (state[part] === patch[part]) return;
          state[part] = patch[part];
          changed[part] = any = true;
        });
        if (any) watchers.slice().forEach(function (w) { tell(w, changed); });
      },
      // draw(state, changed) on each change of one of parts, and once now.
      watch: function (parts, draw) {
        watchers.push({ parts: parts, draw: draw });
        var all = {};
        parts.forEach(function (part) { all[part] = true; });
        draw(state, all);
      }
    };
  }

  root.QaroModel = { create: create };
})(this);
