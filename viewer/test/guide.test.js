// The follow card as a guide for a person with a real cube: the keys of a
// presenter remote or a pedal, how to hold the cube (at the start, when the
// view turns, on demand), progress kept across a closed tab, reading aloud,
// accessible names, and a solution that never leaves stale marks, notices
// or words behind when the cube changes.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const net = require('./support/net.js');
const replay = require('./support/replay.js');
const canvas = require('./support/canvas.js');
const { UNSOLVABLE } = require('./support/cases.js');
const { readCard } = require('./support/follow.js');
const { PAGE_URL, DEFAULT_LETTERS, useBrowser, writeScratch, setDuration, openInContext, openWays, downloaded, settled, press } = require('./support/browser.js');

const browser = useBrowser();
const LAPTOP = { viewport: { width: 1366, height: 768 } };
// The view turns at once, so that the canvas shows the view it names.
const STILL = { ...LAPTOP, reducedMotion: 'reduce' };
const PHONE = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
const SCRAMBLE = "R U R' U' F2 D L' B U2 R D' F L2";

async function open(t, screen = LAPTOP, context = null) {
  let page;
  if (context) {
    page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    t.after(() => assert.deepEqual(errors, [], 'no script errors in the page'));
    await page.goto(PAGE_URL);
  } else {
    page = await openInContext(browser.browser, t, screen);
  }
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  await setDuration(page, 0);
  await openWays(page);
  return page;
}

async function solve(page, scramble = SCRAMBLE) {
  await page.fill('#amestec', scramble);
  await page.click('#aplica-amestec');
  await page.click('#rezolva');
  return settled(page, 0);
}

async function solveGrid(page, grid) {
  await page.fill('#text-net', net.netText(grid).replace(/\r/g, ''));
  await page.click('#citeste-text');
  await page.click('#rezolva');
  return settled(page, 0);
}

async function index(page) {
  return Number(await page.getAttribute('#cub', 'data-index'));
}

// ---- keys ------------------------------------------------------------------

// [key, where the focus is, moves it makes]
const KEYS = [
  ['PageDown', 'body', 1], ['ArrowRight', 'body', 1], ['Enter', 'body', 1], ['Space', 'body', 1],
  ['PageUp', 'body', -1], ['ArrowLeft', 'body', -1],
  ['Space', '#mod-urmarire', 1], ['Space', '#urmarire-mutare', 1], ['Enter', '#urmarire-mutare', 1],
  ['PageDown', '#pas-text', 1], ['Space', '#cum-tin', 1],
];

test('follow mode: the keys of a remote or a pedal advance and go back, and no focused button swallows Space', async (t) => {
  const page = await open(t);
  await solve(page);
  await page.check('#mod-urmarire');
  await page.click('#urmarire-mutare');
  await page.click('#urmarire-mutare');
  await settled(page, 2);
  for (const [key, focus, by] of KEYS) {
    const before = await index(page);
    if (focus === 'body') await page.evaluate(() => document.activeElement && document.activeElement.blur());
    else await page.focus(focus);
    await page.keyboard.press(key);
    await settled(page, before + by);
    assert.equal(await page.evaluate(() => scrollY), 0, `${key} on ${focus} does not scroll`);
  }
  // A clicked sub-step or move keeps the focus, yet Space is the next move.
  await page.click('#pasi button[data-pas="I.c"]');
  const first = await index(page);
  await page.keyboard.press('Space');
  await settled(page, first + 1);
  await page.click('#mutari li:nth-child(9) button');
  await settled(page, 9);
  await page.keyboard.press('Space');
  await settled(page, 10);
});

