// The cube's canvas judged by its pixels, read back from it: every sticker
// the view shows is its colour in every view the page uses, the back face
// beside the cube too; the arrow of the next move lies on the stickers of
// its layer and points the way they go; a browser without WebGL2 gets the
// same colours drawn plainly and is told so.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('./support/net.js');
const pages = require('./support/page.js');
const replay = require('./support/replay.js');
const canvas = require('./support/canvas.js');
const { LETTERS } = require('./support/cases.js');
const { useBrowser, writeScratch, openInContext, setDuration, settled, press, PAGE_URL } = require('./support/browser.js');

const browser = useBrowser();
const TOKENS = ['F1', 'F3', 'B1', 'B3', 'R1', 'R3', 'L1', 'L3', 'U1', 'U3', 'D1', 'D3'];
// Views reached with the arrow keys from the start view, which between them
// show every face.
const KEYED_VIEWS = [
  ['start', []],
  ['half round', Array(12).fill('ArrowRight')],
  ['from above', Array(4).fill('ArrowDown')],
  ['from below', Array(5).fill('ArrowUp')],
  ['from the left', Array(6).fill('ArrowLeft')],
  ['from below, behind', [...Array(5).fill('ArrowUp'), ...Array(10).fill('ArrowRight')]],
];
const SIZES = [{ width: 1366, height: 768 }, { width: 390, height: 844 }, { width: 360, height: 640 }];

const FACES = net.DIRECTIONS;
const dot = (a, b) => a[0] * b[0] + a[1] * b[1] + a[2] * b[2];

function scrambled(seed) {
  return net.appletCodes(net.applyMoves(net.solvedGrid(LETTERS), net.scramble(seed, 25)));
}

async function open(t, viewport, options = {}) {
  const page = await openInContext(browser.browser, t, { viewport, reducedMotion: 'reduce', ...options });
  await page.waitForFunction(() => document.getElementById('stare-nucleu').dataset.gata === 'da');
  await setDuration(page, 0);
  return page;
}

async function load(page, pos, tokens) {
  await page.setInputFiles('#fisier', writeScratch(browser, 'Rezolv.htm', pages.goodPage(pos, tokens)));
  await settled(page, 0);
}

async function keys(page, list) {
  await page.focus('#scena');
  for (const key of list) await page.keyboard.press(key);
}

// The faces whose centre sticker faces the viewer in the view.
function seenFaces(view) {
  const faces = { L: [-1, 0, 0], R: [1, 0, 0], D: [0, -1, 0], U: [0, 1, 0], F: [0, 0, -1], B: [0, 0, 1] };
  return Object.keys(faces).filter((f) => canvas.onScreen(view, { width: 1, height: 1 }, faces[f], faces[f]).facing > canvas.SEEN);
}

for (const size of SIZES) {
  test(`${size.width}x${size.height}: each sticker seen, in every keyed view and on the back face, is its colour`, async (t) => {
    const page = await open(t, size);
    const seen = new Set();
    for (const [name, list] of KEYED_VIEWS) {
      const pos = scrambled(name.length * 7 + size.width);
      await load(page, pos, []);
      await page.click('#vedere-initiala');
      await keys(page, list);
      const { wrong, shot } = await canvas.wrongStickers(page, pos);
      assert.deepEqual(wrong, [], `${name} (${shot.view})`);
      seenFaces(shot.view).forEach((f) => seen.add(f));
    }
    assert.deepEqual([...seen].sort(), ['B', 'D', 'F', 'L', 'R', 'U'], 'the views show every face');
  });
}

test('the tutor\'s views, the front for phase I and the back for phase III, show each sticker in its colour', async (t) => {
  const page = await open(t, SIZES[0]);
  await page.click('#alege-amestec');
  await page.fill('#amestec', "R U R' U' F2 D L' B U2 R D' F L2");
  await page.click('#aplica-amestec');
  await page.click('#rezolva');
  await settled(page, 0);
  for (const [step, face] of [['I.a', 'F'], ['III.a', 'B'], ['II.a', 'F']]) {
    await page.click(`#pasi button[data-pas="${step}"]`);
    const index = Number(await page.getAttribute('#cub', 'data-index'));
    await settled(page, index);
    // The next move's arrow may cover its layer's centres.
    const token = await page.getAttribute('#cub', 'data-sageata');
    const layer = (n) => token && dot(canvas.stickerGeometry(n).offset, FACES[token[0]]) === 1;
    const { wrong, shot } = await canvas.wrongStickers(page, await page.getAttribute('#cub', 'data-stare'));
    assert.deepEqual(wrong.filter((w) => !layer(Number(w.match(/sticker (\d+)/)[1]) - 1)), [], `${step}`);
    assert.ok(seenFaces(shot.view).includes(face), `${step} shows ${face}`);
  }
});

