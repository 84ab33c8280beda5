// Speed of the scanner's work on each camera frame in headless Debian
// Chromium with the processor slowed down four times (as a modest phone):
// copying the guide square out of the frame, the core averaging it down to
// the small picture and reading the nine stickers, and the page showing
// them and judging the view, as the page measures it ("qaro-cadru" in the
// browser's performance timeline). The camera is
// Chromium's fake device playing a scan drawn by the test renderer, once at
// the size a phone's camera gives and once at 1280 x 720 (a camera that
// ignores the size the page asks for). A benchmark, not a test: it prints
// figures.
// Usage: node bench/scan_frame.js BUILD_DIR   (with qaro-net and scan_render)
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { pathToFileURL } = require('node:url');
const { execFileSync } = require('node:child_process');
const { chromium } = require('playwright-core');

const PAGE = pathToFileURL(path.resolve(__dirname, '..', 'index.html')).href;
const THROTTLING = 4;
const SCRAMBLE = "R U R' U' F2 D L' B U2 R D' F L2 B'";

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}

async function main() {
  const build = process.argv[2];
  if (!build) throw new Error('usage: node bench/scan_frame.js BUILD_DIR');
  for (const size of ['640x480', '1280x720']) await measure(build, size);
}

async function measure(build, filmSize) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qaro-scan-bench-'));
  try {
    const netFile = path.join(dir, 'CUBE_IN.TXT');
    fs.writeFileSync(netFile, execFileSync(path.join(build, 'qaro-net'), [SCRAMBLE]));
    execFileSync(path.join(build, 'scan_render'),
      [netFile, 'daylight', '1', dir, '--size', filmSize, '--fps', '30', '--hold', '2']);
    const chromiumPath = process.env.CHROMIUM || execFileSync('which', ['chromium'], { encoding: 'utf8' }).trim();
    const browser = await chromium.launch({
      executablePath: chromiumPath,
      args: ['--headless', '--disable-gpu', '--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
        `--use-file-for-fake-video-capture=${path.join(dir, 'scan.y4m')}`],
    });
    const page = await browser.newPage();
    const cdp = await page.context().newCDPSession(page);
    await cdp.send('Emulation.setCPUThrottlingRate', { rate: THROTTLING });
    await page.goto(PAGE);
    // The scanner opens in place once chosen among the ways to enter a cube.
    await page.waitForSelector('#stare-nucleu[data-gata="da"]');
    await page.click('#alege-scaner');
    await page.waitForSelector('#scaner[data-gata="da"]');
    await page.evaluate(() => {
      window.qaroFrames = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) if (e.name === 'qaro-cadru') window.qaroFrames.push(e.duration);
        const video = document.getElementById('scaner-video');
        if (video.videoWidth > 0) window.qaroSize = `${video.videoWidth}x${video.videoHeight}`;
      }).observe({ type: 'measure' });
    });
    await page.click('#scaneaza-camera');
    await page.waitForSelector('#scaner-rezultat:not([hidden])', { timeout: 120000 });
    const frames = await page.evaluate(() => window.qaroFrames);
    const size = await page.evaluate(() => window.qaroSize);
    await browser.close();
    const sorted = [...frames].sort((a, b) => a - b);
    console.log(`CPU throttling: ${THROTTLING}x; frames measured: ${frames.length} (a ${filmSize} film, frames of ${size}, the guide read as 96x96)`);
    console.log(`per frame: median ${percentile(sorted, 0.5).toFixed(2)} ms, 95th percentile ${percentile(sorted, 0.95).toFixed(2)} ms, max ${sorted[sorted.length - 1].toFixed(2)} ms`);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

main().catch((e) => {
  console.error(e);
  process.exit(1);
});