test('the move list and the sub-step list are one Tab stop each, walked by the arrow keys', async (t) => {
  const page = await open(t);
  await solve(page);
  for (const list of ['#mutari', '#pasi']) {
    assert.equal(await page.$$eval(`${list} button`, (l) => l.filter((b) => b.tabIndex === 0).length), 1, `${list}: one stop`);
    await page.focus(`${list} button[tabindex="0"]`);
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('ArrowLeft');
    assert.equal(await page.evaluate((l) => [...document.querySelectorAll(`${l} button`)].indexOf(document.activeElement), list), 1);
    await page.keyboard.press('End');
    const count = await page.$$eval(`${list} button`, (l) => l.length);
    assert.equal(await page.evaluate((l) => [...document.querySelectorAll(`${l} button`)].indexOf(document.activeElement), list), count - 1);
    assert.equal(await page.$$eval(`${list} button`, (l) => l.filter((b) => b.tabIndex === 0).length), 1);
  }
  // The focused move is pressed with Enter, and the view stays where it was.
  await page.focus('#mutari button[tabindex="0"]');
  await page.keyboard.press('Home');
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('Enter');
  await settled(page, 2);
});

// ---- holding the cube --------------------------------------------------------

// The faces the view shows: those whose outward normal, turned by the cube's
// transform, points at the viewer.
// The faces the canvas shows: those whose stickers, where the canvas's view
// puts them, are mostly drawn in their colour (the arrow may cover a few).
async function visibleFaces(page) {
  const { wrong, shot } = await canvas.wrongStickers(page, await page.getAttribute('#cub', 'data-stare'));
  const bad = new Set(wrong.filter((w) => w.startsWith('cube')).map((w) => Number(w.match(/sticker (\d+)/)[1]) - 1));
  const sq = canvas.backSquare(shot);
  const shown = {};
  for (const s of canvas.seenStickers(shot.view, shot)) {
    if (s.x >= sq.x && s.y >= sq.y) continue;
    const face = net.APPLET_CELLS[s.n].face;
    if (!bad.has(s.n)) shown[face] = (shown[face] || 0) + 1;
  }
  return Object.keys(shown).filter((f) => shown[f] >= 5).sort().join('');
}

const HOLDINGS = [
  ['the default colours', DEFAULT_LETTERS, 'verde', 'alb'],
  ['red in front, yellow on top', { U: 'G', D: 'A', F: 'R', B: 'P', L: 'V', R: 'B' }, 'roșu', 'galben'],
];

for (const [name, letters, front, up] of HOLDINGS) {
  test(`how to hold the cube, ${name}: said at the start, when the view turns and on demand`, async (t) => {
    const page = await open(t, STILL);
    await solveGrid(page, net.applyMoves(net.solvedGrid(letters, '.'), net.scramble(88, 25)));
    await page.check('#mod-urmarire');
    const holding = `Țineți cubul cu centrul ${front} spre dumneavoastră și centrul ${up} în sus`;
    assert.ok((await page.textContent('#tinere')).startsWith(holding));
    assert.equal(await page.isVisible('#tinere'), true);
    await page.click('#urmarire-mutare');
    await settled(page, 1);
    assert.equal(await page.isHidden('#tinere'), true, 'said once at the start');
    await page.click('#cum-tin');
    assert.equal(await page.isVisible('#tinere'), true, 'and again on demand');
    assert.ok((await page.textContent('#tinere')).startsWith(holding));
    await page.click('#cum-tin');
    // The first move of III.a is asked with the back in view, and the card
    // says the cube in hand stays held as it was.
    await page.click('#pasi button[data-pas="III.a"]');
    const first = await index(page);
    await page.click(`#mutari li:nth-child(${first - 1}) button`);
    await settled(page, first - 1);
    assert.equal(await page.isHidden('#vedere-intoarsa'), true);
    assert.ok(!(await visibleFaces(page)).includes('B'), 'the front is in view before III.a');
    await page.keyboard.press('PageDown');
    await settled(page, first);
    assert.ok((await visibleFaces(page)).includes('B'), 'the back is in view for the first move of III.a');
    assert.equal(await page.isVisible('#vedere-intoarsa'), true);
    const said = await page.textContent('#vedere-intoarsa');
    assert.ok(said.includes(`centrul ${front} spre dumneavoastră, centrul ${up} sus`), said);
    assert.equal((await readCard(page)).notation[0], (await page.getAttribute(`#mutari li:nth-child(${first + 1})`, 'data-mutare'))[0]);
    await page.keyboard.press('PageDown');
    await settled(page, first + 1);
    assert.equal(await page.isHidden('#vedere-intoarsa'), true, 'said at the move where the view turns');
  });
}

