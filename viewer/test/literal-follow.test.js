// A person with a real cube follows the whole solution by the card alone:
// each move as the card shows it (letter and words) is turned on the tests'
// own cube, which must end solved, on generated cubes at three screen sizes,
// with slips planted (a wrong turn, a skipped move, a doubled move) and
// mended through "Am greșit o mutare". At every move the card, its words,
// the cube and the sub-step's text stand inside the screen.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('./support/net.js');
const { words, inverse, readCard, isSolved } = require('./support/follow.js');
const { DEFAULT_LETTERS, useBrowser, setDuration, openInContext, openWays, settled } = require('./support/browser.js');
const { drawn } = require('./support/canvas.js');

const browser = useBrowser();

const LAPTOP = { viewport: { width: 1366, height: 768 } };
const PHONE = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
const SMALL_PHONE = { viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true };

// Ways to say "done" that a person uses, taken in turn.
const ADVANCES = [
  (page) => page.keyboard.press('PageDown'),
  (page) => page.keyboard.press('ArrowRight'),
  (page) => page.keyboard.press('Space'),
  (page) => page.click('#urmarire-mutare'),
  (page) => page.keyboard.press('Enter'),
];

async function openSolved(t, screen, grid) {
  const page = await openInContext(browser.browser, t, screen);
  await setDuration(page, 0);
  await openWays(page);
  await page.fill('#text-net', net.netText(grid).replace(/\r/g, ''));
  await page.click('#citeste-text');
  await page.click('#rezolva');
  await settled(page, 0);
  await page.check('#mod-urmarire');
  return page;
}

// What a person sees while following: the move's button, its words, the
// cube and the sub-step's text (its marked move, when it has one). Judged
// once the page has drawn its next frame, where it brings the marked move
// into sight, as the person sees it.
async function offScreen(page) {
  await drawn(page);
  return page.evaluate(() => {
    const out = [];
    for (const selector of ['#urmarire-mutare', '#urmarire-cuvinte', '#scena', '#pas-text', '#pas-text .marcata']) {
      const x = document.querySelector(selector);
      if (!x) continue;
      const r = x.getBoundingClientRect();
      let visible = r.width > 0 && r.top >= 0 && r.left >= 0 && r.bottom <= innerHeight + 0.5 && r.right <= innerWidth + 0.5;
      if (selector === '#pas-text .marcata') {
        const box = document.getElementById('pas-text').getBoundingClientRect();
        visible = visible && r.top >= box.top - 0.5 && r.bottom <= box.bottom + 0.5;
      }
      if (!visible) out.push(selector);
    }
    // On a phone the sub-step's text shows whole lines: none is cut in half
    // at the box's top or bottom edge.
    const text = document.getElementById('pas-text');
    if (innerWidth <= 900) {
      const box = text.getBoundingClientRect();
      const top = box.top + text.clientTop;
      const bottom = top + text.clientHeight;
      const walk = document.createTreeWalker(text, NodeFilter.SHOW_TEXT);
      const range = document.createRange();
      const cut = new Set();
      for (let node = walk.nextNode(); node; node = walk.nextNode()) {
        range.selectNodeContents(node);
        for (const r of range.getClientRects()) {
          if (r.top < top - 1 && r.bottom > top + 1) cut.add('a line cut at the top of #pas-text');
          if (r.top < bottom - 1 && r.bottom > bottom + 1) cut.add('a line cut at the bottom of #pas-text');
        }
      }
      out.push(...cut);
    }
    if (scrollY !== 0) out.push(`scrolled ${scrollY}`);
    return out;
  });
}

async function reportSlip(page, choose) {
  await page.click('#am-gresit');
  await page.click(choose);
}

