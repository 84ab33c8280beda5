// The tutor's first screen, as a newcomer opens it: the cube as entered
// (solved at first), the four ways to enter a cube and "Rezolvă", all on
// one screen at a laptop's and two phones' sizes; each way opens in place.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('./support/net.js');
const canvas = require('./support/canvas.js');
const { DEFAULT_LETTERS, useBrowser, openInContext } = require('./support/browser.js');

const browser = useBrowser();

const SCREENS = [
  { name: 'laptop 1366x768', viewport: { width: 1366, height: 768 } },
  { name: 'phone 390x844', viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true },
  { name: 'phone 360x640', viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true },
];
const WAYS = [
  ['#alege-scaner', ['#scaneaza-camera']],
  ['#alege-pictare', ['#net-pictat']],
  ['#alege-amestec', ['#amestec']],
  ['#alege-fisier', ['#text-net', '#fisier + label']],
];

async function open(t, screen) {
  const { name, ...options } = screen;
  const page = await openInContext(browser.browser, t, options);
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  return page;
}

function inside(b, viewport) {
  return b !== null && b.width > 0 && b.x >= 0 && b.y >= 0 && b.x + b.width <= viewport.width + 0.5 &&
    b.y + b.height <= viewport.height + 0.5;
}

// The colour codes the entered net shows, row by row of its face cells.
async function shownCodes(page) {
  return page.$$eval('#net-intrat .celula', (l) => l.map((x) => `${x.dataset.rand},${x.dataset.coloana}=${x.dataset.cod}`).sort());
}

function wantCodes(grid) {
  return net.FACE_CELLS.map((c) => `${c.r},${c.c}=${net.colourCode(grid[c.r - 1][c.c - 1])}`).sort();
}

for (const screen of SCREENS) {
  test(`${screen.name}: the cube entered, the four ways and Rezolvă on the first screen; each way opens in place`, async (t) => {
    const page = await open(t, screen);
    const seen = ['#net-intrat', '#rezolva', ...WAYS.map(([way]) => way)];
    for (const selector of seen) {
      assert.ok(inside(await page.locator(selector).boundingBox(), screen.viewport), `${selector} is on the first screen`);
    }
    assert.equal(await page.evaluate(() => document.documentElement.scrollHeight <= innerHeight + 1 || scrollY === 0), true);
    assert.ok(await page.evaluate(() => document.documentElement.scrollWidth - document.documentElement.clientWidth) <= 0);
    assert.deepEqual(await shownCodes(page), wantCodes(net.solvedGrid(DEFAULT_LETTERS, '.')), 'the solved cube at first');
    for (const [way, shows] of WAYS) {
      for (const selector of shows) assert.equal(await page.isVisible(selector), false, `${selector} waits for its way`);
      const below = (await page.locator('#cai').boundingBox());
      await page.click(way);
      assert.equal(await page.getAttribute(way, 'aria-expanded'), 'true');
      for (const selector of shows) {
        const b = await page.locator(selector).first().boundingBox();
        assert.ok(b !== null && b.y > below.y, `${selector} opens under the choice`);
      }
      await page.click(way);
      assert.equal(await page.getAttribute(way, 'aria-expanded'), 'false');
      for (const selector of shows) assert.equal(await page.isVisible(selector), false, `${selector} closes again`);
    }
  });
}

// The 3D cube draws the cube entered too, before any solve.
async function drawnAs(page, grid, what) {
  const { wrong } = await canvas.wrongStickers(page, net.appletCodes(grid));
  assert.deepEqual(wrong, [], what);
}

test('the cube entered follows the net: a scramble, then a painted sticker', async (t) => {
  const page = await open(t, SCREENS[0]);
  await drawnAs(page, net.solvedGrid(DEFAULT_LETTERS, '.'), 'the solved cube at first');
  await page.click('#alege-amestec');
  await page.fill('#amestec', "R U' F F L");
  await page.click('#aplica-amestec');
  const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), ['R', "U'", 'F', 'F', 'L']);
  assert.deepEqual(await shownCodes(page), wantCodes(grid));
  await drawnAs(page, grid, 'the scrambled cube');
  await page.click('#alege-pictare');
  await page.check('input[name="pensula"][value="G"]');
  await page.click('#net-pictat [data-rand="1"][data-coloana="4"]');
  grid[0][3] = 'G';
  assert.deepEqual(await shownCodes(page), wantCodes(grid));
  await drawnAs(page, grid, 'the painted sticker');
  // The painted net is coloured by the same codes.
  assert.equal(await page.getAttribute('#net-pictat [data-rand="1"][data-coloana="4"]', 'data-cod'), net.colourCode('G'));
});

test('a program that cannot be loaded is said, and the page never says it is ready', async (t) => {
  const context = await browser.browser.newContext(SCREENS[0]);
  t.after(() => context.close());
  await context.route(/qaro-core\.js$/, (route) => route.abort());
  const page = await context.newPage();
  await page.goto(require('./support/browser.js').PAGE_URL);
  await page.waitForFunction(() => /nu a putut porni/.test(document.getElementById('stare-nucleu').textContent));
  assert.equal(await page.getAttribute('#stare-nucleu', 'data-gata'), 'nu');
  assert.doesNotMatch(await page.textContent('#stare-nucleu'), /gata|NaN/);
});
