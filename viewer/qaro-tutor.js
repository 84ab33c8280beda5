// Built by viewer/build_tutor.sh from the scripts that viewer/tutor-scripts.txt lists: edit those, not this.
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

// The one element maker of the page's scripts: a new element of a tag, with
// its class and its words when given.
(function (root) {
  'use strict';

  root.QaroMake = function (tag, className, text) {
    var node = document.createElement(tag);
    if (className) node.className = className;
    if (text !== undefined) node.textContent = text;
    return node;
  };
})(this);

// The camera of the cube's canvas: where a point of the cube lands on the
// screen for a view (two angles, as the person turns the cube with a drag),
// and the layout of the canvas (the cube in the middle, the back face seen
// from behind in a corner). The cube's axes are the core's: which layer is
// in front, on top and on the right comes from its facts, so this file keeps
// no face of its own. A classic script: the page's global QaroCubeCamera, under
// Node the module's export.
(function (root) {
  'use strict';

  // Angles in degrees: x < 0 tips the top towards the person, y < 0 turns
  // the right side towards them.
  var START_VIEW = { x: -28, y: -36 };
  // The view that shows a face being worked, with the top and a side, by the
  // face's place as the person holds the cube.
  var ROLE_VIEWS = {
    front: START_VIEW, back: { x: -28, y: 144 }, right: { x: -28, y: -60 }, left: { x: -28, y: 60 },
    up: { x: -60, y: -36 }, down: { x: 50, y: -36 }
  };
  // The face the cube's view hides, drawn flat in the corner: the back seen
  // from straight behind (as if the cube were turned half round about the
  // vertical) while the view shows the front half of the cube, and the front
  // seen from straight ahead while it shows the back half, as in phase III.
  var SIDE_VIEWS = { back: { x: 0, y: 180 }, front: { x: 0, y: 0 } };
  function hiddenSide(view) {
    return Math.cos(view.y * Math.PI / 180) >= 0 ? 'back' : 'front';
  }
  // Eye distance in cubie sides: a mild perspective, as a cube at arm's length.
  var EYE = 19;

  function sign(v) { return v > 0 ? 1 : -1; }

  // The frame of the cube from the core's facts: for each screen direction
  // (right, up, towards the person) the cube axis and its sign.
  function frameOf(facts) {
    function along(letter) {
      var face = facts.faces[letter];
      return { axis: face.axis, sign: sign(face.layer - facts.centre) };
    }
    return { right: along(facts.right), up: along(facts.up), toward: along(facts.front), centre: facts.centre };
  }

  // The place of each face letter as the person holds the cube.
  function roleOf(facts, letter) {
    var face = facts.faces[letter];
    if (!face) return null;
    var roles = [['right', 'left', facts.right], ['up', 'down', facts.up], ['front', 'back', facts.front]];
    for (var i = 0; i < roles.length; i++) {
      var held = facts.faces[roles[i][2]];
      if (held.axis === face.axis) return held.layer === face.layer ? roles[i][0] : roles[i][1];
    }
    return null;
  }

  function viewOfFace(facts, letter) {
    var role = roleOf(facts, letter);
    return role ? ROLE_VIEWS[role] : null;
  }

  // The rotation of a view as a function on [X, Y, Z] (X right, Y up, Z
  // towards the person): turned about the vertical by y, then tipped by x.
  function rotation(view) {
    var a = view.y * Math.PI / 180;
    var b = -view.x * Math.PI / 180;
    var ca = Math.cos(a), sa = Math.sin(a), cb = Math.cos(b), sb = Math.sin(b);
    return function (p) {
      var x = ca * p[0] + sa * p[2];
      var z = -sa * p[0] + ca * p[2];
      return [x, cb * p[1] - sb * z, sb * p[1] + cb * z];
    };
  }

  // A cube offset (per cube axis, from the centre) in screen directions.
  function toScreenAxes(frame, o) {
    return [o[frame.right.axis] * frame.right.sign, o[frame.up.axis] * frame.up.sign,
      o[frame.toward.axis] * frame.toward.sign];
  }

  // The canvas of width w and height h (CSS pixels): the cube's centre and
  // side, and the square of the back face in the lower right corner.
  function layout(w, h) {
    var unit = Math.min(w, h) * 0.16;
    var cell = Math.max(12, Math.round(unit * 0.28));
    var margin = 8;
    var back = { x: w - margin - 3 * cell - 4, y: h - margin - 3 * cell - 4, size: 3 * cell + 4 };
    return {
      width: w, height: h,
      main: { cx: w / 2, cy: h / 2, unit: unit, eye: EYE },
      back: { cx: back.x + back.size / 2, cy: back.y + back.size / 2, unit: cell, eye: 0 },
      backBox: back
    };
  }

  // A camera-space point on the screen: [x, y] in CSS pixels and w, the
  // perspective divisor (1 for the back face's flat drawing).
  function project(panel, p) {
    var w = panel.eye ? (panel.eye - p[2]) / panel.eye : 1;
    return [panel.cx + p[0] * panel.unit / w, panel.cy - p[1] * panel.unit / w, w];
  }

  var api = {
    START_VIEW: START_VIEW, SIDE_VIEWS: SIDE_VIEWS, hiddenSide: hiddenSide, frameOf: frameOf, roleOf: roleOf, viewOfFace: viewOfFace,
    rotation: rotation, toScreenAxes: toScreenAxes, layout: layout, project: project
  };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroCubeCamera = api;
})(this);

// The arrow of a move on one face of the cube, as flat shapes in that face's
// plane: its path (round the face that turns, or along the row or column of
// the turning layer on a side face, pointing the way the stickers go, from
// the core's axis, layer and sense of the move) and its outline. A classic
// script: the page's global QaroCubeArrow, under Node the module's export.
(function (root) {
  'use strict';

  function cross(a, b) {
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  }
  function add(a, b, k) { return [a[0] + b[0] * k, a[1] + b[1] * k, a[2] + b[2] * k]; }
  function unit(axis, k) { var v = [0, 0, 0]; v[axis] = k; return v; }

  // An arrow along a path of [u, v] points (at least two), its shaft of
  // half width w and a head at the path's end; grown by grow for its
  // outline.
  function shape(path, w, grow) {
    var hw = w + grow;
    var left = [], right = [];
    var last = path.length - 1;
    path.forEach(function (p, i) {
      var q = path[Math.min(i + 1, last)], r = path[Math.max(i - 1, 0)];
      var t = [q[0] - r[0], q[1] - r[1]];
      var l = Math.hypot(t[0], t[1]);
      var nrm = [-t[1] / l, t[0] / l];
      left.push([p[0] + nrm[0] * hw, p[1] + nrm[1] * hw]);
      right.push([p[0] - nrm[0] * hw, p[1] - nrm[1] * hw]);
    });
    var end = path[last], before = path[last - 1];
    var d = [end[0] - before[0], end[1] - before[1]];
    var dl = Math.hypot(d[0], d[1]);
    d = [d[0] / dl, d[1] / dl];
    var side = [-d[1], d[0]];
    var head = 0.3 + grow, length = 0.5 + grow * 1.6;
    var headShape = [
      [end[0] + d[0] * (length - grow * 0.6), end[1] + d[1] * (length - grow * 0.6)],
      [end[0] + side[0] * head - d[0] * grow, end[1] + side[1] * head - d[1] * grow],
      [end[0] - side[0] * head - d[0] * grow, end[1] - side[1] * head - d[1] * grow]
    ];
    return { left: left, right: right, head: headShape };
  }

  // The path of the arrow on the face of the cube with the given axis and
  // side (out), in that face's [u, v] plane about its centre (u the axis
  // after the face's, v the one after that): round the face when it is the
  // turning one, else along its row or column in the layer, the way the
  // stickers go. centre: the middle layer's coordinate.
  function path(motion, axis, out, centre) {
    var du = (axis + 1) % 3, dv = (axis + 2) % 3;
    var lay = motion.layer - centre;
    if (axis === motion.axis) {
      // Round the centre; the sense carries the next axis towards the one
      // after it, i.e. u towards v when the face's normal is the axis.
      var round = [];
      for (var i = 0; i <= 24; i++) {
        var a = Math.PI / 2 + motion.sense * (i / 24) * Math.PI * 1.4;
        round.push([Math.cos(a), Math.sin(a)]);
      }
      return round;
    }
    var along = [du, dv].filter(function (k) { return k !== motion.axis; })[0];
    var velocity = cross(unit(motion.axis, motion.sense), add(unit(axis, out * 1.5), unit(motion.axis, lay), 1));
    var dir = velocity[along] > 0 ? 1 : -1;
    function uv(a, c) {
      var p = [0, 0];
      p[along === du ? 0 : 1] = a;
      p[along === du ? 1 : 0] = c;
      return p;
    }
    return [uv(-1.15 * dir, lay), uv(0, lay), uv(0.75 * dir, lay)];
  }

  var api = { path: path, shape: shape };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroCubeArrow = api;
})(this);

// The scene of the cube's canvas, built from the core's facts: the 27
// cubies, each sticker a rounded square in its code's colour, the marks on
// pieces, the turning layer at a fraction of its turn and the arrow of the
// move on every sticker of its layer that the view shows. It gives flat
// polygons in camera space, one list per panel (the cube and the back face
// seen from behind), each in two parts (what stands still, the turning
// layer), for either drawer. A classic script: the page's global
// QaroCubeScene, under Node the module's export.
(function (root) {
  'use strict';

  var View = root.QaroCubeCamera || (typeof require === 'function' ? require('./cube-camera.js') : null);
  var Arrow = root.QaroCubeArrow || (typeof require === 'function' ? require('./cube-arrow.js') : null);

  // Sizes in cubie sides, from a cubie's centre: its body, the sticker on
  // it, the marks inside the sticker's edge and the arrow, each a hair
  // further out so that the depth test keeps them in this order.
  var BODY = 0.5;
  var LIFT = { sticker: 0.502, mark: 0.504, outline: 0.506, arrow: 0.508 };
  var STICKER = { half: 0.45, radius: 0.11 };
  // [outer edge, inner edge] of each ring of a mark, and the ring's style.
  var MARKS = {
    now: [[0.45, 0.37, 'marcaj'], [0.37, 0.3, 'marcaj-fond']],
    faulty: [[0.45, 0.37, 'marcaj-defect'], [0.37, 0.3, 'marcaj-fond']],
    home: [[0.44, 0.39, 'marcaj-fond'], [0.39, 0.36, 'marcaj-acasa']]
  };
  // A face counts as seen when its normal points this much at the person.
  var FACING = 0.2;
  var CORNER_STEPS = 4;

  function add(a, b, k) { return [a[0] + b[0] * k, a[1] + b[1] * k, a[2] + b[2] * k]; }
  function unit(axis, k) { var v = [0, 0, 0]; v[axis] = k; return v; }

  // The rounded square of half side half about the origin of a face's plane,
  // as [u, v] points; the same count for every size, so rings pair them.
  function roundedSquare(half, radius) {
    var r = Math.min(radius, half);
    var out = [];
    var corners = [[1, 1], [-1, 1], [-1, -1], [1, -1]];
    corners.forEach(function (c, k) {
      for (var i = 0; i <= CORNER_STEPS; i++) {
        var a = (k + i / CORNER_STEPS) * Math.PI / 2;
        out.push([c[0] * (half - r) + r * Math.cos(a), c[1] * (half - r) + r * Math.sin(a)]);
      }
    });
    return out;
  }

  // Turns v (a cube offset) by angle about axis: a positive angle carries
  // the next axis towards the one after it, as the core's sense says.
  function turned(v, axis, angle) {
    var i = (axis + 1) % 3, j = (axis + 2) % 3;
    var c = Math.cos(angle), s = Math.sin(angle);
    var out = v.slice();
    out[i] = c * v[i] - s * v[j];
    out[j] = s * v[i] + c * v[j];
    return out;
  }

  function create(facts, style) {
    var frame = View.frameOf(facts);
    var centre = facts.centre;
    var cubies = [];
    for (var x = centre - 1; x <= centre + 1; x++)
      for (var y = centre - 1; y <= centre + 1; y++)
        for (var z = centre - 1; z <= centre + 1; z++) {
          if (x !== centre || y !== centre || z !== centre) cubies.push([x, y, z]);
        }
    var stickers = facts.stickers.map(function (s) {
      var pos = s.slice(2, 5);
      return { pos: pos, axis: s[5], out: pos[s[5]] > centre ? 1 : -1 };
    });

    function offsetOf(pos) { return [pos[0] - centre, pos[1] - centre, pos[2] - centre]; }

    var SQUARE = [[-BODY, -BODY], [BODY, -BODY], [BODY, BODY], [-BODY, BODY]];
    var STICKER_SHAPE = roundedSquare(STICKER.half, STICKER.radius);
    var RINGS = {};
    Object.keys(MARKS).forEach(function (kind) {
      RINGS[kind] = MARKS[kind].map(function (ring) {
        return {
          colour: ring[2], outer: roundedSquare(ring[0], STICKER.radius),
          inner: roundedSquare(ring[1], STICKER.radius - (ring[0] - ring[1]))
        };
      });
    });

    // The plane of a cubie's face: its centre at lift from the cubie's
    // centre, its outward normal and the two directions within it.
    function planeOf(pos, axis, out, lift) {
      var normal = unit(axis, out);
      return { o: add(offsetOf(pos), normal, lift), normal: normal, du: unit((axis + 1) % 3, 1), dv: unit((axis + 2) % 3, 1) };
    }

    // One part of a panel: maps cube offsets to camera space through the
    // turn of the layer, if the cubie is in it, and the view. Shapes that
    // face away by more than cull are left out, and so are the cubies of
    // the other part: moving says which part, the turning layer's or the
    // rest.
    function panelBuilder(view, turn, cull, moving) {
      var rotate = View.rotation(view);
      var polys = [];
      function place(pos) {
        var inLayer = !!turn && pos[turn.axis] === turn.layer;
        if (inLayer !== moving) return null;
        var angle = inLayer ? turn.sense * turn.t * Math.PI / 2 : 0;
        if (!angle) return function (o) { return rotate(View.toScreenAxes(frame, o)); };
        return function (o) { return rotate(View.toScreenAxes(frame, turned(o, turn.axis, angle))); };
      }
      // The [u, v] points of a shape on the plane, in camera space; the maps
      // are linear, so the plane's centre and directions are mapped once.
      function face(o, du, dv, uv) {
        return uv.map(function (p) {
          return [o[0] + du[0] * p[0] + dv[0] * p[1], o[1] + du[1] * p[0] + dv[1] * p[1], o[2] + du[2] * p[0] + dv[2] * p[1]];
        });
      }
      // A fan (a convex shape), a ring (two closed rows of paired points) or
      // a band (two open rows) on the plane.
      function push(kind, colour, map, plane, a, b) {
        if (!map) return;
        var facing = map(plane.normal)[2];
        if (facing < cull) return;
        var o = map(plane.o), du = map(plane.du), dv = map(plane.dv);
        polys.push({ kind: kind, colour: colour, a: face(o, du, dv, a), b: b ? face(o, du, dv, b) : null, facing: facing });
      }
      return { place: place, push: push, polys: polys, facingOf: function (n) { return rotate(View.toScreenAxes(frame, n))[2]; } };
    }

    // A face between two cubies shows only while one of them turns and the
    // other does not.
    function bodyFaceShows(pos, axis, out, turn) {
      var next = pos[axis] + out;
      if (Math.abs(next - centre) > 1) return true;
      if (!turn || axis !== turn.axis) return false;
      return (pos[axis] === turn.layer) !== (next === turn.layer);
    }

    function addBodies(pb, turn) {
      cubies.forEach(function (pos) {
        var map = pb.place(pos);
        for (var axis = 0; axis < 3; axis++) {
          [-1, 1].forEach(function (out) {
            if (!bodyFaceShows(pos, axis, out, turn)) return;
            pb.push('fan', style('interior'), map, planeOf(pos, axis, out, BODY), SQUARE);
          });
        }
      });
    }

    function stickerPlane(n, lift) {
      var s = stickers[n];
      return planeOf(s.pos, s.axis, s.out, lift);
    }

    function addStickers(pb, codes) {
      stickers.forEach(function (s, n) {
        var code = codes ? codes.charAt(n) : facts.no_colour.code;
        pb.push('fan', style('cod-' + code), pb.place(s.pos), stickerPlane(n, LIFT.sticker), STICKER_SHAPE);
      });
    }

    function addMarks(pb, marks) {
      Object.keys(RINGS).forEach(function (kind) {
        (marks[kind] || []).forEach(function (n) {
          var map = pb.place(stickers[n].pos);
          var plane = stickerPlane(n, LIFT.mark);
          RINGS[kind].forEach(function (ring) {
            pb.push('ring', style(ring.colour), map, plane, ring.outer, ring.inner);
          });
        });
      });
    }

    // The arrow's two shapes (its outline, a little wider, then itself) on
    // each face, kept once made: a move has at most five faces.
    var arrowShapes = {};
    function arrowOn(motion, axis, out) {
      var key = [motion.axis, motion.layer, motion.sense, axis, out].join();
      if (!arrowShapes[key]) {
        var path = Arrow.path(motion, axis, out, centre);
        arrowShapes[key] = [[Arrow.shape(path, 0.09, 0.07), 'contur-sageata', LIFT.outline],
          [Arrow.shape(path, 0.09, 0), 'sageata', LIFT.arrow]];
      }
      return arrowShapes[key];
    }

    function addArrows(pb, motion) {
      var lay = motion.layer - centre;
      for (var axis = 0; axis < 3; axis++) {
        [-1, 1].forEach(function (out) {
          if (axis === motion.axis && out !== lay) return;
          if (pb.facingOf(unit(axis, out)) < FACING) return;
          var middle = [centre, centre, centre];
          middle[axis] += out;
          var inLayer = middle.slice();
          inLayer[motion.axis] = motion.layer;
          var map = pb.place(inLayer);
          arrowOn(motion, axis, out).forEach(function (part) {
            var plane = planeOf(middle, axis, out, part[2]);
            pb.push('band', style(part[1]), map, plane, part[0].left, part[0].right);
            pb.push('fan', style(part[1]), map, plane, part[0].head);
          });
        });
      }
    }

    // The cube's panel leaves out what faces away beyond what its
    // perspective can show; the back face's flat drawing all that faces away.
    var CULL = { main: -0.15, back: -0.01 };

    function part(view, state, cull, moving) {
      var pb = panelBuilder(view, state.turn, cull, moving);
      addBodies(pb, state.turn);
      addStickers(pb, state.codes);
      addMarks(pb, state.marks || {});
      if (state.arrow) addArrows(pb, state.arrow);
      return pb.polys;
    }

    // A panel's polygons in two parts: what stands still and the turning
    // layer. While a layer turns, only its part changes from frame to
    // frame; the still part is kept, the same array, as long as what it
    // shows stays the same, so that a drawer may keep what it made of it.
    var kept = { main: { key: null, polys: null }, back: { key: null, polys: null } };
    function panel(name, view, state) {
      var turn = state.turn;
      var key = JSON.stringify([view, state.codes, state.marks || {}, state.arrow, turn && [turn.axis, turn.layer]]);
      if (kept[name].key !== key) kept[name] = { key: key, polys: part(view, state, CULL[name], false) };
      return { still: kept[name].polys, moving: turn ? part(view, state, CULL[name], true) : [] };
    }

    // state: {codes (54 codes or null: unknown), marks: {now, home, faulty:
    // [sticker index]}, arrow: motion or null, turn: {axis, layer, sense, t}
    // or null, view: {x, y}}.
    function build(state) {
      var side = View.hiddenSide(state.view);
      return { main: panel('main', state.view, state), back: panel('back', View.SIDE_VIEWS[side], state), side: side };
    }

    return { build: build };
  }

  var api = { create: create, turned: turned };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroCubeScene = api;
})(this);