// ---- the arrow ---------------------------------------------------------------

const cross = (a, b) => [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
const plus = (...vs) => [0, 1, 2].map((i) => vs.reduce((s, v) => s + v[i], 0));
const times = (v, k) => v.map((x) => x * k);

// The faces of the cube that the layer of the token's face shows in the
// view: the face itself or a row of three on a side face, each as the
// square or strip on the cube's surface (centre, two half-axes).
function layerAreas(view, token) {
  const d = FACES[token[0]];
  const areas = [];
  for (const [name, n] of Object.entries(FACES)) {
    // A face seen at a slant may carry the arrow; one seen well must.
    const facing = canvas.onScreen(view, { width: 1, height: 1 }, n, n).facing;
    if (facing <= 0.05 || dot(n, d) < 0) continue;
    const seen = facing > canvas.SEEN;
    if (dot(n, d) > 0) {
      const [e1, e2] = [0, 1, 2].filter((a) => n[a] === 0).map((a) => { const v = [0, 0, 0]; v[a] = 1; return v; });
      areas.push({ name, seen, own: true, centre: times(n, 1.5), half: [times(e1, 1.5), times(e2, 1.5)] });
    } else {
      const along = cross(n, d);
      areas.push({ name, seen, own: false, centre: plus(times(n, 1.5), d), half: [times(along, 1.5), times(d, 0.5)], along });
    }
  }
  return areas;
}

// Whether the screen point lies in the area (grown a little for the edges'
// smoothing) as the view draws it.
function inside(view, size, area, x, y, grow = 1.04) {
  const corner = (a, b) => canvas.onScreen(view, size, plus(area.centre, times(area.half[0], a * grow), times(area.half[1], b * grow)));
  const quad = [corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1)];
  let sign = 0;
  for (let i = 0; i < 4; i++) {
    const p = quad[i], q = quad[(i + 1) % 4];
    const c = (q.x - p.x) * (y - p.y) - (q.y - p.y) * (x - p.x);
    if (c === 0) continue;
    if (sign === 0) sign = Math.sign(c);
    else if (Math.sign(c) !== sign) return false;
  }
  return true;
}

// The pixels where two readings of the canvas differ clearly, in CSS pixels.
function differing(a, b) {
  const out = [];
  const other = [];
  b.each((x, y, c) => other.push(c));
  let i = 0;
  a.each((x, y, c) => {
    const o = other[i++];
    if (Math.max(Math.abs(c[0] - o[0]), Math.abs(c[1] - o[1]), Math.abs(c[2] - o[2])) > 40) out.push([x, y]);
  });
  return out;
}

// The face whose layer never reaches the corner: the one opposite its face.
function farFromCorner(view) {
  return canvas.cornerShowsFront(view) ? 'B' : 'F';
}

function inBackSquare(size, [x, y]) {
  const sq = canvas.backSquare(size);
  return x >= sq.x && x <= sq.x + sq.side && y >= sq.y && y <= sq.y + sq.side;
}

