// The tutor as a person with a cube in hand uses it, in headless Chromium:
// one screen while following at three screen sizes, the view turned to the
// worked face, the piece and the layer about to turn marked, the follow mode
// by key and by tap, a solution that cannot go stale, pasting, painting
// shortcuts, the shared link, the marks of impossible cubes, a phone's
// touch targets, and names, roles and contrast.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('./support/net.js');
const replay = require('./support/replay.js');
const follow = require('./support/follow.js');
const canvas = require('./support/canvas.js');
const { UNSOLVABLE } = require('./support/cases.js');
const { PAGE_URL: PAGE, DEFAULT_LETTERS, useBrowser, writeScratch, setDuration, openInContext, openWays, downloaded, settled, press } = require('./support/browser.js');

const browser = useBrowser();
const SCRAMBLE = "R U R' U' F2 D L' B U2 R D' F L2";

const SCREENS = [
  { name: 'laptop 1366x768', viewport: { width: 1366, height: 768 } },
  { name: 'desktop 1920x1080', viewport: { width: 1920, height: 1080 } },
  { name: 'phone 390x844', viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
];
const PHONE = SCREENS[2];
const NARROW_PHONE = { name: 'phone 360x740', viewport: { width: 360, height: 740 }, isMobile: true, hasTouch: true };
// The view turns to a face at once, so that its pixels can be read.
const STILL = { viewport: { width: 1100, height: 820 }, reducedMotion: 'reduce' };

// A page in a context of its own (screen size, touch), opened from disk,
// turns taking no time; the test fails on any script error.
async function openOn(t, screen = { viewport: { width: 1100, height: 820 } }, url = PAGE) {
  const { name, ...options } = screen;
  const page = await openInContext(browser.browser, t, options, url);
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  await setDuration(page, 0);
  await openWays(page);
  return page;
}

async function solveScramble(page, scramble = SCRAMBLE) {
  await page.fill('#amestec', scramble);
  await page.click('#aplica-amestec');
  await page.click('#rezolva');
  return settled(page, 0);
}

async function box(page, selector) {
  return page.locator(selector).first().boundingBox();
}

function inside(b, viewport) {
  return b !== null && b.x >= 0 && b.y >= 0 && b.x + b.width <= viewport.width + 0.5 &&
    b.y + b.height <= viewport.height + 0.5;
}

async function horizontalOverflow(page) {
  return page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth);
}

for (const screen of SCREENS) {
  test(`${screen.name}: once solved, cube, buttons, counter and the sub-step with its marked move fit on one screen`, async (t) => {
    const page = await openOn(t, screen);
    await solveScramble(page);
    await press(page, 5);
    await settled(page, 1);
    assert.equal(await page.evaluate(() => window.scrollY), 0, 'the page did not scroll away');
    for (const selector of ['#scena', '#contor', '#pas-titlu', '#pas-text .marcata',
      ...[1, 2, 3, 4, 5, 6, 7].map((n) => `#buton${n}`)]) {
      assert.ok(inside(await box(page, selector), screen.viewport), `${selector} is on screen`);
    }
    assert.equal(await page.isHidden('#intrare'), true, 'the input steps aside');
    assert.equal(await page.isHidden('#reluare'), true, 'the replay picker steps aside');
    assert.ok(await horizontalOverflow(page) <= 0, 'no horizontal scroll');
    await page.click('#arata-intrare');
    assert.equal(await page.isVisible('#intrare'), true, 'one control brings the input back');
    assert.equal(await page.getAttribute('#arata-intrare', 'aria-expanded'), 'true');
  });
}

test('a run that stops in Pas 0 keeps the input to mend, with the stop in sight', async (t) => {
  const page = await openOn(t, SCREENS[0]);
  await page.fill('#text-net', net.netText(UNSOLVABLE[0].grid));
  await page.click('#citeste-text');
  await page.click('#rezolva');
  await page.waitForSelector('#eroare-rezolvare', { state: 'visible' });
  await page.waitForFunction(() => {
    const r = document.getElementById('eroare-rezolvare').getBoundingClientRect();
    return r.top >= 0 && r.bottom <= window.innerHeight;
  });
  assert.equal(await page.isVisible('#intrare'), true);
  assert.equal(await page.textContent('#eroare-rezolvare-sens'), UNSOLVABLE[0].meaning);
});