// The WebGL2 drawer of the cube's canvas: the scene's polygons, cut into
// triangles, projected and drawn with a depth test, the cube first and the
// back face over it. One buffer and one draw per panel: the whole cube is a
// few thousand triangles, sent afresh each frame, of which only the turning
// layer's are made afresh. The drawing buffer is kept
// after each frame so that what the canvas shows can be read back.
(function (root) {
  'use strict';

  var FLOATS = 7;
  // Depth of a camera-space point, small enough to stay inside the clip box.
  var DEPTH = 0.1;

  var VERTEX = '#version 300 es\nin vec4 place;\nin vec3 colour;\nout vec3 shade;\n' +
    'void main() { gl_Position = place; shade = colour; }\n';
  var FRAGMENT = '#version 300 es\nprecision mediump float;\nin vec3 shade;\nout vec4 pixel;\n' +
    'void main() { pixel = vec4(shade, 1.0); }\n';

  function compile(gl, type, source) {
    var shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
    return shader;
  }

  // The drawer, or null where the browser has no WebGL2. A context lost
  // (the graphics driver restarted) is built again once the browser gives
  // it back, and restored() asks for the frame that it missed.
  function create(canvas, restored) {
    var gl = canvas.getContext('webgl2', { antialias: true, alpha: true, premultipliedAlpha: true, preserveDrawingBuffer: true });
    if (!gl) return null;
    var program, buffer, vao;

    function setUp() {
      program = gl.createProgram();
      gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, VERTEX));
      gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, FRAGMENT));
      gl.linkProgram(program);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
      buffer = gl.createBuffer();
      vao = gl.createVertexArray();
      gl.bindVertexArray(vao);
      gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
      var place = gl.getAttribLocation(program, 'place');
      var colour = gl.getAttribLocation(program, 'colour');
      gl.enableVertexAttribArray(place);
      gl.vertexAttribPointer(place, 4, gl.FLOAT, false, FLOATS * 4, 0);
      gl.enableVertexAttribArray(colour);
      gl.vertexAttribPointer(colour, 3, gl.FLOAT, false, FLOATS * 4, 16);
    }
    setUp();
    canvas.addEventListener('webglcontextlost', function (e) { e.preventDefault(); });
    canvas.addEventListener('webglcontextrestored', function () {
      setUp();
      restored();
    });
    var data = new Float32Array(FLOATS * 3 * 4096);

    function grow(need) {
      if (need <= data.length) return;
      var bigger = new Float32Array(Math.max(need, data.length * 2));
      bigger.set(data);
      data = bigger;
    }

    // Fills the triangles of polys as seen on panel into data from vertex
    // count at; gives the new count.
    function fill(polys, panel, size, at) {
      var sx = 2 / size.width, sy = 2 / size.height;
      function vertex(p, rgb) {
        grow((at + 1) * FLOATS);
        var w = panel.eye ? (panel.eye - p[2]) / panel.eye : 1;
        var k = at * FLOATS;
        data[k] = (panel.cx * w + p[0] * panel.unit) * sx - w;
        data[k + 1] = w - (panel.cy * w - p[1] * panel.unit) * sy;
        data[k + 2] = -p[2] * DEPTH;
        data[k + 3] = w;
        data[k + 4] = rgb[0]; data[k + 5] = rgb[1]; data[k + 6] = rgb[2];
        at++;
      }
      function triangle(p, q, r, rgb) { vertex(p, rgb); vertex(q, rgb); vertex(r, rgb); }
      polys.forEach(function (poly) {
        var a = poly.a, b = poly.b, rgb = poly.colour, i;
        if (poly.kind === 'fan') {
          for (i = 1; i + 1 < a.length; i++) triangle(a[0], a[i], a[i + 1], rgb);
          return;
        }
        var n = poly.kind === 'ring' ? a.length : a.length - 1;
        for (i = 0; i < n; i++) {
          var j = (i + 1) % a.length;
          triangle(a[i], a[j], b[j], rgb);
          triangle(a[i], b[j], b[i], rgb);
        }
      });
      return at;
    }

    // The vertices of a panel's still part, as last made: while a layer
    // turns they are copied, not made again.
    var made = { main: { polys: null, size: null, data: null }, back: { polys: null, size: null, data: null } };

    // Fills a panel's two parts into data from vertex count at; gives the
    // new count.
    function fillPanel(parts, panel, size, at, name) {
      var still = made[name];
      if (still.polys !== parts.still || still.size !== size) {
        var end = fill(parts.still, panel, size, at);
        made[name] = { polys: parts.still, size: size, data: data.slice(at * FLOATS, end * FLOATS) };
        return fill(parts.moving, panel, size, end);
      }
      grow(at * FLOATS + still.data.length);
      data.set(still.data, at * FLOATS);
      return fill(parts.moving, panel, size, at + still.data.length / FLOATS);
    }

    // scene: the panels' polygons; size: the layout of the canvas in CSS
    // pixels; the canvas's own size is its pixels.
    function draw(scene, size) {
      if (gl.isContextLost()) return;
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.clearColor(0, 0, 0, 0);
      gl.clearDepth(1);
      gl.enable(gl.DEPTH_TEST);
      gl.depthFunc(gl.LEQUAL);
      gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
      gl.useProgram(program);
      gl.bindVertexArray(vao);
      gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
      var mainCount = fillPanel(scene.main, size.main, size, 0, 'main');
      var count = fillPanel(scene.back, size.back, size, mainCount, 'back');
      gl.bufferData(gl.ARRAY_BUFFER, data.subarray(0, count * FLOATS), gl.DYNAMIC_DRAW);
      gl.drawArrays(gl.TRIANGLES, 0, mainCount);
      // The back face lies over the cube's corner of the canvas.
      gl.clear(gl.DEPTH_BUFFER_BIT);
      var box = size.backBox;
      var ratio = canvas.width / size.width;
      gl.enable(gl.SCISSOR_TEST);
      gl.scissor(Math.floor(box.x * ratio), Math.floor((size.height - box.y - box.size) * ratio),
        Math.ceil(box.size * ratio), Math.ceil(box.size * ratio));
      gl.clearColor(scene.backdrop[0], scene.backdrop[1], scene.backdrop[2], 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.disable(gl.SCISSOR_TEST);
      gl.drawArrays(gl.TRIANGLES, mainCount, count - mainCount);
    }

    return { draw: draw, animates: true };
  }

  root.QaroCubeGL = { create: create };
})(this);

// The plain drawer of the cube's canvas, for a browser without WebGL2: the
// scene's polygons that face the person, in the scene's order, filled with
// canvas 2D. The cube at rest is convex, so what faces the person is what
// the person sees; the turning layer is not drawn turning.
(function (root) {
  'use strict';

  var View = root.QaroCubeCamera;

  function css(rgb) {
    return 'rgb(' + rgb.map(function (v) { return Math.round(v * 255); }).join(',') + ')';
  }

  function create(canvas) {
    var ctx = canvas.getContext('2d');
    if (!ctx) return null;

    function trace(points, panel, reverse) {
      var list = reverse ? points.slice().reverse() : points;
      list.forEach(function (p, i) {
        var s = View.project(panel, p);
        if (i === 0) ctx.moveTo(s[0], s[1]);
        else ctx.lineTo(s[0], s[1]);
      });
      ctx.closePath();
    }

    // The still part, then the turning layer's (none here: this drawer
    // shows no turn).
    function paint(parts, panel) {
      parts.still.concat(parts.moving).forEach(function (poly) {
        if (poly.facing <= 0) return;
        ctx.beginPath();
        ctx.fillStyle = css(poly.colour);
        if (poly.kind === 'fan') {
          trace(poly.a, panel, false);
          ctx.fill();
        } else if (poly.kind === 'ring') {
          trace(poly.a, panel, false);
          trace(poly.b, panel, true);
          ctx.fill('evenodd');
        } else {
          trace(poly.a.concat(poly.b.slice().reverse()), panel, false);
          ctx.fill();
        }
      });
    }

    function draw(scene, size) {
      var ratio = canvas.width / size.width;
      ctx.setTransform(ratio, 0, 0, ratio, 0, 0);
      ctx.clearRect(0, 0, size.width, size.height);
      paint(scene.main, size.main);
      var box = size.backBox;
      ctx.fillStyle = css(scene.backdrop);
      ctx.fillRect(box.x, box.y, box.size, box.size);
      ctx.save();
      ctx.beginPath();
      ctx.rect(box.x, box.y, box.size, box.size);
      ctx.clip();
      paint(scene.back, size.back);
      ctx.restore();
    }

    return { draw: draw, animates: false };
  }

  root.QaroCube2D = { create: create };
})(this);

// The cube's canvas: holds what it shows (stickers, marks, the arrow, the
// turning layer, the view) and draws it in the next frame after any change,
// with WebGL2, or with canvas 2D where the browser has none (the page then
// says so). The colours are the page's style: each code's shade is the CSS
// property --cod-<code>, and the body, marks and arrow have theirs.
(function (root) {
  'use strict';

  var View = root.QaroCubeCamera;
  // How long the view takes to turn to a face, unless motion is reduced.
  var VIEW_TURN_MS = 600;

  // The page's colours as [r, g, b] from 0 to 1, read once each.
  function styleReader(element) {
    var probe = document.createElement('canvas').getContext('2d');
    var known = {};
    return function (name) {
      if (!known[name]) {
        probe.fillStyle = '#000';
        probe.fillStyle = getComputedStyle(element).getPropertyValue('--' + name).trim() || '#000';
        var hex = probe.fillStyle;
        known[name] = [1, 3, 5].map(function (i) { return parseInt(hex.substr(i, 2), 16) / 255; });
      }
      return known[name];
    };
  }

  // captions: the titles of the corner's face, {back, front}, the one of the
  // face shown put above its square; onView: told of every view the canvas
  // is set to.
  function create(facts, canvas, captions, onView) {
    var style = styleReader(document.documentElement);
    var scene = root.QaroCubeScene.create(facts, style);
    var drawer = root.QaroCubeGL.create(canvas, function () { redraw(); }) || root.QaroCube2D.create(canvas);
    var state = { codes: null, marks: {}, arrow: null, turn: null, view: { x: View.START_VIEW.x, y: View.START_VIEW.y } };
    var size = null;
    var pending = false;
    var viewTurn = null;
    // The layer turning now: {motion, length, began, done}.
    var turning = null;
    // The face the corner shows, whose title is the one in sight.
    var side = null;
    var reduce = root.matchMedia ? root.matchMedia('(prefers-reduced-motion: reduce)') : { matches: false };

    function measure() {
      var w = canvas.clientWidth, h = canvas.clientHeight;
      var ratio = root.devicePixelRatio || 1;
      var pw = Math.max(1, Math.round(w * ratio)), ph = Math.max(1, Math.round(h * ratio));
      if (canvas.width !== pw || canvas.height !== ph) {
        canvas.width = pw;
        canvas.height = ph;
      }
      size = View.layout(Math.max(1, w), Math.max(1, h));
      [captions.back, captions.front].forEach(function (caption) {
        caption.style.right = (size.width - size.backBox.x - size.backBox.size) + 'px';
        caption.style.bottom = (size.height - size.backBox.y + 2) + 'px';
      });
    }

    // The turn's clock runs from the time it was given (its request), not
    // from its first frame, so that a move set to n ms ends n ms after it
    // was asked for, with no still frame at its start; the frame that
    // reaches the end shows the layer turned fully, the same picture as the
    // stickers at rest after it.
    function stepTurn(now) {
      var t = Math.max(0, Math.min(1, (now - turning.began) / turning.length));
      var m = turning.motion;
      state.turn = { axis: m.axis, layer: m.layer, sense: m.sense, t: 0.5 - 0.5 * Math.cos(Math.PI * t) };
      if (t < 1) {
        redraw();
        return null;
      }
      var done = turning.done;
      turning = null;
      return done;
    }

    // The frame reads the time from the clock the turns start by, not from
    // the frame's own stamp: a frame asked for before that clock changed
    // hands (a page put to sleep, a clock put in its place) would bring
    // another clock's time and end a turn before its time.
    function frame() {
      var now = performance.now();
      pending = false;
      if (viewTurn) stepView(now);
      var done = turning ? stepTurn(now) : null;
      if (!size) measure();
      var drawn = scene.build({
        codes: state.codes, marks: state.marks, arrow: state.arrow, view: state.view,
        turn: drawer.animates ? state.turn : null
      });
      drawn.backdrop = style('fond-spate');
      drawer.draw(drawn, size);
      if (drawn.side !== side) {
        side = drawn.side;
        captions.back.hidden = side !== 'back';
        captions.front.hidden = side !== 'front';
      }
      if (done) done(true);
    }

    // Stops the turn in progress, if any, and shows the layer at rest.
    function endTurn() {
      if (turning) turning.done(false);
      turning = null;
      state.turn = null;
      redraw();
    }

    function redraw() {
      if (pending) return;
      pending = true;
      requestAnimationFrame(frame);
    }

    function showView(view) {
      state.view = { x: view.x, y: view.y };
      onView(state.view);
      redraw();
    }

    // The view eases from where it was to the face's view.
    function stepView(now) {
      var t = Math.max(0, Math.min(1, (now - viewTurn.began) / VIEW_TURN_MS));
      var k = 0.5 - 0.5 * Math.cos(Math.PI * t);
      var from = viewTurn.from, to = viewTurn.to;
      state.view = { x: from.x + (to.x - from.x) * k, y: from.y + (to.y - from.y) * k };
      if (t < 1) redraw();
      else viewTurn = null;
    }

    // Turns the view to view; smoothly unless motion is reduced or the
    // drawer cannot animate, the shorter way round about the vertical. The
    // watcher hears of the view it ends at.
    function turnView(view, smooth) {
      viewTurn = null;
      if (!smooth || reduce.matches || !drawer.animates) {
        showView(view);
        return;
      }
      var dy = ((view.y - state.view.y) % 360 + 540) % 360 - 180;
      viewTurn = { from: state.view, to: { x: view.x, y: state.view.y + dy }, began: performance.now() };
      onView(viewTurn.to);
      redraw();
    }

    if (root.ResizeObserver) new root.ResizeObserver(function () { measure(); redraw(); }).observe(canvas);
    onView(state.view);
    redraw();

    return {
      animates: drawer.animates,
      setCodes: function (codes) { state.codes = codes; redraw(); },
      // kind: "now", "home" or "faulty"; stickers: pos indices.
      setMarks: function (kind, stickers) { state.marks[kind] = stickers; redraw(); },
      setArrow: function (motion) { state.arrow = motion; redraw(); },
      // Turns the layer of motion ({axis, layer, sense}) over length ms
      // from the time from (performance.now()'s clock); resolves true at
      // its end, false when endTurn stopped it first.
      turnLayer: function (motion, length, from) {
        endTurn();
        return new Promise(function (resolve) {
          turning = { motion: motion, length: length, began: from, done: resolve };
          redraw();
        });
      },
      endTurn: endTurn,
      // Moves the view by the angles, at once (a drag, a key).
      nudgeView: function (dx, dy) {
        viewTurn = null;
        showView({ x: Math.max(-89, Math.min(89, state.view.x + dx)), y: state.view.y + dy });
      },
      turnView: turnView
    };
  }

  root.QaroCubeCanvas = { create: create };
})(this);

// Turning the view of the cube by hand: a drag with the mouse or a finger
// over the scene, or the arrow keys while it has the focus. Half a degree
// per pixel dragged, 15 degrees per key press.
(function (root) {
  'use strict';

  var KEYS = { ArrowLeft: [0, -15], ArrowRight: [0, 15], ArrowUp: [15, 0], ArrowDown: [-15, 0] };

  // scene: the element dragged over; nudge(dx, dy): turns the view by the
  // angles in degrees.
  function watch(scene, nudge) {
    var last = null;
    scene.addEventListener('pointerdown', function (e) {
      last = { x: e.clientX, y: e.clientY };
      scene.setPointerCapture(e.pointerId);
      scene.classList.add('trage');
    });
    scene.addEventListener('pointermove', function (e) {
      if (!last) return;
      nudge(-(e.clientY - last.y) * 0.5, (e.clientX - last.x) * 0.5);
      last = { x: e.clientX, y: e.clientY };
    });
    function release() {
      last = null;
      scene.classList.remove('trage');
    }
    scene.addEventListener('pointerup', release);
    scene.addEventListener('pointercancel', release);
    scene.addEventListener('keydown', function (e) {
      var turn = KEYS[e.key];
      if (!turn) return;
      e.preventDefault();
      nudge(turn[0], turn[1]);
    });
  }

  root.QaroCubePointer = { watch: watch };
})(this);

