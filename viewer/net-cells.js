// A net drawn as cells on a grid, one per face cell of the core's layout:
// read-only pictures (the cube entered, the cube now) and the painted net,
// whose cells are buttons with one Tab stop and the arrow keys between them.
// Each cell is coloured by an applet code, as the core reads its letter.
(function (root) {
  'use strict';

  function key(row, column) { return row + ',' + column; }

  function isCentre(c) {
    return (c[2] === 2) + (c[3] === 2) + (c[4] === 2) === 2;
  }

  // Where a cell stands on a narrow screen: the cross upright, the back
  // drawn under the down face, turned half round about the point between
  // the two (grid line 8 of the drawing, both ways).
  function narrowPlace(c) {
    if (c[5] === 2 && c[4] === 3) return [16 - c[0], 16 - c[1]];
    return [c[0], c[1]];
  }

  var ARROWS = { ArrowUp: [-1, 0], ArrowDown: [1, 0], ArrowLeft: [0, -1], ArrowRight: [0, 1] };

  // Builds the cells of layout in holder; size is the facts' net size. With
  // onPress, the cells are buttons pressed with the cell's layout entry.
  function build(holder, layout, size, onPress) {
    var cells = {};
    var roving = null;

    function setRoving(c) {
      if (roving) cells[roving].tabIndex = -1;
      roving = key(c[0], c[1]);
      cells[roving].tabIndex = 0;
    }

    // The arrow keys walk the net from sticker to sticker, over the gaps.
    function moveFocus(e, c) {
      var step = ARROWS[e.key];
      if (!step) return;
      e.preventDefault();
      for (var r = c[0] + step[0], col = c[1] + step[1]; r >= 1 && r <= size.rows && col >= 1 && col <= size.columns;
        r += step[0], col += step[1]) {
        if (cells[key(r, col)]) {
          cells[key(r, col)].focus();
          return;
        }
      }
    }

    layout.forEach(function (c) {
      var node = document.createElement(onPress ? 'button' : 'div');
      node.className = 'celula' + (isCentre(c) ? ' centru' : '');
      if (onPress) {
        node.type = 'button';
        node.tabIndex = -1;
        node.addEventListener('click', function () { onPress(c); });
        node.addEventListener('keydown', function (e) { moveFocus(e, c); });
        node.addEventListener('focus', function () { setRoving(c); });
      }
      node.setAttribute('data-rand', String(c[0]));
      node.setAttribute('data-coloana', String(c[1]));
      var narrow = narrowPlace(c);
      // One parse of the cell's places instead of four property writes.
      node.style.cssText = '--r:' + c[0] + ';--c:' + c[1] + ';--rn:' + narrow[0] + ';--cn:' + narrow[1];
      holder.appendChild(node);
      cells[key(c[0], c[1])] = node;
    });
    if (onPress) setRoving(layout[0]);

    return {
      // The cell at a row and column, from 1.
      at: function (row, column) { return cells[key(row, column)]; },
      // Colours each cell by the code codeOf(row, column) gives, or none.
      paint: function (codeOf) {
        layout.forEach(function (c) {
          var code = codeOf(c[0], c[1]);
          if (code) cells[key(c[0], c[1])].setAttribute('data-cod', code);
          else cells[key(c[0], c[1])].removeAttribute('data-cod');
        });
      },
      // Gives className to exactly the cells [[row, column], ...].
      mark: function (className, list) {
        layout.forEach(function (c) { cells[key(c[0], c[1])].classList.remove(className); });
        (list || []).forEach(function (rc) { cells[key(rc[0], rc[1])].classList.add(className); });
      },
      focus: function (row, column) { cells[key(row, column)].focus(); }
    };
  }

  root.QaroNetCells = { build: build, isCentre: isCentre };
})(this);
