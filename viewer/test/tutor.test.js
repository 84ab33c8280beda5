// The tutor page in headless Chromium, driven like a new user: cubes entered
// by painting, by a scramble and as text, solved by the page's own copy of
// the program, followed sub-step by sub-step and downloaded. What the page
// hands out is compared with what the native program writes for the same
// input.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const replay = require('./support/replay.js');
const net = require('./support/net.js');
const { SKIP_REASON, OUTPUTS, runQaroFiles } = require('./support/program.js');
const { UNSOLVABLE } = require('./support/cases.js');
const { DEFAULT_LETTERS, useBrowser, writeScratch, openPage, downloaded, cubeInfo, settled, press } = require('./support/browser.js');

const browser = useBrowser();

async function openTutor(t) {
  const page = await openPage(browser, t);
  await page.waitForSelector('#stare-nucleu[data-gata="da"]');
  return page;
}

// Paints every face cell of grid by choosing its colour and clicking it.
async function paintGrid(page, grid) {
  await page.click('#goleste');
  for (const letter of 'VBRAPG') {
    await page.check(`input[name="pensula"][value="${letter}"]`);
    for (const cell of net.FACE_CELLS) {
      if (grid[cell.r - 1][cell.c - 1] !== letter) continue;
      await page.click(`#net-pictat [data-rand="${cell.r}"][data-coloana="${cell.c}"]`);
    }
  }
}

async function text(page, selector) {
  return page.textContent(selector);
}

// The sub-step's text as the report writes it: the page shows its moves in
// standard notation (R'), the report in its own (R_).
async function stepTextAsReport(page) {
  const moves = await page.$$eval('#pas-text .mutare-text', (l) => l.map((m) => m.textContent));
  for (const move of moves) assert.match(move, /^[FBRLUD]'?$/, 'a move in standard notation');
  return page.$eval('#pas-text', (el) => [...el.childNodes]
    .map((n) => (n.nodeType === 3 ? n.textContent : n.textContent.replace("'", '_'))).join(''));
}

// True when title opens a line of the report (a heading may have the
// sub-step's moves after it on its line).
function opensLine(report, title) {
  return title.length > 0 && report.split('\r\n').some((l) => l.trim().startsWith(title));
}

test('a net painted by clicks is solved, and its four downloads are what the native program writes', { skip: SKIP_REASON }, async (t) => {
  const page = await openTutor(t);
  const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), net.scramble(808, 25));
  await paintGrid(page, grid);
  assert.equal(await page.$$eval('#numarari li', (l) => l.map((x) => x.textContent).join(' ')),
    'V: 9 B: 9 R: 9 A: 9 P: 9 G: 9');
  assert.equal(await text(page, '#centre'), 'Centrele au șase culori diferite.');
  assert.equal(await page.$$eval('#piese li', (l) => l.length), 0);

  const input = await downloaded(page, '#descarca-intrare');
  assert.deepEqual(input, { name: 'CUBE_IN.TXT', bytes: net.netText(grid) });

  await page.click('#rezolva');
  await settled(page, 0);
  const want = runQaroFiles(net.netText(grid));
  assert.equal(want.exit, 0);
  for (const name of OUTPUTS) {
    const got = await downloaded(page, `[id="descarca-${name}"]`);
    assert.equal(got.name, name);
    assert.ok(got.bytes === want.files[name], `${name} is the native program's, byte for byte`);
  }
  assert.equal(await page.isHidden('#eroare-rezolvare'), true);
});

test('a scramble is solved and button 7 ends on a solved cube with the last sub-step shown', { skip: SKIP_REASON }, async (t) => {
  const page = await openTutor(t);
  const moves = net.scramble(909, 30);
  await page.fill('#amestec', moves.join(' '));
  await page.click('#aplica-amestec');
  assert.equal(await page.isHidden('#amestec-eroare'), true);
  const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), moves);
  const input = (await downloaded(page, '#descarca-intrare')).bytes;
  for (const cell of net.FACE_CELLS) {
    assert.equal(input.split('\r\n')[cell.r - 1][cell.c - 1], grid[cell.r - 1][cell.c - 1], `row ${cell.r}, column ${cell.c}`);
  }
  await page.click('#rezolva');
  const total = (await settled(page, 0)).total;
  await press(page, 7);
  const end = await settled(page, total);
  assert.ok(replay.isSolvedCodes(end.state));
  const report = runQaroFiles(input).files['Rezolv.txt'];
  const title = await text(page, '#pas-titlu');
  assert.ok(title.startsWith('III.d') && opensLine(report, title), title);
  const shown = await stepTextAsReport(page);
  assert.ok(report.endsWith(shown), 'the last sub-step runs to the end of the report');
  assert.ok(report.slice(0, report.length - shown.length).endsWith('\r\n'));
  const flat = await page.$$eval('#net-curent .celula', (l) => l.map((x) => [x.dataset.rand, x.dataset.coloana, x.dataset.cod]));
  const solvedCodes = net.solvedGrid(DEFAULT_LETTERS, '.');
  assert.deepEqual(flat.map(([r, c, code]) => [Number(r), Number(c), code]),
    net.FACE_CELLS.map((c) => [c.r, c.c, net.colourCode(solvedCodes[c.r - 1][c.c - 1])])
      .sort((a, b) => a[0] - b[0] || a[1] - b[1]), 'the flat net shows the solved cube');
});

