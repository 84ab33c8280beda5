'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const Q = require('../cube-model.js');
const net = require('./support/net.js');
const pages = require('./support/page.js');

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

// A cube whose every existing facet carries its own label, "+" elsewhere.
function labelledState() {
  return Q.allPositions().map((pos) =>
    pos.map((coord, axis) => (coord === 2 ? Q.FILLER : `${'xyz'[axis]}${pos.join('')}`)));
}

function at(state, name) {
  return state[Q.cubieIndex(net.positionOfName(name))];
}

function expectedAfter(state, token) {
  const [rule, corners, edges] = TURN_TABLE[token];
  const copy = COPY_RULES[rule];
  const out = state.map((c) => c.slice());
  for (const cycle of [corners, edges]) {
    const names = cycle.split(' ');
    names.forEach((name, i) => {
      out[Q.cubieIndex(net.positionOfName(names[(i + 1) % 4]))] = copy(at(state, name));
    });
  }
  const centre = net.positionOfName(token[0]);
  out[Q.cubieIndex(centre)] = copy(state[Q.cubieIndex(centre)]);
  return out;
}

// The cube as a net grid holds it, read through the net's cell map.
function stateFromGrid(grid) {
  const state = Q.allPositions().map(() => [Q.FILLER, Q.FILLER, Q.FILLER]);
  for (const cell of net.FACE_CELLS) state[Q.cubieIndex(cell.pos)][cell.axis] = grid[cell.r - 1][cell.c - 1];
  return state;
}

// A net whose 54 face cells all hold different characters.
function labelledGrid() {
  const grid = net.solvedGrid(LETTERS, '.');
  net.FACE_CELLS.forEach((cell, i) => { grid[cell.r - 1][cell.c - 1] = String.fromCharCode(0x30 + i); });
  return grid;
}

test('applet order names the stickers face by face as the page lists them', () => {
  assert.equal(Q.APPLET_ORDER.length, 54);
  Q.APPLET_ORDER.forEach((entry, n) => {
    const cell = net.APPLET_CELLS[n];
    assert.deepEqual([entry.pos, entry.axis], [cell.pos, cell.axis], `entry ${n + 1}`);
  });
});

for (const token of ALL_TOKENS) {
  test(`turn ${token} moves corners, edges and facets as the turn table gives`, () => {
    const start = labelledState();
    assert.deepEqual(Q.turn(start, token), expectedAfter(start, token));
  });
}

test('each turn agrees with the same move in standard notation on a labelled net', () => {
  const grid = labelledGrid();
  for (const move of ["F", "F'", "B", "B'", "R", "R'", "L", "L'", "U", "U'", "D", "D'"]) {
    const token = net.appletTokens([move])[0];
    assert.deepEqual(Q.turn(stateFromGrid(grid), token), stateFromGrid(net.applyMove(grid, move)), move);
  }
});

test('a long scramble agrees with the standard notation net sticker for sticker', () => {
  const moves = net.scramble(7, 60);
  const grid = labelledGrid();
  const viaModel = Q.replay(stateFromGrid(grid), net.appletTokens(moves));
  assert.deepEqual(viaModel, stateFromGrid(net.applyMoves(grid, moves)));
});

test('four equal turns, or a turn and its inverse, restore the cube', () => {
  const scrambled = Q.replay(labelledState(), net.appletTokens(net.scramble(3, 25)));
  for (const token of ALL_TOKENS) {
    assert.deepEqual(Q.replay(scrambled, [token, token, token, token]), scrambled, `4 x ${token}`);
    assert.deepEqual(Q.replay(scrambled, [token, Q.inverseToken(token)]), scrambled, `${token} and inverse`);
    assert.notDeepEqual(Q.turn(scrambled, token), scrambled, `${token} changes the cube`);
  }
});

test('an unknown token is refused instead of leaving the cube as it was', () => {
  for (const bad of ['F2', 'X1', 'f1', 'F', '']) assert.throws(() => Q.turn(labelledState(), bad), /unknown move/);
});

test('the start state from a pos value agrees with the input net sticker for sticker', () => {
  const grid = net.applyMoves(net.solvedGrid(LETTERS), net.scramble(11, 30));
  const state = Q.fromCodes(net.appletCodes(grid));
  for (const cell of net.FACE_CELLS) {
    const expected = net.colourCode(grid[cell.r - 1][cell.c - 1]);
    assert.equal(Q.sticker(state, cell.pos, cell.axis), expected, `row ${cell.r} column ${cell.c}`);
  }
  assert.equal(Q.toCodes(state), net.appletCodes(grid));
});

test("replaying a page's move value ends in the solved cube", () => {
  for (const seed of [1, 2, 3]) {
    const scramble = net.scramble(seed, 25);
    const grid = net.applyMoves(net.solvedGrid(LETTERS), scramble);
    const page = Q.parsePage(pages.goodPage(net.appletCodes(grid), net.appletTokens(net.inverseMoves(scramble))));
    const end = Q.toCodes(Q.replay(Q.fromCodes(page.pos), page.moves));
    assert.equal(end, net.appletCodes(net.solvedGrid(LETTERS)), `seed ${seed}`);
    assert.ok(Q.isSolvedCodes(end));
    assert.ok(!Q.isSolvedCodes(page.pos));
  }
});

test('the screen matrix of a full turn carries every cubie of the layer to its new place', () => {
  const toScreen = ([x, y, z]) => [x - 2, 2 - y, 2 - z];
  const apply = (m, [x, y, z]) => [0, 1, 2].map((i) => m[i] * x + m[4 + i] * y + m[8 + i] * z);
  for (const token of ALL_TOKENS) {
    const full = Q.screenTurnMatrix(token, 1);
    const moved = Q.turn(labelledState(), token);
    for (const pos of Q.allPositions().filter((p) => Q.inLayer(token, p) && p.join('') !== '222')) {
      const cubie = labelledState()[Q.cubieIndex(pos)];
      const dest = Q.allPositions().find((p) => moved[Q.cubieIndex(p)].some((f) => f !== Q.FILLER && cubie.includes(f)));
      assert.deepEqual(apply(full, toScreen(pos)).map((v) => Math.round(v) + 0), toScreen(dest), `${token} ${pos}`);
    }
    assert.deepEqual(Q.screenTurnMatrix(token, 0).map((v) => v + 0), [1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1]);
  }
});