// Replay of a "Rezolv.htm" page: reads the page the user picks or drops, or
// the one the tutor's solve wrote, shows it on the cube's canvas and plays
// the moves with the seven buttons of the page's legend. The page's
// reading, the order of its stickers and every turn are the core's answers;
// this script plays them. Everything the user reads is Romanian.
(function (root) {
  'use strict';

  var MAX_FILE_BYTES = 5 * 1024 * 1024;
  var View = root.QaroCubeCamera;

  function $(id) { return document.getElementById(id); }

  // Builds the replay on the page's elements; facts are the core's sticker
  // order, turn motions and the cube's frame, core answers the reading and
  // the turning.
  function create(core) {
    var facts = core.replayFacts();
    var el = {};
    var watchers = [];
    var loadWatchers = [];
    var replay = {
      start: null, moves: [], index: 0, state: null, hasError: false,
      mode: 'oprit', pending: 0, running: false, animating: null, epoch: 0, due: 0
    };
    var cube = null;

    var stickerOfCell = {};
    facts.stickers.forEach(function (s, n) { stickerOfCell[s[0] + ',' + s[1]] = n; });

    // The pos indices of the stickers shown in the net cells [[row, column], ...].
    function stickersOf(cells) {
      return (cells || []).map(function (rc) { return stickerOfCell[rc[0] + ',' + rc[1]]; })
        .filter(function (n) { return n !== undefined; });
    }

    function paint(codes) {
      el.cube.setAttribute('data-stare', codes || '');
      cube.setCodes(codes);
    }

    // The arrow of the next (or turning) move, in the sense it turns:
    // against the move's own while it is being undone.
    function showArrow() {
      var at = replay.animating !== null ? replay.animating : replay.index;
      var token = replay.start !== null && at < replay.moves.length ? replay.moves[at] : null;
      el.cube.setAttribute('data-sageata', token || '');
      if (!token) {
        cube.setArrow(null);
        return;
      }
      var motion = facts.turns[token];
      var forward = replay.animating === null || replay.animating >= replay.index;
      cube.setArrow({ axis: motion.axis, layer: motion.layer, sense: forward ? motion.sense : -motion.sense });
    }

    // ---- playing ----------------------------------------------------------

    function duration() {
      return Number(el.speed.value);
    }

    function codesAfter(k) {
      return core.codesAfter(replay.start, replay.moves.slice(0, k).join(''));
    }

    // A move of a series starts when the one before was due to end, not in
    // the frame that showed its end, so that n moves of d ms take n d ms;
    // unless that time is long gone (the page was hidden).
    var CATCH_UP_MS = 100;

    // Turns one quarter turn (backwards when dir is -1), from the time
    // chained to the one before it when given; resolves true when it ran
    // to its end, false when a jump or a new page cancelled it.
    function animate(token, dir, chained) {
      var length = duration();
      var motion = facts.turns[token];
      if (length <= 0) return Promise.resolve(true);
      var now = performance.now();
      var from = chained && now - replay.due < CATCH_UP_MS ? replay.due : now;
      replay.due = from + length;
      return cube.turnLayer({ axis: motion.axis, layer: motion.layer, sense: motion.sense * dir }, length, from);
    }

    function step(dir, chained) {
      var moving = dir > 0 ? replay.index : replay.index - 1;
      replay.animating = moving;
      showProgress();
      return animate(replay.moves[moving], dir, chained).then(function (finished) {
        if (!finished) return;
        replay.index += dir;
        replay.state = codesAfter(replay.index);
        replay.animating = null;
        cube.endTurn();
        paint(replay.state);
        showProgress();
      });
    }

    function nextDirection() {
      if (replay.pending !== 0) {
        var dir = replay.pending > 0 ? 1 : -1;
        replay.pending -= dir;
        return dir;
      }
      if (replay.mode === 'inainte' && replay.index < replay.moves.length) return 1;
      if (replay.mode === 'inapoi' && replay.index > 0) return -1;
      return 0;
    }

    // chained: called as the move before ended.
    function run(chained) {
      if (replay.running) return;
      var dir = nextDirection();
      if (dir === 0) {
        replay.mode = 'oprit';
        showProgress();
        return;
      }
      replay.running = true;
      var epoch = replay.epoch;
      step(dir, chained === true).then(function () {
        if (epoch !== replay.epoch) return;
        replay.running = false;
        run(true);
      });
    }

    // Cancels the turn in progress and every queued one; jumping and
    // unloading both start from here.
    function resetPlayback() {
      replay.epoch++;
      replay.running = false;
      replay.animating = null;
      replay.mode = 'oprit';
      replay.pending = 0;
      cube.endTurn();
    }

    function jumpTo(index) {
      resetPlayback();
      replay.index = index;
      replay.state = codesAfter(index);
      paint(replay.state);
      showProgress();
    }

    // Queues single steps, never past either end of the move list.
    function queueStep(dir) {
      replay.mode = 'oprit';
      var target = replay.index + (replay.animating === null ? 0 : (replay.animating < replay.index ? -1 : 1));
      target += replay.pending + dir;
      if (target < 0 || target > replay.moves.length) return;
      replay.pending += dir;
      run();
    }

    function play(mode) {
      replay.mode = mode;
      replay.pending = 0;
      run();
    }

    var BUTTONS = {
      1: function () { jumpTo(0); },
      2: function () { play('inapoi'); },
      3: function () { queueStep(-1); },
      4: function () { replay.mode = 'oprit'; replay.pending = 0; showProgress(); },
      5: function () { queueStep(1); },
      6: function () { play('inainte'); },
      7: function () { jumpTo(replay.moves.length); }
    };

    // ---- text around the cube ---------------------------------------------

    function showProgress() {
      var n = replay.moves.length;
      var loaded = replay.start !== null;
      el.cube.setAttribute('data-index', String(replay.index));
      el.cube.setAttribute('data-total', String(n));
      var busy = replay.running || replay.mode !== 'oprit';
      el.cube.setAttribute('data-redare', busy ? (replay.mode === 'oprit' ? 'mutare' : replay.mode) : 'oprit');
      el.counter.textContent = loaded ? 'mutarea ' + replay.index + ' din ' + n : 'Nicio pagină încărcată';
      el.where.textContent = loaded ? positionText(n) : '';
      markMoves();
      showArrow();
      watchers.forEach(function (w) { w(replay.index, replay.animating, replay.state); });
      setEnabled(1, loaded && (replay.index > 0 || busy));
      setEnabled(2, loaded && replay.index > 0);
      setEnabled(3, loaded && replay.index > 0);
      setEnabled(4, loaded && busy);
      setEnabled(5, loaded && replay.index < n);
      setEnabled(6, loaded && replay.index < n);
      setEnabled(7, loaded && (replay.index < n || busy));
    }

    function positionText(n) {
      if (replay.index === 0) return n === 0 ? 'Poziția de start; pagina nu conține nicio mutare.' : 'Poziția de start';
      if (replay.index === n) return replay.hasError ? 'Poziția în care programul s-a oprit' : 'Poziția finală';
      return '';
    }

    function setEnabled(n, on) {
      $('buton' + n).disabled = !on;
    }

    // What the move list shows marked: the moves before done, the current
    // and the turning one. A step changes a few items of a list that can
    // hold hundreds, so only those are touched.
    var marked = { done: 0, current: -1, turning: -1 };

    function markMoves() {
      var items = el.moves.children;
      var current = replay.animating === null ? replay.index - 1 : -1;
      var turning = replay.animating === null ? -1 : replay.animating;
      for (var i = Math.min(marked.done, replay.index); i < Math.max(marked.done, replay.index); i++) {
        items[i].classList.toggle('facuta', i < replay.index);
      }
      markOne(items, 'curenta', marked.current, current);
      markOne(items, 'in-curs', marked.turning, turning);
      marked = { done: replay.index, current: current, turning: turning };
      scrollList();
    }

    function markOne(items, className, from, to) {
      if (from === to) return;
      if (items[from]) items[from].classList.remove(className);
      if (items[to]) items[to].classList.add(className);
    }

    // Only the list scrolls, so that the page stays where the person reads,
    // and only in the next frame, so that no change waits for a layout.
    var scrollPending = false;
    function scrollList() {
      if (scrollPending) return;
      scrollPending = true;
      requestAnimationFrame(function () {
        scrollPending = false;
        var items = el.moves.children;
        var current = items[replay.animating !== null ? replay.animating : replay.index - 1];
        var shown = current && current.firstChild;
        if (!shown) return;
        var top = shown.offsetTop;
        if (top < el.moves.scrollTop || top + shown.offsetHeight > el.moves.scrollTop + el.moves.clientHeight) {
          el.moves.scrollTop = Math.max(0, top - el.moves.clientHeight / 2);
        }
      });
    }

    function listMoves(moves) {
      el.moves.textContent = '';
      marked = { done: 0, current: -1, turning: -1 };
      var list = document.createDocumentFragment();
      moves.forEach(function (token, i) {
        var item = document.createElement('li');
        var button = document.createElement('button');
        button.type = 'button';
        button.textContent = facts.turns[token].notation;
        button.setAttribute('aria-label', 'Mutarea ' + (i + 1) + ', ' + facts.turns[token].notation +
          ': salt la poziția de după ea');
        item.setAttribute('data-mutare', token);
        button.setAttribute('data-dupa', String(i + 1));
        item.appendChild(button);
        list.appendChild(item);
      });
      el.moves.appendChild(list);
    }

    function showProblem(text) {
      el.problem.textContent = text;
      el.problem.hidden = !text;
    }

    function showError(text) {
      el.errorText.textContent = text || '';
      el.error.hidden = !text;
    }

    // ---- loading ----------------------------------------------------------

    // Takes the page away; quietly when another takes its place at once.
    function unload(quietly) {
      resetPlayback();
      replay.start = null;
      replay.state = null;
      replay.moves = [];
      replay.index = 0;
      listMoves([]);
      if (quietly === true) return;
      paint(null);
      showError('');
      showProgress();
    }

    // Loads the bytes of a page; fromSolve tells the watchers that the
    // tutor's own solve wrote it.
    // page: the reading of bytes when it is already made.
    function loadBytes(bytes, fromSolve, page) {
      page = page || core.readPage(bytes);
      unload(page.ok);
      loadWatchers.forEach(function (w) { w(page.ok, fromSolve === true); });
      if (!page.ok) {
        showProblem(page.problem);
        return page;
      }
      showProblem('');
      replay.start = page.pos;
      replay.moves = page.moves;
      replay.hasError = page.error !== null;
      listMoves(page.moves);
      // The tutor says a stop of its own solve, with what it means.
      showError(fromSolve === true ? '' : page.error);
      jumpTo(0);
      return page;
    }

    function loadFile(file) {
      if (!file) return;
      el.fileName.textContent = file.name;
      if (file.size > MAX_FILE_BYTES) {
        refuseFile('Fișierul „' + file.name + '” este prea mare pentru o pagină „' + facts.files.page + '” (peste 5 MB).');
        return;
      }
      file.arrayBuffer().then(function (buffer) {
        loadBytes(core.bytesOf(new Uint8Array(buffer)), false);
      }, function () {
        refuseFile('Fișierul „' + file.name + '” nu a putut fi citit.');
      });
    }

    // A file that gives no page takes the cube away as a page that cannot
    // be read does, and its watchers hear of it alike.
    function refuseFile(problem) {
      unload();
      loadWatchers.forEach(function (w) { w(false, false); });
      showProblem(problem);
    }

    // ---- input ------------------------------------------------------------

    function watchDrops() {
      var zone = el.picker;
      document.addEventListener('dragover', function (e) {
        e.preventDefault();
        zone.classList.add('peste');
      });
      document.addEventListener('dragleave', function (e) {
        if (e.relatedTarget === null) zone.classList.remove('peste');
      });
      document.addEventListener('drop', function (e) {
        e.preventDefault();
        zone.classList.remove('peste');
        if (e.dataTransfer && e.dataTransfer.files.length) loadFile(e.dataTransfer.files[0]);
      });
    }

    el.cube = $('cub');
    el.scene = $('scena');
    el.moves = $('mutari');
    el.counter = $('contor');
    el.where = $('pozitie');
    el.problem = $('mesaj');
    el.error = $('eroare');
    el.errorText = $('eroare-text');
    el.picker = $('alegere');
    el.fileName = $('nume-fisier');
    el.speed = $('durata');
    el.fallback = $('cub-simplu');
    cube = root.QaroCubeCanvas.create(facts, el.cube, { back: $('spate'), front: $('fata-vazuta') }, function (view) {
      el.cube.setAttribute('data-vedere', Math.round(view.x) + ',' + Math.round(view.y));
    });
    el.fallback.hidden = cube.animates;
    unload();
    // One listener for the whole move list: a move jumps to the position after it.
    el.moves.addEventListener('click', function (e) {
      var button = e.target.closest('button[data-dupa]');
      if (button) jumpTo(Number(button.getAttribute('data-dupa')));
    });
    Object.keys(BUTTONS).forEach(function (n) {
      $('buton' + n).addEventListener('click', BUTTONS[n]);
    });
    $('fisier').addEventListener('change', function (e) {
      loadFile(e.target.files[0]);
      e.target.value = '';
    });
    el.speed.addEventListener('input', function () {
      $('durata-valoare').textContent = el.speed.value + ' ms';
    });
    $('vedere-initiala').addEventListener('click', function () { cube.turnView(View.START_VIEW, true); });
    watchDrops();
    root.QaroCubePointer.watch(el.scene, cube.nudgeView);

    return {
      // Loads the bytes of a Rezolv.htm page that a solve just wrote, with
      // the core's reading of it when made already; gives that reading.
      loadSolved: function (bytes, page) { return loadBytes(bytes, true, page); },
      // Shows the position after the first index moves.
      jumpTo: jumpTo,
      // Takes the page away: no cube, no moves.
      unload: function () { unload(); },
      // Shows a cube while no page is loaded (the cube entered, before it
      // is solved), by the 54 codes of a pos value.
      show: function (codes) { if (replay.state === null) paint(codes); },
      // Told of every change of the position shown: (index, animating, codes).
      watch: function (watcher) { watchers.push(watcher); },
      // Told when a page is loaded: (read as a page, written by the tutor's solve).
      watchLoads: function (watcher) { loadWatchers.push(watcher); },
      // Turns the view to face the face letter ("F", "B", ...).
      face: function (letter) {
        var view = View.viewOfFace(facts, letter);
        if (view) cube.turnView(view, true);
      },
      // Marks the piece being placed where it is now, by net cells, and
      // lighter its home when it is elsewhere (homeCells, optional).
      highlight: function (cells, homeCells) {
        cube.setMarks('now', stickersOf(cells));
        cube.setMarks('home', stickersOf(homeCells));
      },
      // Marks the pieces that cannot be finished, by net cells.
      markFaulty: function (cells) { cube.setMarks('faulty', stickersOf(cells)); },
      // Steps one move forward, as button 5 does.
      next: function () { queueStep(1); },
      facts: facts
    };
  }

  root.QaroViewer = { create: create };
})(this);

// The tutor's one model: the core's facts and the state of the session (the
// net entered, the solution, the position shown, the follow mode and its
// mend). Views are told of each change of the parts they draw and draw
// again from the model alone, so that nothing on the page outlives the state
// it showed; controllers change the model and nothing else.
(function (root) {
  'use strict';

  // facts: the core's replay facts; state: the first value of each part.
  function create(facts, state) {
    var watchers = [];

    function tell(watcher, changed) {
      for (var i = 0; i < watcher.parts.length; i++) {
        if (changed[watcher.parts[i]]) return watcher.draw(state, changed);
      }
    }

    return {
      facts: facts,
      get: function () { return state; },
      // Sets the parts of patch; the watchers of a part that changed draw
      // again, once each, in the order they came.
      set: function (patch) {
        var changed = {};
        var any = false;
        Object.keys(patch).forEach(function (part) {
          if (state[part] === patch[part]) return;
          state[part] = patch[part];
          changed[part] = any = true;
        });
        if (any) watchers.slice().forEach(function (w) { tell(w, changed); });
      },
      // draw(state, changed) on each change of one of parts, and once now.
      watch: function (parts, draw) {
        watchers.push({ parts: parts, draw: draw });
        var all = {};
        parts.forEach(function (part) { all[part] = true; });
        draw(state, all);
      }
    };
  }

  root.QaroModel = { create: create };
})(this);

// A solution as the tutor walks it: its sub-steps that have a text, the
// sub-step of each move, the first move of each, and what stands at a
// position (the sub-step shown, the move to make next). Pure functions of the
// core's run answer.
(function (root) {
  'use strict';

  // The walk of a run answer.
  function of(answer) {
    var steps = answer.steps.filter(function (s) { return s.text.length > 0; });
    var walk = { steps: steps, moveStep: [], firstMove: [] };
    steps.forEach(function (step, k) {
      walk.firstMove.push(walk.moveStep.length);
      step.moves.forEach(function () { walk.moveStep.push(k); });
    });
    return walk;
  }

  // The sub-step shown for a position: the picked one while the cube stands
  // at its first move, else the one whose move was played last (or is being
  // played), the first at the start, the last at the end. A person following
  // with a cube in hand reads the sub-step of the move the card asks for:
  // at rest, that of the move to make next.
  function stepAt(walk, index, animating, picked, following) {
    var n = walk.moveStep.length;
    if (picked !== null && animating === null && index === walk.firstMove[picked]) return picked;
    if (animating !== null) return walk.moveStep[animating];
    if (following && index < n) return walk.moveStep[index];
    if (index === 0) return n > 0 ? walk.moveStep[0] : walk.steps.length - 1;
    if (index === n) return walk.steps.length - 1;
    return walk.moveStep[index - 1];
  }

  // The move to make next from index with the cube in hand, or null at the
  // end: its sub-step and its token.
  function nextMove(walk, index) {
    if (index < 0 || index >= walk.moveStep.length) return null;
    var k = walk.moveStep[index];
    return { step: k, token: walk.steps[k].moves[index - walk.firstMove[k]][0] };
  }

  // The sub-step whose face the view should show at index: the one of the
  // move to make next, so that the view turns before the move that needs it.
  function viewStep(walk, index) {
    var next = nextMove(walk, index);
    return next ? next.step : walk.steps.length - 1;
  }

  function heading(step) {
    return step.heading ? step.heading.trim() : step.name;
  }

  root.QaroWalk = { of: of, stepAt: stepAt, nextMove: nextMove, viewStep: viewStep, heading: heading };
})(this);

// A net drawn as cells on a grid, one per face cell of the core's layout:
// read-only pictures (the cube entered, the cube now) and the painted net,
// whose cells are buttons with one Tab stop and the arrow keys between them.
// Each cell is coloured by an applet code, as the core reads its letter.
(function (root) {
  'use strict';

  function key(row, column) { return row + ',' + column; }

  function isCentre(c) {
    return (c[2] === 2) + (c[3] === 2) + (c[4] === 2) === 2;
  }

  // Where a cell stands on a narrow screen: the cross upright, the back
  // drawn under the down face, turned half round about the point between
  // the two (grid line 8 of the drawing, both ways).
  function narrowPlace(c) {
    if (c[5] === 2 && c[4] === 3) return [16 - c[0], 16 - c[1]];
    return [c[0], c[1]];
  }

  var ARROWS = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };

  // Builds the cells of layout in holder; size is the facts' net size. With
  // onPress, the cells are buttons pressed with the cell's layout entry.
  function build(holder, layout, size, onPress) {
    var cells = {};
    var roving = null;

    function setRoving(c) {
      if (roving) cells[roving].tabIndex = -1;
      roving = key(c[0], c[1]);
      cells[roving].tabIndex = 0;
    }

    // The arrow keys walk the net from sticker to sticker, over the gaps.
    function moveFocus(e, c) {
      var step = ARROWS[e.key];
      if (!step) return;
      e.preventDefault();
      for (var r = c[0] + step[0], col = c[1] + step[1]; r >= 1 && r <= size.rows && col >= 1 && col <= size.columns;
        r += step[0], col += step[1]) {
        if (cells[key(r, col)]) {
          cells[key(r, col)].focus();
          return;
        }
      }
    }

    layout.forEach(function (c) {
      var node = document.createElement(onPress ? 'button' : 'div');
      node.className = 'celula' + (isCentre(c) ? ' centru' : '');
      if (onPress) {
        node.type = 'button';
        node.tabIndex = -1;
        node.addEventListener('click', function () { onPress(c); });
        node.addEventListener('keydown', function (e) { moveFocus(e, c); });
        node.addEventListener('focus', function () { setRoving(c); });
      }
      node.setAttribute('data-rand', String(c[0]));
      node.setAttribute('data-coloana', String(c[1]));
      var narrow = narrowPlace(c);
      // One parse of the cell's places instead of four property writes.
      node.style.cssText = '--r:' + c[0] + ';--c:' + c[1] + ';--rn:' + narrow[0] + ';--cn:' + narrow[1];
      holder.appendChild(node);
      cells[key(c[0], c[1])] = node;
    });
    if (onPress) setRoving(layout[0]);

    return {
      // The cell at a row and column, from 1.
      at: function (row, column) { return cells[key(row, column)]; },
      // Colours each cell by the code codeOf(row, column) gives, or none.
      paint: function (codeOf) {
        layout.forEach(function (c) {
          var code = codeOf(c[0], c[1]);
          if (code) cells[key(c[0], c[1])].setAttribute('data-cod', code);
          else cells[key(c[0], c[1])].removeAttribute('data-cod');
        });
      },
      // Gives className to exactly the cells [[row, column], ...].
      mark: function (className, list) {
        layout.forEach(function (c) { cells[key(c[0], c[1])].classList.remove(className); });
        (list || []).forEach(function (rc) { cells[key(rc[0], rc[1])].classList.add(className); });
      },
      focus: function (row, column) { cells[key(row, column)].focus(); }
    };
  }

  root.QaroNetCells = { build: build, isCentre: isCentre };
})(this);

// The net entered, as the model holds it: nine rows of twelve bytes run
// together, the core's check of them, the way they came (painted, a
// scramble, a file...) and the painting history that undo walks. Every way
// of entering a cube sets the net here; a refused scramble blocks solving
// until the net is set again.
(function (root) {
  'use strict';

  // A saved CUBE_IN.TXT ends each line so.
  var CRLF = '\r\n';

  function create(model, core) {
    var size = model.facts.net;
    var back = [];
    var forward = [];

    function bytesOf(rows) {
      var out = '';
      for (var r = 0; r < size.rows; r++) out += rows.substr(r * size.columns, size.columns) + CRLF;
      return out;
    }

    function apply(rows, source, unsure) {
      model.set({
        net: rows,
        check: core.checkNet(bytesOf(rows)),
        source: source,
        unsure: unsure || [],
        blocked: false,
        history: { back: back.length, forward: forward.length }
      });
    }

    // A change that undo can take back.
    function put(rows, source, unsure) {
      var before = model.get().net;
      if (before === rows) {
        if (model.get().blocked) apply(rows, source, unsure);
        return;
      }
      if (before !== null) back.push(before);
      forward = [];
      apply(rows, source, unsure);
    }

    function undo(from, to) {
      if (!from.length) return;
      to.push(model.get().net);
      apply(from.pop(), 'paint');
    }

    return {
      // The bytes of CUBE_IN.TXT for rows, or for the net entered.
      bytes: function (rows) { return bytesOf(rows === undefined ? model.get().net : rows); },
      // Rows of a net the core made (CR LF lines), as the core reads them.
      rowsOf: function (text) { return core.checkNet(text).grid; },
      put: put,
      undo: function () { undo(back, forward); },
      redo: function () { undo(forward, back); },
      // A scramble that was refused stands for the cube the person meant:
      // nothing of the net entered is solved, linked or downloaded until
      // the net is set again.
      refuse: function () { model.set({ blocked: true }); }
    };
  }

  root.QaroNetEntry = { create: create };
})(this);