test('button 5 marks each move inside its sub-step, and a sub-step button jumps to its first move', { skip: SKIP_REASON }, async (t) => {
  const page = await openTutor(t);
  const bytes = fs.readFileSync(require.resolve('../../examples/CUBE_IN.TXT'), 'latin1');
  await page.setInputFiles('#fisier-net', writeScratch(browser, 'CUBE_IN.TXT', bytes));
  await page.waitForSelector('#citire', { state: 'visible' });
  assert.equal(await page.isHidden('#aviz-text'), true);
  await page.click('#rezolva');
  await settled(page, 0);
  const want = runQaroFiles(bytes).files;
  // The page shows each move in standard notation: the log's F_ as F'.
  const tokens = want['QARO.TMP'].trim().split(/\s+/).map((t) => t.replace('_', "'"));
  const report = want['Rezolv.txt'];
  for (let k = 1; k <= 6; k++) {
    await press(page, 5);
    await settled(page, k);
    const marked = await page.$$eval('#pas-text .marcata', (l) => l.map((x) => [x.textContent, x.dataset.mutare]));
    assert.deepEqual(marked, [[tokens[k - 1], String(k)]], `move ${k}`);
    const title = await text(page, '#pas-titlu');
    assert.ok(opensLine(report, title), `heading ${title}`);
    const stepText = await stepTextAsReport(page);
    assert.ok(stepText.includes(title) && report.includes(stepText), `move ${k}: the sub-step's text is the report's`);
  }

  const before = await page.$$eval('#pasi button', (l) => l.map((x) => x.dataset.pas));
  assert.ok(before.includes('II.a'));
  await page.click('#pasi button[data-pas="II.a"]');
  const jumped = await cubeInfo(page);
  const title = await text(page, '#pas-titlu');
  assert.ok(title.startsWith('II.a') && opensLine(report, title), title);
  const first = await page.$eval('#pas-text .mutare-text', (x) => Number(x.dataset.mutare));
  assert.equal(jumped.index, first - 1, 'the jump lands before the sub-step\'s first move');
  await press(page, 5);
  await settled(page, first);
  assert.equal(await page.$eval('#pas-text .marcata', (x) => Number(x.dataset.mutare)), first);
  await press(page, 3);
  await settled(page, first - 1);
});

test('an LF-only net in the box is read right the first time, and again on a second press', async (t) => {
  const page = await openTutor(t);
  const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), net.scramble(31, 12));
  await page.fill('#text-net', net.netText(grid).replace(/\r\n/g, '\n'));
  for (const round of [1, 2]) {
    await page.click('#citeste-text');
    assert.equal(await page.isHidden('#aviz-text'), true, `round ${round}: no notice`);
    assert.equal(await page.isVisible('#text-nota'), true, `round ${round}: the CR LF reading is said`);
    assert.equal(await text(page, '#text-citit'), grid.map((r) => r.join('')).join('\n'), `round ${round}`);
    assert.equal((await downloaded(page, '#descarca-intrare')).bytes, net.netText(grid), `round ${round}`);
  }
});

test('an LF-only file gets the notice and its CR LF form reads as the net', async (t) => {
  const page = await openTutor(t);
  const grid = net.applyMoves(net.solvedGrid(DEFAULT_LETTERS, '.'), net.scramble(32, 12));
  await page.setInputFiles('#fisier-net', writeScratch(browser, 'CUBE_IN.TXT', net.netText(grid).replace(/\r\n/g, '\n')));
  await page.waitForSelector('#aviz-text', { state: 'visible' });
  assert.match(await text(page, '#aviz-text-mesaj'), /doar cu LF/);
  await page.click('#forma-crlf');
  await page.waitForSelector('#aviz-text', { state: 'hidden' });
  assert.equal(await text(page, '#text-citit'), grid.map((r) => r.join('')).join('\n'));
  assert.equal((await downloaded(page, '#descarca-intrare')).bytes, net.netText(grid));
});

