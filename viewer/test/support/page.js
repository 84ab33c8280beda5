// Hand-made "Rezolv.htm" pages, line for line as the program writes them,
// for the tests that do not run the program itself.
'use strict';

const CRLF = '\r\n';

const HEAD = [
  '<HTML>',
  '<HEAD>',
  '<TITLE>Rezolvarea Cubului Rubik, generat&atilde; de QARO 1.05</TITLE>',
  '<META content="QARO 1.05" name=GENERATOR>',
  '<META content="@PAGE_AUTHOR@" name=COPYRIGHT>',
  '<META content="@PAGE_CONTACT@" name=CONTACT>',
  '</HEAD>',
  '<BODY bgColor=#ffffff>',
  '<TABLE align="CENTER" border="0" cellspacing="0" cellpadding="0" width="40%">',
  '<TR>',
  '<TD align="center">',
];

const APPLET_OPEN = '<APPLET align=CENTER code=lrubik.class height=145 width=125><PARAM NAME="pos" VALUE="';
const POS_TO_MOVE = '"><PARAM NAME="move" VALUE="';

const CLOSING = [
  '"><PARAM NAME="align" VALUE="right"><PARAM NAME="code" VALUE="lrubik.class">',
  '<PARAM NAME="height" VALUE="145"><PARAM NAME="width" VALUE="125"><PARAM NAME="codeBase" VALUE="./">',
  '</APPLET>',
  '</TD>',
  '</TR>',
  '<TR>',
  '<TD align="center">',
  '<IMG SRC="butoane.gif"><FONT FACE="ARIAL" SIZE="2">&nbsp;&nbsp;&nbsp;</font>',
  '</TD>',
  '</TR>',
  '<TR>',
  '<TD align="center" bgColor="#ffff44">',
  '<TABLE align="CENTER" border="1" cellspacing="5" cellpadding="0" width="100%">',
  '<TR>',
  '<TD align="center" colspan="2">',
  '<FONT FACE="ARIAL" SIZE="2"><B>Instructiuni de folosire</B></font>',
  '</TD>',
  '</TR>',
];

const BUTTONS = [
  '&icirc;nceputul seriei de mut&atilde;ri',
  'efectueaza toate mut&atilde;rile &icirc;n sens invers p&acirc;n&atilde; la &icirc;nceput',
  'efectueaz&atilde; &icirc;n sens invers mutarea precedent&atilde;',
  'Opreste efectuarea sirului de mut&atilde;ri',
  'efectueaz&atilde; urm&atilde;toarea mutare',
  'efectueaza toate mut&atilde;rile p&acirc;n&atilde; la final',
  'Salt la pozitia final&atilde;',
];

function legend() {
  return BUTTONS.flatMap((text, i) => [
    '<TR>',
    i === 0 ? '<TD align="left" width="60">' : '<TD align="left">',
    `<FONT FACE="ARIAL" SIZE="2"><B>Buton ${i + 1}:</B></FONT>`,
    '</TD>',
    '<TD align="left">',
    `<FONT FACE="ARIAL" SIZE="2">${text}</font>`,
    '</TD>',
    '</TR>',
  ]);
}

function lines(list) {
  return list.map((l) => l + CRLF).join('');
}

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

function pageStart(pos, tokens) {
  return withSettings(lines(HEAD)) + APPLET_OPEN + pos + POS_TO_MOVE + tokens.join('');
}

function pageClosing() {
  return lines(CLOSING) + lines(legend()) + lines(['</TABLE>', '</TR>', '</TABLE>']);
}

function moveList(tokens) {
  return tokens.map((t) => t[0] + (t[1] === '3' ? '- ' : ' ')).join('');
}

// A finished page: pos value, move value and the move list at the bottom.
function goodPage(pos, tokens) {
  return pageStart(pos, tokens) + pageClosing() +
    '<BR><B><FONT face="ARIAL" size="3">' + CRLF + moveList(tokens) + '</FONT></B>' + CRLF +
    '</BODY>' + CRLF + '</HTML>' + CRLF;
}

// A page that the run ended with an error message in red.
function errorPage(pos, tokens, message) {
  return pageStart(pos, tokens) + pageClosing() +
    '<BR><B><FONT face="ARIAL" size="4" color="#FF0000">' + message + '</font></B>' +
    '</BODY>' + CRLF + '</HTML>' + CRLF;
}

module.exports = { goodPage, errorPage, SETTINGS_SKIP };