// Painting the net: the palette, the net of sticker buttons, undo and redo,
// the last sticker filled, and what the core says of the net as it stands
// (stickers per colour, the centres, the pieces no cube has). The palette
// and every colour come from the core's facts.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  var make = root.QaroMake;

  function create(model, core, entry) {
    var facts = model.facts;
    var layout = core.layout();
    var unpainted = facts.net.unpainted;
    var letters = facts.palette.map(function (p) { return p.letter; });

    function buildPalette() {
      var holder = $('paleta');
      facts.palette.forEach(function (p, i) {
        var label = make('label', 'culoare-paleta');
        var input = make('input');
        input.type = 'radio';
        input.name = 'pensula';
        input.value = p.letter;
        input.checked = i === 0;
        var swatch = make('span', 'mostra');
        swatch.setAttribute('data-cod', p.code);
        label.appendChild(input);
        label.appendChild(swatch);
        label.appendChild(document.createTextNode(p.letter + ' – ' + p.word));
        holder.appendChild(label);
      });
    }

    function brush() { return document.querySelector('input[name="pensula"]:checked').value; }

    function letterAt(rows, c) { return rows.charAt((c[0] - 1) * facts.net.columns + c[1] - 1); }

    function withCell(rows, c, letter) {
      var at = (c[0] - 1) * facts.net.columns + c[1] - 1;
      return rows.slice(0, at) + letter + rows.slice(at + 1);
    }

    // Paints with the brush; a sticker that has the brush's colour already
    // goes on to the next colour, and the brush with it.
    function paintCell(c) {
      var rows = model.get().net;
      var letter = brush();
      if (letterAt(rows, c) === letter) {
        letter = letters[(letters.indexOf(letter) + 1) % letters.length];
        document.querySelector('input[name="pensula"][value="' + letter + '"]').checked = true;
      }
      var unsure = model.get().unsure.filter(function (rc) { return rc[0] !== c[0] || rc[1] !== c[1]; });
      entry.put(withCell(rows, c, letter), 'paint', unsure);
      cells.focus(c[0], c[1]);
    }

    // Fills the one unpainted sticker left when the counts leave one colour
    // with eight.
    function fillLast() {
      var state = model.get();
      var open = layout.filter(function (c) { return letterAt(state.net, c) === unpainted; });
      var short = letters.filter(function (l, i) { return state.check.counts[i] === 8; });
      var note = $('completare-nota');
      var cannot = open.length !== 1 || short.length !== 1;
      note.textContent = cannot
        ? 'Completarea merge doar când a rămas un singur pătrățel nepictat și unei culori îi lipsește un pătrățel.' : '';
      note.hidden = !cannot;
      if (!cannot) entry.put(withCell(state.net, open[0], short[0]), 'paint');
    }

    function blank() {
      var rows = model.get().net;
      layout.forEach(function (c) { rows = withCell(rows, c, unpainted); });
      return rows;
    }

    function cellName(c, letter) {
      return 'Rândul ' + c[0] + ', coloana ' + c[1] + (root.QaroNetCells.isCentre(c) ? ' (centru)' : '') + ': ' +
        (letter === unpainted ? 'nepictat' : '„' + letter + '”');
    }

    function drawCheck(check) {
      var counts = $('numarari');
      counts.textContent = '';
      facts.palette.forEach(function (p, i) {
        var item = make('li', check.counts[i] === 9 ? 'gata' : '', p.letter + ': ' + check.counts[i]);
        item.setAttribute('data-cod', p.code);
        counts.appendChild(item);
      });
      if (check.others > 0) counts.appendChild(make('li', 'fara-culoare', 'fără culoare: ' + check.others));
      var centres = $('centre');
      centres.textContent = check.stop === 'centre-la-fel'
        ? 'Centrele nu au șase culori diferite.' : 'Centrele au șase culori diferite.';
      centres.classList.toggle('problema', check.stop === 'centre-la-fel');
      var pieces = $('piese');
      pieces.textContent = '';
      check.pieces.forEach(function (p) {
        var item = make('li', '', 'Piesa din ' + p.place + ' ' + facts.pieces[p.kind] + '.');
        item.setAttribute('data-fel', p.kind);
        pieces.appendChild(item);
      });
    }

    function draw(state) {
      var check = state.check;
      layout.forEach(function (c) {
        var letter = letterAt(state.net, c);
        var node = cells.at(c[0], c[1]);
        node.setAttribute('data-litera', letter);
        node.setAttribute('aria-label', cellName(c, letter));
        node.classList.toggle('nepictat', letter === unpainted);
      });
      cells.paint(function (r, col) {
        return letterAt(state.net, [r, col]) === unpainted ? '' : check.codes.charAt((r - 1) * facts.net.columns + col - 1);
      });
      cells.mark('imposibil', [].concat.apply([], check.pieces.map(function (p) { return p.cells; })));
      cells.mark('nesigur', state.unsure);
      drawCheck(check);
      $('anuleaza-pictare').disabled = state.history.back === 0;
      $('reface-pictare').disabled = state.history.forward === 0;
    }

    buildPalette();
    var cells = root.QaroNetCells.build($('net-pictat'), layout, facts.net, paintCell);
    model.watch(['net', 'check', 'unsure', 'history'], draw);

    $('cub-rezolvat').addEventListener('click', function () {
      entry.put(entry.rowsOf(core.netFromScramble('').net), 'paint');
    });
    // Several hundred random turns: a position drawn from all the
    // reachable ones, not a short scramble.
    $('cub-aleator').addEventListener('click', function () {
      var random = new Uint8Array(800);
      root.crypto.getRandomValues(random);
      entry.put(entry.rowsOf(core.randomNet(core.bytesOf(random))), 'paint');
    });
    $('goleste').addEventListener('click', function () { entry.put(blank(), 'paint'); });
    $('anuleaza-pictare').addEventListener('click', entry.undo);
    $('reface-pictare').addEventListener('click', entry.redo);
    $('completeaza').addEventListener('click', fillLast);
    $('net-pictat').addEventListener('keydown', function (e) {
      if (!(e.ctrlKey || e.metaKey) || e.key.toLowerCase() !== 'z') return;
      e.preventDefault();
      if (e.shiftKey) entry.redo();
      else entry.undo();
    });

    // The empty net, for a text box emptied on purpose.
    return { blank: blank };
  }

  root.QaroNetEditor = { create: create };
})(this);

// A scramble typed as moves from the solved cube: the core makes its net,
// or says why it cannot; a refused scramble leaves nothing of the old cube to
// solve, download or link.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function create(model, core, entry) {
    var box = $('amestec');
    var error = $('amestec-eroare');

    function show(text) {
      error.textContent = text;
      error.hidden = !text;
    }

    function apply() {
      // Typed text goes to the core as UTF-8, as an editor saves it.
      var made = core.netFromScramble(core.bytesOf(new TextEncoder().encode(box.value)));
      if (!made.ok) {
        entry.refuse();
        show(made.error);
        return;
      }
      entry.put(entry.rowsOf(made.net), 'scramble');
    }

    // A scramble's refusal speaks of the net it would have made: any new
    // net ends it.
    model.watch(['net'], function () { show(''); });
    $('aplica-amestec').addEventListener('click', apply);
    box.addEventListener('keydown', function (e) { if (e.key === 'Enter') apply(); });
  }

  root.QaroScrambleEntry = { create: create };
})(this);

// A net as text: typed or pasted in the box, or a CUBE_IN.TXT opened from
// the disk. The page shows it as the program reads it, says what the program
// would write of it on standard error, and offers the CR LF form when the
// core finds one that differs. All of it speaks of that text only: once the
// net is set another way, it goes.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function small(node, text) {
    node.textContent = text;
    node.hidden = !text;
  }

  function create(model, core, entry, editor) {
    var size = model.facts.net;
    var el = {
      text: $('text-net'), notice: $('aviz-text'), noticeText: $('aviz-text-mesaj'), crlf: $('forma-crlf'),
      error: $('text-eroare'), note: $('text-nota'), askEmpty: $('intrebare-golire'), reading: $('citire'),
      readGrid: $('text-citit')
    };
    // The bytes of the file opened last, for its CR LF form.
    var pending = '';
    // The net this text set, while it stands.
    var mine = null;

    function toBytes(text) { return core.bytesOf(new TextEncoder().encode(text)); }

    function shown(ch) {
      var code = ch.charCodeAt(0);
      if (code === 26) return '␚';
      return code < 32 || code === 127 ? '·' : ch;
    }

    function clear() {
      el.notice.hidden = true;
      el.askEmpty.hidden = true;
      el.reading.hidden = true;
      el.crlf.hidden = true;
      small(el.error, '');
      small(el.note, '');
      pending = '';
    }

    function showReading(bytes) {
      var read = core.checkNet(bytes).grid;
      var lines = [];
      for (var r = 0; r < size.rows; r++) lines.push(read.substr(r * size.columns, size.columns).split('').map(shown).join(''));
      el.readGrid.textContent = lines.join('\n');
      el.reading.hidden = false;
      return read;
    }

    function put(rows) {
      mine = rows;
      entry.put(rows, 'text');
      // The same net set again keeps what this text said of it.
      mine = model.get().net;
    }

    // The bytes of a file, read as the program reads them.
    function readFileBytes(bytes) {
      var rows = entry.rowsOf(bytes);
      put(rows);
      pending = bytes;
      var diagnosis = core.solve(bytes).diagnosis;
      var made = core.netFromText(bytes);
      el.noticeText.textContent = diagnosis;
      el.notice.hidden = diagnosis === '';
      el.crlf.hidden = !(made.ok && made.net !== bytes);
      showReading(bytes);
    }

    // The box's text: a browser's text box keeps only LF at the line ends,
    // so its lines are the person's and take CR LF, as a saved file has.
    function readBox() {
      var text = el.text.value;
      clear();
      if (text.trim() === '') {
        el.askEmpty.hidden = false;
        return;
      }
      var made = core.netFromText(toBytes(text));
      if (!made.ok) {
        small(el.error, made.error);
        showReading(toBytes(text));
        return;
      }
      put(entry.rowsOf(made.net));
      showReading(made.net);
      small(el.note, 'Rândurile casetei au fost citite cu CR LF la capăt, ca într-un fișier „' + model.facts.files.input + '”.');
    }

    function useCrLf() {
      var made = core.netFromText(pending);
      small(el.error, made.ok ? '' : made.error);
      if (!made.ok) return;
      el.text.value = made.net;
      readFileBytes(made.net);
    }

    function openFile(file) {
      if (!file) return;
      file.arrayBuffer().then(function (buffer) {
        var bytes = core.bytesOf(new Uint8Array(buffer));
        el.text.value = bytes;
        clear();
        readFileBytes(bytes);
      }, function () {
        small(el.error, 'Fișierul „' + file.name + '” nu a putut fi citit.');
      });
    }

    model.watch(['net'], function (state) {
      if (mine !== null && state.net !== mine) {
        mine = null;
        clear();
      }
    });
    $('citeste-text').addEventListener('click', readBox);
    $('golire-da').addEventListener('click', function () {
      el.askEmpty.hidden = true;
      entry.put(editor.blank(), 'paint');
    });
    $('golire-nu').addEventListener('click', function () { el.askEmpty.hidden = true; });
    el.crlf.addEventListener('click', useCrLf);
    $('fisier-net').addEventListener('change', function (e) {
      openFile(e.target.files[0]);
      e.target.value = '';
    });
  }

  root.QaroFileEntry = { create: create };
})(this);

// The link of the net entered: the net in the address's fragment, each byte
// that is not a letter, digit, "." or "?" as %XX, so that the link opens the
// same net. A new fragment in an open tab (a pasted link, the browser's Back)
// sets its net too.
(function (root) {
  'use strict';

  var FRAGMENT = '#net=';

  function $(id) { return document.getElementById(id); }

  function fragmentOf(rows) {
    var out = '';
    for (var i = 0; i < rows.length; i++) {
      var ch = rows.charAt(i);
      out += /[A-Za-z0-9.?]/.test(ch) ? ch : '%' + (0x100 + ch.charCodeAt(0)).toString(16).slice(1).toUpperCase();
    }
    return FRAGMENT + out;
  }

  // The net of an address's fragment, or null when it holds none.
  function netOf(hash, size) {
    if (hash.indexOf(FRAGMENT) !== 0) return null;
    var text = hash.slice(FRAGMENT.length);
    var rows = '';
    for (var i = 0; i < text.length; i++) {
      if (text.charAt(i) !== '%') { rows += text.charAt(i); continue; }
      if (!/^[0-9A-Fa-f]{2}$/.test(text.substr(i + 1, 2))) return null;
      rows += String.fromCharCode(parseInt(text.substr(i + 1, 2), 16));
      i += 2;
    }
    return rows.length === size.rows * size.columns && !/[^\x00-\xff]/.test(rows) ? rows : null;
  }

  var BROKEN = 'Legătura deschisă nu conține o desfășurată: a rămas cubul ';

  function create(model, entry) {
    var size = model.facts.net;
    var link = $('legatura');
    var copy = $('copiaza-legatura');
    var note = $('legatura-nota');

    // The net of the address, if it names one; a broken one is said, and
    // the cube there was (the solved one when the page opens) stays.
    function fromAddress(opening) {
      var hash = String(root.location.hash);
      var rows = netOf(hash, size);
      if (rows !== null) entry.put(rows, 'link');
      else if (hash) model.set({ notice: BROKEN + (opening === true ? 'rezolvat.' : 'de dinainte.') });
      return rows !== null;
    }

    model.watch(['net', 'blocked'], function (state) {
      if (state.net === null) return;
      link.value = state.blocked ? '' : String(root.location.href).split('#')[0] + fragmentOf(state.net);
      copy.disabled = state.blocked;
      note.hidden = true;
    });
    copy.addEventListener('click', function () {
      root.history.replaceState(null, '', fragmentOf(model.get().net));
      link.select();
      note.textContent = 'Legătura este în adresa paginii și în caseta de mai sus; copiați-o de acolo.';
      note.hidden = false;
    });
    root.addEventListener('hashchange', fromAddress);
    return { fromAddress: fromAddress };
  }

  root.QaroShareLink = { create: create };
})(this);

// The two pictures of the cube as a flat net: the cube as entered, on the
// first screen, and the cube as the replay shows it now, with the piece of
// the sub-step shown marked. Coloured by the core's codes; the colours'
// legend comes from the core's palette too.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function create(model, core) {
    var facts = model.facts;
    var layout = core.layout();
    var columns = facts.net.columns;
    var entered = root.QaroNetCells.build($('net-intrat'), layout, facts.net, null);
    var now = root.QaroNetCells.build($('net-curent'), layout, facts.net, null);
    var stickerOf = {};
    facts.stickers.forEach(function (s, n) { stickerOf[s[0] + ',' + s[1]] = n; });

    model.watch(['check'], function (state) {
      entered.paint(function (r, c) { return state.check.codes.charAt((r - 1) * columns + c - 1); });
    });
    model.watch(['solution', 'position', 'picked', 'follow'], function (state) {
      var codes = state.position.codes;
      now.paint(function (r, c) { return codes ? codes.charAt(stickerOf[r + ',' + c]) : ''; });
      var s = state.solution;
      var piece = [];
      if (s !== null && s.walk.steps.length > 0) {
        var p = state.position;
        piece = s.walk.steps[root.QaroWalk.stepAt(s.walk, p.index, p.animating, state.picked, state.follow)].piece || [];
      }
      now.mark('evidentiat', piece);
    });

    var legend = $('legenda-culori');
    facts.palette.concat([{ letter: null, code: facts.no_colour.code, word: facts.no_colour.word }]).forEach(function (p) {
      var item = document.createElement('li');
      var swatch = document.createElement('span');
      swatch.className = 'mostra';
      swatch.setAttribute('data-cod', p.code);
      item.appendChild(swatch);
      item.appendChild(document.createTextNode(p.code + ' = ' + (p.letter || 'altă literă') + ' (' + p.word + ')'));
      legend.appendChild(item);
    });
  }

  root.QaroNetViews = { create: create };
})(this);

// "Rezolvă" and what a solve leaves: the run of the net entered, made ahead
// while the page waits so that the first frame comes sooner; its files to
// download; its stop, with what it means; and the input stepping aside while
// the solution is followed. A new net ends the solution of the one before.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  var CHANGED = 'Cubul s-a schimbat: soluția de dinainte a fost ștearsă. Apăsați „Rezolvă” din nou.';
  var REREAD = 'Cubul de acum este introdus: apăsați „Rezolvă” și urmărirea continuă de unde a rămas cubul.';
  // Where a new solution, or none, starts: nothing played yet.
  var START = { index: 0, animating: null, codes: null };
  var REFUSED = 'Amestecul nu a putut fi citit: corectați-l sau introduceți cubul altfel înainte de „Rezolvă”.';

  function download(name, bytes) {
    var data = new Uint8Array(bytes.length);
    for (var i = 0; i < bytes.length; i++) data[i] = bytes.charCodeAt(i);
    var url = URL.createObjectURL(new Blob([data], { type: 'application/octet-stream' }));
    var link = document.createElement('a');
    link.href = url;
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(function () { URL.revokeObjectURL(url); }, 0);
  }

  function create(model, core, entry) {
    var facts = model.facts;
    var pageName = facts.files.page;
    var el = {
      solve: $('rezolva'), note: $('rezolva-nota'), error: $('eroare-rezolvare'), errorText: $('eroare-rezolvare-text'),
      meaning: $('eroare-rezolvare-sens'), downloads: $('descarcari'), bar: $('bara-urmarire'),
      showInput: $('arata-intrare'), preparation: $('pregatire'), input: $('descarca-intrare')
    };
    var buttons = el.downloads;

    // A run depends on the net's bytes alone; so does the reading of the
    // page it writes, which the replay shows.
    var ahead = { bytes: null, run: null, waiting: false };
    // Soon after a change even while the page keeps drawing (a view
    // turning leaves no idle frame), since a person presses "Rezolvă" a
    // moment after entering a cube.
    var AHEAD_MS = 100;
    var whenIdle = root.requestIdleCallback
      ? function (work) { root.requestIdleCallback(work, { timeout: AHEAD_MS }); }
      : function (work) { setTimeout(work, 0); };
    function solveAhead() {
      if (ahead.waiting) return;
      ahead.waiting = true;
      whenIdle(function () {
        ahead.waiting = false;
        var bytes = entry.bytes();
        if (ahead.bytes === bytes) return;
        ahead.run = runOf(bytes);
        ahead.bytes = bytes;
      });
    }
    // The run's answer and the reading of its page (null without one).
    function runOf(bytes) {
      if (ahead.bytes === bytes) return ahead.run;
      var answer = core.solve(bytes);
      var htm = answer.files[pageName];
      return { answer: answer, page: htm === undefined ? null : core.readPage(htm) };
    }

    // The sub-steps before the first one with a move: the pieces they bring
    // home stand already.
    function standing(walk) {
      var first = walk.moveStep.length ? walk.moveStep[0] : walk.steps.length;
      return walk.steps.slice(0, first).map(function (step) { return step.name; });
    }

    // A cube read again while following goes on being followed, from the
    // first sub-step it still needs.
    function solve() {
      var state = model.get();
      if (state.blocked) return;
      var run = runOf(entry.bytes());
      var answer = run.answer;
      var walk = root.QaroWalk.of(answer);
      var solution = { answer: answer, walk: walk, page: run.page,
        resumed: state.rereading ? standing(walk) : null };
      // A run that stopped before its first move leaves a net to mend: the
      // input stays, and the stop is brought into sight under it.
      var following = walk.moveStep.length > 0 || answer.end === 'rezolvat';
      model.set({ solution: solution, position: START, picked: null, mend: null, notice: '', following: following,
        preparing: !following, follow: state.follow || state.rereading, rereading: false });
      requestAnimationFrame(function () {
        if (following) {
          root.scrollTo(0, 0);
          $('lucru').focus({ preventScroll: true });
        } else {
          el.error.scrollIntoView({ block: 'center' });
        }
      });
    }

    facts.files.outputs.forEach(function (name) {
      var button = document.createElement('button');
      button.type = 'button';
      button.id = 'descarca-' + name;
      button.textContent = 'Descarcă ' + name;
      button.addEventListener('click', function () {
        var s = model.get().solution;
        if (s && s.answer.files[name] !== undefined) download(name, s.answer.files[name]);
      });
      buttons.appendChild(button);
    });
    model.watch(['net'], function (state, changed) {
      solveAhead();
      if (changed.net !== true || state.solution === null) return;
      model.set({ solution: null, position: START, mend: null, following: false, preparing: true,
        notice: state.rereading ? REREAD : CHANGED });
    });
    model.watch(['blocked'], function (state) {
      if (state.blocked) model.set({ solution: null, position: START, mend: null, following: false, preparing: true, notice: REFUSED });
      el.solve.disabled = state.blocked;
      el.input.disabled = state.blocked;
    });
    model.watch(['notice'], function (state) {
      el.note.textContent = state.notice;
      el.note.hidden = !state.notice;
    });
    model.watch(['solution'], function (state) {
      var s = state.solution;
      var stopped = s !== null && s.answer.end !== 'rezolvat';
      el.errorText.textContent = !stopped ? '' : s.answer.end === 'fisier' ? s.answer.console : (s.page && s.page.error) || '';
      el.meaning.textContent = stopped ? s.answer.meaning : '';
      el.error.hidden = !stopped;
      el.downloads.hidden = s === null;
      facts.files.outputs.forEach(function (name) {
        $('descarca-' + name).disabled = s === null || s.answer.files[name] === undefined;
      });
    });
    model.watch(['following', 'preparing'], function (state) {
      document.body.classList.toggle('urmareste', state.following);
      el.bar.hidden = !state.following;
      el.preparation.hidden = !state.preparing;
      el.showInput.setAttribute('aria-expanded', state.preparing ? 'true' : 'false');
      el.showInput.textContent = state.preparing ? 'Ascundeți intrarea și urmăriți cubul' : 'Schimbați cubul sau alegeți o pagină';
    });

    // Named by the core's facts, so shown once they are there.
    el.input.textContent = 'Descarcă ' + facts.files.input;
    el.input.hidden = false;
    el.input.addEventListener('click', function () {
      if (!model.get().blocked) download(facts.files.input, entry.bytes());
    });
    el.solve.addEventListener('click', solve);
    el.showInput.addEventListener('click', function () { model.set({ preparing: !model.get().preparing }); });
    return { solve: solve };
  }

  root.QaroSolveControl = { create: create };
})(this);

