// The scanner in headless Chromium, end to end: a scrambled cube filmed by
// the test renderer plays as the fake camera, the page takes the six faces
// by itself, and the net it downloads is the one qaro-net makes of the
// scramble, byte for byte. Also the camera refused or missing, a face shown
// twice, a face held turned, and six photographs fitted by hand.
'use strict';

const test = require('node:test');
const { describe } = test;
const assert = require('node:assert/strict');
const fs = require('node:fs');
const { SCAN_SKIP, scratchDir, netOf, renderScan, restlessVideo, launch, openScanner, downloadedNet, asJpegs } = require('./support/scan.js');

const TOO_BRIEF = 'Fața a fost prea scurt în ghidaj.';
const OFF_GUIDE = 'Fața iese din ghidaj.';
const REFUSED = 'Camera nu a fost permisă. Dați voie paginii să folosească camera din setările browserului sau citiți cubul „Din fotografii”.';
const MISSING = 'Nu s-a găsit nicio cameră. Citiți cubul „Din fotografii”.';

// Each case films one scrambled cube; the conditions between them cover
// every kind of room light the renderer draws.
const FILMED = [
  { name: 'warm light', condition: 'warm', seed: 11, scramble: "R U R' U' F2 D L' B U2 R D' F L2 B'" },
  { name: 'dim light', condition: 'dim', seed: 12, scramble: "L2 D' B R' U F2 L D2 B' U' R2 F" },
  { name: 'mixed light', condition: 'mixed', seed: 13, scramble: "F' U2 R D B2 L' U R2 D' F L B'" },
  { name: 'harsh light', condition: 'harsh', seed: 15, scramble: "D2 B' R U' L2 F D' R2 B U L' F2" },
  { name: 'daylight, the face R shown twice', condition: 'daylight', seed: 14, scramble: "B2 U' L F' D2 R U2 F L' D B' R2", options: ['--twice', 'R'], says: 'Fața R a fost deja citită.' },
  // Red and orange centres close in the picture: the faces are all taken.
  { name: 'a warm lamp in a dim room', condition: 'warm-dim', seed: 16, scramble: "U2 R' F D' L2 B U' R2 F' D L B2" },
  { name: 'the cube put down for a second between faces', condition: 'warm', seed: 17, scramble: "F2 L U' B R2 D' F U L2 B' D R'", options: ['--pause', 'room:1'] },
  { name: 'a white wall, then a grey one, between faces', condition: 'dim', seed: 18, scramble: "L' U2 B D' R F2 U L D2 F' R' B", options: ['--pause', 'white:1', '--pause', 'grey:0.5'] },
  { name: 'the face R held too briefly first', condition: 'daylight', seed: 19, scramble: "R2 D B' U L' F2 D' R U' B2 L F'", options: ['--brief', 'R:0.35'], says: TOO_BRIEF },
  { name: 'the face L held off the guide first', condition: 'bright', seed: 20, scramble: "D' L2 F U' B R' D2 L' U F2 R B'", options: ['--off', 'L'], says: OFF_GUIDE },
];

// Each case holds one face turned; the page finds the turn and offers it.
const TURNED = [
  { name: 'a quarter turn', condition: 'bright', seed: 21, scramble: "U R2 F' L D' B2 R' U2 F D L2 B", face: 'R', quarters: 1, offer: /fața R \(dreapta\) a fost fotografiată rotită cu un sfert de tură/ },
  { name: 'a half turn', condition: 'daylight', seed: 22, scramble: "D' F2 L U' R B2 D L' F U2 R' B", face: 'U', quarters: 2, offer: /fața U \(sus\) a fost fotografiată rotită cu o jumătate de tură/ },
  { name: 'two half turns, U and D', condition: 'mixed', seed: 23, scramble: "B U2 R' D F2 L' U D2 R B' L2 F", turned: ['U:2', 'D:2'], button: 'Rotește fețele U și D la loc',
    offer: /fețele U \(sus\) și D \(jos\) au fost fotografiate rotite cu o jumătate de tură și o jumătate de tură/ },
];