// ---- progress ------------------------------------------------------------------

test('progress survives a closed tab: the page offers to go on from the move reached', async (t) => {
  const context = await browser.browser.newContext(LAPTOP);
  t.after(() => context.close());
  const page = await open(t, LAPTOP, context);
  const first = await solve(page);
  await page.check('#mod-urmarire');
  for (let k = 1; k <= 5; k++) {
    await page.keyboard.press('PageDown');
    await settled(page, k);
  }
  const sixth = (await readCard(page)).notation;
  await page.close();
  const again = await open(t, LAPTOP, context);
  assert.equal(await again.textContent('#continuare-text'), 'Continuați de la mutarea 5?');
  await again.click('#continuare-da');
  const now = await settled(again, 5);
  assert.equal(now.total, first.total);
  assert.equal(await again.isChecked('#mod-urmarire'), true);
  assert.equal((await readCard(again)).notation, sixth);
  await again.click('#arata-intrare');
  await again.click('#cub-rezolvat');
  const third = await open(t, LAPTOP, context);
  assert.equal(await third.isHidden('#continuare'), true, 'the new cube\'s progress is not yet kept');
  await third.close();
});

const STORED = [
  ['not JSON', '{net'],
  ['a number', '87'],
  ['no net', '{"move":87}'],
  ['a short net', JSON.stringify({ net: 'VVV', move: 3 })],
  ['no move', JSON.stringify({ net: '.'.repeat(108) })],
  ['move 0', JSON.stringify({ net: '.'.repeat(108), move: 0 })],
  ['a move in halves', JSON.stringify({ net: '.'.repeat(108), move: 1.5 })],
  ['a net beyond bytes', JSON.stringify({ net: '\u0103'.repeat(108), move: 2 })],
];

test('a damaged or foreign stored progress is passed over without a word', async (t) => {
  for (const [name, value] of STORED) {
    const context = await browser.browser.newContext(LAPTOP);
    await context.addInitScript((v) => { localStorage.setItem('qaro.urmarire', v); }, value);
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', (e) => errors.push(String(e)));
    await page.goto(PAGE_URL);
    await page.waitForSelector('#stare-nucleu[data-gata="da"]');
    assert.equal(await page.isHidden('#continuare'), true, name);
    assert.deepEqual(errors, [], name);
    await context.close();
  }
});

// ---- reading aloud ---------------------------------------------------------------

// A speechSynthesis that records what it is asked to say, with the voices given.
function speechStub(voices) {
  window.spoken = [];
  Object.defineProperty(window, 'speechSynthesis', {
    configurable: true,
    value: {
      getVoices: () => voices,
      speak: (u) => window.spoken.push([u.text, u.lang]),
      cancel: () => window.spoken.push(['(cancel)']),
      addEventListener: () => {},
      removeEventListener: () => {},
    },
  });
  window.SpeechSynthesisUtterance = function (text) { this.text = text; };
}