for (const screen of [PHONE, NARROW_PHONE]) {
  test(`${screen.name}: no horizontal scroll, touch targets of 44 px, stickers of 36 px, touch words`, async (t) => {
    const page = await openOn(t, screen);
    assert.ok(await horizontalOverflow(page) <= 0, 'no horizontal scroll while entering');
    const small = await page.$$eval('button, input, label.buton-fisier, label.culoare-paleta, textarea, select', (list) =>
      list.filter((x) => {
        const r = x.getBoundingClientRect();
        if (r.width === 0 || x.closest('[hidden]') || x.classList.contains('fisier-ascuns')) return false;
        if (x.matches('input[type=radio], input[type=checkbox]')) return false;
        const min = x.classList.contains('celula') ? 36 : 44;
        return r.width < min - 0.5 || r.height < min - 0.5;
      }).map((x) => x.id || x.textContent.trim().slice(0, 30)));
    assert.deepEqual(small, [], 'every target is large enough');
    const help = await page.$$eval('.doar-mouse, .doar-atingere', (l) => l.filter((x) => x.getClientRects().length > 0)
      .map((x) => x.className));
    assert.ok(help.length > 0 && help.every((c) => c === 'doar-atingere'), 'only touch words show');
    await solveScramble(page);
    assert.ok(await horizontalOverflow(page) <= 0, 'no horizontal scroll while following');
    assert.equal(await page.$eval('#scena', (x) => getComputedStyle(x).touchAction), 'none', 'a drag turns the cube, not the page');
  });
}

test('a one-finger drag on the phone turns the view and leaves the page where it was', async (t) => {
  const page = await openOn(t, PHONE);
  await solveScramble(page);
  const before = await page.getAttribute('#cub', 'data-vedere');
  const b = await box(page, '#scena');
  const client = await page.context().newCDPSession(page);
  const at = (x, y) => [{ x: b.x + x, y: b.y + y }];
  await client.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: at(100, 100) });
  for (let i = 1; i <= 5; i++) await client.send('Input.dispatchTouchEvent', { type: 'touchMove', touchPoints: at(100 + 16 * i, 100) });
  await client.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  const [bx, by] = before.split(',').map(Number);
  assert.equal(await page.getAttribute('#cub', 'data-vedere'), `${bx},${by + 40}`);
  assert.equal(await page.evaluate(() => window.scrollY), 0);
});

// The faces the view shows: those whose outward normal, turned by the view
// the cube's canvas says it shows, points at the viewer.
async function visibleFaces(page) {
  const view = (await page.getAttribute('#cub', 'data-vedere')).split(',').map(Number);
  const normals = { F: [0, 0, -1], B: [0, 0, 1], R: [1, 0, 0], L: [-1, 0, 0], U: [0, 1, 0], D: [0, -1, 0] };
  return Object.keys(normals).filter((f) => canvas.onScreen(view, { width: 1, height: 1 }, normals[f], normals[f]).facing > 0.1)
    .sort().join('');
}

test('the view faces the worked face in each phase: the front in I and II, the back in III; the start view comes back', async (t) => {
  const page = await openOn(t);
  await solveScramble(page);
  for (const [step, face] of [['I.a', 'F'], ['I.h', 'F'], ['II.a', 'F'], ['III.a', 'B'], ['III.d', 'B'], ['I.b', 'F']]) {
    await page.click(`#pasi button[data-pas="${step}"]`);
    assert.ok((await visibleFaces(page)).includes(face), `${step} shows ${face}`);
  }
  await page.click('#pasi button[data-pas="III.a"]');
  await page.click('#vedere-initiala');
  assert.equal(await visibleFaces(page), 'FRU');
});

// The view of phase III as the canvas draws it: every seen sticker but
// those under the next move's arrow is its colour.
async function wrongBackView(page, settle = true) {
  const token = await page.getAttribute('#cub', 'data-sageata');
  const face = token ? net.DIRECTIONS[token[0]] : [0, 0, 0];
  const underArrow = (n) => canvas.stickerGeometry(n).offset.reduce((sum, v, i) => sum + v * face[i], 0) === 1;
  const { wrong } = await canvas.wrongStickers(page, await page.getAttribute('#cub', 'data-stare'), settle);
  return wrong.filter((w) => !underArrow(Number(w.match(/sticker (\d+)/)[1]) - 1));
}

test('with reduced motion the view turns at once; without, it turns over the next frames', async (t) => {
  const still = await openOn(t, STILL);
  await solveScramble(still);
  await still.click('#pasi button[data-pas="III.a"]');
  assert.deepEqual(await wrongBackView(still), [], 'the back view is drawn in the next frame');
  const moving = await openOn(t);
  await solveScramble(moving);
  await moving.clock.install();
  await moving.clock.pauseAt(Date.now() + 60000);
  await moving.click('#pasi button[data-pas="III.a"]');
  await moving.clock.runFor(100);
  assert.notDeepEqual(await wrongBackView(moving, false), [], 'the view is still on its way');
  await moving.clock.runFor(700);
  assert.deepEqual(await wrongBackView(moving, false), [], 'the view has arrived');
});