// Follows to the end. slips maps a move number (from 1) to the slip made
// there; returns the tests' cube at the end and what was off screen at a
// move of the solution.
async function follow(page, grid, slips = {}) {
  let cube = grid;
  let index = 0;
  let turn = 0;
  let pending = null;
  const hidden = [];
  for (let guard = 0; guard < 2000; guard++) {
    const card = await readCard(page);
    assert.equal(card.visible, true, 'the card stays');
    if (card.done) break;
    assert.equal(card.words, words(card.notation), `the words of ${card.notation}`);
    if (!card.mending) hidden.push(...(await offScreen(page)).map((s) => `move ${index + 1}: ${s}`));
    if (pending && !card.mending) {
      // The slip is told on the card of the next move.
      await reportSlip(page, pending);
      pending = null;
      continue;
    }
    const slip = card.mending ? null : slips[index + 1];
    if (slip === 'wrong') {
      const wrong = inverse(card.notation);
      cube = net.applyMove(cube, wrong);
      await page.click('#am-gresit');
      const first = await page.textContent('#indreptare-mutari button');
      assert.equal(first, wrong, 'the asked move\'s other sense comes first');
      await page.click(`#indreptare-mutari button:text-is("${wrong}")`);
      delete slips[index + 1];
      continue;
    }
    if (slip === 'other') {
      const face = 'UDLRFB'.replace(card.notation[0], '')[index % 5];
      cube = net.applyMove(cube, face);
      await reportSlip(page, `#indreptare-mutari button:text-is("${face}")`);
      delete slips[index + 1];
      continue;
    }
    if (slip !== 'skipped') cube = net.applyMove(cube, card.notation);
    if (slip === 'doubled') cube = net.applyMove(cube, card.notation);
    if (slip === 'skipped') pending = '[data-greseala="sarita"]';
    if (slip === 'doubled') pending = '[data-greseala="dubla"]';
    delete slips[index + 1];
    await ADVANCES[turn++ % ADVANCES.length](page);
    if (!card.mending) await settled(page, ++index);
  }
  return { cube, hidden };
}

const CUBES = [
  { name: 'laptop, plain', screen: LAPTOP, seed: 301, slips: {} },
  { name: 'laptop, a wrong turn, a skipped move, a doubled move', screen: LAPTOP, seed: 302,
    slips: { 7: 'wrong', 40: 'skipped', 77: 'doubled', 120: 'other' } },
  { name: 'phone 390x844, slips late in phase III', screen: PHONE, seed: 303, slips: { 2: 'doubled', 150: 'wrong', 190: 'skipped' } },
  { name: 'phone 360x640, plain', screen: SMALL_PHONE, seed: 304, slips: {} },
];

for (const c of CUBES) {
  test(`the card alone solves a real cube: ${c.name}`, async (t) => {
    const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), net.scramble(c.seed, 25));
    const page = await openSolved(t, c.screen, grid);
    const total = Number(await page.getAttribute('#cub', 'data-total'));
    const planted = Object.keys(c.slips).length;
    const slips = { ...c.slips };
    for (const k of Object.keys(slips)) if (Number(k) >= total) delete slips[k];
    assert.equal(Object.keys(slips).length, planted, 'every slip falls inside the solution');
    const { cube, hidden } = await follow(page, grid, slips);
    assert.deepEqual(slips, {}, 'every slip was made');
    assert.deepEqual(hidden, [], 'nothing the person needs leaves the screen');
    assert.equal(isSolved(cube), true, 'the cube in hand ends solved');
  });
}

test('a slip not known: the cube read again is solved from where it stands, saying which sub-steps stand', async (t) => {
  const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), net.scramble(305, 25));
  const page = await openSolved(t, LAPTOP, grid);
  await page.click('#pasi button[data-pas="I.d"]');
  const reached = Number(await page.getAttribute('#cub', 'data-index'));
  const tokens = await page.$$eval('#mutari li', (l) => l.map((x) => x.dataset.mutare));
  // The cube in hand after the moves so far, and then one turn nobody noticed.
  let cube = net.applyMoves(grid, tokens.slice(0, reached).map((k) => k[0] + (k[1] === '3' ? "'" : '')));
  cube = net.applyMove(cube, 'D');
  await page.click('#am-gresit');
  await page.click('#citesc-din-nou');
  assert.equal(await page.isVisible('#rezolva-nota'), true, 'the page asks for the cube as it is now');
  await page.fill('#text-net', net.netText(cube).replace(/\r/g, ''));
  await page.click('#citeste-text');
  await page.click('#rezolva');
  await settled(page, 0);
  assert.equal(await page.isChecked('#mod-urmarire'), true, 'following goes on');
  assert.match(await page.textContent('#stau-deja'), /^Stau deja la locul lor: I\.a, I\.b, I\.c\b/);
  const { cube: end, hidden } = await follow(page, cube);
  assert.deepEqual(hidden, []);
  assert.equal(isSolved(end), true);
});
