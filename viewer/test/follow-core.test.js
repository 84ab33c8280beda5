// The core's answers for following a solution with a real cube, as the page
// receives them under Node: the mend of a slip, a cube read again midway
// and one face checked, each judged by the tests' own cube model; and the
// words that say how a move is judged and how the cube stays held.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('./support/net.js');
const replay = require('./support/replay.js');

const LETTERS = { U: 'A', D: 'G', F: 'V', B: 'B', L: 'P', R: 'R' };
const TOKENS = ['F1', 'F3', 'B1', 'B3', 'R1', 'R3', 'L1', 'L3', 'U1', 'U3', 'D1', 'D3'];

// Standard notation with half turns as the model's quarter turns.
function quarters(notation) {
  return notation.split(' ').filter((m) => m).flatMap((m) => (m.endsWith('2') ? [m[0], m[0]] : [m]));
}

// A net whose 54 stickers all differ.
function labelled() {
  const grid = net.solvedGrid(LETTERS, '.');
  net.FACE_CELLS.forEach((cell, n) => { grid[cell.r - 1][cell.c - 1] = String.fromCharCode(0x30 + n); });
  return grid;
}

const bytes = (grid) => net.netText(grid);

test('every slip and its mend come to where the asked move alone takes the cube', async () => {
  const core = await replay.core();
  for (const token of TOKENS) {
    const asked = replay.notation(token);
    const want = bytes(net.applyMoves(labelled(), [asked]));
    const slips = ['', asked + ' ' + asked];
    for (const face of 'FBRLUD') for (const suffix of ['', "'", '2']) slips.push(face + suffix);
    for (const slip of slips) {
      const answer = core.mend(token, slip);
      assert.equal(answer.ok, true, `${token} made ${slip}`);
      const after = net.applyMoves(labelled(), quarters(slip));
      const tokens = answer.mend.flatMap((m) => m.tokens);
      assert.equal(bytes(net.applyMoves(after, tokens.map(replay.notation))), want, `${token} made ${slip}: ${tokens}`);
      assert.equal(bytes(net.applyMoves(after, quarters(answer.mend.map((m) => m.notation).join(' ')))), want);
    }
  }
  const half = core.mend('R1', "R'");
  assert.deepEqual(half.mend, [{ notation: 'R2', tokens: ['R1', 'R1'], words: 'fața din dreapta, o jumătate de tură, în oricare sens' }]);
  assert.equal(half.said, 'Pentru a repara, faceți: R2');
  assert.deepEqual(core.mend('R1', 'Q'), { ok: false, mend: [], said: '' });
});

// The solution's turns by sub-step, as the tests read its applet tokens.
function turnsOf(solve) {
  const starts = [];
  const moves = [];
  for (const step of solve.steps) {
    starts.push(moves.length);
    for (const [token] of step.moves) moves.push(replay.notation(token));
  }
  return { starts, moves };
}

// Every face shows the colour of its centre.
function isSolved(grid) {
  return net.FACE_CELLS.every((cell) => {
    const centre = net.cellAt(cell.face, net.positionOfName(cell.face));
    return grid[cell.r - 1][cell.c - 1] === grid[centre.r - 1][centre.c - 1];
  });
}

test('a cube read again midway is solved, and every sub-step before the one begun stands', async () => {
  const core = await replay.core();
  for (let seed = 1; seed <= 6; seed++) {
    const start = net.applyMoves(net.solvedGrid(LETTERS, '.'), net.scramble(seed * 7919, 30));
    const solve = core.solve(bytes(start));
    const { starts, moves } = turnsOf(solve);
    const steps = solve.steps;
    for (const cut of [...starts, (seed * 37) % moves.length]) {
      const now = net.applyMoves(start, moves.slice(0, cut));
      const resume = core.resume(bytes(now));
      assert.equal(resume.solve.end, 'rezolvat');
      assert.ok(isSolved(net.applyMoves(now, turnsOf(resume.solve).moves)), `seed ${seed}, read after ${cut} moves`);
      const begun = starts.indexOf(cut);
      if (begun < 0) continue;
      const done = steps.slice(0, begun).map((s) => s.name).filter((name) => !name.startsWith('Pas'));
      assert.deepEqual(resume.standing.slice(0, done.length).map((s) => s.name), done, `seed ${seed} at ${steps[begun].name}`);
      assert.ok(resume.first >= begun);
    }
  }
  const solved = core.resume(bytes(net.solvedGrid(LETTERS, '.')));
  assert.equal(solved.said, 'Cubul este deja rezolvat.');
  assert.equal(solved.standing.length, 16);
  const back = core.resume(bytes(net.applyMoves(net.solvedGrid(LETTERS, '.'), ['B'])));
  assert.equal(back.said, 'Sunt deja gata: I.a, I.b, I.c, I.d, I.e, I.f, I.g, I.h, II.a, II.b, II.c, II.d. Continuăm de la III.a.');
  assert.equal(back.first_name, 'III.a');
});

