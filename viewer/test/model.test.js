// The core's account of the replay, as the page receives it: the sticker
// order of a pos value, each applet token's motion and the codes after a
// move value, checked against the tests' own turn table and net model.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('./support/net.js');
const pages = require('./support/page.js');
const replay = require('./support/replay.js');
const { turned } = require('../cube-scene.js');

const LETTERS = { U: 'B', D: 'G', F: 'V', B: 'A', L: 'P', R: 'R' };

// The turn table: facets exchanged by the copy rule, corner cycle, edge cycle.
const TURN_TABLE = {
  F1: ['keepZ', 'LDF LUF RUF RDF', 'LF UF RF DF'],
  F3: ['keepZ', 'LDF RDF RUF LUF', 'LF DF RF UF'],
  B1: ['keepZ', 'LDB RDB RUB LUB', 'LB DB RB UB'],
  B3: ['keepZ', 'LDB LUB RUB RDB', 'LB UB RB DB'],
  R1: ['keepX', 'RUF RUB RDB RDF', 'RF RU RB RD'],
  R3: ['keepX', 'RUF RDF RDB RUB', 'RF RD RB RU'],
  L1: ['keepX', 'LUF LDF LDB LUB', 'LF LD LB LU'],
  L3: ['keepX', 'LUF LUB LDB LDF', 'LF LU LB LD'],
  U1: ['keepY', 'LUF LUB RUB RUF', 'UF LU UB RU'],
  U3: ['keepY', 'LUF RUF RUB LUB', 'UF RU UB LU'],
  D1: ['keepY', 'LDF RDF RDB LDB', 'DF RD DB LD'],
  D3: ['keepY', 'LDF LDB RDB RDF', 'DF LD DB RD'],
};

const COPY_RULES = {
  keepX: ([x, y, z]) => [x, z, y],
  keepY: ([x, y, z]) => [z, y, x],
  keepZ: ([x, y, z]) => [y, x, z],
};

const ALL_TOKENS = Object.keys(TURN_TABLE);
const key = (pos) => pos.join('');

// Where sticker n of a pos value ends after token, by the turn table: the
// cubie moves one place along its cycle and its facets follow the copy rule.
function expectedPlaces(token) {
  const [rule, corners, edges] = TURN_TABLE[token];
  const next = new Map([[key(net.positionOfName(token[0])), net.positionOfName(token[0])]]);
  for (const cycle of [corners, edges]) {
    const names = cycle.split(' ');
    names.forEach((name, i) => next.set(key(net.positionOfName(name)), net.positionOfName(names[(i + 1) % 4])));
  }
  return net.APPLET_CELLS.map((cell, n) => {
    const dest = next.get(key(cell.pos));
    if (!dest) return n;
    const facets = [0, 1, 2];
    const axis = COPY_RULES[rule](facets).indexOf(cell.axis);
    return net.APPLET_CELLS.findIndex((c) => key(c.pos) === key(dest) && c.axis === axis);
  });
}

// A pos value whose 54 codes all differ (the tests' model moves any byte).
const LABELLED = Array.from({ length: 54 }, (_, n) => String.fromCharCode(0x30 + n)).join('');

test('the sticker order names the stickers face by face as the page lists them', async () => {
  const facts = (await replay.core()).replayFacts();
  assert.equal(facts.stickers.length, 54);
  facts.stickers.forEach(([row, column, x, y, z, axis], n) => {
    const cell = net.APPLET_CELLS[n];
    assert.deepEqual([row, column, [x, y, z], axis], [cell.r, cell.c, cell.pos, cell.axis], `entry ${n + 1}`);
  });
});

test('each token moves corners, edges and facets as the turn table gives, with its three spellings', async () => {
  const facts = (await replay.core()).replayFacts();
  assert.deepEqual(Object.keys(facts.turns).sort(), [...ALL_TOKENS].sort());
  for (const token of ALL_TOKENS) {
    const turn = facts.turns[token];
    assert.deepEqual(turn.to, expectedPlaces(token), token);
    const prime = token[1] === '3';
    assert.deepEqual([turn.notation, turn.page, turn.report],
      [token[0] + (prime ? "'" : ''), token[0] + (prime ? '-' : ''), token[0] + (prime ? '_' : '')], token);
  }
});

test('each token agrees with the same move in standard notation, alone and in a long scramble', async () => {
  const core = await replay.core();
  for (const token of ALL_TOKENS) assert.equal(core.codesAfter(LABELLED, token), replay.codesAfter(LABELLED, [token]), token);
  const tokens = net.appletTokens(net.scramble(7, 60));
  assert.equal(core.codesAfter(LABELLED, tokens.join('')), replay.codesAfter(LABELLED, tokens));
});

test('four equal turns, or a turn and its inverse, restore the cube', async () => {
  const core = await replay.core();
  const scrambled = core.codesAfter(LABELLED, net.appletTokens(net.scramble(3, 25)).join(''));
  for (const token of ALL_TOKENS) {
    const inverse = token[0] + (token[1] === '1' ? '3' : '1');
    assert.equal(core.codesAfter(scrambled, token.repeat(4)), scrambled, `4 x ${token}`);
    assert.equal(core.codesAfter(scrambled, token + inverse), scrambled, `${token} and inverse`);
    assert.notEqual(core.codesAfter(scrambled, token), scrambled, `${token} changes the cube`);
  }
});

test('an unknown token or a short pos value is refused instead of leaving the cube as it was', async () => {
  const core = await replay.core();
  for (const bad of ['F2', 'X1', 'f1', 'F', 'F1R']) assert.throws(() => core.codesAfter(LABELLED, bad), /not a pos value/);
  assert.throws(() => core.codesAfter(LABELLED.slice(1), ''), /not a pos value/);
});

test("replaying a page's move value ends in the solved cube", async () => {
  const core = await replay.core();
  for (const seed of [1, 2, 3]) {
    const scramble = net.scramble(seed, 25);
    const grid = net.applyMoves(net.solvedGrid(LETTERS), scramble);
    const page = core.readPage(pages.goodPage(net.appletCodes(grid), net.appletTokens(net.inverseMoves(scramble))));
    const end = core.codesAfter(page.pos, page.moves.join(''));
    assert.equal(end, net.appletCodes(net.solvedGrid(LETTERS)), `seed ${seed}`);
    assert.ok(replay.isSolvedCodes(end));
    assert.ok(!replay.isSolvedCodes(page.pos));
  }
});

test('a quarter turn of the drawn layer carries every sticker to where the core says it goes, facing the way it ends', async () => {
  const facts = (await replay.core()).replayFacts();
  const offset = (s) => s.slice(2, 5).map((v) => v - 2);
  const normal = (s) => { const o = offset(s); return [0, 1, 2].map((a) => (a === s[5] ? o[a] : 0)); };
  const round = (v) => v.map((x) => Math.round(x) + 0);
  for (const token of ALL_TOKENS) {
    const motion = facts.turns[token];
    let inLayer = 0;
    facts.stickers.forEach((s, n) => {
      if (s[2 + motion.axis] !== motion.layer) return;
      inLayer++;
      const dest = facts.stickers[motion.to[n]];
      const angle = motion.sense * Math.PI / 2;
      assert.deepEqual(round(turned(offset(s), motion.axis, angle)), offset(dest), `${token} ${s}`);
      assert.deepEqual(round(turned(normal(s), motion.axis, angle)), normal(dest), `${token} ${s} faces`);
    });
    assert.equal(inLayer, 21, token);
    assert.deepEqual(round(turned([1, -1, 1], motion.axis, 0)), [1, -1, 1]);
  }
});