// Films the scramble's cube, lets the page watch it and waits for the six
// faces; gives the page and the net qaro-net makes.
async function filmAndScan(t, { condition, seed, scramble, options = [] }) {
  const dir = scratchDir();
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const net = netOf(scramble);
  const { video } = renderScan(dir, net, condition, seed, options);
  const browser = await launch({ video });
  t.after(() => browser.close());
  const page = await openScanner(browser, t);
  let byHand = 0;
  const said = [];
  await page.exposeFunction('qaroTookByHand', () => { byHand++; });
  await page.exposeFunction('qaroSaid', (text) => { said.push(text); });
  await page.$eval('#scaner-fotografiaza', (b) => b.addEventListener('click', () => window.qaroTookByHand()));
  // Every word the scanner says of a face it does not take, as it says it.
  await page.$eval('#scaner-dubla', (p) => new MutationObserver(() => {
    if (!p.hidden && p.textContent) window.qaroSaid(p.textContent);
  }).observe(p, { childList: true, characterData: true, subtree: true, attributes: true }));
  await page.click('#scaneaza-camera');
  await page.waitForSelector('#scaner-rezultat:not([hidden])', { timeout: 90000 });
  assert.equal(byHand, 0, 'no face was taken by hand');
  assert.equal(await page.getAttribute('#scaner-panou', 'data-fete'), '6');
  assert.equal(await page.getAttribute('#scaner-panou', 'data-camera'), 'oprita', 'the camera stops after the sixth face');
  assert.equal(await page.locator('#scaner-video').boundingBox(), null, 'no black preview stays after the scan');
  return { page, net, said };
}

// The films play in real time, so they play side by side.
describe('camera', { concurrency: 3 }, () => {
  for (const c of FILMED) {
    test(`${c.name}: the six faces are taken by themselves and the net is qaro-net's`, { skip: SCAN_SKIP }, async (t) => {
      const { page, net, said } = await filmAndScan(t, c);
      assert.equal(await downloadedNet(page), net);
      // A ring means "check this one": a cube read right carries few.
      const rings = await page.$$eval('#net-pictat .nesigur', (l) => l.length);
      assert.ok(rings <= 1, `${rings} stickers outlined on a cube read right`);
      assert.equal(await page.isHidden('#scaner-rotire'), true, 'no face turn is offered');
      // Said at once, with the move to make still below it.
      if (c.says) assert.ok(said.some((text) => text.startsWith(`${c.says} `)), `"${c.says}" among ${JSON.stringify(said)}`);
      else assert.deepEqual(said, []);
    });
  }

  for (const c of TURNED) {
    test(`${c.name} of one face: the impossible pieces show and the turn that mends them is offered`, { skip: SCAN_SKIP }, async (t) => {
      const turned = c.turned || [`${c.face}:${c.quarters}`];
      const { page, net } = await filmAndScan(t, { ...c, options: turned.flatMap((v) => ['--turned', v]) });
      assert.notEqual(await downloadedNet(page), net);
      assert.ok(await page.$$eval('#piese li', (l) => l.length) > 0, 'the net editor lists pieces that cannot exist');
      assert.match(await page.textContent('#scaner-rotire-text'), c.offer);
      assert.equal(await page.textContent('#scaner-roteste'), c.button || `Rotește fața ${c.face} la loc`);
      await page.click('#scaner-roteste');
      assert.equal(await downloadedNet(page), net);
      assert.equal(await page.$$eval('#piese li', (l) => l.length), 0);
      assert.equal(await page.isHidden('#scaner-rotire'), true, 'nothing more is offered');
    });
  }
});

const NO_CAMERA = [
  { name: 'refused', browser: { allow: false }, message: REFUSED },
  { name: 'missing', browser: { device: false }, message: MISSING },
];

for (const c of NO_CAMERA) {
  test(`a ${c.name} camera gets its message, which points to the photographs`, async (t) => {
    const browser = await launch(c.browser);
    t.after(() => browser.close());
    const page = await openScanner(browser, t);
    await page.click('#scaneaza-camera');
    await page.waitForSelector('#scaner-eroare:not([hidden])');
    assert.equal(await page.textContent('#scaner-eroare'), c.message);
    assert.equal(await page.getAttribute('#scaner-panou', 'data-camera'), 'refuzata');
    assert.equal(await page.getAttribute('#scaner-fisiere', 'accept'), 'image/*');
    // Only what can work: no black preview, empty guide, blank cells or
    // camera button; the way to the photographs in view.
    for (const what of ['#scaner-video', '#scaner-ghid', '#scaner-culori', '#scaner-fotografiaza', '#scaner-fete']) {
      assert.equal(await page.locator(what).boundingBox(), null, `${what} is not shown`);
    }
    const photos = await page.locator('label[for="scaner-fisiere"]').boundingBox();
    const viewport = page.viewportSize();
    assert.ok(photos && photos.y >= 0 && photos.y + photos.height <= viewport.height, '"Din fotografii" is in view');
  });
}