test('read aloud in Romanian: the sub-step\'s sentence, then each move in words', async (t) => {
  const context = await browser.browser.newContext(LAPTOP);
  t.after(() => context.close());
  await context.addInitScript(speechStub, [{ lang: 'en-US', name: 'en', localService: true }, { lang: 'ro-RO', name: 'ro', localService: true }]);
  const page = await open(t, LAPTOP, context);
  await solve(page);
  await page.check('#mod-urmarire');
  await page.check('#voce');
  const card = await readCard(page);
  const sentence = await page.textContent('#urmarire-fraza');
  let spoken = (await page.evaluate(() => window.spoken)).filter((s) => s[0] !== '(cancel)');
  assert.deepEqual(spoken, [[sentence, 'ro-RO'], [card.words, 'ro-RO']]);
  await page.keyboard.press('PageDown');
  await settled(page, 1);
  const next = await readCard(page);
  spoken = (await page.evaluate(() => window.spoken)).filter((s) => s[0] !== '(cancel)');
  assert.deepEqual(spoken.slice(2), [[next.words, 'ro-RO']], 'the same sub-step is not said again');
  await page.uncheck('#voce');
  await page.keyboard.press('PageDown');
  await settled(page, 2);
  assert.equal((await page.evaluate(() => window.spoken)).filter((s) => s[0] !== '(cancel)').length, 3, 'off is off');
});

test('with no Romanian voice the page says so once and the option stays off', async (t) => {
  const context = await browser.browser.newContext(LAPTOP);
  t.after(() => context.close());
  await context.addInitScript(speechStub, [{ lang: 'en-US', name: 'en', localService: true }, { lang: 'fr-FR', name: 'fr', localService: true }]);
  const page = await open(t, LAPTOP, context);
  await solve(page);
  await page.check('#mod-urmarire');
  await page.click('#voce');
  assert.equal(await page.isChecked('#voce'), false);
  assert.equal(await page.isVisible('#voce-nota'), true);
  const said = await page.textContent('#voce-nota');
  assert.match(said, /nu are o voce în limba română/);
  await page.click('#voce');
  assert.equal(await page.isChecked('#voce'), false);
  assert.equal(await page.textContent('#voce-nota'), said);
  assert.deepEqual(await page.evaluate(() => window.spoken), []);
});

// A real voice, where the machine has one: speech-dispatcher speaking through
// espeak-ng, which has a Romanian voice.
function localVoiceMissing() {
  const { execFileSync } = require('node:child_process');
  try {
    execFileSync('spd-say', ['--version'], { stdio: 'ignore' });
    const voices = execFileSync('espeak-ng', ['--voices=ro'], { encoding: 'utf8' });
    return /\bro\b/.test(voices) ? false : 'espeak-ng has no Romanian voice';
  } catch (e) {
    return 'speech-dispatcher (spd-say) or espeak-ng is not installed';
  }
}

test('a real Romanian voice of the machine is found and the option stays on', { skip: localVoiceMissing() }, async (t) => {
  const { chromium } = require('playwright-core');
  const { chromiumPath, FLAGS } = require('./support/browser.js');
  const own = await chromium.launch({ executablePath: chromiumPath(), args: ['--headless', '--enable-speech-dispatcher', ...FLAGS] });
  t.after(() => own.close());
  const page = await (await own.newContext(LAPTOP)).newPage();
  await page.goto(PAGE_URL);
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  await page.waitForFunction(() => speechSynthesis.getVoices().some((v) => /^ro/i.test(v.lang)), null, { timeout: 10000 });
  await openWays(page);
  await solve(page);
  await page.check('#mod-urmarire');
  await page.check('#voce');
  assert.equal(await page.isChecked('#voce'), true);
  assert.equal(await page.isHidden('#voce-nota'), true);
});

// ---- names -------------------------------------------------------------------------

const AXE = require.resolve('axe-core/axe.min.js');

for (const screen of [LAPTOP, PHONE]) {
  test(`axe finds nothing with follow mode on at ${screen.viewport.width}x${screen.viewport.height}`, async (t) => {
    const page = await open(t, screen);
    await solve(page);
    await page.check('#mod-urmarire');
    await page.click('#urmarire-mutare');
    await settled(page, 1);
    await page.evaluate(fs.readFileSync(AXE, 'utf8'));
    const found = await page.evaluate(async () => {
      // Without preloading: the page's policy forbids fetching its own style sheets.
      const result = await window.axe.run(document, { resultTypes: ['violations'], preload: false });
      return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    });
    assert.deepEqual(found, []);
  });
}

