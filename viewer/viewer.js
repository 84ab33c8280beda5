// Replay of a "Rezolv.htm" page: reads the page the user picks or drops, or
// the one the tutor's solve wrote, shows it on the cube's canvas and plays
// the moves with the seven buttons of the page's legend. The page's
// reading, the order of its stickers and every turn are the core's answers;
// this script plays them. Everything the user reads is Romanian.
(function (root) {
  'use strict';

  var MAX_FILE_BYTES = 5 * 1024 * 1024;
  var View = root.QaroCubeCamera;

  function $(id) { return document.getElementById(id); }

  // Builds the replay on the page's elements; facts are the core's sticker
  // order, turn motions and the cube's frame, core answers the reading and
  // the turning.
  function create(core) {
    var facts = core.replayFacts();
    var el = {};
    var watchers = [];
    var loadWatchers = [];
    var replay = {
      start: null, moves: [], index: 0, state: null, hasError: false,
      mode: 'oprit', pending: 0, running: false, animating: null, epoch: 0, due: 0
    };
    var cube = null;

    var stickerOfCell = {};
    facts.stickers.forEach(function (s, n) { stickerOfCell[s[0] + ',' + s[1]] = n; });

    // The pos indices of the stickers shown in the net cells [[row, column], ...].
    function stickersOf(cells) {
      return (cells || []).map(function (rc) { return stickerOfCell[rc[0] + ',' + rc[1]]; })
        .filter(function (n) { return n !== undefined; });
    }

    function paint(codes) {
      el.cube.setAttribute('data-stare', codes || '');
      cube.setCodes(codes);
    }

    // The arrow of the next (or turning) move, in the sense it turns:
    // against the move's own while it is being undone.
    function showArrow() {
      var at = replay.animating !== null ? replay.animating : replay.index;
      var token = replay.start !== null && at < replay.moves.length ? replay.moves[at] : null;
      el.cube.setAttribute('data-sageata', token || '');
      if (!token) {
        cube.setArrow(null);
        return;
      }
      var motion = facts.turns[token];
      var forward = replay.animating === null || replay.animating >= replay.index;
      cube.setArrow({ axis: motion.axis, layer: motion.layer, sense: forward ? motion.sense : -motion.sense });
    }

    // ---- playing ----------------------------------------------------------

    function duration() {
      return Number(el.speed.value);
    }

    function codesAfter(k) {
      return core.codesAfter(replay.start, replay.moves.slice(0, k).join(''));
    }

    // A move of a series starts when the one before was due to end, not in
    // the frame that showed its end, so that n moves of d ms take n d ms;
    // unless that time is long gone (the page was hidden).
    var CATCH_UP_MS = 100;

    // Turns one quarter turn (backwards when dir is -1), from the time
    // chained to the one before it when given; resolves true when it ran
    // to its end, false when a jump or a new page cancelled it.
    function animate(token, dir, chained) {
      var length = duration();
      var motion = facts.turns[token];
      if (length <= 0) return Promise.resolve(true);
      var now = performance.now();
      var from = chained && now - replay.due < CATCH_UP_MS ? replay.due : now;
      replay.due = from + length;
      return cube.turnLayer({ axis: motion.axis, layer: motion.layer, sense: motion.sense * dir }, length, from);
    }

    function step(dir, chained) {
      var moving = dir > 0 ? replay.index : replay.index - 1;
      replay.animating = moving;
      showProgress();
      return animate(replay.moves[moving], dir, chained).then(function (finished) {
        if (!finished) return;
        replay.index += dir;
        replay.state = codesAfter(replay.index);
        replay.animating = null;
        cube.endTurn();
        paint(replay.state);
        showProgress();
      });
    }

    function nextDirection() {
      if (replay.pending !== 0) {
        var dir = replay.pending > 0 ? 1 : -1;
        replay.pending -= dir;
        return dir;
      }
      if (replay.mode === 'inainte' && replay.index < replay.moves.length) return 1;
      if (replay.mode === 'inapoi' && replay.index > 0) return -1;
      return 0;
    }

    // chained: called as the move before ended.
    function run(chained) {
      if (replay.running) return;
      var dir = nextDirection();
      if (dir === 0) {
        replay.mode = 'oprit';
        showProgress();
        return;
      }
      replay.running = true;
      var epoch = replay.epoch;
      step(dir, chained === true).then(function () {
        if (epoch !== replay.epoch) return;
        replay.running = false;
        run(true);
      });
    }

    // Cancels the turn in progress and every queued one; jumping and
    // unloading both start from here.
    function resetPlayback() {
      replay.epoch++;
      replay.running = false;
      replay.animating = null;
      replay.mode = 'oprit';
      replay.pending = 0;
      cube.endTurn();
    }

    function jumpTo(index) {
      resetPlayback();
      replay.index = index;
      replay.state = codesAfter(index);
      paint(replay.state);
      showProgress();
    }

    // Queues single steps, never past either end of the move list.
    function queueStep(dir) {
      replay.mode = 'oprit';
      var target = replay.index + (replay.animating === null ? 0 : (replay.animating < replay.index ? -1 : 1));
      target += replay.pending + dir;
      if (target < 0 || target > replay.moves.length) return;
      replay.pending += dir;
      run();
    }

    function play(mode) {
      replay.mode = mode;
      replay.pending = 0;
      run();
    }

    var BUTTONS = {
      1: function () { jumpTo(0); },
      2: function () { play('inapoi'); },
      3: function () { queueStep(-1); },
      4: function () { replay.mode = 'oprit'; replay.pending = 0; showProgress(); },
      5: function () { queueStep(1); },
      6: function () { play('inainte'); },
      7: function () { jumpTo(replay.moves.length); }
    };

    // ---- text around the cube ---------------------------------------------

    function showProgress() {
      var n = replay.moves.length;
      var loaded = replay.start !== null;
      el.cube.setAttribute('data-index', String(replay.index));
      el.cube.setAttribute('data-total', String(n));
      var busy = replay.running || replay.mode !== 'oprit';
      el.cube.setAttribute('data-redare', busy ? (replay.mode === 'oprit' ? 'mutare' : replay.mode) : 'oprit');
      el.counter.textContent = loaded ? 'mutarea ' + replay.index + ' din ' + n : 'Nicio pagină încărcată';
      el.where.textContent = loaded ? positionText(n) : '';
      markMoves();
      showArrow();
      watchers.forEach(function (w) { w(replay.index, replay.animating, replay.state); });
      setEnabled(1, loaded && (replay.index > 0 || busy));
      setEnabled(2, loaded && replay.index > 0);
      setEnabled(3, loaded && replay.index > 0);
      setEnabled(4, loaded && busy);
      setEnabled(5, loaded && replay.index < n);
      setEnabled(6, loaded && replay.index < n);
      setEnabled(7, loaded && (replay.index < n || busy));
    }

    function positionText(n) {
      if (replay.index === 0) return n === 0 ? 'Poziția de start; pagina nu conține nicio mutare.' : 'Poziția de start';
      if (replay.index === n) return replay.hasError ? 'Poziția în care programul s-a oprit' : 'Poziția finală';
      return '';
    }

    function setEnabled(n, on) {
      $('buton' + n).disabled = !on;
    }

    // What the move list shows marked: the moves before done, the current
    // and the turning one. A step changes a few items of a list that can
    // hold hundreds, so only those are touched.
    var marked = { done: 0, current: -1, turning: -1 };

    function markMoves() {
      var items = el.moves.children;
      var current = replay.animating === null ? replay.index - 1 : -1;
      var turning = replay.animating === null ? -1 : replay.animating;
      for (var i = Math.min(marked.done, replay.index); i < Math.max(marked.done, replay.index); i++) {
        items[i].classList.toggle('facuta', i < replay.index);
      }
      markOne(items, 'curenta', marked.current, current);
      markOne(items, 'in-curs', marked.turning, turning);
      marked = { done: replay.index, current: current, turning: turning };
      scrollList();
    }

    function markOne(items, className, from, to) {
      if (from === to) return;
      if (items[from]) items[from].classList.remove(className);
      if (items[to]) items[to].classList.add(className);
    }

    // Only the list scrolls, so that the page stays where the person reads,
    // and only in the next frame, so that no change waits for a layout.
    var scrollPending = false;
    function scrollList() {
      if (scrollPending) return;
      scrollPending = true;
      requestAnimationFrame(function () {
        scrollPending = false;
        var items = el.moves.children;
        var current = items[replay.animating !== null ? replay.animating : replay.index - 1];
        var shown = current && current.firstChild;
        if (!shown) return;
        var top = shown.offsetTop;
        if (top < el.moves.scrollTop || top + shown.offsetHeight > el.moves.scrollTop + el.moves.clientHeight) {
          el.moves.scrollTop = Math.max(0, top - el.moves.clientHeight / 2);
        }
      });
    }

    function listMoves(moves) {
      el.moves.textContent = '';
      marked = { done: 0, current: -1, turning: -1 };
      var list = document.createDocumentFragment();
      moves.forEach(function (token, i) {
        var item = document.createElement('li');
        var button = document.createElement('button');
        button.type = 'button';
        button.textContent = facts.turns[token].notation;
        button.setAttribute('aria-label', 'Mutarea ' + (i + 1) + ', ' + facts.turns[token].notation +
          ': salt la poziția de după ea');
        item.setAttribute('data-mutare', token);
        button.setAttribute('data-dupa', String(i + 1));
        item.appendChild(button);
        list.appendChild(item);
      });
      el.moves.appendChild(list);
    }

    function showProblem(text) {
      el.problem.textContent = text;
      el.problem.hidden = !text;
    }

    function showError(text) {
      el.errorText.textContent = text || '';
      el.error.hidden = !text;
    }

    // ---- loading ----------------------------------------------------------

    // Takes the page away; quietly when another takes its place at once.
    function unload(quietly) {
      resetPlayback();
      replay.start = null;
      replay.state = null;
      replay.moves = [];
      replay.index = 0;
      listMoves([]);
      if (quietly === true) return;
      paint(null);
      showError('');
      showProgress();
    }

    // Loads the bytes of a page; fromSolve tells the watchers that the
    // tutor's own solve wrote it.
    // page: the reading of bytes when it is already made.
    function loadBytes(bytes, fromSolve, page) {
      page = page || core.readPage(bytes);
      unload(page.ok);
      loadWatchers.forEach(function (w) { w(page.ok, fromSolve === true); });
      if (!page.ok) {
        showProblem(page.problem);
        return page;
      }
      showProblem('');
      replay.start = page.pos;
      replay.moves = page.moves;
      replay.hasError = page.error !== null;
      listMoves(page.moves);
      // The tutor says a stop of its own solve, with what it means.
      showError(fromSolve === true ? '' : page.error);
      jumpTo(0);
      return page;
    }

    function loadFile(file) {
      if (!file) return;
      el.fileName.textContent = file.name;
      if (file.size > MAX_FILE_BYTES) {
        refuseFile('Fișierul „' + file.name + '” este prea mare pentru o pagină „' + facts.files.page + '” (peste 5 MB).');
        return;
      }
      file.arrayBuffer().then(function (buffer) {
        loadBytes(core.bytesOf(new Uint8Array(buffer)), false);
      }, function () {
        refuseFile('Fișierul „' + file.name + '” nu a putut fi citit.');
      });
    }

    // A file that gives no page takes the cube away as a page that cannot
    // be read does, and its watchers hear of it alike.
    function refuseFile(problem) {
      unload();
      loadWatchers.forEach(function (w) { w(false, false); });
      showProblem(problem);
    }

    // ---- input ------------------------------------------------------------

    function watchDrops() {
      var zone = el.picker;
      document.addEventListener('dragover', function (e) {
        e.preventDefault();
        zone.classList.add('peste');
      });
      document.addEventListener('dragleave', function (e) {
        if (e.relatedTarget === null) zone.classList.remove('peste');
      });
      document.addEventListener('drop', function (e) {
        e.preventDefault();
        zone.classList.remove('peste');
        if (e.dataTransfer && e.dataTransfer.files.length) loadFile(e.dataTransfer.files[0]);
      });
    }

    el.cube = $('cub');
    el.scene = $('scena');
    el.moves = $('mutari');
    el.counter = $('contor');
    el.where = $('pozitie');
    el.problem = $('mesaj');
    el.error = $('eroare');
    el.errorText = $('eroare-text');
    el.picker = $('alegere');
    el.fileName = $('nume-fisier');
    el.speed = $('durata');
    el.fallback = $('cub-simplu');
    cube = root.QaroCubeCanvas.create(facts, el.cube, { back: $('spate'), front: $('fata-vazuta') }, function (view) {
      el.cube.setAttribute('data-vedere', Math.round(view.x) + ',' + Math.round(view.y));
    });
    el.fallback.hidden = cube.animates;
    unload();
    // One listener for the whole move list: a move jumps to the position after it.
    el.moves.addEventListener('click', function (e) {
      var button = e.target.closest('button[data-dupa]');
      if (button) jumpTo(Number(button.getAttribute('data-dupa')));
    });
    Object.keys(BUTTONS).forEach(function (n) {
      $('buton' + n).addEventListener('click', BUTTONS[n]);
    });
    $('fisier').addEventListener('change', function (e) {
      loadFile(e.target.files[0]);
      e.target.value = '';
    });
    el.speed.addEventListener('input', function () {
      $('durata-valoare').textContent = el.speed.value + ' ms';
    });
    $('vedere-initiala').addEventListener('click', function () { cube.turnView(View.START_VIEW, true); });
    watchDrops();
    root.QaroCubePointer.watch(el.scene, cube.nudgeView);

    return {
      // Loads the bytes of a Rezolv.htm page that a solve just wrote, with
      // the core's reading of it when made already; gives that reading.
      loadSolved: function (bytes, page) { return loadBytes(bytes, true, page); },
      // Shows the position after the first index moves.
      jumpTo: jumpTo,
      // Takes the page away: no cube, no moves.
      unload: function () { unload(); },
      // Shows a cube while no page is loaded (the cube entered, before it
      // is solved), by the 54 codes of a pos value.
      show: function (codes) { if (replay.state === null) paint(codes); },
      // Told of every change of the position shown: (index, animating, codes).
      watch: function (watcher) { watchers.push(watcher); },
      // Told when a page is loaded: (read as a page, written by the tutor's solve).
      watchLoads: function (watcher) { loadWatchers.push(watcher); },
      // Turns the view to face the face letter ("F", "B", ...).
      face: function (letter) {
        var view = View.viewOfFace(facts, letter);
        if (view) cube.turnView(view, true);
      },
      // Marks the piece being placed where it is now, by net cells, and
      // lighter its home when it is elsewhere (homeCells, optional).
      highlight: function (cells, homeCells) {
        cube.setMarks('now', stickersOf(cells));
        cube.setMarks('home', stickersOf(homeCells));
      },
      // Marks the pieces that cannot be finished, by net cells.
      markFaulty: function (cells) { cube.setMarks('faulty', stickersOf(cells)); },
      // Steps one move forward, as button 5 does.
      next: function () { queueStep(1); },
      facts: facts
    };
  }

  root.QaroViewer = { create: create };
})(this);