// Eight points just inside the sticker's edge, where a mark's ring is, off
// its middle lines where an arrow's shaft runs: how many show the colour
// (an arrow's head can cover a few).
const EDGE_POINTS = [[0.41, 0.22], [0.41, -0.22], [-0.41, 0.22], [-0.41, -0.22],
  [0.22, 0.41], [-0.22, 0.41], [0.22, -0.41], [-0.22, -0.41]];
async function cornersOf(page, shot, n, rgb) {
  let count = 0;
  for (const [du, dv] of EDGE_POINTS) {
    const { p } = canvas.stickerPoint(n, du, dv);
    const at = canvas.onScreen(shot.view, shot, p);
    if (canvas.near(shot.at(at.x, at.y), rgb, 24)) count++;
  }
  return count;
}

// Stickers seen well enough to judge a ring of a few pixels on them.
const WELL_SEEN = 0.5;

// The stickers seen well in the view that carry the mark of the named
// colour on at least five of those points; every other one shows its own
// colour there, or another mark (a home's light ring shows its white).
const MARK_COLOURS = ['marcaj', 'marcaj-defect', 'marcaj-fond'];
async function markedStickers(page, markName) {
  const shot = await canvas.readCanvas(page);
  const shade = await canvas.shades(page, [...MARK_COLOURS, ...'abcdefg'.split('').map((c) => 'cod-' + c)]);
  const others = MARK_COLOURS.filter((m) => m !== markName);
  const sq = canvas.backSquare(shot);
  const marked = [];
  const unclear = [];
  for (const s of canvas.seenStickers(shot.view, shot, WELL_SEEN)) {
    if (s.x >= sq.x - 30 && s.y >= sq.y - 30) continue;
    if (await cornersOf(page, shot, s.n, shade[markName]) >= 5) marked.push(s.n);
    else if (await cornersOf(page, shot, s.n, shade['cod-' + shot.state[s.n]]) < 5 &&
      (await Promise.all(others.map((m) => cornersOf(page, shot, s.n, shade[m])))).every((k) => k < 5)) unclear.push(s.n);
  }
  assert.deepEqual(unclear, [], 'every seen sticker is marked or shows its colour at its corners');
  return { marked, seen: (n) => canvas.seenStickers(shot.view, shot, WELL_SEEN).some((s) => s.n === n) };
}

// The cubie positions ("123") of pos indices.
const cubiesOf = (stickers) => [...new Set(stickers.map((n) => net.APPLET_CELLS[n].pos.join('')))];

// The net cells of a place ("FU"), one per face letter of its name.
function placeCells(name) {
  const pos = net.positionOfName(name);
  return name.split('').map((face) => net.cellAt(face, pos)).map((c) => `${c.r},${c.c}`).sort();
}

// The pos indices of the stickers of the piece whose home is the place
// ("FU") where it stands in codes: the cubie whose stickers carry the
// colours of the centres of the place's faces.
function stickersNow(codes, name) {
  const centre = (face) => codes[net.APPLET_CELLS.findIndex((c) => c.face === face && c.pos.filter((v) => v === 2).length === 2)];
  const want = name.split('').map(centre).sort().join('');
  const byCubie = {};
  net.APPLET_CELLS.forEach((c, n) => { (byCubie[c.pos.join('')] = byCubie[c.pos.join('')] || []).push(n); });
  return Object.values(byCubie).find((list) => list.map((n) => codes[n]).sort().join('') === want);
}

