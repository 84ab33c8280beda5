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
