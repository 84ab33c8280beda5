// The viewer in headless Chromium, opened from disk, driven like a user.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const browserSupport = require('./support/browser.js');
const replay = require('./support/replay.js');
const net = require('./support/net.js');
const pages = require('./support/page.js');
const canvas = require('./support/canvas.js');
const { messages } = require('./support/facts.json');
const { SKIP_REASON, runQaro } = require('./support/program.js');
const { LETTERS, SOLVABLE, UNSOLVABLE } = require('./support/cases.js');

const { useBrowser, setDuration, cubeInfo, settled, press } = browserSupport;

// The README's picture is refreshed only on request, so that a test run
// leaves the checkout as it was: QARO_SCREENSHOT=doc/screenshot.png.
const SCREENSHOT = process.env.QARO_SCREENSHOT || '';
const NOT_A_PAGE = 'Fișierul ales nu este o pagină „Rezolv.htm” scrisă de QARO: ';

const browser = useBrowser();
const writeScratch = (name, text) => browserSupport.writeScratch(browser, name, text);
const openViewer = (t) => browserSupport.openPage(browser, t);

function inBack(size, s) {
  const sq = canvas.backSquare(size);
  return s.x >= sq.x && s.x <= sq.x + sq.side && s.y >= sq.y && s.y <= sq.y + sq.side;
}

async function counterText(page) {
  return page.textContent('#contor');
}

// The tests' own replay, not the page's.
const stateAfter = replay.codesAfter;

// Walks through the seven buttons on a loaded page and checks every position
// against the model's replay of the page's own values.
async function exercise(page, pos, moves) {
  const n = moves.length;
  const final = stateAfter(pos, moves, n);
  let info = await settled(page, 0);
  assert.deepEqual(info, { state: pos, index: 0, total: n, mode: 'oprit' });
  assert.equal(await counterText(page), `mutarea 0 din ${n}`);
  assert.equal(await page.$$eval('#mutari li', (l) => l.map((x) => x.textContent).join(' ')),
    moves.map(replay.notation).join(' '));

  await press(page, 7);
  assert.equal((await settled(page, n)).state, final);
  assert.equal(await counterText(page), `mutarea ${n} din ${n}`);

  await press(page, 1);
  assert.equal((await settled(page, 0)).state, pos);

  await press(page, 5);
  assert.equal((await settled(page, 1)).state, stateAfter(pos, moves, 1));
  assert.equal(await counterText(page), `mutarea 1 din ${n}`);
  assert.deepEqual(await page.$$eval('#mutari li.curenta', (l) => l.map((x) => x.textContent)), [replay.notation(moves[0])]);
  await press(page, 5);
  assert.equal((await settled(page, 2)).state, stateAfter(pos, moves, 2));
  await press(page, 3);
  assert.equal((await settled(page, 1)).state, stateAfter(pos, moves, 1));

  await press(page, 6);
  assert.equal((await settled(page, n)).state, final);
  await press(page, 2);
  assert.equal((await settled(page, 0)).state, pos);
  return final;
}

function handMadeCase(seed) {
  const scramble = net.scramble(seed, 20);
  const grid = net.applyMoves(net.solvedGrid(LETTERS), scramble);
  return { pos: net.appletCodes(grid), moves: net.appletTokens(net.inverseMoves(scramble)) };
}

test('hand-made page: the seven buttons replay the moves and end solved', async (t) => {
  const page = await openViewer(t);
  const c = handMadeCase(21);
  await page.setInputFiles('#fisier', writeScratch('Rezolv.htm', pages.goodPage(c.pos, c.moves)));
  const final = await exercise(page, c.pos, c.moves);
  assert.ok(replay.isSolvedCodes(final));
  assert.equal(await page.isHidden('#eroare'), true);
  assert.equal(await page.isHidden('#mesaj'), true);

  await press(page, 5);
  await press(page, 5);
  await press(page, 5);
  await settled(page, 3);
  if (SCREENSHOT) await page.screenshot({ path: SCREENSHOT });
});

test('button 4 stops the series after the turn in progress', async (t) => {
  const page = await openViewer(t);
  const c = handMadeCase(22);
  await page.setInputFiles('#fisier', writeScratch('Rezolv.htm', pages.goodPage(c.pos, c.moves)));
  await settled(page, 0);
  await page.clock.install();
  await setDuration(page, 150);
  await press(page, 6);
  await page.clock.runFor(380);
  await press(page, 4);
  await page.clock.runFor(300);
  const stopped = await cubeInfo(page);
  assert.equal(stopped.mode, 'oprit');
  assert.ok(stopped.index >= 2 && stopped.index < c.moves.length, `stopped at ${stopped.index}`);
  assert.equal(stopped.state, stateAfter(c.pos, c.moves, stopped.index));
  await page.clock.runFor(2000);
  assert.deepEqual(await cubeInfo(page), stopped, 'nothing moves after the stop');
});

