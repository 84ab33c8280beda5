// "Am greșit o mutare": the page cannot see the real cube, so it asks what
// happened. A turn made instead of the one asked (the asked move's other
// sense first), the move before skipped or made twice: the card then gives
// the turns that mend it and goes on. Not known: the cube is read again,
// painted or scanned as it now is, and solved from there.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  // The turns that put the cube back where the solution expects it before
  // the asked move: the wrong turn undone, the skipped move made, the
  // doubled one undone.
  function mendOf(facts, slip) {
    return slip.kind === 'skipped' ? [slip.token] : [facts.inverse[slip.token]];
  }

  function create(model, follow) {
    var facts = model.facts;
    var el = { open: $('am-gresit'), panel: $('indreptare'), turns: $('indreptare-mutari'), before: $('indreptare-inainte'),
      question: $('indreptare-intrebare'), reread: $('citesc-din-nou') };

    function button(text, onClick) {
      var b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.addEventListener('click', onClick);
      return b;
    }

    // The picker closes; the keys and the focus go back to the move.
    function choose(slip, why) {
      model.set({ mend: { turns: mendOf(facts, slip), at: 0, why: why }, slipAsked: false });
      $('urmarire-mutare').focus({ preventScroll: true });
    }

    function fill(state) {
      var asked = follow.asked();
      el.turns.textContent = '';
      el.before.textContent = '';
      if (!asked || asked.mend) return;
      var notation = facts.turns[asked.token].notation;
      el.question.textContent = 'Ce mutare ați făcut în loc de ' + notation + '?';
      var order = [facts.inverse[asked.token]].concat(Object.keys(facts.turns).filter(function (t) {
        return t !== asked.token && t !== facts.inverse[asked.token];
      }));
      order.forEach(function (token) {
        var turn = facts.turns[token];
        var b = button(turn.notation, function () {
          choose({ kind: 'instead', token: token }, 'Ați făcut ' + turn.notation + ' în loc de ' + notation +
            ': întâi desfaceți-o, apoi faceți ' + notation + '.');
        });
        b.setAttribute('aria-label', turn.notation + ': ' + turn.words);
        b.setAttribute('data-mutare', token);
        el.turns.appendChild(b);
      });
      var p = state.position;
      var last = p.index > 0 ? root.QaroWalk.nextMove(state.solution.walk, p.index - 1) : null;
      if (!last) return;
      var before = facts.turns[last.token].notation;
      el.before.appendChild(button('Am sărit mutarea de dinainte (' + before + ')', function () {
        choose({ kind: 'skipped', token: last.token }, 'Faceți acum mutarea sărită, ' + before + ', apoi ' + notation + '.');
      }));
      el.before.lastChild.setAttribute('data-greseala', 'sarita');
      el.before.appendChild(button('Am făcut de două ori mutarea de dinainte (' + before + ')', function () {
        choose({ kind: 'doubled', token: last.token }, 'Desfaceți mutarea făcută în plus, apoi faceți ' + notation + '.');
      }));
      el.before.lastChild.setAttribute('data-greseala', 'dubla');
    }

    model.watch(['slipAsked', 'solution', 'position', 'mend', 'follow'], function (state) {
      var open = state.slipAsked && state.follow && state.solution !== null && !state.mend;
      el.panel.hidden = !open;
      el.open.setAttribute('aria-expanded', open ? 'true' : 'false');
      el.open.hidden = !state.follow || state.solution === null || !follow.asked();
      if (open) fill(state);
    });
    el.open.addEventListener('click', function () { model.set({ slipAsked: !model.get().slipAsked }); });
    // The cube as it is now, entered again: the next solve goes on from it.
    el.reread.addEventListener('click', function () {
      model.set({ slipAsked: false, rereading: true, preparing: true, notice: 'Introduceți cubul așa cum îl aveți acum în mână, ' +
        'ținut ca până acum (pictați-l sau scanați-l), apoi apăsați „Rezolvă”.' });
      $('pregatire').scrollIntoView({ block: 'start' });
    });
  }

  root.QaroFollowMend = { create: create, mendOf: mendOf };
})(this);
