// Following by a smart cube, under Node: the follower fed by the core's
// decoding of the tests' own Giiker, GoCube and GAN (second, third and
// fourth generation) packets. A right turn, a half
// turn as two quarters either way, wrong turns and their mends, the checks
// of a whole-state cube before the first move and after a sub-step, and a
// whole solution followed by a simulated cube (the tests' net model) with
// planted slips of each kind, ending with both cubes solved.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('./support/net.js');
const replay = require('./support/replay.js');
const smart = require('./support/smartcube.js');
const { create } = require('../smart-follow.js');

const LETTERS = { U: 'A', F: 'V', R: 'R', B: 'B', L: 'P', D: 'G' };
const SOLVED = net.solvedGrid(LETTERS, '.');

// The turns the core reads in a GoCube message of these moves.
function goCubeEvents(core, entered, moves) {
  const answer = core.smartCube('c', net.netText(entered), smart.bytesOf(smart.goCubeTurns(moves)));
  assert.ok(answer.ok, 'the message decodes');
  return answer.turns;
}

// The codes of a GoCube's whole state, as the core reads them.
function goCubeCodes(core, entered, grid) {
  const answer = core.smartCube('c', net.netText(entered), smart.bytesOf(smart.goCubeState(grid)));
  assert.ok(answer.ok && answer.codes, 'the state decodes');
  return answer.codes;
}

function giikerAnswer(core, entered, grid, face, amount, offsets) {
  const answer = core.smartCube('g', net.netText(entered), smart.bytesOf(smart.giikerPacket(grid, SOLVED, face, amount, offsets)));
  assert.ok(answer.ok, 'the packet decodes');
  return answer;
}

const TOKENS = ['R1', 'U1', 'U1', 'F3'];

test('each reported turn advances, waits for the second quarter of a half turn, or is a slip with its mend', async () => {
  const core = await replay.core();
  const cases = [
    { moves: ['R'], kinds: ['inainte'], index: 1, mend: [] },
    { moves: ['L'], kinds: ['gresit'], index: 0, mend: ['L3'], shown: ['L1'] },
    { moves: ["R'"], kinds: ['gresit'], index: 0, mend: ['R1'], shown: ['R3'] },
    { moves: ['L', "L'"], kinds: ['gresit', 'inapoi'], index: 0, mend: [] },
    { moves: ['R', 'U', 'U', "F'"], kinds: ['inainte', 'inainte', 'inainte', 'inainte'], index: 4, mend: [] },
    { moves: ['R', "U'", "U'"], kinds: ['inainte', 'jumatate', 'inainte'], index: 3, mend: [] },
    { moves: ['R', "U'", 'U'], kinds: ['inainte', 'jumatate', 'inapoi'], index: 1, mend: [] },
    { moves: ['R', "U'", 'D'], kinds: ['inainte', 'jumatate', 'gresit'], index: 1, mend: ['D3', 'U1'], shown: ['R1', 'U3', 'D1'] },
    { moves: ['R', "U'", 'D', "D'"], kinds: ['inainte', 'jumatate', 'gresit', 'jumatate'], index: 1, mend: ['U1'] },
    { moves: ['L', 'D'], kinds: ['gresit', 'gresit'], index: 0, mend: ['D3', 'L3'], shown: ['L1', 'D1'] },
    { moves: ['L', 'D', "D'", "L'", 'R'], kinds: ['gresit', 'gresit', 'gresit', 'inapoi', 'inainte'], index: 1, mend: [] },
    { moves: ['L', 'L', 'L', 'L'], kinds: ['gresit', 'gresit', 'gresit', 'inapoi'], index: 0, mend: [] },
    { moves: ['R', 'R'], kinds: ['inainte', 'gresit'], index: 1, mend: ['R3'], shown: ['R1', 'R1'] },
  ];
  for (const c of cases) {
    const follower = create(TOKENS, 0, [1, 3, 4], () => '');
    const results = goCubeEvents(core, SOLVED, c.moves).map(([token, undo]) => follower.turn(token, undo));
    const label = c.moves.join(' ');
    assert.deepEqual(results.map((r) => r.kind), c.kinds, label);
    const last = results[results.length - 1];
    assert.equal(last.index, c.index, label);
    assert.equal(follower.index(), c.index, label);
    assert.deepEqual(last.mend, c.mend, label);
    if (c.shown) assert.deepEqual(last.shown, c.shown, label);
    if (last.kind === 'gresit') assert.equal(last.asked, TOKENS[c.index], label);
  }
});