test('a face read as the cube should be is all right; a sticker read otherwise is named with its cell', async () => {
  const core = await replay.core();
  const start = net.applyMoves(net.solvedGrid(LETTERS, '.'), ['R', 'U', "F'", 'L', 'D', "B'"]);
  const tokens = ['F1', 'R3', 'U1'];
  const after = net.applyMoves(start, tokens.map(replay.notation));
  for (const face of 'FRBLUD') {
    // The face's picture as the net draws it, row by row.
    const cells = net.FACE_CELLS.filter((c) => c.face === face).sort((a, b) => a.r - b.r || a.c - b.c);
    const letters = cells.map((c) => after[c.r - 1][c.c - 1]).join('');
    const same = core.checkFace(face, letters, tokens, bytes(start));
    assert.deepEqual([same.ok, same.same, same.said, same.cells], [true, true, 'Totul e bine', []], face);
    const wrong = letters.slice(0, 7) + (letters[7] === 'G' ? 'A' : 'G') + letters[8];
    const differs = core.checkFace(face, wrong, tokens, bytes(start));
    assert.equal(differs.same, false);
    assert.deepEqual(differs.cells, [[cells[7].r, cells[7].c]], face);
    assert.deepEqual([differs.differ[0].row, differs.differ[0].column, differs.differ[0].read], [3, 2, wrong[7]]);
    assert.match(differs.said, /^Un pătrățel diferă de ce trebuia să fie: rândul 3, coloana 2: trebuia \S+, este (galben|alb)\.$/);
  }
});

test('Unicode blanks part a scramble\'s moves; a refused move is quoted as typed', async () => {
  const core = await replay.core();
  const plain = core.netFromScramble("R U' F2");
  const typed = (text) => core.bytesOf(new TextEncoder().encode(text));
  assert.equal(core.netFromScramble(typed('R\u00a0U\u2019\u202fF2\u3000\ufeff')).net, plain.net);
  const refused = core.netFromScramble(typed('R\u00a0U Ră\u001b'));
  assert.equal(refused.ok, false);
  assert.match(refused.error, /^Mutare necunoscuta "Ră\\x1B" la mutarea 3 /);
});

// What parts moves, by the tests' own list of Unicode's blanks.
const BLANKS = [0x09, 0x0a, 0x0b, 0x0c, 0x0d, 0x20, 0x85, 0xa0, 0x1680, 0x2000, 0x2001, 0x2002, 0x2003,
  0x2004, 0x2005, 0x2006, 0x2007, 0x2008, 0x2009, 0x200a, 0x200b, 0x2028, 0x2029, 0x202f, 0x205f,
  0x2060, 0x3000, 0xfeff];
// What must never reach a terminal or the page as itself: controls, line
// separators and the marks that turn text around.
const ACTING = /[\u0000-\u001f\u007f-\u009f\u061c\u200e\u200f\u2028-\u202e\u2066-\u2069]/;

test('a refused move of any bytes is quoted so that its bytes come back and nothing in it acts', async () => {
  const core = await replay.core();
  let s = 12345;
  const next = (bound) => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return (s >>> 8) % bound;
  };
  const utf8 = (text) => Array.from(new TextEncoder().encode(text));
  for (let round = 0; round < 400; round++) {
    // A move no reader knows, then characters and broken bytes of every kind.
    const token = [0x51];
    for (let piece = 0; piece < 1 + next(6); piece++) {
      const kind = next(6);
      if (kind === 0) token.push(0x21 + next(0x5e));
      else if (kind === 1) {
        const ranges = [[0x80, 0x800], [0x800, 0xd800], [0xe000, 0x10000], [0x10000, 0x110000]];
        const [low, high] = ranges[next(4)];
        const code = low + next(high - low);
        if (!BLANKS.includes(code)) token.push(...utf8(String.fromCodePoint(code)));
      } else if (kind === 2) token.push([0x00, 0x07, 0x08, 0x1b, 0x7f][next(5)]);
      else if (kind === 3) token.push(0x80 + next(0x40));
      else if (kind === 4) token.push(0xc2 + next(0x33), 0x41);
      else token.push(...utf8(['\u202e', '\u2066', '\u200f', '\u009b', '’'][next(5)]));
    }
    if (token.includes(0x5c)) continue;  // a typed backslash would read as an escape
    const made = core.netFromScramble('R ' + core.bytesOf(Uint8Array.from(token)));
    const quoted = /^Mutare necunoscuta "([\s\S]*)" la mutarea 2 \(/.exec(made.error);
    assert.ok(quoted, made.error);
    assert.doesNotMatch(quoted[1], ACTING, JSON.stringify(quoted[1]));
    const back = [];
    for (const part of quoted[1].split(/(\\x[0-9A-F]{2})/)) {
      if (part.startsWith('\\x')) back.push(parseInt(part.slice(2), 16));
      else back.push(...utf8(part));
    }
    assert.deepEqual(back, token, JSON.stringify(quoted[1]));
  }
});

test('the words say from where a move is judged; the run says how the real cube stays held', async () => {
  const core = await replay.core();
  const facts = core.replayFacts();
  assert.equal(facts.turns.B3.words, 'fața din spate, în sens invers acelor de ceasornic privind fața din spate');
  assert.equal(facts.turns.U1.words, 'fața de sus, în sensul acelor de ceasornic privind fața de sus');
  const grid = net.applyMoves(net.solvedGrid({ U: 'G', D: 'A', F: 'B', B: 'V', L: 'P', R: 'R' }, '.'), ['R', 'U']);
  assert.equal(core.solve(bytes(grid)).hold,
    'Țineți cubul adevărat ca până acum: centrul albastru spre dumneavoastră, centrul galben sus.');
});
