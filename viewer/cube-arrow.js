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