test('the piece of each front sub-step is outlined where it stands on the 3D cube, its home lighter, and marked home on the flat net', async (t) => {
  const page = await openOn(t, STILL);
  await solveScramble(page);
  let away = 0, inView = 0;
  for (const [step, place] of [['I.a', 'FU'], ['I.b', 'FL'], ['I.c', 'FR'], ['I.e', 'FLU'], ['I.f', 'FRU'], ['I.g', 'FLD'], ['I.h', 'FRD']]) {
    await page.click(`#pasi button[data-pas="${step}"]`);
    const flat = await page.$$eval('#net-curent .evidentiat', (l) => l.map((x) => `${x.dataset.rand},${x.dataset.coloana}`).sort());
    assert.deepEqual(flat, placeCells(place), `${step}: the flat net marks ${place}`);
    const codes = await page.getAttribute('#cub', 'data-stare');
    const now = stickersNow(codes, place);
    const homePos = net.positionOfName(place).join('');
    const home = net.APPLET_CELLS.map((c, n) => n).filter((n) => net.APPLET_CELLS[n].pos.join('') === homePos);
    const isHome = now.every((n) => home.includes(n));
    if (!isHome) away++;
    const { marked, seen } = await markedStickers(page, 'marcaj');
    const nowSeen = now.filter(seen);
    // A piece may stand where the view does not show it; then no sticker is ringed.
    if (nowSeen.length > 0) inView++;
    assert.deepEqual(marked.sort(), nowSeen.sort(), `${step}: the 3D cube rings the stickers of the piece for ${place} where it stands, and no other`);
    // White stickers cannot show the light ring's white.
    const white = await canvas.shades(page, ['marcaj-fond', ...'abcdefg'.split('').map((c) => 'cod-' + c)]);
    const light = (await markedStickers(page, 'marcaj-fond')).marked
      .filter((n) => !canvas.near(white['cod-' + codes[n]], white['marcaj-fond'], 24));
    const homeSeen = isHome ? [] : home.filter(seen).filter((n) => !canvas.near(white['cod-' + codes[n]], white['marcaj-fond'], 24));
    assert.deepEqual(light.sort(), homeSeen.sort(), `${step}: its home ${place} has the light ring${isHome ? ' only when elsewhere' : ''}`);
  }
  assert.ok(away > 0, 'some piece stands away from its home as its sub-step begins');
  assert.ok(inView > 0, 'some piece is ringed in view');
});

test('the layer about to turn carries the arrow of the next move, none at the end', async (t) => {
  const page = await openOn(t);
  await solveScramble(page);
  const tokens = await page.$$eval('#mutari li', (l) => l.map((x) => x.dataset.mutare));
  for (const k of [0, 1, 2, 5, 17, tokens.length - 1]) {
    await page.click(`#mutari li:nth-child(${k + 1}) button`);
    assert.equal(await page.getAttribute('#cub', 'data-sageata'), tokens[k + 1] || '', `after move ${k + 1}`);
  }
});

test('the back face is drawn beside the cube as seen from behind', async (t) => {
  const page = await openOn(t);
  const info = await solveScramble(page);
  const shot = await canvas.readCanvas(page);
  const shade = await canvas.shades(page, 'abcdefg'.split('').map((c) => 'cod-' + c));
  // Seen from behind, the back face reads as the net draws it.
  const backCells = net.FACE_CELLS.filter((c) => c.face === 'B');
  const sq = canvas.backSquare(shot);
  backCells.forEach((c, i) => {
    const code = info.state[net.APPLET_CELLS.findIndex((a) => a.r === c.r && a.c === c.c)];
    const x = sq.x + sq.side / 2 + ((i % 3) - 1) * sq.cell;
    const y = sq.y + sq.side / 2 + (Math.floor(i / 3) - 1) * sq.cell;
    assert.ok(canvas.near(shot.at(x, y), shade['cod-' + code]), `row ${c.r}, column ${c.c}: ${shot.at(x, y)} for ${code}`);
  });
  const caption = await box(page, '#spate');
  const scene = await box(page, '#scena');
  assert.ok(caption.y + caption.height <= scene.y + sq.y + 1 && caption.x + caption.width <= scene.x + sq.x + sq.side + 1,
    'the caption stands over the back face');
  assert.equal(await page.textContent('#spate'), 'Spatele (B), văzut din spate');
});

// In phase III the view shows the back: the corner shows what it hides,
// the front seen from ahead, and its title says so; the back again after.
test('with the view on the back, the corner shows the front seen from ahead', async (t) => {
  // The view stands at once where it turns to.
  const page = await openOn(t, STILL);
  await solveScramble(page);
  await page.click('#pasi button[data-pas="III.a"]');
  const state = await page.getAttribute('#cub', 'data-stare');
  const shot = await canvas.readCanvas(page);
  const shade = await canvas.shades(page, 'abcdefg'.split('').map((c) => 'cod-' + c));
  const sq = canvas.backSquare(shot);
  // Seen from ahead, the front face reads as the net draws it.
  net.FACE_CELLS.filter((c) => c.face === 'F').forEach((c, i) => {
    const code = state[net.APPLET_CELLS.findIndex((a) => a.r === c.r && a.c === c.c)];
    const x = sq.x + sq.side / 2 + ((i % 3) - 1) * sq.cell;
    const y = sq.y + sq.side / 2 + (Math.floor(i / 3) - 1) * sq.cell;
    assert.ok(canvas.near(shot.at(x, y), shade['cod-' + code]), `row ${c.r}, column ${c.c}: ${shot.at(x, y)} for ${code}`);
  });
  assert.equal(await page.isVisible('#fata-vazuta'), true);
  assert.equal(await page.isVisible('#spate'), false);
  assert.equal(await page.textContent('#fata-vazuta'), 'Fața (F), văzută din față');
  assert.deepEqual(await wrongBackView(page), [], 'the cube and the corner show the stickers as they stand');
  await page.click('#pasi button[data-pas="I.a"]');
  await canvas.drawn(page);
  assert.equal(await page.isVisible('#spate'), true);
  assert.equal(await page.isVisible('#fata-vazuta'), false);
});

