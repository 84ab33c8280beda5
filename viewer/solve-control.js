// "Rezolvă" and what a solve leaves: the run of the net entered, made ahead
// while the page waits so that the first frame comes sooner; its files to
// download; its stop, with what it means; and the input stepping aside while
// the solution is followed. A new net ends the solution of the one before.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  var CHANGED = 'Cubul s-a schimbat: soluția de dinainte a fost ștearsă. Apăsați „Rezolvă” din nou.';
  var REREAD = 'Cubul de acum este introdus: apăsați „Rezolvă” și urmărirea continuă de unde a rămas cubul.';
  // Where a new solution, or none, starts: nothing played yet.
  var START = { index: 0, animating: null, codes: null };
  var REFUSED = 'Amestecul nu a putut fi citit: corectați-l sau introduceți cubul altfel înainte de „Rezolvă”.';

  function download(name, bytes) {
    var data = new Uint8Array(bytes.length);
    for (var i = 0; i < bytes.length; i++) data[i] = bytes.charCodeAt(i);
    var url = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 0);
  }

  function create(model, core, entry) {
    var facts = model.facts;
    var pageName = facts.files.page;
    var el = {
      solve: $('rezolva'), note: $('rezolva-nota'), error: $('eroare-rezolvare'), errorText: $('eroare-rezolvare-text'),
      meaning: $('eroare-rezolvare-sens'), downloads: $('descarcari'), bar: $('bara-urmarire'),
      showInput: $('arata-intrare'), preparation: $('pregatire'), input: $('descarca-intrare')
    };
    var buttons = el.downloads;

    // A run depends on the net's bytes alone; so does the reading of the
    // page it writes, which the replay shows.
    var ahead = { bytes: null, run: null, waiting: false };
    // Soon after a change even while the page keeps drawing (a view
    // turning leaves no idle frame), since a person presses "Rezolvă" a
    // moment after entering a cube.
    var AHEAD_MS = 100;
    var whenIdle = root.requestIdleCallback
      ? function (work) { root.requestIdleCallback(work, { timeout: AHEAD_MS }); }
      : function (work) { setTimeout(work, 0); };
    function solveAhead() {
      if (ahead.waiting) return;
      ahead.waiting = true;
      whenIdle(function () {
        ahead.waiting = false;
        var bytes = entry.bytes();
        if (ahead.bytes === bytes) return;
        ahead.run = runOf(bytes);
        ahead.bytes = bytes;
      });
    }
    // The run's answer and the reading of its page (null without one).
    function runOf(bytes) {
      if (ahead.bytes === bytes) return ahead.run;
      var answer = core.solve(bytes);
      var htm = answer.files[pageName];
      return { answer: answer, page: htm === undefined ? null : core.readPage(htm) };
    }

    // The sub-steps before the first one with a move: the pieces they bring
    // home stand already.
    function standing(walk) {
      var first = walk.moveStep.length ? walk.moveStep[0] : walk.steps.length;
      return walk.steps.slice(0, first).map(function (step) { return step.name; });
    }

    // A cube read again while following goes on being followed, from the
    // first sub-step it still needs.
    function solve() {
      var state = model.get();
      if (state.blocked) return;
      var run = runOf(entry.bytes());
      var answer = run.answer;
      var walk = root.QaroWalk.of(answer);
      var solution = { answer: answer, walk: walk, page: run.page,
        resumed: state.rereading ? standing(walk) : null };
      // A run that stopped before its first move leaves a net to mend: the
      // input stays, and the stop is brought into sight under it.
      var following = walk.moveStep.length > 0 || answer.end === 'rezolvat';
      model.set({ solution: solution, position: START, picked: null, mend: null, notice: '', following: following,
        preparing: !following, follow: state.follow || state.rereading, rereading: false });
      requestAnimationFrame(function () {
        if (following) {
          root.scrollTo(0, 0);
          $('lucru').focus({ preventScroll: true });
        } else {
          el.error.scrollIntoView({ block: 'center' });
        }
      });
    }

    facts.files.outputs.forEach(function (name) {
      var button = document.createElement('button');
      button.type = 'button';
      button.id = 'descarca-' + name;
      button.textContent = 'Descarcă ' + name;
      button.addEventListener('click', function () {
        var s = model.get().solution;
        if (s && s.answer.files[name] !== undefined) download(name, s.answer.files[name]);
      });
      buttons.appendChild(button);
    });
    model.watch(['net'], function (state, changed) {
      solveAhead();
      if (changed.net !== true || state.solution === null) return;
      model.set({ solution: null, position: START, mend: null, following: false, preparing: true,
        notice: state.rereading ? REREAD : CHANGED });
    });
    model.watch(['blocked'], function (state) {
      if (state.blocked) model.set({ solution: null, position: START, mend: null, following: false, preparing: true, notice: REFUSED });
      el.solve.disabled = state.blocked;
      el.input.disabled = state.blocked;
    });
    model.watch(['notice'], function (state) {
      el.note.textContent = state.notice;
      el.note.hidden = !state.notice;
    });
    model.watch(['solution'], function (state) {
      var s = state.solution;
      var stopped = s !== null && s.answer.end !== 'rezolvat';
      el.errorText.textContent = !stopped ? '' : s.answer.end === 'fisier' ? s.answer.console : (s.page && s.page.error) || '';
      el.meaning.textContent = stopped ? s.answer.meaning : '';
      el.error.hidden = !stopped;
      el.downloads.hidden = s === null;
      facts.files.outputs.forEach(function (name) {
        $('descarca-' + name).disabled = s === null || s.answer.files[name] === undefined;
      });
    });
    model.watch(['following', 'preparing'], function (state) {
      document.body.classList.toggle('urmareste', state.following);
      el.bar.hidden = !state.following;
      el.preparation.hidden = !state.preparing;
      el.showInput.setAttribute('aria-expanded', state.preparing ? 'true' : 'false');
      el.showInput.textContent = state.preparing ? 'Ascundeți intrarea și urmăriți cubul' : 'Schimbați cubul sau alegeți o pagină';
    });

    // Named by the core's facts, so shown once they are there.
    el.input.textContent = 'Descarcă ' + facts.files.input;
    el.input.hidden = false;
    el.input.addEventListener('click', function () {
      if (!model.get().blocked) download(facts.files.input, entry.bytes());
    });
    el.solve.addEventListener('click', solve);
    el.showInput.addEventListener('click', function () { model.set({ preparing: !model.get().preparing }); });
    return { solve: solve };
  }

  root.QaroSolveControl = { create: create };
})(this);
