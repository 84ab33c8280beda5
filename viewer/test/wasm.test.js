// The program compiled to WebAssembly against the native program: on inputs
// of every kind, all three files, the console text and the exit code must be
// the same bytes. The sub-steps the page shows must add up to the report.
'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const { spawn } = require('node:child_process');
const Bridge = require('../core-bridge.js');
const QaroCore = require('../qaro-core.js');
const { KINDS, input } = require('./support/inputs.js');
const FACTS = require('./support/facts.json');
const { QARO_BIN, SKIP_REASON, OUTPUTS } = require('./support/program.js');

const COUNT = 2100;
const PARALLEL = 2;

function runNative(dir, bytes) {
  fs.mkdirSync(dir);
  fs.writeFileSync(path.join(dir, 'CUBE_IN.TXT'), bytes, 'latin1');
  return new Promise((resolve, reject) => {
    const child = spawn(QARO_BIN, [], { cwd: dir, stdio: ['ignore', 'pipe', 'pipe'] });
    const out = [];
    const err = [];
    child.stdout.on('data', (d) => out.push(d));
    child.stderr.on('data', (d) => err.push(d));
    child.on('error', reject);
    child.on('close', (code) => {
      const files = {};
      for (const name of OUTPUTS) {
        const file = path.join(dir, name);
        if (fs.existsSync(file)) files[name] = fs.readFileSync(file, 'latin1');
      }
      fs.rmSync(dir, { recursive: true, force: true });
      resolve({
        exit: code,
        console: Buffer.concat(out).toString('latin1'),
        stderr: Buffer.concat(err).toString('latin1'),
        files,
      });
    });
  });
}

async function runAllNative(inputs) {
  const scratch = fs.mkdtempSync(path.join(os.tmpdir(), 'qaro-wasm-'));
  const results = new Array(inputs.length);
  let next = 0;
  async function worker() {
    while (next < inputs.length) {
      const i = next++;
      results[i] = await runNative(path.join(scratch, String(i)), inputs[i].bytes);
    }
  }
  try {
    await Promise.all(Array.from({ length: PARALLEL }, worker));
  } finally {
    fs.rmSync(scratch, { recursive: true, force: true });
  }
  return results;
}

function textToken(applet) {
  return applet[0] + (applet[1] === '3' ? '_ ' : ' ');
}

test(`WebAssembly and native runs agree byte for byte on ${COUNT} inputs`, { skip: SKIP_REASON, timeout: 600000 }, async () => {
  const core = await Bridge.start(QaroCore);
  const inputs = Array.from({ length: COUNT }, (_, n) => input(n));
  const native = await runAllNative(inputs);
  const ends = new Map();
  for (const c of inputs) {
    const want = native[c.n];
    const got = core.solve(c.bytes);
    const label = `input ${c.n} (${c.kind})`;
    // The native program gives the reason of a stop on standard error first,
    // as the text of the page's message without its markup, in UTF-8.
    if (got.end === 'oprit') {
      const stop = Object.values(FACTS.messages).find((m) => m.page === got.message);
      const reason = Buffer.from(stop.text, 'utf8').toString('latin1');
      assert.ok(want.stderr.startsWith(reason + '\r\n'), label);
    }
    // The core's diagnosis is that standard error, and it names the files left.
    assert.equal(got.diagnosis, want.stderr, label);
    assert.deepEqual(got.written, OUTPUTS.filter((name) => want.files[name] !== undefined), label);
    assert.equal(got.exit, want.exit, label);
    assert.equal(got.console, want.console, label);
    assert.deepEqual(Object.keys(got.files).sort(), Object.keys(want.files).sort(), label);
    for (const name of OUTPUTS) assert.ok(got.files[name] === want.files[name], `${label}: ${name} differs`);

    if (got.files['Rezolv.txt'] !== undefined) {
      assert.ok(got.head + got.steps.map((s) => s.text).join('') === got.files['Rezolv.txt'],
        `${label}: the sub-steps add up to the report`);
    }
    for (const step of got.steps) {
      for (const [token, at] of step.moves) {
        assert.equal(step.text.substr(at, 3).startsWith(textToken(token)), true, `${label}: ${step.name} move at ${at}`);
      }
    }
    if (got.files['QARO.TMP'] !== undefined && got.end !== 'fisier') {
      const tokens = got.steps.flatMap((s) => s.moves.map((m) => textToken(m[0]))).join('');
      assert.ok(got.files['QARO.TMP'] === tokens, `${label}: the moves are the move log`);
    }
    const key = `${c.kind}: ${got.end}`;
    ends.set(key, (ends.get(key) || 0) + 1);
  }
  // Every kind of input was made, and the impossible ones did stop.
  for (const [kind] of KINDS) {
    assert.ok([...ends.keys()].some((k) => k.startsWith(kind + ':')), kind);
  }
  for (const kind of ['flipped edge', 'twisted corner', 'two edges exchanged', 'corner in mirror order',
    'sticker of another colour', 'two centres alike', 'LF line ends']) {
    assert.equal(ends.get(`${kind}: rezolvat`), undefined, `${kind} never ends solved`);
  }
  assert.ok(ends.get('scramble: rezolvat') > 100);
  assert.ok(ends.get('well mixed: rezolvat') > 100);
});
