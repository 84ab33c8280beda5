// The tutor judged by what a person sees on it, in headless Chromium: the
// page is found by its visible words, roles and labels, never by how it is
// built, so that these tests hold however the page is drawn. A program that
// cannot start, a photograph or a page that cannot be read, the painted net
// walked with the arrow keys, a stop that goes with the net it was about,
// the replay buttons and the follow card's move button enabled only when
// they can act, the help words of the device in hand, and the grid of a
// file as the program reads it.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { useBrowser, writeScratch, openInContext, PAGE_URL } = require('./support/browser.js');
const net = require('./support/net.js');
const { goodPage } = require('./support/page.js');
const { UNSOLVABLE } = require('./support/cases.js');

const browser = useBrowser();

const READY = 'Programul este gata.';
const CLOCK_START = Date.UTC(2026, 0, 1);
const DESKTOP = { viewport: { width: 1100, height: 820 } };
const PHONE = { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true };
// The page opens with this cube; its centres' colour letters by face.
const OPENING_LETTERS = { U: 'A', F: 'V', R: 'R', B: 'B', L: 'P', D: 'G' };

// A page in a context of its own; init runs in the page before its scripts.
// The test fails on any script error and any request that leaves the disk.
async function open(t, { screen = DESKTOP, init = null, clock = false, ready = true } = {}) {
  const page = await openInContext(browser.browser, t, screen, PAGE_URL, async (p) => {
    if (init) await p.addInitScript(init);
    // A clock of the test's own, which moves only when the test says.
    if (clock) await p.clock.install({ time: CLOCK_START });
  });
  if (ready) await page.getByText(READY).waitFor();
  if (clock) await page.clock.pauseAt(CLOCK_START + 60000);
  return page;
}

// What the page shows as text: only what is rendered and not hidden.
function shownText(page) {
  return page.evaluate(() => document.body.innerText);
}

// Opens one way of entering a cube by its button in the first screen's
// choice, as a person would; a way already open stays open.
async function openWay(page, name) {
  const way = page.getByRole('group', { name: 'Introduceți cubul:' }).getByRole('button', { name, exact: true });
  if (await way.getAttribute('aria-expanded') !== 'true') await way.click();
}

const WAYS = ['Scanați', 'Pictați', 'Amestec', 'Fișier sau legătură'];

async function setDuration(page, ms) {
  await page.getByLabel('Durata unei mutări').fill(String(ms));
}

async function applyScramble(page, scramble) {
  await openWay(page, 'Amestec');
  await page.getByRole('textbox', { name: 'Amestec', exact: true }).fill(scramble);
  await page.getByRole('button', { name: 'Aplică amestecul' }).click();
}

async function solveScramble(page, scramble) {
  await applyScramble(page, scramble);
  await page.getByRole('button', { name: 'Rezolvă', exact: true }).click();
}

// The alerts a person sees, each with its words.
async function visibleAlerts(page) {
  const shown = [];
  for (const alert of await page.getByRole('alert').all()) {
    if (await alert.isVisible()) shown.push((await alert.innerText()).trim());
  }
  return shown;
}

// ---- the program does not start ---------------------------------------------

const BROKEN_CORES = [
  ['a browser without WebAssembly', () => { delete window.WebAssembly; }],
  ['a browser that refuses to compile it', () => {
    const refuse = () => { throw new Error('compiling is refused'); };
    window.WebAssembly.Module = refuse;
    window.WebAssembly.compile = () => Promise.reject(new Error('compiling is refused'));
    window.WebAssembly.instantiate = window.WebAssembly.compile;
  }],
];

for (const [name, init] of BROKEN_CORES) {
  test(`${name}: the page says in Romanian that the program did not start, and never that it is ready`, async (t) => {
    const page = await open(t, { init, ready: false });
    const status = page.getByText(/^Programul nu a putut porni în acest browser/);
    await status.waitFor();
    assert.equal(await status.isVisible(), true);
    // Whatever the page might still do, it has had the frames to do it in.
    await page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    assert.equal((await shownText(page)).includes(READY), false, 'never "ready"');
    assert.equal(await page.getByRole('button', { name: 'Rezolvă', exact: true }).isDisabled(), true,
      'nothing can be solved');
  });
}

