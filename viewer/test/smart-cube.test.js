// Following with a smart cube in Debian's Chromium, its Bluetooth emulated:
// the chooser, the connection, the service, the subscription, the Giiker's
// read of its state and the GoCube's write asking its battery go through
// the browser's real path; the cube's notifications come from the tests'
// own packets. A right turn advances the page at once, a slip is shown with
// its mend and the real state until it is mended, a cube that is not the
// one entered is offered as the input, a dropped link comes back at the same
// move or says it is lost, a GAN cube read with a wrong MAC address says so
// and follows nothing, and a browser without Bluetooth points to tapping.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const net = require('./support/net.js');
const replay = require('./support/replay.js');
const smart = require('./support/smartcube.js');
const { DEFAULT_LETTERS, useBrowser, openPage, cubeInfo } = require('./support/browser.js');
const { useBluetoothBrowser, addCube, setAdapter, dropLink, openWithBluetooth } = require('./support/bluetooth.js');

const plain = useBrowser();
const bluetooth = useBluetoothBrowser();

const GIIKER = { service: '0000aadb-0000-1000-8000-00805f9b34fb', notify: '0000aadc-0000-1000-8000-00805f9b34fb' };
const UART = {
  service: '6e400001-b5a3-f393-e0a9-e50e24dcca9e', write: '6e400002-b5a3-f393-e0a9-e50e24dcca9e',
  notify: '6e400003-b5a3-f393-e0a9-e50e24dcca9e',
};
const SCRAMBLE = "R U R' U' F D L' B U R D' F L";
const SOLVED = net.solvedGrid(DEFAULT_LETTERS, '.');
const ENTERED = net.applyMoves(SOLVED, SCRAMBLE.split(' '));

// The page's texts, as the person reads them.
const TEXTS = {
  noBluetooth: 'Acest browser nu poate folosi Bluetooth din pagini web, deci nu se poate lega de un cub inteligent: ' +
    'urmăriți mutările atingând ecranul (sau cu tasta Spațiu).',
  connect: 'Conectează un cub inteligent',
  notFound: 'Nu a fost găsit niciun cub inteligent. Porniți cubul (rotiți o față), țineți-l lângă dispozitiv și ' +
    'apăsați din nou „Conectează un cub inteligent”.',
  dropped: 'Legătura cu cubul s-a întrerupt. Încerc să mă reconectez…',
  back: 'Cubul s-a reconectat: continuăm de la aceeași mutare.',
  lost: 'Cubul nu s-a mai putut reconecta. Apăsați „Conectează un cub inteligent” din nou, sau continuați ' +
    'atingând ecranul.',
  inStep: 'Cubul este din nou cum trebuie: continuăm.',
  otherCube: 'Cubul conectat nu este cubul introdus. Aduceți-l la cubul introdus, sau luați cubul conectat ca intrare.',
  read: 'Citește cubul din cubul conectat',
  noise: 'Cubul a trimis date fără sens; le-am lăsat deoparte.',
};
const slipText = (made, asked, mend) => `Ați făcut ${made} în loc de ${asked}: faceți ${mend}`;

async function solveAndFollow(page) {
  await page.fill('#amestec', SCRAMBLE);
  await page.click('#aplica-amestec');
  await page.click('#rezolva');
  await page.check('#mod-urmarire');
}

async function asked(page) {
  return page.textContent('#urmarire-notatie');
}

const inverse = (move) => (move.endsWith("'") ? move[0] : move + "'");
const otherFace = (move) => ({ U: 'F', F: 'R', R: 'D', D: 'B', B: 'L', L: 'U' })[move[0]];

// Makes count right turns through turn(move), each advancing the page by
// one move at once, then a turn of another face, which the page names with
// its mend; gives the move asked and the one made.
async function rightTurnsThenSlip(page, turn, count) {
  for (let k = 0; k < count; k++) {
    await turn(await asked(page));
    assert.equal((await cubeInfo(page)).index, k + 1, `move ${k + 1} advanced the page at once`);
  }
  const wanted = await asked(page);
  const made = otherFace(wanted);
  await turn(made);
  assert.equal(await page.textContent('#cub-mesaj'), slipText(made, wanted, inverse(made)));
  return { wanted, made };
}

