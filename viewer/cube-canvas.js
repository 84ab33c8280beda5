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