test('faces taken by hand and taken again; closing the scanner ends the camera', async (t) => {
  const dir = scratchDir();
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const browser = await launch({ video: restlessVideo(dir) });
  t.after(() => browser.close());
  const page = await openScanner(browser, t);
  // A photograph chosen first: the camera's scan puts its view away.
  await page.setInputFiles('#scaner-fisiere', await flatPictures(page, netOf('U'), { row: 0, column: 0 }).then((f) => f.slice(0, 1)));
  await page.waitForSelector('#scaner-fotografie:not([hidden])');
  await page.click('#scaneaza-camera');
  await page.waitForSelector('#scaner-panou[data-camera="pornita"]');
  await page.waitForFunction(() => document.getElementById('scaner-video').videoWidth > 0);
  assert.equal(await page.locator('#scaner-fotografie').boundingBox(), null, 'the photograph is put away for the camera');
  for (const [button, faces, next] of [['#scaner-fotografiaza', '1', 'R'], ['#scaner-fotografiaza', '2', 'B'], ['#scaner-refa', '1', 'R']]) {
    await page.click(button);
    await page.waitForSelector(`#scaner-panou[data-fete="${faces}"]`);
    assert.equal(await page.getAttribute('#scaner-poza', 'data-pas'), next);
    assert.equal(await page.getAttribute('#scaner-fete li.urmatoarea', 'data-fata'), next);
  }
  await page.evaluate(() => { window.qaroTrack = document.getElementById('scaner-video').srcObject.getVideoTracks()[0]; });
  // At 1366 x 768 the scanner is scrolled to and the preview, the move and
  // the row of six faces are all in view.
  await page.setViewportSize({ width: 1366, height: 768 });
  await page.evaluate(() => window.scrollTo(0, 0));
  await page.click('#scaner-inchide');
  await page.click('#scaneaza-camera');
  await page.waitForSelector('#scaner-panou[data-camera="pornita"]');
  for (const what of ['#scaner-video', '#scaner-miscare', '#scaner-fete', '#scaner-refa']) {
    const box = await page.locator(what).boundingBox();
    assert.ok(box && box.y >= 0 && box.y + box.height <= 768, `${what} is in view at 1366 x 768: ${JSON.stringify(box)}`);
  }
  await page.evaluate(() => { window.qaroTrack = document.getElementById('scaner-video').srcObject.getVideoTracks()[0]; });
  await page.click('#scaner-inchide');
  assert.equal(await page.evaluate(() => window.qaroTrack.readyState), 'ended');
  assert.equal(await page.isHidden('#scaner-panou'), true);
});

// The photograph's size and where the rendered picture lies in it.
const PLACE = { width: 560, height: 420, x: 200, y: 150 };
const PICTURE = { width: 320, height: 240 };

// Where the guide must go: over the face, which the renderer draws in the
// middle of its picture, as big as the page's guide on that picture.
function fittedGuide() {
  const side = 0.6 * Math.min(PICTURE.width, PICTURE.height);
  return { x: PLACE.x + (PICTURE.width - side) / 2, y: PLACE.y + (PICTURE.height - side) / 2, side };
}

function firstGuide() {
  const side = 0.6 * Math.min(PLACE.width, PLACE.height);
  return { x: (PLACE.width - side) / 2, y: (PLACE.height - side) / 2, side };
}

const SCALE_STEP = 1.05;

