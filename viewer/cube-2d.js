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
