// Input files of every kind for comparing two builds of the program, made by
// a seeded generator so that any failing case can be made again from its
// number: scrambles, well-mixed cubes, each kind of impossible cube, Pas 0
// failures, LF-only, short and empty files, and files with random bytes.
'use strict';

const net = require('./net.js');

const LETTERS = { U: 'A', F: 'V', R: 'R', B: 'B', L: 'P', D: 'G' };
const SOLVED = net.solvedGrid(LETTERS, '.');

function generator(seed) {
  let s = (seed * 2654435761) >>> 0;
  return (n) => {
    s = (Math.imul(s, 1664525) + 1013904223) >>> 0;
    return (s >>> 8) % n;
  };
}

const cell = (face, name) => net.cellAt(face, net.positionOfName(name));
const EDGES = 'UF UR UB UL DF DR DB DL FR FL BR BL'.split(' ');
const CORNERS = 'RUF LUF RUB LUB RDF LDF RDB LDB'.split(' ');

function facesOf(name) {
  return name.split('');
}

function mixed(random, grid, length) {
  return net.applyMoves(grid, net.scramble(random(1e9), length));
}

function flipEdge(random) {
  const name = EDGES[random(12)];
  const [a, b] = facesOf(name);
  return net.swapCells(SOLVED, cell(a, name), cell(b, name));
}

function twistCorner(random) {
  const name = CORNERS[random(8)];
  const [a, b, c] = facesOf(name);
  const once = net.swapCells(SOLVED, cell(a, name), cell(b, name));
  return net.swapCells(once, cell(b, name), cell(c, name));
}

// Two edges exchanged whole: every sticker stays real, the parity does not.
function exchangeEdges(random) {
  const first = EDGES[random(12)];
  let second = EDGES[random(12)];
  if (second === first) second = EDGES[(EDGES.indexOf(first) + 1) % 12];
  const fa = facesOf(first);
  const sa = facesOf(second);
  let grid = SOLVED.map((row) => row.slice());
  const put = (g, target, colour) => {
    const out = g.map((row) => row.slice());
    out[target.r - 1][target.c - 1] = colour;
    return out;
  };
  for (let i = 0; i < 2; i++) {
    grid = put(grid, cell(fa[i], first), LETTERS[sa[i]]);
    grid = put(grid, cell(sa[i], second), LETTERS[fa[i]]);
  }
  return grid;
}

function mirrorCorner(random) {
  const name = CORNERS[random(8)];
  const [a, b] = facesOf(name);
  return net.swapCells(SOLVED, cell(a, name), cell(b, name));
}

function paintOne(random, grid, colours) {
  const out = grid.map((row) => row.slice());
  const target = net.FACE_CELLS[random(54)];
  const others = colours.split('').filter((c) => c !== grid[target.r - 1][target.c - 1]);
  out[target.r - 1][target.c - 1] = others[random(others.length)];
  return out;
}

function sameCentres(random) {
  const out = SOLVED.map((row) => row.slice());
  const face = 'FBRLUD'[random(6)];
  const other = 'FBRLUD'[(('FBRLUD'.indexOf(face) + 1 + random(5)) % 6)];
  const centre = cell(face, face);
  out[centre.r - 1][centre.c - 1] = LETTERS[other];
  return out;
}

function corrupt(random, text) {
  const bytes = text.split('');
  const count = 1 + random(4);
  for (let i = 0; i < count; i++) bytes[random(bytes.length)] = String.fromCharCode(random(256));
  return bytes.join('');
}

// Each kind: its name and how to make one input from the generator.
const KINDS = [
  ['scramble', (r) => net.netText(mixed(r, SOLVED, 1 + r(40)))],
  ['well mixed', (r) => net.netText(mixed(r, SOLVED, 120))],
  ['lower case', (r) => net.netText(mixed(r, SOLVED, 30)).toLowerCase()],
  ['flipped edge', (r) => net.netText(mixed(r, flipEdge(r), 40))],
  ['twisted corner', (r) => net.netText(mixed(r, twistCorner(r), 40))],
  ['two edges exchanged', (r) => net.netText(mixed(r, exchangeEdges(r), 40))],
  ['corner in mirror order', (r) => net.netText(mixed(r, mirrorCorner(r), 40))],
  ['sticker of another colour', (r) => net.netText(paintOne(r, mixed(r, SOLVED, 40), 'VBRAPG'))],
  ['sticker with no colour', (r) => net.netText(paintOne(r, mixed(r, SOLVED, 40), 'X+ \u00e3\t'))],
  ['two centres alike', (r) => net.netText(mixed(r, sameCentres(r), 30))],
  ['LF line ends', (r) => net.netText(mixed(r, SOLVED, 30)).replace(/\r\n/g, '\n')],
  ['byte order mark', (r) => '\u00ef\u00bb\u00bf' + net.netText(mixed(r, SOLVED, 30))],
  ['short file', (r) => net.netText(mixed(r, SOLVED, 30)).slice(0, r(117))],
  ['random bytes', (r) => corrupt(r, net.netText(mixed(r, SOLVED, 30)))],
];

// Input number n, with the name of its kind.
function input(n) {
  const random = generator(n + 1);
  const [kind, make] = KINDS[n % KINDS.length];
  return { n, kind, bytes: make(random) };
}

module.exports = { KINDS, LETTERS, input };