test('a quarter turn is animated: halfway the layer stands between its places, the rest stays', async (t) => {
  const page = await openViewer(t);
  const c = handMadeCase(23);
  await page.setInputFiles('#fisier', writeScratch('Rezolv.htm', pages.goodPage(c.pos, c.moves)));
  await settled(page, 0);
  await page.clock.install();
  await setDuration(page, 1200);
  await press(page, 5);
  await page.clock.runFor(600);
  assert.equal((await cubeInfo(page)).state, c.pos, 'the stickers change only when the turn is done');
  const face = net.DIRECTIONS[c.moves[0][0]];
  const inLayer = (n) => canvas.stickerGeometry(n).offset.reduce((s, v, i) => s + v * face[i], 0) === 1;
  const shot = await canvas.readCanvas(page);
  const shade = await canvas.shades(page, 'abcdefg'.split('').map((x) => 'cod-' + x));
  const seen = canvas.seenStickers(shot.view, shot).filter((s) => !inBack(shot, s));
  const moved = seen.filter((s) => inLayer(s.n) && !canvas.near(shot.at(s.x, s.y), shade['cod-' + c.pos[s.n]]));
  // The far layer: no turned corner of the near one stands before it.
  const far = seen.filter((s) => canvas.stickerGeometry(s.n).offset.reduce((sum, v, i) => sum + v * face[i], 0) === -1);
  const kept = far.filter((s) => canvas.near(shot.at(s.x, s.y), shade['cod-' + c.pos[s.n]]));
  assert.ok(moved.length >= 2, `the layer's stickers left their places (${moved.length})`);
  assert.ok(far.length > 0);
  assert.equal(kept.length, far.length, 'the far layer stays');
  await page.clock.runFor(700);
  const after = await settled(page, 1);
  assert.equal(after.state, stateAfter(c.pos, c.moves, 1));
  // At rest, but for the next move's arrow on its layer.
  const next = net.DIRECTIONS[c.moves[1][0]];
  const underArrow = (n) => canvas.stickerGeometry(n).offset.reduce((s, v, i) => s + v * next[i], 0) === 1;
  assert.deepEqual((await canvas.wrongStickers(page, after.state)).wrong.filter((w) => !underArrow(Number(w.match(/sticker (\d+)/)[1]) - 1)), []);
});

// A move set to n ms ends n ms after it was asked for, and the next starts
// at once: no still frame between moves.
test('a move set to n ms lasts n ms, each one after the other', async (t) => {
  const page = await openViewer(t);
  const c = handMadeCase(28);
  await page.setInputFiles('#fisier', writeScratch('Rezolv.htm', pages.goodPage(c.pos, c.moves)));
  await settled(page, 0);
  // The page's clock stands still but for the test's own steps.
  await page.clock.install();
  await page.clock.pauseAt(Date.now() + 60000);
  // Frames come every 16 ms: a move ends in the first frame at or after
  // its time.
  for (const ms of [160, 400]) {
    await page.setInputFiles('#fisier', writeScratch('Rezolv.htm', pages.goodPage(c.pos, c.moves)));
    await settled(page, 0);
    await setDuration(page, ms);
    await press(page, 6);
    let now = 0;
    const until = async (time) => { await page.clock.runFor(time - now); now = time; };
    for (let k = 1; k <= 3; k++) {
      await until(k * ms - 8);
      assert.equal((await cubeInfo(page)).index, k - 1, `${ms} ms: move ${k} still turning`);
      await until(k * ms + 17);
      assert.equal((await cubeInfo(page)).index, k, `${ms} ms: move ${k} done on time`);
    }
    await press(page, 4);
  }
});

test('dragging with the mouse turns the view, not the cube', async (t) => {
  const page = await openViewer(t);
  const c = handMadeCase(24);
  await page.setInputFiles('#fisier', writeScratch('Rezolv.htm', pages.goodPage(c.pos, c.moves)));
  await settled(page, 0);
  const before = await page.getAttribute('#cub', 'data-vedere');
  await page.locator('#scena').scrollIntoViewIfNeeded();
  const box = await page.locator('#scena').boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.mouse.down();
  await page.mouse.move(box.x + box.width / 2 + 80, box.y + box.height / 2 + 30, { steps: 5 });
  await page.mouse.up();
  const after = await page.getAttribute('#cub', 'data-vedere');
  const [bx, by] = before.split(',').map(Number);
  assert.equal(after, `${bx - 15},${by + 40}`);
  assert.equal((await cubeInfo(page)).state, c.pos);
});

