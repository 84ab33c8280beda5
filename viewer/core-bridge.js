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
      // The same of the guide square of a camera frame or a photograph as
      // the browser copies it out (bytes as an array), averaged down to the
      // small picture first; layout: [colours (0 RGB, 1 BT.601, 2 BT.709, 3
      // BT.2020), luma of all 256 levels (0 or 1), then per plane offset,
      // step, stride, side].
      scanReadFrame: function (bytes, layout) { return callWithArray('qaro_scan_read_frame', bytes, layout); },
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
      // quarters]], swap, exchange (two faces whose pictures change places,
      // before the turns), net (the fixed net, or ""), cells: [[row,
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
      // One notification of a smart cube (make: "g" Giiker, "c" GoCube;
      // net: the entered net's bytes; packet: the notification's bytes):
      // {ok, fault, turns: [[token, undo token, time]], net, codes, battery},
      // the turns and the state in the entered cube's frame.
      smartCube: function (make, net, packet) { return call('qaro_smart_cube', make + net + packet); },
      // The texts of following with a smart cube, by key.
      smartCubeTexts: function () { return JSON.parse(core.UTF8ToString(core._qaro_smart_cube_texts())); },
      // The net of the solved cube after a turn per usable random byte.
      randomNet: function (bytes) { return call('qaro_random_net', bytes).net; },
      // The way back after a slip: asked is the applet token of the move
      // asked ("R1"), made the turns made in its place in standard notation
      // with blanks between ("U'", "R2", "R R" for a doubled move, "" for a
      // skipped one): {ok, mend: [{notation, tokens: [applet tokens],
      // words}], said}: the wrong turns undone, then the asked move, turns
      // of one face in a row made one; said gives them in one sentence, or
      // says there is nothing to mend.
      mend: function (asked, made) { return call('qaro_mend', asked + ' ' + made); },
      // A cube read again (the bytes of CUBE_IN.TXT) solved afresh: {solve
      // (as solve gives it), standing: [{name, heading}] (the sub-steps that
      // already stand: the leading ones with no turn), first (the index in
      // solve.steps of the first sub-step still to do), first_name, said}.
      // After a stop nothing stands and said is empty.
      resume: function (bytes) { return call('qaro_resume', bytes); },
      // One face read at the end of a sub-step against the cube expected:
      // face "F" "R" "B" "L" "U" or "D", letters its nine colour letters as
      // scanReadFace gives them, tokens the applet tokens made since the net
      // (an array), bytes the net: {ok, same, said ("Totul e bine" or the
      // stickers that differ), differ: [{row, column (in the face's
      // picture), cell: [row, column] (in the net), expected, read}],
      // cells: [[row, column] of each]}.
      checkFace: function (face, letters, tokens, bytes) {
        if (face.length !== 1 || letters.length !== 9) throw new Error('not a face and its nine letters: ' + face + ' ' + letters);
        return call('qaro_check_face', face + letters + tokens.join('') + '|' + bytes);
      },
      // Where the pieces that the sub-step named step ("I.a") brings home
      // stand in the position of the 54 codes of a pos value: their net
      // cells [[row, column], ...].
      pieceCells: function (codes, step) {
        if (codes.length !== 54) throw new Error('not a pos value: ' + codes);
        return call('qaro_piece_cells', codes + step);
      },
      bytesOf: bytesOf
    };
  }

  // Starts the module made by the factory QaroCore (built to compile at once,
  // so the factory hands back the module and its ready promise) and resolves
  // to the calls. Compiling at once means that a browser without WebAssembly,
  // or one that refuses to compile it, throws inside the factory: that too
  // ends as a rejection, so that the page can say the program did not start.
  function start(factory) {
    return new Promise(function (resolve) { resolve(factory().ready); }).then(wrap);
  }

  var api = { start: start };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroBridge = api;
})(this);
