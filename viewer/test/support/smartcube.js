// The tests' own smart cubes in JavaScript: the bytes a Giiker sends for a
// net of the tests' model after a turn (plain or scrambled), a GoCube's
// framed messages (turns, whole states, the battery) and the encrypted ones of GAN cubes of the second, third
// and fourth generations (turns, whole states, the battery, the requests
// they answer) and their advertised manufacturer data, written from the
// makers' published forms and apart from the core's decoders.
'use strict';

const net = require('./net.js');

// Giiker's slots in its own order, each with the face it counts from
// first: corners as their faces clockwise from the F or B one, edges with
// their F or B face first where they have one.
const CORNERS = ['FRD', 'FUR', 'FLU', 'FDL', 'BDR', 'BRU', 'BUL', 'BLD'];
const EDGES = ['FD', 'FR', 'FU', 'FL', 'DR', 'UR', 'UL', 'DL', 'BD', 'BR', 'BU', 'BL'];
const FACES = { B: 1, D: 2, L: 3, U: 4, R: 5, F: 6 };
const TABLE = [176, 81, 104, 224, 86, 137, 237, 119, 38, 26, 193, 161, 210, 126, 150, 81, 93, 13,
  236, 249, 89, 235, 88, 24, 113, 81, 214, 131, 130, 199, 2, 169, 39, 165, 171, 41];
// The GoCube's turn codes are twice these, plus one counter-clockwise.
const GOCUBE_FACES = { B: 0, F: 1, U: 2, D: 3, R: 4, L: 5 };

function stickers(grid, faces) {
  const pos = net.positionOfName(faces);
  return [...faces].map((f) => { const c = net.cellAt(f, pos); return grid[c.r - 1][c.c - 1]; });
}

// Slot by slot, the number (from 1) of the piece there and how far it is
// turned: k such that the piece's sticker j shows on the slot's face j + k.
function pieces(grid, solved, slots) {
  return slots.map((slot) => {
    const here = stickers(grid, slot);
    for (let k = 0; k < slots.length; k++) {
      const home = stickers(solved, slots[k]);
      for (let turn = 0; turn < here.length; turn++) {
        if (home.every((c, j) => here[(j + turn) % here.length] === c)) return { piece: k + 1, turn };
      }
    }
    throw new Error('no piece fits slot ' + slot);
  });
}

// The 20 bytes of a Giiker standing as grid (centres as in solved) after the
// turn of face by amount (1 clockwise, 2 half, 3 counter-clockwise);
// offsets [a, b] scramble them.
function giikerPacket(grid, solved, face, amount, offsets) {
  const corners = pieces(grid, solved, CORNERS);
  const edges = pieces(grid, solved, EDGES);
  const nibbles = [];
  corners.forEach((p) => nibbles.push(p.piece));
  // A twist is counted the way round that meets the U or D facet first.
  corners.forEach((p, n) => {
    const told = 'UD'.includes(CORNERS[n][1]) ? p.turn : (3 - p.turn) % 3;
    nibbles.push(told === 0 ? 3 : told);
  });
  edges.forEach((p) => nibbles.push(p.piece));
  for (let n = 0; n < 4; n++) {
    let v = 0;
    for (let b = 0; b < 4; b++) if (n * 4 + b < 12 && edges[n * 4 + b].turn) v |= 8 >> b;
    nibbles.push(v);
  }
  nibbles.push(FACES[face], amount, 4, 3, 4, 1, 4, 3);
  const bytes = [];
  for (let n = 0; n < 20; n++) bytes.push(nibbles[2 * n] * 16 + nibbles[2 * n + 1]);
  if (offsets) {
    for (let n = 0; n < 18; n++) bytes[n] = (bytes[n] - TABLE[offsets[0] + n] - TABLE[offsets[1] + n] + 512) & 255;
    bytes[18] = 0xa7;
    bytes[19] = offsets[0] * 16 + offsets[1];
  }
  return Uint8Array.from(bytes);
}

function goCubeMessage(type, payload) {
  const bytes = [0x2a, payload.length + 4, type, ...payload];
  bytes.push(bytes.reduce((a, b) => a + b, 0) & 255, 0x0d, 0x0a);
  return Uint8Array.from(bytes);
}

