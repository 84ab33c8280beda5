// Takes the README's pictures of the scanner in headless Debian Chromium:
// the six positions of the cube in the scan order, each with its words, as
// the page draws them standing still (reduced motion).
// Usage: node bench/scan_pictures.js   (writes viewer/scan-position-*.png)
'use strict';

const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const PAGE = pathToFileURL(path.resolve(__dirname, '..', 'index.html')).href;
const OUT = path.resolve(__dirname, '..');

async function main() {
  const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--headless', '--disable-gpu'] });
  const page = await browser.newPage({ viewport: { width: 820, height: 900 }, reducedMotion: 'reduce' });
  await page.goto(PAGE);
  await page.waitForSelector('#scaner[data-gata="da"]');
  // The positions without a camera: the panel opened as for photographs.
  await page.setInputFiles('#scaner-fisiere', []);
  await page.$eval('#scaner-panou', (p) => { p.hidden = false; p.dataset.sursa = 'fotografii'; });
  const moves = await page.$$eval('#scaner-fete li', (l) => l.length);
  for (let i = 0; i < moves; i++) {
    const face = ['F', 'R', 'B', 'L', 'U', 'D'][i];
    await page.evaluate(([f, k]) => {
      document.getElementById('scaner-poza').dataset.pas = f;
    }, [face, i]);
    await page.locator('.scaner-pas').screenshot({ path: path.join(OUT, `scan-position-${i + 1}-${face}.png`) });
  }
  await browser.close();
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
