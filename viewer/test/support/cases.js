// Input nets for the runs of the real solver: solved, scrambled, and three
// cubes that cannot be solved, each with the message its page must end in.
'use strict';

const net = require('./net.js');
const { messages } = require('./facts.json');

const LETTERS = { U: 'B', D: 'G', F: 'V', B: 'A', L: 'P', R: 'R' };
const SOLVED = net.solvedGrid(LETTERS);

const cell = (face, name) => net.cellAt(face, net.positionOfName(name));

function withFlippedEdge() {
  return net.swapCells(SOLVED, cell('U', 'UF'), cell('F', 'UF'));
}

function withTwistedCorner() {
  const once = net.swapCells(SOLVED, cell('U', 'RUF'), cell('F', 'RUF'));
  return net.swapCells(once, cell('F', 'RUF'), cell('R', 'RUF'));
}

function withTwoEqualCentres() {
  const grid = SOLVED.map((row) => row.slice());
  const front = cell('F', 'F');
  grid[front.r - 1][front.c - 1] = LETTERS.B;
  return grid;
}

const SCRAMBLES = [101, 202, 303, 404].map((seed) => ({
  name: `scramble ${seed}`,
  grid: net.applyMoves(SOLVED, net.scramble(seed, 30)),
}));

const SOLVABLE = [{ name: 'solved input', grid: SOLVED }, ...SCRAMBLES];

const UNSOLVABLE = [
  {
    name: 'two centres of one colour',
    grid: withTwoEqualCentres(),
    message: messages.sameColour.text,
    meaning: messages.sameColour.meaning,
  },
  {
    name: 'one flipped edge',
    grid: net.applyMoves(withFlippedEdge(), net.scramble(505, 30)),
    message: messages.edgeFlip.text,
    meaning: messages.edgeFlip.meaning,
  },
  {
    name: 'one twisted corner',
    grid: net.applyMoves(withTwistedCorner(), net.scramble(606, 30)),
    message: messages.cornerTwist.text,
    meaning: messages.cornerTwist.meaning,
  },
];

module.exports = { LETTERS, SOLVED, SOLVABLE, UNSOLVABLE };