// What a move means in words, as the tests say it.
function words(token) { return follow.words(replay.notation(token)); }

for (const way of ['Space', 'tap']) {
  test(`follow mode: one move at a time, large and in words, advanced by ${way}`, async (t) => {
    const page = await openOn(t, way === 'tap' ? PHONE : undefined);
    await solveScramble(page);
    const tokens = await page.$$eval('#mutari li', (l) => l.map((x) => x.dataset.mutare));
    await page.check('#mod-urmarire');
    assert.match(await page.textContent('#tinere'), /^Țineți cubul cu centrul verde spre dumneavoastră și centrul alb în sus/);
    for (let k = 0; k < 4; k++) {
      assert.equal(await page.textContent('#urmarire-notatie'), replay.notation(tokens[k]), `move ${k + 1}`);
      assert.equal(await page.textContent('#urmarire-cuvinte'), words(tokens[k]), `move ${k + 1}`);
      assert.equal(await page.textContent('#urmarire-fraza'), await page.textContent('#pas-titlu'));
      if (way === 'tap') await page.tap('#urmarire-mutare');
      else {
        await page.focus('#scena');
        await page.keyboard.press('Space');
      }
      await settled(page, k + 1);
      assert.match(await page.textContent('#anunt'), new RegExp(`^Mutarea ${k + 1} din ${tokens.length}: ${replay.notation(tokens[k])}\\.`));
    }
    assert.equal(await page.isHidden('#tinere'), true, 'the holding is said once, at the start');
  });
}

// Following, the text beside the cube is the one of the move the card asks
// for, that move marked, across the sub-steps' seams; the replay without
// the card marks the move just made.
test('following, the sub-step beside the cube is the card\'s, its move marked, from one sub-step to the next', async (t) => {
  const page = await openOn(t);
  await solveScramble(page);
  const tokens = await page.$$eval('#mutari li', (l) => l.map((x) => x.dataset.mutare));
  await page.check('#mod-urmarire');
  const seen = [];
  for (let k = 0; k < tokens.length && seen.length < 3; k++) {
    const title = await page.textContent('#pas-titlu');
    assert.equal(await page.textContent('#urmarire-fraza'), title, `move ${k + 1}`);
    const marked = await page.$$eval('#pas-text .marcata', (l) => l.map((x) => [x.textContent, Number(x.dataset.mutare)]));
    assert.deepEqual(marked, [[replay.notation(tokens[k]), k + 1]], `move ${k + 1}: the card's move is the one marked`);
    if (!seen.includes(title)) seen.push(title);
    await page.keyboard.press('Space');
    await settled(page, k + 1);
  }
  assert.equal(seen.length, 3, 'the walk went through two seams between sub-steps');
  const index = Number(await page.getAttribute('#cub', 'data-index'));
  await page.uncheck('#mod-urmarire');
  assert.deepEqual(await page.$$eval('#pas-text .marcata', (l) => l.map((x) => Number(x.dataset.mutare))), [index]);
});

const CHANGES = [
  ['a painted sticker', async (page) => {
    await page.check('input[name="pensula"][value="R"]');
    await page.click('#net-pictat [data-rand="5"][data-coloana="5"]');
  }],
  ['an applied scramble', async (page) => {
    await page.fill('#amestec', 'U');
    await page.click('#aplica-amestec');
  }],
  ['a read text', async (page) => {
    await page.fill('#text-net', net.netText(net.solvedGrid(DEFAULT_LETTERS, '.')).replace(/\r/g, ''));
    await page.click('#citeste-text');
  }],
  ['the solved cube button', async (page) => { await page.click('#cub-rezolvat'); }],
];

