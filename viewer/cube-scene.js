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