// The cube beside the explanation, drawn by the replay from the model: the
// solution's page loaded or taken away, the view turned to the face of the
// sub-step whose move comes next (before that move, never after), the piece
// of the sub-step shown where it stands now, its home lighter while it is
// elsewhere, and, after a stop, the faulty pieces marked. The
// replay's position and its own page loads come back into the model.
(function (root) {
  'use strict';

  function create(model, V, core) {
    var facts = model.facts;
    var pageName = facts.files.page;
    var faced = null;
    // Whether the replay holds the page of the model's solution.
    var loaded = false;

    model.watch(['solution'], function (state) {
      faced = null;
      var s = state.solution;
      if (s !== null && s.answer.files[pageName] !== undefined) {
        V.loadSolved(s.answer.files[pageName], s.page);
        loaded = true;
      } else if (loaded) {
        V.unload();
        loaded = false;
      }
    });
    // Before a solve the cube shows the net entered, as it is painted.
    model.watch(['solution', 'check'], function (state) {
      if (state.solution !== null || state.check === null) return;
      var columns = facts.net.columns;
      V.show(facts.stickers.map(function (s) {
        return state.check.codes.charAt((s[0] - 1) * columns + s[1] - 1);
      }).join(''));
    });
    model.watch(['picked'], function (state) {
      if (state.picked !== null && state.solution !== null) V.jumpTo(state.solution.walk.firstMove[state.picked]);
    });
    model.watch(['solution', 'position', 'picked', 'follow'], function (state) {
      var s = state.solution;
      if (s === null || s.walk.steps.length === 0) {
        V.highlight([]);
        V.markFaulty([]);
        return;
      }
      var p = state.position;
      var walk = s.walk;
      var step = walk.steps[root.QaroWalk.stepAt(walk, p.index, p.animating, state.picked, state.follow)];
      var ahead = walk.steps[root.QaroWalk.viewStep(walk, p.animating !== null ? p.animating : p.index)];
      if (ahead.focus && ahead.focus !== faced) V.face(ahead.focus);
      faced = ahead.focus || faced;
      var home = step.piece || [];
      var now = home.length > 0 && p.codes ? core.pieceCells(p.codes, step.name) : home;
      var at = {};
      now.forEach(function (rc) { at[rc[0] + ',' + rc[1]] = true; });
      V.highlight(now, home.filter(function (rc) { return !at[rc[0] + ',' + rc[1]]; }));
      V.markFaulty(s.answer.faulty || []);
    });

    V.watch(function (index, animating, codes) {
      var state = model.get();
      // The picked sub-step holds only while the cube stands at its first move.
      var picked = state.picked !== null && state.solution !== null && animating === null &&
        index === state.solution.walk.firstMove[state.picked] ? state.picked : null;
      model.set({ position: { index: index, animating: animating, codes: codes }, picked: picked });
    });
    // A page picked or dropped takes the place of any solution; one that
    // cannot be read has taken the cube away all the same, and its message
    // stands with the input, which comes back into sight with it.
    V.watchLoads(function (ok, fromSolve) {
      if (fromSolve) return;
      loaded = false;
      model.set({ solution: null, position: { index: 0, animating: null, codes: null }, picked: null, mend: null,
        following: ok, preparing: !ok });
    });
  }

  root.QaroCubeView = { create: create };
})(this);

// The sub-step beside the cube: its first sentence, the report's text with
// the move just made marked, the list of sub-steps (one picked jumps to its
// first move) and, for a screen reader, the move just made. Drawn from the
// solution and the position alone.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  var make = root.QaroMake;

  function create(model) {
    var turns = model.facts.turns;
    var walkOf = root.QaroWalk;
    var el = { explanation: $('explicatie'), title: $('pas-titlu'), text: $('pas-text'), steps: $('pasi'), announce: $('anunt') };
    var lastStep = -1;

    function listSteps(walk) {
      el.steps.textContent = '';
      walk.steps.forEach(function (step, k) {
        var item = make('li');
        var button = make('button', 'pas', step.name + (step.heading ? ' –' + step.heading.replace(/^\s*\S+:/, '') : ''));
        button.type = 'button';
        button.setAttribute('data-pas', step.name);
        button.addEventListener('click', function () { model.set({ picked: k }); });
        item.appendChild(button);
        el.steps.appendChild(item);
      });
    }

    // The marked move stays in sight inside the sub-step's text; the text
    // opens at its top for a new sub-step. Read in the next frame, so that
    // no change waits for a layout.
    var scrollPending = null;
    function scrollText(newStep) {
      if (scrollPending !== null) {
        scrollPending = scrollPending || newStep;
        return;
      }
      scrollPending = newStep;
      requestAnimationFrame(function () {
        var marked = el.text.querySelector('.marcata');
        if (marked) {
          // A line above the marked one stays in sight, and the box starts
          // at a line's top, so that no line shows cut in half.
          var style = getComputedStyle(el.text);
          var line = parseFloat(style.lineHeight);
          var top = parseFloat(style.paddingTop);
          var k = Math.round((marked.offsetTop - top) / line);
          el.text.scrollTop = k > 1 ? top + (k - 1) * line : 0;
        }
        else if (scrollPending) el.text.scrollTop = 0;
        scrollPending = null;
      });
    }

    function drawText(walk, k, marked) {
      var step = walk.steps[k];
      el.title.textContent = walkOf.heading(step);
      el.text.textContent = '';
      var at = 0;
      step.moves.forEach(function (move, i) {
        var global = walk.firstMove[k] + i;
        el.text.appendChild(document.createTextNode(step.text.slice(at, move[1])));
        var turn = turns[move[0]];
        var span = make('span', 'mutare-text' + (global === marked ? ' marcata' : ''), turn.notation);
        span.setAttribute('data-mutare', String(global + 1));
        el.text.appendChild(span);
        at = move[1] + turn.report.length;
      });
      el.text.appendChild(document.createTextNode(step.text.slice(at)));
      scrollText(k !== lastStep);
      var buttons = el.steps.querySelectorAll('button');
      for (var b = 0; b < buttons.length; b++) {
        buttons[b].classList.toggle('activ', b === k);
        if (b === k) buttons[b].setAttribute('aria-current', 'step');
        else buttons[b].removeAttribute('aria-current');
      }
      lastStep = k;
    }

    function announce(walk, p, k) {
      if (p.animating !== null) return;
      var text = 'Mutarea ' + p.index + ' din ' + walk.moveStep.length;
      var last = walkOf.nextMove(walk, p.index - 1);
      if (last) text += ': ' + turns[last.token].notation;
      el.announce.textContent = text + '. ' + walkOf.heading(walk.steps[k]);
    }

    model.watch(['solution'], function (state) {
      var s = state.solution;
      lastStep = -1;
      el.explanation.hidden = s === null || s.walk.steps.length === 0;
      listSteps(s === null ? { steps: [] } : s.walk);
      el.title.textContent = '';
      el.text.textContent = '';
      // What was said of a solution goes with it.
      el.announce.textContent = '';
    });
    model.watch(['solution', 'position', 'picked', 'follow'], function (state) {
      var s = state.solution;
      if (s === null || s.walk.steps.length === 0) return;
      var p = state.position;
      var k = walkOf.stepAt(s.walk, p.index, p.animating, state.picked, state.follow);
      // Following, the move marked is the one the card asks for.
      var marked = p.animating !== null ? p.animating : state.follow && p.index < s.walk.moveStep.length ? p.index : p.index - 1;
      drawText(s.walk, k, marked);
      announce(s.walk, p, k);
    });
  }

  root.QaroStepView = { create: create };
})(this);

// The follow card, for a person with a real cube in hand: the move to make
// next, large, in notation and in words, under its sub-step's sentence; how
// to hold the cube (before the first move, when the view turns, and on
// demand); the turns that mend a slip while there are some. Advanced by a
// tap, a swipe, Space and the keys a presenter remote or a pedal sends.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  // The move the card asks for at a state: a turn of a mend while one
  // lasts, else the solution's next move; null at the end.
  function askedAt(state) {
    var s = state.solution;
    var p = state.position;
    if (state.mend) return { token: state.mend.turns[state.mend.at], mend: true, step: null };
    var next = root.QaroWalk.nextMove(s.walk, p.animating !== null ? p.animating : p.index);
    return next ? { token: next.token, mend: false, step: next.step } : null;
  }

  // cube: the replay's next, back and jumpTo.
  function create(model, cube) {
    var facts = model.facts;
    var walkOf = root.QaroWalk;
    var el = {
      mode: $('mod-urmarire'), card: $('urmarire'), holding: $('tinere'), turned: $('vedere-intoarsa'),
      sentence: $('urmarire-fraza'), move: $('urmarire-mutare'), notation: $('urmarire-notatie'),
      words: $('urmarire-cuvinte'), ask: $('cum-tin'), mendLine: $('indreptare-fraza'), stood: $('stau-deja')
    };

    function focusStep(walk, index) {
      var k = walkOf.viewStep(walk, index);
      return walk.steps[k] ? walk.steps[k].focus : null;
    }

    function draw(state) {
      var s = state.solution;
      el.card.hidden = !state.follow || s === null || s.walk.steps.length === 0;
      document.body.classList.toggle('cu-cartonas', !el.card.hidden);
      if (el.card.hidden) return;
      var p = state.position;
      var index = p.animating !== null ? p.animating : p.index;
      // The view turns before the move that needs it: said at that move.
      var turned = index > 0 && !state.mend && focusStep(s.walk, index) !== focusStep(s.walk, index - 1);
      el.turned.textContent = turned ? s.answer.hold : '';
      el.turned.hidden = !turned;
      // How to hold the cube in hand, in the colours of its centres as entered.
      el.holding.textContent = s.answer.hold_start;
      el.holding.hidden = !(index === 0 || state.holdAsked) || !s.answer.hold_start;
      el.ask.setAttribute('aria-expanded', state.holdAsked ? 'true' : 'false');
      el.stood.textContent = s.resumed && s.resumed.length && index === 0
        ? 'Stau deja la locul lor: ' + s.resumed.join(', ') + '.' : '';
      el.stood.hidden = !el.stood.textContent;
      el.mendLine.textContent = state.mend ? state.mend.why : '';
      el.mendLine.hidden = !state.mend;
      var asked = askedAt(state);
      if (!asked) {
        el.sentence.textContent = 'Gata: toate mutările au fost făcute.';
        el.notation.textContent = '';
        // The button keeps a name for those who hear the page.
        el.words.textContent = 'Nicio mutare rămasă';
        el.move.disabled = true;
        return;
      }
      var turn = facts.turns[asked.token];
      el.sentence.textContent = asked.mend ? 'Îndreptare ' + (state.mend.at + 1) + ' din ' + state.mend.turns.length
        : walkOf.heading(s.walk.steps[asked.step]);
      el.notation.textContent = turn.notation;
      el.words.textContent = turn.words;
      el.move.disabled = false;
    }

    function next() {
      var state = model.get();
      if (state.mend) {
        var at = state.mend.at + 1;
        model.set({ mend: at < state.mend.turns.length ? { turns: state.mend.turns, at: at, why: state.mend.why } : null });
        return;
      }
      if (askedAt(state)) cube.next();
    }

    function back() {
      var state = model.get();
      if (state.mend) {
        var at = state.mend.at - 1;
        model.set({ mend: at >= 0 ? { turns: state.mend.turns, at: at, why: state.mend.why } : null });
        return;
      }
      if (state.position.animating === null && state.position.index > 0) cube.jumpTo(state.position.index - 1);
    }

    var FORWARD = { ' ': true, PageDown: true, ArrowRight: true, Enter: true };
    var BACKWARD = { PageUp: true, ArrowLeft: true };

    function typing(target) {
      if (!target || !target.tagName) return false;
      if (target.tagName === 'TEXTAREA' || target.tagName === 'SELECT' || target.isContentEditable) return true;
      return target.tagName === 'INPUT' && !/^(checkbox|radio|button)$/.test(target.type);
    }

    function onKey(e) {
      if (el.card.hidden || e.ctrlKey || e.metaKey || e.altKey || typing(e.target)) return;
      var target = e.target && e.target.closest ? e.target : null;
      var arrow = e.key === 'ArrowRight' || e.key === 'ArrowLeft';
      // The cube's view and the lists keep their own arrow keys; a button
      // keeps Enter, for its own click.
      if (arrow && target && target.closest('#scena, [data-roving]')) return;
      if (e.key === 'Enter' && target && target.closest('button, a, label')) return;
      if (FORWARD[e.key]) {
        e.preventDefault();
        next();
      } else if (BACKWARD[e.key]) {
        e.preventDefault();
        back();
      }
    }

    model.watch(['solution', 'position', 'follow', 'mend', 'holdAsked'], draw);
    el.mode.addEventListener('change', function () {
      model.set({ follow: el.mode.checked });
      if (el.mode.checked) el.move.focus({ preventScroll: true });
    });
    model.watch(['follow'], function (state) { el.mode.checked = state.follow; });
    // The move's click is the move done; Space on it comes through the
    // keys above, whose default (the button's click) is prevented.
    el.move.addEventListener('click', next);
    el.ask.addEventListener('click', function () { model.set({ holdAsked: !model.get().holdAsked }); });
    document.addEventListener('keydown', onKey);

    // A swipe to the left on the card is the next move.
    var from = null;
    el.card.addEventListener('touchstart', function (e) {
      from = e.touches.length === 1 ? { x: e.touches[0].clientX, y: e.touches[0].clientY } : null;
    }, { passive: true });
    el.card.addEventListener('touchend', function (e) {
      if (!from || !e.changedTouches.length) return;
      var dx = e.changedTouches[0].clientX - from.x;
      var dy = e.changedTouches[0].clientY - from.y;
      from = null;
      if (dx < -40 && Math.abs(dy) < Math.abs(dx)) next();
    });

    return { asked: function () { return askedAt(model.get()); }, next: next, back: back };
  }

  root.QaroFollowCard = { create: create };
})(this);

// "Am greșit o mutare": the page cannot see the real cube, so it asks what
// happened. A turn made instead of the one asked (the asked move's other
// sense first), the move before skipped or made twice: the card then gives
// the turns that mend it and goes on. Not known: the cube is read again,
// painted or scanned as it now is, and solved from there.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  // The turns that put the cube back where the solution expects it before
  // the asked move: the wrong turn undone, the skipped move made, the
  // doubled one undone.
  function mendOf(facts, slip) {
    return slip.kind === 'skipped' ? [slip.token] : [facts.inverse[slip.token]];
  }

  function create(model, follow) {
    var facts = model.facts;
    var el = { open: $('am-gresit'), panel: $('indreptare'), turns: $('indreptare-mutari'), before: $('indreptare-inainte'),
      question: $('indreptare-intrebare'), reread: $('citesc-din-nou') };

    function button(text, onClick) {
      var b = document.createElement('button');
      b.type = 'button';
      b.textContent = text;
      b.addEventListener('click', onClick);
      return b;
    }

    // The picker closes; the keys and the focus go back to the move.
    function choose(slip, why) {
      model.set({ mend: { turns: mendOf(facts, slip), at: 0, why: why }, slipAsked: false });
      $('urmarire-mutare').focus({ preventScroll: true });
    }

    function fill(state) {
      var asked = follow.asked();
      el.turns.textContent = '';
      el.before.textContent = '';
      if (!asked || asked.mend) return;
      var notation = facts.turns[asked.token].notation;
      el.question.textContent = 'Ce mutare ați făcut în loc de ' + notation + '?';
      var order = [facts.inverse[asked.token]].concat(Object.keys(facts.turns).filter(function (t) {
        return t !== asked.token && t !== facts.inverse[asked.token];
      }));
      order.forEach(function (token) {
        var turn = facts.turns[token];
        var b = button(turn.notation, function () {
          choose({ kind: 'instead', token: token }, 'Ați făcut ' + turn.notation + ' în loc de ' + notation +
            ': întâi desfaceți-o, apoi faceți ' + notation + '.');
        });
        b.setAttribute('aria-label', turn.notation + ': ' + turn.words);
        b.setAttribute('data-mutare', token);
        el.turns.appendChild(b);
      });
      var p = state.position;
      var last = p.index > 0 ? root.QaroWalk.nextMove(state.solution.walk, p.index - 1) : null;
      if (!last) return;
      var before = facts.turns[last.token].notation;
      el.before.appendChild(button('Am sărit mutarea de dinainte (' + before + ')', function () {
        choose({ kind: 'skipped', token: last.token }, 'Faceți acum mutarea sărită, ' + before + ', apoi ' + notation + '.');
      }));
      el.before.lastChild.setAttribute('data-greseala', 'sarita');
      el.before.appendChild(button('Am făcut de două ori mutarea de dinainte (' + before + ')', function () {
        choose({ kind: 'doubled', token: last.token }, 'Desfaceți mutarea făcută în plus, apoi faceți ' + notation + '.');
      }));
      el.before.lastChild.setAttribute('data-greseala', 'dubla');
    }

    model.watch(['slipAsked', 'solution', 'position', 'mend', 'follow'], function (state) {
      var open = state.slipAsked && state.follow && state.solution !== null && !state.mend;
      el.panel.hidden = !open;
      el.open.setAttribute('aria-expanded', open ? 'true' : 'false');
      el.open.hidden = !state.follow || state.solution === null || !follow.asked();
      if (open) fill(state);
    });
    el.open.addEventListener('click', function () { model.set({ slipAsked: !model.get().slipAsked }); });
    // The cube as it is now, entered again: the next solve goes on from it.
    el.reread.addEventListener('click', function () {
      model.set({ slipAsked: false, rereading: true, preparing: true, notice: 'Introduceți cubul așa cum îl aveți acum în mână, ' +
        'ținut ca până acum (pictați-l sau scanați-l), apoi apăsați „Rezolvă”.' });
      $('pregatire').scrollIntoView({ block: 'start' });
    });
  }

  root.QaroFollowMend = { create: create, mendOf: mendOf };
})(this);

