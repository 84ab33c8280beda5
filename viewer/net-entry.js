// The net entered, as the model holds it: nine rows of twelve bytes run
// together, the core's check of them, the way they came (painted, a
// scramble, a file...) and the painting history that undo walks. Every way
// of entering a cube sets the net here; a refused scramble blocks solving
// until the net is set again.
(function (root) {
  'use strict';

  // A saved CUBE_IN.TXT ends each line so.
  var CRLF = '\r\n';

  function create(model, core) {
    var size = model.facts.net;
    var back = [];
    var forward = [];

    function bytesOf(rows) {
      var out = '';
      for (var r = 0; r < size.rows; r++) out += rows.substr(r * size.columns, size.columns) + CRLF;
      return out;
    }

    function apply(rows, source, unsure) {
      model.set({
        net: rows,
        check: core.checkNet(bytesOf(rows)),
        source: source,
        unsure: unsure || [],
        blocked: false,
        history: { back: back.length, forward: forward.length }
      });
    }

    // A change that undo can take back.
    function put(rows, source, unsure) {
      var before = model.get().net;
      if (before === rows) {
        if (model.get().blocked) apply(rows, source, unsure);
        return;
      }
      if (before !== null) back.push(before);
      forward = [];
      apply(rows, source, unsure);
    }

    function undo(from, to) {
      if (!from.length) return;
      to.push(model.get().net);
      apply(from.pop(), 'paint');
    }

    return {
      // The bytes of CUBE_IN.TXT for rows, or for the net entered.
      bytes: function (rows) { return bytesOf(rows === undefined ? model.get().net : rows); },
      // Rows of a net the core made (CR LF lines), as the core reads them.
      rowsOf: function (text) { return core.checkNet(text).grid; },
      put: put,
      undo: function () { undo(back, forward); },
      redo: function () { undo(forward, back); },
      // A scramble that was refused stands for the cube the person meant:
      // nothing of the net entered is solved, linked or downloaded until
      // the net is set again.
      refuse: function () { model.set({ blocked: true }); }
    };
  }

  root.QaroNetEntry = { create: create };
})(this);
