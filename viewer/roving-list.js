// A list of buttons as one Tab stop: the arrow keys, Home and End move
// between its buttons, and Tab comes back to the one last focused (the
// first, once the list is made again, which it may be at any time).
(function (root) {
  'use strict';

  var KEYS = { ArrowDown: 1, ArrowRight: 1, ArrowUp: -1, ArrowLeft: -1 };

  function attach(list) {
    list.setAttribute('data-roving', '');

    function buttons() { return Array.prototype.slice.call(list.querySelectorAll('button')); }

    // One stop: the button focused last while it stands, else the first.
    var last = null;
    function settle(chosen) {
      var all = buttons();
      if (chosen) last = chosen;
      if (all.indexOf(last) < 0) last = all[0] || null;
      all.forEach(function (b) { b.tabIndex = b === last ? 0 : -1; });
    }

    list.addEventListener('focusin', function (e) {
      if (e.target.tagName === 'BUTTON') settle(e.target);
    });
    list.addEventListener('keydown', function (e) {
      var all = buttons();
      var at = all.indexOf(e.target);
      if (at < 0) return;
      var to = KEYS[e.key] !== undefined ? at + KEYS[e.key] : e.key === 'Home' ? 0 : e.key === 'End' ? all.length - 1 : null;
      if (to === null) return;
      e.preventDefault();
      all[Math.max(0, Math.min(all.length - 1, to))].focus();
    });
    new root.MutationObserver(function () { settle(null); }).observe(list, { childList: true });
    settle(null);
  }

  root.QaroRovingList = { attach: attach };
})(this);
