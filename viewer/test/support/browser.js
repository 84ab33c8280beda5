// Headless Debian Chromium for the page's tests: one persistent context per
// test file, pages opened from disk with turns that take no time, and after each
// test the checks that no script failed and nothing was asked of a network.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { pathToFileURL } = require('node:url');
const { chromium } = require('playwright-core');

// The page runs its scripts joined into qaro-tutor.js: a test of a stale
// join would test the scripts as they were.
execFileSync('bash', [path.resolve(__dirname, '..', '..', 'check_fresh.sh'), 'viewer/build_tutor.sh', 'viewer/qaro-tutor.js'],
  { stdio: 'inherit' });

const PAGE_URL = pathToFileURL(path.resolve(__dirname, '..', '..', 'index.html')).href;
const FAST_MS = 0;
// The colour letter on each face of the cube the page opens with.
const DEFAULT_LETTERS = { U: 'A', F: 'V', R: 'R', B: 'B', L: 'P', D: 'G' };
// The page asks WebGL for antialiased edges, which the software rasteriser
// of a browser without a GPU pays for with half its time; the tests judge
// the stickers' colours and places, which stay the same without it. The
// benchmarks and the screenshots keep the browser's own antialiasing.
const FLAGS = [
  '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync', '--webgl-antialiasing-mode=none',
];

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  return execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
}

// Starts the browser before the file's tests and closes it after them: one
// context for the pages of most tests, and the browser itself for tests
// that need contexts of their own (a screen size, touch, reduced motion).
// One browser a file: on two cores each more one costs the suite minutes.
function useBrowser() {
  const shared = { context: null, outsideRequests: [], scratch: fs.mkdtempSync(path.join(os.tmpdir(), 'qaro-page-e2e-')) };
  test.before(async () => {
    shared.browser = await chromium.launch({ executablePath: chromiumPath(), headless: true, args: ['--headless', ...FLAGS] });
    shared.context = await shared.browser.newContext({ viewport: { width: 1100, height: 820 }, acceptDownloads: true });
    shared.context.on('request', (r) => { if (!r.url().startsWith('file:')) shared.outsideRequests.push(r.url()); });
  });
  test.after(async () => {
    if (shared.context) await shared.context.close();
    if (shared.browser) await shared.browser.close();
    fs.rmSync(shared.scratch, { recursive: true, force: true });
  });
  return shared;
}

function writeScratch(shared, name, text) {
  const dir = fs.mkdtempSync(path.join(shared.scratch, 'file-'));
  const file = path.join(dir, name);
  fs.writeFileSync(file, text, 'latin1');
  return file;
}

async function setDuration(page, ms) {
  await page.$eval('#durata', (el, v) => {
    el.value = String(v);
    el.dispatchEvent(new Event('input'));
  }, ms);
}

// Opens url in a context of its own (a screen size, touch, a camera) made in
// browser, after prepare(page) where one is given (an init script, a clock);
// the test fails on any script error or request that leaves the disk.
async function openInContext(browser, t, options, url = PAGE_URL, prepare = null) {
  const context = await browser.newContext({ ...options, acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  const outside = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  context.on('request', (r) => { if (!r.url().startsWith('file:')) outside.push(r.url()); });
  t.after(async () => {
    await context.close();
    assert.deepEqual(problems, [], 'no script errors in the page');
    assert.deepEqual(outside, [], 'the page asks for nothing outside the disk');
  });
  if (prepare) await prepare(page);
  await page.goto(url);
  return page;
}

// The file that clicking button downloads: its suggested name and its bytes.
async function downloaded(page, button) {
  const [download] = await Promise.all([page.waitForEvent('download'), page.click(button)]);
  return { name: download.suggestedFilename(), bytes: fs.readFileSync(await download.path(), 'latin1') };
}

// Opens each of the ways to enter a cube (scan, paint, scramble, file or
// link), as a person who chose them all would, once the page is ready.
async function openWays(page) {
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  for (const way of await page.$$('#cai button[aria-expanded="false"]')) await way.click();
}

// Opens the page from disk, every way to enter a cube open; the test fails
// on any script error or request that leaves the disk.
async function openPage(shared, t) {
  const page = await shared.context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  t.after(async () => {
    await page.close();
    assert.deepEqual(problems, [], 'no script errors in the page');
    assert.deepEqual(shared.outsideRequests, [], 'the page asks for nothing outside the disk');
  });
  await page.goto(PAGE_URL);
  await setDuration(page, FAST_MS);
  await openWays(page);
  return page;
}

function cubeInfo(page) {
  return page.$eval('#cub', (el) => ({
    state: el.dataset.stare, index: Number(el.dataset.index), total: Number(el.dataset.total), mode: el.dataset.redare,
  }));
}

async function settled(page, index) {
  await page.waitForFunction((i) => {
    const d = document.querySelector('#cub').dataset;
    return d.index === String(i) && d.redare === 'oprit';
  }, index, { timeout: 60000 });
  return cubeInfo(page);
}

async function press(page, n) {
  await page.click(`#buton${n}`);
}

module.exports = {
  PAGE_URL, DEFAULT_LETTERS, FLAGS, chromiumPath, useBrowser, writeScratch, setDuration, openInContext, openWays, downloaded, openPage, cubeInfo, settled, press,
};