// The guide moved onto the face by each way the page offers: the mouse
// (wheel and drag), the keyboard (- and the arrows) and two fingers (pinch,
// then one finger drags).
const FITTING = {
  async mouse(page, box, perPixel, from, to) {
    const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    await page.mouse.move(centre.x, centre.y);
    for (let n = Math.round(Math.log(from.side / to.side) / Math.log(SCALE_STEP)); n > 0; n--) {
      await page.mouse.wheel(0, 100);
    }
    const moved = { x: (to.x + to.side / 2 - from.x - from.side / 2) / perPixel, y: (to.y + to.side / 2 - from.y - from.side / 2) / perPixel };
    await page.mouse.down();
    await page.mouse.move(centre.x + moved.x, centre.y + moved.y, { steps: 6 });
    await page.mouse.up();
  },
  async keys(page, box, perPixel, from, to) {
    await page.focus('#scaner-panza');
    const presses = Math.round(Math.log(from.side / to.side) / Math.log(SCALE_STEP));
    for (let n = 0; n < presses; n++) await page.keyboard.press('-');
    const side = from.side / SCALE_STEP ** presses;
    const step = side * 0.02;
    const dx = Math.round((to.x + to.side / 2 - from.x - from.side / 2) / step);
    const dy = Math.round((to.y + to.side / 2 - from.y - from.side / 2) / step);
    for (let n = 0; n < Math.abs(dx); n++) await page.keyboard.press(dx > 0 ? 'ArrowRight' : 'ArrowLeft');
    for (let n = 0; n < Math.abs(dy); n++) await page.keyboard.press(dy > 0 ? 'ArrowDown' : 'ArrowUp');
  },
  async fingers(page, box, perPixel, from, to) {
    const cdp = await page.context().newCDPSession(page);
    const touch = (type, points) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints: points });
    const centre = { x: box.x + box.width / 2, y: box.y + box.height / 2 };
    const spread = 120;
    const pinched = spread * to.side / from.side;
    await touch('touchStart', [{ x: centre.x - spread / 2, y: centre.y, id: 0 }, { x: centre.x + spread / 2, y: centre.y, id: 1 }]);
    await touch('touchMove', [{ x: centre.x - pinched / 2, y: centre.y, id: 0 }, { x: centre.x + pinched / 2, y: centre.y, id: 1 }]);
    await touch('touchEnd', []);
    const moved = { x: (to.x + to.side / 2 - from.x - from.side / 2) / perPixel, y: (to.y + to.side / 2 - from.y - from.side / 2) / perPixel };
    await touch('touchStart', [{ x: centre.x, y: centre.y, id: 2 }]);
    for (let k = 1; k <= 6; k++) {
      await touch('touchMove', [{ x: centre.x + moved.x * k / 6, y: centre.y + moved.y * k / 6, id: 2 }]);
    }
    await touch('touchEnd', []);
    await cdp.detach();
  },
};

async function photoShownFor(page, face) {
  await page.waitForFunction((f) => !document.getElementById('scaner-fotografie').hidden &&
    document.getElementById('scaner-cere-foto').textContent.startsWith(`Fotografia feței ${f} `), face);
}

test('six JPEG photographs, the guide fitted over each by mouse, keys and fingers, give qaro-net\'s net', { skip: SCAN_SKIP }, async (t) => {
  const dir = scratchDir();
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const net = netOf("R2 F' U L2 B D' R U' F2 L' D2 B'");
  const { pictures } = renderScan(dir, net, 'warm', 31, ['--no-video']);
  const browser = await launch({ device: false });
  t.after(() => browser.close());
  const page = await openScanner(browser, t, { hasTouch: true });
  await page.evaluate(() => {
    window.qaroCameraAsked = 0;
    const devices = navigator.mediaDevices;
    const ask = devices.getUserMedia.bind(devices);
    devices.getUserMedia = (c) => { window.qaroCameraAsked++; return ask(c); };
  });
  await page.setInputFiles('#scaner-fisiere', await asJpegs(page, pictures, PLACE));
  await photoShownFor(page, 'F');
  // The guide as a person sees it over the photograph: a square, its sides
  // and the lines at its thirds white, the photograph's grey just outside.
  const drawn = await page.$eval('#scaner-panza', (canvas) => {
    const ctx = canvas.getContext('2d');
    return { width: canvas.width, data: Array.from(ctx.getImageData(0, 0, canvas.width, canvas.height).data) };
  });
  const scale = drawn.width / PLACE.width;
  const g = firstGuide();
  const px = (x, y) => { const i = (Math.round(y) * drawn.width + Math.round(x)) * 4; return drawn.data.slice(i, i + 3); };
  const white = (x, y) => px(x, y).every((v) => v >= 225);
  const [gx, gy, gs] = [g.x * scale, g.y * scale, g.side * scale];
  for (const k of [0.1, 0.5, 0.9]) {
    assert.ok(white(gx, gy + k * gs) && white(gx + gs, gy + k * gs), `the sides are upright at ${k}`);
    assert.ok(white(gx + k * gs, gy) && white(gx + k * gs, gy + gs), `the top and bottom are level at ${k}`);
  }
  // The thin lines are judged where the photograph is plain grey (the
  // face lies to the bottom right), at two places along each.
  const line = (x, y) => px(x, y).every((v) => v >= 160);
  for (const third of [1, 2]) {
    for (const k of [0.05, 0.2]) assert.ok(line(gx + third * gs / 3, gy + k * gs), `the column line ${third} is upright at ${k}`);
    for (const k of [0.05, 0.15]) assert.ok(line(gx + k * gs, gy + third * gs / 3), `the row line ${third} is level at ${k}`);
  }
  assert.ok(!white(gx - 6, gy + 0.2 * gs) && !white(gx + 0.2 * gs, gy - 6), 'nothing white just outside the guide');
  const ways = ['mouse', 'keys', 'fingers', 'mouse', 'keys', 'fingers'];
  for (const [i, face] of ['F', 'R', 'B', 'L', 'U', 'D'].entries()) {
    await photoShownFor(page, face);
    const box = await page.locator('#scaner-panza').boundingBox();
    await FITTING[ways[i]](page, box, PLACE.width / box.width, firstGuide(), fittedGuide());
    await page.click('#scaner-foloseste');
    if (face === 'R') {
      // "Refă fața" brings the photograph back with its guide where it was.
      await photoShownFor(page, 'B');
      await page.click('#scaner-refa');
      await photoShownFor(page, 'R');
      assert.equal(await page.evaluate(() => window.qaroCameraAsked), 0, '"Refă fața" with photographs never asks for the camera');
      assert.equal(await page.locator('#scaner-video').boundingBox(), null);
      await page.click('#scaner-foloseste');
    }
  }
  await page.waitForSelector('#scaner-rezultat:not([hidden])');
  assert.equal(await downloadedNet(page), net);
});