// Reading aloud while following: each move in its words and, at a new
// sub-step, its sentence first, by a Romanian voice of the device (its
// language starting with "ro"; the page never asks the network for one).
// Where there is none the page says so once and the option stays off.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function romanian(synth) {
    return synth.getVoices().filter(function (v) { return /^ro/i.test(v.lang) && v.localService !== false; })[0] || null;
  }

  function create(model, follow) {
    var facts = model.facts;
    var box = $('voce');
    var note = $('voce-nota');
    var synth = root.speechSynthesis || null;
    var voice = null;
    var said = { step: null, token: null, at: null };

    function say(text) {
      var u = new root.SpeechSynthesisUtterance(text);
      u.voice = voice;
      u.lang = voice.lang;
      synth.speak(u);
    }

    function refuse() {
      box.checked = false;
      model.set({ speech: false });
      if (!note.hidden) return;
      note.textContent = 'Acest browser nu are o voce în limba română: mutările nu pot fi citite cu voce tare.';
      note.hidden = false;
    }

    // Voices may come a moment after the page opens.
    function turnOn() {
      voice = synth ? romanian(synth) : null;
      if (voice) {
        model.set({ speech: true });
        return;
      }
      if (!synth) return refuse();
      synth.addEventListener('voiceschanged', function once() {
        synth.removeEventListener('voiceschanged', once);
        voice = romanian(synth);
        if (voice && box.checked) model.set({ speech: true });
        else refuse();
      });
      if (synth.getVoices().length > 0) refuse();
    }

    box.addEventListener('change', function () {
      if (box.checked) turnOn();
      else model.set({ speech: false });
    });

    model.watch(['speech', 'follow', 'solution', 'position', 'mend'], function (state) {
      if (!state.speech || !state.follow || state.solution === null || state.position.animating !== null) return;
      var asked = follow.asked();
      var where = state.position.index + ':' + (state.mend ? state.mend.at : '');
      if (!asked || (said.at === where && said.token === asked.token)) return;
      synth.cancel();
      if (asked.step !== null && asked.step !== said.step) say(root.QaroWalk.heading(state.solution.walk.steps[asked.step]));
      if (asked.mend && state.mend.at === 0) say(state.mend.why);
      say(facts.turns[asked.token].words);
      said = { step: asked.step !== null ? asked.step : said.step, token: asked.token, at: where };
    });
    model.watch(['solution'], function () { said = { step: null, token: null, at: null }; });
  }

  root.QaroFollowVoice = { create: create };
})(this);

// Progress that survives a closed tab or a phone gone to sleep: while a
// solution is followed, the net and the move reached are kept in the
// browser's storage, and offered back when the page opens again. A value
// that is damaged or not this page's is passed over without a word.
(function (root) {
  'use strict';

  var KEY = 'qaro.urmarire';

  function $(id) { return document.getElementById(id); }

  function storage() {
    try {
      return root.localStorage;
    } catch (e) {
      return null;
    }
  }

  // The kept progress, or null: {net (rows of size), move (from 1)}.
  function read(size) {
    var store = storage();
    var text = null;
    try {
      text = store ? store.getItem(KEY) : null;
    } catch (e) {
      return null;
    }
    if (typeof text !== 'string') return null;
    var value;
    try {
      value = JSON.parse(text);
    } catch (e) {
      return null;
    }
    if (!value || typeof value !== 'object' || typeof value.net !== 'string' || typeof value.move !== 'number') return null;
    if (value.net.length !== size.rows * size.columns || /[^\x00-\xff]/.test(value.net)) return null;
    if (!(value.move >= 1 && Math.floor(value.move) === value.move)) return null;
    return { net: value.net, move: value.move };
  }

  function write(value) {
    var store = storage();
    try {
      if (value === null) store.removeItem(KEY);
      else store.setItem(KEY, JSON.stringify(value));
    } catch (e) {
      // A full or refused storage loses only the offer to go on.
    }
  }

  // solve: the solve controller's solve; cube: the replay's jumpTo.
  function create(model, entry, solve, cube) {
    var offer = $('continuare');
    var kept = read(model.facts.net);

    model.watch(['solution', 'position', 'follow'], function (state) {
      var s = state.solution;
      var p = state.position;
      if (offer.hidden === false) return;
      // A cube changed or a page picked: nothing of the old one to go on with.
      if (s === null) write(null);
      if (s === null || !state.follow || p.animating !== null) return;
      if (p.index >= s.walk.moveStep.length) write(null);
      else if (p.index > 0) write({ net: state.net, move: p.index });
    });

    if (kept === null) return;
    $('continuare-text').textContent = 'Continuați de la mutarea ' + kept.move + '?';
    offer.hidden = false;
    $('continuare-da').addEventListener('click', function () {
      offer.hidden = true;
      entry.put(kept.net, 'progress');
      model.set({ follow: true });
      solve();
      var s = model.get().solution;
      if (s !== null && kept.move <= s.walk.moveStep.length) cube.jumpTo(kept.move);
    });
    $('continuare-nu').addEventListener('click', function () {
      offer.hidden = true;
      write(null);
    });
  }

  root.QaroFollowProgress = { create: create, KEY: KEY };
})(this);

// "Verifică fața": at the end of a sub-step the card can ask for a photo of
// the face it worked (the camera on a phone, or a picture from the disk),
// filling the picture, and compares the scanner's reading of its nine
// stickers with what the page expects there. The reading is the scanner's
// live guess, without the light corrected, so a difference is said as one
// that seems to be, with the way back of "Am greșit o mutare".
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function create(model, core) {
    var facts = model.facts;
    var el = { holder: $('verifica'), input: $('verifica-foto'), result: $('verifica-rezultat') };

    // The sub-step that ends at the position, or null.
    function endedStep(state) {
      var s = state.solution;
      var p = state.position;
      if (s === null || state.mend || p.animating !== null || p.index === 0) return null;
      var walk = s.walk;
      var k = walk.moveStep[p.index - 1];
      return p.index === walk.moveStep.length || walk.moveStep[p.index] !== k ? walk.steps[k] : null;
    }

    // The pos indices of a face's nine stickers, in the order the net draws
    // them (row by row), which is the order of a picture of that face.
    function faceStickers(face) {
      var centre = facts.stickers[facts.centres[face]];
      var axis = centre[5];
      var list = [];
      facts.stickers.forEach(function (s, n) { if (s[5] === axis && s[2 + axis] === centre[2 + axis]) list.push(n); });
      return list.sort(function (a, b) {
        return facts.stickers[a][0] - facts.stickers[b][0] || facts.stickers[a][1] - facts.stickers[b][1];
      });
    }

    function letterOf(code) {
      var p = facts.palette.filter(function (c) { return c.code === code; })[0];
      return p ? p.letter : '';
    }

    function wordOfLetter(letter) {
      var p = facts.palette.filter(function (c) { return c.letter === letter; })[0];
      return p ? p.word : facts.no_colour.word;
    }

    function say(text) {
      el.result.textContent = text;
      el.result.hidden = !text;
    }

    function compare(rgba, side, step, codes) {
      var read = core.scanReadFace(rgba, side, side);
      if (!read.ok) return say('Fotografia nu a putut fi citită.');
      var cells = faceStickers(step.focus);
      var differ = [];
      cells.forEach(function (n, i) {
        var want = letterOf(codes.charAt(n));
        var seen = read.letters.charAt(i);
        if (seen !== want) {
          differ.push('rândul ' + (Math.floor(i / 3) + 1) + ', coloana ' + (i % 3 + 1) + ' (trebuie ' + wordOfLetter(want) +
            ', pare ' + wordOfLetter(seen) + ')');
        }
      });
      if (!differ.length) return say('Totul e bine: fața arată cum trebuie.');
      say('Pătrățele care par să difere: ' + differ.join('; ') + '. Dacă fața chiar diferă, „Am greșit o mutare” arată calea înapoi.');
      model.set({ slipAsked: true });
    }

    function read(file) {
      var state = model.get();
      var step = endedStep(state);
      if (!file || !step) return;
      var codes = state.position.codes;
      root.createImageBitmap(file).then(function (bitmap) {
        // The face fills the picture: its middle square is read.
        var side = Math.min(bitmap.width, bitmap.height);
        var canvas = document.createElement('canvas');
        canvas.width = canvas.height = Math.min(side, 512);
        var context = canvas.getContext('2d', { willReadFrequently: true });
        context.drawImage(bitmap, (bitmap.width - side) / 2, (bitmap.height - side) / 2, side, side, 0, 0, canvas.width, canvas.height);
        compare(context.getImageData(0, 0, canvas.width, canvas.height).data, canvas.width, step, codes);
      }, function () {
        say('Fotografia nu a putut fi citită.');
      });
    }

    model.watch(['solution', 'position', 'mend', 'follow'], function (state) {
      var step = state.follow ? endedStep(state) : null;
      el.holder.hidden = !step || !step.focus;
      say('');
    });
    el.input.addEventListener('change', function (e) {
      read(e.target.files[0]);
      e.target.value = '';
    });
  }

  root.QaroFollowCheck = { create: create };
})(this);

// The four ways to enter a cube, as one compact choice on the first screen:
// scan, paint, scramble, file or link. Each way opens its panel in place,
// under the choice, and closes it again; a panel with news opens its way.
(function (root) {
  'use strict';

  function attach(holder) {
    var ways = Array.prototype.slice.call(holder.querySelectorAll('button[aria-controls]'));
    function panels(way) {
      return way.getAttribute('aria-controls').split(' ').map(function (id) { return document.getElementById(id); });
    }
    function show(way, open) {
      way.setAttribute('aria-expanded', open ? 'true' : 'false');
      panels(way).forEach(function (panel) { panel.hidden = !open; });
    }
    ways.forEach(function (way) {
      show(way, false);
      way.addEventListener('click', function () { show(way, way.getAttribute('aria-expanded') !== 'true'); });
    });
    // A panel that has something to say opens its way, so that what it
    // says is seen even when it came by another road (a file dropped on
    // the page while the way was closed).
    return {
      reveal: function (panel) {
        ways.forEach(function (way) { if (panels(way).indexOf(panel) >= 0) show(way, true); });
      }
    };
  }

  root.QaroEntryChoice = { attach: attach };
})(this);

// A list of buttons as one Tab stop: the arrow keys, Home and End move
// between its buttons, and Tab comes back to the one last focused (the
// first, once the list is made again, which it may be at any time).
(function (root) {
  'use strict';

  var KEYS = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };

  function attach(list) {
    list.setAttribute('data-roving', '');

    function buttons() { return Array.prototype.slice.call(list.querySelectorAll('button')); }

    // One stop: the button focused last while it stands, else the first.
    var last = null;
    function settle(chosen) {
      var all = buttons();
      if (chosen) last = chosen;
      if (all.indexOf(last) < 0) last = all[0] || null;
      all.forEach(function (b) { b.tabIndex = b === last ? 0 : -1; });
    }

    list.addEventListener('focusin', function (e) {
      if (e.target.tagName === 'BUTTON') settle(e.target);
    });
    list.addEventListener('keydown', function (e) {
      var all = buttons();
      var at = all.indexOf(e.target);
      if (at < 0) return;
      var to = KEYS[e.key] !== undefined ? at + KEYS[e.key] : e.key === 'Home' ? 0 : e.key === 'End' ? all.length - 1 : null;
      if (to === null) return;
      e.preventDefault();
      all[Math.max(0, Math.min(all.length - 1, to))].focus();
    });
    new root.MutationObserver(function () { settle(null); }).observe(list, { childList: true });
    settle(null);
  }

  root.QaroRovingList = { attach: attach };
})(this);

