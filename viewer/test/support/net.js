// The input net as the tests build it: a 9 x 12 grid of characters, a solved
// net, scrambles in standard notation, and the colour codes of a net in
// applet order. Written apart from the viewer's cube model so that the two
// can check each other.
'use strict';

const facts = require('./facts.json');

const ROWS = 9;
const COLS = 12;

// Face blocks of the net; `cell(r, c)` gives the cubie position (x, y, z)
// and the facet axis of the block's cell in row r, column c (1-based).
const BLOCKS = [
  { face: 'U', rows: [1, 3], cols: [4, 6], cell: (r, c) => [[c - 3, 3, 4 - r], 1] },
  { face: 'L', rows: [4, 6], cols: [1, 3], cell: (r, c) => [[1, 7 - r, 4 - c], 0] },
  { face: 'F', rows: [4, 6], cols: [4, 6], cell: (r, c) => [[c - 3, 7 - r, 1], 2] },
  { face: 'R', rows: [4, 6], cols: [7, 9], cell: (r, c) => [[3, 7 - r, c - 6], 0] },
  { face: 'B', rows: [4, 6], cols: [10, 12], cell: (r, c) => [[13 - c, 7 - r, 3], 2] },
  { face: 'D', rows: [7, 9], cols: [4, 6], cell: (r, c) => [[c - 3, 1, r - 6], 1] },
];

// Every face cell: row, column, face, cubie position and facet axis.
const FACE_CELLS = BLOCKS.flatMap((b) => {
  const cells = [];
  for (let r = b.rows[0]; r <= b.rows[1]; r++)
    for (let c = b.cols[0]; c <= b.cols[1]; c++) {
      const [pos, axis] = b.cell(r, c);
      cells.push({ r, c, face: b.face, pos, axis });
    }
  return cells;
});

const DIRECTIONS = {
  R: [1, 0, 0], L: [-1, 0, 0], U: [0, 1, 0], D: [0, -1, 0], F: [0, 0, -1], B: [0, 0, 1],
};

// Standard notation: a clockwise quarter turn of a face carries the stickers
// of its side faces round this cycle (U moves the front stickers to the left).
const CLOCKWISE_CYCLES = {
  U: ['F', 'L', 'B', 'R'],
  D: ['F', 'R', 'B', 'L'],
  R: ['F', 'U', 'B', 'D'],
  L: ['F', 'D', 'B', 'U'],
  F: ['U', 'R', 'D', 'L'],
  B: ['U', 'L', 'D', 'R'],
};

function key(v) {
  return v.join(',');
}

// The linear map of a turn, given by where it sends each direction.
function turnMap(move) {
  const face = move[0];
  const cycle = move.endsWith("'") ? [...CLOCKWISE_CYCLES[face]].reverse() : CLOCKWISE_CYCLES[face];
  const images = new Map([[key(DIRECTIONS[face]), DIRECTIONS[face]]]);
  cycle.forEach((d, i) => images.set(key(DIRECTIONS[d]), DIRECTIONS[cycle[(i + 1) % 4]]));
  const column = (axis) => {
    const unit = [0, 0, 0];
    unit[axis] = 1;
    const neg = unit.map((v) => -v);
    if (images.has(key(unit))) return images.get(key(unit));
    return images.get(key(neg)).map((v) => -v);
  };
  const cols = [0, 1, 2].map(column);
  return (v) => [0, 1, 2].map((i) => cols[0][i] * v[0] + cols[1][i] * v[1] + cols[2][i] * v[2]);
}

function stickerPlace(cell) {
  const centred = cell.pos.map((p) => p - 2);
  const normal = [0, 0, 0];
  normal[cell.axis] = centred[cell.axis];
  return { centred, normal };
}

const CELL_BY_PLACE = new Map(FACE_CELLS.map((cell) => {
  const { centred, normal } = stickerPlace(cell);
  return [key(centred) + '|' + key(normal), cell];
}));

function cloneGrid(grid) {
  return grid.map((row) => row.slice());
}

