// The tests' own replay of pos values and move values, through the tests'
// net model, so that the core's turning is checked by a second account of
// it; and the core as Node runs it.
'use strict';

const net = require('./net.js');
const Bridge = require('../../core-bridge.js');
const QaroCore = require('../../qaro-core.js');

// The standard notation of an applet token: R1 is R, R3 is R'.
function notation(token) {
  return token[0] + (token[1] === '3' ? "'" : '');
}

// The codes of a pos value after the first k tokens (all when k is left out).
function codesAfter(pos, tokens, k = tokens.length) {
  let grid = net.solvedGrid({ U: '.', D: '.', F: '.', B: '.', L: '.', R: '.' });
  net.APPLET_CELLS.forEach((cell, n) => { grid[cell.r - 1][cell.c - 1] = pos[n]; });
  grid = net.applyMoves(grid, tokens.slice(0, k).map(notation));
  return net.APPLET_CELLS.map((cell) => grid[cell.r - 1][cell.c - 1]).join('');
}

// Every face of the pos value shows one code.
function isSolvedCodes(codes) {
  for (let face = 0; face < 6; face++) {
    const block = codes.substr(face * 9, 9);
    if (block !== block[4].repeat(9)) return false;
  }
  return true;
}

let started = null;
function core() {
  if (!started) started = Bridge.start(QaroCore);
  return started;
}

module.exports = { notation, codesAfter, isSolvedCodes, core };
