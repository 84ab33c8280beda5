// The cube facts the tutor page shows, as the core hands them over, each
// checked against the tests' own account of the cube; and no page script
// keeps a cube fact of its own beside them.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const net = require('./support/net.js');
const replay = require('./support/replay.js');
const { codedColours } = require('./support/facts.json');

// The colour words as a person says them, code by code (a to g).
const WORDS = { a: 'verde', b: 'albastru', c: 'roșu', d: 'alb', e: 'portocaliu', f: 'galben', g: 'gri' };
const PIECES = {
  necunoscuta: 'are culori pe care nicio piesă a cubului nu le are',
  dubla: 'are aceleași culori ca altă piesă (una dintre ele e greșită)',
  oglinda: 'are culorile în ordine de oglindă: pe un cub adevărat nu se poate',
};

async function facts() {
  return (await replay.core()).replayFacts();
}

test('the facts the page uses are the cube\'s, as the tests know it', async () => {
  const f = await facts();
  const table = [
    ['palette letters', f.palette.map((p) => p.letter).join(''), codedColours],
    ['palette codes', f.palette.map((p) => p.code).join(''), codedColours.split('').map(net.colourCode).join('')],
    ['palette words', f.palette.map((p) => p.word), codedColours.split('').map((l) => WORDS[net.colourCode(l)])],
    ['no colour', f.no_colour, { code: net.colourCode('?'), word: WORDS.g }],
    ['net size', [f.net.rows, f.net.columns], [9, 12]],
    ['frame cell', f.net.frame, net.solvedGrid({ U: 'A', D: 'G', F: 'V', B: 'B', L: 'P', R: 'R' }, '.')[0][0]],
    ['unpainted cell, no colour letter', net.colourCode(f.net.unpainted), 'g'],
    ['scan order', f.scan.faces, 'FRBLUD'],
    ['centre of a face\'s picture', f.scan.centre, 4],
    ['files', f.files, { input: 'CUBE_IN.TXT', outputs: ['Rezolv.txt', 'Rezolv.htm', 'QARO.TMP'], page: 'Rezolv.htm' }],
    ['impossible pieces', f.pieces, PIECES],
  ];
  for (const [what, got, want] of table) assert.deepEqual(got, want, what);
});

test('each face\'s centre is where the tests\' applet order puts it, and each inverse undoes its turn', async () => {
  const f = await facts();
  const centres = {};
  net.APPLET_CELLS.forEach((cell, n) => {
    if (net.FACE_CELLS.find((c) => c.r === cell.r && c.c === cell.c).pos.filter((v) => v === 2).length === 2) {
      centres[net.FACE_CELLS.find((c) => c.r === cell.r && c.c === cell.c).face] = n;
    }
  });
  assert.deepEqual(Object.keys(f.centres).sort(), Object.keys(centres).sort());
  for (const face of Object.keys(centres)) assert.equal(f.centres[face], centres[face], face);
  const pos = net.appletCodes(net.applyMoves(net.solvedGrid({ U: 'A', D: 'G', F: 'V', B: 'B', L: 'P', R: 'R' }, '.'), net.scramble(7, 12)));
  for (const [token, back] of Object.entries(f.inverse)) {
    assert.equal(replay.codesAfter(pos, [token, back]), pos, token);
    assert.notEqual(back, token);
  }
  assert.equal(Object.keys(f.inverse).length, 12);
});

// The string literals of a script, comments left out.
function literals(text) {
  const code = text.replace(/\/\*[\s\S]*?\*\//g, '').replace(/^\s*\/\/.*$/gm, '').replace(/ \/\/ .*$/gm, '');
  return code.match(/'(?:[^'\\\n]|\\.)*'|"(?:[^"\\\n]|\\.)*"/g) || [];
}

// A fact spelled in a page script would be a second copy of the core's.
test('no page script spells a cube fact of its own', async () => {
  const f = await facts();
  const list = fs.readFileSync(path.join(__dirname, '..', 'tutor-scripts.txt'), 'utf8');
  const scripts = list.split('\n').filter((line) => line && !line.startsWith('#'));
  const spelled = [codedColours, f.scan.faces, f.files.input, ...f.files.outputs, ...Object.values(f.pieces)];
  const whole = [...f.palette.map((p) => p.word), f.no_colour.word, ...f.scan.faces.split('')];
  const css = fs.readFileSync(path.join(__dirname, '..', 'viewer.css'), 'utf8');
  const found = [];
  for (const name of scripts) {
    for (const literal of literals(fs.readFileSync(path.join(__dirname, '..', name), 'utf8'))) {
      const inside = literal.slice(1, -1);
      for (const fact of spelled) if (inside.includes(fact)) found.push(`${name}: ${literal}`);
      if (whole.includes(inside)) found.push(`${name}: ${literal}`);
    }
  }
  for (const p of f.palette) if (new RegExp(`data-litera="${p.letter}"`, 'i').test(css)) found.push(`viewer.css: ${p.letter}`);
  assert.deepEqual(found, []);
});