// Applies one move in standard notation (R, R', ...) to a net grid.
function applyMove(grid, move) {
  const map = turnMap(move);
  const layer = DIRECTIONS[move[0]];
  const out = cloneGrid(grid);
  for (const cell of FACE_CELLS) {
    const { centred, normal } = stickerPlace(cell);
    const along = centred[0] * layer[0] + centred[1] * layer[1] + centred[2] * layer[2];
    if (along !== 1) continue;
    const dest = CELL_BY_PLACE.get(key(map(centred)) + '|' + key(map(normal)));
    out[dest.r - 1][dest.c - 1] = grid[cell.r - 1][cell.c - 1];
  }
  return out;
}

function applyMoves(grid, moves) {
  return moves.reduce(applyMove, grid);
}

function solvedGrid(faceLetters, frame = ' ') {
  const grid = Array.from({ length: ROWS }, () => Array(COLS).fill(frame));
  for (const cell of FACE_CELLS) grid[cell.r - 1][cell.c - 1] = faceLetters[cell.face];
  return grid;
}

function netText(grid) {
  return grid.map((row) => row.join('') + '\r\n').join('');
}

function cellAt(face, pos) {
  return FACE_CELLS.find((c) => c.face === face && key(c.pos) === key(pos));
}

// Exchanges the stickers of two face cells (a flip or a twist by hand).
function swapCells(grid, a, b) {
  const out = cloneGrid(grid);
  out[a.r - 1][a.c - 1] = grid[b.r - 1][b.c - 1];
  out[b.r - 1][b.c - 1] = grid[a.r - 1][a.c - 1];
  return out;
}

// Seeded generator so that every failing scramble can be repeated.
function scramble(seed, length) {
  const faces = 'UDRLFB';
  let s = seed >>> 0;
  // Linear congruential steps; only the high bits are used, the low ones
  // of such a generator repeat with a short period.
  const next = () => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return s >>> 16;
  };
  const moves = [];
  while (moves.length < length) {
    const face = faces[next() % 6];
    if (moves.length && moves[moves.length - 1][0] === face) continue;
    moves.push(face + (next() % 2 ? "'" : ''));
  }
  return moves;
}

// Applet tokens of standard notation moves: R is R1, R' is R3.
function appletTokens(moves) {
  return moves.map((m) => m[0] + (m.endsWith("'") ? '3' : '1'));
}

function inverseMoves(moves) {
  return [...moves].reverse().map((m) => (m.endsWith("'") ? m[0] : m + "'"));
}

// The coded colours in either case have the codes a to f, anything else g.
function colourCode(ch) {
  const k = ch.length === 1 ? facts.codedColours.indexOf(ch.toUpperCase()) : -1;
  return k < 0 ? 'g' : 'abcdef'[k];
}

function positionOfName(name) {
  const pos = [2, 2, 2];
  for (const ch of name) {
    if (ch === 'L' || ch === 'R') pos[0] = ch === 'L' ? 1 : 3;
    if (ch === 'D' || ch === 'U') pos[1] = ch === 'D' ? 1 : 3;
    if (ch === 'F' || ch === 'B') pos[2] = ch === 'F' ? 1 : 3;
  }
  return pos;
}

// The applet order, face group by face group, by position names.
const APPLET_CELLS = facts.appletOrder.flatMap(({ face, positions }) =>
  positions.split(' ').map((name) => cellAt(face, positionOfName(name))));

// The 54 applet codes that a page's pos value holds for this net.
function appletCodes(grid) {
  return APPLET_CELLS.map((cell) => colourCode(grid[cell.r - 1][cell.c - 1])).join('');
}

module.exports = {
  FACE_CELLS,
  DIRECTIONS,
  turnMap,
  APPLET_CELLS,
  positionOfName,
  applyMove,
  applyMoves,
  solvedGrid,
  netText,
  cellAt,
  swapCells,
  scramble,
  appletTokens,
  inverseMoves,
  colourCode,
  appletCodes,
};
