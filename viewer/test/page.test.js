'use strict';

const test = require('node:test');
const assert = require('node:assert/strict');
const replay = require('./support/replay.js');
const pages = require('./support/page.js');
const { messages } = require('./support/facts.json');

const POS = 'ddddddddd' + 'aaaaaaaaa' + 'bbbbbbbbb' + 'ccccccccc' + 'fffffffff' + 'eeeeeeeeg';
const MOVES = ['F1', 'R3', 'U1', 'B3', 'L1', 'D3'];
// The page's reading comes from the core, as the page receives it.
const read = async (text) => (await replay.core()).readPage(text);
const NOT_A_PAGE = 'Fișierul ales nu este o pagină „Rezolv.htm” scrisă de QARO: ';

test('a finished page gives its pos value, its moves and no error', async () => {
  assert.deepEqual(await read(pages.goodPage(POS, MOVES)), { ok: true, problem: '', pos: POS, moves: MOVES, error: null });
});

test('a page of an input that was already solved has no moves', async () => {
  assert.deepEqual(await read(pages.goodPage(POS, [])), { ok: true, problem: '', pos: POS, moves: [], error: null });
});

test('an error page gives its message as text, with the moves made before it', async () => {
  const cases = [
    { message: messages.sameColour, moves: [] },
    { message: messages.edgeFlip, moves: MOVES },
    { message: messages.cornerTwist, moves: ['U1'] },
  ];
  for (const c of cases) {
    assert.deepEqual(await read(pages.errorPage(POS, c.moves, c.message.page)),
      { ok: true, problem: '', pos: POS, moves: c.moves, error: c.message.text });
  }
});

test('markup in an error message never survives as markup', async () => {
  const message = '<img src=x onerror="alert(1)">&lt;script&gt;x&lt;/script&gt; &#355;&#x219;&amp;&bogus; &#0;';
  const page = await read(pages.errorPage(POS, [], message));
  assert.equal(page.error, '<script>x</script> ţș&&bogus; \ufffd');
});

test('a file that is not such a page is refused with the reason', async () => {
  const good = pages.goodPage(POS, MOVES);
  const cases = [
    ['', 'lipsește parametrul pos.'],
    ['<html><body>Salut</body></html>', 'lipsește parametrul pos.'],
    [good.replace(POS, POS.slice(1)), 'valoarea parametrului pos nu este formată din 54 de coduri de culoare (literele a–g).'],
    [good.replace(POS, 'h' + POS.slice(1)), 'valoarea parametrului pos nu este formată din 54 de coduri de culoare (literele a–g).'],
    [good.replace(POS, POS.toUpperCase()), 'valoarea parametrului pos nu este formată din 54 de coduri de culoare (literele a–g).'],
    [good.replace('<PARAM NAME="move" VALUE="', '<PARAM NAME="mutari" VALUE="'), 'lipsește parametrul move.'],
    [good.slice(0, good.indexOf('F1R3') + 4), 'lipsește parametrul move.'],
    [good.replace('F1R3', 'F1X3'), 'valoarea parametrului move conține mutarea necunoscută „X3”.'],
    [good.replace('F1R3', 'F2R3'), 'valoarea parametrului move conține mutarea necunoscută „F2”.'],
    [good.replace('F1R3U1B3L1D3', 'F1R3U'), 'valoarea parametrului move conține mutarea necunoscută „U”.'],
  ];
  for (const [text, reason] of cases) {
    assert.deepEqual(await read(text), { ok: false, problem: NOT_A_PAGE + reason, pos: '', moves: [], error: null }, reason);
  }
});
