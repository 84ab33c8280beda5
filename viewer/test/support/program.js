// Runs the built solver on a net in a fresh folder and hands back its page,
// or everything it wrote.
'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawnSync } = require('node:child_process');

const QARO_BIN = process.env.QARO_BIN ? path.resolve(process.env.QARO_BIN) : '';
const SKIP_REASON = QARO_BIN ? false : 'QARO_BIN is not set: the tests that run the solver are skipped';

function runQaro(net) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qaro-viewer-'));
  fs.writeFileSync(path.join(dir, 'CUBE_IN.TXT'), net, 'latin1');
  const run = spawnSync(QARO_BIN, [], { cwd: dir, timeout: 30000, stdio: ['ignore', 'pipe', 'pipe'] });
  if (run.error) throw run.error;
  if (run.status !== 0) {
    throw new Error(`qaro ended with exit code ${run.status}: ${run.stdout}${run.stderr}`);
  }
  const pagePath = path.join(dir, 'Rezolv.htm');
  return {
    pagePath,
    page: fs.readFileSync(pagePath, 'latin1'),
    remove: () => fs.rmSync(dir, { recursive: true, force: true }),
  };
}

const OUTPUTS = ['Rezolv.txt', 'Rezolv.htm', 'QARO.TMP'];

// The exit code, the console text and each output file left, as bytes.
function runQaroFiles(bytes) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'qaro-page-'));
  try {
    fs.writeFileSync(path.join(dir, 'CUBE_IN.TXT'), bytes, 'latin1');
    const run = spawnSync(QARO_BIN, [], { cwd: dir, timeout: 30000, stdio: ['ignore', 'pipe', 'pipe'] });
    if (run.error) throw run.error;
    const files = {};
    for (const name of OUTPUTS) {
      const file = path.join(dir, name);
      if (fs.existsSync(file)) files[name] = fs.readFileSync(file, 'latin1');
    }
    return { exit: run.status, console: run.stdout.toString('latin1'), files };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

module.exports = { QARO_BIN, SKIP_REASON, OUTPUTS, runQaro, runQaroFiles };