test('a page dropped on the viewer is loaded like a picked one', async (t) => {
  const page = await openViewer(t);
  const c = handMadeCase(25);
  const text = pages.goodPage(c.pos, c.moves);
  await page.evaluate((html) => {
    const data = new DataTransfer();
    data.items.add(new File([html], 'Rezolv.htm', { type: 'text/html' }));
    document.querySelector('#alegere').dispatchEvent(new DragEvent('drop', { dataTransfer: data, bubbles: true, cancelable: true }));
  }, text);
  const info = await settled(page, 0);
  assert.equal(info.state, c.pos);
  assert.equal(info.total, c.moves.length);
});

test('hand-made error page: the message shows as text over the start position', async (t) => {
  const page = await openViewer(t);
  const c = handMadeCase(26);
  const message = messages.edgeFlip.page + '<img src=x onerror="document.title=1">';
  await page.setInputFiles('#fisier', writeScratch('Rezolv.htm', pages.errorPage(c.pos, c.moves.slice(0, 5), message)));
  const info = await settled(page, 0);
  assert.deepEqual(info, { state: c.pos, index: 0, total: 5, mode: 'oprit' });
  assert.equal(await page.isVisible('#eroare'), true);
  assert.equal(await page.textContent('#eroare-text'), messages.edgeFlip.text);
  assert.equal(await page.$$eval('#eroare a, #eroare img', (l) => l.length), 0);
  await press(page, 7);
  assert.equal((await settled(page, 5)).state, stateAfter(c.pos, c.moves, 5));
  assert.equal(await page.textContent('#pozitie'), 'Poziția în care programul s-a oprit');
});

test('a file that is not such a page gets a message and no cube', async (t) => {
  const page = await openViewer(t);
  await page.setInputFiles('#fisier', writeScratch('note.htm', '<html><body>Salut</body></html>'));
  await page.waitForSelector('#mesaj', { state: 'visible' });
  assert.equal(await page.textContent('#mesaj'), NOT_A_PAGE + 'lipsește parametrul pos.');
  assert.equal(await page.getAttribute('#cub', 'data-stare'), '');
  assert.equal(await counterText(page), 'Nicio pagină încărcată');
  for (let n = 1; n <= 7; n++) assert.equal(await page.isDisabled(`#buton${n}`), true, `button ${n}`);

  const c = handMadeCase(27);
  await page.setInputFiles('#fisier', writeScratch('Rezolv.htm', pages.goodPage(c.pos, c.moves)));
  assert.equal((await settled(page, 0)).state, c.pos);
  assert.equal(await page.isHidden('#mesaj'), true);
});

for (const c of SOLVABLE.slice(0, 3)) {
  test(`solver page, ${c.name}: replayed with the seven buttons`, { skip: SKIP_REASON }, async (t) => {
    const run = runQaro(net.netText(c.grid));
    t.after(run.remove);
    const page = await openViewer(t);
    await page.setInputFiles('#fisier', run.pagePath);
    const parsed = (await replay.core()).readPage(run.page);
    assert.equal(parsed.pos, net.appletCodes(c.grid));
    if (parsed.moves.length < 2) {
      const info = await settled(page, 0);
      assert.deepEqual(info, { state: parsed.pos, index: 0, total: parsed.moves.length, mode: 'oprit' });
      assert.ok(replay.isSolvedCodes(info.state));
      return;
    }
    assert.ok(replay.isSolvedCodes(await exercise(page, parsed.pos, parsed.moves)));
  });
}

for (const c of UNSOLVABLE.slice(0, 2)) {
  test(`solver page, ${c.name}: the error message and the start position`, { skip: SKIP_REASON }, async (t) => {
    const run = runQaro(net.netText(c.grid));
    t.after(run.remove);
    const page = await openViewer(t);
    await page.setInputFiles('#fisier', run.pagePath);
    const pos = net.appletCodes(c.grid);
    const info = await settled(page, 0);
    assert.equal(info.state, pos);
    assert.equal(await page.textContent('#eroare-text'), c.message);
    assert.equal(await page.isVisible('#eroare'), true);
    const moves = (await replay.core()).readPage(run.page).moves;
    assert.equal(info.total, moves.length);
    if (moves.length === 0) {
      for (let n = 5; n <= 7; n++) assert.equal(await page.isDisabled(`#buton${n}`), true, `button ${n}`);
      return;
    }
    await press(page, 7);
    assert.equal((await settled(page, moves.length)).state, stateAfter(pos, moves, moves.length));
    assert.equal(await page.textContent('#pozitie'), 'Poziția în care programul s-a oprit');
  });
}