// A GoCube rotation message of moves in standard notation (R, R').
function goCubeTurns(moves) {
  return goCubeMessage(1, moves.flatMap((m) => [GOCUBE_FACES[m[0]] * 2 + (m.endsWith("'") ? 1 : 0), 0]));
}

const GAN_KEY = [0x01, 0x02, 0x42, 0x28, 0x31, 0x91, 0x16, 0x07, 0x20, 0x05, 0x18, 0x54, 0x42, 0x11, 0x12, 0x53];
const GAN_IV = [0x11, 0x03, 0x32, 0x28, 0x21, 0x01, 0x76, 0x27, 0x20, 0x95, 0x78, 0x14, 0x32, 0x12, 0x02, 0x43];
// The MoYu AI 2023's own tables.
const MOYU_KEY = [0x05, 0x12, 0x02, 0x45, 0x02, 0x01, 0x29, 0x56, 0x12, 0x78, 0x12, 0x76, 0x81, 0x01, 0x08, 0x03];
const MOYU_IV = [0x01, 0x44, 0x28, 0x06, 0x86, 0x21, 0x22, 0x28, 0x51, 0x05, 0x08, 0x31, 0x82, 0x02, 0x21, 0x06];

// A GoCube's whole state (type 2) for grid: each face in the cube's order,
// its centre first, then its stickers going round clockwise from where the
// cube starts that face, each as the code of the face whose centre has its
// colour; then six centre orientations of 0.
const GOCUBE_ROUNDS = [
  ['B', 'B RUB UB LUB LB LDB DB RDB RB'], ['F', 'F LUF UF RUF RF RDF DF LDF LF'],
  ['U', 'U LUF LU LUB UB RUB RU RUF UF'], ['D', 'D RDF RD RDB DB LDB LD LDF DF'],
  ['R', 'R RUF RU RUB RB RDB RD RDF RF'], ['L', 'L LUB LU LUF LF LDF LD LDB LB'],
];
function goCubeState(grid) {
  const colour = (face, name) => { const c = net.cellAt(face, net.positionOfName(name)); return grid[c.r - 1][c.c - 1]; };
  const centres = GOCUBE_ROUNDS.map(([face]) => colour(face, face));
  const payload = GOCUBE_ROUNDS.flatMap(([face, names]) => names.split(' ').map((n) => centres.indexOf(colour(face, n))));
  return goCubeMessage(2, [...payload, 0, 0, 0, 0, 0, 0]);
}

// The GAN key and IV for an address ("AB:12:CD:34:EF:56"): its bytes, last
// first, added to the tables' first six.
function ganKey(mac, moyu) {
  const address = mac.split(':').map((h) => parseInt(h, 16)).reverse();
  const salt = (table) => table.map((b, i) => (i < 6 ? (b + address[i]) % 255 : b));
  return { key: Buffer.from(salt(moyu ? MOYU_KEY : GAN_KEY)), iv: salt(moyu ? MOYU_IV : GAN_IV) };
}

// Bytes (16 or more) as a GAN cube (or, with moyu, the MoYu AI 2023)
// encrypts them, by Node's own AES: the first 16, then the last 16.
function ganEncrypted(mac, plain, moyu) {
  const { key, iv } = ganKey(mac, moyu);
  const bytes = Buffer.from(plain);
  const ats = bytes.length > 16 ? [0, bytes.length - 16] : [0];
  for (const at of ats) {
    const block = Buffer.from([...bytes.subarray(at, at + 16)].map((b, i) => b ^ iv[i]));
    const cipher = require('node:crypto').createCipheriv('aes-128-ecb', key, null);
    cipher.setAutoPadding(false);
    cipher.update(block).copy(bytes, at);
  }
  return Uint8Array.from(bytes);
}

function bitsToBytes(bits, size) {
  const bytes = new Array(size).fill(0);
  bits.forEach((b, n) => { if (b) bytes[n >> 3] |= 0x80 >> (n & 7); });
  return bytes;
}

function putter(bits) {
  return (value, n) => { for (let b = n - 1; b >= 0; b--) bits.push((value >> b) & 1); };
}

