// Takes the README's pictures of the scanner in headless Debian Chromium:
// the six positions of the cube in the scan order, each with its words, as
// the page shows them standing still (reduced motion) while six rendered
// photographs of a cube are read one after the other; and the scanner at
// work on a filmed cube, two faces taken.
// Usage: node bench/scan_pictures.js BUILD_DIR   (with qaro-net and
// scan_render; writes doc/scan-position-*.png and doc/screenshot-scan.png)
'use strict';

const fs = require('node:fs');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const scan = require('../test/support/scan.js');

const VIEWER = path.resolve(__dirname, '..');
const OUT = path.resolve(__dirname, '..', '..', 'doc');
const PLACE = { width: 640, height: 480, x: 0, y: 0 };

// The scanner opens in place once chosen among the ways to enter a cube.
async function openScanner(page) {
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  await page.click('#alege-scaner');
  await page.waitForSelector('#scaner[data-gata="da"]');
}

async function main() {
  const build = process.argv[2];
  if (!build) throw new Error('usage: node bench/scan_pictures.js BUILD_DIR');
  const dir = scan.scratchDir();
  try {
    const netFile = path.join(dir, 'CUBE_IN.TXT');
    fs.writeFileSync(netFile, execFileSync(path.join(build, 'qaro-net'), ["R U R' U' F2 D L'"]));
    execFileSync(path.join(build, 'scan_render'), [netFile, 'warm', '3', dir, '--size', '640x480']);
    const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
    const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--headless', '--disable-gpu'] });
    const page = await browser.newPage({ viewport: { width: 820, height: 900 }, reducedMotion: 'reduce' });
    await page.goto(`file://${path.join(VIEWER, 'index.html')}`);
    await openScanner(page);
    const pictures = scan.ORDER.map((face, i) => path.join(dir, `${i + 1}-${face}.ppm`));
    await page.setInputFiles('#scaner-fisiere', await scan.asJpegs(page, pictures, PLACE));
    for (const [i, face] of scan.ORDER.entries()) {
      await page.waitForFunction((f) => document.getElementById('scaner-poza').dataset.pas === f &&
        !document.getElementById('scaner-fotografie').hidden, face);
      await page.locator('.scaner-pas').screenshot({ path: path.join(OUT, `scan-position-${i + 1}-${face}.png`) });
      await page.click('#scaner-foloseste');
    }
    await browser.close();

    const filming = await chromium.launch({
      executablePath: chromiumPath,
      args: ['--headless', '--disable-gpu', '--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
        `--use-file-for-fake-video-capture=${path.join(dir, 'scan.y4m')}`],
    });
    const camera = await filming.newPage({ viewport: { width: 1000, height: 900 }, reducedMotion: 'reduce' });
    await camera.goto(`file://${path.join(VIEWER, 'index.html')}`);
    await openScanner(camera);
    await camera.click('#scaneaza-camera');
    await camera.waitForSelector('#scaner-panou[data-fete="2"]', { timeout: 60000 });
    await camera.locator('#scaner').screenshot({ path: path.join(OUT, 'screenshot-scan.png') });
    await filming.close();
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
