// Takes the README's three pictures of the tutor page in headless Debian
// Chromium: painting a net, following a sub-step, and an impossible cube.
// Usage: node bench/screenshots.js   (writes viewer/screenshot-*.png)
'use strict';

const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const PAGE = pathToFileURL(path.resolve(__dirname, '..', 'index.html')).href;
const OUT = path.resolve(__dirname, '..');

async function open(browser) {
  const page = await browser.newPage({ viewport: { width: 1150, height: 900 } });
  await page.goto(PAGE);
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  await page.$eval('#durata', (el) => { el.value = '20'; el.dispatchEvent(new Event('input')); });
  return page;
}

async function main() {
  const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--headless', '--disable-gpu'] });

  let page = await open(browser);
  await page.fill('#amestec', "R U R' F2");
  await page.click('#aplica-amestec');
  await page.check('input[name="pensula"][value="R"]');
  await page.click('#net-pictat [data-rand="3"][data-coloana="5"]');
  await page.locator('#intrare').screenshot({ path: path.join(OUT, 'screenshot-paint.png') });
  await page.close();

  page = await open(browser);
  await page.fill('#amestec', "R U R' U' F2 D L' B U2 R D' F L2");
  await page.click('#aplica-amestec');
  await page.click('#rezolva');
  for (let i = 0; i < 4; i++) await page.click('#buton5');
  await page.waitForFunction(() => document.querySelector('#cub').dataset.index === '4' &&
    document.querySelector('#cub').dataset.redare === 'oprit');
  await page.locator('main.continut').screenshot({ path: path.join(OUT, 'screenshot-follow.png') });
  await page.close();

  page = await open(browser);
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
  const bottom = await page.$eval('#eroare-rezolvare', (e) => e.getBoundingClientRect().bottom + window.scrollY);
  const top = await page.$eval('#net-pictat', (e) => e.getBoundingClientRect().top + window.scrollY);
  await page.screenshot({ path: path.join(OUT, 'screenshot-error.png'), fullPage: true,
    clip: { x: 0, y: top - 10, width: 1150, height: bottom - top + 20 } });
  await page.close();
  await browser.close();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
