// "Verifică fața": at the end of a sub-step the card can ask for a photo of
// the face it worked (the camera on a phone, or a picture from the disk),
// filling the picture, and compares the scanner's reading of its nine
// stickers with what the page expects there. The reading is the scanner's
// live guess, without the light corrected, so a difference is said as one
// that seems to be, with the way back of "Am greșit o mutare".
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function create(model, core) {
    var facts = model.facts;
    var el = { holder: $('verifica'), input: $('verifica-foto'), result: $('verifica-rezultat') };

    // The sub-step that ends at the position, or null.
    function endedStep(state) {
      var s = state.solution;
      var p = state.position;
      if (s === null || state.mend || p.animating !== null || p.index === 0) return null;
      var walk = s.walk;
      var k = walk.moveStep[p.index - 1];
      return p.index === walk.moveStep.length || walk.moveStep[p.index] !== k ? walk.steps[k] : null;
    }

    // The pos indices of a face's nine stickers, in the order the net draws
    // them (row by row), which is the order of a picture of that face.
    function faceStickers(face) {
      var centre = facts.stickers[facts.centres[face]];
      var axis = centre[5];
      var list = [];
      facts.stickers.forEach(function (s, n) { if (s[5] === axis && s[2 + axis] === centre[2 + axis]) list.push(n); });
      return list.sort(function (a, b) {
        return facts.stickers[a][0] - facts.stickers[b][0] || facts.stickers[a][1] - facts.stickers[b][1];
      });
    }

    function letterOf(code) {
      var p = facts.palette.filter(function (c) { return c.code === code; })[0];
      return p ? p.letter : '';
    }

    function wordOfLetter(letter) {
      var p = facts.palette.filter(function (c) { return c.letter === letter; })[0];
      return p ? p.word : facts.no_colour.word;
    }

    function say(text) {
      el.result.textContent = text;
      el.result.hidden = !text;
    }

    function compare(rgba, side, step, codes) {
      var read = core.scanReadFace(rgba, side, side);
      if (!read.ok) return say('Fotografia nu a putut fi citită.');
      var cells = faceStickers(step.focus);
      var differ = [];
      cells.forEach(function (n, i) {
        var want = letterOf(codes.charAt(n));
        var seen = read.letters.charAt(i);
        if (seen !== want) {
          differ.push('rândul ' + (Math.floor(i / 3) + 1) + ', coloana ' + (i % 3 + 1) + ' (trebuie ' + wordOfLetter(want) +
            ', pare ' + wordOfLetter(seen) + ')');
        }
      });
      if (!differ.length) return say('Totul e bine: fața arată cum trebuie.');
      say('Pătrățele care par să difere: ' + differ.join('; ') + '. Dacă fața chiar diferă, „Am greșit o mutare” arată calea înapoi.');
      model.set({ slipAsked: true });
    }

    function read(file) {
      var state = model.get();
      var step = endedStep(state);
      if (!file || !step) return;
      var codes = state.position.codes;
      root.createImageBitmap(file).then(function (bitmap) {
        // The face fills the picture: its middle square is read.
        var side = Math.min(bitmap.width, bitmap.height);
        var canvas = document.createElement('canvas');
        canvas.width = canvas.height = Math.min(side, 512);
        var context = canvas.getContext('2d', { willReadFrequently: true });
        context.drawImage(bitmap, (bitmap.width - side) / 2, (bitmap.height - side) / 2, side, side, 0, 0, canvas.width, canvas.height);
        compare(context.getImageData(0, 0, canvas.width, canvas.height).data, canvas.width, step, codes);
      }, function () {
        say('Fotografia nu a putut fi citită.');
      });
    }

    model.watch(['solution', 'position', 'mend', 'follow'], function (state) {
      var step = state.follow ? endedStep(state) : null;
      el.holder.hidden = !step || !step.focus;
      say('');
    });
    el.input.addEventListener('change', function (e) {
      read(e.target.files[0]);
      e.target.value = '';
    });
  }

  root.QaroFollowCheck = { create: create };
})(this);
