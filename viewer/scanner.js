// The scanner of a real cube: six faces read through the camera or from six
// photographs, in the fixed order F, R, B, L, U, D, and handed to the net
// editor. The page only copies the guide square of each picture out and
// draws; averaging it down, reading the nine colours, deciding the 54
// stickers together and finding a face taken turned are the core's.
(function (root) {
  'use strict';

  // The scan order's face letters, as the core gives them.
  var ORDER = null;
  // The guide is a square in the middle of the picture, this share of its
  // shorter side: big enough for the stickers' middles, small enough that a
  // face held at arm's length fills it.
  var GUIDE = 0.6;
  // A face is taken by itself once its nine colours have held this long; one
  // held still at least BRIEF_MS and then moved away before is told it was
  // too short.
  var STEADY_MS = 500;
  var BRIEF_MS = 200;
  // How far a colour channel may drift and still count as the same view:
  // above the sensor's noise, below a hand moving the cube.
  var STEADY_DRIFT = 24;
  var MOVE_STEP = 0.02;
  var SCALE_STEP = 1.05;

  // What to do before each face, in the scan order.
  var MOVES = [
    'Țineți cubul cu fața pe care o alegeți ca față (F) spre cameră și fața de sus (U) în sus. Se fotografiază F.',
    'Rotiți tot cubul un sfert de tură spre stânga, ca fața din dreapta să vină spre cameră; U rămâne sus. Se fotografiază R.',
    'Rotiți din nou tot cubul un sfert de tură spre stânga; U rămâne sus. Se fotografiază B, fața din spate.',
    'Încă un sfert de tură spre stânga; U rămâne sus. Se fotografiază L, fața din stânga.',
    'Întoarceți cubul cu F spre cameră, apoi aplecați partea de sus spre cameră, ca U să fie spre ea, cu F în partea de jos a imaginii. Se fotografiază U.',
    'Din nou cu F spre cameră, aplecați partea de jos spre cameră, ca D să fie spre ea, cu F în partea de sus a imaginii. Se fotografiază D.'
  ];
  // The core's words for a face not taken and the faces' names (see
  // scanWords).
  var words = null;
  var CAMERA_REFUSED = 'Camera nu a fost permisă. Dați voie paginii să folosească camera din setările browserului sau citiți cubul „Din fotografii”.';
  var CAMERA_MISSING = 'Nu s-a găsit nicio cameră. Citiți cubul „Din fotografii”.';
  var CAMERA_UNAVAILABLE = 'Camera nu poate fi folosită în acest browser. Citiți cubul „Din fotografii”.';
  var CAMERA_BUSY = 'Camera nu a putut porni (poate o folosește alt program). Încercați din nou sau citiți cubul „Din fotografii”.';

  var core = null;
  var editor = null;
  var el = {};
  // The six faces read so far, in the scan order: {colours, photo}.
  var faces = [];
  var source = null;

  var make = root.QaroMake;

  function rgb(c) { return 'rgb(' + c[0] + ',' + c[1] + ',' + c[2] + ')'; }


  // ---- reading a picture --------------------------------------------------

  // The core averages the square down to the small picture it reads; the
  // page hands it the bytes as the browser copies them out, kept from frame
  // to frame (a camera's frames come thirty times a second, and memory
  // handed out for each would be gathered again while a face is held).
  // layout: how the bytes make colours (RGB or a video standard's luma and
  // colour differences), whether luma spans all 256 levels, and per plane
  // its first byte, the bytes between samples and rows, and its side.
  var RGB = 0;
  var MATRICES = { bt709: 2, 'bt2020-ncl': 3 };
  var BT601 = 1;

  function rgbaLayout(side) {
    return [RGB, 1, 0, 4, side * 4, side, 1, 4, side * 4, side, 2, 4, side * 4, side];
  }

  function readSquare(bytes, layout) {
    return core.scanReadFrame(bytes, layout);
  }

  var cropper = null;
  // A canvas's square is drawn at most this big: a photograph's guide may
  // cover thousands of pixels, of which a few hundred a side are plenty.
  var CANVAS_SIDE = 384;

  // The square (x, y, side in the picture's pixels) drawn on a canvas and
  // read.
  function readByCanvas(picture, x, y, side) {
    var size = Math.max(1, Math.min(Math.round(side), CANVAS_SIDE));
    if (!cropper) cropper = make('canvas').getContext('2d', { willReadFrequently: true });
    if (cropper.canvas.width !== size) {
      cropper.canvas.width = size;
      cropper.canvas.height = size;
    }
    cropper.drawImage(picture, x, y, side, side, 0, 0, size, size);
    return readSquare(cropper.getImageData(0, 0, size, size).data, rgbaLayout(size));
  }

  // Whether the browser copies a part of a camera frame out; the canvas
  // converts the whole frame first and costs several times more. The frame
  // is copied as the camera gives it (luma, and the colour differences at
  // half the side: a third of the bytes of RGBA, and no pixel converted),
  // or as RGBA in the forms the core does not read.
  var frameCopies = typeof VideoFrame === 'function';
  var frameBytes = new Uint8Array(0);

  // Per form, where luma and the two colour differences lie: [plane of
  // the copy, bytes between samples, first byte within the plane].
  var YUV_PLANES = {
    I420: [[0, 1, 0], [1, 1, 0], [2, 1, 0]],
    I420A: [[0, 1, 0], [1, 1, 0], [2, 1, 0]],
    NV12: [[0, 1, 0], [1, 2, 0], [1, 2, 1]]
  };

  function yuvLayout(frame, copied, side) {
    var space = frame.colorSpace;
    var layout = [MATRICES[space.matrix] || BT601, space.fullRange === true ? 1 : 0];
    YUV_PLANES[frame.format].forEach(function (plane, c) {
      var at = copied[plane[0]];
      layout.push(at.offset + plane[2], plane[1], at.stride, c === 0 ? side : side / 2);
    });
    return layout;
  }

  // The guide square of the camera's frame now, read.
  function readFrame(video) {
    if (!frameCopies) {
      var g = centredGuide(video.videoWidth, video.videoHeight);
      return Promise.resolve(readByCanvas(video, g.x, g.y, g.side));
    }
    var frame = new VideoFrame(video);
    var seen = frame.visibleRect;
    var guide = centredGuide(seen.width, seen.height);
    // Even corners and side, as the frame's colour planes are halved.
    var side = Math.floor(guide.side / 2) * 2;
    var rect = { x: seen.x + Math.floor(guide.x / 2) * 2, y: seen.y + Math.floor(guide.y / 2) * 2, width: side, height: side };
    var yuv = YUV_PLANES[frame.format] !== undefined;
    var options = yuv ? { rect: rect } : { rect: rect, format: 'RGBA' };
    var size = frame.allocationSize(options);
    if (frameBytes.length < size) frameBytes = new Uint8Array(size);
    var bytes = frameBytes.subarray(0, size);
    return frame.copyTo(bytes, options).then(function (copied) {
      var layout = yuv ? yuvLayout(frame, copied, side) : rgbaLayout(side);
      frame.close();
      return readSquare(bytes, layout);
    }, function () {
      frame.close();
      frameCopies = false;
      return readFrame(video);
    });
  }

  function centredGuide(width, height) {
    var side = Math.min(width, height) * GUIDE;
    return { x: (width - side) / 2, y: (height - side) / 2, side: side };
  }

  // The colours as the camera gives them: the live letters are a guess
  // without the light corrected (red looks orange under a warm bulb), so
  // they are not shown; the six centres settle the colours at the end.
  function showLive(holder, read) {
    var cells = holder.children;
    for (var i = 0; i < 9; i++) cells[i].style.backgroundColor = read ? rgb(read.colours[i]) : '';
  }

  function nineCells(holder) {
    holder.textContent = '';
    for (var i = 0; i < 9; i++) holder.appendChild(make('span', 'patratel'));
  }

  // ---- the six faces ------------------------------------------------------

  function begin(kind) {
    stopCamera();
    closePhotos();
    faces = [];
    source = kind;
    el.panel.hidden = false;
    el.panel.setAttribute('data-sursa', kind);
    el.result.hidden = true;
    el.fix.hidden = true;
    showProgress();
    el.panel.scrollIntoView({ block: 'start' });
  }

  // The colours of the faces taken, three bytes a sticker.
  function takenBytes() {
    var bytes = new Uint8Array(faces.length * 27);
    faces.forEach(function (f, i) {
      f.colours.forEach(function (c, k) { bytes.set(c, (i * 9 + k) * 3); });
    });
    return bytes;
  }

  // The core's judgement of the face seen: {take, face, text}.
  function judge(read) {
    var seen = new Uint8Array(27);
    read.colours.forEach(function (c, k) { seen.set(c, k * 3); });
    return core.scanJudgeFace(takenBytes(), seen);
  }

  // What the page tells of a face it did not take; the move to make stays
  // below it, as the face is still the one to take.
  function tell(text) {
    el.duplicate.textContent = text ? text + ' ' + MOVES[faces.length] : '';
    el.duplicate.hidden = !text;
  }

  // The photograph a face was read from stays with it, so that "Refă fața"
  // can show it again with its guide.
  function take(read, fromPhoto) {
    if (faces.length === ORDER.length) return;
    faces.push({ colours: read.colours, photo: fromPhoto || null });
    showProgress();
    if (faces.length === ORDER.length) finish();
  }

  function redo() {
    if (faces.length === 0) return;
    var last = faces.pop();
    el.result.hidden = true;
    el.fix.hidden = true;
    showProgress();
    if (source === 'camera' && !stream) startCamera();
    if (source !== 'fotografii') return;
    if (photo) shelved.unshift({ photo: photo });
    shelved.unshift({ photo: last.photo });
    showNextPhoto();
  }

  function showProgress() {
    var next = faces.length;
    el.panel.setAttribute('data-fete', String(next));
    el.faces.textContent = '';
    ORDER.forEach(function (face, i) {
      var item = make('li', i < next ? 'luata' : i === next ? 'urmatoarea' : '');
      item.setAttribute('data-fata', face);
      var grid = make('span', 'noua');
      nineCells(grid);
      if (i < next) showLive(grid, faces[i]);
      item.appendChild(grid);
      var name = make('span', 'nume-fata');
      name.textContent = face;
      item.appendChild(name);
      el.faces.appendChild(item);
    });
    el.move.textContent = next < ORDER.length ? MOVES[next] : 'Toate cele șase fețe au fost citite.';
    el.picture.setAttribute('data-pas', next < ORDER.length ? ORDER[next] : '');
    el.take.disabled = next === ORDER.length;
    el.redo.disabled = next === 0;
    tell('');
  }

  // The 54 colours decided together; the net goes into the editor, and the
  // stickers to check (those the core is unsure of and those a fix would
  // change) are outlined and brought into view.
  function finish() {
    stopCamera();
    el.photoView.hidden = true;
    var decided = core.scanClassify(takenBytes());
    scanned = { net: decided.net, cells: decided.cells, doubtful: decided.doubtful };
    offerFix(decided.fix);
    var unsure = ringed();
    editor.putNet(decided.net, unsure);
    el.result.hidden = false;
    el.resultText.textContent = unsure.length === 0
      ? 'Cubul citit este în desfășurată. Verificați-l și apăsați „Rezolvă”.'
      : 'Cubul citit este în desfășurată. ' + unsure.length + (unsure.length === 1 ? ' pătrățel este încercuit' : ' pătrățele sunt încercuite') +
        ': programul nu este sigur de culoare. Alegeți culoarea potrivită în paletă și apăsați pătrățelul.';
    bringDoubtsIntoView();
  }

  // The first outlined sticker of the net, or the result when none is.
  function bringDoubtsIntoView() {
    var first = document.querySelector('.nesigur');
    el.result.scrollIntoView({ block: 'nearest' });
    if (first) first.scrollIntoView({ block: 'nearest' });
  }

  // ---- a face taken turned, two centres read in each other's colour -----

  var scanned = null;
  var fixing = null;

  function offerFix(fix) {
    fixing = fix;
    el.fix.hidden = fix.net === '';
    el.fixText.textContent = fix.offer;
    el.fixButton.textContent = fix.button;
  }

  // The cells to check: those the core is unsure of, and those the fix
  // offered would change.
  function ringed() {
    var cells = scanned.doubtful.map(function (i) { return scanned.cells[i]; });
    var seen = {};
    cells.forEach(function (c) { seen[c.join(',')] = true; });
    fixing.cells.forEach(function (c) { if (!seen[c.join(',')]) cells.push(c); });
    return cells;
  }

  // The net as the core fixed it; a doubtful sticker of a face moved or
  // turned moves with it (a picture put in another face's place keeps its
  // place in the picture; turned clockwise, the sticker in row r, column c
  // of the picture goes to row c, column 2 - r), one of a centre swapped
  // stays.
  function applyFix() {
    if (fixing.exchange) {
      var a = ORDER.indexOf(fixing.exchange[0]) * 9, b = ORDER.indexOf(fixing.exchange[1]) * 9;
      scanned.doubtful = scanned.doubtful.map(function (i) {
        if (i >= a && i < a + 9) return b + i - a;
        if (i >= b && i < b + 9) return a + i - b;
        return i;
      });
    }
    fixing.turns.forEach(function (turn) {
      var first = ORDER.indexOf(turn[0]) * 9;
      scanned.doubtful = scanned.doubtful.map(function (i) {
        if (i < first || i >= first + 9) return i;
        for (var q = 0; q < turn[1]; q++) i = first + ((i - first) % 3) * 3 + 2 - Math.floor((i - first) / 3);
        return i;
      });
    });
    scanned.net = fixing.net;
    offerFix(core.scanFixFace(scanned.net));
    editor.putNet(scanned.net, ringed());
  }

  // ---- the camera ---------------------------------------------------------

  var stream = null;
  var steady = null;
  // The view last taken by itself, while it is still before the camera.
  var held = null;

  function cameraMessage(error) {
    if (!error) return CAMERA_UNAVAILABLE;
    if (error.name === 'NotAllowedError' || error.name === 'SecurityError') return CAMERA_REFUSED;
    if (error.name === 'NotFoundError' || error.name === 'OverconstrainedError') return CAMERA_MISSING;
    return CAMERA_BUSY;
  }

  function showCameraError(text) {
    el.cameraError.textContent = text;
    el.cameraError.hidden = !text;
  }

  // Nothing of the camera's panel can work: only the message stays, in view
  // with the way to the photographs above it.
  function noCamera() {
    el.panel.hidden = true;
    el.section.scrollIntoView({ block: 'nearest' });
  }

  function startCamera() {
    showCameraError('');
    var devices = navigator.mediaDevices;
    if (!devices || !devices.getUserMedia) {
      el.panel.setAttribute('data-camera', 'refuzata');
      showCameraError(cameraMessage(null));
      noCamera();
      return;
    }
    el.panel.setAttribute('data-camera', 'pornire');
    // The core reads a 96-pixel square: frames of 480 x 360 leave the guide
    // more than twice that and cost half of 640 x 480 to copy out.
    devices.getUserMedia({ audio: false, video: { facingMode: { ideal: 'environment' }, width: { ideal: 480 }, height: { ideal: 360 } } })
      .then(function (s) {
        if (source !== 'camera' || faces.length === ORDER.length) {
          s.getTracks().forEach(function (t) { t.stop(); });
          return;
        }
        stream = s;
        el.video.srcObject = s;
        el.panel.setAttribute('data-camera', 'pornita');
        return el.video.play().then(askFrame);
      })
      .catch(function (error) {
        // Closing the scanner while the camera starts stops its preview too.
        if (source !== 'camera') return;
        stopCamera();
        el.panel.setAttribute('data-camera', 'refuzata');
        showCameraError(cameraMessage(error));
        noCamera();
      });
  }

  function stopCamera() {
    if (stream) stream.getTracks().forEach(function (t) { t.stop(); });
    stream = null;
    steady = null;
    held = null;
    if (el.video) {
      el.video.srcObject = null;
      showLive(el.live, null);
    }
    if (el.panel && el.panel.getAttribute('data-camera') !== 'refuzata') el.panel.setAttribute('data-camera', 'oprita');
  }

  function askFrame() {
    if (!stream) return;
    if (el.video.requestVideoFrameCallback) el.video.requestVideoFrameCallback(onFrame);
    else requestAnimationFrame(onFrame);
  }

  // Each frame's work, from its arrival to its colours shown and the face
  // judged, is measured in the browser's performance timeline
  // ("qaro-cadru"), where the benchmark and the developer tools see it.
  function onFrame() {
    if (!stream) return;
    var v = el.video;
    if (v.videoWidth === 0) {
      askFrame();
      return;
    }
    placeGuide(v.videoWidth, v.videoHeight);
    var start = performance.now();
    readFrame(el.video).then(function (read) {
      if (stream) {
        showLive(el.live, read);
        watchSteady(read, performance.now());
      }
      performance.measure('qaro-cadru', { start: start, end: performance.now() });
      performance.clearMeasures('qaro-cadru');
      askFrame();
    });
  }

  // Only the colours count: the live letter of a sticker between two
  // colours can change from frame to frame while the cube holds still.
  function sameView(a, b) {
    for (var i = 0; i < 9; i++) {
      for (var k = 0; k < 3; k++) if (Math.abs(a.colours[i][k] - b.colours[i][k]) > STEADY_DRIFT) return false;
    }
    return true;
  }

  // Takes the face once a face has held still long enough within the guide
  // and the core judges it the one asked for. A view without a face (the
  // cube put down, a wall) is never taken; a face held still for a moment
  // and moved away, or held off the guide, is told at once.
  function watchSteady(read, now) {
    if (!read.face || !steady || !sameView(steady.read, read)) {
      if (steady && steady.face && !steady.told && now - steady.since >= BRIEF_MS &&
          judge(steady.read).take) tell(words.tooBrief);
      // The face just taken and still held is the same view going on.
      var goesOn = held !== null && read.face && sameView(held, read);
      if (!goesOn) held = null;
      steady = read.face ? { read: read, since: now, face: true, inside: 0, frames: 0, goesOn: goesOn } : null;
      if (steady) countInside(read);
      return;
    }
    countInside(read);
    if (now - steady.since < STEADY_MS || steady.told) return;
    // Most frames of the still view decide: one frame's border may be lost
    // in noise.
    if (2 * steady.inside < steady.frames) {
      steady.told = true;
      tell(words.offGuide);
      return;
    }
    var judged = judge(read);
    if (!judged.take) {
      steady.told = true;
      // The face just taken, still held, needs no word.
      if (!steady.goesOn) tell(judged.text);
      return;
    }
    steady = null;
    held = read;
    take(read);
  }

  function countInside(read) {
    steady.frames++;
    if (read.inside) steady.inside++;
  }

  var guideFor = '';

  // The guide drawn over the preview: the same square the page reads.
  function placeGuide(width, height) {
    if (guideFor === width + 'x' + height) return;
    guideFor = width + 'x' + height;
    var g = centredGuide(width, height);
    el.guide.style.left = (100 * g.x / width) + '%';
    el.guide.style.top = (100 * g.y / height) + '%';
    el.guide.style.width = (100 * g.side / width) + '%';
    el.guide.style.height = (100 * g.side / height) + '%';
  }

  function takeByHand() {
    if (!stream || el.video.videoWidth === 0) return;
    readFrame(el.video).then(function (read) { if (stream) take(read); });
  }

  // ---- photographs --------------------------------------------------------

  // Files chosen and not yet shown, and photographs put back by "Refă fața"
  // (with the guide where it was), shown before them.
  var waiting = [];
  var shelved = [];
  // The photograph on screen: {bitmap, guide: {x, y, side}}.
  var photo = null;

  function choosePhotos(files) {
    if (source !== 'fotografii' || faces.length === ORDER.length) begin('fotografii');
    for (var i = 0; i < files.length; i++) waiting.push(files[i]);
    if (!photo) showNextPhoto();
  }

  function closePhotos() {
    faces.concat(shelved).forEach(function (f) { if (f.photo) f.photo.bitmap.close(); });
    faces.forEach(function (f) { f.photo = null; });
    if (photo) photo.bitmap.close();
    waiting = [];
    shelved = [];
    photo = null;
    if (el.photoView) el.photoView.hidden = true;
  }

  function showPhoto(shown) {
    photo = shown;
    el.photoView.hidden = false;
    el.photoAsk.textContent = 'Fotografia feței ' + words.faces[ORDER[faces.length]] +
      ': mutați ghidajul și potriviți-i mărimea până acoperă fața, apoi apăsați „Folosește fața”.';
    drawPhoto();
  }

  function showNextPhoto() {
    photo = null;
    el.photoView.hidden = true;
    if (faces.length === ORDER.length) return;
    el.photoAsk.textContent = 'Alegeți fotografia feței ' + words.faces[ORDER[faces.length]] + '.';
    if (shelved.length > 0) {
      showPhoto(shelved.shift().photo);
      return;
    }
    if (waiting.length === 0) return;
    var file = waiting.shift();
    createImageBitmap(file).then(function (bitmap) {
      showPhoto({ bitmap: bitmap, guide: centredGuide(bitmap.width, bitmap.height) });
    }, function () {
      showNextPhoto();
      el.photoAsk.textContent = 'Fotografia „' + file.name + '” nu a putut fi citită. ' + el.photoAsk.textContent;
    });
  }

  function readPhoto() {
    var g = photo.guide;
    return readByCanvas(photo.bitmap, g.x, g.y, g.side);
  }

  // The photograph fitted into the canvas, the guide and its 3x3 grid over
  // it, and the nine colours the guide holds now.
  function drawPhoto() {
    var b = photo.bitmap;
    var canvas = el.photoCanvas;
    var scale = Math.min(1, 480 / Math.max(b.width, b.height));
    canvas.width = Math.round(b.width * scale);
    canvas.height = Math.round(b.height * scale);
    var ctx = canvas.getContext('2d');
    ctx.drawImage(b, 0, 0, canvas.width, canvas.height);
    var g = photo.guide;
    var x = g.x * scale, y = g.y * scale, s = g.side * scale;
    ctx.lineWidth = 3;
    ctx.strokeStyle = 'rgba(255,255,255,0.95)';
    ctx.strokeRect(x, y, s, s);
    ctx.lineWidth = 1;
    ctx.beginPath();
    for (var k = 1; k < 3; k++) {
      ctx.moveTo(x + s * k / 3, y);
      ctx.lineTo(x + s * k / 3, y + s);
      ctx.moveTo(x, y + s * k / 3);
      ctx.lineTo(x + s, y + s * k / 3);
    }
    ctx.stroke();
    showLive(el.photoLive, readPhoto());
  }

  // Keeps the guide a square inside the photograph.
  function setGuide(x, y, side) {
    var b = photo.bitmap;
    side = Math.max(24, Math.min(side, b.width, b.height));
    photo.guide = {
      x: Math.max(0, Math.min(x, b.width - side)),
      y: Math.max(0, Math.min(y, b.height - side)),
      side: side
    };
    drawPhoto();
  }

  function scaleGuide(factor) {
    var g = photo.guide;
    var side = g.side * factor;
    setGuide(g.x + (g.side - side) / 2, g.y + (g.side - side) / 2, side);
  }

  // Photograph pixels per screen pixel of the canvas.
  function photoScale() {
    return photo.bitmap.width / el.photoCanvas.getBoundingClientRect().width;
  }

  var pointers = {};

  function pointerSpread() {
    var ids = Object.keys(pointers);
    if (ids.length < 2) return 0;
    var a = pointers[ids[0]], b = pointers[ids[1]];
    return Math.hypot(a.x - b.x, a.y - b.y);
  }

  function onPointerDown(e) {
    if (!photo) return;
    el.photoCanvas.setPointerCapture(e.pointerId);
    pointers[e.pointerId] = { x: e.clientX, y: e.clientY };
  }

  // One finger or the mouse moves the guide; two fingers pinch it.
  function onPointerMove(e) {
    var last = pointers[e.pointerId];
    if (!photo || !last) return;
    var spread = pointerSpread();
    pointers[e.pointerId] = { x: e.clientX, y: e.clientY };
    if (spread > 0) {
      scaleGuide(pointerSpread() / spread);
      return;
    }
    var k = photoScale();
    var g = photo.guide;
    setGuide(g.x + (e.clientX - last.x) * k, g.y + (e.clientY - last.y) * k, g.side);
  }

  function onPointerUp(e) {
    delete pointers[e.pointerId];
  }

  function onWheel(e) {
    if (!photo) return;
    e.preventDefault();
    scaleGuide(e.deltaY < 0 ? SCALE_STEP : 1 / SCALE_STEP);
  }

  var KEY_MOVES = { ArrowLeft: [-1, 0], ArrowRight: [1, 0], ArrowUp: [0, -1], ArrowDown: [0, 1] };

  function onPhotoKey(e) {
    if (!photo) return;
    var g = photo.guide;
    var move = KEY_MOVES[e.key];
    if (move) {
      var step = g.side * MOVE_STEP * (e.shiftKey ? 5 : 1);
      setGuide(g.x + move[0] * step, g.y + move[1] * step, g.side);
    } else if (e.key === '+' || e.key === '=') {
      scaleGuide(SCALE_STEP);
    } else if (e.key === '-') {
      scaleGuide(1 / SCALE_STEP);
    } else if (e.key === 'Enter') {
      usePhoto();
    } else {
      return;
    }
    e.preventDefault();
  }

  function usePhoto() {
    if (!photo) return;
    var used = photo;
    take(readPhoto(), used);
    if (faces.length < ORDER.length) showNextPhoto();
  }

  // ---- start --------------------------------------------------------------

  function close() {
    stopCamera();
    closePhotos();
    source = null;
    el.panel.hidden = true;
    showCameraError('');
  }

  // Builds the scanner on the page's elements with the core's calls; the
  // editor takes the scanned net (putNet(net, unsure cells)).
  function create(bridge, netEditor) {
    core = bridge;
    editor = netEditor;
    words = core.scanWords();
    ORDER = core.replayFacts().scan.faces.split('');
    var ids = {
      section: 'scaner', camera: 'scaneaza-camera', close: 'scaner-inchide', use: 'scaner-foloseste',
      panel: 'scaner-panou', video: 'scaner-video', guide: 'scaner-ghid', live: 'scaner-culori',
      faces: 'scaner-fete', move: 'scaner-miscare', picture: 'scaner-poza', take: 'scaner-fotografiaza',
      redo: 'scaner-refa', duplicate: 'scaner-dubla', cameraError: 'scaner-eroare', result: 'scaner-rezultat',
      resultText: 'scaner-rezultat-text', fix: 'scaner-rotire', fixText: 'scaner-rotire-text',
      fixButton: 'scaner-roteste', photoView: 'scaner-fotografie', photoCanvas: 'scaner-panza',
      photoLive: 'scaner-culori-foto', photoAsk: 'scaner-cere-foto', files: 'scaner-fisiere'
    };
    Object.keys(ids).forEach(function (key) { el[key] = document.getElementById(ids[key]); });
    nineCells(el.live);
    nineCells(el.photoLive);
    el.camera.addEventListener('click', function () {
      begin('camera');
      startCamera();
    });
    el.files.addEventListener('change', function (e) {
      choosePhotos(e.target.files);
      e.target.value = '';
    });
    el.take.addEventListener('click', takeByHand);
    el.redo.addEventListener('click', redo);
    el.fixButton.addEventListener('click', applyFix);
    el.close.addEventListener('click', close);
    el.use.addEventListener('click', usePhoto);
    el.photoCanvas.addEventListener('pointerdown', onPointerDown);
    el.photoCanvas.addEventListener('pointermove', onPointerMove);
    el.photoCanvas.addEventListener('pointerup', onPointerUp);
    el.photoCanvas.addEventListener('pointercancel', onPointerUp);
    el.photoCanvas.addEventListener('wheel', onWheel, { passive: false });
    el.photoCanvas.addEventListener('keydown', onPhotoKey);
    // A camera left on in a page nobody looks at would keep its light on.
    window.addEventListener('pagehide', stopCamera);
    el.section.setAttribute('data-gata', 'da');
  }

  root.QaroScanner = { create: create };
})(this);