for (const [name, change] of CHANGES) {
  test(`the solution goes when the net changes after Rezolvă: ${name}`, async (t) => {
    const page = await openOn(t);
    await solveScramble(page);
    assert.equal(await page.isVisible('#descarcari'), true);
    const old = await page.getAttribute('#cub', 'data-stare');
    await page.click('#arata-intrare');
    await change(page);
    assert.equal(await page.isHidden('#descarcari'), true, 'no downloads of the old solution');
    assert.equal(await page.isHidden('#explicatie'), true, 'no explanation of the old solution');
    // The cube shows the net now entered, as the flat net of the first screen does.
    const entered = new Map(await page.$$eval('#net-intrat .celula',
      (l) => l.map((x) => [`${x.dataset.rand},${x.dataset.coloana}`, x.dataset.cod])));
    const cube = await page.getAttribute('#cub', 'data-stare');
    assert.notEqual(cube, old, 'no cube of the old solution');
    assert.equal(cube, net.APPLET_CELLS.map((c) => entered.get(`${c.r},${c.c}`)).join(''), 'the cube entered');
    assert.match(await page.textContent('#rezolva-nota'), /Apăsați „Rezolvă” din nou/);
  });
}

test('a refused scramble leaves nothing to be solved by mistake, until the net is set again', async (t) => {
  const page = await openOn(t);
  await solveScramble(page);
  await page.click('#arata-intrare');
  await page.fill('#amestec', 'R U Q');
  await page.click('#aplica-amestec');
  assert.equal(await page.isDisabled('#rezolva'), true);
  assert.equal(await page.isHidden('#descarcari'), true);
  await page.fill('#amestec', 'R U');
  await page.click('#aplica-amestec');
  assert.equal(await page.isEnabled('#rezolva'), true);
});

test('downloads appear only when there is something to download, and a picked page brings none', async (t) => {
  const page = await openOn(t);
  assert.equal(await page.isHidden('#descarcari'), true);
  const run = await replay.core();
  const solved = run.solve(net.netText(net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), net.scramble(5, 10))));
  await page.setInputFiles('#fisier', writeScratch(browser, 'Rezolv.htm', solved.files['Rezolv.htm']));
  await settled(page, 0);
  assert.equal(await page.isHidden('#descarcari'), true);
  for (const name of ['Rezolv.txt', 'Rezolv.htm', 'QARO.TMP']) assert.equal(await page.isVisible(`[id="descarca-${name}"]`), false);
});

test('an empty text box asks before it wipes the painted net', async (t) => {
  const page = await openOn(t);
  const cells = () => page.$$eval('#net-pictat .celula', (l) => l.map((x) => x.dataset.litera).join(''));
  const before = await cells();
  await page.fill('#text-net', '  \n');
  await page.click('#citeste-text');
  assert.equal(await page.isVisible('#intrebare-golire'), true);
  await page.click('#golire-nu');
  assert.equal(await cells(), before);
  await page.click('#citeste-text');
  await page.click('#golire-da');
  assert.equal(await cells(), '?'.repeat(54));
});

test('painting shortcuts: a second tap cycles the colour, undo and redo, the last sticker filled', async (t) => {
  const page = await openOn(t);
  const at = (r, c) => `#net-pictat [data-rand="${r}"][data-coloana="${c}"]`;
  const letter = (r, c) => page.getAttribute(at(r, c), 'data-litera');
  await page.check('input[name="pensula"][value="V"]');
  assert.equal(await letter(5, 5), 'V');
  for (const want of ['B', 'R', 'A', 'P', 'G', 'V']) {
    await page.click(at(5, 5));
    assert.equal(await letter(5, 5), want);
    assert.equal(await page.$eval('input[name="pensula"]:checked', (x) => x.value), want, 'the brush follows');
  }
  await page.click('#anuleaza-pictare');
  assert.equal(await letter(5, 5), 'G');
  await page.click('#anuleaza-pictare');
  assert.equal(await letter(5, 5), 'P');
  await page.click('#reface-pictare');
  assert.equal(await letter(5, 5), 'G');
  await page.focus(at(5, 5));
  await page.keyboard.press('Control+z');
  assert.equal(await letter(5, 5), 'P');

  const grid = net.solvedGrid(DEFAULT_LETTERS, '.');
  grid[0][4] = '?';
  await page.setInputFiles('#fisier-net', writeScratch(browser, 'CUBE_IN.TXT', net.netText(grid)));
  await page.waitForSelector('#citire', { state: 'visible' });
  assert.equal(await letter(1, 5), '?');
  await page.click('#completeaza');
  assert.equal(await letter(1, 5), 'A');
  assert.equal(await page.isHidden('#completare-nota'), true);
  await page.click('#completeaza');
  assert.equal(await page.isVisible('#completare-nota'), true, 'nothing to fill is said');
});