// Plain colours of a real cube's stickers, for pictures drawn flat.
const FLAT = { V: [0, 155, 72], B: [0, 70, 173], R: [183, 18, 52], A: [250, 250, 250], P: [255, 88, 0], G: [255, 213, 0] };
// Gives the page six pictures and uses each one as the page asks for its
// face, in the scan order, until the net read is shown.
async function useSixPhotos(page, files) {
  await page.setInputFiles('#scaner-fisiere', files);
  for (const face of ['F', 'R', 'B', 'L', 'U', 'D']) {
    await photoShownFor(page, face);
    await page.click('#scaner-foloseste');
  }
  await page.waitForSelector('#scaner-rezultat:not([hidden])');
}

// Where each face of the scan order lies in the net (first row and column).
const FACE_AT = { F: [4, 4], R: [4, 7], B: [4, 10], L: [4, 1], U: [1, 4], D: [7, 4] };

// Six flat PNG pictures of the net's faces in the scan order, black plastic
// between the stickers, the face where the page first draws its guide; the
// sticker at the net cell odd (or at each of a list) is drawn in the colour
// odd.colour.
async function flatPictures(page, net, odd) {
  const odds = [].concat(odd);
  const rows = net.split('\r\n');
  const files = [];
  for (const face of ['F', 'R', 'B', 'L', 'U', 'D']) {
    const [r0, c0] = FACE_AT[face];
    const colours = [];
    for (let i = 0; i < 9; i++) {
      const r = r0 + Math.floor(i / 3), c = c0 + (i % 3);
      const drawn = odds.find((o) => o.row === r && o.column === c);
      colours.push(drawn ? drawn.colour : FLAT[rows[r - 1][c - 1]]);
    }
    const png = await page.evaluate(async (stickers) => {
      const canvas = new OffscreenCanvas(400, 400);
      const ctx = canvas.getContext('2d');
      ctx.fillStyle = '#808080';
      ctx.fillRect(0, 0, 400, 400);
      ctx.fillStyle = '#101010';
      ctx.fillRect(80, 80, 240, 240);
      stickers.forEach((c, i) => {
        ctx.fillStyle = `rgb(${c[0]},${c[1]},${c[2]})`;
        ctx.fillRect(86 + (i % 3) * 78, 86 + Math.floor(i / 3) * 78, 72, 72);
      });
      const bytes = new Uint8Array(await (await canvas.convertToBlob({ type: 'image/png' })).arrayBuffer());
      let out = '';
      for (const b of bytes) out += String.fromCharCode(b);
      return out;
    }, colours);
    files.push({ name: `${face}.png`, mimeType: 'image/png', buffer: Buffer.from(png, 'latin1') });
  }
  return files;
}

