// A browser whose Bluetooth is emulated, for the smart cube's tests: Debian's
// Chromium with Web Bluetooth turned on, a browser-level DevTools session
// that puts simulated cubes (services, characteristics, the 0x2902
// descriptor of those that notify) before the page and answers their GATT
// operations, and the chooser answered through the DeviceAccess domain. The
// emulation cannot push a notification, so the page is handed a stand-in of
// each characteristic it listens to, which the tests feed; nor does it
// deliver advertisements to a device the page watches, so the device's
// watchAdvertisements is stood in for too, and the tests advertise.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const { chromium } = require('playwright-core');
const { FLAGS, chromiumPath, PAGE_URL, openWays } = require('./browser.js');

const CCCD = '00002902-0000-1000-8000-00805f9b34fb';

function useBluetoothBrowser() {
  const shared = {};
  test.before(async () => {
    shared.browser = await chromium.launch({
      executablePath: chromiumPath(), headless: true,
      args: ['--headless', ...FLAGS, '--enable-experimental-web-platform-features'],
    });
  });
  test.after(async () => { if (shared.browser) await shared.browser.close(); });
  return shared;
}

// A simulated cube: {address, name, services: [{uuid, characteristics:
// [{uuid, notify, read, write}]}]}. Reads are answered with the bytes the
// test queues in cube.reads[uuid]; writes are kept in cube.writes; a
// connection is refused while cube.refuse is set.
async function addCube(shared, cube) {
  // Each cube has an emulation of its own, in a session of its own: closing
  // the page that used one leaves the emulation half gone.
  if (shared.cdp) await shared.cdp.detach();
  shared.cdp = await shared.browser.newBrowserCDPSession();
  const { cdp } = shared;
  await cdp.send('BluetoothEmulation.enable', { state: 'powered-on', leSupported: true });
  await cdp.send('BluetoothEmulation.simulatePreconnectedPeripheral', {
    address: cube.address, name: cube.name, manufacturerData: [], knownServiceUuids: cube.services.map((s) => s.uuid),
  });
  const byId = new Map();
  cube.addServices = async () => {
    for (const s of cube.services) {
      const { serviceId } = await cdp.send('BluetoothEmulation.addService', { address: cube.address, serviceUuid: s.uuid });
      for (const c of s.characteristics) {
        const properties = {};
        for (const p of ['notify', 'read', 'write']) if (c[p]) properties[p] = true;
        const { characteristicId } = await cdp.send('BluetoothEmulation.addCharacteristic', { serviceId, characteristicUuid: c.uuid, properties });
        if (c.notify) await cdp.send('BluetoothEmulation.addDescriptor', { characteristicId, descriptorUuid: CCCD });
        byId.set(characteristicId, c.uuid);
      }
    }
  };
  cube.ready = cube.addServices();
  await cube.ready;
  cube.reads = cube.reads || {};
  cube.writes = [];
  cube.operations = [];
  cube.connections = 0;
  cdp.on('BluetoothEmulation.gattOperationReceived', async (e) => {
    if (e.address !== cube.address) return;
    await cube.ready;
    if (e.type === 'connection') cube.connections++;
    const code = e.type === 'connection' && cube.refuse ? 0x04 : 0;
    cdp.send('BluetoothEmulation.simulateGATTOperationResponse', { address: e.address, type: e.type, code }).catch(() => {});
  });
  cdp.on('BluetoothEmulation.characteristicOperationReceived', (e) => {
    const uuid = byId.get(e.characteristicId);
    if (!uuid) return;
    cube.operations.push(e.type + ' ' + uuid);
    const reply = { characteristicId: e.characteristicId, type: e.type, code: 0 };
    if (e.type === 'read') reply.data = Buffer.from(cube.reads[uuid] || []).toString('base64');
    if (e.type === 'write') cube.writes.push({ uuid, bytes: [...Buffer.from(e.data, 'base64')] });
    cdp.send('BluetoothEmulation.simulateCharacteristicOperationResponse', reply).catch(() => {});
  });
  return cube;
}

// The emulated adapter in state ("absent", "powered-off"), with no cube.
async function setAdapter(shared, state) {
  if (shared.cdp) await shared.cdp.detach();
  shared.cdp = await shared.browser.newBrowserCDPSession();
  await shared.cdp.send('BluetoothEmulation.enable', { state, leSupported: true });
}

// The link dropped; the emulation forgets the cube's services with it, so
// they are put back for the page to find again.
async function dropLink(shared, cube) {
  let release;
  cube.ready = new Promise((resolve) => { release = resolve; });
  await shared.cdp.send('BluetoothEmulation.simulateGATTDisconnection', { address: cube.address });
  await cube.addServices();
  release();
}

// The page in a context of its own, its chooser answered with the device
// named pick (none: the chooser is closed), each characteristic it listens
// to replaced by a stand-in that window.feedCube(bytes, uuid) feeds (the
// first one when no uuid is named), and
// window.advertise(company, bytes) handing every device the page watches an
// advertisement with that manufacturer data. The test fails on any script
// error.
async function openWithBluetooth(shared, t, pick) {
  const context = await shared.browser.newContext({ viewport: { width: 1100, height: 820 }, acceptDownloads: true });
  const page = await context.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.on('console', (m) => { if (m.type() === 'error') problems.push(m.text()); });
  t.after(async () => {
    await context.close();
    assert.deepEqual(problems, [], 'no script errors in the page');
  });
  await page.addInitScript(() => {
    // The newest stand-in of each characteristic, by its uuid; the first
    // one the page listens to is the one fed when no uuid is named.
    const standIns = new Map();
    window.QaroSmartCubeSeam = (characteristic) => {
      const standIn = new EventTarget();
      standIn.value = null;
      standIns.set(characteristic.uuid, standIn);
      return standIn;
    };
    window.feedCube = (bytes, uuid) => {
      const standIn = standIns.get(uuid || standIns.keys().next().value);
      standIn.value = new DataView(Uint8Array.from(bytes).buffer);
      standIn.dispatchEvent(new Event('characteristicvaluechanged'));
    };
    const watched = [];
    BluetoothDevice.prototype.watchAdvertisements = function () {
      watched.push(this);
      return Promise.resolve();
    };
    window.advertise = (company, bytes) => {
      watched.forEach((device) => {
        const e = new Event('advertisementreceived');
        e.manufacturerData = new Map([[company, new DataView(Uint8Array.from(bytes).buffer)]]);
        device.dispatchEvent(e);
      });
      return watched.length;
    };
  });
  const session = await context.newCDPSession(page);
  await session.send('DeviceAccess.enable');
  const answered = new Set();
  session.on('DeviceAccess.deviceRequestPrompted', (e) => {
    if (answered.has(e.id)) return;
    const device = e.devices.find((d) => d.id === pick);
    if (!pick) {
      answered.add(e.id);
      session.send('DeviceAccess.cancelPrompt', { id: e.id }).catch(() => {});
    } else if (device) {
      answered.add(e.id);
      session.send('DeviceAccess.selectPrompt', { id: e.id, deviceId: device.id }).catch(() => {});
    }
  });
  await page.goto(PAGE_URL);
  await openWays(page);
  await page.$eval('#durata', (el) => { el.value = '0'; el.dispatchEvent(new Event('input')); });
  return page;
}

module.exports = { useBluetoothBrowser, addCube, setAdapter, dropLink, openWithBluetooth };
