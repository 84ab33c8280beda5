// Following a solution by the turns a smart cube reports: given the
// solution's applet tokens and the move the person is at, each reported turn
// either advances one move (a half turn may come as two quarter turns, in
// either direction), or is a slip, answered at once with the turns that mend
// it and the moves that give the cube's real state, until the cube stands
// where it was asked to again. A cube that sends its whole state is checked
// before the first move and at the end of each sub-step. Pure logic in a
// classic script: the page defines the global QaroSmartFollow, Node the
// module's export; the core's answers name every turn and its undo, so
// nothing here knows a turn rule.
(function (root) {
  'use strict';

  // A follower of tokens (applet tokens), standing after index of them;
  // stepEnds: the indices at which a sub-step ends; expected(i): the 54
  // codes the cube shows after i moves.
  function create(tokens, index, stepEnds, expected) {
    var at = index;
    // The slips not yet mended, oldest first: {token, undo}.
    var slips = [];
    // The first quarter of a half turn made the other way round.
    var half = null;
    var checked = false;

    function shown() {
      var moves = tokens.slice(0, at);
      if (half) moves.push(half.token);
      slips.forEach(function (s) { moves.push(s.token); });
      return moves;
    }

    function mend() {
      var out = slips.map(function (s) { return s.undo; }).reverse();
      if (half) out.push(half.undo);
      return out;
    }

    function answer(kind, extra) {
      var out = { kind: kind, index: at, asked: at < tokens.length ? tokens[at] : null, mend: mend(), shown: shown() };
      if (extra) Object.keys(extra).forEach(function (k) { out[k] = extra[k]; });
      return out;
    }

    function slip(token, undo) {
      var last = slips.length ? slips[slips.length - 1] : null;
      if (last && last.undo === token) {
        slips.pop();
      } else if (slips.length >= 3 && slips.slice(-3).every(function (s) { return s.token === token; })) {
        // Four quarter turns of one face leave the cube as it was.
        slips.splice(-3, 3);
      } else {
        slips.push({ token: token, undo: undo });
      }
      if (slips.length) return answer('gresit', { made: token });
      return answer(half ? 'jumatate' : 'inapoi');
    }

    // One reported quarter turn and its undo token.
    function turn(token, undo) {
      checked = true;
      if (half && !slips.length) {
        if (token === half.token) {
          half = null;
          at += 2;
          return answer('inainte', { count: 2 });
        }
        if (token === half.undo) {
          half = null;
          return answer('inapoi');
        }
      }
      if (!slips.length && !half) {
        if (at < tokens.length && token === tokens[at]) {
          at += 1;
          return answer('inainte', { count: 1 });
        }
        if (at + 1 < tokens.length && undo === tokens[at] && tokens[at + 1] === tokens[at]) {
          half = { token: token, undo: undo };
          return answer('jumatate');
        }
      }
      return slip(token, undo);
    }

    // The cube's whole state: checked before the first move, and where a
    // sub-step ends while no slip is open.
    function state(codes) {
      if (slips.length || half) return answer('nimic');
      if (!checked && at === index) {
        checked = true;
        return answer(codes === expected(at) ? 'acelasi' : 'alt-cub', { codes: codes });
      }
      if ((stepEnds.indexOf(at) >= 0 || at === tokens.length) && codes !== expected(at)) {
        return answer('nepotrivit', { codes: codes });
      }
      return answer('nimic');
    }

    // The person moved on by other means (a tap, a jump): slips are forgotten.
    function jump(to) {
      at = to;
      index = to;
      slips = [];
      half = null;
      checked = false;
    }

    return { turn: turn, state: state, jump: jump, index: function () { return at; } };
  }

  var api = { create: create };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroSmartFollow = api;
})(this);