// ---- what cannot be read ---------------------------------------------------

test('a photograph that cannot be read is named, and the face it was for is asked for again', async (t) => {
  const page = await open(t);
  await openWay(page, 'Scanați');
  await page.getByLabel('Din fotografii').setInputFiles({
    name: 'fata-fata.jpg', mimeType: 'image/jpeg', buffer: Buffer.from('nu este o fotografie'),
  });
  const message = page.getByText('Fotografia „fata-fata.jpg” nu a putut fi citită. Alegeți fotografia feței F (față).');
  await message.waitFor();
  assert.equal(await message.isVisible(), true);
  const text = await shownText(page);
  assert.doesNotMatch(text, /NaN|undefined/);
});

const NOT_A_PAGE = 'Fișierul ales nu este o pagină „Rezolv.htm” scrisă de QARO: ';
const SOLVED_POS = 'a'.repeat(9) + 'c'.repeat(9) + 'd'.repeat(9) + 'b'.repeat(9) + 'f'.repeat(9) + 'e'.repeat(9);
const UNREADABLE_PAGES = [
  ['a page of other text', Buffer.from('<html><body>Salut</body></html>', 'latin1'),
    NOT_A_PAGE + 'lipsește parametrul pos.'],
  ['a page with a move no cube has', Buffer.from(goodPage(SOLVED_POS, ['F1', 'X3']), 'latin1'),
    NOT_A_PAGE + 'valoarea parametrului move conține mutarea necunoscută „X3”.'],
  ['a file too large to be such a page', Buffer.alloc(5 * 1024 * 1024 + 1, 0x41),
    'Fișierul „Rezolv.htm” este prea mare pentru o pagină „Rezolv.htm” (peste 5 MB).'],
];

// Two ways a page reaches the tutor while a solution is followed: picked,
// once the input is brought back, or dropped on the page as it is.
const PAGE_WAYS = [
  ['picked', async (page, file) => {
    await page.getByRole('button', { name: 'Schimbați cubul sau alegeți o pagină' }).click();
    await openWay(page, 'Fișier sau legătură');
    await page.getByLabel('Alegeți fișierul „Rezolv.htm”').setInputFiles(file);
  }],
  ['dropped on the page', async (page, file) => {
    const dropped = await page.evaluateHandle(({ name, bytes }) => {
      const data = new DataTransfer();
      data.items.add(new File([Uint8Array.from(atob(bytes), (c) => c.charCodeAt(0))], name, { type: 'text/html' }));
      return data;
    }, { name: file.name, bytes: file.buffer.toString('base64') });
    await page.dispatchEvent('body', 'drop', { dataTransfer: dropped });
  }],
];

for (const [name, buffer, message] of UNREADABLE_PAGES) {
  for (const [way, bring] of PAGE_WAYS) {
    test(`${name}, ${way} while a solution is followed: the message says what failed, the old solution goes, no NaN`, async (t) => {
      const page = await open(t);
      await setDuration(page, 0);
      await solveScramble(page, 'F');
      await page.getByText(/^mutarea 0 din \d+$/).waitFor();
      await bring(page, { name: 'Rezolv.htm', mimeType: 'text/html', buffer });
      await page.getByText(message, { exact: true }).waitFor();
      assert.deepEqual(await visibleAlerts(page), [message]);
      const text = await shownText(page);
      assert.match(text, /Nicio pagină încărcată/, 'no page is loaded');
      assert.doesNotMatch(text, /mutarea \d+ din/, 'no count of the old solution\'s moves');
      assert.doesNotMatch(text, /Pașii rezolvării/, 'no sub-steps of the old solution');
      assert.doesNotMatch(text, /NaN|undefined/);
    });
  }
}

// ---- the painted net from the keyboard -----------------------------------

