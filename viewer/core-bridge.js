// The page's door into the program compiled to WebAssembly (qaro-core.js):
// bytes go in as strings of code units 0-255 (a picture's pixels as an array)
// and the JSON answers come back as objects whose strings hold the bytes the
// same way. A classic script: in the browser it defines the global
// QaroBridge, under Node it is the module's export, so the tests drive the
// very code the page runs.
(function (root) {
  'use strict';

  // The string of byte code units of a byte array.
  function bytesOf(array) {
    var out = '';
    for (var i = 0; i < array.length; i += 8192) {
      out += String.fromCharCode.apply(null, array.subarray(i, i + 8192));
    }
    return out;
  }

  function wrap(core) {
    // Copies bytes held in an array into the module's memory, calls, and
    // frees them again (a camera frame's pixels are too many to go through a
    // string).
    function callWithArray(name, array, more) {
      var size = array.length;
      var at = core._malloc(Math.max(1, size));
      core.HEAPU8.set(array, at);
      try {
        return JSON.parse(core.UTF8ToString(core['_' + name].apply(null, [at, size].concat(more))));
      } finally {
        core._free(at);
      }
    }
    // The same for bytes held in a string of code units 0-255.
    function call(name, bytes) {
      if (/[^\x00-\xff]/.test(bytes)) throw new Error('not a string of bytes');
      var array = new Uint8Array(bytes.length);
      for (var i = 0; i < bytes.length; i++) array[i] = bytes.charCodeAt(i);
      return callWithArray(name, array, []);
    }
    return {
      // A whole run on the bytes of CUBE_IN.TXT.
      solve: function (bytes) { return call('qaro_solve', bytes); },
      // The grid as read, sticker counts, Pas 0 stop and impossible pieces.
      checkNet: function (bytes) { return call('qaro_check_net', bytes); },
      // The net a scramble makes of the solved cube: {ok, net, error}.
      netFromScramble: function (bytes) { return call('qaro_net_from_scramble', bytes); },
      // The CR LF form of a net typed with any line ends: {ok, net, error}.
      netFromText: function (bytes) { return call('qaro_net_from_text', bytes); },
      // The nine sticker colours of the face in a picture of the guide
      // square (RGBA bytes of width x height pixels, e.g. a canvas's
      // ImageData.data) and their live guess: {ok, face, inside, colours:
      // [[r, g, b] x 9], letters}.
      scanReadFace: function (rgba, width, height) {
        return callWithArray('qaro_scan_read_face', rgba, [width, height]);
      },
      // The 54 stickers of a scan (54 x 3 RGB bytes in the order F R B L U D,
      // each face row by row, as an array) decided together: {ok, net,
      // doubtful: [scan indices], cells: [[row, column] per scan index]}.
      scanClassify: function (colours) { return callWithArray('qaro_scan_classify', colours, []); },
      // What the page says of a face it does not take, and the faces' names:
      // {tooBrief, offGuide, faces: {F, R, B, L, U, D}}.
      scanWords: function () { return JSON.parse(core.UTF8ToString(core._qaro_scan_words())); },
      // Whether a face seen (27 RGB bytes) is the one asked for after the
      // faces taken (27 bytes each, in the scan order): {take, face, text}.
      scanJudgeFace: function (taken, seen) {
        var all = new Uint8Array(taken.length + seen.length);
        all.set(taken, 0);
        all.set(seen, taken.length);
        return callWithArray('qaro_scan_judge_face', all, []);
      },
      // The change that fixes a scanned net: {face, quarters, turns: [[face,
      // quarters]], swap, net (the fixed net, or ""), cells: [[row,
      // column]], offer, button}.
      scanFixFace: function (bytes) { return call('qaro_scan_fix_face', bytes); },
      // The net's face cells: [row, column, x, y, z, axis] each.
      layout: function () { return JSON.parse(core.UTF8ToString(core._qaro_net_layout())); },
      // The stickers of a pos value as [row, column, x, y, z, axis], and per
      // applet token its axis, layer, sense, where each sticker goes, its
      // sense as seen from outside, its meaning in words and its spellings.
      replayFacts: function () { return JSON.parse(core.UTF8ToString(core._qaro_replay_facts())); },
      // The reading of a Rezolv.htm page: {ok, problem, pos, moves, error},
      // its texts as characters.
      readPage: function (bytes) { return call('qaro_read_page', bytes); },
      // The 54 codes of a pos value after a move value.
      codesAfter: function (codes, moves) {
        var after = call('qaro_codes_after', codes + moves);
        if (!after.ok) throw new Error('not a pos value and move value: ' + codes + ' ' + moves);
        return after.codes;
      },
      // The net of the solved cube after a turn per usable random byte.
      randomNet: function (bytes) { return call('qaro_random_net', bytes).net; },
      bytesOf: bytesOf
    };
  }

  // Starts the module made by the factory QaroCore (built to compile at once,
  // so the factory hands back the module and its ready promise) and resolves
  // to the calls.
  function start(factory) {
    return factory().ready.then(wrap);
  }

  var api = { start: start };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroBridge = api;
})(this);
