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