// The scanner of a real cube: six faces read through the camera or from six
// photographs, in the fixed order F, R, B, L, U, D, and handed to the net
// editor. The page only copies the guide square of each picture out and
// draws; averaging it down, reading the nine colours, deciding the 54
// stickers together and finding a face taken turned are the core's.
(function (root) {
  'use strict';

  // The scan order's face letters, as the core gives them.
  var ORDER = null;
  // The guide is a square in the middle of the picture, this share of its
  // shorter side: big enough for the stickers' middles, small enough that a
  // face held at arm's length fills it.
  var GUIDE = 0.6;
  // A face is taken by itself once its nine colours have held this long; one
  // held still at least BRIEF_MS and then moved away before is told it was
  // too short.
  var STEADY_MS = 500;
  var BRIEF_MS = 200;
  // How far a colour channel may drift and still count as the same view:
  // above the sensor's noise, below a hand moving the cube.
  var STEADY_DRIFT = 24;
  var MOVE_STEP = 0.02;
  var SCALE_STEP = 1.05;

  // What to do before each face, in the scan order.
  var MOVES = [
    'Țineți cubul cu fața pe care o alegeți ca față (F) spre cameră și fața de sus (U) în sus. Se fotografiază F.',
    'Rotiți tot cubul un sfert de tură spre stânga, ca fața din dreapta să vină spre cameră; U rămâne sus. Se fotografiază R.',
    'Rotiți din nou tot cubul un sfert de tură spre stânga; U rămâne sus. Se fotografiază B, fața din spate.',
    'Încă un sfert de tură spre stânga; U rămâne sus. Se fotografiază L, fața din stânga.',
    'Întoarceți cubul cu F spre cameră, apoi aplecați partea de sus spre cameră, ca U să fie spre ea, cu F în partea de jos a imaginii. Se fotografiază U.',
    'Din nou cu F spre cameră, aplecați partea de jos spre cameră, ca D să fie spre ea, cu F în partea de sus a imaginii. Se fotografiază D.'
  ];
  // The core's words for a face not taken and the faces' names (see
  // scanWords).
  var words = null;
  var CAMERA_REFUSED = 'Camera nu a fost permisă. Dați voie paginii să folosească camera din setările browserului sau citiți cubul „Din fotografii”.';
  var CAMERA_MISSING = 'Nu s-a găsit nicio cameră. Citiți cubul „Din fotografii”.';
  var CAMERA_UNAVAILABLE = 'Camera nu poate fi folosită în acest browser. Citiți cubul „Din fotografii”.';
  var CAMERA_BUSY = 'Camera nu a putut porni (poate o folosește alt program). Încercați din nou sau citiți cubul „Din fotografii”.';

  var core = null;
  var editor = null;
  var el = {};
  // The six faces read so far, in the scan order: {colours, photo}.
  var faces = [];
  var source = null;

  var make = root.QaroMake;

  function rgb(c) { return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')'; }


  // ---- reading a picture --------------------------------------------------

  // The core averages the square down to the small picture it reads; the
  // page hands it the bytes as the browser copies them out, kept from frame
  // to frame (a camera's frames come thirty times a second, and memory
  // handed out for each would be gathered again while a face is held).
  // layout: how the bytes make colours (RGB or a video standard's luma and
  // colour differences), whether luma spans all 256 levels, and per plane
  // its first byte, the bytes between samples and rows, and its side.
  var RGB = 0;
  var MATRICES = { bt709: 2, 'bt2020-ncl': 3 };
  var BT601 = 1;

  function rgbaLayout(side) {
    return [RGB, 1, 0, 4, side * 4, side, 1, 4, side * 4, side, 2, 4, side * 4, side];
  }

  function readSquare(bytes, layout) {
    return core.scanReadFrame(bytes, layout);
  }

  var cropper = null;
  // A canvas's square is drawn at most this big: a photograph's guide may
  // cover thousands of pixels, of which a few hundred a side are plenty.
  var CANVAS_SIDE = 384;

  // The square (x, y, side in the picture's pixels) drawn on a canvas and
  // read.
  function readByCanvas(picture, x, y, side) {
    var size = Math.max(1, Math.min(Math.round(side), CANVAS_SIDE));
    if (!cropper) cropper = make('canvas').getContext('2d', { willReadFrequently: true });
    if (cropper.canvas.width !== size) {
      cropper.canvas.width = size;
      cropper.canvas.height = size;
    }
    cropper.drawImage(picture, x, y, side, side, 0, 0, size, size);
    return readSquare(cropper.getImageData(0, 0, size, size).data, rgbaLayout(size));
  }

  // Whether the browser copies a part of a camera frame out; the canvas
  // converts the whole frame first and costs several times more. The frame
  // is copied as the camera gives it (luma, and the colour differences at
  // half the side: a third of the bytes of RGBA, and no pixel converted),
  // or as RGBA in the forms the core does not read.
  var frameCopies = typeof VideoFrame === 'function';
  var frameBytes = new Uint8Array(0);

  // Per form, where luma and the two colour differences lie: [plane of
  // the copy, bytes between samples, first byte within the plane].
  var YUV_PLANES = {
    I420: [[0, 1, 0], [1, 1, 0], [2, 1, 0]],
    I420A: [[0, 1, 0], [1, 1, 0], [2, 1, 0]],
    NV12: [[0, 1, 0], [1, 2, 0], [1, 2, 1]]
  };

  function yuvLayout(frame, copied, side) {
    var space = frame.colorSpace;
    var layout = [MATRICES[space.matrix] || BT601, space.fullRange === true ? 1 : 0];
    YUV_PLANES[frame.format].forEach(function (plane, c) {
      var at = copied[plane[0]];
      layout.push(at.offset + plane[2], plane[1], at.stride, c === 0 ? side : side / 2);
    });
    return layout;
  }

  // The guide square of the camera's frame now, read.
  function readFrame(video) {
    if (!frameCopies) {
      var g = centredGuide(video.videoWidth, video.videoHeight);
      return Promise.resolve(readByCanvas(video, g.x, g.y, g.side));
    }
    var frame = new VideoFrame(video);
    var seen = frame.visibleRect;
    var guide = centredGuide(seen.width, seen.height);
    // Even corners and side, as the frame's colour planes are halved.
    var side = Math.floor(guide.side / 2) * 2;
    var rect = { x: seen.x + Math.floor(guide.x / 2) * 2, y: seen.y + Math.floor(guide.y / 2) * 2, width: side, height: side };
    var yuv = YUV_PLANES[frame.format] !== undefined;
    var options = yuv ? { rect: rect } : { rect: rect, format: 'RGBA' };
    var size = frame.allocationSize(options);
    if (frameBytes.length < size) frameBytes = new Uint8Array(size);
    var bytes = frameBytes.subarray(0, size);
    return frame.copyTo(bytes, options).then(function (copied) {
      var layout = yuv ? yuvLayout(frame, copied, side) : rgbaLayout(side);
      frame.close();
      return readSquare(bytes, layout);
    }, function () {
      frame.close();
      frameCopies = false;
      return readFrame(video);
    });
  }

  function centredGuide(width, height) {
    var side = Math.min(width, height) * GUIDE;
    return { x: (width - side) / 2, y: (height - side) / 2, side: side };
  }

  // The colours as the camera gives them: the live letters are a guess
  // without the light corrected (red looks orange under a warm bulb), so
  // they are not shown; the six centres settle the colours at the end.
  function showLive(holder, read) {
    var cells = holder.children;
    for (var i = 0; i < 9; i++) cells[i].style.backgroundColor = read ? rgb(read.colours[i]) : '';
  }

  function nineCells(holder) {
    holder.textContent = '';
    for (var i = 0; i < 9; i++) holder.appendChild(make('span', 'patratel'));
  }

  // ---- the six faces ------------------------------------------------------

  function begin(kind) {
    stopCamera();
    closePhotos();
    faces = [];
    source = kind;
    el.panel.hidden = false;
    el.panel.setAttribute('data-sursa', kind);
    el.result.hidden = true;
    el.fix.hidden = true;
    showProgress();
    el.panel.scrollIntoView({ block: 'start' });
  }

  // The colours of the faces taken, three bytes a sticker.
  function takenBytes() {
    var bytes = new Uint8Array(faces.length * 27);
    faces.forEach(function (f, i) {
      f.colours.forEach(function (c, k) { bytes.set(c, (i * 9 + k) * 3); });
    });
    return bytes;
  }

  // The core's judgement of the face seen: {take, face, text}.
  function judge(read) {
    var seen = new Uint8Array(27);
    read.colours.forEach(function (c, k) { seen.set(c, k * 3); });
    return core.scanJudgeFace(takenBytes(), seen);
  }

  // What the page tells of a face it did not take; the move to make stays
  // below it, as the face is still the one to take.
  function tell(text) {
    el.duplicate.textContent = text ? text + ' ' + MOVES[faces.length] : '';
    el.duplicate.hidden = !text;
  }

  // The photograph a face was read from stays with it, so that "Refă fața"
  // can show it again with its guide.
  function take(read, fromPhoto) {
    if (faces.length === ORDER.length) return;
    faces.push({ colours: read.colours, photo: fromPhoto || null });
    showProgress();
    if (faces.length === ORDER.length) finish();
  }

  function redo() {
    if (faces.length === 0) return;
    var last = faces.pop();
    el.result.hidden = true;
    el.fix.hidden = true;
    showProgress();
    if (source === 'camera' && !stream) startCamera();
    if (source !== 'fotografii') return;
    if (photo) shelved.unshift({ photo: photo });
    shelved.unshift({ photo: last.photo });
    showNextPhoto();
  }

  function showProgress() {
    var next = faces.length;
    el.panel.setAttribute('data-fete', String(next));
    el.faces.textContent = '';
    ORDER.forEach(function (face, i) {
      var item = make('li', i < next ? 'luata' : i === next ? 'urmatoarea' : '');
      item.setAttribute('data-fata', face);
      var grid = make('span', 'noua');
      nineCells(grid);
      if (i < next) showLive(grid, faces[i]);
      item.appendChild(grid);
      var name = make('span', 'nume-fata');
      name.textContent = face;
      item.appendChild(name);
      el.faces.appendChild(item);
    });
    el.move.textContent = next < ORDER.length ? MOVES[next] : 'Toate cele șase fețe au fost citite.';
    el.picture.setAttribute('data-pas', next < ORDER.length ? ORDER[next] : '');
    el.take.disabled = next === ORDER.length;
    el.redo.disabled = next === 0;
    tell('');
  }

  // The 54 colours decided together; the net goes into the editor, and the
  // stickers to check (those the core is unsure of and those a fix would
  // change) are outlined and brought into view.
  function finish() {
    stopCamera();
    el.photoView.hidden = true;
    var decided = core.scanClassify(takenBytes());
    scanned = { net: decided.net, cells: decided.cells, doubtful: decided.doubtful };
    offerFix(decided.fix);
    var unsure = ringed();
    editor.putNet(decided.net, unsure);
    el.result.hidden = false;
    el.resultText.textContent = unsure.length === 0
      ? 'Cubul citit este în desfășurată. Verificați-l și apăsați „Rezolvă”.'
      : 'Cubul citit este în desfășurată. ' + unsure.length + (unsure.length === 1 ? ' pătrățel este încercuit' : ' pătrățele sunt încercuite') +
        ': programul nu este sigur de culoare. Alegeți culoarea potrivită în paletă și apăsați pătrățelul.';
    bringDoubtsIntoView();
  }

  // The first outlined sticker of the net, or the result when none is.
  function bringDoubtsIntoView() {
    var first = document.querySelector('.nesigur');
    el.result.scrollIntoView({ block: 'nearest' });
    if (first) first.scrollIntoView({ block: 'nearest' });
  }

  // ---- a face taken turned, two centres read in each other's colour -----

  var scanned = null;
  var fixing = null;

  function offerFix(fix) {
    fixing = fix;
    el.fix.hidden = fix.net === '';
    el.fixText.textContent = fix.offer;
    el.fixButton.textContent = fix.button;
  }

  // The cells to check: those the core is unsure of, and those the fix
  // offered would change.
  function ringed() {
    var cells = scanned.doubtful.map(function (i) { return scanned.cells[i]; });
    var seen = {};
    cells.forEach(function (c) { seen[c.join(',')] = true; });
    fixing.cells.forEach(function (c) { if (!seen[c.join(',')]) cells.push(c); });
    return cells;
  }

  // The net as the core fixed it; a doubtful sticker of a face moved or
  // turned moves with it (a picture put in another face's place keeps its
  // place in the picture; turned clockwise, the sticker in row r, column c
  // of the picture goes to row c, column 2 - r), one of a centre swapped
  // stays.
  function applyFix() {
    if (fixing.exchange) {
      var a = ORDER.indexOf(fixing.exchange[0]) * 9, b = ORDER.indexOf(fixing.exchange[1]) * 9;
      scanned.doubtful = scanned.doubtful.map(function (i) {
        if (i >= a && i < a + 9) return b + i - a;
        if (i >= b && i < b + 9) return a + i - b;
        return i;
      });
    }
    fixing.turns.forEach(function (turn) {
      var first = ORDER.indexOf(turn[0]) * 9;
      scanned.doubtful = scanned.doubtful.map(function (i) {
        if (i < first || i >= first + 9) return i;
        for (var q = 0; q < turn[1]; q++) i = first + ((i - first) % 3) * 3 + 2 - Math.floor((i - first) / 3);
        return i;
      });
    });
    scanned.net = fixing.net;
    offerFix(core.scanFixFace(scanned.net));
    editor.putNet(scanned.net, ringed());
  }

  // ---- the camera ---------------------------------------------------------

  var stream = null;
  var steady = null;
  // The view last taken by itself, while it is still before the camera.
  var held = null;

  function cameraMessage(error) {
    if (!error) return CAMERA_UNAVAILABLE;
    if (error.name === 'NotAllowedError' || error.name === 'SecurityError') return CAMERA_REFUSED;
    if (error.name === 'NotFoundError' || error.name === 'OverconstrainedError') return CAMERA_MISSING;
    return CAMERA_BUSY;
  }

  function showCameraError(text) {
    el.cameraError.textContent = text;
    el.cameraError.hidden = !text;
  }

  // Nothing of the camera's panel can work: only the message stays, in view
  // with the way to the photographs above it.
  function noCamera() {
    el.panel.hidden = true;
    el.section.scrollIntoView({ block: 'nearest' });
  }

  function startCamera() {
    showCameraError('');
    var devices = navigator.mediaDevices;
    if (!devices || !devices.getUserMedia) {
      el.panel.setAttribute('data-camera', 'refuzata');
      showCameraError(cameraMessage(null));
      noCamera();
      return;
    }
    el.panel.setAttribute('data-camera', 'pornire');
    // The core reads a 96-pixel square: frames of 480 x 360 leave the guide
    // more than twice that and cost half of 640 x 480 to copy out.
    devices.getUserMedia({ audio: false, video: { facingMode: { ideal: 'environment' }, width: { ideal: 480 }, height: { ideal: 360 } } })
      .then(function (s) {
        if (source !== 'camera' || faces.length === ORDER.length) {
          s.getTracks().forEach(function (t) { t.stop(); });
          return;
        }
        stream = s;
        el.video.srcObject = s;
        el.panel.setAttribute('data-camera', 'pornita');
        return el.video.play().then(askFrame);
      })
      .catch(function (error) {
        // Closing the scanner while the camera starts stops its preview too.
        if (source !== 'camera') return;
        stopCamera();
        el.panel.setAttribute('data-camera', 'refuzata');
        showCameraError(cameraMessage(error));
        noCamera();
      });
  }

  function stopCamera() {
    if (stream) stream.getTracks().forEach(function (t) { t.stop(); });
    stream = null;
    steady = null;
    held = null;
    if (el.video) {
      el.video.srcObject = null;
      showLive(el.live, null);
    }
    if (el.panel && el.panel.getAttribute('data-camera') !== 'refuzata') el.panel.setAttribute('data-camera', 'oprita');
  }

  function askFrame() {
    if (!stream) return;
    if (el.video.requestVideoFrameCallback) el.video.requestVideoFrameCallback(onFrame);
    else requestAnimationFrame(onFrame);
  }

  // Each frame's work, from its arrival to its colours shown and the face
  // judged, is measured in the browser's performance timeline
  // ("qaro-cadru"), where the benchmark and the developer tools see it.
  function onFrame() {
    if (!stream) return;
    var v = el.video;
    if (v.videoWidth === 0) {
      askFrame();
      return;
    }
    placeGuide(v.videoWidth, v.videoHeight);
    var start = performance.now();
    readFrame(el.video).then(function (read) {
      if (stream) {
        showLive(el.live, read);
        watchSteady(read, performance.now());
      }
      performance.measure('qaro-cadru', { start: start, end: performance.now() });
      performance.clearMeasures('qaro-cadru');
      askFrame();
    });
  }

  // Only the colours count: the live letter of a sticker between two
  // colours can change from frame to frame while the cube holds still.
  function sameView(a, b) {
    for (var i = 0; i < 9; i++) {
      for (var k = 0; k < 3; k++) if (Math.abs(a.colours[i][k] - b.colours[i][k]) > STEADY_DRIFT) return false;
    }
    return true;
  }

  // Takes the face once a face has held still long enough within the guide
  // and the core judges it the one asked for. A view without a face (the
  // cube put down, a wall) is never taken; a face held still for a moment
  // and moved away, or held off the guide, is told at once.
  function watchSteady(read, now) {
    if (!read.face || !steady || !sameView(steady.read, read)) {
      if (steady && steady.face && !steady.told && now - steady.since >= BRIEF_MS &&
          judge(steady.read).take) tell(words.tooBrief);
      // The face just taken and still held is the same view going on.
      var goesOn = held !== null && read.face && sameView(held, read);
      if (!goesOn) held = null;
      steady = read.face ? { read: read, since: now, face: true, inside: 0, frames: 0, goesOn: goesOn } : null;
      if (steady) countInside(read);
      return;
    }
    countInside(read);
    if (now - steady.since < STEADY_MS || steady.told) return;
    // Most frames of the still view decide: one frame's border may be lost
    // in noise.
    if (2 * steady.inside < steady.frames) {
      steady.told = true;
      tell(words.offGuide);
      return;
    }
    var judged = judge(read);
    if (!judged.take) {
      steady.told = true;
      // The face just taken, still held, needs no word.
      if (!steady.goesOn) tell(judged.text);
      return;
    }
    steady = null;
    held = read;
    take(read);
  }

  function countInside(read) {
    steady.frames++;
    if (read.inside) steady.inside++;
  }

  var guideFor = '';

  // The guide drawn over the preview: the same square the page reads.
  function placeGuide(width, height) {
    if (guideFor === width + 'x' + height) return;
    guideFor = width + 'x' + height;
    var g = centredGuide(width, height);
    el.guide.style.left = (100 * g.x / width) + '%';
    el.guide.style.top = (100 * g.y / height) + '%';
    el.guide.style.width = (100 * g.side / width) + '%';
    el.guide.style.height = (100 * g.side / height) + '%';
  }

  function takeByHand() {
    if (!stream || el.video.videoWidth === 0) return;
    readFrame(el.video).then(function (read) { if (stream) take(read); });
  }

  // ---- photographs --------------------------------------------------------

  // Files chosen and not yet shown, and photographs put back by "Refă fața"
  // (with the guide where it was), shown before them.
  var waiting = [];
  var shelved = [];
  // The photograph on screen: {bitmap, guide: {x, y, side}}.
  var photo = null;

  function choosePhotos(files) {
    if (source !== 'fotografii' || faces.length === ORDER.length) begin('fotografii');
    for (var i = 0; i < files.length; i++) waiting.push(files[i]);
    if (!photo) showNextPhoto();
  }

  function closePhotos() {
    faces.concat(shelved).forEach(function (f) { if (f.photo) f.photo.bitmap.close(); });
    faces.forEach(function (f) { f.photo = null; });
    if (photo) photo.bitmap.close();
    waiting = [];
    shelved = [];
    photo = null;
    if (el.photoView) el.photoView.hidden = true;
  }

  function showPhoto(shown) {
    photo = shown;
    el.photoView.hidden = false;
    el.photoAsk.textContent = 'Fotografia feței ' + words.faces[ORDER[faces.length]] +
      ': mutați ghidajul și potriviți-i mărimea până acoperă fața, apoi apăsați „Folosește fața”.';
    drawPhoto();
  }

  function showNextPhoto() {
    photo = null;
    el.photoView.hidden = true;
    if (faces.length === ORDER.length) return;
    el.photoAsk.textContent = 'Alegeți fotografia feței ' + words.faces[ORDER[faces.length]] + '.';
    if (shelved.length > 0) {
      showPhoto(shelved.shift().photo);
      return;
    }
    if (waiting.length === 0) return;
    var file = waiting.shift();
    createImageBitmap(file).then(function (bitmap) {
      showPhoto({ bitmap: bitmap, guide: centredGuide(bitmap.width, bitmap.height) });
    }, function () {
      showNextPhoto();
      el.photoAsk.textContent = 'Fotografia „' + file.name + '” nu a putut fi citită. ' + el.photoAsk.textContent;
    });
  }

  function readPhoto() {
    var g = photo.guide;
    return readByCanvas(photo.bitmap, g.x, g.y, g.side);
  }

  // The photograph fitted into the canvas, the guide and its 3x3 grid over
  // it, and the nine colours the guide holds now.
  function drawPhoto() {
    var b = photo.bitmap;
    var canvas = el.photoCanvas;
    var scale = Math.min(1, 480 / Math.max(b.width, b.height));
    canvas.width = Math.round(b.width * scale);
    canvas.height = Math.round(b.height * scale);
    var ctx = canvas.getContext('2d');
    ctx.drawImage(b, 0, 0, canvas.width, canvas.height);
    var g = photo.guide;
    var x = g.x * scale, y = g.y * scale, s = g.side * scale;
    ctx.lineWidth = 3;
    ctx.strokeStyle = 'rgba(255,255,255,0.95)';
    ctx.strokeRect(x, y, s, s);
    ctx.lineWidth = 1;
    ctx.beginPath();
    for (var k = 1; k < 3; k++) {
      ctx.moveTo(x + s * k / 3, y);
      ctx.lineTo(x + s * k / 3, y + s);
      ctx.moveTo(x, y + s * k / 3);
      ctx.lineTo(x + s, y + s * k / 3);
    }
    ctx.stroke();
    showLive(el.photoLive, readPhoto());
  }

  // Keeps the guide a square inside the photograph.
  function setGuide(x, y, side) {
    var b = photo.bitmap;
    side = Math.max(24, Math.min(side, b.width, b.height));
    photo.guide = {
      x: Math.max(0, Math.min(x, b.width - side)),
      y: Math.max(0, Math.min(y, b.height - side)),
      side: side
    };
    drawPhoto();
  }

  function scaleGuide(factor) {
    var g = photo.guide;
    var side = g.side * factor;
    setGuide(g.x + (g.side - side) / 2, g.y + (g.side - side) / 2, side);
  }

  // Photograph pixels per screen pixel of the canvas.
  function photoScale() {
    return photo.bitmap.width / el.photoCanvas.getBoundingClientRect().width;
  }

  var pointers = {};

  function pointerSpread() {
    var ids = Object.keys(pointers);
    if (ids.length < 2) return 0;
    var a = pointers[ids[0]], b = pointers[ids[1]];
    return Math.hypot(a.x - b.x, a.y - b.y);
  }

  function onPointerDown(e) {
    if (!photo) return;
    el.photoCanvas.setPointerCapture(e.pointerId);
    pointers[e.pointerId] = { x: e.clientX, y: e.clientY };
  }

  // One finger or the mouse moves the guide; two fingers pinch it.
  function onPointerMove(e) {
    var last = pointers[e.pointerId];
    if (!photo || !last) return;
    var spread = pointerSpread();
    pointers[e.pointerId] = { x: e.clientX, y: e.clientY };
    if (spread > 0) {
      scaleGuide(pointerSpread() / spread);
      return;
    }
    var k = photoScale();
    var g = photo.guide;
    setGuide(g.x + (e.clientX - last.x) * k, g.y + (e.clientY - last.y) * k, g.side);
  }

  function onPointerUp(e) {
    delete pointers[e.pointerId];
  }

  function onWheel(e) {
    if (!photo) return;
    e.preventDefault();
    scaleGuide(e.deltaY < 0 ? SCALE_STEP : 1 / SCALE_STEP);
  }

  var KEY_MOVES = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

  function onPhotoKey(e) {
    if (!photo) return;
    var g = photo.guide;
    var move = KEY_MOVES[e.key];
    if (move) {
      var step = g.side * MOVE_STEP * (e.shiftKey ? 5 : 1);
      setGuide(g.x + move[0] * step, g.y + move[1] * step, g.side);
    } else if (e.key === '+' || e.key === '=') {
      scaleGuide(SCALE_STEP);
    } else if (e.key === '-') {
      scaleGuide(1 / SCALE_STEP);
    } else if (e.key === 'Enter') {
      usePhoto();
    } else {
      return;
    }
    e.preventDefault();
  }

  function usePhoto() {
    if (!photo) return;
    var used = photo;
    take(readPhoto(), used);
    if (faces.length < ORDER.length) showNextPhoto();
  }

  // ---- start --------------------------------------------------------------

  function close() {
    stopCamera();
    closePhotos();
    source = null;
    el.panel.hidden = true;
    showCameraError('');
  }

  // Builds the scanner on the page's elements with the core's calls; the
  // editor takes the scanned net (putNet(net, unsure cells)).
  function create(bridge, netEditor) {
    core = bridge;
    editor = netEditor;
    words = core.scanWords();
    ORDER = core.replayFacts().scan.faces.split('');
    var ids = {
      section: 'scaner', camera: 'scaneaza-camera', close: 'scaner-inchide', use: 'scaner-foloseste',
      panel: 'scaner-panou', video: 'scaner-video', guide: 'scaner-ghid', live: 'scaner-culori',
      faces: 'scaner-fete', move: 'scaner-miscare', picture: 'scaner-poza', take: 'scaner-fotografiaza',
      redo: 'scaner-refa', duplicate: 'scaner-dubla', cameraError: 'scaner-eroare', result: 'scaner-rezultat',
      resultText: 'scaner-rezultat-text', fix: 'scaner-rotire', fixText: 'scaner-rotire-text',
      fixButton: 'scaner-roteste', photoView: 'scaner-fotografie', photoCanvas: 'scaner-panza',
      photoLive: 'scaner-culori-foto', photoAsk: 'scaner-cere-foto', files: 'scaner-fisiere'
    };
    Object.keys(ids).forEach(function (key) { el[key] = document.getElementById(ids[key]); });
    nineCells(el.live);
    nineCells(el.photoLive);
    el.camera.addEventListener('click', function () {
      begin('camera');
      startCamera();
    });
    el.files.addEventListener('change', function (e) {
      choosePhotos(e.target.files);
      e.target.value = '';
    });
    el.take.addEventListener('click', takeByHand);
    el.redo.addEventListener('click', redo);
    el.fixButton.addEventListener('click', applyFix);
    el.close.addEventListener('click', close);
    el.use.addEventListener('click', usePhoto);
    el.photoCanvas.addEventListener('pointerdown', onPointerDown);
    el.photoCanvas.addEventListener('pointermove', onPointerMove);
    el.photoCanvas.addEventListener('pointerup', onPointerUp);
    el.photoCanvas.addEventListener('pointercancel', onPointerUp);
    el.photoCanvas.addEventListener('wheel', onWheel, { passive: false });
    el.photoCanvas.addEventListener('keydown', onPhotoKey);
    // A camera left on in a page nobody looks at would keep its light on.
    window.addEventListener('pagehide', stopCamera);
    el.section.setAttribute('data-gata', 'da');
  }

  root.QaroScanner = { create: create };
})(this);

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

