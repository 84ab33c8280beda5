// The cube's canvas alone, for the tests that set what it shows directly:
// window.qaroCube is the canvas's calls, window.qaroFacts the core's facts.
(function (root) {
  'use strict';

  root.QaroBridge.start(root.QaroCore).then(function (core) {
    var canvas = document.getElementById('cub');
    root.qaroFacts = core.replayFacts();
    root.qaroCube = root.QaroCubeCanvas.create(root.qaroFacts, canvas, { back: document.getElementById('spate'), front: document.getElementById('fata-vazuta') }, function (view) {
      canvas.setAttribute('data-vedere', Math.round(view.x) + ',' + Math.round(view.y));
    });
  });
})(this);
