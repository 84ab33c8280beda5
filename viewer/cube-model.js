// Cube model of the replay viewer: stickers by position and facet, the twelve
// quarter turns, the applet position string and the reader of "Rezolv.htm".
// A classic script: in the browser it defines the global QaroCube, under Node
// it is the module's export, so the tests load the very code the page runs.
(function (root) {
  'use strict';

  var FILLER = '+';
  var AXIS_X = 0;
  var AXIS_Y = 1;
  var AXIS_Z = 2;

  // Outward normal of each face in cube coordinates: x runs L to R, y D to U,
  // z F to B; coordinates run 1..3, centred they run -1..1.
  var FACE_NORMALS = {
    L: [-1, 0, 0], R: [1, 0, 0],
    D: [0, -1, 0], U: [0, 1, 0],
    F: [0, 0, -1], B: [0, 0, 1]
  };
  var FACE_LETTERS = 'FBRLUD';

  // One group of nine applet entries per face, in applet order. Each group
  // walks the face row by row: `outer` is the coordinate of the rows, `inner`
  // the coordinate along a row, each with its first and last value.
  var APPLET_GROUPS = [
    { face: 'B', axis: AXIS_Z, fixed: 3, outer: [AXIS_Y, 3, 1], inner: [AXIS_X, 1, 3] },
    { face: 'F', axis: AXIS_Z, fixed: 1, outer: [AXIS_Y, 1, 3], inner: [AXIS_X, 1, 3] },
    { face: 'U', axis: AXIS_Y, fixed: 3, outer: [AXIS_Z, 1, 3], inner: [AXIS_X, 1, 3] },
    { face: 'R', axis: AXIS_X, fixed: 3, outer: [AXIS_Z, 1, 3], inner: [AXIS_Y, 3, 1] },
    { face: 'D', axis: AXIS_Y, fixed: 1, outer: [AXIS_Z, 1, 3], inner: [AXIS_X, 3, 1] },
    { face: 'L', axis: AXIS_X, fixed: 1, outer: [AXIS_Y, 3, 1], inner: [AXIS_Z, 1, 3] }
  ];

  function range(first, last) {
    var step = first <= last ? 1 : -1;
    var values = [];
    for (var v = first; v !== last + step; v += step) values.push(v);
    return values;
  }

  function buildAppletOrder() {
    var order = [];
    APPLET_GROUPS.forEach(function (group) {
      range(group.outer[1], group.outer[2]).forEach(function (o) {
        range(group.inner[1], group.inner[2]).forEach(function (i) {
          var pos = [0, 0, 0];
          pos[group.axis] = group.fixed;
          pos[group.outer[0]] = o;
          pos[group.inner[0]] = i;
          order.push({ face: group.face, pos: pos, axis: group.axis });
        });
      });
    });
    return order;
  }

  // Entry n-1 names the position (x, y, z) and the facet axis of sticker n.
  var APPLET_ORDER = buildAppletOrder();

  // The 27 cubies are kept x outermost, z innermost; each cubie holds its
  // x, y and z facet.
  function cubieIndex(pos) {
    return ((pos[0] - 1) * 3 + (pos[1] - 1)) * 3 + (pos[2] - 1);
  }

  function allPositions() {
    var list = [];
    for (var x = 1; x <= 3; x++)
      for (var y = 1; y <= 3; y++)
        for (var z = 1; z <= 3; z++) list.push([x, y, z]);
    return list;
  }

  function emptyState() {
    return allPositions().map(function () { return [FILLER, FILLER, FILLER]; });
  }

  function sticker(state, pos, axis) {
    return state[cubieIndex(pos)][axis];
  }

  function fromCodes(codes) {
    var state = emptyState();
    APPLET_ORDER.forEach(function (entry, n) {
      state[cubieIndex(entry.pos)][entry.axis] = codes.charAt(n);
    });
    return state;
  }

  function toCodes(state) {
    return APPLET_ORDER.map(function (entry) {
      return sticker(state, entry.pos, entry.axis);
    }).join('');
  }

  // A position string is solved when every face shows one code only.
  function isSolvedCodes(codes) {
    for (var face = 0; face < 6; face++) {
      var block = codes.substr(face * 9, 9);
      if (block !== new Array(10).join(block.charAt(4))) return false;
    }
    return true;
  }

  function solvedCodes(codes) {
    var out = '';
    for (var face = 0; face < 6; face++) out += new Array(10).join(codes.charAt(face * 9 + 4));
    return out;
  }

  function cross(a, b) {
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  }

  function dot(a, b) {
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
  }

  function isToken(token) {
    return typeof token === 'string' && token.length === 2 &&
      FACE_LETTERS.indexOf(token.charAt(0)) >= 0 && (token.charAt(1) === '1' || token.charAt(1) === '3');
  }

  // Rotation of a centred vector by the fraction t of the token's quarter
  // turn. Token digit 1 is clockwise as seen from outside the face; with this
  // orientation of the axes that is n x p for the full quarter turn.
  function rotate(token, vec, t) {
    var n = FACE_NORMALS[token.charAt(0)];
    var sign = token.charAt(1) === '1' ? 1 : -1;
    var angle = sign * t * Math.PI / 2;
    var along = dot(vec, n);
    var perp = [vec[0] - along * n[0], vec[1] - along * n[1], vec[2] - along * n[2]];
    var side = cross(n, vec);
    var c = Math.cos(angle);
    var s = Math.sin(angle);
    return [0, 1, 2].map(function (i) {
      return Math.round((c * perp[i] + s * side[i] + along * n[i]) * 1e9) / 1e9;
    });
  }

  function quarterTurn(token, vec) {
    return rotate(token, vec, 1).map(Math.round);
  }

  function unitAxis(axis) {
    var v = [0, 0, 0];
    v[axis] = 1;
    return v;
  }

  function axisOf(vec) {
    for (var i = 0; i < 3; i++) if (vec[i] !== 0) return i;
    return -1;
  }

  function inLayer(token, pos) {
    var n = FACE_NORMALS[token.charAt(0)];
    var axis = axisOf(n);
    return pos[axis] - 2 === n[axis];
  }

  // Applies one applet token to a state and gives the new state. Every cubie
  // of the turned layer moves to its rotated place, and its facet on axis a
  // goes to the axis that a is rotated onto.
  function turn(state, token) {
    if (!isToken(token)) throw new Error('unknown move token: ' + token);
    var next = state.map(function (cubie) { return cubie.slice(); });
    allPositions().forEach(function (pos) {
      if (!inLayer(token, pos)) return;
      var centred = [pos[0] - 2, pos[1] - 2, pos[2] - 2];
      var moved = quarterTurn(token, centred);
      var target = [moved[0] + 2, moved[1] + 2, moved[2] + 2];
      var source = state[cubieIndex(pos)];
      var dest = next[cubieIndex(target)];
      for (var a = 0; a < 3; a++) dest[axisOf(quarterTurn(token, unitAxis(a)))] = source[a];
    });
    return next;
  }

  function inverseToken(token) {
    return token.charAt(0) + (token.charAt(1) === '1' ? '3' : '1');
  }

  function replay(state, tokens) {
    return tokens.reduce(turn, state);
  }

  // The move list form of a token, as the page prints it: "F" or "F-".
  function displayToken(token) {
    return token.charAt(0) + (token.charAt(1) === '3' ? '-' : '');
  }

  // Column-major 4x4 matrix (for CSS matrix3d) of the fraction t of a turn,
  // in screen axes: x to the right, y down, z towards the viewer, i.e. the
  // cube's y and z axes reversed.
  function screenTurnMatrix(token, t) {
    var flip = [1, -1, -1];
    var columns = [];
    for (var col = 0; col < 3; col++) {
      var image = rotate(token, unitAxis(col).map(function (v, i) { return v * flip[i]; }), t);
      columns.push(image.map(function (v, i) { return v * flip[i]; }));
    }
    return [].concat(columns[0], [0], columns[1], [0], columns[2], [0], [0, 0, 0, 1]);
  }

  // ---- reading the page -------------------------------------------------

  var POS_START = '<PARAM NAME="pos" VALUE="';
  var MOVE_START = '<PARAM NAME="move" VALUE="';
  var ERROR_START = '<BR><B><FONT face="ARIAL" size="4" color="#FF0000">';
  var ERROR_END = '</font></B></BODY>';
  var NOT_A_PAGE = 'Fișierul ales nu este o pagină „Rezolv.htm” scrisă de QARO: ';

  var ENTITIES = {
    amp: '&', lt: '<', gt: '>', quot: '"', apos: "'", nbsp: '\u00a0',
    atilde: 'ã', Atilde: 'Ã', acirc: 'â', Acirc: 'Â', icirc: 'î', Icirc: 'Î',
    abreve: 'ă', Abreve: 'Ă', scedil: 'ş', Scedil: 'Ş', tcedil: 'ţ', Tcedil: 'Ţ'
  };

  function decodeEntity(match, body) {
    var code = null;
    if (/^#[0-9]+$/.test(body)) code = parseInt(body.slice(1), 10);
    else if (/^#[xX][0-9a-fA-F]+$/.test(body)) code = parseInt(body.slice(2), 16);
    else return Object.prototype.hasOwnProperty.call(ENTITIES, body) ? ENTITIES[body] : match;
    if (code === 0 || code > 0x10ffff || (code >= 0xd800 && code <= 0xdfff)) return '\ufffd';
    return String.fromCodePoint(code);
  }

  // Plain text of an HTML fragment: tags dropped (a link keeps its text),
  // character references decoded. The result is only ever shown as text.
  function htmlToText(html) {
    return html.replace(/<[^>]*>/g, '').replace(/&(#?[0-9A-Za-z]+);/g, decodeEntity);
  }

  function paramValue(text, start) {
    var at = text.indexOf(start);
    if (at < 0) return null;
    var from = at + start.length;
    var end = text.indexOf('"', from);
    return end < 0 ? null : text.slice(from, end);
  }

  function splitMoves(value) {
    var tokens = [];
    for (var i = 0; i < value.length; i += 2) tokens.push(value.substr(i, 2));
    return tokens;
  }

  function failure(reason) {
    return { ok: false, problem: NOT_A_PAGE + reason };
  }

  function errorMessage(text) {
    var at = text.lastIndexOf(ERROR_START);
    if (at < 0) return null;
    var from = at + ERROR_START.length;
    var end = text.indexOf(ERROR_END, from);
    return end < 0 ? null : htmlToText(text.slice(from, end));
  }

  // Reads the start position, the move tokens and, when the run stopped with
  // an error, the error message as plain text.
  function parsePage(text) {
    var pos = paramValue(text, POS_START);
    if (pos === null) return failure('lipsește parametrul pos.');
    if (!/^[a-g]{54}$/.test(pos)) return failure('valoarea parametrului pos nu este formată din 54 de coduri de culoare (literele a–g).');
    var move = paramValue(text, MOVE_START);
    if (move === null) return failure('lipsește parametrul move.');
    var tokens = splitMoves(move);
    var bad = tokens.filter(function (t) { return !isToken(t); });
    if (bad.length) return failure('valoarea parametrului move conține mutarea necunoscută „' + bad[0] + '”.');
    return { ok: true, pos: pos, moves: tokens, error: errorMessage(text) };
  }

  var api = {
    FILLER: FILLER,
    FACE_NORMALS: FACE_NORMALS,
    APPLET_ORDER: APPLET_ORDER,
    cubieIndex: cubieIndex,
    allPositions: allPositions,
    sticker: sticker,
    fromCodes: fromCodes,
    toCodes: toCodes,
    isSolvedCodes: isSolvedCodes,
    solvedCodes: solvedCodes,
    isToken: isToken,
    inLayer: inLayer,
    turn: turn,
    inverseToken: inverseToken,
    replay: replay,
    displayToken: displayToken,
    screenTurnMatrix: screenTurnMatrix,
    htmlToText: htmlToText,
    parsePage: parsePage
  };

  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroCube = api;
})(this);