// A second-generation GAN cube's 20 bytes for its address: a turn message
// with count and the last seven moves in standard notation, newest first,
// each 50 ms after the one before; with moyu, as the MoYu AI 2023 sends it.
function ganTurns(mac, count, moves, moyu) {
  const bits = [];
  const put = putter(bits);
  put(2, 4);
  put(count, 8);
  moves.forEach((m) => put('URFDLB'.indexOf(m[0]) * 2 + (m.endsWith("'") ? 1 : 0), 5));
  moves.forEach(() => put(50, 16));
  return ganEncrypted(mac, bitsToBytes(bits, 20), moyu);
}

// The solver's slots, which GAN's states number, each with its faces
// clockwise from the U or D one (edges from the U, D, F or B one).
const SOLVER_CORNERS = ['URF', 'UFL', 'ULB', 'UBR', 'DFR', 'DLF', 'DBL', 'DRB'];
const SOLVER_EDGES = ['UR', 'UF', 'UL', 'UB', 'DR', 'DF', 'DL', 'DB', 'FR', 'FL', 'BL', 'BR'];
const little = (value, n) => Array.from({ length: n }, (_, i) => Math.floor(value / 2 ** (8 * i)) & 255);
const bytesAsBits = (bytes) => bytes.flatMap((b) => [7, 6, 5, 4, 3, 2, 1, 0].map((k) => (b >> k) & 1));

// What a GAN cube of generation 2, 3 or 4 sends for its whole state, grid
// (centres as in solved), with its turn count.
function ganState(generation, mac, count, grid, solved) {
  const corners = pieces(grid, solved, SOLVER_CORNERS);
  const edges = pieces(grid, solved, SOLVER_EDGES);
  const bits = [];
  const put = putter(bits);
  if (generation === 2) { put(4, 4); put(count & 255, 8); }
  if (generation === 3) bits.push(...bytesAsBits([0x55, 0x02, 17, ...little(count, 2)]));
  if (generation === 4) bits.push(...bytesAsBits([0xed, 17, ...little(count, 2)]));
  corners.slice(0, 7).forEach((p) => put(p.piece - 1, 3));
  corners.slice(0, 7).forEach((p) => put(p.turn, 2));
  edges.slice(0, 11).forEach((p) => put(p.piece - 1, 4));
  edges.slice(0, 11).forEach((p) => put(p.turn, 1));
  return ganEncrypted(mac, bitsToBytes(bits, 20));
}

function ganBattery(generation, mac, level) {
  const plain = { 2: [0x90, level], 3: [0x55, 0x10, 1, level], 4: [0xef, 2, 0, level] }[generation];
  return ganEncrypted(mac, [...plain, ...new Array((generation === 3 ? 16 : 20) - plain.length).fill(0)]);
}

// One turn of a GAN cube of generation 3 or 4: its count, the cube's clock
// and the move in standard notation.
const ONE_HOT = { U: 2, R: 32, F: 8, D: 1, L: 16, B: 4 };
function ganTurn(generation, mac, count, move, clock) {
  const head = generation === 3 ? [0x55, 0x01, 9] : [0x01, 9];
  const plain = [...head, ...little(clock, 4), ...little(count, 2), (move.endsWith("'") ? 0x40 : 0) | ONE_HOT[move[0]]];
  return ganEncrypted(mac, [...plain, ...new Array((generation === 3 ? 16 : 20) - plain.length).fill(0)]);
}

// The plaintext of the requests for the state and the battery.
const GAN_REQUESTS = {
  2: [[0x04], [0x09]], 3: [[0x68, 0x01], [0x68, 0x07]], 4: [[0xdd, 0x04, 0x00, 0xed], [0xdd, 0x04, 0x00, 0xef]],
};
function ganRequests(generation, mac, moyu) {
  const size = generation === 3 ? 16 : 20;
  return GAN_REQUESTS[generation].map((r) => [...ganEncrypted(mac, [...r, ...new Array(size - r.length).fill(0)], moyu)]);
}

// A GAN cube's manufacturer data: three bytes of its own, then its address,
// last byte first.
function ganAdvertised(mac) {
  return Uint8Array.from([0x12, 0x34, 0x56, ...mac.split(':').map((h) => parseInt(h, 16)).reverse()]);
}

function bytesOf(array) {
  return String.fromCharCode.apply(null, Array.from(array));
}

module.exports = {
  giikerPacket, goCubeMessage, goCubeTurns, goCubeState, ganTurns, ganState, ganBattery, ganTurn, ganRequests, ganAdvertised, bytesOf,
};