// A person who shows U when L is asked for, and L when U is: the page
// cannot tell at the time (the colours are not sure before all six are
// seen), but the cube read then has pieces no cube has, and the two faces
// put in their places mend it.
test('faces L and U shown in each other\'s turn: the page says so, offers to put them back and the net comes back', { skip: SCAN_SKIP }, async (t) => {
  const net = netOf("R U2 F' L D B2 R' U");
  const browser = await launch({ device: false });
  t.after(() => browser.close());
  const page = await openScanner(browser, t);
  const files = await flatPictures(page, net, []);
  [files[3], files[4]] = [files[4], files[3]];
  await useSixPhotos(page, files);
  assert.notEqual(await downloadedNet(page), net);
  assert.equal(await page.textContent('#scaner-rotire-text'),
    'Unele piese nu pot exista așa. Probabil fețele U (sus) și L (stânga) au fost arătate una în locul celeilalte; puse la locul lor, toate piesele există.');
  assert.equal(await page.textContent('#scaner-roteste'), 'Pune fețele U și L la locul lor');
  // The eighteen stickers the fix would change are the ones to check.
  const outlined = await page.$$eval('#net-pictat .nesigur', (l) => l.length);
  assert.ok(outlined >= 9, `the stickers the fix changes are outlined: ${outlined}`);
  await page.click('#scaner-roteste');
  assert.equal(await page.isHidden('#scaner-rotire'), true, 'nothing more is offered');
  assert.equal(await downloadedNet(page), net);
});

test('a sticker between red and orange is outlined in the net until it is painted', { skip: SCAN_SKIP }, async (t) => {
  const net = netOf("R U R' U' F2 D L' B U2");
  const rows = net.split('\r\n');
  // A red sticker of the scrambled cube, drawn half way to orange.
  let odd = null;
  for (const [r, c] of [[4, 4], [4, 5], [4, 6], [5, 4], [5, 6], [6, 4], [6, 5], [6, 6], [4, 7], [4, 8], [4, 9], [6, 7], [6, 9]]) {
    if (!odd && rows[r - 1][c - 1] === 'R') odd = { row: r, column: c, colour: FLAT.R.map((v, k) => Math.round((v + FLAT.P[k]) / 2)) };
  }
  assert.ok(odd, 'the scramble leaves a red sticker on F or R');
  const browser = await launch({ device: false });
  t.after(() => browser.close());
  const page = await openScanner(browser, t);
  await useSixPhotos(page, await flatPictures(page, net, odd));
  const cell = `#net-pictat [data-rand="${odd.row}"][data-coloana="${odd.column}"]`;
  const outlined = () => page.$$eval('#net-pictat .nesigur', (l) => l.map((x) => `${x.dataset.rand},${x.dataset.coloana}`));
  const before = await outlined();
  assert.ok(before.includes(`${odd.row},${odd.column}`), 'the odd sticker is outlined');
  const ring = await page.locator('#net-pictat .nesigur').first().boundingBox();
  const viewport = page.viewportSize();
  assert.ok(ring.y >= 0 && ring.y + ring.height <= viewport.height, `the outlined sticker is brought into view: ${JSON.stringify(ring)}`);
  assert.ok(before.length <= 3, `a few stickers outlined, not ${before.length}`);
  const count = before.length === 1 ? '1 pătrățel este încercuit' : `${before.length} pătrățele sunt încercuite`;
  assert.equal(await page.textContent('#scaner-rezultat-text'),
    `Cubul citit este în desfășurată. ${count}: programul nu este sigur de culoare. Alegeți culoarea potrivită în paletă și apăsați pătrățelul.`);
  // Painted orange first and then red again, as a person trying both would.
  await page.check('input[name="pensula"][value="P"]');
  await page.click(cell);
  assert.deepEqual(await outlined(), before.filter((c) => c !== `${odd.row},${odd.column}`), 'only the painted sticker loses its outline');
  assert.equal(await page.getAttribute(cell, 'data-litera'), 'P');
  await page.check('input[name="pensula"][value="R"]');
  await page.click(cell);
  assert.equal(await downloadedNet(page), net);
});

