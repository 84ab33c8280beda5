// Pages written by the built solver, read and replayed by the core as the
// page receives it, judged by the tests' own net model.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const replay = require('./support/replay.js');
const net = require('./support/net.js');
const { SKIP_REASON, runQaro } = require('./support/program.js');
const { SOLVED, SOLVABLE, UNSOLVABLE } = require('./support/cases.js');
const pages = require('./support/page.js');

async function readPage(grid) {
  const run = runQaro(net.netText(grid));
  run.remove();
  const page = (await replay.core()).readPage(run.page);
  assert.equal(page.ok, true, page.problem);
  return page;
}

function assertStartIsNet(page, grid) {
  net.APPLET_CELLS.forEach((cell, n) => {
    assert.equal(page.pos[n], net.colourCode(grid[cell.r - 1][cell.c - 1]),
      `sticker in row ${cell.r}, column ${cell.c} of the net`);
  });
}

// Stickers of the replayed end that differ from the solved cube, by cubie.
async function wrongCubies(page) {
  const end = (await replay.core()).codesAfter(page.pos, page.moves.join(''));
  assert.equal(end, replay.codesAfter(page.pos, page.moves), 'the core replays as the tests\' model does');
  const solved = net.appletCodes(SOLVED);
  const wrong = new Map();
  for (const [n, cell] of net.APPLET_CELLS.entries()) {
    if (end[n] === solved[n]) continue;
    const key = cell.pos.join('');
    wrong.set(key, (wrong.get(key) || 0) + 1);
  }
  return wrong;
}

for (const c of SOLVABLE) {
  test(`solver page, ${c.name}: start is the input net and the moves end solved`, { skip: SKIP_REASON }, async () => {
    const page = await readPage(c.grid);
    assertStartIsNet(page, c.grid);
    assert.equal(page.error, null);
    assert.deepEqual([...await wrongCubies(page)], []);
    if (c.grid === SOLVED) assert.deepEqual(page.moves, []);
    else assert.ok(page.moves.length > 0);
  });
}

test('solver page, two centres of one colour: message, start, no moves', { skip: SKIP_REASON }, async () => {
  const c = UNSOLVABLE[0];
  const page = await readPage(c.grid);
  assert.equal(page.error, c.message);
  assert.deepEqual(page.moves, []);
  assertStartIsNet(page, c.grid);
});

test('solver page, one flipped edge: the moves made leave only that edge flipped', { skip: SKIP_REASON }, async () => {
  const c = UNSOLVABLE[1];
  const page = await readPage(c.grid);
  assert.equal(page.error, c.message);
  assertStartIsNet(page, c.grid);
  const wrong = [...await wrongCubies(page)];
  assert.equal(wrong.length, 1, `wrong cubies: ${JSON.stringify(wrong)}`);
  assert.equal(wrong[0][0].split('').filter((d) => d === '2').length, 1, 'the wrong cubie is an edge');
  assert.equal(wrong[0][1], 2);
});

test('solver page, one twisted corner: the moves made solve front layer and middle slice', { skip: SKIP_REASON }, async () => {
  const c = UNSOLVABLE[2];
  const page = await readPage(c.grid);
  assert.equal(page.error, c.message);
  assertStartIsNet(page, c.grid);
  const wrong = [...(await wrongCubies(page)).keys()];
  assert.ok(wrong.length > 0);
  assert.deepEqual(wrong.filter((key) => key[2] !== '3'), [], 'only back layer cubies are wrong');
});

// The hand-made pages stand for the solver's: for the solved input and for
// a Pas 0 stop they must be its pages byte for byte, settings included.
test('hand-made pages are the solver\'s pages byte for byte', { skip: SKIP_REASON || pages.SETTINGS_SKIP }, () => {
  const cases = [
    { grid: SOLVED, page: pages.goodPage(net.appletCodes(SOLVED), []) },
    {
      grid: UNSOLVABLE[0].grid,
      // A Pas 0 message holds no markup: its text is the page's.
      page: pages.errorPage(net.appletCodes(UNSOLVABLE[0].grid), [], UNSOLVABLE[0].message),
    },
  ];
  for (const c of cases) {
    const run = runQaro(net.netText(c.grid));
    run.remove();
    assert.equal(run.page, c.page);
  }
});