// ---- nothing stale -------------------------------------------------------------------

test('after the cube changes, no outline, red mark or announcement of the old solution stays', async (t) => {
  const page = await open(t, STILL);
  await solveGrid(page, UNSOLVABLE[1].grid);
  await press(page, 7);
  await settled(page, Number(await page.getAttribute('#cub', 'data-total')));
  assert.ok((await canvas.ringedStickers(page, 'marcaj-defect')).length > 0, 'the stop marks its pieces');
  assert.notEqual(await page.textContent('#anunt'), '');
  await page.click('#arata-intrare');
  await page.click('#cub-rezolvat');
  // A home's light ring shows its outer white where the ring points are.
  for (const mark of ['marcaj-defect', 'marcaj', 'marcaj-fond']) {
    assert.deepEqual(await canvas.ringedStickers(page, mark), [], mark);
  }
  assert.equal(await page.$$eval('#net-curent .evidentiat', (l) => l.length), 0, 'the flat net marks nothing');
  assert.equal(await page.textContent('#anunt'), '', 'the live region says nothing old');
  assert.equal(await page.isHidden('#eroare-rezolvare'), true);
});

test('a scramble after an opened file takes the file\'s notice, reading and CR LF offer with it', async (t) => {
  const page = await open(t);
  const lf = net.netText(net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), ['R'])).replace(/\r/g, '');
  await page.setInputFiles('#fisier-net', writeScratch(browser, 'CUBE_IN.TXT', lf));
  await page.waitForSelector('#citire', { state: 'visible' });
  for (const selector of ['#aviz-text', '#forma-crlf', '#citire']) assert.equal(await page.isVisible(selector), true, selector);
  await page.fill('#amestec', 'U');
  await page.click('#aplica-amestec');
  for (const selector of ['#aviz-text', '#forma-crlf', '#citire']) assert.equal(await page.isHidden(selector), true, selector);
  const want = net.netText(net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), ['U']));
  assert.equal((await downloaded(page, '#descarca-intrare')).bytes, want, 'the scramble\'s net stands');
});

function fragment(bytes) {
  return '#net=' + bytes.replace(/\r\n/g, '').split('').map((ch) => (/[A-Za-z0-9.?]/.test(ch) ? ch
    : '%' + ch.charCodeAt(0).toString(16).toUpperCase().padStart(2, '0'))).join('');
}

test('a new #net= in an open tab sets its cube; a broken one is said and the cube stays', async (t) => {
  const page = await open(t);
  await solve(page);
  const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, ' '), net.scramble(12, 15));
  grid[8][11] = '#';
  const bytes = net.netText(grid);
  await page.evaluate((h) => { location.hash = h; }, fragment(bytes));
  await page.waitForFunction(() => document.getElementById('explicatie').hidden);
  assert.equal((await downloaded(page, '#descarca-intrare')).bytes, bytes);
  await page.evaluate(() => { location.hash = '#net=%ZZ'; });
  await page.waitForSelector('#rezolva-nota', { state: 'visible' });
  assert.match(await page.textContent('#rezolva-nota'), /a rămas cubul de dinainte/);
  assert.equal((await downloaded(page, '#descarca-intrare')).bytes, bytes);
});

test('a Rezolv.htm picked after a solve in follow mode takes the old solution\'s card and words away', async (t) => {
  const page = await open(t);
  const old = await solve(page);
  await page.check('#mod-urmarire');
  await page.keyboard.press('PageDown');
  await settled(page, 1);
  const run = (await replay.core()).solve(net.netText(net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), net.scramble(9, 40))));
  await page.setInputFiles('#fisier', writeScratch(browser, 'Rezolv.htm', run.files['Rezolv.htm']));
  const picked = await settled(page, 0);
  assert.notEqual(picked.total, old.total);
  assert.equal(await page.isHidden('#urmarire'), true, 'no follow card of the old solution');
  assert.equal(await page.isHidden('#explicatie'), true);
  assert.doesNotMatch(await page.textContent('#anunt'), new RegExp(`din ${old.total}\\b`));
  assert.equal(await page.isHidden('#descarcari'), true);
});