test('without Bluetooth one line says why and points to tapping', async (t) => {
  const page = await openPage(plain, t);
  assert.equal(await page.isHidden('#cub-conecteaza'), true);
  assert.equal(await page.textContent('#cub-fara'), TEXTS.noBluetooth);
  assert.equal(await page.isVisible('#cub-fara'), true);
  // Said before solving; the follow card keeps its room for the move.
  await solveAndFollow(page);
  assert.equal(await page.isVisible('#cub-fara'), false);
  assert.equal(await page.isVisible('#urmarire-mutare'), true);
});

test('a cube not found leaves the page as it was and says what to do', async (t) => {
  await addCube(bluetooth, { address: '09:09:09:09:09:10', name: 'GiNimeni', services: [{ uuid: GIIKER.service, characteristics: [{ uuid: GIIKER.notify, notify: true, read: true }] }] });
  const page = await openWithBluetooth(bluetooth, t, null);
  await solveAndFollow(page);
  assert.equal(await page.textContent('#cub-conecteaza'), TEXTS.connect);
  await page.click('#cub-conecteaza');
  await page.waitForFunction((text) => document.getElementById('cub-stare').textContent === text, TEXTS.notFound);
  assert.equal((await cubeInfo(page)).index, 0);
});

test('a device without a Bluetooth adapter is told to turn it on', async (t) => {
  await setAdapter(bluetooth, 'absent');
  const page = await openWithBluetooth(bluetooth, t, null);
  await solveAndFollow(page);
  await page.click('#cub-conecteaza');
  await page.waitForFunction((text) => document.getElementById('cub-stare').textContent === text,
    'Bluetooth este oprit sau lipsește pe acest dispozitiv: porniți-l și apăsați din nou „Conectează un cub inteligent”.');
});

// A connected Giiker standing as grid when the page reads it.
async function giikerPage(t, address, grid) {
  const cube = await addCube(bluetooth, {
    address, name: 'GiC' + address.slice(-2), services: [{ uuid: GIIKER.service, characteristics: [{ uuid: GIIKER.notify, notify: true, read: true }] }],
  });
  cube.reads[GIIKER.notify] = [...smart.giikerPacket(grid, SOLVED, 'U', 1)];
  const page = await openWithBluetooth(bluetooth, t, address);
  await solveAndFollow(page);
  await page.click('#cub-conecteaza');
  await page.waitForFunction((name) => document.getElementById('cub-stare').textContent === `Conectat la ${name}.`, cube.name);
  assert.deepEqual(cube.operations, [`subscribe-to-notifications ${GIIKER.notify}`, `read ${GIIKER.notify}`]);
  return { page, cube };
}

test('a Giiker: right turns advance at once, a slip shows its mend and the real cube until it is mended', async (t) => {
  const { page } = await giikerPage(t, '09:09:09:09:09:11', ENTERED);
  assert.equal(await page.isHidden('#cub-mesaj'), true, 'the cube in hand is the one entered');
  let cube = ENTERED;
  const turn = async (move, amount) => {
    cube = net.applyMoves(cube, amount === 2 ? [move, move] : [move]);
    const face = move[0];
    await page.evaluate((bytes) => window.feedCube(bytes), [...smart.giikerPacket(cube, SOLVED, face, amount || (move.endsWith("'") ? 3 : 1), [3, 11])]);
  };
  const { wanted, made } = await rightTurnsThenSlip(page, turn, 3);
  assert.equal((await cubeInfo(page)).index, 3, 'a slip does not advance');
  // The real state in the small net, sticker by sticker.
  const shown = await page.$$eval('#cub-real .celula', (cells) => cells.map((c) => c.getAttribute('data-cod')).join(''));
  assert.equal(shown, net.appletCodes(cube));
  const box = await page.locator('#cub-real').boundingBox();
  assert.ok(box && box.width > 100 && box.height > 70, 'the real cube is drawn large enough to read');
  await turn(inverse(made));
  assert.equal(await page.textContent('#cub-mesaj'), TEXTS.inStep);
  assert.equal(await page.isHidden('#cub-real'), true);
  await turn(wanted);
  assert.equal((await cubeInfo(page)).index, 4);
});

