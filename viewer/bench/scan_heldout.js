// The scanner's held-out bar: cubes the tests never film (new seeds, new
// scrambles), every kind of room light the renderer draws. As films: each
// filmed by scan_render and played to the page through Chromium's fake
// camera, the page left to take the six faces by itself, every third film
// with the cube put down for a second between two faces (an empty room that
// must never be taken). As photos: the six pictures given to "Din
// fotografii" as JPEG files, each used with the guide where the page puts
// it. Per light it prints cubes right, told (wrong, every wrong sticker
// outlined), stuck (no result in time), wrong in silence, and the rings per
// right cube. A benchmark, not a test: it prints figures.
// Usage: QARO_NET_BIN=... QARO_SCAN_RENDER=... node bench/scan_heldout.js
//        films|photos [CUBES_PER_LIGHT (9)] [FIRST_SEED (7000)] [AT_ONCE (3)]
'use strict';

const fs = require('node:fs');
const { scratchDir, netOf, renderScan, launch, openScanner, downloadedNet, asJpegs, readPpm } = require('../test/support/scan.js');

const LIGHTS = ['daylight', 'warm', 'warm-dim', 'dim', 'bright', 'mixed', 'harsh'];
const TURNS = ['U', 'D', 'L', 'R', 'F', 'B'];
const SUFFIXES = ['', "'", '2'];

// A scramble of 20 turns drawn from seed, never the same face twice running.
function scrambleOf(seed) {
  let state = seed >>> 0 || 1;
  const next = (n) => {
    state = (state * 1103515245 + 12345) >>> 0;
    return (state >>> 16) % n;
  };
  const turns = [];
  let last = -1;
  while (turns.length < 20) {
    const face = next(6);
    if (face === last) continue;
    last = face;
    turns.push(TURNS[face] + SUFFIXES[next(3)]);
  }
  return turns.join(' ');
}

// The test support's pages report script errors when their test ends; here
// each film's page is closed by hand.
function scope() {
  const after = [];
  return { after: (fn) => after.push(fn), close: async () => { for (const fn of after.reverse()) await fn(); } };
}

// The six photographs handed to the page and each used as it is shown.
async function usePhotos(page, pictures) {
  const { width, height } = readPpm(pictures[0]);
  await page.setInputFiles('#scaner-fisiere', await asJpegs(page, pictures, { x: 0, y: 0, width, height }));
  for (let f = 0; f < 6; f++) {
    await page.waitForFunction((n) => document.getElementById('scaner-panou').getAttribute('data-fete') === String(n) &&
      !document.getElementById('scaner-fotografie').hidden, f);
    await page.click('#scaner-foloseste');
  }
}

// One cube, filmed or photographed: {right, told, stuck, silent, rings}.
async function scanOne(way, light, seed) {
  const dir = scratchDir();
  const t = scope();
  try {
    const net = netOf(scrambleOf(seed));
    const options = way === 'photos' ? ['--no-video'] : seed % 3 === 0 ? ['--pause', 'room:1'] : [];
    const { video, pictures } = renderScan(dir, net, light, seed, options);
    const browser = await launch(way === 'photos' ? {} : { video });
    t.after(() => browser.close());
    const page = await openScanner(browser, t);
    if (way === 'photos') await usePhotos(page, pictures);
    else await page.click('#scaneaza-camera');
    try {
      await page.waitForSelector('#scaner-rezultat:not([hidden])', { timeout: 120000 });
    } catch (e) {
      return { stuck: true };
    }
    const read = await downloadedNet(page);
    const rings = await page.$$eval('#net-pictat .nesigur', (l) => l.map((c) => `${c.getAttribute('data-rand')},${c.getAttribute('data-coloana')}`));
    if (read === net) return { right: true, rings: rings.length };
    const wrong = [];
    for (let i = 0; i < net.length; i++) {
      if (net[i] !== read[i]) wrong.push(`${Math.floor(i / 14) + 1},${(i % 14) + 1}`);
    }
    const ringed = new Set(rings);
    return wrong.every((cell) => ringed.has(cell)) ? { told: true } : { silent: true };
  } finally {
    await t.close().catch(() => {});
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

async function main() {
  const way = process.argv[2];
  if (way !== 'films' && way !== 'photos') throw new Error('usage: node bench/scan_heldout.js films|photos [CUBES_PER_LIGHT] [FIRST_SEED] [AT_ONCE]');
  const perLight = Number(process.argv[3] || 9);
  const firstSeed = Number(process.argv[4] || 7000);
  const atOnce = Number(process.argv[5] || 3);
  const jobs = [];
  LIGHTS.forEach((light, l) => {
    for (let n = 0; n < perLight; n++) jobs.push({ light, seed: firstSeed + l * perLight + n });
  });
  const tally = {};
  for (const light of LIGHTS) tally[light] = { films: 0, right: 0, told: 0, stuck: 0, silent: 0, rings: 0 };
  let at = 0;
  async function worker() {
    while (at < jobs.length) {
      const job = jobs[at++];
      const r = await scanOne(way, job.light, job.seed);
      const row = tally[job.light];
      row.films++;
      for (const key of ['right', 'told', 'stuck', 'silent']) if (r[key]) row[key]++;
      if (r.right) row.rings += r.rings;
      console.error(`${job.light} seed ${job.seed}: ${Object.keys(r).filter((k) => r[k] === true).join(' ')}${r.right ? `, ${r.rings} rings` : ''}`);
    }
  }
  await Promise.all(Array.from({ length: atOnce }, worker));
  console.log(`${way}, seeds ${firstSeed} to ${firstSeed + jobs.length - 1}:`);
  console.log('| light | cubes | right | told | stuck | wrong in silence | rings per right cube |');
  console.log('|---|---|---|---|---|---|---|');
  for (const light of LIGHTS) {
    const row = tally[light];
    console.log(`| ${light} | ${row.films} | ${row.right} | ${row.told} | ${row.stuck} | ${row.silent} | ${(row.right ? row.rings / row.right : 0).toFixed(2)} |`);
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
