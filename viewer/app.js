// The one place where the page's scripts meet: it starts the program
// compiled to WebAssembly, makes the tutor's model from the core's facts and
// joins to it the views that draw it and the controllers that change it, the
// replay, the scanner and the smart cube's link. No other script reads
// another's name.
(function (root) {
  'use strict';

  var status = document.getElementById('stare-nucleu');
  // The help words follow the device: a finger or a mouse.
  var coarse = root.matchMedia && root.matchMedia('(pointer: coarse)').matches;
  document.body.classList.add(coarse ? 'atingere' : 'mouse');

  // What the smart cube's link reads and does: the net entered, the solution
  // being followed (one object while it stands), and the net it puts in and
  // solves.
  function smartCubeSeam(model, entry, solver) {
    var seen = null;
    var followed = null;
    return {
      net: function () { return entry.bytes(); },
      solution: function () {
        var s = model.get().solution;
        if (!s || !s.walk.moveStep.length || !s.page || !s.page.ok) return null;
        if (s !== seen) {
          var tokens = [];
          var ends = [];
          s.walk.steps.forEach(function (step) {
            step.moves.forEach(function (move) { tokens.push(move[0]); });
            ends.push(tokens.length);
          });
          seen = s;
          followed = { tokens: tokens, ends: ends, pos: s.page.pos };
        }
        return followed;
      },
      putNet: function (text) { entry.put(entry.rowsOf(text), 'smart', []); },
      solve: solver.solve
    };
  }

  function join(core) {
    var viewer = root.QaroViewer.create(core);
    var model = root.QaroModel.create(core.replayFacts(), {
      net: null, check: null, source: null, unsure: [], blocked: false, history: { back: 0, forward: 0 },
      notice: '', solution: null, position: { index: 0, animating: null, codes: null }, picked: null,
      following: false, preparing: true, follow: false, mend: null, slipAsked: false, holdAsked: false,
      rereading: false, speech: false
    });
    var cube = {
      next: function () { viewer.next(); },
      jumpTo: function (index) { viewer.jumpTo(index); }
    };
    var entry = root.QaroNetEntry.create(model, core);
    var link = root.QaroShareLink.create(model, entry);
    if (!link.fromAddress(true)) entry.put(entry.rowsOf(core.netFromScramble('').net), 'start');
    var editor = root.QaroNetEditor.create(model, core, entry);
    root.QaroScrambleEntry.create(model, core, entry);
    root.QaroFileEntry.create(model, core, entry, editor);
    root.QaroNetViews.create(model, core);
    var solver = root.QaroSolveControl.create(model, core, entry);
    root.QaroCubeView.create(model, viewer, core);
    root.QaroStepView.create(model);
    var follow = root.QaroFollowCard.create(model, cube);
    root.QaroFollowMend.create(model, follow);
    root.QaroFollowVoice.create(model, follow);
    root.QaroFollowProgress.create(model, entry, solver.solve, cube);
    root.QaroFollowCheck.create(model, core);
    var ways = root.QaroEntryChoice.attach(document.getElementById('cai'));
    viewer.watchLoads(function (ok) { if (!ok) ways.reveal(document.getElementById('reluare')); });
    root.QaroRovingList.attach(document.getElementById('mutari'));
    root.QaroRovingList.attach(document.getElementById('pasi'));
    // What the scanner may do to the net: put the net it read, with the
    // cells it is unsure of outlined until they are painted.
    root.QaroScanner.create(core, {
      putNet: function (text, unsure) { entry.put(entry.rowsOf(text), 'scan', unsure); }
    });
    root.QaroSmartCube.create(core, viewer, smartCubeSeam(model, entry, solver));
    status.textContent = 'Programul este gata.';
    status.setAttribute('data-gata', 'da');
  }

  // A core that is missing or fails to start is said, never waited for.
  Promise.resolve().then(function () { return root.QaroBridge.start(root.QaroCore); }).then(join).catch(function (e) {
    status.textContent = 'Programul nu a putut porni în acest browser: ' + e;
    status.setAttribute('data-gata', 'nu');
  });
})(this);