test('a Giiker that is not the cube entered is offered as the input, byte for byte', async (t) => {
  const other = net.applyMoves(ENTERED, ['B', "D'"]);
  const { page } = await giikerPage(t, '09:09:09:09:09:12', other);
  assert.equal(await page.textContent('#cub-mesaj'), TEXTS.otherCube);
  assert.equal(await page.textContent('#cub-citeste'), TEXTS.read);
  await page.click('#cub-citeste');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#descarca-intrare')]);
  const bytes = require('node:fs').readFileSync(await download.path(), 'latin1');
  assert.equal(bytes, net.netText(other));
});

test("a Giiker whose state leaves the solution at a sub-step's end is offered a new solution from its real state", async (t) => {
  const { page } = await giikerPage(t, '09:09:09:09:09:16', ENTERED);
  const core = await replay.core();
  const run = core.solve(net.netText(ENTERED));
  const tokens = run.steps.flatMap((s) => s.moves.map((m) => replay.notation(m[0])));
  const end = run.steps.find((s) => s.moves.length > 1).moves.length;
  // Every move of the first sub-step with moves is made, but the cube
  // also turns B without a word of it reaching the page.
  let cube = ENTERED;
  for (let k = 0; k < end; k++) {
    cube = net.applyMove(cube, tokens[k]);
    if (k === end - 1) cube = net.applyMove(cube, 'B');
    await page.evaluate((bytes) => window.feedCube(bytes), [...smart.giikerPacket(cube, SOLVED, tokens[k][0], tokens[k].endsWith("'") ? 3 : 1)]);
  }
  assert.equal((await cubeInfo(page)).index, end);
  assert.equal(await page.textContent('#cub-mesaj'), 'Cubul din mână nu mai arată cum ar trebui după acest pas. ' +
    'Puteți rezolva de la starea lui reală.');
  assert.equal(await page.textContent('#cub-rezolva-real'), 'Rezolvă de la starea reală a cubului');
  await page.click('#cub-rezolva-real');
  assert.equal((await cubeInfo(page)).index, 0, 'the new solution starts from the real cube');
  await page.click('#arata-intrare');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#descarca-intrare')]);
  assert.equal(require('node:fs').readFileSync(await download.path(), 'latin1'), net.netText(cube));
  const solvedAgain = core.solve(net.netText(cube));
  assert.equal((await cubeInfo(page)).total, solvedAgain.steps.reduce((n, s) => n + s.moves.length, 0));
});

test('before any solve, a Giiker beside the scanner is read in as the entered cube', async (t) => {
  const address = '09:09:09:09:09:17';
  const cube = await addCube(bluetooth, {
    address, name: 'GiC17', services: [{ uuid: GIIKER.service, characteristics: [{ uuid: GIIKER.notify, notify: true, read: true }] }],
  });
  const state = net.applyMoves(SOLVED, ['F', "R'", 'D']);
  cube.reads[GIIKER.notify] = [...smart.giikerPacket(state, SOLVED, 'D', 1)];
  const page = await openWithBluetooth(bluetooth, t, address);
  assert.equal(await page.$eval('#cub-panou', (el) => el.closest('section').id), 'scaner');
  await page.click('#cub-conecteaza');
  await page.waitForSelector('#cub-citeste', { state: 'visible' });
  await page.click('#cub-citeste');
  const [download] = await Promise.all([page.waitForEvent('download'), page.click('#descarca-intrare')]);
  assert.equal(require('node:fs').readFileSync(await download.path(), 'latin1'), net.netText(state));
  // Solved and followed, the panel goes with the follow card.
  await page.click('#rezolva');
  await page.check('#mod-urmarire');
  assert.equal(await page.$eval('#cub-panou', (el) => el.parentNode.id), 'urmarire');
});

// The writes the emulated cube has had, once there are count of them.
async function writesOf(cube, count) {
  for (let tries = 0; tries < 200 && cube.writes.length < count; tries++) await new Promise((r) => setTimeout(r, 10));
  assert.equal(cube.writes.length, count, 'the page wrote its requests');
  return cube.writes;
}

// A connected GoCube, its state and battery asked for by writes.
async function goCubePage(t, address) {
  const cube = await addCube(bluetooth, {
    address, name: 'GoCube_' + address.slice(-2), services: [{
      uuid: UART.service,
      characteristics: [{ uuid: UART.notify, notify: true }, { uuid: UART.write, write: true }],
    }],
  });
  const page = await openWithBluetooth(bluetooth, t, address);
  await solveAndFollow(page);
  await page.click('#cub-conecteaza');
  await page.waitForFunction((name) => document.getElementById('cub-stare').textContent === `Conectat la ${name}.`, cube.name);
  assert.deepEqual(await writesOf(cube, 2), [{ uuid: UART.write, bytes: [0x33] }, { uuid: UART.write, bytes: [0x32] }],
    'the state and the battery were asked for');
  return { page, cube };
}

