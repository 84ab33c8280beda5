// A scramble typed as moves from the solved cube: the core makes its net,
// or says why it cannot; a refused scramble leaves nothing of the old cube to
// solve, download or link.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function create(model, core, entry) {
    var box = $('amestec');
    var error = $('amestec-eroare');

    function show(text) {
      error.textContent = text;
      error.hidden = !text;
    }

    function apply() {
      // Typed text goes to the core as UTF-8, as an editor saves it.
      var made = core.netFromScramble(core.bytesOf(new TextEncoder().encode(box.value)));
      if (!made.ok) {
        entry.refuse();
        show(made.error);
        return;
      }
      entry.put(entry.rowsOf(made.net), 'scramble');
    }

    // A scramble's refusal speaks of the net it would have made: any new
    // net ends it.
    model.watch(['net'], function () { show(''); });
    $('aplica-amestec').addEventListener('click', apply);
    box.addEventListener('keydown', function (e) { if (e.key === 'Enter') apply(); });
  }

  root.QaroScrambleEntry = { create: create };
})(this);
