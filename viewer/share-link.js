// The link of the net entered: the net in the address's fragment, each byte
// that is not a letter, digit, "." or "?" as %XX, so that the link opens the
// same net. A new fragment in an open tab (a pasted link, the browser's Back)
// sets its net too.
(function (root) {
  'use strict';

  var FRAGMENT = '#net=';

  function $(id) { return document.getElementById(id); }

  function fragmentOf(rows) {
    var out = '';
    for (var i = 0; i < rows.length; i++) {
      var ch = rows.charAt(i);
      out += /[A-Za-z0-9.?]/.test(ch) ? ch : '%' + (0x100 + ch.charCodeAt(0)).toString(16).slice(1).toUpperCase();
    }
    return FRAGMENT + out;
  }

  // The net of an address's fragment, or null when it holds none.
  function netOf(hash, size) {
    if (hash.indexOf(FRAGMENT) !== 0) return null;
    var text = hash.slice(FRAGMENT.length);
    var rows = '';
    for (var i = 0; i < text.length; i++) {
      if (text.charAt(i) !== '%') { rows += text.charAt(i); continue; }
      if (!/^[0-9A-Fa-f]{2}$/.test(text.substr(i + 1, 2))) return null;
      rows += String.fromCharCode(parseInt(text.substr(i + 1, 2), 16));
      i += 2;
    }
    return rows.length === size.rows * size.columns && !/[^\x00-\xff]/.test(rows) ? rows : null;
  }

  var BROKEN = 'Legătura deschisă nu conține o desfășurată: a rămas cubul ';

  function create(model, entry) {
    var size = model.facts.net;
    var link = $('legatura');
    var copy = $('copiaza-legatura');
    var note = $('legatura-nota');

    // The net of the address, if it names one; a broken one is said, and
    // the cube there was (the solved one when the page opens) stays.
    function fromAddress(opening) {
      var hash = String(root.location.hash);
      var rows = netOf(hash, size);
      if (rows !== null) entry.put(rows, 'link');
      else if (hash) model.set({ notice: BROKEN + (opening === true ? 'rezolvat.' : 'de dinainte.') });
      return rows !== null;
    }

    model.watch(['net', 'blocked'], function (state) {
      if (state.net === null) return;
      link.value = state.blocked ? '' : String(root.location.href).split('#')[0] + fragmentOf(state.net);
      copy.disabled = state.blocked;
      note.hidden = true;
    });
    copy.addEventListener('click', function () {
      root.history.replaceState(null, '', fragmentOf(model.get().net));
      link.select();
      note.textContent = 'Legătura este în adresa paginii și în caseta de mai sus; copiați-o de acolo.';
      note.hidden = false;
    });
    root.addEventListener('hashchange', fromAddress);
    return { fromAddress: fromAddress };
  }

  root.QaroShareLink = { create: create };
})(this);