const feed = (page, bytes) => page.evaluate((b) => window.feedCube(b), [...bytes]);

test('a GoCube: battery, every kind of turn, a half turn as two quarters, noise left aside', async (t) => {
  const { page, cube } = await goCubePage(t, '09:09:09:09:09:13');
  await feed(page, smart.goCubeMessage(5, [60]));
  assert.equal(await page.textContent('#cub-stare'), `Conectat la ${cube.name}. Baterie: 60%.`);
  let index = 0;
  for (let k = 0; k < 6; k++) {
    const move = await asked(page);
    const wrong = k % 2 ? otherFace(move) : inverse(move);
    await feed(page, smart.goCubeTurns([wrong]));
    assert.equal(await page.textContent('#cub-mesaj'), slipText(wrong, move, inverse(wrong)), `slip ${k}`);
    await feed(page, smart.goCubeTurns([inverse(wrong), move]));
    index++;
    assert.equal((await cubeInfo(page)).index, index, `move ${index}`);
  }
  await feed(page, smart.goCubeMessage(1, [0x0c, 0]));
  assert.equal(await page.textContent('#cub-mesaj'), TEXTS.noise);
  assert.equal((await cubeInfo(page)).index, index, 'noise moves nothing');
  await feed(page, smart.goCubeTurns([await asked(page)]).subarray(0, 6));
  assert.equal((await cubeInfo(page)).index, index, 'a message cut short moves nothing');
  // On to the solution's first half turn, made as two quarters the other
  // way round: both moves advance, and no slip is shown.
  const core = await replay.core();
  const tokens = core.solve(net.netText(ENTERED)).steps.flatMap((s) => s.moves.map((m) => m[0]));
  let half = index;
  while (tokens[half] !== tokens[half + 1]) half++;
  for (; index < half; index++) await feed(page, smart.goCubeTurns([replay.notation(tokens[index])]));
  const reversed = inverse(replay.notation(tokens[half]));
  await feed(page, smart.goCubeTurns([reversed]));
  assert.equal((await cubeInfo(page)).index, half);
  assert.equal(await page.isHidden('#cub-mesaj'), true, 'the first quarter of a half turn is no slip');
  await feed(page, smart.goCubeTurns([reversed]));
  assert.equal((await cubeInfo(page)).index, half + 2, 'the half turn advanced over both its moves');
});

test('a dropped GoCube reconnects by itself and resumes at the same move, or says it is lost', async (t) => {
  const { page, cube } = await goCubePage(t, '09:09:09:09:09:14');
  await feed(page, smart.goCubeTurns([await asked(page)]));
  await feed(page, smart.goCubeTurns([await asked(page)]));
  assert.equal((await cubeInfo(page)).index, 2);
  await dropLink(bluetooth, cube);
  await page.waitForFunction((text) => document.getElementById('cub-stare').textContent === text, TEXTS.back);
  assert.equal(cube.connections, 2);
  await feed(page, smart.goCubeTurns([await asked(page)]));
  assert.equal((await cubeInfo(page)).index, 3, 'following goes on from the same move');
  cube.refuse = true;
  await dropLink(bluetooth, cube);
  await page.waitForFunction((text) => document.getElementById('cub-stare').textContent === text, TEXTS.lost);
  assert.equal(cube.connections, 5, 'three tries before giving up');
  assert.equal((await cubeInfo(page)).index, 3);
});

const GAN = { service: '6e400001-b5a3-f393-e0a9-e50e24dc4179', notify: '28be4cb6-cd67-11e9-a32f-2a2ae2dbcce4',
  write: '28be4a4a-cd67-11e9-a32f-2a2ae2dbcce4' };

// A cube that speaks the GAN second generation's form, with the
// characteristic for requests or without it.
function addGanCube(address, name, { requests = true } = {}) {
  const characteristics = [{ uuid: GAN.notify, notify: true }];
  if (requests) characteristics.push({ uuid: GAN.write, write: true });
  return addCube(bluetooth, { address, name, services: [{ uuid: GAN.service, characteristics }] });
}
const MAC = 'AB:12:CD:34:EF:56';
const WRONG_MAC = 'AB:12:CD:34:EF:65';

