// Speed of the tutor page in headless Debian Chromium, opened from disk, on a
// phone-class CPU (Chromium's CPU throttling, 4x by default): the time from
// the start of loading to "Programul este gata" (the WebAssembly core
// compiled and the net built), and to the end of the first frame that draws
// it; from a click on "Rezolvă" to the end of the first frame drawn after
// it; and the work of each animation frame while a move turns (from the
// frame's start to the end of its drawing). A frame's drawing ends when a
// message posted from its animation callback arrives: the main thread takes
// it only after the frame's style, layout and paint. Beside them, when an
// empty page's first script runs under the same throttling: the browser's
// own share of opening. A benchmark, not a test: it prints medians.
// Usage: node bench/page_speed.js [RUNS] [THROTTLING]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const RUNS = Number(process.argv[2] || 15);
const THROTTLING = Number(process.argv[3] || 4);
const TURN_MS = 600;
// A person takes at least this long between entering a cube and pressing
// "Rezolvă"; the page may use it.
const PAUSE_MS = 300;
const PAGE = pathToFileURL(path.resolve(__dirname, '..', 'index.html')).href;
const SCRAMBLE = "R U R' U' F2 D L' B U2 R D' F L2 B' U D R2 F' L U' B2 D' R L' F U";

// Records when the page says it is ready, and when the frame that shows it
// has been drawn, in the page's own clock.
function watchReady() {
  new MutationObserver((changes, observer) => {
    const status = document.getElementById('stare-nucleu');
    if (status && status.dataset.gata === 'da') {
      window.qaroReadyAt = performance.now();
      observer.disconnect();
      requestAnimationFrame(() => {
        const channel = new MessageChannel();
        channel.port1.onmessage = () => { window.qaroReadyDrawnAt = performance.now(); };
        channel.port2.postMessage(0);
      });
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-gata'] });
}

// The time from a click on "Rezolvă" (after one on "Aplică amestecul" in the
// same task when hurried) to the end of the first frame drawn after it.
function solveToFrame(page, hurried) {
  return page.evaluate((applyFirst) => new Promise((resolve) => {
    if (applyFirst) document.getElementById('aplica-amestec').click();
    const start = performance.now();
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve(performance.now() - start);
    document.getElementById('rezolva').click();
    requestAnimationFrame(() => channel.port2.postMessage(0));
  }), hurried === true);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

async function main() {
  const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--headless', '--disable-gpu'] });
  const ready = [];
  const readyDrawn = [];
  const solve = [];
  const solveHurried = [];
  const frames = [];
  const empty = [];
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'qaro-speed-'));
  const emptyPage = path.join(scratch, 'empty.html');
  fs.writeFileSync(emptyPage, '<!DOCTYPE html><html><body><script>window.firstScriptAt = performance.now();</script></body></html>');
  for (let i = 0; i < RUNS; i++) {
    const page = await browser.newPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLING });
    await page.addInitScript(watchReady);
    await page.goto(PAGE);
    await page.waitForFunction(() => window.qaroReadyDrawnAt !== undefined);
    ready.push(await page.evaluate(() => window.qaroReadyAt));
    readyDrawn.push(await page.evaluate(() => window.qaroReadyDrawnAt));
    await page.click('#alege-amestec');
    await page.fill('#amestec', SCRAMBLE);
    await page.click('#aplica-amestec');
    await page.waitForTimeout(PAUSE_MS);
    solve.push(await solveToFrame(page));
    await page.$eval('#durata', (el, ms) => { el.value = String(ms); el.dispatchEvent(new Event('input')); }, TURN_MS);
    frames.push(...await page.evaluate((ms) => new Promise((resolve) => {
      const work = [];
      const channel = new MessageChannel();
      let began = 0;
      channel.port1.onmessage = () => work.push(performance.now() - began);
      function frame(now) {
        began = now;
        channel.port2.postMessage(0);
        if (document.getElementById('cub').dataset.redare !== 'oprit' || work.length < 3) requestAnimationFrame(frame);
        else resolve(work);
      }
      document.getElementById('buton5').click();
      requestAnimationFrame(frame);
      setTimeout(() => resolve(work), ms * 4);
    }), TURN_MS));
    await page.close();
    // The same without the pause: "Rezolvă" pressed in the task after the
    // scramble's, before the page has had a moment to itself.
    const hurried = await browser.newPage();
    await (await hurried.context().newCDPSession(hurried)).send('Emulation.setCPUThrottlingRate', { rate: THROTTLING });
    await hurried.goto(PAGE);
    await hurried.waitForFunction(() => document.getElementById('stare-nucleu').dataset.gata === 'da');
    await hurried.click('#alege-amestec');
    await hurried.fill('#amestec', SCRAMBLE);
    solveHurried.push(await solveToFrame(hurried, true));
    await hurried.close();
    const bare = await browser.newPage();
    await (await bare.context().newCDPSession(bare)).send('Emulation.setCPUThrottlingRate', { rate: THROTTLING });
    await bare.goto(pathToFileURL(emptyPage).href);
    empty.push(await bare.evaluate(() => window.firstScriptAt));
    await bare.close();
  }
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
  console.log(`runs: ${RUNS}, CPU throttled ${THROTTLING}x`);
  console.log(`an empty page's first script: median ${median(empty).toFixed(1)} ms`);
  const spread = (values) => `median ${median(values).toFixed(1)} ms (min ${Math.min(...values).toFixed(1)}, max ${Math.max(...values).toFixed(1)})`;
  console.log(`load average: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
  console.log(`opening the page to ready: ${spread(ready)}`);
  console.log(`opening the page to ready, drawn: ${spread(readyDrawn)}`);
  console.log(`"Rezolvă" to the first frame drawn, ${PAUSE_MS} ms after the cube was entered: ${spread(solve)}`);
  console.log(`the same, pressed at once after the cube was entered: ${spread(solveHurried)}`);
  const sorted = [...frames].sort((a, b) => a - b);
  console.log(`each frame of a turning move: ${spread(frames)}, 95th percentile ` +
    `${sorted[Math.floor(sorted.length * 0.95)].toFixed(1)} ms (${frames.length} frames)`);
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
