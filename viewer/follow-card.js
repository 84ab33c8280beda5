// The follow card, for a person with a real cube in hand: the move to make
// next, large, in notation and in words, under its sub-step's sentence; how
// to hold the cube (before the first move, when the view turns, and on
// demand); the turns that mend a slip while there are some. Advanced by a
// tap, a swipe, Space and the keys a presenter remote or a pedal sends.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  // The move the card asks for at a state: a turn of a mend while one
  // lasts, else the solution's next move; null at the end.
  function askedAt(state) {
    var s = state.solution;
    var p = state.position;
    if (state.mend) return { token: state.mend.turns[state.mend.at], mend: true, step: null };
    var next = root.QaroWalk.nextMove(s.walk, p.animating !== null ? p.animating : p.index);
    return next ? { token: next.token, mend: false, step: next.step } : null;
  }

  // cube: the replay's next, back and jumpTo.
  function create(model, cube) {
    var facts = model.facts;
    var walkOf = root.QaroWalk;
    var el = {
      mode: $('mod-urmarire'), card: $('urmarire'), holding: $('tinere'), turned: $('vedere-intoarsa'),
      sentence: $('urmarire-fraza'), move: $('urmarire-mutare'), notation: $('urmarire-notatie'),
      words: $('urmarire-cuvinte'), ask: $('cum-tin'), mendLine: $('indreptare-fraza'), stood: $('stau-deja')
    };

    function focusStep(walk, index) {
      var k = walkOf.viewStep(walk, index);
      return walk.steps[k] ? walk.steps[k].focus : null;
    }

    function draw(state) {
      var s = state.solution;
      el.card.hidden = !state.follow || s === null || s.walk.steps.length === 0;
      document.body.classList.toggle('cu-cartonas', !el.card.hidden);
      if (el.card.hidden) return;
      var p = state.position;
      var index = p.animating !== null ? p.animating : p.index;
      // The view turns before the move that needs it: said at that move.
      var turned = index > 0 && !state.mend && focusStep(s.walk, index) !== focusStep(s.walk, index - 1);
      el.turned.textContent = turned ? s.answer.hold : '';
      el.turned.hidden = !turned;
      // How to hold the cube in hand, in the colours of its centres as entered.
      el.holding.textContent = s.answer.hold_start;
      el.holding.hidden = !(index === 0 || state.holdAsked) || !s.answer.hold_start;
      el.ask.setAttribute('aria-expanded', state.holdAsked ? 'true' : 'false');
      el.stood.textContent = s.resumed && s.resumed.length && index === 0
        ? 'Stau deja la locul lor: ' + s.resumed.join(', ') + '.' : '';
      el.stood.hidden = !el.stood.textContent;
      el.mendLine.textContent = state.mend ? state.mend.why : '';
      el.mendLine.hidden = !state.mend;
      var asked = askedAt(state);
      if (!asked) {
        el.sentence.textContent = 'Gata: toate mutările au fost făcute.';
        el.notation.textContent = '';
        // The button keeps a name for those who hear the page.
        el.words.textContent = 'Nicio mutare rămasă';
        el.move.disabled = true;
        return;
      }
      var turn = facts.turns[asked.token];
      el.sentence.textContent = asked.mend ? 'Îndreptare ' + (state.mend.at + 1) + ' din ' + state.mend.turns.length
        : walkOf.heading(s.walk.steps[asked.step]);
      el.notation.textContent = turn.notation;
      el.words.textContent = turn.words;
      el.move.disabled = false;
    }

    function next() {
      var state = model.get();
      if (state.mend) {
        var at = state.mend.at + 1;
        model.set({ mend: at < state.mend.turns.length ? { turns: state.mend.turns, at: at, why: state.mend.why } : null });
        return;
      }
      if (askedAt(state)) cube.next();
    }

    function back() {
      var state = model.get();
      if (state.mend) {
        var at = state.mend.at - 1;
        model.set({ mend: at >= 0 ? { turns: state.mend.turns, at: at, why: state.mend.why } : null });
        return;
      }
      if (state.position.animating === null && state.position.index > 0) cube.jumpTo(state.position.index - 1);
    }

    var FORWARD = { ' ': true, PageDown: true, ArrowRight: true, Enter: true };
    var BACKWARD = { PageUp: true, ArrowLeft: true };

    function typing(target) {
      if (!target || !target.tagName) return false;
      if (target.tagName === 'TEXTAREA' || target.tagName === 'SELECT' || target.isContentEditable) return true;
      return target.tagName === 'INPUT' && !/^(checkbox|radio|button)$/.test(target.type);
    }

    function onKey(e) {
      if (el.card.hidden || e.ctrlKey || e.metaKey || e.altKey || typing(e.target)) return;
      var target = e.target && e.target.closest ? e.target : null;
      var arrow = e.key === 'ArrowRight' || e.key === 'ArrowLeft';
      // The cube's view and the lists keep their own arrow keys; a button
      // keeps Enter, for its own click.
      if (arrow && target && target.closest('#scena, [data-roving]')) return;
      if (e.key === 'Enter' && target && target.closest('button, a, label')) return;
      if (FORWARD[e.key]) {
        e.preventDefault();
        next();
      } else if (BACKWARD[e.key]) {
        e.preventDefault();
        back();
      }
    }

    model.watch(['solution', 'position', 'follow', 'mend', 'holdAsked'], draw);
    el.mode.addEventListener('change', function () {
      model.set({ follow: el.mode.checked });
      if (el.mode.checked) el.move.focus({ preventScroll: true });
    });
    model.watch(['follow'], function (state) { el.mode.checked = state.follow; });
    // The move's click is the move done; Space on it comes through the
    // keys above, whose default (the button's click) is prevented.
    el.move.addEventListener('click', next);
    el.ask.addEventListener('click', function () { model.set({ holdAsked: !model.get().holdAsked }); });
    document.addEventListener('keydown', onKey);

    // A swipe to the left on the card is the next move.
    var from = null;
    el.card.addEventListener('touchstart', function (e) {
      from = e.touches.length === 1 ? { x: e.touches[0].clientX, y: e.touches[0].clientY } : null;
    }, { passive: true });
    el.card.addEventListener('touchend', function (e) {
      if (!from || !e.changedTouches.length) return;
      var dx = e.changedTouches[0].clientX - from.x;
      var dy = e.changedTouches[0].clientY - from.y;
      from = null;
      if (dx < -40 && Math.abs(dy) < Math.abs(dx)) next();
    });

    return { asked: function () { return askedAt(model.get()); }, next: next, back: back };
  }

  root.QaroFollowCard = { create: create };
})(this);