// Arrows of each token against the same cube without one, in views that
// show every face.
for (const [name, list] of [KEYED_VIEWS[0], KEYED_VIEWS[1], KEYED_VIEWS[5]]) {
  test(`the arrow of each move, ${name}: on its layer's stickers that the view shows, and pointing the way they go`, async (t) => {
    const page = await open(t, SIZES[0]);
    const pos = scrambled(99);
    await load(page, pos, []);
    await keys(page, list);
    const bare = await canvas.readCanvas(page);
    const arrows = {};
    for (const token of TOKENS) {
      await load(page, pos, [token]);
      assert.equal(await page.getAttribute('#cub', 'data-sageata'), token);
      const shot = await canvas.readCanvas(page);
      const pixels = differing(shot, bare);
      const main = pixels.filter((p) => !inBackSquare(shot, p));
      const areas = layerAreas(shot.view, token);
      const astray = main.filter(([x, y]) => !areas.some((a) => inside(shot.view, shot, a, x, y)));
      assert.ok(astray.length <= 2, `${token}: ${astray.length} arrow pixels off the layer, e.g. ${astray.slice(0, 3)}`);
      for (const a of areas.filter((x) => x.seen)) {
        const on = main.filter(([x, y]) => inside(shot.view, shot, a, x, y));
        assert.ok(on.length > 30, `${token}: the arrow on ${a.name} (${on.length} pixels)`);
      }
      const back = pixels.filter((p) => inBackSquare(shot, p));
      assert.equal(back.length > 30, token[0] !== farFromCorner(shot.view), `${token}: the corner's square carries the arrow when the layer reaches it (${back.length})`);
      arrows[token] = { main, back, areas, view: shot.view, size: shot };
    }
    // A move and its inverse: what only one of the two draws is its head.
    for (const face of 'FBRLUD') {
      const cw = arrows[face + '1'], ccw = arrows[face + '3'];
      const other = new Set(ccw.main.map((p) => p.join()));
      const head = cw.main.filter((p) => !other.has(p.join()));
      for (const a of cw.areas.filter((x) => x.seen)) {
        const mine = head.filter(([x, y]) => inside(cw.view, cw.size, a, x, y));
        assert.ok(mine.length > 20, `${face}: the two senses differ on ${a.name}`);
        if (a.own) continue;
        const p = a.centre;
        const q = net.turnMap(face)(p);
        const way = Math.sign(dot(plus(q, times(p, -1)), a.along));
        const headEnd = canvas.onScreen(cw.view, cw.size, plus(p, times(a.along, 1.2 * way)));
        const tailEnd = canvas.onScreen(cw.view, cw.size, plus(p, times(a.along, -1.2 * way)));
        const cx = mine.reduce((s, [x]) => s + x, 0) / mine.length;
        const cy = mine.reduce((s, [, y]) => s + y, 0) / mine.length;
        const to = (e) => Math.hypot(e.x - cx, e.y - cy);
        assert.ok(to(headEnd) < to(tailEnd), `${face}: on ${a.name} the arrow's head is where the stickers go`);
      }
      if (face !== farFromCorner(cw.view)) {
        const otherBack = new Set(ccw.back.map((p) => p.join()));
        assert.ok(cw.back.filter((p) => !otherBack.has(p.join())).length > 10, `${face}: the corner's face shows the sense`);
      }
    }
  });
}

// ---- without WebGL2 ------------------------------------------------------------

function withoutWebGL2() {
  const plain = HTMLCanvasElement.prototype.getContext;
  HTMLCanvasElement.prototype.getContext = function (kind, options) {
    return kind === 'webgl2' ? null : plain.call(this, kind, options);
  };
}

test('without WebGL2 the page says so and draws the same colours, marks and arrows plainly', async (t) => {
  const context = await browser.browser.newContext({ viewport: SIZES[0], reducedMotion: 'reduce' });
  t.after(() => context.close());
  await context.addInitScript(withoutWebGL2);
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  await page.goto(PAGE_URL);
  await page.waitForFunction(() => document.getElementById('stare-nucleu').dataset.gata === 'da');
  await setDuration(page, 0);
  assert.equal(await page.isVisible('#cub-simplu'), true, 'the page says the cube is drawn plainly');
  for (const [name, list] of KEYED_VIEWS) {
    const pos = scrambled(name.length * 3);
    await load(page, pos, []);
    await page.click('#vedere-initiala');
    await keys(page, list);
    const { wrong } = await canvas.wrongStickers(page, pos);
    assert.deepEqual(wrong, [], name);
  }
  await page.click('#vedere-initiala');
  const pos = scrambled(5);
  await load(page, pos, []);
  const bare = await canvas.readCanvas(page);
  await load(page, pos, ['R1']);
  const shot = await canvas.readCanvas(page);
  const main = differing(shot, bare).filter((p) => !inBackSquare(shot, p));
  const areas = layerAreas(shot.view, 'R1');
  assert.ok(main.length > 100 && main.every(([x, y]) => areas.some((a) => inside(shot.view, shot, a, x, y))), 'the arrow lies on the R layer');
  await press(page, 5);
  await settled(page, 1);
  const { wrong } = await canvas.wrongStickers(page, replay.codesAfter(pos, ['R1']));
  assert.deepEqual(wrong, [], 'a move is drawn at its end');
  assert.deepEqual(problems, []);
});

test('with WebGL2 the page says nothing of a plain drawing', async (t) => {
  const page = await open(t, SIZES[0]);
  assert.equal(await page.isHidden('#cub-simplu'), true);
});

