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

    // Everything of one panel: maps cube offsets to camera space through the
    // turn of the layer, if pos is in it, and the view.
    function panelBuilder(view, turn) {
      var rotate = View.rotation(view);
      var polys = [];
      function place(pos) {
        var angle = turn && pos[turn.axis] === turn.layer ? turn.sense * turn.t * Math.PI / 2 : 0;
        return function (o) { return rotate(View.toScreenAxes(frame, angle ? turned(o, turn.axis, angle) : o)); };
      }
      function facingOf(normal) { return rotate(View.toScreenAxes(frame, normal))[2]; }
      // A flat shape on the plane through origin o with directions du, dv:
      // points given as [u, v] (a fan), or two paired rows (a band).
      function face(map, o, du, dv, uv) {
        return uv.map(function (p) { return map(add(add(o, du, p[0]), dv, p[1])); });
      }
      function push(kind, colour, a, b, normal, inner) {
        polys.push({ kind: kind, colour: colour, a: a, b: b || null, facing: normal ? facingOf(normal) : 1, inner: !!inner });
      }
      return { place: place, face: face, push: push, polys: polys, rotate: rotate, facingOf: facingOf };
    }

    function addBodies(pb) {
      cubies.forEach(function (pos) {
        var map = pb.place(pos);
        var o = offsetOf(pos);
        for (var axis = 0; axis < 3; axis++) {
          [-1, 1].forEach(function (out) {
            var normal = unit(axis, out);
            var c = add(o, normal, BODY);
            var du = unit((axis + 1) % 3, 1), dv = unit((axis + 2) % 3, 1);
            var square = [[-BODY, -BODY], [BODY, -BODY], [BODY, BODY], [-BODY, BODY]];
            var inner = Math.abs(o[axis] + out) <= 1;
            pb.push('fan', style('interior'), pb.face(map, c, du, dv, square), null, normal, inner);
          });
        }
      });
    }

    function stickerPlane(pb, n, lift) {
      var s = stickers[n];
      var normal = unit(s.axis, s.out);
      return {
        map: pb.place(s.pos), o: add(offsetOf(s.pos), normal, lift), normal: normal,
        du: unit((s.axis + 1) % 3, 1), dv: unit((s.axis + 2) % 3, 1)
      };
    }

    function addStickers(pb, codes) {
      var shape = roundedSquare(STICKER.half, STICKER.radius);
      stickers.forEach(function (s, n) {
        var p = stickerPlane(pb, n, LIFT.sticker);
        var code = codes ? codes.charAt(n) : facts.unknownCode;
        pb.push('fan', style('cod-' + code), pb.face(p.map, p.o, p.du, p.dv, shape), null, p.normal);
      });
    }

    function addMarks(pb, marks) {
      Object.keys(MARKS).forEach(function (kind) {
        (marks[kind] || []).forEach(function (n) {
          var p = stickerPlane(pb, n, LIFT.mark);
          MARKS[kind].forEach(function (ring) {
            var outer = roundedSquare(ring[0], STICKER.radius);
            var inner = roundedSquare(ring[1], STICKER.radius - (ring[0] - ring[1]));
            pb.push('ring', style(ring[2]), pb.face(p.map, p.o, p.du, p.dv, outer),
              pb.face(p.map, p.o, p.du, p.dv, inner), p.normal);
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
        var turnSense = motion.sense;
        var path = [];
        for (var i = 0; i <= 24; i++) {
          var a = Math.PI / 2 + turnSense * (i / 24) * Math.PI * 1.4;
          path.push([Math.cos(a), Math.sin(a)]);
        }
        return path;
      }
      var along = [du, dv].filter(function (k) { return k !== motion.axis; })[0];
      var velocity = cross(unit(motion.axis, motion.sense), add(unit(axis, out * 1.5), unit(motion.axis, lay), 1));
      var dir = velocity[along] > 0 ? 1 : -1;
      var across = lay;
      function uv(a, c) {
        var p = [0, 0];
        p[along === du ? 0 : 1] = a;
        p[along === du ? 1 : 0] = c;
        return p;
      }
      return [uv(-1.15 * dir, across), uv(0, across), uv(0.75 * dir, across)];
    }

    function addArrows(pb, motion) {
      var lay = motion.layer - centre;
      for (var axis = 0; axis < 3; axis++) {
        [-1, 1].forEach(function (out) {
          if (axis === motion.axis && out !== lay) return;
          var normal = unit(axis, out);
          if (pb.facingOf(normal) < FACING) return;
          var pos = [centre, centre, centre];
          pos[axis] += out;
          pos[motion.axis] = motion.layer;
          var map = pb.place(pos);
          var du = unit((axis + 1) % 3, 1), dv = unit((axis + 2) % 3, 1);
          var path = arrowPath(motion, axis, out);
          // The outline first, a little wider, then the arrow on it.
          [[0.07, 'contur-sageata', LIFT.outline], [0, 'sageata', LIFT.arrow]].forEach(function (part) {
            var shape = arrowShape(path, 0.09, part[0]);
            var at = add(unit(axis, out * 1.5), normal, part[2] - BODY);
            pb.push('band', style(part[1]), pb.face(map, at, du, dv, shape.left), pb.face(map, at, du, dv, shape.right), normal);
            pb.push('fan', style(part[1]), pb.face(map, at, du, dv, shape.head), null, normal);
          });
        });
      }
    }

    function panel(view, state, withBodies) {
      var pb = panelBuilder(view, state.turn);
      if (withBodies) addBodies(pb);
      addStickers(pb, state.codes);
      addMarks(pb, state.marks || {});
      if (state.arrow) addArrows(pb, state.arrow);
      return pb.polys;
    }

    // state: {codes (54 codes or null: unknown), marks: {now, home, faulty:
    // [sticker index]}, arrow: motion or null, turn: {axis, layer, sense, t}
    // or null, view: {x, y}}.
    function build(state) {
      return { main: panel(state.view, state, true), back: panel(View.BACK_VIEW, state, true) };
    }

    return { build: build };
  }

  var api = { create: create, turned: turned };
  if (typeof module !== 'undefined' && module.exports) module.exports = api;
  else root.QaroCubeScene = api;
})(this);
