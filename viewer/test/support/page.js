// Hand-made "Rezolv.htm" pages, line for line as the program writes them,
// for the tests that do not run the program itself. Their pieces are the
// test facts that tests/fixtures/make_fixtures.py writes.
'use strict';

const { page: PAGE } = require('./facts.json');

// The author and contact are settings of the build, which the test run
// hands over in the environment; the page holds their UTF-8 bytes, and the
// pages here are strings of bytes (latin1), as the tests read pages.
function setting(name) {
  const value = process.env[name];
  return value === undefined ? null : Buffer.from(value, 'utf8').toString('latin1');
}
const AUTHOR = setting('QARO_PAGE_AUTHOR');
const CONTACT = setting('QARO_PAGE_CONTACT');
const SETTINGS_SKIP = AUTHOR !== null && CONTACT !== null ? false
  : 'QARO_PAGE_AUTHOR and QARO_PAGE_CONTACT are not set: pages are not compared with the solver\'s';

// Marks left in place when no settings were handed over: the viewer reads
// neither value.
function withSettings(text) {
  return text.replace('@PAGE_AUTHOR@', () => AUTHOR ?? '@PAGE_AUTHOR@')
    .replace('@PAGE_CONTACT@', () => CONTACT ?? '@PAGE_CONTACT@');
}

// Head, pos value, move value and the closing part with the legend.
function pageUpToFoot(pos, tokens) {
  return withSettings(PAGE.head) + PAGE.appletOpen + pos + PAGE.posToMove + tokens.join('') +
    PAGE.closing;
}

function moveList(tokens) {
  return tokens.map((t) => t[0] + (t[1] === '3' ? '- ' : ' ')).join('');
}

// A finished page: pos value, move value and the move list at the bottom.
function goodPage(pos, tokens) {
  return pageUpToFoot(pos, tokens) + PAGE.moveListOpen + moveList(tokens) + PAGE.moveListClose;
}

// A page that the run ended with an error message in red.
function errorPage(pos, tokens, message) {
  return pageUpToFoot(pos, tokens) + PAGE.redLineOpen + message + PAGE.redLineClose;
}

module.exports = { goodPage, errorPage, SETTINGS_SKIP };