test('a GAN cube is read with the MAC address typed once: a wrong one is said, and nothing of it followed', async (t) => {
  const address = '09:09:09:09:09:15';
  const cube = await addGanCube(address, 'GAN-i3', { requests: false });
  const page = await openWithBluetooth(bluetooth, t, address);
  await solveAndFollow(page);
  await page.click('#cub-conecteaza');
  await page.waitForSelector('#cub-mac-text', { state: 'visible' });
  assert.equal(await page.textContent('#cub-mac-intrebare'), 'Acest cub cere adresa lui Bluetooth (MAC), de forma ' +
    'AB:12:CD:34:EF:56; o găsiți în aplicația cubului. Se ține minte în acest browser.');
  await page.fill('#cub-mac-text', WRONG_MAC);
  await page.click('#cub-mac-ok');
  const history = ['U', "U'", 'U', "U'", 'U', "U'"];
  // Read with the wrong address, packets turn into noise, most of them
  // into types no cube sends.
  for (let count = 1; count <= 8; count++) {
    await feed(page, smart.ganTurns(MAC, count, [await asked(page), ...history]));
  }
  assert.equal(await page.textContent('#cub-mesaj'), 'Datele cubului nu au niciun sens cu adresa MAC dată: adresa ' +
    'nu este a acestui cub. Verificați-o și introduceți-o din nou.');
  assert.equal(await page.inputValue('#cub-mac-text'), WRONG_MAC, 'the address is asked again, as it was typed');
  assert.equal((await cubeInfo(page)).index, 0, 'nothing was followed');
  await page.fill('#cub-mac-text', MAC.toLowerCase());
  await page.click('#cub-mac-ok');
  const first = await asked(page);
  await feed(page, smart.ganTurns(MAC, 9, [first, ...history]));
  assert.equal((await cubeInfo(page)).index, 1);
  // A turn message heard twice adds nothing; one after a lost one catches up.
  await feed(page, smart.ganTurns(MAC, 9, [first, ...history]));
  assert.equal((await cubeInfo(page)).index, 1);
  const tokens = (await replay.core()).solve(net.netText(ENTERED)).steps.flatMap((s) => s.moves.map((m) => replay.notation(m[0])));
  await feed(page, smart.ganTurns(MAC, 11, [tokens[2], tokens[1], first, ...history.slice(0, 4)]));
  assert.equal((await cubeInfo(page)).index, 3);
  assert.equal(await page.isHidden('#cub-mac'), true);
  // Kept in this browser, by the device's id, as typed; a link dropped and
  // made again asks nothing.
  const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('qaro-mac:')).map((k) => localStorage.getItem(k)));
  assert.deepEqual(kept, [MAC.toLowerCase()]);
  await dropLink(bluetooth, cube);
  await page.waitForFunction((text) => document.getElementById('cub-stare').textContent === text, TEXTS.back);
  assert.equal(await page.isHidden('#cub-mac'), true);
  await feed(page, smart.ganTurns(MAC, 12, [tokens[3], tokens[2], tokens[1], first, ...history.slice(0, 3)]));
  assert.equal((await cubeInfo(page)).index, 4);
});

const GAN_NEWER = [
  { generation: 3, word: 'third', name: 'GANicE2', mended: 'typed', service: '8653000a-43e6-47b7-9cb0-5fc21d4ae340',
    notify: '8653000b-43e6-47b7-9cb0-5fc21d4ae340', write: '8653000c-43e6-47b7-9cb0-5fc21d4ae340' },
  { generation: 4, word: 'fourth', name: 'GAN12uiM', mended: 'advertised', service: '00000010-0000-fff7-fff6-fff5fff4fff0',
    notify: '0000fff6-0000-1000-8000-00805f9b34fb', write: '0000fff5-0000-1000-8000-00805f9b34fb' },
];