test("a Giiker's half turn comes as two quarter turns and advances over both", async () => {
  const core = await replay.core();
  const follower = create(TOKENS, 1, [1, 3, 4], () => '');
  const grid = net.applyMoves(SOLVED, ['R', 'U', 'U']);
  const results = giikerAnswer(core, SOLVED, grid, 'U', 2).turns.map(([token, undo]) => follower.turn(token, undo));
  assert.deepEqual(results.map((r) => r.kind), ['inainte', 'inainte']);
  assert.equal(follower.index(), 3);
});

test('a whole-state cube is checked before the first move and where a sub-step ends', async () => {
  const core = await replay.core();
  const start = net.appletCodes(SOLVED);
  const expected = (i) => core.codesAfter(start, TOKENS.slice(0, i).join(''));
  const read = (grid) => giikerAnswer(core, SOLVED, grid, 'U', 1).codes;
  const cases = [
    { label: 'the entered cube', grid: SOLVED, kind: 'acelasi' },
    { label: 'another cube', grid: net.applyMoves(SOLVED, ['B']), kind: 'alt-cub' },
  ];
  for (const c of cases) {
    assert.equal(create(TOKENS, 0, [1, 3, 4], expected).state(read(c.grid)).kind, c.kind, c.label);
  }
  // R as asked; then the cube makes U U F' and the notification of one U
  // and the F' is lost: the page hears U twice, and at the sub-step's end
  // the state tells.
  const follower = create(TOKENS, 0, [1, 3, 4], expected);
  assert.equal(follower.state(read(SOLVED)).kind, 'acelasi');
  let grid = net.applyMoves(SOLVED, ['R']);
  let answer = giikerAnswer(core, SOLVED, grid, 'R', 1);
  answer.turns.forEach(([t, u]) => follower.turn(t, u));
  assert.equal(follower.state(answer.codes).kind, 'nimic', 'the cube is as asked at the end of the sub-step');
  grid = net.applyMoves(grid, ['U', 'U', "F'"]);
  answer = giikerAnswer(core, SOLVED, grid, 'U', 1);
  answer.turns.forEach(([t, u]) => follower.turn(t, u));
  follower.turn('U1', 'U3');
  assert.equal(follower.index(), 3);
  const mismatch = follower.state(answer.codes);
  assert.equal(mismatch.kind, 'nepotrivit');
  assert.equal(mismatch.codes, answer.codes);
});

// The solution of a scrambled cube: its tokens and where its sub-steps end.
function solution(core, grid) {
  const run = core.solve(net.netText(grid));
  assert.equal(run.end, 'rezolvat');
  const tokens = [];
  const ends = [];
  run.steps.forEach((s) => {
    s.moves.forEach((m) => tokens.push(m[0]));
    ends.push(tokens.length);
  });
  return { tokens, ends };
}

// Where slips are planted, 5 of each kind, spread over the solution and
// never inside a half turn (a reversed quarter there is the other way round
// of the half turn, no slip).
function plantSlips(tokens) {
  const kinds = ['alta-fata', 'invers', 'de-doua-ori'];
  const plan = new Map();
  const free = [];
  for (let i = 1; i + 1 < tokens.length; i++) {
    if (tokens[i + 1] !== tokens[i] && tokens[i - 1] !== tokens[i]) free.push(i);
  }
  for (let k = 0; k < 15; k++) plan.set(free[Math.floor((k + 0.5) * free.length / 15)], kinds[k % 3]);
  return plan;
}

const OTHER_FACE = { U: 'F', F: 'R', R: 'D', D: 'B', B: 'L', L: 'U' };
const MAC = 'AB:12:CD:34:EF:56';

// A simulated GAN cube of generation 2, 3 or 4 and the page's side of it:
// each turn is sent as the generation sends it, with its turn count, and
// followed by the whole state, as the cube sends it when asked or by itself.
function ganCube(core, make, entered) {
  const generation = { n: 2, 3: 3, 4: 4 }[make];
  let count = 250;
  let heard = '\x00\x00';
  const made = [];
  const hear = (bytes) => {
    const answer = core.smartCube(make, net.netText(entered), MAC + heard + smart.bytesOf(bytes));
    assert.ok(answer.ok, 'the message decodes');
    if (answer.count >= 0) heard = '\x01' + String.fromCharCode(answer.count);
    return answer;
  };
  return {
    state: (cube) => hear(smart.ganState(generation, MAC, count, cube, SOLVED)).codes,
    turn: (cube, move) => {
      count += 1;
      made.unshift(move);
      const message = generation === 2 ? smart.ganTurns(MAC, count & 255, [...made, 'U', "U'", 'U', "U'", 'U', "U'"].slice(0, 7))
        : smart.ganTurn(generation, MAC, count, move, 1000 + 40 * count);
      const answer = hear(message);
      assert.deepEqual(answer.ask, [], 'no turn was lost');
      return { turns: answer.turns, codes: hear(smart.ganState(generation, MAC, count, cube, SOLVED)).codes };
    },
  };
}

