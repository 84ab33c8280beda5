// The two pictures of the cube as a flat net: the cube as entered, on the
// first screen, and the cube as the replay shows it now, with the piece of
// the sub-step shown marked. Coloured by the core's codes; the colours'
// legend comes from the core's palette too.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function create(model, core) {
    var facts = model.facts;
    var layout = core.layout();
    var columns = facts.net.columns;
    var entered = root.QaroNetCells.build($('net-intrat'), layout, facts.net, null);
    var now = root.QaroNetCells.build($('net-curent'), layout, facts.net, null);
    var stickerOf = {};
    facts.stickers.forEach(function (s, n) { stickerOf[s[0] + ',' + s[1]] = n; });

    model.watch(['check'], function (state) {
      entered.paint(function (r, c) { return state.check.codes.charAt((r - 1) * columns + c - 1); });
    });
    model.watch(['solution', 'position', 'picked', 'follow'], function (state) {
      var codes = state.position.codes;
      now.paint(function (r, c) { return codes ? codes.charAt(stickerOf[r + ',' + c]) : ''; });
      var s = state.solution;
      var piece = [];
      if (s !== null && s.walk.steps.length > 0) {
        var p = state.position;
        piece = s.walk.steps[root.QaroWalk.stepAt(s.walk, p.index, p.animating, state.picked, state.follow)].piece || [];
      }
      now.mark('evidentiat', piece);
    });

    var legend = $('legenda-culori');
    facts.palette.concat([{ letter: null, code: facts.no_colour.code, word: facts.no_colour.word }]).forEach(function (p) {
      var item = document.createElement('li');
      var swatch = document.createElement('span');
      swatch.className = 'mostra';
      swatch.setAttribute('data-cod', p.code);
      item.appendChild(swatch);
      item.appendChild(document.createTextNode(p.code + ' = ' + (p.letter || 'altă literă') + ' (' + p.word + ')'));
      legend.appendChild(item);
    });
  }

  root.QaroNetViews = { create: create };
})(this);
