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
