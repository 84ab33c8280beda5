// Painting the net: the palette, the net of sticker buttons, undo and redo,
// the last sticker filled, and what the core says of the net as it stands
// (stickers per colour, the centres, the pieces no cube has). The palette
// and every colour come from the core's facts.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  var make = root.QaroMake;

  function create(model, core, entry) {
    var facts = model.facts;
    var layout = core.layout();
    var unpainted = facts.net.unpainted;
    var letters = facts.palette.map(function (p) { return p.letter; });

    function buildPalette() {
      var holder = $('paleta');
      facts.palette.forEach(function (p, i) {
        var label = make('label', 'culoare-paleta');
        var input = make('input');
        input.type = 'radio';
        input.name = 'pensula';
        input.value = p.letter;
        input.checked = i === 0;
        var swatch = make('span', 'mostra');
        swatch.setAttribute('data-cod', p.code);
        label.appendChild(input);
        label.appendChild(swatch);
        label.appendChild(document.createTextNode(p.letter + ' – ' + p.word));
        holder.appendChild(label);
      });
    }

    function brush() { return document.querySelector('input[name="pensula"]:checked').value; }

    function letterAt(rows, c) { return rows.charAt((c[0] - 1) * facts.net.columns + c[1] - 1); }

    function withCell(rows, c, letter) {
      var at = (c[0] - 1) * facts.net.columns + c[1] - 1;
      return rows.slice(0, at) + letter + rows.slice(at + 1);
    }

    // Paints with the brush; a sticker that has the brush's colour already
    // goes on to the next colour, and the brush with it.
    function paintCell(c) {
      var rows = model.get().net;
      var letter = brush();
      if (letterAt(rows, c) === letter) {
        letter = letters[(letters.indexOf(letter) + 1) % letters.length];
        document.querySelector('input[name="pensula"][value="' + letter + '"]').checked = true;
      }
      var unsure = model.get().unsure.filter(function (rc) { return rc[0] !== c[0] || rc[1] !== c[1]; });
      entry.put(withCell(rows, c, letter), 'paint', unsure);
      cells.focus(c[0], c[1]);
    }

    // Fills the one unpainted sticker left when the counts leave one colour
    // with eight.
    function fillLast() {
      var state = model.get();
      var open = layout.filter(function (c) { return letterAt(state.net, c) === unpainted; });
      var short = letters.filter(function (l, i) { return state.check.counts[i] === 8; });
      var note = $('completare-nota');
      var cannot = open.length !== 1 || short.length !== 1;
      note.textContent = cannot
        ? 'Completarea merge doar când a rămas un singur pătrățel nepictat și unei culori îi lipsește un pătrățel.' : '';
      note.hidden = !cannot;
      if (!cannot) entry.put(withCell(state.net, open[0], short[0]), 'paint');
    }

    function blank() {
      var rows = model.get().net;
      layout.forEach(function (c) { rows = withCell(rows, c, unpainted); });
      return rows;
    }

    function cellName(c, letter) {
      return 'Rândul ' + c[0] + ', coloana ' + c[1] + (root.QaroNetCells.isCentre(c) ? ' (centru)' : '') + ': ' +
        (letter === unpainted ? 'nepictat' : '„' + letter + '”');
    }

    function drawCheck(check) {
      var counts = $('numarari');
      counts.textContent = '';
      facts.palette.forEach(function (p, i) {
        var item = make('li', check.counts[i] === 9 ? 'gata' : '', p.letter + ': ' + check.counts[i]);
        item.setAttribute('data-cod', p.code);
        counts.appendChild(item);
      });
      if (check.others > 0) counts.appendChild(make('li', 'fara-culoare', 'fără culoare: ' + check.others));
      var centres = $('centre');
      centres.textContent = check.stop === 'centre-la-fel'
        ? 'Centrele nu au șase culori diferite.' : 'Centrele au șase culori diferite.';
      centres.classList.toggle('problema', check.stop === 'centre-la-fel');
      var pieces = $('piese');
      pieces.textContent = '';
      check.pieces.forEach(function (p) {
        var item = make('li', '', 'Piesa din ' + p.place + ' ' + facts.pieces[p.kind] + '.');
        item.setAttribute('data-fel', p.kind);
        pieces.appendChild(item);
      });
    }

    function draw(state) {
      var check = state.check;
      layout.forEach(function (c) {
        var letter = letterAt(state.net, c);
        var node = cells.at(c[0], c[1]);
        node.setAttribute('data-litera', letter);
        node.setAttribute('aria-label', cellName(c, letter));
        node.classList.toggle('nepictat', letter === unpainted);
      });
      cells.paint(function (r, col) {
        return letterAt(state.net, [r, col]) === unpainted ? '' : check.codes.charAt((r - 1) * facts.net.columns + col - 1);
      });
      cells.mark('imposibil', [].concat.apply([], check.pieces.map(function (p) { return p.cells; })));
      cells.mark('nesigur', state.unsure);
      drawCheck(check);
      $('anuleaza-pictare').disabled = state.history.back === 0;
      $('reface-pictare').disabled = state.history.forward === 0;
    }

    buildPalette();
    var cells = root.QaroNetCells.build($('net-pictat'), layout, facts.net, paintCell);
    model.watch(['net', 'check', 'unsure', 'history'], draw);

    $('cub-rezolvat').addEventListener('click', function () {
      entry.put(entry.rowsOf(core.netFromScramble('').net), 'paint');
    });
    // Several hundred random turns: a position drawn from all the
    // reachable ones, not a short scramble.
    $('cub-aleator').addEventListener('click', function () {
      var random = new Uint8Array(800);
      root.crypto.getRandomValues(random);
      entry.put(entry.rowsOf(core.randomNet(core.bytesOf(random))), 'paint');
    });
    $('goleste').addEventListener('click', function () { entry.put(blank(), 'paint'); });
    $('anuleaza-pictare').addEventListener('click', entry.undo);
    $('reface-pictare').addEventListener('click', entry.redo);
    $('completeaza').addEventListener('click', fillLast);
    $('net-pictat').addEventListener('keydown', function (e) {
      if (!(e.ctrlKey || e.metaKey) || e.key.toLowerCase() !== 'z') return;
      e.preventDefault();
      if (e.shiftKey) entry.redo();
      else entry.undo();
    });

    // The empty net, for a text box emptied on purpose.
    return { blank: blank };
  }

  root.QaroNetEditor = { create: create };
})(this);
