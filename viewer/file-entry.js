// A net as text: typed or pasted in the box, or a CUBE_IN.TXT opened from
// the disk. The page shows it as the program reads it, says what the program
// would write of it on standard error, and offers the CR LF form when the
// core finds one that differs. All of it speaks of that text only: once the
// net is set another way, it goes.
(function (root) {
  'use strict';

  function $(id) { return document.getElementById(id); }

  function small(node, text) {
    node.textContent = text;
    node.hidden = !text;
  }

  function create(model, core, entry, editor) {
    var size = model.facts.net;
    var el = {
      text: $('text-net'), notice: $('aviz-text'), noticeText: $('aviz-text-mesaj'), crlf: $('forma-crlf'),
      error: $('text-eroare'), note: $('text-nota'), askEmpty: $('intrebare-golire'), reading: $('citire'),
      readGrid: $('text-citit')
    };
    // The bytes of the file opened last, for its CR LF form.
    var pending = '';
    // The net this text set, while it stands.
    var mine = null;

    function toBytes(text) { return core.bytesOf(new TextEncoder().encode(text)); }

    function shown(ch) {
      var code = ch.charCodeAt(0);
      if (code === 26) return '␚';
      return code < 32 || code === 127 ? '·' : ch;
    }

    function clear() {
      el.notice.hidden = true;
      el.askEmpty.hidden = true;
      el.reading.hidden = true;
      el.crlf.hidden = true;
      small(el.error, '');
      small(el.note, '');
      pending = '';
    }

    function showReading(bytes) {
      var read = core.checkNet(bytes).grid;
      var lines = [];
      for (var r = 0; r < size.rows; r++) lines.push(read.substr(r * size.columns, size.columns).split('').map(shown).join(''));
      el.readGrid.textContent = lines.join('\n');
      el.reading.hidden = false;
      return read;
    }

    function put(rows) {
      mine = rows;
      entry.put(rows, 'text');
      // The same net set again keeps what this text said of it.
      mine = model.get().net;
    }

    // The bytes of a file, read as the program reads them.
    function readFileBytes(bytes) {
      var rows = entry.rowsOf(bytes);
      put(rows);
      pending = bytes;
      var diagnosis = core.solve(bytes).diagnosis;
      var made = core.netFromText(bytes);
      el.noticeText.textContent = diagnosis;
      el.notice.hidden = diagnosis === '';
      el.crlf.hidden = !(made.ok && made.net !== bytes);
      showReading(bytes);
    }

    // The box's text: a browser's text box keeps only LF at the line ends,
    // so its lines are the person's and take CR LF, as a saved file has.
    function readBox() {
      var text = el.text.value;
      clear();
      if (text.trim() === '') {
        el.askEmpty.hidden = false;
        return;
      }
      var made = core.netFromText(toBytes(text));
      if (!made.ok) {
        small(el.error, made.error);
        showReading(toBytes(text));
        return;
      }
      put(entry.rowsOf(made.net));
      showReading(made.net);
      small(el.note, 'Rândurile casetei au fost citite cu CR LF la capăt, ca într-un fișier „' + model.facts.files.input + '”.');
    }

    function useCrLf() {
      var made = core.netFromText(pending);
      small(el.error, made.ok ? '' : made.error);
      if (!made.ok) return;
      el.text.value = made.net;
      readFileBytes(made.net);
    }

    function openFile(file) {
      if (!file) return;
      file.arrayBuffer().then(function (buffer) {
        var bytes = core.bytesOf(new Uint8Array(buffer));
        el.text.value = bytes;
        clear();
        readFileBytes(bytes);
      }, function () {
        small(el.error, 'Fișierul „' + file.name + '” nu a putut fi citit.');
      });
    }

    model.watch(['net'], function (state) {
      if (mine !== null && state.net !== mine) {
        mine = null;
        clear();
      }
    });
    $('citeste-text').addEventListener('click', readBox);
    $('golire-da').addEventListener('click', function () {
      el.askEmpty.hidden = true;
      entry.put(editor.blank(), 'paint');
    });
    $('golire-nu').addEventListener('click', function () { el.askEmpty.hidden = true; });
    el.crlf.addEventListener('click', useCrLf);
    $('fisier-net').addEventListener('change', function (e) {
      openFile(e.target.files[0]);
      e.target.value = '';
    });
  }

  root.QaroFileEntry = { create: create };
})(this);