test('a file with a byte order mark gets the notice', async (t) => {
  const page = await openTutor(t);
  const bytes = '\u00ef\u00bb\u00bf' + net.netText(net.solvedGrid(DEFAULT_LETTERS, '.'));
  await page.setInputFiles('#fisier-net', writeScratch(browser, 'CUBE_IN.TXT', bytes));
  await page.waitForSelector('#aviz-text', { state: 'visible' });
  assert.match(await text(page, '#aviz-text-mesaj'), /BOM/);
});

for (const c of UNSOLVABLE) {
  test(`an impossible cube, ${c.name}: the program's message and what it means`, { skip: SKIP_REASON }, async (t) => {
    const page = await openTutor(t);
    await page.setInputFiles('#fisier-net', writeScratch(browser, 'CUBE_IN.TXT', net.netText(c.grid)));
    await page.waitForSelector('#citire', { state: 'visible' });
    await page.click('#rezolva');
    await page.waitForSelector('#eroare-rezolvare', { state: 'visible' });
    assert.equal(await text(page, '#eroare-rezolvare-text'), c.message);
    assert.equal(await text(page, '#eroare-rezolvare-sens'), c.meaning);
  });
}

test('a painted piece that no cube has is named while painting', async (t) => {
  const page = await openTutor(t);
  await page.check('input[name="pensula"][value="V"]');
  const cell = net.cellAt('U', net.positionOfName('UF'));
  await page.click(`#net-pictat [data-rand="${cell.r}"][data-coloana="${cell.c}"]`);
  assert.deepEqual(await page.$$eval('#piese li', (l) => l.map((x) => x.textContent)),
    ['Piesa din UF are culori pe care nicio piesă a cubului nu le are.']);
  assert.equal(await page.$$eval('#net-pictat .imposibil', (l) => l.length), 2);
  assert.equal(await page.$$eval('#numarari li', (l) => l.map((x) => x.textContent).join(' ')),
    'V: 10 B: 9 R: 9 A: 8 P: 9 G: 9');
});

test('a wrong scramble token gets the core\'s message naming it and its place, and the net stays', async (t) => {
  const page = await openTutor(t);
  const cells = () => page.$$eval('#net-pictat .celula', (l) => l.map((x) => x.dataset.litera).join(''));
  const before = await cells();
  for (const [scramble, token, place] of [['R U X', '"X"', 'mutarea 3'], ["R U2 Q'", `"Q'"`, 'mutarea 3']]) {
    await page.fill('#amestec', scramble);
    await page.press('#amestec', 'Enter');
    await page.waitForSelector('#amestec-eroare', { state: 'visible' });
    const message = await text(page, '#amestec-eroare');
    assert.ok(message.includes(token) && message.includes(place), message);
    assert.equal(await cells(), before, 'the painted net stays');
    // The refused scramble stands for the cube meant: the old one is
    // neither downloaded nor linked as if it were that one.
    assert.equal(await page.isDisabled('#descarca-intrare'), true);
    assert.equal(await page.inputValue('#legatura'), '');
  }
});

test('the net is painted with the keyboard alone: arrows walk the stickers, Enter paints', async (t) => {
  const page = await openTutor(t);
  const at = (r, c) => `#net-pictat [data-rand="${r}"][data-coloana="${c}"]`;
  await page.focus('input[name="pensula"][value="A"]');
  await page.keyboard.press('ArrowRight');
  assert.equal(await page.$eval('input[name="pensula"]:checked', (x) => x.value), 'P');
  await page.focus(at(4, 3));
  await page.keyboard.press('ArrowRight');
  await page.keyboard.press('ArrowUp');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Rândul 3, coloana 4: „A”');
  await page.keyboard.press('ArrowLeft');
  assert.equal(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Rândul 3, coloana 4: „A”', 'no sticker to the left');
  await page.keyboard.press('Enter');
  assert.equal(await page.getAttribute(at(3, 4), 'data-litera'), 'P');
  assert.equal(await page.getAttribute(at(3, 4), 'aria-label'), 'Rândul 3, coloana 4: „P”');
  const unlabelled = await page.$$eval('button, input, textarea, select', (list) => list.filter((x) => {
    if (x.getAttribute('aria-label') || x.title) return false;
    if (x.labels && x.labels.length) return false;
    return x.textContent.trim() === '';
  }).map((x) => x.id || x.outerHTML.slice(0, 60)));
  assert.deepEqual(unlabelled, [], 'every control has a label');
});
