// Speed of the tutor page in headless Debian Chromium, opened from disk: the
// time from the start of loading to "Programul este gata" (the WebAssembly
// core compiled and the net drawn), and from a click on "Rezolvă" to the
// first frame drawn after it. A benchmark, not a test: it prints medians.
// Usage: node bench/page_speed.js [RUNS]
'use strict';

const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const RUNS = Number(process.argv[2] || 15);
const PAGE = pathToFileURL(path.resolve(__dirname, '..', 'index.html')).href;
const SCRAMBLE = "R U R' U' F2 D L' B U2 R D' F L2 B' U D R2 F' L U' B2 D' R L' F U";

// Records when the page says it is ready, in the page's own clock.
function watchReady() {
  new MutationObserver((changes, observer) => {
    const status = document.getElementById('stare-nucleu');
    if (status && status.dataset.gata === 'da') {
      window.qaroReadyAt = performance.now();
      observer.disconnect();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-gata'] });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--headless', '--disable-gpu'] });
  const ready = [];
  const solve = [];
  for (let i = 0; i < RUNS; i++) {
    const page = await browser.newPage();
    await page.addInitScript(watchReady);
    await page.goto(PAGE);
    await page.waitForFunction(() => window.qaroReadyAt !== undefined);
    ready.push(await page.evaluate(() => window.qaroReadyAt));
    await page.fill('#amestec', SCRAMBLE);
    await page.click('#aplica-amestec');
    solve.push(await page.evaluate(() => new Promise((resolve) => {
      const start = performance.now();
      document.getElementById('rezolva').click();
      requestAnimationFrame(() => resolve(performance.now() - start));
    })));
    await page.close();
  }
  await browser.close();
  console.log(`runs: ${RUNS}`);
  console.log(`opening the page to ready: median ${median(ready).toFixed(1)} ms (min ${Math.min(...ready).toFixed(1)}, max ${Math.max(...ready).toFixed(1)})`);
  console.log(`"Rezolvă" to first frame: median ${median(solve).toFixed(1)} ms (min ${Math.min(...solve).toFixed(1)}, max ${Math.max(...solve).toFixed(1)})`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