// The link to a smart cube over Web Bluetooth, for following a solution by
// the cube's own turns: the connect button (only where the browser has
// Bluetooth, else one line that points to tapping), the chooser after the
// person's tap, the cube's name and battery, the Romanian word for a cube
// not found, a refused permission and a dropped link, reconnecting by itself
// at the same move, a GAN cube's MAC address from its advertisements or
// typed once, the requests the core says to write, and the follower's
// answers shown at once: the move advanced, a slip with its mend and the
// cube's real state, a cube that is not the one entered, a state that left
// the solution. Every byte is read and made by the core; this script only
// carries them.
(function (root) {
  'use strict';

  function uuid(short) { return '0000' + short + '-0000-1000-8000-00805f9b34fb'; }
  var UART = '6e40000X-b5a3-f393-e0a9-e50e24dcca9e';
  // The MoYu AI 2023 speaks the GAN second generation's form under a key of
  // its own, and is known by its name.
  var MOYU_NAME = 'AiCube';
  var GAN_NAMES = ['GAN', 'MG', MOYU_NAME];
  var GAN_THIRD = '8653000X-43e6-47b7-9cb0-5fc21d4ae340';
  // Each make: its letter for the core, the names it advertises, its
  // service, the characteristic that notifies and the one that takes
  // requests (the core says what to write there on connecting); a
  // whole-state cube is read once on connecting; a GAN cube's packets are
  // read with its MAC address; the Giiker tells its battery on a side
  // service of its own, when asked there.
  var MAKES = [
    { make: 'g', prefixes: ['Gi', 'Mi Smart'], service: uuid('aadb'), notify: uuid('aadc'), read: true,
      side: { make: 'h', service: uuid('aaaa'), notify: uuid('aaab'), write: uuid('aaac') } },
    { make: 'c', prefixes: ['GoCube', 'Rubik'], service: UART.replace('X', '1'), notify: UART.replace('X', '3'),
      write: UART.replace('X', '2') },
    { make: 'n', prefixes: GAN_NAMES, service: '6e400001-b5a3-f393-e0a9-e50e24dc4179',
      notify: '28be4cb6-cd67-11e9-a32f-2a2ae2dbcce4', write: '28be4a4a-cd67-11e9-a32f-2a2ae2dbcce4', mac: true },
    { make: '3', prefixes: [], service: GAN_THIRD.replace('X', 'a'), notify: GAN_THIRD.replace('X', 'b'),
      write: GAN_THIRD.replace('X', 'c'), mac: true },
    { make: '4', prefixes: [], service: '00000010-0000-fff7-fff6-fff5fff4fff0', notify: uuid('fff6'),
      write: uuid('fff5'), mac: true }
  ];
  // The company ids under which GAN cubes advertise their address: any
  // high byte, low byte 0x01.
  var GAN_COMPANIES = [];
  for (var c = 0; c < 256; c++) GAN_COMPANIES.push(c * 256 + 1);
  // Where a cube's MAC address is kept, by the browser's id of the device.
  var MAC_KEY = 'qaro-mac:';
  // Noisy packets, with no turn message among them, that mean a wrong address.
  var NOISE_FOR_WRONG_MAC = 3;
  // Tries of a dropped link before the page gives up.
  var RECONNECTS = 3;

  function fill(pattern, values) {
    return pattern.replace(/\{([1-9])\}/g, function (all, n) { return values[n - 1] !== undefined ? values[n - 1] : all; });
  }

  // Joins the controller to the page: core, the replay V, and the tutor's
  // seam {net(), solution() ({tokens, ends, pos} or null), putNet(text),
  // solve()}.
  function create(core, V, tutor) {
    var texts = core.smartCubeTexts();
    var el = {};
    ['conecteaza', 'fara', 'stare', 'mesaj', 'real', 'citeste', 'rezolva-real', 'mac', 'mac-text',
      'mac-intrebare', 'mac-ok'].forEach(function (id) {
      el[id] = document.getElementById('cub-' + id);
    });
    var link = null;
    var follower = null;
    var followed = null;
    var shownIndex = 0;
    var lastNet = '';
    var realCells = buildNet(el.real);
    placePanel();

    el.conecteaza.textContent = texts.conecteaza;
    el.citeste.textContent = texts.citeste;
    el['rezolva-real'].textContent = texts['rezolva-real'];
    if (!root.navigator.bluetooth) {
      el.conecteaza.hidden = true;
      el.fara.hidden = false;
      el.fara.textContent = texts['fara-bluetooth'];
      // Said once, before solving: in the follow card it would only take
      // the room of the sub-step's text on a small phone.
      document.getElementById('cub-panou').classList.add('fara-bluetooth');
    } else {
      el.conecteaza.addEventListener('click', choose);
    }
    el['mac-intrebare'].textContent = texts['mac-intrebare'];
    el['mac-ok'].addEventListener('click', useMac);
    el.citeste.addEventListener('click', function () { if (lastNet) tutor.putNet(lastNet); });
    el['rezolva-real'].addEventListener('click', function () {
      if (!lastNet) return;
      tutor.putNet(lastNet);
      tutor.solve();
    });
    V.watch(function (index, animating) { if (animating === null) shownIndex = index; });

    // The panel stands in the follow card while a solution is followed, and
    // beside the scanner before, where a cube that sends its whole state
    // can be read in as the input.
    function placePanel() {
      var panel = document.getElementById('cub-panou');
      var inFollow = panel.parentNode.id === 'urmarire' ? panel.parentNode : document.getElementById('urmarire');
      var beforeSolve = document.getElementById('cub-loc-intrare');
      function place() {
        var home = document.body.classList.contains('urmareste') ? inFollow : beforeSolve;
        if (panel.parentNode !== home) home.appendChild(panel);
      }
      new root.MutationObserver(place).observe(document.body, { attributes: true, attributeFilter: ['class'] });
      place();
    }

    function status(text) { el.stare.textContent = text; }

    function say(text) {
      el.mesaj.textContent = text || '';
      el.mesaj.hidden = !text;
    }

    // ---- the link ------------------------------------------------------------

    function choose() {
      status(texts.caut);
      var filters = [];
      MAKES.forEach(function (m) {
        m.prefixes.forEach(function (p) { filters.push({ namePrefix: p }); });
        filters.push({ services: [m.service] });
      });
      root.navigator.bluetooth.requestDevice({
        filters: filters,
        optionalServices: MAKES.map(function (m) { return m.service; }).concat(MAKES.filter(function (m) {
          return m.side;
        }).map(function (m) { return m.side.service; })),
        optionalManufacturerData: GAN_COMPANIES
      }).then(function (device) {
        if (link) forget(link);
        link = { device: device, make: null, dropped: function () { dropped(device); }, mac: null, count: -1, noise: 0,
          writer: null, writing: Promise.resolve(), watch: null };
        device.addEventListener('gattserverdisconnected', link.dropped);
        var kept = root.localStorage.getItem(MAC_KEY + device.id);
        if (kept) link.mac = macBytes(kept);
        return connect(device);
      }).then(function () {
        status(fill(texts.conectat, [link.device.name || '']));
        if (link.make.mac && !link.mac) askMac('');
      }).catch(function (e) {
        if (e && (e.name === 'NotAllowedError' || e.name === 'SecurityError')) {
          status(texts.refuzat);
          return;
        }
        // No cube chosen, or no adapter to find one with.
        root.navigator.bluetooth.getAvailability().then(function (available) {
          status(available ? texts.negasit : texts.oprit);
        }, function () { status(texts.negasit); });
      });
    }

    // Connects, finds the make by its service and listens to its cube.
    function connect(device) {
      var server = null;
      return device.gatt.connect().then(function (s) {
        server = s;
        return findService(server, 0);
      }).then(function (found) {
        link.make = found.make;
        return listen(device, found.service.getCharacteristic(found.make.notify), function (characteristic) {
          if (found.make.read) return characteristic.readValue().then(function (v) { heard(v, true); });
          return null;
        }, heard).then(function () {
          if (!found.make.write) return null;
          // A cube without it is followed all the same, unasked.
          return found.service.getCharacteristic(found.make.write).then(function (c) {
            link.writer = c;
            return askCube();
          }, function () { link.writer = null; });
        }).then(function () {
          return found.make.side ? listenSide(device, server, found.make.side) : null;
        });
      });
    }

    // Subscribes to a characteristic (found, a promise of it), then does
    // then(characteristic); each value goes to use.
    function listen(device, found, then, use) {
      return found.then(function (characteristic) {
        return characteristic.startNotifications().then(function () {
          // The tests hand the page a stand-in of this object, which they
          // feed with their own packets.
          var source = root.QaroSmartCubeSeam ? root.QaroSmartCubeSeam(characteristic) : characteristic;
          source.addEventListener('characteristicvaluechanged', function (e) {
            if (link && link.device === device) use(e.target.value, false);
          });
          return then(characteristic);
        });
      });
    }

    // The side service where a cube answers requests apart from its turns;
    // a cube without it is followed all the same.
    function listenSide(device, server, side) {
      return server.getPrimaryService(side.service).then(function (service) {
        return listen(device, service.getCharacteristic(side.notify), function () {
          return service.getCharacteristic(side.write);
        }, function (value) {
          showBattery(core.smartCube(side.make, tutor.net(), bytesOf(value)));
        }).then(function (writer) {
          return write(core.smartCube(side.make, tutor.net(), '').ask, writer);
        });
      }).catch(function () {});
    }

    function bytesOf(value) {
      return core.bytesOf(new Uint8Array(value.buffer, value.byteOffset, value.byteLength));
    }

    function showBattery(answer) {
      if (answer.battery < 0) return;
      status(fill(texts.conectat, [link.device.name || '']) + ' ' + fill(texts.baterie, [String(answer.battery)]));
    }

    // A GAN cube's requests are encrypted with its address, so it is asked
    // nothing until the address is known.
    function canAsk() {
      return link.writer !== null && !(link.make.mac && !link.mac);
    }

    // What the core says to write on connecting (a GAN cube's requests need
    // its address first), each write after the one before.
    function askCube() {
      if (!canAsk()) return link.writing;
      return write(core.smartCube(letter(), tutor.net(), context()).ask);
    }

    // Where a sub-step ends, a cube that tells its state when asked is asked,
    // so that its state is checked there.
    function askState() {
      if (!canAsk()) return;
      write(core.smartCube(letter(), tutor.net(), context()).ask.slice(0, 1));
    }

    function write(requests, to) {
      var writer = to || link.writer;
      requests.forEach(function (bytes) {
        link.writing = link.writing.then(function () { return writer.writeValue(Uint8Array.from(bytes)); })
          .catch(function () {});
      });
      return link.writing;
    }

    // The core's letter for the cube linked.
    function letter() {
      var name = link.device.name || '';
      return link.make.make === 'n' && name.indexOf(MOYU_NAME) === 0 ? 'm' : link.make.make;
    }

    // What a GAN cube's packets are read with: its address and the turn
    // count last heard.
    function context() {
      if (!link.make.mac) return '';
      return link.mac + (link.count < 0 ? '\x00\x00' : '\x01' + String.fromCharCode(link.count));
    }

    function forget(old) {
      old.device.removeEventListener('gattserverdisconnected', old.dropped);
      stopWatching(old);
    }

    function findService(server, k) {
      var make = MAKES[k];
      return server.getPrimaryService(make.service).then(function (service) {
        return { make: make, service: service };
      }, function (e) {
        if (k + 1 >= MAKES.length) throw e;
        return findService(server, k + 1);
      });
    }

    // ---- the MAC address a GAN cube's packets are read with ------------------

    // Exactly the 17 bytes the core reads, whatever was typed or kept: what
    // is no address is refused by the core, and said at once.
    function macBytes(text) {
      return (String(text).trim().replace(/[^\x20-\x7e]/g, '?') + ' '.repeat(17)).slice(0, 17);
    }

    function askMac(shown) {
      el.mac.hidden = false;
      el['mac-text'].value = shown;
      el['mac-text'].focus();
      watchForMac(link);
    }

    // Where the browser hands the page the cube's advertisements, the
    // address is read from them; the field stays open until then, since the
    // cube may never say it.
    function watchForMac(watched) {
      var device = watched.device;
      if (watched.watch || typeof device.watchAdvertisements !== 'function' || !root.AbortController) return;
      watched.watch = new root.AbortController();
      function seen(e) {
        var mac = '';
        e.manufacturerData.forEach(function (data) {
          var answer = core.smartCube('a', tutor.net(), bytesOf(data));
          if (!mac && answer.ok) mac = answer.mac;
        });
        if (!mac || link !== watched || el.mac.hidden) return;
        stopWatching(watched);
        el['mac-text'].value = mac;
        useMac();
      }
      device.addEventListener('advertisementreceived', seen);
      watched.stopSeen = function () { device.removeEventListener('advertisementreceived', seen); };
      device.watchAdvertisements({ signal: watched.watch.signal }).catch(function () { stopWatching(watched); });
    }

    function stopWatching(watched) {
      if (watched.stopSeen) watched.stopSeen();
      if (watched.watch) watched.watch.abort();
      watched.watch = null;
    }

    function useMac() {
      if (!link) return;
      stopWatching(link);
      link.mac = macBytes(el['mac-text'].value);
      link.count = -1;
      link.noise = 0;
      // Only the address, which the cube itself sends in the clear, and only
      // for this device; the key made from it is never kept.
      root.localStorage.setItem(MAC_KEY + link.device.id, link.mac.trim());
      el.mac.hidden = true;
      say('');
      askCube();
    }

    // A wrong address turns every packet into noise: said once, and the
    // address asked again; nothing of it is followed.
    function noisy() {
      link.noise += 1;
      if (link.noise === NOISE_FOR_WRONG_MAC) {
        say(texts['mac-gresit']);
        askMac(link.mac);
      }
    }

    function dropped(device) {
      status(texts.intrerupt);
      retry(device, RECONNECTS);
    }

    function retry(device, left) {
      if (!link || link.device !== device) return;
      connect(device).then(function () {
        status(texts.reconectat);
      }, function () {
        if (left > 1) retry(device, left - 1);
        else status(texts.pierdut);
      });
    }

    // ---- what the cube says --------------------------------------------------

    function heard(value, read) {
      var bytes = bytesOf(value);
      if (link.make.mac && (!link.mac || !el.mac.hidden)) return;
      var answer = core.smartCube(letter(), tutor.net(), context() + bytes);
      if (!answer.ok) {
        if (answer.fault === 'adresa') {
          say(texts['mac-gresit']);
          askMac(link.mac.trim());
        } else if (link.make.mac && answer.fault === 'zgomot') noisy();
        else if (answer.fault === 'zgomot') say(texts.zgomot);
        return;
      }
      if (answer.count >= 0) {
        link.count = answer.count;
        link.noise = 0;
      }
      if (answer.ask.length && link.writer) write(answer.ask);
      showBattery(answer);
      if (answer.net) {
        lastNet = answer.net;
        el.citeste.hidden = false;
      }
      var f = followerNow();
      if (!f) return;
      if (!read) answer.turns.forEach(function (t) { show(f.turn(t[0], t[1])); });
      if (answer.codes) show(f.state(answer.codes));
    }

    // The follower of the solution on the page, standing where the page does.
    function followerNow() {
      var solution = tutor.solution();
      if (!solution || !solution.pos) return null;
      if (!follower || followed !== solution) {
        followed = solution;
        follower = root.QaroSmartFollow.create(solution.tokens, shownIndex, solution.ends, function (i) {
          return core.codesAfter(solution.pos, solution.tokens.slice(0, i).join(''));
        });
      } else if (follower.index() !== shownIndex && el.real.hidden) {
        follower.jump(shownIndex);
      }
      return follower;
    }

    function notation(token) { return V.facts.turns[token].notation; }

    function show(result) {
      switch (result.kind) {
        case 'inainte':
          drawReal(null);
          say('');
          el['rezolva-real'].hidden = true;
          V.jumpTo(result.index);
          if (followed.ends.indexOf(result.index) >= 0 || result.index === followed.tokens.length) askState();
          break;
        case 'gresit':
          say(fill(texts.gresit, [notation(result.made), result.asked ? notation(result.asked) : '—',
            result.mend.map(notation).join(' ')]));
          drawReal(core.codesAfter(followed.pos, result.shown.join('')));
          break;
        case 'jumatate':
          say('');
          break;
        case 'inapoi':
          drawReal(null);
          say(texts.inapoi);
          break;
        case 'alt-cub':
          say(texts['alt-cub']);
          break;
        case 'nepotrivit':
          say(texts.nepotrivit);
          el['rezolva-real'].hidden = false;
          break;
        default:
          break;
      }
    }

    // ---- the cube in hand while a slip is open -----------------------------

    function buildNet(holder) {
      return V.facts.stickers.map(function (s) {
        var node = document.createElement('div');
        node.className = 'celula';
        node.style.cssText = '--r:' + s[0] + ';--c:' + s[1] + ';--rn:' + s[0] + ';--cn:' + s[1];
        holder.appendChild(node);
        return node;
      });
    }

    function drawReal(codes) {
      el.real.hidden = codes === null;
      realCells.forEach(function (node, n) {
        if (codes) node.setAttribute('data-cod', codes.charAt(n));
        else node.removeAttribute('data-cod');
      });
    }
  }

  root.QaroSmartCube = { create: create };
})(this);

// The one place where the page's scripts meet: it starts the program
// compiled to WebAssembly, makes the tutor's model from the core's facts and
// joins to it the views that draw it and the controllers that change it, the
// replay, the scanner and the smart cube's link. No other script reads
// another's name.
(function (root) {
  'use strict';

  var status = document.getElementById('stare-nucleu');
  // The help words follow the device: a finger or a mouse.
  var coarse = root.matchMedia && root.matchMedia('(pointer: coarse)').matches;
  document.body.classList.add(coarse ? 'atingere' : 'mouse');

  // What the smart cube's link reads and does: the net entered, the solution
  // being followed (one object while it stands), and the net it puts in and
  // solves.
  function smartCubeSeam(model, entry, solver) {
    var seen = null;
    var followed = null;
    return {
      net: function () { return entry.bytes(); },
      solution: function () {
        var s = model.get().solution;
        if (!s || !s.walk.moveStep.length || !s.page || !s.page.ok) return null;
        if (s !== seen) {
          var tokens = [];
          var ends = [];
          s.walk.steps.forEach(function (step) {
            step.moves.forEach(function (move) { tokens.push(move[0]); });
            ends.push(tokens.length);
          });
          seen = s;
          followed = { tokens: tokens, ends: ends, pos: s.page.pos };
        }
        return followed;
      },
      putNet: function (text) { entry.put(entry.rowsOf(text), 'smart', []); },
      solve: solver.solve
    };
  }

  function join(core) {
    var viewer = root.QaroViewer.create(core);
    var model = root.QaroModel.create(core.replayFacts(), {
      net: null, check: null, source: null, unsure: [], blocked: false, history: { back: 0, forward: 0 },
      notice: '', solution: null, position: { index: 0, animating: null, codes: null }, picked: null,
      following: false, preparing: true, follow: false, mend: null, slipAsked: false, holdAsked: false,
      rereading: false, speech: false
    });
    var cube = {
      next: function () { viewer.next(); },
      jumpTo: function (index) { viewer.jumpTo(index); }
    };
    var entry = root.QaroNetEntry.create(model, core);
    var link = root.QaroShareLink.create(model, entry);
    if (!link.fromAddress(true)) entry.put(entry.rowsOf(core.netFromScramble('').net), 'start');
    var editor = root.QaroNetEditor.create(model, core, entry);
    root.QaroScrambleEntry.create(model, core, entry);
    root.QaroFileEntry.create(model, core, entry, editor);
    root.QaroNetViews.create(model, core);
    var solver = root.QaroSolveControl.create(model, core, entry);
    root.QaroCubeView.create(model, viewer, core);
    root.QaroStepView.create(model);
    var follow = root.QaroFollowCard.create(model, cube);
    root.QaroFollowMend.create(model, follow);
    root.QaroFollowVoice.create(model, follow);
    root.QaroFollowProgress.create(model, entry, solver.solve, cube);
    root.QaroFollowCheck.create(model, core);
    var ways = root.QaroEntryChoice.attach(document.getElementById('cai'));
    viewer.watchLoads(function (ok) { if (!ok) ways.reveal(document.getElementById('reluare')); });
    root.QaroRovingList.attach(document.getElementById('mutari'));
    root.QaroRovingList.attach(document.getElementById('pasi'));
    // What the scanner may do to the net: put the net it read, with the
    // cells it is unsure of outlined until they are painted.
    root.QaroScanner.create(core, {
      putNet: function (text, unsure) { entry.put(entry.rowsOf(text), 'scan', unsure); }
    });
    root.QaroSmartCube.create(core, viewer, smartCubeSeam(model, entry, solver));
    status.textContent = 'Programul este gata.';
    status.setAttribute('data-gata', 'da');
  }

  // A core that is missing or fails to start is said, never waited for.
  Promise.resolve().then(function () { return root.QaroBridge.start(root.QaroCore); }).then(join).catch(function (e) {
    status.textContent = 'Programul nu a putut porni în acest browser: ' + e;
    status.setAttribute('data-gata', 'nu');
  });
})(this);

