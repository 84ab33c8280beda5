// What the scanner's tests need around the page: the net that the built
// qaro-net makes of a scramble, the pictures and fake-camera video that the
// test renderer scan_render draws of it, and a Chromium whose camera plays
// that video. The programs come from the build through the environment.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');
const { FLAGS, chromiumPath, openInContext, openWays, downloaded } = require('./browser.js');

const NET_BIN = process.env.QARO_NET_BIN || '';
const RENDER_BIN = process.env.QARO_SCAN_RENDER || '';
const SCAN_SKIP = NET_BIN && RENDER_BIN ? false
  : 'QARO_NET_BIN and QARO_SCAN_RENDER are not set: the scanner is not filmed';
const ORDER = ['F', 'R', 'B', 'L', 'U', 'D'];
// Each face held just long enough to be seen still for the page's half
// second, and then some for a machine busy with other tests.
const HOLD_SECONDS = '1.3';
// Small pictures keep the videos quick to draw and to play.
const SIZE = '320x240';

function scratchDir() {
  return fs.mkdtempSync(path.join(os.tmpdir(), 'qaro-scan-'));
}

// The CUBE_IN.TXT bytes qaro-net writes for the scramble.
function netOf(scramble) {
  return execFileSync(NET_BIN, [scramble], { encoding: 'latin1' });
}

// Renders the scan of net in dir; options are scan_render's own (--twice F,
// --turned R:1, --no-video). Gives the paths of the six pictures and video.
function renderScan(dir, net, condition, seed, options = []) {
  const netFile = path.join(dir, 'CUBE_IN.TXT');
  fs.writeFileSync(netFile, net, 'latin1');
  execFileSync(RENDER_BIN, [netFile, condition, String(seed), dir, '--hold', HOLD_SECONDS, '--size', SIZE, ...options]);
  return {
    pictures: ORDER.map((face, i) => path.join(dir, `${i + 1}-${face}.ppm`)),
    video: path.join(dir, 'scan.y4m'),
  };
}

// A Y4M video of grey noise that never holds still, so that the page never
// takes a face by itself.
function restlessVideo(dir) {
  const width = 64, height = 48, frames = 30;
  const parts = [Buffer.from(`YUV4MPEG2 W${width} H${height} F15:1 Ip A1:1 C420jpeg\n`, 'latin1')];
  let seed = 1;
  for (let f = 0; f < frames; f++) {
    const frame = Buffer.alloc(width * height * 3 / 2, 128);
    for (let i = 0; i < width * height; i++) {
      seed = (seed * 1103515245 + 12345) >>> 0;
      frame[i] = seed >>> 24;
    }
    parts.push(Buffer.from('FRAME\n', 'latin1'), frame);
  }
  const file = path.join(dir, 'restless.y4m');
  fs.writeFileSync(file, Buffer.concat(parts));
  return file;
}

// A binary PPM as width, height and its RGB bytes.
function readPpm(file) {
  const bytes = fs.readFileSync(file);
  const header = bytes.toString('latin1', 0, 64).match(/^P6\s+(\d+)\s+(\d+)\s+255\s/);
  if (!header) throw new Error(`not a binary PPM: ${file}`);
  return { width: Number(header[1]), height: Number(header[2]), rgb: bytes.subarray(header[0].length) };
}

// A browser whose camera is the fake device: playing video when given one,
// allowed without asking when allow is true, and no camera at all when
// device is false.
async function launch({ video = null, allow = true, device = true } = {}) {
  const args = ['--headless', ...FLAGS];
  if (device) args.push('--use-fake-device-for-media-stream');
  if (allow) args.push('--use-fake-ui-for-media-stream');
  if (video) args.push(`--use-file-for-fake-video-capture=${video}`);
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// Opens the page in browser once its scanner is ready; the test fails on any
// script error or request that leaves the disk.
async function openScanner(browser, t, options = {}) {
  const page = await openInContext(browser, t, { viewport: { width: 1100, height: 900 }, ...options });
  await openWays(page);
  await page.waitForSelector('#scaner[data-gata="da"]');
  return page;
}

async function downloadedNet(page) {
  return (await downloaded(page, '#descarca-intrare')).bytes;
}

// The PPM pictures as JPEG files the way a phone hands them over, encoded by
// the browser's own encoder; each picture is laid at place.x, place.y on a
// grey photograph of place.width x place.height, so that the face is away
// from where the page first draws its guide.
async function asJpegs(page, pictures, place) {
  const files = [];
  for (const file of pictures) {
    const { width, height, rgb } = readPpm(file);
    const jpeg = await page.evaluate(async ([w, h, data, at]) => {
      const canvas = new OffscreenCanvas(at.width, at.height);
      const ctx = canvas.getContext('2d');
      ctx.fillStyle = '#777';
      ctx.fillRect(0, 0, at.width, at.height);
      const image = new ImageData(w, h);
      for (let i = 0, j = 0; i < w * h; i++, j += 3) {
        image.data[i * 4] = data.charCodeAt(j);
        image.data[i * 4 + 1] = data.charCodeAt(j + 1);
        image.data[i * 4 + 2] = data.charCodeAt(j + 2);
        image.data[i * 4 + 3] = 255;
      }
      ctx.putImageData(image, at.x, at.y);
      const blob = await canvas.convertToBlob({ type: 'image/jpeg', quality: 0.9 });
      const bytes = new Uint8Array(await blob.arrayBuffer());
      let out = '';
      for (const b of bytes) out += String.fromCharCode(b);
      return out;
    }, [width, height, Buffer.from(rgb).toString('latin1'), place]);
    files.push({ name: path.basename(file, '.ppm') + '.jpg', mimeType: 'image/jpeg', buffer: Buffer.from(jpeg, 'latin1') });
  }
  return files;
}

module.exports = { SCAN_SKIP, ORDER, scratchDir, netOf, renderScan, restlessVideo, readPpm, launch, openScanner, downloadedNet, asJpegs };
