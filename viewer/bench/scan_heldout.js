// The scanner's held-out bar: cubes the tests never film (new seeds, new
// scrambles), every kind of room light the renderer draws, each filmed by
// scan_render and played to the page through Chromium's fake camera, the
// page left to take the six faces by itself. Every third film has the cube
// put down for a second between two faces (an empty room that must never be
// taken). Per light it prints cubes right, told (wrong, every wrong sticker
// outlined), stuck (no result in time), wrong in silence, and the rings per
// right cube. A benchmark, not a test: it prints figures.
// Usage: QARO_NET_BIN=... QARO_SCAN_RENDER=... node bench/scan_heldout.js
//        [FILMS_PER_LIGHT (9)] [FIRST_SEED (7000)] [AT_ONCE (3)]
'use strict';

const fs = require('node:fs');
const { scratchDir, netOf, renderScan, launch, openScanner, downloadedNet } = require('../test/support/scan.js');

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

// One film: {right, told, stuck, silent, rings}.
async function filmOne(light, seed) {
  const dir = scratchDir();
  const t = scope();
  try {
    const net = netOf(scrambleOf(seed));
    const options = seed % 3 === 0 ? ['--pause', 'room:1'] : [];
    const { video } = renderScan(dir, net, light, seed, options);
    const browser = await launch({ video });
    t.after(() => browser.close());
    const page = await openScanner(browser, t);
    await page.click('#scaneaza-camera');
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
  const perLight = Number(process.argv[2] || 9);
  const firstSeed = Number(process.argv[3] || 7000);
  const atOnce = Number(process.argv[4] || 3);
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
      const r = await filmOne(job.light, job.seed);
      const row = tally[job.light];
      row.films++;
      for (const key of ['right', 'told', 'stuck', 'silent']) if (r[key]) row[key]++;
      if (r.right) row.rings += r.rings;
      console.error(`${job.light} seed ${job.seed}: ${Object.keys(r).filter((k) => r[k] === true).join(' ')}${r.right ? `, ${r.rings} rings` : ''}`);
    }
  }
  await Promise.all(Array.from({ length: atOnce }, worker));
  console.log('| light | films | right | told | stuck | wrong in silence | rings per right cube |');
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
