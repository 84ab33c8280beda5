// Progress that survives a closed tab or a phone gone to sleep: while a
// solution is followed, the net and the move reached are kept in the
// browser's storage, and offered back when the page opens again. A value
// that is damaged or not this page's is passed over without a word.
(function (root) {
  'use strict';

  var KEY = 'qaro.urmarire';

  function $(id) { return document.getElementById(id); }

  function storage() {
    try {
      return root.localStorage;
    } catch (e) {
      return null;
    }
  }

  // The kept progress, or null: {net (rows of size), move (from 1)}.
  function read(size) {
    var store = storage();
    var text = null;
    try {
      text = store ? store.getItem(KEY) : null;
    } catch (e) {
      return null;
    }
    if (typeof text !== 'string') return null;
    var value;
    try {
      value = JSON.parse(text);
    } catch (e) {
      return null;
    }
    if (!value || typeof value !== 'object' || typeof value.net !== 'string' || typeof value.move !== 'number') return null;
    if (value.net.length !== size.rows * size.columns || /[^\x00-\xff]/.test(value.net)) return null;
    if (!(value.move >= 1 && Math.floor(value.move) === value.move)) return null;
    return { net: value.net, move: value.move };
  }

  function write(value) {
    var store = storage();
    try {
      if (value === null) store.removeItem(KEY);
      else store.setItem(KEY, JSON.stringify(value));
    } catch (e) {
      // A full or refused storage loses only the offer to go on.
    }
  }

  // solve: the solve controller's solve; cube: the replay's jumpTo.
  function create(model, entry, solve, cube) {
    var offer = $('continuare');
    var kept = read(model.facts.net);

    model.watch(['solution', 'position', 'follow'], function (state) {
      var s = state.solution;
      var p = state.position;
      if (offer.hidden === false) return;
      // A cube changed or a page picked: nothing of the old one to go on with.
      if (s === null) write(null);
      if (s === null || !state.follow || p.animating !== null) return;
      if (p.index >= s.walk.moveStep.length) write(null);
      else if (p.index > 0) write({ net: state.net, move: p.index });
    });

    if (kept === null) return;
    $('continuare-text').textContent = 'Continuați de la mutarea ' + kept.move + '?';
    offer.hidden = false;
    $('continuare-da').addEventListener('click', function () {
      offer.hidden = true;
      entry.put(kept.net, 'progress');
      model.set({ follow: true });
      solve();
      var s = model.get().solution;
      if (s !== null && kept.move <= s.walk.moveStep.length) cube.jumpTo(kept.move);
    });
    $('continuare-nu').addEventListener('click', function () {
      offer.hidden = true;
      write(null);
    });
  }

  root.QaroFollowProgress = { create: create, KEY: KEY };
})(this);
