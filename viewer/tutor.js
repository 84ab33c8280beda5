// The tutor around the replay: a cube is entered by painting the net, by a
// scramble or as the text of CUBE_IN.TXT, solved by the program compiled to
// WebAssembly, and followed sub-step by sub-step beside the 3D cube, or one
// move at a time with a real cube in hand. Every rule about nets, scrambles,
// pieces and stops is the program's; this script only shows what the core
// answers.
(function (root) {
  'use strict';

  var ROWS = 9;
  var COLS = 12;
  var FRAME = '.';
  var UNPAINTED = '?';
  var CRLF = '\r\n';
  var LETTERS = 'VBRAPG';
  var FRAGMENT = '#net=';
  // The files a run writes, each offered for download when it was written.
  var OUTPUTS = ['Rezolv.txt', 'Rezolv.htm', 'QARO.TMP'];

  var PIECE_PROBLEMS = {
    necunoscuta: 'are culori pe care nicio piesă a cubului nu le are',
    dubla: 'are aceleași culori ca altă piesă (una dintre ele e greșită)',
    oglinda: 'are culorile în ordine de oglindă: pe un cub adevărat nu se poate'
  };
  // The colour of each code of a pos value, for the words that say how to
  // hold the cube.
  var COLOUR_NAMES = { a: 'verde', b: 'albastru', c: 'roșu', d: 'alb', e: 'portocaliu', f: 'galben', g: 'gri' };

  // Builds the tutor on the page's elements around the replay V, with the
  // core's calls.
  function create(core, V) {
    var layout = core.layout();
    var el = {};
    var net = [];
    var solved = null;
    var walk = { steps: [], moveStep: [], firstMove: [] };
    // The sub-step picked from the list, shown while the cube stands at its
    // first move, even though the move played last belongs to the one before.
    var picked = null;
    // The nets before and after each painting stroke.
    var strokes = { back: [], forward: [] };
    // The cell of the painted net that takes the one Tab stop.
    var rovingCell = null;
    // A refused scramble stands for the cube the person meant: nothing is
    // solved until the net is set again.
    var blocked = false;
    var lastShownStep = -1;

    function $(id) { return document.getElementById(id); }

    function make(tag, className, text) {
      var node = document.createElement(tag);
      if (className) node.className = className;
      if (text !== undefined) node.textContent = text;
      return node;
    }

    // ---- the entered net ----------------------------------------------------

    function netBytes() {
      return net.map(function (row) { return row.join('') + CRLF; }).join('');
    }

    function netRows() {
      return net.map(function (row) { return row.join(''); }).join('');
    }

    // Takes nine rows of twelve bytes, as the core reads or makes them. Any
    // change of the net ends the solution of the one before.
    function setNet(rows) {
      var before = net.length ? netRows() : null;
      net = [];
      for (var r = 0; r < ROWS; r++) net.push(rows.substr(r * COLS, COLS).split(''));
      blocked = false;
      el.solve.disabled = false;
      showSmallError(el.solveNote, '');
      if (before !== null && before !== rows) clearSolution();
      layout.forEach(function (c) { el.paintCells[c[0] + ',' + c[1]].classList.remove('nesigur'); });
      showNet();
      solveAhead();
    }

    // The run of the net entered, made while the page waits for the person,
    // so that "Rezolvă" finds it made and its first frame shows the result
    // sooner. A run depends on the net's bytes alone.
    var ahead = { bytes: null, answer: null, waiting: false };
    var whenIdle = root.requestIdleCallback ? root.requestIdleCallback.bind(root) : function (work) { setTimeout(work, 0); };

    function solveAhead() {
      if (ahead.waiting) return;
      ahead.waiting = true;
      whenIdle(function () {
        ahead.waiting = false;
        var bytes = netBytes();
        if (ahead.bytes === bytes) return;
        ahead.answer = core.solve(bytes);
        ahead.bytes = bytes;
      });
    }

    function runOf(bytes) {
      return ahead.bytes === bytes ? ahead.answer : core.solve(bytes);
    }

    // A net read by the scanner, with the cells [row, column] whose colour it
    // is unsure of outlined until they are painted.
    function putScanned(text, unsure) {
      paintNet(rowsOf(text));
      unsure.forEach(function (rc) { el.paintCells[rc[0] + ',' + rc[1]].classList.add('nesigur'); });
    }

    // The nine rows of a net the core made, as the core reads them.
    function rowsOf(text) {
      return core.checkNet(text).grid;
    }

    // A change made by painting, which undo can take back.
    function paintNet(rows) {
      var before = netRows();
      if (before === rows) return;
      strokes.back.push(before);
      strokes.forward = [];
      setNet(rows);
      showHistory();
    }

    function blankRows(fill) {
      var rows = new Array(ROWS * COLS + 1).join(FRAME).split('');
      layout.forEach(function (c) { rows[(c[0] - 1) * COLS + c[1] - 1] = fill; });
      return rows.join('');
    }

    function isCentre(c) {
      return (c[2] === 2) + (c[3] === 2) + (c[4] === 2) === 2;
    }

    // Where a cell stands on a narrow screen: the cross upright, the back
    // drawn under the down face, turned half round.
    function narrowPlace(c) {
      if (c[5] === 2 && c[4] === 3) return [16 - c[0], 16 - c[1]];
      return [c[0], c[1]];
    }

    function buildNet(holder, asButtons) {
      var cells = {};
      layout.forEach(function (c) {
        var node = make(asButtons ? 'button' : 'div', 'celula' + (isCentre(c) ? ' centru' : ''));
        if (asButtons) {
          node.type = 'button';
          node.tabIndex = -1;
          node.addEventListener('click', function () { paintCell(c); });
          node.addEventListener('keydown', function (e) { moveFocus(e, c); });
          node.addEventListener('focus', function () { setRoving(c); });
        }
        node.setAttribute('data-rand', String(c[0]));
        node.setAttribute('data-coloana', String(c[1]));
        var narrow = narrowPlace(c);
        // One parse of the cell's places instead of four property writes:
        // the page builds two nets of 54 cells before it is ready.
        node.style.cssText = '--r:' + c[0] + ';--c:' + c[1] + ';--rn:' + narrow[0] + ';--cn:' + narrow[1];
        holder.appendChild(node);
        cells[c[0] + ',' + c[1]] = node;
      });
      return cells;
    }

    function setRoving(c) {
      if (rovingCell) el.paintCells[rovingCell].tabIndex = -1;
      rovingCell = c[0] + ',' + c[1];
      el.paintCells[rovingCell].tabIndex = 0;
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

    // Paints with the brush; a sticker that has the brush's colour already
    // goes on to the next colour, and the brush with it.
    function paintCell(c) {
      var brush = document.querySelector('input[name="pensula"]:checked');
      var letter = brush.value;
      if (net[c[0] - 1][c[1] - 1] === letter) {
        letter = LETTERS.charAt((LETTERS.indexOf(letter) + 1) % LETTERS.length);
        document.querySelector('input[name="pensula"][value="' + letter + '"]').checked = true;
      }
      var rows = netRows().split('');
      rows[(c[0] - 1) * COLS + c[1] - 1] = letter;
      var unsure = layout.filter(function (d) {
        return (d[0] !== c[0] || d[1] !== c[1]) && el.paintCells[d[0] + ',' + d[1]].classList.contains('nesigur');
      });
      paintNet(rows.join(''));
      unsure.forEach(function (d) { el.paintCells[d[0] + ',' + d[1]].classList.add('nesigur'); });
      el.paintCells[c[0] + ',' + c[1]].focus();
    }

    // Fills the one unpainted sticker left when the counts leave one colour
    // with eight.
    function fillLast() {
      var check = core.checkNet(netBytes());
      var open = layout.filter(function (c) { return net[c[0] - 1][c[1] - 1] === UNPAINTED; });
      var short = [];
      check.counts.forEach(function (n, i) { if (n === 8) short.push(LETTERS.charAt(i)); });
      if (open.length !== 1 || short.length !== 1) {
        showSmallError(el.fillNote, 'Completarea merge doar când a rămas un singur pătrățel nepictat și unei culori îi lipsește un pătrățel.');
        return;
      }
      showSmallError(el.fillNote, '');
      var rows = netRows().split('');
      rows[(open[0][0] - 1) * COLS + open[0][1] - 1] = short[0];
      paintNet(rows.join(''));
    }

    function undo(from, to) {
      if (!from.length) return;
      to.push(netRows());
      setNet(from.pop());
      showHistory();
    }

    function showHistory() {
      $('anuleaza-pictare').disabled = strokes.back.length === 0;
      $('reface-pictare').disabled = strokes.forward.length === 0;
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
      showLink();
    }

    function showCheck(check) {
      el.counts.textContent = '';
      for (var i = 0; i < LETTERS.length; i++) {
        var item = make('li', check.counts[i] === 9 ? 'gata' : '', LETTERS.charAt(i) + ': ' + check.counts[i]);
        item.setAttribute('data-litera', LETTERS.charAt(i));
        el.counts.appendChild(item);
      }
      if (check.others > 0) el.counts.appendChild(make('li', 'fara-culoare', 'fără culoare: ' + check.others));
      el.centres.textContent = check.stop === 'centre-la-fel'
        ? 'Centrele nu au șase culori diferite.'
        : 'Centrele au șase culori diferite.';
      el.centres.classList.toggle('problema', check.stop === 'centre-la-fel');
      el.pieces.textContent = '';
      check.pieces.forEach(function (p) {
        var item = make('li', '', 'Piesa din ' + p.place + ' ' + PIECE_PROBLEMS[p.kind] + '.');
        item.setAttribute('data-fel', p.kind);
        el.pieces.appendChild(item);
        p.cells.forEach(function (rc) { el.paintCells[rc[0] + ',' + rc[1]].classList.add('imposibil'); });
      });
    }

    // ---- the shared link ----------------------------------------------------

    // The net in the address's fragment, each byte that is not a letter,
    // digit, "." or "?" as %XX, so that the link opens the same net.
    function linkFragment() {
      var rows = netRows();
      var out = '';
      for (var i = 0; i < rows.length; i++) {
        var ch = rows.charAt(i);
        out += /[A-Za-z0-9.?]/.test(ch) ? ch : '%' + (0x100 + ch.charCodeAt(0)).toString(16).slice(1).toUpperCase();
      }
      return FRAGMENT + out;
    }

    function showLink() {
      var url = String(location.href).split('#')[0] + linkFragment();
      el.link.value = url;
    }

    // The net of the address the page was opened with, or null.
    function netOfFragment(hash) {
      if (hash.indexOf(FRAGMENT) !== 0) return null;
      var text = hash.slice(FRAGMENT.length);
      var rows = '';
      for (var i = 0; i < text.length; i++) {
        if (text.charAt(i) !== '%') { rows += text.charAt(i); continue; }
        var code = parseInt(text.substr(i + 1, 2), 16);
        if (!/^[0-9A-Fa-f]{2}$/.test(text.substr(i + 1, 2))) return null;
        rows += String.fromCharCode(code);
        i += 2;
      }
      return rows.length === ROWS * COLS && !/[^\x00-\xff]/.test(rows) ? rows : null;
    }

    // ---- scramble and text --------------------------------------------------

    function showSmallError(node, text) {
      node.textContent = text;
      node.hidden = !text;
    }

    function applyScramble() {
      var made = core.netFromScramble(toBytes(el.scramble.value));
      showSmallError(el.scrambleError, made.ok ? '' : made.error);
      if (made.ok) {
        paintNet(rowsOf(made.net));
        return;
      }
      clearSolution();
      blocked = true;
      el.solve.disabled = true;
      showSmallError(el.solveNote, 'Amestecul nu a putut fi citit: corectați-l sau introduceți cubul altfel înainte de „Rezolvă”.');
    }

    // Text typed or pasted goes to the file as UTF-8, as an editor saves it.
    function toBytes(text) {
      return core.bytesOf(new TextEncoder().encode(text));
    }

    function shown(ch) {
      var code = ch.charCodeAt(0);
      if (code === 26) return '␚';
      return code < 32 || code === 127 ? '·' : ch;
    }

    var pendingText = '';

    function showReading(bytes) {
      var read = core.checkNet(bytes).grid;
      var lines = [];
      for (var r = 0; r < ROWS; r++) lines.push(read.substr(r * COLS, COLS).split('').map(shown).join(''));
      el.readGrid.textContent = lines.join('\n');
      el.reading.hidden = false;
      return read;
    }

    // The bytes of a file, read as the program reads them, with what the
    // program would say of them on standard error, and the CR LF form
    // offered when the core finds one that differs.
    function readFileBytes(bytes) {
      pendingText = bytes;
      var diagnosis = core.solve(bytes).diagnosis;
      var made = core.netFromText(bytes);
      el.textNoticeText.textContent = diagnosis;
      el.textNotice.hidden = diagnosis === '';
      $('forma-crlf').hidden = !(made.ok && made.net !== bytes);
      showSmallError(el.textError, '');
      showSmallError(el.textNote, '');
      paintNet(showReading(bytes));
    }

    // The box's text: a browser's text box keeps only LF at the line ends,
    // so its lines are the person's and take CR LF, as a saved file has.
    function readBox() {
      el.askEmpty.hidden = true;
      el.textNotice.hidden = true;
      var text = el.text.value;
      if (text.trim() === '') {
        el.askEmpty.hidden = false;
        return;
      }
      var made = core.netFromText(toBytes(text));
      if (!made.ok) {
        showSmallError(el.textError, made.error);
        showSmallError(el.textNote, '');
        showReading(toBytes(text));
        return;
      }
      showSmallError(el.textError, '');
      showSmallError(el.textNote, 'Rândurile casetei au fost citite cu CR LF la capăt, ca într-un fișier „CUBE_IN.TXT”.');
      paintNet(showReading(made.net));
    }

    function useCrLf() {
      var made = core.netFromText(pendingText);
      showSmallError(el.textError, made.ok ? '' : made.error);
      if (!made.ok) return;
      el.text.value = made.net;
      readFileBytes(made.net);
    }

    function openTextFile(file) {
      if (!file) return;
      file.arrayBuffer().then(function (buffer) {
        var bytes = core.bytesOf(new Uint8Array(buffer));
        el.text.value = bytes;
        readFileBytes(bytes);
      }, function () {
        showSmallError(el.textError, 'Fișierul „' + file.name + '” nu a putut fi citit.');
      });
    }

    // ---- solving and following ----------------------------------------------

    // Input and replay step aside while a solution is followed; one control
    // brings them back.
    function setFollowing(on) {
      document.body.classList.toggle('urmareste', on);
      el.bar.hidden = !on;
      showPreparation(!on);
    }

    function showPreparation(on) {
      el.preparation.hidden = !on;
      el.showInput.setAttribute('aria-expanded', on ? 'true' : 'false');
      el.showInput.textContent = on ? 'Ascundeți intrarea și urmăriți cubul' : 'Schimbați cubul sau alegeți o pagină';
    }

    // The solution and what the page shows of it gone: its sub-steps, its
    // files and its stop.
    function dropSolution() {
      solved = null;
      walk = { steps: [], moveStep: [], firstMove: [] };
      el.explanation.hidden = true;
      el.downloads.hidden = true;
      el.solveError.hidden = true;
    }

    function clearSolution() {
      if (solved === null) return;
      dropSolution();
      V.unload();
      setFollowing(false);
      showSmallError(el.solveNote, 'Cubul s-a schimbat: soluția de dinainte a fost ștearsă. Apăsați „Rezolvă” din nou.');
    }

    function solve() {
      if (blocked) return;
      solved = runOf(netBytes());
      picked = null;
      lastShownStep = -1;
      var steps = solved.steps.filter(function (s) { return s.text.length > 0; });
      walk = { steps: steps, moveStep: [], firstMove: [] };
      steps.forEach(function (step, k) {
        walk.firstMove.push(walk.moveStep.length);
        step.moves.forEach(function () { walk.moveStep.push(k); });
      });
      listSteps();
      showSmallError(el.solveNote, '');
      var page = solved.files['Rezolv.htm'] !== undefined ? V.loadSolved(solved.files['Rezolv.htm']) : null;
      el.solveErrorText.textContent = solved.end === 'fisier' ? solved.console : (page && page.error) || '';
      el.solveMeaning.textContent = solved.meaning;
      el.solveError.hidden = solved.end === 'rezolvat';
      el.downloads.hidden = false;
      OUTPUTS.forEach(function (name) {
        $('descarca-' + name).disabled = solved.files[name] === undefined;
      });
      el.explanation.hidden = steps.length === 0;
      V.markFaulty(solved.faulty || []);
      showHolding(page);
      if (steps.length) showStep(0, null);
      // A run that stopped before its first move leaves a net to mend: the
      // input stays, and the stop is brought into sight under it.
      var follow = walk.moveStep.length > 0 || solved.end === 'rezolvat';
      setFollowing(follow);
      // Focus moves there once the first frame is drawn.
      requestAnimationFrame(function () {
        if (follow) {
          window.scrollTo(0, 0);
          el.work.focus({ preventScroll: true });
        } else {
          el.solveError.scrollIntoView({ block: 'nearest' });
        }
      });
    }

    // How to hold the cube in hand: its front and up centres as entered.
    function showHolding(page) {
      if (!page || !page.ok) {
        el.holding.textContent = '';
        return;
      }
      var front = centreCode(page.pos, 2, 1);
      var up = centreCode(page.pos, 1, 3);
      el.holding.textContent = 'Țineți cubul cu centrul ' + COLOUR_NAMES[front] + ' spre dumneavoastră și centrul ' +
        COLOUR_NAMES[up] + ' în sus, tot timpul; mutările se citesc așa.';
    }

    function centreCode(pos, axis, layer) {
      var n = V.facts.stickers.findIndex(function (s) { return s[5] === axis && s[2 + axis] === layer && isCentre(s); });
      return pos.charAt(n);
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

    // The picked sub-step holds only while the cube stands at its first move.
    function stillPicked(index, animating) {
      return picked !== null && animating === null && index === walk.firstMove[picked];
    }

    // The sub-step shown for a position: the one whose move was played last
    // (or is being played), the first one at the start, the last at the end.
    function stepAt(index, animating) {
      var n = walk.moveStep.length;
      if (stillPicked(index, animating)) return picked;
      if (animating !== null) return walk.moveStep[animating];
      if (index === 0) return n > 0 ? walk.moveStep[0] : walk.steps.length - 1;
      if (index === n) return walk.steps.length - 1;
      return walk.moveStep[index - 1];
    }

    // The move to make next with the cube in hand, or null at the end.
    function nextMove(index) {
      for (var k = 0; k < walk.steps.length; k++) {
        var first = walk.firstMove[k];
        var count = walk.steps[k].moves.length;
        if (index >= first && index < first + count) return { step: k, token: walk.steps[k].moves[index - first][0] };
      }
      return null;
    }

    function showStep(index, animating) {
      if (!stillPicked(index, animating)) picked = null;
      if (walk.steps.length === 0) return;
      var k = stepAt(index, animating);
      var step = walk.steps[k];
      var marked = animating !== null ? animating : index - 1;
      el.stepTitle.textContent = firstSentence(step);
      el.stepText.textContent = '';
      var at = 0;
      step.moves.forEach(function (move, i) {
        var global = walk.firstMove[k] + i;
        el.stepText.appendChild(document.createTextNode(step.text.slice(at, move[1])));
        var turn = V.facts.turns[move[0]];
        var span = make('span', 'mutare-text' + (global === marked ? ' marcata' : ''), turn.notation);
        span.setAttribute('data-mutare', String(global + 1));
        el.stepText.appendChild(span);
        at = move[1] + turn.report.length;
      });
      el.stepText.appendChild(document.createTextNode(step.text.slice(at)));
      scrollStepText(k !== lastShownStep);
      var buttons = el.steps.querySelectorAll('button');
      for (var b = 0; b < buttons.length; b++) {
        buttons[b].classList.toggle('activ', b === k);
        if (b === k) buttons[b].setAttribute('aria-current', 'step');
        else buttons[b].removeAttribute('aria-current');
      }
      if (k !== lastShownStep && step.focus) V.face(step.focus);
      lastShownStep = k;
      V.highlight(step.piece || []);
      highlightNet('evidentiat', step.piece || []);
      showFollow(index, animating);
      announce(index, animating, step);
    }

    // The marked move stays in sight inside the sub-step's text; the text
    // opens at its top for a new sub-step. Read in the next frame, so that
    // no change waits for a layout.
    var scrollPending = null;
    function scrollStepText(newStep) {
      if (scrollPending !== null) {
        scrollPending = scrollPending || newStep;
        return;
      }
      scrollPending = newStep;
      requestAnimationFrame(function () {
        var marked = el.stepText.querySelector('.marcata');
        if (marked) el.stepText.scrollTop = Math.max(0, marked.offsetTop - 40);
        else if (scrollPending) el.stepText.scrollTop = 0;
        scrollPending = null;
      });
    }

    // The follow card: the next move, large, in notation and in words, under
    // the sentence of its sub-step.
    function showFollow(index, animating) {
      var next = nextMove(animating !== null ? animating : index);
      el.follow.hidden = !el.followMode.checked;
      // How to hold the cube is said once, before the first move.
      el.holding.hidden = index > 0 || animating !== null;
      if (!next) {
        el.followSentence.textContent = 'Gata: toate mutările au fost făcute.';
        el.followNotation.textContent = '';
        el.followWords.textContent = '';
        el.followMove.disabled = true;
        return;
      }
      var turn = V.facts.turns[next.token];
      el.followSentence.textContent = firstSentence(walk.steps[next.step]);
      el.followNotation.textContent = turn.notation;
      el.followWords.textContent = turn.words;
      el.followMove.disabled = false;
      el.followMove.setAttribute('aria-label', 'Următoarea mutare: ' + turn.notation + ', ' + turn.words +
        '. Apăsați după ce ați făcut-o.');
    }

    function firstSentence(step) {
      return step.heading ? step.heading.trim() : step.name;
    }

    // Tells a screen reader the move just made and its sub-step.
    function announce(index, animating, step) {
      if (animating !== null) return;
      var text = 'Mutarea ' + index + ' din ' + walk.moveStep.length;
      var last = index > 0 ? nextMove(index - 1) : null;
      if (last) text += ': ' + V.facts.turns[last.token].notation;
      el.announce.textContent = text + '. ' + firstSentence(step);
    }

    function highlightNet(className, cells) {
      layout.forEach(function (c) { el.nowCells[c[0] + ',' + c[1]].classList.remove(className); });
      cells.forEach(function (rc) { el.nowCells[rc[0] + ',' + rc[1]].classList.add(className); });
    }

    function showCurrentNet(codes) {
      V.facts.stickers.forEach(function (s, n) {
        var node = el.nowCells[s[0] + ',' + s[1]];
        if (codes) node.setAttribute('data-cod', codes.charAt(n));
        else node.removeAttribute('data-cod');
      });
    }

    // ---- downloads ----------------------------------------------------------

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

    // ---- start --------------------------------------------------------------

    var ids = {
      solve: 'rezolva', solveNote: 'rezolva-nota', scramble: 'amestec', scrambleError: 'amestec-eroare',
      text: 'text-net', textNotice: 'aviz-text', textNoticeText: 'aviz-text-mesaj', textError: 'text-eroare',
      textNote: 'text-nota', askEmpty: 'intrebare-golire', fillNote: 'completare-nota',
      reading: 'citire', readGrid: 'text-citit', counts: 'numarari', centres: 'centre', pieces: 'piese',
      solveError: 'eroare-rezolvare', solveErrorText: 'eroare-rezolvare-text',
      solveMeaning: 'eroare-rezolvare-sens', downloads: 'descarcari', explanation: 'explicatie',
      steps: 'pasi', stepTitle: 'pas-titlu', stepText: 'pas-text', bar: 'bara-urmarire',
      showInput: 'arata-intrare', preparation: 'pregatire', work: 'lucru', follow: 'urmarire',
      followMode: 'mod-urmarire', followSentence: 'urmarire-fraza', followMove: 'urmarire-mutare',
      followNotation: 'urmarire-notatie', followWords: 'urmarire-cuvinte', holding: 'tinere',
      announce: 'anunt', link: 'legatura'
    };
    Object.keys(ids).forEach(function (key) { el[key] = $(ids[key]); });
    el.paintCells = buildNet($('net-pictat'), true);
    el.nowCells = buildNet($('net-curent'), false);
    setRoving(layout[0]);

    var shared = netOfFragment(String(location.hash));
    setNet(shared !== null ? shared : rowsOf(core.netFromScramble('').net));
    if (location.hash && shared === null) {
      showSmallError(el.solveNote, 'Legătura deschisă nu conține o desfășurată: a rămas cubul rezolvat.');
    }
    showHistory();
    $('cub-rezolvat').addEventListener('click', function () { paintNet(rowsOf(core.netFromScramble('').net)); });
    // Several hundred random turns: a position drawn from all the
    // reachable ones, not a short scramble.
    $('cub-aleator').addEventListener('click', function () {
      var random = new Uint8Array(800);
      window.crypto.getRandomValues(random);
      paintNet(rowsOf(core.randomNet(core.bytesOf(random))));
    });
    $('goleste').addEventListener('click', function () { paintNet(blankRows(UNPAINTED)); });
    $('anuleaza-pictare').addEventListener('click', function () { undo(strokes.back, strokes.forward); });
    $('reface-pictare').addEventListener('click', function () { undo(strokes.forward, strokes.back); });
    $('completeaza').addEventListener('click', fillLast);
    $('net-pictat').addEventListener('keydown', function (e) {
      if (!(e.ctrlKey || e.metaKey) || e.key.toLowerCase() !== 'z') return;
      e.preventDefault();
      if (e.shiftKey) undo(strokes.forward, strokes.back);
      else undo(strokes.back, strokes.forward);
    });
    $('aplica-amestec').addEventListener('click', applyScramble);
    el.scramble.addEventListener('keydown', function (e) { if (e.key === 'Enter') applyScramble(); });
    $('citeste-text').addEventListener('click', readBox);
    $('golire-da').addEventListener('click', function () {
      el.askEmpty.hidden = true;
      paintNet(blankRows(UNPAINTED));
    });
    $('golire-nu').addEventListener('click', function () { el.askEmpty.hidden = true; });
    $('forma-crlf').addEventListener('click', useCrLf);
    $('fisier-net').addEventListener('change', function (e) {
      openTextFile(e.target.files[0]);
      e.target.value = '';
    });
    $('descarca-intrare').addEventListener('click', function () { download('CUBE_IN.TXT', netBytes()); });
    OUTPUTS.forEach(function (name) {
      $('descarca-' + name).addEventListener('click', function () {
        if (solved && solved.files[name] !== undefined) download(name, solved.files[name]);
      });
    });
    $('copiaza-legatura').addEventListener('click', function () {
      window.history.replaceState(null, '', linkFragment());
      el.link.select();
      showSmallError($('legatura-nota'), 'Legătura este în adresa paginii și în caseta de mai sus; copiați-o de acolo.');
    });
    el.solve.addEventListener('click', solve);
    el.showInput.addEventListener('click', function () { showPreparation(el.preparation.hidden); });
    el.followMode.addEventListener('change', function () {
      el.follow.hidden = !el.followMode.checked;
      if (el.followMode.checked) el.followMove.focus();
    });
    el.followMove.addEventListener('click', function () { V.next(); });
    document.addEventListener('keydown', function (e) {
      if (e.key !== ' ' || !el.followMode.checked || el.explanation.hidden) return;
      var target = e.target;
      // A focused control keeps Space, the follow button too: its click is the move.
      if (target && /^(INPUT|TEXTAREA|SELECT|BUTTON)$/.test(target.tagName)) return;
      e.preventDefault();
      V.next();
    });
    watchSwipe(el.follow);
    V.watch(function (index, animating, codes) {
      showStep(index, animating);
      showCurrentNet(codes);
    });
    // A page picked or dropped takes the place of the solution; one that
    // cannot be read has taken the cube away all the same, and its message
    // stands with the input, which comes back into sight with it.
    V.watchLoads(function (ok, fromSolve) {
      if (fromSolve) return;
      dropSolution();
      V.highlight([]);
      V.markFaulty([]);
      highlightNet('evidentiat', []);
      setFollowing(ok);
    });
    el.solve.disabled = blocked;
    var status = $('stare-nucleu');
    status.textContent = 'Programul este gata.';
    status.setAttribute('data-gata', 'da');
    // What the scanner may do to the net.
    return { putNet: putScanned };

    // A swipe to the left on the follow card is the next move.
    function watchSwipe(node) {
      var from = null;
      node.addEventListener('touchstart', function (e) {
        from = e.touches.length === 1 ? { x: e.touches[0].clientX, y: e.touches[0].clientY } : null;
      }, { passive: true });
      node.addEventListener('touchend', function (e) {
        if (!from || !e.changedTouches.length) return;
        var dx = e.changedTouches[0].clientX - from.x;
        var dy = e.changedTouches[0].clientY - from.y;
        from = null;
        if (dx < -40 && Math.abs(dy) < Math.abs(dx)) V.next();
      });
    }
  }

  root.QaroTutor = { create: create };
})(this);