test('the scramble box reads every spelling of a move that the page and its files show', async (t) => {
  const page = await openOn(t);
  const netOf = async (scramble) => {
    await page.fill('#amestec', scramble);
    await page.click('#aplica-amestec');
    assert.equal(await page.isHidden('#amestec-eroare'), true, scramble);
    return (await downloaded(page, '#descarca-intrare')).bytes;
  };
  const want = net.netText(net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), ["R'", 'U']));
  for (const spelling of ["R'", 'R_', 'R-', 'R\u2019', 'R\u2032', 'R R R']) {
    assert.equal(await netOf(`${spelling} U`), want, spelling);
  }
});

test('a random cube is a full, unsolved cube that the program solves, and a new one each time', async (t) => {
  const page = await openOn(t);
  const nets = [];
  for (let round = 0; round < 3; round++) {
    await page.click('#cub-aleator');
    nets.push((await downloaded(page, '#descarca-intrare')).bytes);
    assert.equal(await page.$$eval('#numarari li', (l) => l.map((x) => x.textContent).join(' ')), 'V: 9 B: 9 R: 9 A: 9 P: 9 G: 9');
  }
  assert.equal(new Set(nets).size, 3);
  await page.click('#rezolva');
  const end = await settled(page, 0);
  assert.ok(end.total > 40, `a long solution: ${end.total} moves`);
  await press(page, 7);
  assert.ok(replay.isSolvedCodes((await settled(page, end.total)).state));
});

test('the shared link opens the same net, frame bytes included', async (t) => {
  const page = await openOn(t);
  const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, ' '), net.scramble(44, 20));
  grid[0][0] = '%';
  grid[8][11] = '#';
  const bytes = net.netText(grid);
  await page.setInputFiles('#fisier-net', writeScratch(browser, 'CUBE_IN.TXT', bytes));
  await page.waitForSelector('#citire', { state: 'visible' });
  await page.click('#copiaza-legatura');
  const link = await page.inputValue('#legatura');
  assert.ok(link.startsWith(PAGE + '#net='), link);
  const opened = await openOn(t, undefined, link);
  assert.equal((await downloaded(opened, '#descarca-intrare')).bytes, bytes);
  const broken = await openOn(t, undefined, PAGE + '#net=%ZZ');
  assert.equal(await broken.isVisible('#rezolva-nota'), true, 'a broken link is said, the solved cube stays');
});

// Two stickers of different pieces exchanged: each sticker now sits on a
// piece whose colours are wrong, so every swapped cell must be outlined.
const SWAPS = [
  ['U', 'UF', 'F', 'RF'],
  ['U', 'LUF', 'R', 'RUB'],
  ['L', 'LF', 'D', 'DB'],
  ['F', 'RDF', 'B', 'LUB'],
];

for (const [fa, pa, fb, pb] of SWAPS) {
  test(`Pas 0 outlines both swapped stickers: ${fa} of ${pa} with ${fb} of ${pb}`, async (t) => {
    const page = await openOn(t);
    const a = net.cellAt(fa, net.positionOfName(pa));
    const b = net.cellAt(fb, net.positionOfName(pb));
    const grid = net.swapCells(net.solvedGrid(DEFAULT_LETTERS, '.'), a, b);
    await page.fill('#text-net', net.netText(grid));
    await page.click('#citeste-text');
    const outlined = await page.$$eval('#net-pictat .imposibil', (l) => l.map((x) => `${x.dataset.rand},${x.dataset.coloana}`));
    for (const c of [a, b]) assert.ok(outlined.includes(`${c.r},${c.c}`), `${c.r},${c.c} is outlined`);
  });
}

test('Pas 0 names the mirrored corner', async (t) => {
  const page = await openOn(t);
  const solvedGrid = net.solvedGrid(DEFAULT_LETTERS, '.');
  // The corner RUF's three stickers turned the other way round its axis,
  // then two of them exchanged: its colours read in mirror order.
  const cells = ['U', 'F', 'R'].map((f) => net.cellAt(f, net.positionOfName('RUF')));
  const grid = net.swapCells(solvedGrid, cells[0], cells[1]);
  await page.fill('#text-net', net.netText(grid));
  await page.click('#citeste-text');
  const items = await page.$$eval('#piese li', (l) => l.map((x) => [x.dataset.fel, x.textContent]));
  assert.ok(items.some(([kind, said]) => kind === 'oglinda' && said.includes('RUF')), JSON.stringify(items));
});

