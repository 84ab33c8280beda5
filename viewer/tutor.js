// The tutor around the replay: a cube is entered by painting the net, by a
// scramble or as the text of CUBE_IN.TXT, solved by the program compiled to
// WebAssembly, and followed sub-step by sub-step beside the 3D cube. Every
// rule about nets, scrambles and pieces is the program's; this script only
// shows what the core answers.
(function () {
  'use strict';

  var Q = window.QaroCube;
  var V = window.QaroViewer;
  var ROWS = 9;
  var COLS = 12;
  var FRAME = '.';
  var UNPAINTED = '?';
  var CRLF = '\r\n';

  var PIECE_PROBLEMS = {
    necunoscuta: 'are culori pe care nicio piesă a cubului nu le are',
    dubla: 'are aceleași culori ca altă piesă (una dintre ele e greșită)',
    oglinda: 'are culorile în ordine de oglindă: pe un cub adevărat nu se poate'
  };

  var core = null;
  var layout = [];
  var el = {};
  var net = [];
  var solved = null;
  var walk = { steps: [], moveStep: [], firstMove: [] };
  // The sub-step picked from the list, shown while the cube stands at its
  // first move, even though the move played last belongs to the one before.
  var picked = null;

  function $(id) { return document.getElementById(id); }

  function make(tag, className, text) {
    var node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  }

  // ---- the entered net ------------------------------------------------------

  function netBytes() {
    return net.map(function (row) { return row.join('') + CRLF; }).join('');
  }

  // Takes nine rows of twelve bytes, as the core reads or makes them.
  function setNet(rows) {
    net = [];
    for (var r = 0; r < ROWS; r++) net.push(rows.substr(r * COLS, COLS).split(''));
    layout.forEach(function (c) { el.paintCells[c[0] + ',' + c[1]].classList.remove('nesigur'); });
    showNet();
  }

  // A net read by the scanner, with the cells [row, column] whose colour it
  // is unsure of outlined until they are painted.
  function putScanned(text, unsure) {
    setNetText(text);
    unsure.forEach(function (rc) { el.paintCells[rc[0] + ',' + rc[1]].classList.add('nesigur'); });
  }

  function setNetText(text) {
    setNet(text.split(CRLF).join(''));
  }

  function blankNet(fill) {
    var rows = new Array(ROWS * COLS + 1).join(FRAME).split('');
    layout.forEach(function (c) { rows[(c[0] - 1) * COLS + c[1] - 1] = fill; });
    setNet(rows.join(''));
  }

  function isCentre(c) {
    return (c[2] === 2) + (c[3] === 2) + (c[4] === 2) === 2;
  }

  function buildNet(holder, asButtons) {
    var cells = {};
    holder.style.setProperty('--coloane', COLS);
    layout.forEach(function (c) {
      var node = make(asButtons ? 'button' : 'div', 'celula' + (isCentre(c) ? ' centru' : ''));
      if (asButtons) {
        node.type = 'button';
        node.addEventListener('click', function () { paintCell(c); });
        node.addEventListener('keydown', function (e) { moveFocus(e, c); });
      }
      node.setAttribute('data-rand', String(c[0]));
      node.setAttribute('data-coloana', String(c[1]));
      node.style.gridRow = String(c[0]);
      node.style.gridColumn = String(c[1]);
      holder.appendChild(node);
      cells[c[0] + ',' + c[1]] = node;
    });
    return cells;
  }

  var ARROWS = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };

  // The arrow keys walk the net from sticker to sticker, over the gaps.
  function moveFocus(e, c) {
    var step = ARROWS[e.key];
    if (!step) return;
    e.preventDefault();
    for (var r = c[0] + step[0], col = c[1] + step[1]; r >= 1 && r <= ROWS && col >= 1 && col <= COLS;
      r += step[0], col += step[1]) {
      var next = el.paintCells[r + ',' + col];
      if (next) {
        next.focus();
        return;
      }
    }
  }

  function paintCell(c) {
    var brush = document.querySelector('input[name="pensula"]:checked');
    net[c[0] - 1][c[1] - 1] = brush.value;
    el.paintCells[c[0] + ',' + c[1]].classList.remove('nesigur');
    showNet();
    el.paintCells[c[0] + ',' + c[1]].focus();
  }

  function cellName(c, letter) {
    return 'Rândul ' + c[0] + ', coloana ' + c[1] + (isCentre(c) ? ' (centru)' : '') + ': ' +
      (letter === UNPAINTED ? 'nepictat' : '„' + letter + '”');
  }

  function showNet() {
    layout.forEach(function (c) {
      var letter = net[c[0] - 1][c[1] - 1];
      var node = el.paintCells[c[0] + ',' + c[1]];
      node.setAttribute('data-litera', letter);
      node.setAttribute('aria-label', cellName(c, letter));
      node.classList.remove('imposibil');
    });
    showCheck(core.checkNet(netBytes()));
  }

  function showCheck(check) {
    el.counts.textContent = '';
    var letters = document.querySelectorAll('input[name="pensula"]');
    for (var i = 0; i < letters.length; i++) {
      var item = make('li', check.counts[i] === 9 ? 'gata' : '', letters[i].value + ': ' + check.counts[i]);
      item.setAttribute('data-litera', letters[i].value);
      el.counts.appendChild(item);
    }
    if (check.others > 0) el.counts.appendChild(make('li', 'fara-culoare', 'fără culoare: ' + check.others));
    el.centres.textContent = check.stop === 'centre-la-fel'
      ? 'Centrele nu au șase culori diferite.'
      : 'Centrele au șase culori diferite.';
    el.centres.classList.toggle('problema', check.stop === 'centre-la-fel');
    el.pieces.textContent = '';
    check.pieces.forEach(function (p) {
      el.pieces.appendChild(make('li', '', 'Piesa din ' + p.place + ' ' + PIECE_PROBLEMS[p.kind] + '.'));
      p.cells.forEach(function (rc) { el.paintCells[rc[0] + ',' + rc[1]].classList.add('imposibil'); });
    });
    if (check.others === 0 && check.stop === 'nu-e-cub' && check.pieces.length === 0) {
      el.pieces.appendChild(make('li', '', 'Un colț are culorile în ordine de oglindă: pe un cub adevărat nu se poate.'));
    }
  }

  // ---- scramble and text ------------------------------------------------------

  function showSmallError(node, text) {
    node.textContent = text;
    node.hidden = !text;
  }

  function applyScramble() {
    var made = core.netFromScramble(toBytes(el.scramble.value));
    showSmallError(el.scrambleError, made.ok ? '' : made.error);
    if (made.ok) setNetText(made.net);
  }

  // Text typed or pasted goes to the file as UTF-8, as an editor saves it.
  function toBytes(text) {
    var bytes = new TextEncoder().encode(text);
    var out = '';
    for (var i = 0; i < bytes.length; i++) out += String.fromCharCode(bytes[i]);
    return out;
  }

  function shown(ch) {
    var code = ch.charCodeAt(0);
    if (code === 26) return '␚';
    return code < 32 || code === 127 ? '·' : ch;
  }

  var pendingText = '';

  function readText(bytes) {
    pendingText = bytes;
    var read = core.checkNet(bytes).grid;
    var lines = [];
    for (var r = 0; r < ROWS; r++) lines.push(read.substr(r * COLS, COLS).split('').map(shown).join(''));
    el.readGrid.textContent = lines.join('\n');
    el.reading.hidden = false;
    var notes = [];
    if (bytes.substr(0, 3) === '\u00ef\u00bb\u00bf') {
      notes.push('Fișierul începe cu un marcaj UTF-8 (BOM), pe care programul îl citește ca trei caractere ale primului rând.');
    }
    if (/(^|[^\r])\n/.test(bytes)) {
      notes.push('Rândurile se termină doar cu LF; programul cere CR LF la capătul fiecărui rând, altfel citește tot textul ca un singur rând.');
    }
    el.textNoticeText.textContent = notes.join(' ');
    el.textNotice.hidden = notes.length === 0;
    showSmallError(el.textError, '');
    setNet(read);
  }

  function useCrLf() {
    var made = core.netFromText(pendingText);
    showSmallError(el.textError, made.ok ? '' : made.error);
    if (!made.ok) return;
    el.text.value = made.net;
    readText(made.net);
  }

  function openTextFile(file) {
    if (!file) return;
    file.arrayBuffer().then(function (buffer) {
      var view = new Uint8Array(buffer);
      var bytes = '';
      for (var i = 0; i < view.length; i++) bytes += String.fromCharCode(view[i]);
      el.text.value = bytes;
      readText(bytes);
    }, function () {
      showSmallError(el.textError, 'Fișierul „' + file.name + '” nu a putut fi citit.');
    });
  }

  // ---- solving and following ------------------------------------------------

  function solve() {
    solved = core.solve(netBytes());
    picked = null;
    var steps = solved.steps.filter(function (s) { return s.text.length > 0; });
    walk = { steps: steps, moveStep: [], firstMove: [] };
    steps.forEach(function (step, k) {
      walk.firstMove.push(walk.moveStep.length);
      step.moves.forEach(function () { walk.moveStep.push(k); });
    });
    listSteps();
    el.solveErrorText.textContent = solved.end === 'fisier' ? solved.console : Q.htmlToText(solved.message);
    el.solveMeaning.textContent = solved.meaning;
    el.solveError.hidden = solved.end === 'rezolvat';
    el.downloads.hidden = false;
    ['Rezolv.txt', 'Rezolv.htm', 'QARO.TMP'].forEach(function (name) {
      $('descarca-' + name).disabled = solved.files[name] === undefined;
    });
    el.explanation.hidden = steps.length === 0;
    if (solved.files['Rezolv.htm'] !== undefined) V.loadSolved(solved.files['Rezolv.htm']);
  }

  function listSteps() {
    el.steps.textContent = '';
    walk.steps.forEach(function (step, k) {
      var item = make('li');
      var button = make('button', 'pas', step.name + (step.heading ? ' –' + step.heading.replace(/^\s*\S+:/, '') : ''));
      button.type = 'button';
      button.setAttribute('data-pas', step.name);
      button.addEventListener('click', function () {
        picked = k;
        V.jumpTo(walk.firstMove[k]);
      });
      item.appendChild(button);
      el.steps.appendChild(item);
    });
  }

  // The sub-step shown for a position: the one whose move was played last
  // (or is being played), the first one at the start, the last at the end.
  function stepAt(index, animating) {
    var n = walk.moveStep.length;
    if (picked !== null && animating === null && index === walk.firstMove[picked]) return picked;
    picked = null;
    if (animating !== null) return walk.moveStep[animating];
    if (index === 0) return n > 0 ? walk.moveStep[0] : walk.steps.length - 1;
    if (index === n) return walk.steps.length - 1;
    return walk.moveStep[index - 1];
  }

  function showStep(index, animating) {
    if (walk.steps.length === 0) return;
    var k = stepAt(index, animating);
    var step = walk.steps[k];
    var marked = animating !== null ? animating : index - 1;
    el.stepTitle.textContent = step.heading ? step.heading.trim() : step.name;
    el.stepText.textContent = '';
    var at = 0;
    step.moves.forEach(function (move, i) {
      var global = walk.firstMove[k] + i;
      el.stepText.appendChild(document.createTextNode(step.text.slice(at, move[1])));
      var span = make('span', 'mutare-text' + (global === marked ? ' marcata' : ''), step.text.substr(move[1], 2).trim());
      span.setAttribute('data-mutare', String(global + 1));
      el.stepText.appendChild(span);
      at = move[1] + span.textContent.length;
    });
    el.stepText.appendChild(document.createTextNode(step.text.slice(at)));
    var buttons = el.steps.querySelectorAll('button');
    for (var b = 0; b < buttons.length; b++) {
      buttons[b].classList.toggle('activ', b === k);
      if (b === k) buttons[b].setAttribute('aria-current', 'step');
      else buttons[b].removeAttribute('aria-current');
    }
  }

  function showCurrentNet(state) {
    layout.forEach(function (c) {
      var node = el.nowCells[c[0] + ',' + c[1]];
      if (state) node.setAttribute('data-cod', Q.sticker(state, [c[2], c[3], c[4]], c[5]));
      else node.removeAttribute('data-cod');
    });
  }

  // ---- downloads ------------------------------------------------------------

  function download(name, bytes) {
    var data = new Uint8Array(bytes.length);
    for (var i = 0; i < bytes.length; i++) data[i] = bytes.charCodeAt(i);
    var url = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    var link = make('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 0);
  }

  // ---- start ----------------------------------------------------------------

  function start(bridge) {
    core = bridge;
    layout = core.layout();
    var ids = {
      solve: 'rezolva', scramble: 'amestec', scrambleError: 'amestec-eroare', text: 'text-net',
      textNotice: 'aviz-text', textNoticeText: 'aviz-text-mesaj', textError: 'text-eroare',
      reading: 'citire', readGrid: 'text-citit', counts: 'numarari', centres: 'centre', pieces: 'piese',
      solveError: 'eroare-rezolvare', solveErrorText: 'eroare-rezolvare-text',
      solveMeaning: 'eroare-rezolvare-sens', downloads: 'descarcari', explanation: 'explicatie',
      steps: 'pasi', stepTitle: 'pas-titlu', stepText: 'pas-text'
    };
    Object.keys(ids).forEach(function (key) { el[key] = $(ids[key]); });
    el.paintCells = buildNet($('net-pictat'), true);
    el.nowCells = buildNet($('net-curent'), false);

    setNetText(core.netFromScramble('').net);
    $('cub-rezolvat').addEventListener('click', function () { setNetText(core.netFromScramble('').net); });
    $('goleste').addEventListener('click', function () { blankNet(UNPAINTED); });
    $('aplica-amestec').addEventListener('click', applyScramble);
    el.scramble.addEventListener('keydown', function (e) { if (e.key === 'Enter') applyScramble(); });
    $('citeste-text').addEventListener('click', function () { readText(toBytes(el.text.value)); });
    $('forma-crlf').addEventListener('click', useCrLf);
    $('fisier-net').addEventListener('change', function (e) {
      openTextFile(e.target.files[0]);
      e.target.value = '';
    });
    $('descarca-intrare').addEventListener('click', function () { download('CUBE_IN.TXT', netBytes()); });
    ['Rezolv.txt', 'Rezolv.htm', 'QARO.TMP'].forEach(function (name) {
      $('descarca-' + name).addEventListener('click', function () { download(name, solved.files[name]); });
    });
    el.solve.addEventListener('click', solve);
    V.watch(function (index, animating, state) {
      showStep(index, animating);
      showCurrentNet(state);
    });
    V.watchLoads(function (fromSolve) {
      if (fromSolve) return;
      walk = { steps: [], moveStep: [], firstMove: [] };
      el.explanation.hidden = true;
      el.downloads.hidden = true;
      el.solveError.hidden = true;
      solved = null;
    });
    window.QaroScanner.create(core, { putNet: putScanned });
    el.solve.disabled = false;
    var status = $('stare-nucleu');
    status.textContent = 'Programul este gata.';
    status.setAttribute('data-gata', 'da');
  }

  window.QaroBridge.start(window.QaroCore).then(start, function (e) {
    $('stare-nucleu').textContent = 'Programul nu a putut porni în acest browser: ' + e;
  });
})();
