// Speed of the tutor page in headless Debian Chromium, opened from disk,
// measured side by side in one run with a blank page (the browser's floor)
// and bench/floor.html, a minimal WebGL2 page turning one layer of 27
// cubies (the drawing floor), the three opened in turn, under Chromium's CPU
// throttling of 1x and 4x (a mid-range phone) and at two screen sizes. It
// prints, per throttling and size, medians and their ratios to the floors:
// - opening to the first frame drawn: the tutor's once "Programul este
//   gata", against the blank page's, and against the drawing floor's
//   (whose page also shows a line of words and a button: in headless
//   Chromium a line of words and a WebGL2 canvas already cost about twice
//   the blank page);
// - "Rezolvă" to the end of the first frame drawn after it, in frames of
//   the drawing floor;
// - while one move turns: frames delivered, and the 95th percentile of the
//   work of a frame (from its start to the end of its drawing, when a
//   message posted from its animation callback arrives), against the
//   drawing floor turning its layer for as long;
// - the time each move of a series takes against the duration set.
// A benchmark, not a test. Usage: node bench/page_speed.js [RUNS]
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const RUNS = Number(process.argv[2] || 5);
const RATES = [1, 4];
const SIZES = [{ width: 1366, height: 768 }, { width: 390, height: 844 }];
const TURN_MS = 2000;
const SERIES_MS = 150;
const SERIES_MOVES = 8;
// A person takes at least this long between entering a cube and pressing
// "Rezolvă"; the page may use it.
const PAUSE_MS = 300;
const PAGE = pathToFileURL(path.resolve(__dirname, '..', 'index.html')).href;
const FLOOR = pathToFileURL(path.resolve(__dirname, 'floor.html')).href;
const SCRAMBLE = "R U R' U' F2 D L' B U2 R D' F L2 B' U D R2 F' L U' B2 D' R L' F U";

// Records, in the page's own clock, when the page says it is ready (the
// tutor) or its first script runs (the blank page), and the end of the
// frame drawn after that.
function watchReady() {
  function drawn() {
    window.qaroReadyAt = performance.now();
    requestAnimationFrame(() => {
      const channel = new MessageChannel();
      channel.port1.onmessage = () => { window.qaroReadyDrawnAt = performance.now(); };
      channel.port2.postMessage(0);
    });
  }
  document.addEventListener('DOMContentLoaded', () => {
    if (document.documentElement.dataset.gol === 'da') drawn();
  });
  new MutationObserver((changes, observer) => {
    const status = document.getElementById('stare-nucleu');
    if (status && status.dataset.gata === 'da') {
      observer.disconnect();
      drawn();
    }
  }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-gata'] });
}

// The time from a click on "Rezolvă" to the end of the first frame drawn
// after it.
function solveToFrame(page) {
  return page.evaluate(() => new Promise((resolve) => {
    const start = performance.now();
    const channel = new MessageChannel();
    channel.port1.onmessage = () => resolve(performance.now() - start);
    document.getElementById('rezolva').click();
    requestAnimationFrame(() => channel.port2.postMessage(0));
  }));
}

// The frames of ms milliseconds after a click on the element of id (none:
// no click): how many, and the work of each.
function framesFor(page, ms, id) {
  return page.evaluate(([length, button]) => new Promise((resolve) => {
    const work = [];
    let frames = 0;
    let began = 0;
    const channel = new MessageChannel();
    channel.port1.onmessage = () => work.push(performance.now() - began);
    const end = performance.now() + length;
    function frame(now) {
      began = now;
      frames++;
      channel.port2.postMessage(0);
      if (performance.now() < end) requestAnimationFrame(frame);
      else setTimeout(() => resolve({ frames, work }), 50);
    }
    if (button) document.getElementById(button).click();
    requestAnimationFrame(frame);
  }), [ms, id || null]);
}

// The time each move of a series played by button 6 takes.
function seriesMoves(page, count) {
  return page.evaluate((n) => new Promise((resolve) => {
    const cube = document.getElementById('cub');
    const times = [performance.now()];
    let index = cube.dataset.index;
    // The counter is set again as each move starts; only a new value ends one.
    new MutationObserver((changes, observer) => {
      if (cube.dataset.index === index) return;
      index = cube.dataset.index;
      times.push(performance.now());
      if (times.length > n) {
        observer.disconnect();
        document.getElementById('buton4').click();
        resolve(times.slice(1).map((t, i) => t - times[i]));
      }
    }).observe(cube, { attributes: true, attributeFilter: ['data-index'] });
    document.getElementById('buton6').click();
  }), count);
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

function p95(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length * 0.95)];
}

async function throttled(browser, size, rate) {
  const page = await browser.newPage({ viewport: size });
  await (await page.context().newCDPSession(page)).send('Emulation.setCPUThrottlingRate', { rate });
  await page.addInitScript(watchReady);
  return page;
}

