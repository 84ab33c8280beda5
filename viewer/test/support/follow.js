// Following a solution as a person with a cube in hand does: reading only
// what the follow card shows, in the tests' own words for each move, and
// turning the tests' own cube by it.
'use strict';

const net = require('./net.js');

// What a move means in words, as the tests say it.
const FACE_WORDS = { F: 'fața din față', B: 'fața din spate', R: 'fața din dreapta', L: 'fața din stânga', U: 'fața de sus', D: 'fața de jos' };
// A move's sense is judged looking at the face that turns.
function words(notation) {
  const face = FACE_WORDS[notation[0]];
  return face + (notation.length === 1 ? ', în sensul acelor de ceasornic' : ', în sens invers acelor de ceasornic') + ' privind ' + face;
}

function inverse(notation) {
  return notation.length === 1 ? `${notation}'` : notation[0];
}

// The card as a person sees it: the move, its words, whether it is a turn
// that mends a slip, and whether there is a move left at all.
async function readCard(page) {
  return page.evaluate(() => ({
    notation: document.getElementById('urmarire-notatie').textContent,
    words: document.getElementById('urmarire-cuvinte').textContent,
    mending: !document.getElementById('indreptare-fraza').hidden,
    done: document.getElementById('urmarire-mutare').disabled,
    visible: !document.getElementById('urmarire').hidden,
  }));
}

// Each face shows one colour.
function isSolved(grid) {
  const faces = {};
  for (const c of net.FACE_CELLS) (faces[c.face] = faces[c.face] || new Set()).add(grid[c.r - 1][c.c - 1]);
  return Object.values(faces).every((s) => s.size === 1);
}

module.exports = { words, inverse, readCard, isSolved };
