// Takes the README's pictures of the tutor page in headless Debian Chromium:
// the first screen and following a solution at 1366x768, a 390x844 and a
// 360x640 phone (and 1920x1080), the first move of phase III asked with the
// back in view, painting a net, and an impossible cube.
// Usage: node bench/screenshots.js   (writes doc/screenshot-*.png)
'use strict';

const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const PAGE = pathToFileURL(path.resolve(__dirname, '..', 'index.html')).href;
const OUT = path.resolve(__dirname, '..', '..', 'doc');
const SCRAMBLE = "R U R' U' F2 D L' B U2 R D' F L2";
const SCREENS = [
  { name: 'screenshot-follow-1366.png', viewport: { width: 1366, height: 768 } },
  { name: 'screenshot-follow-1920.png', viewport: { width: 1920, height: 1080 } },
  { name: 'screenshot-follow-phone.png', viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 },
  { name: 'screenshot-follow-360.png', viewport: { width: 360, height: 640 }, isMobile: true, hasTouch: true },
];

async function open(browser, options = { viewport: { width: 1150, height: 900 } }) {
  const context = await browser.newContext({ reducedMotion: 'reduce', ...options });
  const page = await context.newPage();
  await page.goto(PAGE);
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  await page.$eval('#durata', (el) => { el.value = '0'; el.dispatchEvent(new Event('input')); });
  return page;
}

async function firstScreen(browser, screen) {
  const { name, ...options } = screen;
  const page = await open(browser, options);
  await page.screenshot({ path: path.join(OUT, name.replace('follow', 'first')) });
  await page.context().close();
}

// The first move of III.a: the view on the back, the card saying the cube
// in hand stays held as it was.
async function backInView(browser, screen, name) {
  const page = await open(browser, screen);
  await page.click('#alege-amestec');
  await page.fill('#amestec', SCRAMBLE);
  await page.click('#aplica-amestec');
  await page.click('#rezolva');
  await page.check('#mod-urmarire');
  await page.click('#pasi button[data-pas="III.a"]');
  const first = await page.getAttribute('#cub', 'data-index');
  await page.$eval(`#mutari li:nth-child(${Number(first) - 1}) button`, (b) => b.click());
  await page.evaluate(() => { document.activeElement.blur(); window.scrollTo(0, 0); });
  await page.keyboard.press('PageDown');
  await page.waitForFunction((k) => document.querySelector('#cub').dataset.index === k &&
    document.querySelector('#cub').dataset.redare === 'oprit', first);
  await page.screenshot({ path: path.join(OUT, name) });
  await page.context().close();
}

async function following(browser, screen) {
  const { name, ...options } = screen;
  const page = await open(browser, options);
  await page.click('#alege-amestec');
  await page.fill('#amestec', SCRAMBLE);
  await page.click('#aplica-amestec');
  await page.click('#rezolva');
  await page.check('#mod-urmarire');
  for (let i = 0; i < 4; i++) await page.click('#buton5');
  await page.waitForFunction(() => document.querySelector('#cub').dataset.index === '4' &&
    document.querySelector('#cub').dataset.redare === 'oprit');
  await page.screenshot({ path: path.join(OUT, name) });
  await page.context().close();
}

async function main() {
  const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--headless', '--disable-gpu'] });

  for (const screen of SCREENS) await following(browser, screen);
  for (const screen of [SCREENS[0], SCREENS[2], SCREENS[3]]) await firstScreen(browser, screen);
  await backInView(browser, { viewport: SCREENS[0].viewport }, 'screenshot-back-1366.png');
  await backInView(browser, { viewport: SCREENS[3].viewport, isMobile: true, hasTouch: true }, 'screenshot-back-360.png');

  let page = await open(browser);
  await page.click('#alege-amestec');
  await page.click('#alege-pictare');
  await page.fill('#amestec', "R U R' F2");
  await page.click('#aplica-amestec');
  await page.check('input[name="pensula"][value="R"]');
  await page.click('#net-pictat [data-rand="3"][data-coloana="5"]');
  await page.locator('#cale-pictare').screenshot({ path: path.join(OUT, 'screenshot-paint.png') });
  await page.context().close();

  page = await open(browser);
  await page.click('#alege-amestec');
  await page.click('#alege-pictare');
  await page.fill('#amestec', "R U F' L2 D B'");
  await page.click('#aplica-amestec');
  // One edge flipped by hand: its two stickers exchanged.
  const [u, f] = [['3', '5'], ['4', '5']];
  const letters = await page.$$eval('#net-pictat .celula', (l) => Object.fromEntries(l.map((x) => [x.dataset.rand + ',' + x.dataset.coloana, x.dataset.litera])));
  await page.check(`input[name="pensula"][value="${letters[f.join(',')].toUpperCase()}"]`);
  await page.click(`#net-pictat [data-rand="${u[0]}"][data-coloana="${u[1]}"]`);
  await page.check(`input[name="pensula"][value="${letters[u.join(',')].toUpperCase()}"]`);
  await page.click(`#net-pictat [data-rand="${f[0]}"][data-coloana="${f[1]}"]`);
  await page.click('#rezolva');
  await page.waitForSelector('#eroare-rezolvare', { state: 'visible' });
  await page.click('#buton7');
  await page.screenshot({ path: path.join(OUT, 'screenshot-error.png') });
  await page.context().close();
  await browser.close();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