async function measure(browser, blankUrl, size, rate) {
  const out = { blank: [], floorReady: [], ready: [], solve: [], floorFrames: [], floorWork: [], frames: [], work: [], moves: [] };
  for (let i = 0; i < RUNS; i++) {
    const blank = await throttled(browser, size, rate);
    await blank.goto(blankUrl);
    await blank.waitForFunction(() => window.qaroReadyDrawnAt !== undefined);
    out.blank.push(await blank.evaluate(() => window.qaroReadyDrawnAt));
    await blank.close();

    const floor = await throttled(browser, size, rate);
    await floor.goto(FLOOR);
    await floor.waitForFunction(() => window.qaroReadyDrawnAt !== undefined);
    out.floorReady.push(await floor.evaluate(() => window.qaroReadyDrawnAt));
    const floorRun = await framesFor(floor, TURN_MS);
    out.floorFrames.push(floorRun.frames);
    out.floorWork.push(...floorRun.work);
    await floor.close();

    const page = await throttled(browser, size, rate);
    await page.goto(PAGE);
    await page.waitForFunction(() => window.qaroReadyDrawnAt !== undefined);
    out.ready.push(await page.evaluate(() => window.qaroReadyDrawnAt));
    await page.click('#alege-amestec');
    await page.fill('#amestec', SCRAMBLE);
    await page.click('#aplica-amestec');
    await page.waitForTimeout(PAUSE_MS);
    out.solve.push(await solveToFrame(page));
    await page.waitForFunction(() => document.getElementById('cub').dataset.total !== '0');
    const setDuration = (ms) => page.$eval('#durata', (el, v) => { el.value = String(v); el.dispatchEvent(new Event('input')); }, ms);
    await setDuration(TURN_MS);
    const run = await framesFor(page, TURN_MS, 'buton5');
    out.frames.push(run.frames);
    out.work.push(...run.work);
    await page.waitForFunction(() => document.getElementById('cub').dataset.redare === 'oprit');
    await setDuration(SERIES_MS);
    out.moves.push(...await seriesMoves(page, SERIES_MOVES));
    await page.close();
  }
  return out;
}

async function main() {
  const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
  const browser = await chromium.launch({ executablePath: chromiumPath, args: ['--headless', '--disable-gpu'] });
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'qaro-speed-'));
  const blankPage = path.join(scratch, 'blank.html');
  fs.writeFileSync(blankPage, '<!DOCTYPE html><html data-gol="da"><body></body></html>');
  console.log(`runs: ${RUNS} per throttling and size; load average before: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
  for (const rate of RATES) {
    for (const size of SIZES) {
      const m = await measure(browser, pathToFileURL(blankPage).href, size, rate);
      const floorFrame = TURN_MS / median(m.floorFrames);
      const f = (v) => v.toFixed(1);
      console.log(`\nCPU ${rate}x, ${size.width}x${size.height}:`);
      console.log(`  drawn ready: tutor ${f(median(m.ready))} ms, blank page ${f(median(m.blank))} ms, ratio ${(median(m.ready) / median(m.blank)).toFixed(2)}x (goal at 4x: <= 1.5x); drawing floor ${f(median(m.floorReady))} ms, ratio ${(median(m.ready) / median(m.floorReady)).toFixed(2)}x`);
      console.log(`  "Rezolvă" to its first drawn frame: ${f(median(m.solve))} ms = ${(median(m.solve) / floorFrame).toFixed(2)} floor frames of ${f(floorFrame)} ms (goal: <= 2)`);
      console.log(`  frames in a ${TURN_MS} ms turn: tutor ${median(m.frames)}, floor ${median(m.floorFrames)}, ratio ${(median(m.frames) / median(m.floorFrames)).toFixed(2)}x (goal: >= 0.95x)`);
      console.log(`  95th percentile frame work: tutor ${f(p95(m.work))} ms, floor ${f(p95(m.floorWork))} ms, ratio ${(p95(m.work) / p95(m.floorWork)).toFixed(2)}x (goal: <= 1.2x)`);
      const mean = m.moves.reduce((a, b) => a + b, 0) / m.moves.length;
      console.log(`  a move of a series set to ${SERIES_MS} ms, as the frames show it: mean ${f(mean)} ms (ratio ${(mean / SERIES_MS).toFixed(2)}x), median ${f(median(m.moves))} ms, min ${f(Math.min(...m.moves))}, max ${f(Math.max(...m.moves))}`);
    }
  }
  console.log(`\nload average after: ${os.loadavg().map((l) => l.toFixed(2)).join(' ')}`);
  await browser.close();
  fs.rmSync(scratch, { recursive: true, force: true });
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