// The row and column of the sticker that has the focus, by its name.
async function focusedCell(page) {
  const name = await page.evaluate(() => document.activeElement.getAttribute('aria-label') || '');
  const found = /^Rândul (\d+), coloana (\d+)/.exec(name);
  return found ? [Number(found[1]), Number(found[2])] : name;
}

function cell(page, r, c) {
  return page.getByRole('group', { name: 'Desfășurata cubului de pictat' })
    .getByRole('button', { name: new RegExp(`^Rândul ${r}, coloana ${c}\\b`) });
}

// From a sticker, one key pressed again and again: the stickers it walks,
// over the gaps of the net, to its edge.
const WALKS = [
  ['up the middle column', [9, 5], 'ArrowUp', [[8, 5], [7, 5], [6, 5], [5, 5], [4, 5], [3, 5], [2, 5], [1, 5]]],
  ['down the middle column', [1, 5], 'ArrowDown', [[2, 5], [3, 5], [4, 5], [5, 5], [6, 5], [7, 5], [8, 5], [9, 5]]],
  ['up the left column of the front', [6, 4], 'ArrowUp', [[5, 4], [4, 4], [3, 4], [2, 4], [1, 4]]],
  ['up from the left face, over the gap to nothing', [4, 1], 'ArrowUp', [[4, 1]]],
  ['right along the middle row', [5, 1], 'ArrowRight', [[5, 2], [5, 3], [5, 4], [5, 5], [5, 6], [5, 7], [5, 8],
    [5, 9], [5, 10], [5, 11], [5, 12]]],
  ['left along the first row', [1, 6], 'ArrowLeft', [[1, 5], [1, 4], [1, 4]]],
  ['right along the last row', [9, 4], 'ArrowRight', [[9, 5], [9, 6], [9, 6]]],
];

for (const [name, from, key, path] of WALKS) {
  test(`the arrow keys walk the painted net ${name}`, async (t) => {
    const page = await open(t);
    await openWay(page, 'Pictați');
    await cell(page, from[0], from[1]).focus();
    const walked = [];
    for (let k = 0; k < path.length; k++) {
      await page.keyboard.press(key);
      walked.push(await focusedCell(page));
    }
    assert.deepEqual(walked, path);
    // The sticker with the focus is the one drawn there: the highest of
    // the net's stickers when it stands in the first row.
    const [r, c] = walked[walked.length - 1];
    const focused = await cell(page, r, c).boundingBox();
    const first = await cell(page, 1, 5).boundingBox();
    if (r === 1) assert.ok(Math.abs(focused.y - first.y) < 0.5, 'the focus is on the first row as drawn');
  });
}

// ---- a stop goes with its net --------------------------------------------

const STOPS = [
  ['the Pas 0 stop', UNSOLVABLE[0]],
  ['the phase III stop', UNSOLVABLE[1]],
];
const NET_CHANGES = [
  ['a painted sticker', async (page) => {
    await openWay(page, 'Pictați');
    await page.getByLabel('R – roșu').check();
    await cell(page, 5, 5).click();
  }],
  ['an applied scramble', (page) => applyScramble(page, 'U')],
];

for (const [stopName, stop] of STOPS) {
  for (const [changeName, change] of NET_CHANGES) {
    test(`${stopName}, then ${changeName}: the red box goes with the stop, and no empty one is left`, async (t) => {
      const page = await open(t);
      await openWay(page, 'Fișier sau legătură');
      await page.getByLabel('Text „CUBE_IN.TXT”').fill(net.netText(stop.grid).replace(/\r/g, ''));
      await page.getByRole('button', { name: 'Citește textul' }).click();
      await page.getByRole('button', { name: 'Rezolvă', exact: true }).click();
      const before = await visibleAlerts(page);
      assert.equal(before.length, 1, JSON.stringify(before));
      assert.ok(before[0].startsWith('Programul s-a oprit:') && before[0].includes(stop.message) &&
        before[0].includes(stop.meaning), before[0]);
      const bringBack = page.getByRole('button', { name: 'Schimbați cubul sau alegeți o pagină' });
      if (await bringBack.isVisible()) await bringBack.click();
      await change(page);
      assert.deepEqual(await visibleAlerts(page), [], 'no red box once the net has changed');
      assert.doesNotMatch(await shownText(page), /Programul s-a oprit/);
    });
  }
}

