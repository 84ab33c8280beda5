// The four ways to enter a cube, as one compact choice on the first screen:
// scan, paint, scramble, file or link. Each way opens its panel in place,
// under the choice, and closes it again.
(function (root) {
  'use strict';

  function attach(holder) {
    var ways = Array.prototype.slice.call(holder.querySelectorAll('button[aria-controls]'));
    function panels(way) {
      return way.getAttribute('aria-controls').split(' ').map(function (id) { return document.getElementById(id); });
    }
    ways.forEach(function (way) {
      panels(way).forEach(function (panel) { panel.hidden = true; });
      way.setAttribute('aria-expanded', 'false');
      way.addEventListener('click', function () {
        var open = way.getAttribute('aria-expanded') !== 'true';
        way.setAttribute('aria-expanded', open ? 'true' : 'false');
        panels(way).forEach(function (panel) { panel.hidden = !open; });
      });
    });
  }

  root.QaroEntryChoice = { attach: attach };
})(this);