test('on a phone the scanner fits the screen, its buttons are a finger\'s size and its guide is the square it reads', async (t) => {
  const dir = scratchDir();
  t.after(() => fs.rmSync(dir, { recursive: true, force: true }));
  const browser = await launch({ video: restlessVideo(dir) });
  t.after(() => browser.close());
  const page = await openScanner(browser, t, { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true });
  await page.click('#scaneaza-camera');
  await page.waitForFunction(() => document.getElementById('scaner-video').videoWidth > 0 &&
    document.getElementById('scaner-ghid').style.width !== '');
  const wide = await page.$$eval('#scaner *', (list) => list.filter((x) => {
    const box = x.getBoundingClientRect();
    return box.width > 0 && box.right > document.documentElement.clientWidth;
  }).map((x) => x.id || x.className));
  assert.deepEqual(wide, [], 'nothing of the scanner reaches past the screen');
  const small = await page.$$eval('#scaner button, #scaner label', (list) => list.filter((x) => {
    const r = x.getBoundingClientRect();
    return r.width > 0 && (r.width < 43.5 || r.height < 43.5);
  }).map((x) => x.id || x.textContent));
  assert.deepEqual(small, [], 'every button is a finger\'s size');
  const words = await page.locator('#scaner-miscare').boundingBox();
  assert.ok(words.y >= 0 && words.y + words.height <= 844, `the move's words are in view: ${JSON.stringify(words)}`);
  const [video, guide] = await Promise.all(['#scaner-video', '#scaner-ghid'].map((s) => page.locator(s).boundingBox()));
  const side = 0.6 * Math.min(video.width, video.height);
  assert.ok(Math.abs(guide.width - side) < 1.5 && Math.abs(guide.height - side) < 1.5, `guide ${guide.width} x ${guide.height}, expected ${side}`);
  assert.ok(Math.abs(guide.x + guide.width / 2 - video.x - video.width / 2) < 1.5, 'centred across');
  assert.ok(Math.abs(guide.y + guide.height / 2 - video.y - video.height / 2) < 1.5, 'centred down');
});

// The R and L centres drawn nearly in each other's colours (red and orange,
// as a dim warm room shows them): alone, the centre drawn so is outlined and
// the net comes back; both at once read swapped, and the swap is offered
// with the two centres outlined.
const CENTRES_CLOSE = [
  { name: 'the R centre', cells: [[5, 8, 4, 2]], fix: null, outlined: ['5,8'] },
  { name: 'the R and L centres', cells: [[5, 8, 5, 2], [5, 2, 5, 8]], fix: 'Schimbă roșu cu portocaliu', outlined: ['5,2', '5,8'] },
];

for (const c of CENTRES_CLOSE) {
  test(`${c.name} drawn nearly in the opposite colour: only what to check is outlined, and the net comes back`, { skip: SCAN_SKIP }, async (t) => {
    const net = netOf("F R' U2 L D' B2");
    const rows = net.split('\r\n');
    assert.deepEqual([rows[4][7], rows[4][1]], ['R', 'P'], 'R is red and L orange');
    const odd = c.cells.map(([row, column, fromRow, fromColumn]) => {
      const own = FLAT[rows[row - 1][column - 1]], other = FLAT[rows[fromRow - 1][fromColumn - 1]];
      return { row, column, colour: own.map((v, k) => Math.round(v + 0.95 * (other[k] - v))) };
    });
    const browser = await launch({ device: false });
    t.after(() => browser.close());
    const page = await openScanner(browser, t);
    await useSixPhotos(page, await flatPictures(page, net, odd));
    const outlined = await page.$$eval('#net-pictat .nesigur', (l) => l.map((x) => `${x.dataset.rand},${x.dataset.coloana}`).sort());
    assert.deepEqual(outlined, c.outlined);
    if (c.fix) {
      assert.notEqual(await downloadedNet(page), net);
      assert.equal(await page.textContent('#scaner-roteste'), c.fix);
      assert.equal(await page.textContent('#scaner-rotire-text'),
        'Unele piese nu pot exista așa. Probabil centrele fețelor L (stânga) și R (dreapta) au culorile citite invers; schimbate, toate piesele există.');
      await page.click('#scaner-roteste');
      assert.equal(await page.isHidden('#scaner-rotire'), true, 'nothing more is offered');
    } else {
      assert.equal(await page.isHidden('#scaner-rotire'), true, 'no fix is offered');
    }
    assert.equal(await downloadedNet(page), net);
  });
}
