// The one place where the page's scripts meet: it starts the program
// compiled to WebAssembly and hands its calls to the replay, the replay to
// the tutor, the tutor's net to the scanner and to the smart cube's link. No other script reads
// another's name.
(function (root) {
  'use strict';

  var status = document.getElementById('stare-nucleu');
  // The help words follow the device: a finger or a mouse.
  var coarse = root.matchMedia && root.matchMedia('(pointer: coarse)').matches;
  document.body.classList.add(coarse ? 'atingere' : 'mouse');
  root.QaroBridge.start(root.QaroCore).then(function (core) {
    var viewer = root.QaroViewer.create(core);
    var tutor = root.QaroTutor.create(core, viewer);
    root.QaroScanner.create(core, tutor);
    root.QaroSmartCube.create(core, viewer, tutor.smartCube);
  }).catch(function (e) {
    status.textContent = 'Programul nu a putut porni în acest browser: ' + e;
  });
})(this);