// ---- checking a face -------------------------------------------------------------

// Sticker colours as a phone might photograph them, letter by letter.
const PHOTO_RGB = { V: [0, 150, 80], B: [0, 70, 170], R: [200, 30, 40], A: [235, 235, 230], P: [250, 110, 20], G: [245, 210, 40] };

// A photo of a face filling the picture: nine stickers on a black body.
async function facePhoto(page, letters) {
  const png = await page.evaluate(async ([rows, rgb]) => {
    const canvas = new OffscreenCanvas(330, 330);
    const ctx = canvas.getContext('2d');
    ctx.fillStyle = '#111';
    ctx.fillRect(0, 0, 330, 330);
    rows.forEach((letter, i) => {
      ctx.fillStyle = `rgb(${rgb[letter].join(',')})`;
      ctx.fillRect(12 + (i % 3) * 104, 12 + Math.floor(i / 3) * 104, 96, 96);
    });
    const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
    let out = '';
    for (const b of bytes) out += String.fromCharCode(b);
    return out;
  }, [letters, PHOTO_RGB]);
  return { name: 'fata.png', mimeType: 'image/png', buffer: Buffer.from(png, 'latin1') };
}

// [the sub-step picked, whose start ends the one before, the face it worked]
const CHECKS = [['I.c', 'F'], ['III.b', 'B']];

for (const [step, face] of CHECKS) {
  test(`"Verifică fața" before ${step}: a face as expected is all right, a sticker out of place is named`, async (t) => {
    const page = await open(t);
    const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), net.scramble(61, 25));
    await solveGrid(page, grid);
    await page.check('#mod-urmarire');
    assert.equal(await page.isHidden('#verifica'), true, 'nothing to check before a sub-step ends');
    await page.click(`#pasi button[data-pas="${step}"]`);
    const reached = await index(page);
    assert.equal(await page.isVisible('#verifica'), true, 'offered where the sub-step before ends');
    const tokens = await page.$$eval('#mutari li', (l) => l.map((x) => x.dataset.mutare));
    const now = net.applyMoves(grid, tokens.slice(0, reached).map(replay.notation));
    // A picture of a face is the face as the net draws it, row by row.
    const seen = net.FACE_CELLS.filter((c) => c.face === face).sort((a, b) => a.r - b.r || a.c - b.c)
      .map((c) => now[c.r - 1][c.c - 1]);
    await page.setInputFiles('#verifica-foto', await facePhoto(page, seen));
    await page.waitForSelector('#verifica-rezultat', { state: 'visible' });
    assert.equal(await page.textContent('#verifica-rezultat'), 'Totul e bine: fața arată cum trebuie.');
    const wrong = seen.slice();
    wrong[5] = seen[5] === 'G' ? 'A' : 'G';
    await page.setInputFiles('#verifica-foto', await facePhoto(page, wrong));
    await page.waitForFunction(() => document.getElementById('verifica-rezultat').textContent.startsWith('Pătrățele'));
    const said = await page.textContent('#verifica-rezultat');
    assert.match(said, /^Pătrățele care par să difere: rândul 2, coloana 3 \(trebuie [a-zăîșțâ]+, pare [a-zăîșțâ]+\)\./);
    assert.equal(await page.isVisible('#indreptare'), true, 'the way back is offered');
    await page.keyboard.press('PageDown');
    await settled(page, reached + 1);
    assert.equal(await page.isHidden('#verifica'), true, 'offered only at a sub-step\'s end');
  });
}