const MAKES = [
  ['c', 'a GoCube'], ['g', 'a Giiker'], ['n', 'a GAN cube of the second generation'],
  ['3', 'a GAN cube of the third generation'], ['4', 'a GAN cube of the fourth generation'],
];

for (const [make, name] of MAKES) {
  test(`${name} follows a whole solution with 5 planted slips of each kind and ends solved`, async () => {
    const core = await replay.core();
    const entered = net.applyMoves(SOLVED, net.scramble(29, 30));
    const { tokens, ends } = solution(core, entered);
    const start = net.appletCodes(entered);
    const follower = create(tokens, 0, ends, (i) => core.codesAfter(start, tokens.slice(0, i).join('')));
    const plan = plantSlips(tokens);
    assert.equal(plan.size, 15);
    let cube = entered;
    let offsets = 0;
    const gan = make === 'n' || make === '3' || make === '4' ? ganCube(core, make, entered) : null;
    // The person turns the cube; the page hears of it as the make tells.
    const perform = (move) => {
      cube = net.applyMove(cube, move);
      let answer;
      if (make === 'c') answer = { turns: goCubeEvents(core, entered, [move]), codes: goCubeCodes(core, entered, cube) };
      else if (gan) answer = gan.turn(cube, move);
      else {
        offsets = (offsets + 7) % 256;
        answer = giikerAnswer(core, entered, cube, move[0], move.endsWith("'") ? 3 : 1, [offsets >> 4, offsets & 15]);
      }
      return answer.turns.map(([t, u]) => ({ result: follower.turn(t, u), state: follower.state(answer.codes) }));
    };
    if (make === 'g') assert.equal(follower.state(giikerAnswer(core, entered, cube, 'U', 1).codes).kind, 'acelasi');
    if (gan) assert.equal(follower.state(gan.state(cube)).kind, 'acelasi');
    if (make === 'c') assert.equal(follower.state(goCubeCodes(core, entered, cube)).kind, 'acelasi');
    const slips = { 'alta-fata': 0, invers: 0, 'de-doua-ori': 0 };
    while (follower.index() < tokens.length) {
      const i = follower.index();
      const asked = replay.notation(tokens[i]);
      const kind = plan.get(i);
      plan.delete(i);
      let made = asked;
      if (kind === 'alta-fata') made = OTHER_FACE[asked[0]];
      if (kind === 'invers') made = asked.endsWith("'") ? asked[0] : asked + "'";
      const heard = perform(made);
      assert.equal(heard.length, 1, 'one quarter turn, one event');
      const { result, state } = heard[0];
      if (state) assert.notEqual(state.kind, 'nepotrivit', `the cube is in step after move ${i}`);
      let slip = result;
      if (kind === 'de-doua-ori') {
        assert.equal(result.kind, 'inainte');
        slip = perform(made)[0].result;
      }
      if (!kind) {
        assert.equal(result.kind, 'inainte', `move ${i + 1} advances`);
        assert.equal(result.index, i + 1, `move ${i + 1} advances exactly one move`);
        continue;
      }
      slips[kind]++;
      assert.equal(slip.kind, 'gresit', `the ${kind} slip at move ${i + 1} is caught at once`);
      assert.equal(slip.mend.length, 1, 'its mend is one turn');
      assert.equal(replay.codesAfter(start, slip.shown), net.appletCodes(cube), 'the real state is shown');
      const back = perform(replay.notation(slip.mend[0]))[0];
      assert.equal(back.result.kind, 'inapoi', 'the mend brings the cube back in step');
      if (back.state) assert.notEqual(back.state.kind, 'nepotrivit');
    }
    assert.deepEqual(slips, { 'alta-fata': 5, invers: 5, 'de-doua-ori': 5 });
    assert.ok(replay.isSolvedCodes(net.appletCodes(cube)), 'the simulated cube is solved');
    assert.ok(replay.isSolvedCodes(core.codesAfter(start, tokens.join(''))), "the page's cube is solved");
  });
}
