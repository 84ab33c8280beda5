// The scene of the cube's canvas, built from the core's facts: the 27
// cubies, each sticker a rounded square in its code's colour, the marks on
// pieces, the turning layer at a fraction of its turn and the arrow of the
// move on every sticker of its layer that the view shows. It gives flat
// polygons in camera space, one list per panel (the cube and the back face
// seen from behind), for either drawer. A classic script: the page's global
// QaroCubeScene, under Node the module's export.
(function (root) {
  'use strict';

  var View = root.QaroCubeView || (typeof require === 'function' ? require('./cube-view.js') : null);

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

  function cross(a, b) {
    return [a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]];
  }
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

    // Everything of one panel: maps cube offsets to camera space through the
    // turn of the layer, if the cubie is in it, and the view. Shapes that
    // face away by more than cull are left out.
    function panelBuilder(view, turn, cull) {
      var rotate = View.rotation(view);
      var polys = [];
      function place(pos) {
        var angle = turn && pos[turn.axis] === turn.layer ? turn.sense * turn.t * Math.PI / 2 : 0;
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
        var code = codes ? codes.charAt(n) : facts.unknownCode;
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

    // An arrow along a path of [u, v] points (at least two), its shaft of
    // half width w and a head at the path's end; grown by grow for its
    // outline.
    function arrowShape(path, w, grow) {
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
    // side (out), in that face's [u, v] plane about its centre: round the
    // face when it is the turning one, else along its row or column in the
    // layer, the way the stickers go.
    function arrowPath(motion, axis, out) {
      var du = (axis + 1) % 3, dv = (axis + 2) % 3;
      var lay = motion.layer - centre;
      if (axis === motion.axis) {
        // Round the centre; the sense carries the next axis towards the one
        // after it, i.e. u towards v when the face's normal is the axis.
        var path = [];
        for (var i = 0; i <= 24; i++) {
          var a = Math.PI / 2 + motion.sense * (i / 24) * Math.PI * 1.4;
          path.push([Math.cos(a), Math.sin(a)]);
        }
        return path;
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

    // The arrow's two shapes (its outline, a little wider, then itself) on
    // each face, kept once made: a move has at most five faces.
    var arrowShapes = {};
    function arrowOn(motion, axis, out) {
      var key = [motion.axis, motion.layer, motion.sense, axis, out].join();
      if (!arrowShapes[key]) {
        var path = arrowPath(motion, axis, out);
        arrowShapes[key] = [[arrowShape(path, 0.09, 0.07), 'contur-sageata', LIFT.outline],
          [arrowShape(path, 0.09, 0), 'sageata', LIFT.arrow]];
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

    function panel(view, state, cull) {
      var pb = panelBuilder(view, state.turn, cull);
      addBodies(pb, state.turn);
      addStickers(pb, state.codes);
      addMarks(pb, state.marks || {});
      if (state.arrow) addArrows(pb, state.arrow);
      return pb.polys;
    }

    // state: {codes (54 codes or null: unknown), marks: {now, home, faulty:
    // [sticker index]}, arrow: motion or null, turn: {axis, layer, sense, t}
    // or null, view: {x, y}}.
    function build(state) {
      return { main: panel(state.view, state, CULL.main), back: panel(View.BACK_VIEW, state, CULL.back) };
    }

    return { build: build };
  }

  var api = { create: create, turned: turned };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroCubeScene = api;
})(this);