test('a solved cube shows no red box, not even an empty one', async (t) => {
  const page = await open(t);
  await solveScramble(page, "R U R' U'");
  await page.getByText(/^mutarea 0 din \d+$/).waitFor();
  assert.deepEqual(await visibleAlerts(page), []);
  assert.doesNotMatch(await shownText(page), /Programul s-a oprit/);
});

// ---- the replay buttons ----------------------------------------------------

function replayButton(page, n) {
  return page.getByRole('toolbar', { name: 'Comenzi de redare' }).getByRole('button', { name: new RegExp(`^Buton ${n}:`) });
}

async function enabledButtons(page) {
  const on = [];
  for (let n = 1; n <= 7; n++) if (await replayButton(page, n).isEnabled()) on.push(n);
  return on;
}

test('the replay buttons are enabled only when they can act: back at the start, forward at the end, stop while playing', async (t) => {
  const page = await open(t, { clock: true });
  await setDuration(page, 300);
  await solveScramble(page, "R U R' U'");
  const counter = page.getByText(/^mutarea \d+ din \d+$/);
  await counter.waitFor();
  const total = Number(/din (\d+)/.exec(await counter.innerText())[1]);
  assert.ok(total > 4, `${total} moves`);
  assert.deepEqual(await enabledButtons(page), [5, 6, 7], 'at the start nothing goes back and nothing plays');

  // While a series plays, what matters here is stop and back to the start.
  const stopAndBack = async () => (await enabledButtons(page)).filter((n) => n === 2 || n === 4);
  await replayButton(page, 6).click();
  assert.deepEqual(await stopAndBack(), [4], 'the first move turning: it can be stopped, nothing is done to undo');
  await page.clock.runFor(700);
  assert.equal(await counter.innerText(), `mutarea 2 din ${total}`);
  assert.deepEqual(await stopAndBack(), [2, 4], 'playing forward');
  await replayButton(page, 4).click();
  await page.clock.runFor(400);
  assert.equal(await counter.innerText(), `mutarea 3 din ${total}`, 'the turn in progress ends, then the series stops');
  assert.deepEqual(await enabledButtons(page), [1, 2, 3, 5, 6, 7], 'stopped half-way: nothing to stop');

  await replayButton(page, 7).click();
  assert.equal(await counter.innerText(), `mutarea ${total} din ${total}`);
  assert.deepEqual(await enabledButtons(page), [1, 2, 3], 'at the end nothing goes forward and nothing plays');
  await replayButton(page, 2).click();
  assert.deepEqual(await stopAndBack(), [2, 4], 'playing back');
  await page.clock.runFor(400);
  assert.equal(await counter.innerText(), `mutarea ${total - 1} din ${total}`);
  assert.deepEqual(await stopAndBack(), [2, 4], 'still playing back');
  await replayButton(page, 1).click();
  assert.equal(await counter.innerText(), `mutarea 0 din ${total}`);
  assert.deepEqual(await enabledButtons(page), [5, 6, 7], 'back at the start');
});

// ---- the end of follow mode ------------------------------------------------

test('at the end of follow mode the move button is disabled and says all moves are made', async (t) => {
  const page = await open(t);
  await setDuration(page, 0);
  await solveScramble(page, 'F');
  const counter = page.getByText(/^mutarea \d+ din \d+$/);
  await counter.waitFor();
  const total = Number(/din (\d+)/.exec(await counter.innerText())[1]);
  await page.getByLabel('Urmăresc cu un cub în mână').check();
  // The button a person pressed for each move, held on to: at the end it
  // asks for no move, so it no longer has the words it was found by.
  const move = await page.getByRole('button', { name: /^Faceți acum/ }).elementHandle();
  for (let k = 1; k <= total; k++) {
    assert.equal(await move.isEnabled(), true, `move ${k} to make`);
    await move.click();
    await page.getByText(`mutarea ${k} din ${total}`, { exact: true }).waitFor();
  }
  await page.getByText('Gata: toate mutările au fost făcute.').waitFor();
  assert.equal(await move.isDisabled(), true, 'no move is left to make');
  // Disabled, it still has a name that a screen reader can say.
  assert.equal(await page.getByRole('button', { name: 'Nicio mutare rămasă', exact: true }).isDisabled(), true);
  await page.keyboard.press('Space');
  assert.equal(await counter.innerText(), `mutarea ${total} din ${total}`, 'Space makes no move past the end');
});