test('a phase III stop marks the faulty pieces on the 3D cube and the net, with the view on the back', async (t) => {
  const page = await openOn(t, STILL);
  for (const c of UNSOLVABLE.slice(1)) {
    await page.fill('#text-net', net.netText(c.grid));
    await page.click('#citeste-text');
    await page.click('#rezolva');
    const total = (await settled(page, 0)).total;
    await press(page, 7);
    await settled(page, total);
    const onCube = cubiesOf((await markedStickers(page, 'marcaj-defect')).marked);
    assert.ok(onCube.length > 0 && onCube.every((p) => p[2] === '3'), `${c.name}: back layer pieces marked ${onCube}`);
    assert.ok((await visibleFaces(page)).includes('B'), `${c.name}: the back is in view`);
    await page.click('#arata-intrare');
  }
});

// ---- names, roles and contrast ---------------------------------------------

function luminance([r, g, b]) {
  const lin = (v) => { const s = v / 255; return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4; };
  return 0.2126 * lin(r) + 0.7152 * lin(g) + 0.0722 * lin(b);
}

function contrast(a, b) {
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

test('names, roles, one Tab stop for the net, visible focus and text contrast of at least 4.5:1', async (t) => {
  const page = await openOn(t);
  await solveScramble(page);
  await press(page, 5);
  await settled(page, 1);
  await page.click('#arata-intrare');
  const names = await page.$$eval('#butoane button', (l) => l.map((x) => x.getAttribute('aria-label')));
  assert.deepEqual(names.map((n) => /^Buton [1-7]: \S.{8,}/.test(n)), names.map(() => true), JSON.stringify(names));
  assert.equal(await page.getAttribute('#butoane', 'role'), 'toolbar');
  assert.equal(await page.getAttribute('#net-pictat', 'role'), 'group');
  assert.ok((await page.getAttribute('#net-pictat', 'aria-label')).length > 0);
  assert.equal(await page.$$eval('#net-pictat [tabindex="0"]', (l) => l.length), 1, 'the net is one Tab stop');

  // Tab through the whole page: each stop shows a focus ring.
  const stops = [];
  await page.focus('body');
  for (let i = 0; i < 120; i++) {
    await page.keyboard.press('Tab');
    const stop = await page.evaluate(() => {
      const x = document.activeElement;
      if (!x || x === document.body) return null;
      const style = getComputedStyle(x.matches('.fisier-ascuns') ? x.nextElementSibling : x);
      return { id: x.id || x.className || x.tagName, ring: style.outlineStyle !== 'none' && parseFloat(style.outlineWidth) >= 2 };
    });
    if (stop === null || (stops.length && stop.id === stops[0].id)) break;
    stops.push(stop);
  }
  assert.deepEqual(stops.filter((s) => !s.ring), [], 'focus is always visible');
  assert.equal(stops.filter((s) => String(s.id).startsWith('celula')).length, 1, 'one stop in the net');

  const low = await page.evaluate(() => {
    const rgb = (v) => (v.match(/[\d.]+/g) || []).map(Number);
    function background(x) {
      for (let n = x; n; n = n.parentElement) {
        const c = rgb(getComputedStyle(n).backgroundColor);
        if (c.length === 3 || (c.length === 4 && c[3] > 0.9)) return c.slice(0, 3);
      }
      return [255, 255, 255];
    }
    const out = [];
    for (const x of document.querySelectorAll('body *')) {
      const own = [...x.childNodes].some((n) => n.nodeType === 3 && n.textContent.trim());
      if (!own || x.getClientRects().length === 0 || x.closest('[hidden], :disabled, .doar-cititor')) continue;
      out.push({ what: x.id || x.className || x.tagName, fg: rgb(getComputedStyle(x).color).slice(0, 3), bg: background(x) });
    }
    return out;
  });
  const failing = low.filter((e) => contrast(e.fg, e.bg) < 4.5).map((e) => `${e.what} ${contrast(e.fg, e.bg).toFixed(2)}`);
  assert.deepEqual(failing, [], 'text contrast');
});

test('the cube and the move list are usable from the keyboard', async (t) => {
  const page = await openOn(t);
  await solveScramble(page);
  const before = await page.getAttribute('#cub', 'data-vedere');
  await page.focus('#scena');
  await page.keyboard.press('ArrowRight');
  const [bx, by] = before.split(',').map(Number);
  assert.equal(await page.getAttribute('#cub', 'data-vedere'), `${bx},${by + 15}`);
  await page.focus('#mutari li:nth-child(3) button');
  await page.keyboard.press('Enter');
  await settled(page, 3);
});