for (const gan of GAN_NEWER) {
  test(`a GAN cube of the ${gan.word} generation: a wrong MAC is said and then ${gan.mended}, the state and battery are asked and read, ` +
    'turns and slips are followed, a lost turn asks for the state, a dropped link resumes', async (t) => {
    const address = `09:09:09:09:09:2${gan.generation}`;
    const cube = await addCube(bluetooth, { address, name: gan.name, services: [{ uuid: gan.service,
      characteristics: [{ uuid: gan.notify, notify: true }, { uuid: gan.write, write: true }] }] });
    const page = await openWithBluetooth(bluetooth, t, address);
    await solveAndFollow(page);
    await page.click('#cub-conecteaza');
    await page.waitForSelector('#cub-mac-text', { state: 'visible' });
    assert.deepEqual(cube.writes, [], 'nothing is asked before the address is known');
    await page.fill('#cub-mac-text', WRONG_MAC);
    await page.click('#cub-mac-ok');
    let count = 0x2f0;
    const turn = (move) => feed(page, smart.ganTurn(gan.generation, MAC, ++count, move, 7000 + 40 * count));
    for (let k = 0; k < 4; k++) await turn(await asked(page));
    assert.equal(await page.textContent('#cub-mesaj'), 'Datele cubului nu au niciun sens cu adresa MAC dată: adresa ' +
      'nu este a acestui cub. Verificați-o și introduceți-o din nou.');
    assert.equal((await cubeInfo(page)).index, 0, 'nothing was followed');
    if (gan.mended === 'typed') {
      await page.fill('#cub-mac-text', MAC);
      await page.click('#cub-mac-ok');
    } else {
      await page.evaluate((bytes) => window.advertise(0x0101, bytes), [...smart.ganAdvertised(MAC)]);
      assert.equal(await page.isHidden('#cub-mac'), true, 'the address the cube advertised is taken');
    }
    const requests = smart.ganRequests(gan.generation, MAC).map((bytes) => ({ uuid: gan.write, bytes }));
    assert.deepEqual((await writesOf(cube, 4)).slice(2), requests, 'the state and the battery, encrypted for the address');
    // The cube answers: it is the cube entered, and tells its battery.
    await feed(page, smart.ganState(gan.generation, MAC, count, ENTERED, SOLVED));
    assert.equal(await page.isHidden('#cub-mesaj'), true, 'the cube in hand is the one entered');
    await feed(page, smart.ganBattery(gan.generation, MAC, 77));
    assert.equal(await page.textContent('#cub-stare'), `Conectat la ${gan.name}. Baterie: 77%.`);
    const { wanted, made } = await rightTurnsThenSlip(page, turn, 2);
    await turn(inverse(made));
    assert.equal(await page.textContent('#cub-mesaj'), TEXTS.inStep);
    // A message lost in the air: the next turn still comes, and the cube is
    // asked for its whole state.
    let mark = cube.writes.length;
    count += 1;
    await turn(wanted);
    assert.equal((await cubeInfo(page)).index, 3);
    // The state, and nothing else, is asked (once more where a sub-step ends).
    (await writesOf(cube, mark + 1)).slice(mark).forEach((w) => assert.deepEqual(w, requests[0]));
    mark = cube.writes.length;
    await dropLink(bluetooth, cube);
    await page.waitForFunction((text) => document.getElementById('cub-stare').textContent === text, TEXTS.back);
    assert.deepEqual((await writesOf(cube, mark + 2)).slice(mark), requests, 'asked again after the link came back');
    await turn(await asked(page));
    assert.equal((await cubeInfo(page)).index, 4, 'following goes on from the same move');
  });
}

test('a GAN cube that advertises its MAC address is never asked for it', async (t) => {
  const address = '09:09:09:09:09:30';
  const cube = await addGanCube(address, 'GAN-i3');
  const page = await openWithBluetooth(bluetooth, t, address);
  await solveAndFollow(page);
  await page.click('#cub-conecteaza');
  await page.waitForFunction(() => document.getElementById('cub-stare').textContent.startsWith('Conectat'));
  assert.equal(await page.evaluate((bytes) => window.advertise(0x0501, bytes), [...smart.ganAdvertised(MAC)]), 1,
    'the page watches the cube\'s advertisements');
  assert.equal(await page.isHidden('#cub-mac'), true, 'the address is not asked');
  const kept = await page.evaluate(() => Object.keys(localStorage).filter((k) => k.startsWith('qaro-mac:')).map((k) => localStorage.getItem(k)));
  assert.deepEqual(kept, [MAC]);
  assert.deepEqual(await writesOf(cube, 2), smart.ganRequests(2, MAC).map((bytes) => ({ uuid: GAN.write, bytes })));
  await feed(page, smart.ganTurns(MAC, 1, [await asked(page), 'U', "U'", 'U', "U'", 'U', "U'"]));
  assert.equal((await cubeInfo(page)).index, 1);
});

