// Replay of a "Rezolv.htm" page: reads the page the user picks or drops, or
// the one the tutor's solve wrote, draws the cube with CSS 3D transforms and
// plays the moves with the seven buttons of the page's legend. The page's
// reading, the order of its stickers and every turn are the core's answers;
// this script draws and animates them. Everything the user reads is Romanian.
(function (root) {
  'use strict';

  var MAX_FILE_BYTES = 5 * 1024 * 1024;
  var START_VIEW = { x: -28, y: -36 };
  // The view that shows a face being worked, with the up face and a side:
  // the start view for the front, turned half round for the back.
  var FACE_VIEWS = {
    F: START_VIEW, B: { x: -28, y: 144 }, R: { x: -28, y: -60 }, L: { x: -28, y: 60 },
    U: { x: -60, y: -36 }, D: { x: 50, y: -36 }
  };
  var VIEW_KEYS = { ArrowLeft: [0, -15], ArrowRight: [0, 15], ArrowUp: [15, 0], ArrowDown: [-15, 0] };
  // Screen sides of a cubie for each cube axis: [side at coordinate 1, side at 3].
  var SIDES = [['L', 'R'], ['D', 'U'], ['F', 'B']];

  function $(id) { return document.getElementById(id); }

  function cssNumber(v) {
    return (Math.abs(v) < 1e-9 ? 0 : v).toFixed(6);
  }

  // Column-major 4x4 matrix (for CSS matrix3d) of the fraction t of a turn's
  // quarter, in screen axes: x to the right, y down, z towards the viewer,
  // i.e. the cube's y and z reversed. A positive sense turns the axis after
  // the turn's axis towards the one after that.
  function screenTurnMatrix(motion, t) {
    var angle = motion.sense * t * Math.PI / 2;
    var c = Math.cos(angle);
    var s = Math.sin(angle);
    var i = (motion.axis + 1) % 3;
    var j = (motion.axis + 2) % 3;
    var cube = [[1, 0, 0], [0, 1, 0], [0, 0, 1]];
    cube[i][i] = c; cube[j][i] = s;
    cube[i][j] = -s; cube[j][j] = c;
    var flip = [1, -1, -1];
    var out = [];
    for (var col = 0; col < 3; col++) {
      for (var row = 0; row < 3; row++) out.push(cube[row][col] * flip[row] * flip[col]);
      out.push(0);
    }
    return out.concat([0, 0, 0, 1]);
  }

  // Builds the replay on the page's elements; facts are the core's sticker
  // order and turn motions, core answers the reading and the turning.
  function create(core) {
    var facts = core.replayFacts();
    var el = {};
    var cubies = [];
    // Sticker index in a pos value of each cubie facet, by "x,y,z,axis".
    var stickerAt = {};
    facts.stickers.forEach(function (s, n) { stickerAt[s.slice(2).join(',')] = n; });
    var watchers = [];
    var loadWatchers = [];
    var view = { x: START_VIEW.x, y: START_VIEW.y };
    var replay = {
      start: null, moves: [], index: 0, state: null, hasError: false,
      mode: 'oprit', pending: 0, running: false, animating: null, epoch: 0
    };

    // ---- drawing ----------------------------------------------------------

    function buildCube() {
      for (var x = 1; x <= 3; x++)
        for (var y = 1; y <= 3; y++)
          for (var z = 1; z <= 3; z++) {
            var node = document.createElement('div');
            node.className = 'cubie';
            node.setAttribute('data-poz', '' + x + y + z);
            var faces = {};
            [].concat.apply([], SIDES).forEach(function (side) {
              var face = document.createElement('div');
              face.className = 'fata fata-' + side;
              node.appendChild(face);
              faces[side] = face;
            });
            el.cube.appendChild(node);
            cubies.push({ pos: [x, y, z], node: node, faces: faces, offset: offsetOf([x, y, z]) });
          }
    }

    function paint(codes) {
      cubies.forEach(function (cubie) {
        for (var axis = 0; axis < 3; axis++) {
          var coord = cubie.pos[axis];
          SIDES[axis].forEach(function (side) { cubie.faces[side].removeAttribute('data-cod'); });
          if (coord === 2) continue;
          var code = codes ? codes.charAt(stickerAt[cubie.pos.join(',') + ',' + axis]) : 'g';
          cubie.faces[SIDES[axis][coord === 1 ? 0 : 1]].setAttribute('data-cod', code);
        }
      });
      el.cube.setAttribute('data-stare', codes || '');
      paintBack(codes);
    }

    function offsetOf(p) {
      return 'translate3d(calc(var(--latura) * ' + (p[0] - 2) + '),calc(var(--latura) * ' +
        (2 - p[1]) + '),calc(var(--latura) * ' + (2 - p[2]) + '))';
    }

    // Puts every cubie in its place, the turning layer at the fraction t of
    // its turn; while a turn runs only that layer's nine cubies change, each
    // by one matrix in pixels (side: a cubie's side), so that a frame parses
    // no calc() and resolves no variable.
    function place(motion, t, side) {
      var turn = motion ? screenTurnMatrix(motion, t) : null;
      cubies.forEach(function (cubie) {
        var turning = motion && cubie.pos[motion.axis] === motion.layer;
        if (motion && !turning) return;
        cubie.node.style.transform = turning ? 'matrix3d(' + turnedInPlace(turn, cubie.pos, side).map(cssNumber).join(',') + ')'
          : cubie.offset;
      });
    }

    // The turn after the move of a cubie from the centre to its place: the
    // turn's matrix with the turned offset as its translation.
    function turnedInPlace(turn, p, side) {
      var offset = [(p[0] - 2) * side, (2 - p[1]) * side, (2 - p[2]) * side];
      var out = turn.slice();
      for (var row = 0; row < 3; row++) {
        out[12 + row] = turn[row] * offset[0] + turn[4 + row] * offset[1] + turn[8 + row] * offset[2];
      }
      return out;
    }

    function applyView() {
      el.cube.style.transform = 'rotateX(' + view.x + 'deg) rotateY(' + view.y + 'deg)';
      el.cube.setAttribute('data-vedere', Math.round(view.x) + ',' + Math.round(view.y));
    }

    function setView(to) {
      view.x = to.x;
      view.y = to.y;
      applyView();
    }

    // The cubie at [x, y, z], as buildCube laid them out.
    function cubieAt(p) {
      return cubies[((p[0] - 1) * 3 + (p[1] - 1)) * 3 + (p[2] - 1)];
    }

    // The sticker face element of pos value index n.
    function stickerFace(n) {
      var s = facts.stickers[n];
      return cubieAt(s.slice(2, 5)).faces[SIDES[s[5]][s[2 + s[5]] === 1 ? 0 : 1]];
    }

    var stickerOfCell = {};
    facts.stickers.forEach(function (s, n) { stickerOfCell[s[0] + ',' + s[1]] = n; });

    // Marks the stickers shown in the net cells [[row, column], ...] with
    // the class name, and no others.
    function mark(className, cells) {
      cubies.forEach(function (cubie) {
        Object.keys(cubie.faces).forEach(function (side) { cubie.faces[side].classList.remove(className); });
      });
      (cells || []).forEach(function (rc) { stickerFace(stickerOfCell[rc[0] + ',' + rc[1]]).classList.add(className); });
    }

    // The arrow on the centre of the face that the next (or turning) move
    // turns, in the move's direction as seen from outside that face.
    function showArrow() {
      var at = replay.animating !== null ? replay.animating : replay.index;
      var token = replay.start !== null && at < replay.moves.length ? replay.moves[at] : null;
      cubies.forEach(function (cubie) {
        Object.keys(cubie.faces).forEach(function (side) { cubie.faces[side].removeAttribute('data-sageata'); });
      });
      el.cube.setAttribute('data-sageata', token || '');
      if (!token) return;
      var motion = facts.turns[token];
      var forward = replay.animating === null || replay.animating >= replay.index;
      var centre = [2, 2, 2];
      centre[motion.axis] = motion.layer;
      var face = cubieAt(centre).faces[SIDES[motion.axis][motion.layer === 1 ? 0 : 1]];
      face.setAttribute('data-sageata', motion.clockwise === forward ? '\u21bb' : '\u21ba');
    }

    // The face B as seen from behind, beside the cube, so that the back
    // can be followed without turning the view.
    function buildBack() {
      var holder = $('net-spate');
      el.back = [];
      facts.stickers.forEach(function (s, n) {
        if (s[5] !== 2 || s[4] !== 3) return;
        var cell = document.createElement('span');
        cell.style.gridRow = String(4 - s[3]);
        cell.style.gridColumn = String(4 - s[2]);
        holder.appendChild(cell);
        el.back.push({ node: cell, n: n });
      });
    }

    function paintBack(codes) {
      el.back.forEach(function (b) {
        if (codes) b.node.setAttribute('data-cod', codes.charAt(b.n));
        else b.node.removeAttribute('data-cod');
      });
    }

    // ---- playing ----------------------------------------------------------

    function duration() {
      return Number(el.speed.value);
    }

    function codesAfter(k) {
      return core.codesAfter(replay.start, replay.moves.slice(0, k).join(''));
    }

    // Animates one quarter turn (backwards when dir is -1); resolves true
    // when it ran to its end, false when a jump or a new page cancelled it.
    function animate(token, dir) {
      var epoch = replay.epoch;
      var length = duration();
      var motion = facts.turns[token];
      var shown = { axis: motion.axis, layer: motion.layer, sense: motion.sense * dir };
      if (length <= 0) return Promise.resolve(true);
      var side = parseFloat(getComputedStyle(el.cube).getPropertyValue('--latura'));
      return new Promise(function (resolve) {
        var began = null;
        function frame(now) {
          if (epoch !== replay.epoch) { resolve(false); return; }
          if (began === null) began = now;
          var t = Math.min(1, (now - began) / length);
          place(shown, 0.5 - 0.5 * Math.cos(Math.PI * t), side);
          if (t < 1) requestAnimationFrame(frame);
          else resolve(true);
        }
        requestAnimationFrame(frame);
      });
    }

    function step(dir) {
      var moving = dir > 0 ? replay.index : replay.index - 1;
      replay.animating = moving;
      showProgress();
      return animate(replay.moves[moving], dir).then(function (finished) {
        if (!finished) return;
        replay.index += dir;
        replay.state = codesAfter(replay.index);
        replay.animating = null;
        place(null, 0);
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

    function run() {
      if (replay.running) return;
      var dir = nextDirection();
      if (dir === 0) {
        replay.mode = 'oprit';
        showProgress();
        return;
      }
      replay.running = true;
      var epoch = replay.epoch;
      step(dir).then(function () {
        if (epoch !== replay.epoch) return;
        replay.running = false;
        run();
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
      place(null, 0);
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
    function loadBytes(bytes, fromSolve) {
      var page = core.readPage(bytes);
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
        refuseFile('Fișierul „' + file.name + '” este prea mare pentru o pagină „Rezolv.htm” (peste 5 MB).');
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

    function watchDragging() {
      var last = null;
      el.scene.addEventListener('pointerdown', function (e) {
        last = { x: e.clientX, y: e.clientY };
        el.scene.setPointerCapture(e.pointerId);
        el.scene.classList.add('trage');
      });
      el.scene.addEventListener('pointermove', function (e) {
        if (!last) return;
        view.y += (e.clientX - last.x) * 0.5;
        view.x = Math.max(-89, Math.min(89, view.x - (e.clientY - last.y) * 0.5));
        last = { x: e.clientX, y: e.clientY };
        applyView();
      });
      function release() {
        last = null;
        el.scene.classList.remove('trage');
      }
      el.scene.addEventListener('pointerup', release);
      el.scene.addEventListener('pointercancel', release);
      el.scene.addEventListener('keydown', function (e) {
        var turn = VIEW_KEYS[e.key];
        if (!turn) return;
        e.preventDefault();
        view.x = Math.max(-89, Math.min(89, view.x + turn[0]));
        view.y += turn[1];
        applyView();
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
    buildCube();
    buildBack();
    unload();
    applyView();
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
    $('vedere-initiala').addEventListener('click', function () { setView(START_VIEW); });
    watchDrops();
    watchDragging();

    return {
      // Loads the bytes of a Rezolv.htm page that a solve just wrote; gives
      // the core's reading of it.
      loadSolved: function (bytes) { return loadBytes(bytes, true); },
      // Shows the position after the first index moves.
      jumpTo: jumpTo,
      // Takes the page away: no cube, no moves.
      unload: function () { unload(); },
      // Told of every change of the position shown: (index, animating, codes).
      watch: function (watcher) { watchers.push(watcher); },
      // Told when a page is loaded: (read as a page, written by the tutor's solve).
      watchLoads: function (watcher) { loadWatchers.push(watcher); },
      // Turns the view to face the face letter ("F", "B", ...).
      face: function (letter) { if (FACE_VIEWS[letter]) setView(FACE_VIEWS[letter]); },
      // Marks the piece being placed, or the faulty pieces, by net cells.
      highlight: function (cells) { mark('evidentiat', cells); },
      markFaulty: function (cells) { mark('rasucita', cells); },
      // Steps one move forward, as button 5 does.
      next: function () { queueStep(1); },
      facts: facts
    };
  }

  root.QaroViewer = { create: create, screenTurnMatrix: screenTurnMatrix };
})(this);