// ---- the words of the device -----------------------------------------------

const MOUSE_WORDS = ['Faceți clic pe un pătrățel ca să-l pictați', 'sau trageți-l aici.',
  'Trageți cu mouse-ul peste cub', 'Apăsați Spațiu sau faceți clic pe mutare'];
const TOUCH_WORDS = ['Atingeți un pătrățel ca să-l pictați', 'Trageți cu un deget peste cub',
  'Atingeți mutarea sau glisați spre stânga'];
const DEVICES = [
  ['a desktop with a mouse', DESKTOP, MOUSE_WORDS, TOUCH_WORDS],
  ['a phone', PHONE, TOUCH_WORDS, MOUSE_WORDS],
];

for (const [name, screen, own, other] of DEVICES) {
  test(`on ${name} the help speaks of its own pointer only`, async (t) => {
    const page = await open(t, { screen });
    for (const way of WAYS) await openWay(page, way);
    const seen = [await shownText(page)];
    await setDuration(page, 0);
    await solveScramble(page, 'F');
    await page.getByLabel('Urmăresc cu un cub în mână').check();
    await page.getByRole('button', { name: /^Faceți acum/ }).waitFor();
    seen.push(await shownText(page));
    const all = seen.join('\n');
    assert.deepEqual(own.filter((words) => !all.includes(words)), [], 'the words for this device show');
    assert.deepEqual(other.filter((words) => all.includes(words)), [], 'no words for the other pointer');
  });
}

// ---- a file as the program reads it -----------------------------------------

// How the reading shows a byte: a control byte as a middle dot, the Ctrl-Z
// that stands for a missing byte as its picture.
function shownByte(ch) {
  const code = ch.charCodeAt(0);
  if (code === 26) return '␚';
  return code < 32 || code === 127 ? '·' : ch;
}

const SOLVED_ROWS = net.solvedGrid(OPENING_LETTERS, '.');
const withBytes = (cells) => SOLVED_ROWS.map((row, r) => row.map((ch, c) => cells[`${r + 1},${c + 1}`] ?? ch));
const READINGS = [
  ['a tab and other control bytes in the frame', net.netText(withBytes({ '1,1': '\t', '2,12': '\x01', '3,2': '\x7f', '9,9': '\t' })),
    withBytes({ '1,1': '\t', '2,12': '\x01', '3,2': '\x7f', '9,9': '\t' })],
  ['a tab on a face', net.netText(withBytes({ '5,5': '\t' })), withBytes({ '5,5': '\t' })],
  ['a file of five lines', net.netText(SOLVED_ROWS.slice(0, 5)),
    [...SOLVED_ROWS.slice(0, 5), ...Array(4).fill(Array(12).fill('\x1a'))]],
];

for (const [name, file, read] of READINGS) {
  test(`the grid as the program reads it, ${name}: one mark per byte, never a raw tab`, async (t) => {
    const page = await open(t);
    await openWay(page, 'Fișier sau legătură');
    const scratch = writeScratch(browser, 'CUBE_IN.TXT', file);
    await page.getByLabel('Deschideți „CUBE_IN.TXT”').setInputFiles(scratch);
    const figure = page.getByRole('figure', { name: 'Așa citește programul fișierul:' });
    await figure.waitFor();
    const [caption, ...grid] = (await figure.innerText()).split('\n');
    assert.equal(caption, 'Așa citește programul fișierul:');
    assert.deepEqual(grid, read.map((row) => row.map(shownByte).join('')));
  });
}
