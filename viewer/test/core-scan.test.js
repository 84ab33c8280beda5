// The scanner's calls through the bridge, as the page makes them: pixels
// and sticker colours passed as arrays, answers read back as objects.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const replay = require('./support/replay.js');

const EXAMPLE = fs.readFileSync(path.join(__dirname, '..', '..', 'examples', 'CUBE_IN.TXT'), 'latin1');

// Daylight sticker colours of one maker's cube, by colour letter.
const SHADES = {
  V: [0, 155, 72], B: [0, 70, 173], R: [196, 30, 58],
  A: [235, 235, 230], P: [255, 110, 20], G: [250, 220, 30],
};

// The scan order F R B L U D and each face's block in the net, row by row.
const BLOCKS = [[3, 3], [3, 6], [3, 9], [3, 0], [0, 3], [6, 3]];

function letterAt(net, row, col) { return net[row * 14 + col]; }

function scanColours(net) {
  const colours = new Uint8Array(54 * 3);
  BLOCKS.forEach(function ([top, left], f) {
    for (let i = 0; i < 9; i++) {
      colours.set(SHADES[letterAt(net, top + Math.floor(i / 3), left + (i % 3))], (f * 9 + i) * 3);
    }
  });
  return colours;
}

test('the scanner through the bridge', async (t) => {
  const core = await replay.core();

  await t.test('54 colours as an array come back as the net', () => {
    const answer = core.scanClassify(scanColours(EXAMPLE));
    assert.equal(answer.ok, true);
    assert.equal(answer.net, EXAMPLE);
    assert.deepEqual(answer.doubtful, []);
    assert.equal(answer.cells.length, 54);
    assert.deepEqual(answer.cells[0], [4, 4]);
    assert.deepEqual(answer.cells[53], [9, 6]);
    assert.deepEqual(core.scanClassify(Array.from(scanColours(EXAMPLE))).net, EXAMPLE);
    assert.equal(core.scanClassify(new Uint8Array(161)).ok, false);
  });

  await t.test('a picture as RGBA bytes gives nine colours and their guess', () => {
    const side = 48;
    const rgba = new Uint8ClampedArray(side * side * 4);
    for (let p = 0; p < side * side; p++) rgba.set([250, 220, 30, 255], p * 4);
    const answer = core.scanReadFace(rgba, side, side);
    assert.equal(answer.ok, true);
    assert.equal(answer.colours.length, 9);
    for (const colour of answer.colours) assert.deepEqual(colour, [250, 220, 30]);
    assert.equal(answer.letters, 'GGGGGGGGG');
    // A flat yellow is a sheet of paper, no face.
    assert.equal(answer.face, false);
    assert.equal(answer.inside, false);
    assert.equal(core.scanReadFace(rgba, side, side + 1).ok, false);
  });

  await t.test('a frame\'s guide square as the browser copies it reads as its small picture', () => {
    // Luma and the two colour differences of a flat yellow (BT.601,
    // studio range), 192 pixels a side, the differences at half the side.
    const side = 192, half = side / 2;
    const bytes = new Uint8Array(side * side + 2 * half * half);
    const [r, g, b] = [250, 220, 30];
    const y = 0.299 * r + 0.587 * g + 0.114 * b;
    bytes.fill(Math.round(16 + y * 219 / 255), 0, side * side);
    bytes.fill(Math.round(128 + (b - y) / 1.772 * 224 / 255), side * side, side * side + half * half);
    bytes.fill(Math.round(128 + (r - y) / 1.402 * 224 / 255), side * side + half * half);
    const layout = [1, 0, 0, 1, side, side, side * side, 1, half, half, side * side + half * half, 1, half, half];
    const answer = core.scanReadFrame(bytes, layout);
    assert.equal(answer.ok, true);
    assert.equal(answer.letters, 'GGGGGGGGG');
    for (const colour of answer.colours) colour.forEach((v, c) => assert.ok(Math.abs(v - [r, g, b][c]) <= 2, `${colour}`));
    assert.equal(answer.face, false);
    // A plane reaching past the bytes.
    assert.equal(core.scanReadFrame(bytes.subarray(1), layout).ok, false);
  });

  await t.test('a face shown again is told in the core\'s words; a new one is taken', () => {
    const colours = scanColours(EXAMPLE);
    const face = (f) => colours.subarray(f * 27, f * 27 + 27);
    assert.deepEqual(core.scanJudgeFace(colours.subarray(0, 54), face(1)), { take: false, face: 'R', text: 'Fața R a fost deja citită.' });
    assert.deepEqual(core.scanJudgeFace(colours.subarray(0, 54), face(2)), { take: true, face: '', text: '' });
    assert.deepEqual(core.scanWords(), {
      tooBrief: 'Fața a fost prea scurt în ghidaj.', offGuide: 'Fața iese din ghidaj.',
      faces: { F: 'F (față)', R: 'R (dreapta)', B: 'B (spate)', L: 'L (stânga)', U: 'U (sus)', D: 'D (jos)' },
    });
  });

  await t.test('a face taken turned is found and turned back', () => {
    // The D face of the example turned a quarter clockwise as the net draws it.
    const rows = EXAMPLE.split('\r\n');
    const block = [0, 1, 2].map((r) => rows[6 + r].slice(3, 6));
    const turned = rows.slice();
    for (let r = 0; r < 3; r++) {
      const line = [0, 1, 2].map((c) => block[2 - c][r]).join('');
      turned[6 + r] = rows[6 + r].slice(0, 3) + line + rows[6 + r].slice(6);
    }
    const answer = core.scanFixFace(turned.join('\r\n'));
    const changed = [];
    for (let r = 7; r <= 9; r++) {
      for (let c = 4; c <= 6; c++) if (turned[r - 1][c - 1] !== rows[r - 1][c - 1]) changed.push([r, c]);
    }
    assert.deepEqual(answer, {
      face: 'D', quarters: 3, turns: [['D', 3]], swap: '', exchange: '', net: EXAMPLE, cells: changed,
      offer: 'Unele piese nu pot exista așa. Probabil fața D (jos) a fost fotografiată rotită cu un sfert de tură; rotită la loc, toate piesele există.',
      button: 'Rotește fața D la loc',
    });
    assert.deepEqual(core.scanFixFace(EXAMPLE), { face: '', quarters: 0, turns: [], swap: '', exchange: '', net: '', cells: [], offer: '', button: '' });
  });
});