test('a MoYu AI 2023 (AiCube) is asked and read under its own key', async (t) => {
  const address = '09:09:09:09:09:32';
  const cube = await addGanCube(address, 'AiCube-7');
  const page = await openWithBluetooth(bluetooth, t, address);
  await solveAndFollow(page);
  await page.click('#cub-conecteaza');
  await page.waitForSelector('#cub-mac-text', { state: 'visible' });
  await page.fill('#cub-mac-text', MAC);
  await page.click('#cub-mac-ok');
  assert.deepEqual(await writesOf(cube, 2), smart.ganRequests(2, MAC, true).map((bytes) => ({ uuid: GAN.write, bytes })));
  await feed(page, smart.ganTurns(MAC, 1, [await asked(page), 'U', "U'", 'U', "U'", 'U', "U'"], true));
  assert.equal((await cubeInfo(page)).index, 1);
});

test("a GoCube is asked its whole state where a sub-step ends, and a state that left the solution is offered a new one", async (t) => {
  const { page, cube } = await goCubePage(t, '09:09:09:09:09:18');
  await feed(page, smart.goCubeState(ENTERED));
  assert.equal(await page.isHidden('#cub-mesaj'), true, 'the cube in hand is the one entered');
  const run = (await replay.core()).solve(net.netText(ENTERED));
  const tokens = run.steps.flatMap((s) => s.moves.map((m) => replay.notation(m[0])));
  const end = run.steps.find((s) => s.moves.length > 1).moves.length;
  let state = ENTERED;
  for (let k = 0; k < end; k++) {
    state = net.applyMove(state, tokens[k]);
    await feed(page, smart.goCubeTurns([tokens[k]]));
  }
  assert.equal((await cubeInfo(page)).index, end);
  assert.deepEqual((await writesOf(cube, 3))[2], { uuid: UART.write, bytes: [0x33] }, 'the state was asked at the end');
  // The cube turned B without a word of it reaching the page.
  await feed(page, smart.goCubeState(net.applyMove(state, 'B')));
  assert.equal(await page.textContent('#cub-mesaj'), 'Cubul din mână nu mai arată cum ar trebui după acest pas. ' +
    'Puteți rezolva de la starea lui reală.');
  assert.equal(await page.isVisible('#cub-rezolva-real'), true);
});

test("a Giiker is asked its battery on its side service and tells it there", async (t) => {
  const address = '09:09:09:09:09:19';
  const side = { service: '0000aaaa-0000-1000-8000-00805f9b34fb', notify: '0000aaab-0000-1000-8000-00805f9b34fb',
    write: '0000aaac-0000-1000-8000-00805f9b34fb' };
  const cube = await addCube(bluetooth, { address, name: 'GiC19', services: [
    { uuid: GIIKER.service, characteristics: [{ uuid: GIIKER.notify, notify: true, read: true }] },
    { uuid: side.service, characteristics: [{ uuid: side.notify, notify: true }, { uuid: side.write, write: true }] },
  ] });
  cube.reads[GIIKER.notify] = [...smart.giikerPacket(ENTERED, SOLVED, 'U', 1)];
  const page = await openWithBluetooth(bluetooth, t, address);
  await solveAndFollow(page);
  await page.click('#cub-conecteaza');
  assert.deepEqual(await writesOf(cube, 1), [{ uuid: side.write, bytes: [0xb5] }]);
  await page.waitForFunction(() => document.getElementById('cub-stare').textContent === 'Conectat la GiC19.');
  await page.evaluate((uuid) => window.feedCube([0xb5, 64], uuid), side.notify);
  assert.equal(await page.textContent('#cub-stare'), 'Conectat la GiC19. Baterie: 64%.');
  // Its turns still come on the cube's own characteristic.
  const move = await asked(page);
  await feed(page, smart.giikerPacket(net.applyMove(ENTERED, move), SOLVED, move[0], move.endsWith("'") ? 3 : 1));
  assert.equal((await cubeInfo(page)).index, 1);
});
