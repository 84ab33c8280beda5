// The sub-step beside the cube: its first sentence, the report's text with
// the move just made marked, the list of sub-steps (one picked jumps to its
// first move) and, for a screen reader, the move just made. Drawn from the
// solution and the position alone.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  var make = root.QaroMake;

  function create(model) {
    var turns = model.facts.turns;
    var walkOf = root.QaroWalk;
    var el = { explanation: $('explicatie'), title: $('pas-titlu'), text: $('pas-text'), steps: $('pasi'), announce: $('anunt') };
    var lastStep = -1;

    function listSteps(walk) {
      el.steps.textContent = '';
      walk.steps.forEach(function (step, k) {
        var item = make('li');
        var button = make('button', 'pas', step.name + (step.heading ? ' –' + step.heading.replace(/^\s*\S+:/, '') : ''));
        button.type = 'button';
        button.setAttribute('data-pas', step.name);
        button.addEventListener('click', function () { model.set({ picked: k }); });
        item.appendChild(button);
        el.steps.appendChild(item);
      });
    }

    // The marked move stays in sight inside the sub-step's text; the text
    // opens at its top for a new sub-step. Read in the next frame, so that
    // no change waits for a layout.
    var scrollPending = null;
    function scrollText(newStep) {
      if (scrollPending !== null) {
        scrollPending = scrollPending || newStep;
        return;
      }
      scrollPending = newStep;
      requestAnimationFrame(function () {
        var marked = el.text.querySelector('.marcata');
        if (marked) {
          // A line above the marked one stays in sight, and the box starts
          // at a line's top, so that no line shows cut in half.
          var style = getComputedStyle(el.text);
          var line = parseFloat(style.lineHeight);
          var top = parseFloat(style.paddingTop);
          var k = Math.round((marked.offsetTop - top) / line);
          el.text.scrollTop = k > 1 ? top + (k - 1) * line : 0;
        }
        else if (scrollPending) el.text.scrollTop = 0;
        scrollPending = null;
      });
    }

    function drawText(walk, k, marked) {
      var step = walk.steps[k];
      el.title.textContent = walkOf.heading(step);
      el.text.textContent = '';
      var at = 0;
      step.moves.forEach(function (move, i) {
        var global = walk.firstMove[k] + i;
        el.text.appendChild(document.createTextNode(step.text.slice(at, move[1])));
        var turn = turns[move[0]];
        var span = make('span', 'mutare-text' + (global === marked ? ' marcata' : ''), turn.notation);
        span.setAttribute('data-mutare', String(global + 1));
        el.text.appendChild(span);
        at = move[1] + turn.report.length;
      });
      el.text.appendChild(document.createTextNode(step.text.slice(at)));
      scrollText(k !== lastStep);
      var buttons = el.steps.querySelectorAll('button');
      for (var b = 0; b < buttons.length; b++) {
        buttons[b].classList.toggle('activ', b === k);
        if (b === k) buttons[b].setAttribute('aria-current', 'step');
        else buttons[b].removeAttribute('aria-current');
      }
      lastStep = k;
    }

    function announce(walk, p, k) {
      if (p.animating !== null) return;
      var text = 'Mutarea ' + p.index + ' din ' + walk.moveStep.length;
      var last = walkOf.nextMove(walk, p.index - 1);
      if (last) text += ': ' + turns[last.token].notation;
      el.announce.textContent = text + '. ' + walkOf.heading(walk.steps[k]);
    }

    model.watch(['solution'], function (state) {
      var s = state.solution;
      lastStep = -1;
      el.explanation.hidden = s === null || s.walk.steps.length === 0;
      listSteps(s === null ? { steps: [] } : s.walk);
      el.title.textContent = '';
      el.text.textContent = '';
      // What was said of a solution goes with it.
      el.announce.textContent = '';
    });
    model.watch(['solution', 'position', 'picked', 'follow'], function (state) {
      var s = state.solution;
      if (s === null || s.walk.steps.length === 0) return;
      var p = state.position;
      var k = walkOf.stepAt(s.walk, p.index, p.animating, state.picked, state.follow);
      // Following, the move marked is the one the card asks for.
      var marked = p.animating !== null ? p.animating : state.follow && p.index < s.walk.moveStep.length ? p.index : p.index - 1;
      drawText(s.walk, k, marked);
      announce(s.walk, p, k);
    });
  }

  root.QaroStepView = { create: create };
})(this);