// ---- the marks on pieces ---------------------------------------------------------

const HARNESS = require('node:url').pathToFileURL(require('node:path').join(__dirname, 'support', 'cube-harness.html')).href;
const EDGE = [[0.41, 0.22], [0.41, -0.22], [-0.41, 0.22], [-0.41, -0.22], [0.22, 0.41], [-0.22, 0.41], [0.22, -0.41], [-0.22, -0.41]];

// How many of eight points just inside sticker n's edge, off its middle
// lines, show the colour.
function ringPoints(shot, n, rgb) {
  return EDGE.filter(([u, v]) => {
    const at = canvas.onScreen(shot.view, shot, canvas.stickerPoint(n, u, v).p);
    return canvas.near(shot.at(at.x, at.y), rgb, 24);
  }).length;
}

test('a piece is outlined where it is now, its home lighter, a faulty one in red; each mark only where it is asked', async (t) => {
  const page = await openInContext(browser.browser, t, { viewport: { width: 1100, height: 820 } }, HARNESS);
  await page.waitForFunction(() => window.qaroCube !== undefined);
  const pos = scrambled(11);
  // Three stickers seen in the start view, on three different cubies.
  const view = [-28, -36];
  const box = await page.$eval('#cub', (c) => ({ width: c.clientWidth, height: c.clientHeight }));
  const seen = canvas.seenStickers(view, box, 0.5).map((s) => s.n);
  const [now, home, faulty] = [seen[0], seen[4], seen[8]];
  await page.evaluate(([codes, marks]) => {
    window.qaroCube.setCodes(codes);
    window.qaroCube.setMarks('now', [marks[0]]);
    window.qaroCube.setMarks('home', [marks[1]]);
    window.qaroCube.setMarks('faulty', [marks[2]]);
  }, [pos, [now, home, faulty]]);
  const shot = await canvas.readCanvas(page);
  const shade = await canvas.shades(page, ['marcaj', 'marcaj-defect', 'marcaj-acasa', 'marcaj-fond', ...'abcdefg'.split('').map((c) => 'cod-' + c)]);
  assert.equal(ringPoints(shot, now, shade.marcaj), 8, 'the piece where it is now: a dark ring');
  assert.equal(ringPoints(shot, faulty, shade['marcaj-defect']), 8, 'a faulty piece: a red ring');
  assert.equal(ringPoints(shot, home, shade.marcaj), 0, 'its home has no dark ring');
  // The home's ring is a thin light one, with the sticker's colour at its edge.
  assert.equal(ringPoints(shot, home, shade['marcaj-fond']), 8, 'its home: a light ring');
  // A point of the eight may fall on a slanted sticker's smoothed edge.
  for (const n of seen.filter((x) => ![now, home, faulty].includes(x))) {
    assert.ok(ringPoints(shot, n, shade['cod-' + pos[n]]) >= 7, `sticker ${n + 1} unmarked`);
  }
  await page.evaluate(() => { window.qaroCube.setMarks('home', []); window.qaroCube.setMarks('now', []); });
  const cleared = await canvas.readCanvas(page);
  assert.ok(ringPoints(cleared, home, shade['cod-' + pos[home]]) >= 7, 'marks go when taken away');
  assert.ok(ringPoints(cleared, now, shade['cod-' + pos[now]]) >= 7);
  assert.equal(ringPoints(cleared, faulty, shade['marcaj-defect']), 8, 'the other marks stay');
});

test('a WebGL context lost and given back draws the cube again', async (t) => {
  const page = await open(t, SIZES[0]);
  const pos = scrambled(42);
  const moves = ['R1', 'U3'];
  await load(page, pos, moves);
  await page.evaluate(() => new Promise((resolve) => {
    const canvas = document.getElementById('cub');
    const gl = canvas.getContext('webgl2');
    const lose = gl.getExtension('WEBGL_lose_context');
    canvas.addEventListener('webglcontextlost', () => setTimeout(() => lose.restoreContext(), 0), { once: true });
    canvas.addEventListener('webglcontextrestored', () => setTimeout(resolve, 0), { once: true });
    lose.loseContext();
  }));
  await press(page, 7);
  await settled(page, moves.length);
  assert.deepEqual((await canvas.wrongStickers(page, replay.codesAfter(pos, moves))).wrong, [], 'the replay goes on, drawn');
});
