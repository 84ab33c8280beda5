// The link to a smart cube over Web Bluetooth, for following a solution by
// the cube's own turns: the connect button (only where the browser has
// Bluetooth, else one line that points to tapping), the chooser after the
// person's tap, the cube's name and battery, the Romanian word for a cube
// not found, a refused permission and a dropped link, reconnecting by itself
// at the same move, a GAN cube's MAC address from its advertisements or
// typed once, the requests the core says to write, and the follower's
// answers shown at once: the move advanced, a slip with its mend and the
// cube's real state, a cube that is not the one entered, a state that left
// the solution. Every byte is read and made by the core; this script only
// carries them.
(function (root) {
  'use strict';

  function uuid(short) { return '0000' + short + '-0000-1000-8000-00805f9b34fb'; }
  var UART = '6e40000X-b5a3-f393-e0a9-e50e24dcca9e';
  // The MoYu AI 2023 speaks the GAN second generation's form under a key of
  // its own, and is known by its name.
  var MOYU_NAME = 'AiCube';
  var GAN_NAMES = ['GAN', 'MG', MOYU_NAME];
  var GAN_THIRD = '8653000X-43e6-47b7-9cb0-5fc21d4ae340';
  // Each make: its letter for the core, the names it advertises, its
  // service, the characteristic that notifies and the one that takes
  // requests (the core says what to write there on connecting); a
  // whole-state cube is read once on connecting; a GAN cube's packets are
  // read with its MAC address; the Giiker tells its battery on a side
  // service of its own, when asked there.
  var MAKES = [
    { make: 'g', prefixes: ['Gi', 'Mi Smart'], service: uuid('aadb'), notify: uuid('aadc'), read: true,
      side: { make: 'h', service: uuid('aaaa'), notify: uuid('aaab'), write: uuid('aaac') } },
    { make: 'c', prefixes: ['GoCube', 'Rubik'], service: UART.replace('X', '1'), notify: UART.replace('X', '3'),
      write: UART.replace('X', '2') },
    { make: 'n', prefixes: GAN_NAMES, service: '6e400001-b5a3-f393-e0a9-e50e24dc4179',
      notify: '28be4cb6-cd67-11e9-a32f-2a2ae2dbcce4', write: '28be4a4a-cd67-11e9-a32f-2a2ae2dbcce4', mac: true },
    { make: '3', prefixes: [], service: GAN_THIRD.replace('X', 'a'), notify: GAN_THIRD.replace('X', 'b'),
      write: GAN_THIRD.replace('X', 'c'), mac: true },
    { make: '4', prefixes: [], service: '00000010-0000-fff7-fff6-fff5fff4fff0', notify: uuid('fff6'),
      write: uuid('fff5'), mac: true }
  ];
  // The company ids under which GAN cubes advertise their address: any
  // high byte, low byte 0x01.
  var GAN_COMPANIES = [];
  for (var c = 0; c < 256; c++) GAN_COMPANIES.push(c * 256 + 1);
  // Where a cube's MAC address is kept, by the browser's id of the device.
  var MAC_KEY = 'qaro-mac:';
  // Noisy packets, with no turn message among them, that mean a wrong address.
  var NOISE_FOR_WRONG_MAC = 3;
  // Tries of a dropped link before the page gives up.
  var RECONNECTS = 3;

  function fill(pattern, values) {
    return pattern.replace(/\{([1-9])\}/g, function (all, n) { return values[n - 1] !== undefined ? values[n - 1] : all; });
  }

  // Joins the controller to the page: core, the replay V, and the tutor's
  // seam {net(), solution() ({tokens, ends, pos} or null), putNet(text),
  // solve()}.
  function create(core, V, tutor) {
    var texts = core.smartCubeTexts();
    var el = {};
    ['conecteaza', 'fara', 'stare', 'mesaj', 'real', 'citeste', 'rezolva-real', 'mac', 'mac-text',
      'mac-intrebare', 'mac-ok'].forEach(function (id) {
      el[id] = document.getElementById('cub-' + id);
    });
    var link = null;
    var follower = null;
    var followed = null;
    var shownIndex = 0;
    var lastNet = '';
    var realCells = buildNet(el.real);
    placePanel();

    el.conecteaza.textContent = texts.conecteaza;
    el.citeste.textContent = texts.citeste;
    el['rezolva-real'].textContent = texts['rezolva-real'];
    if (!root.navigator.bluetooth) {
      el.conecteaza.hidden = true;
      el.fara.hidden = false;
      el.fara.textContent = texts['fara-bluetooth'];
      // Said once, before solving: in the follow card it would only take
      // the room of the sub-step's text on a small phone.
      document.getElementById('cub-panou').classList.add('fara-bluetooth');
    } else {
      el.conecteaza.addEventListener('click', choose);
    }
    el['mac-intrebare'].textContent = texts['mac-intrebare'];
    el['mac-ok'].addEventListener('click', useMac);
    el.citeste.addEventListener('click', function () { if (lastNet) tutor.putNet(lastNet); });
    el['rezolva-real'].addEventListener('click', function () {
      if (!lastNet) return;
      tutor.putNet(lastNet);
      tutor.solve();
    });
    V.watch(function (index, animating) { if (animating === null) shownIndex = index; });

    // The panel stands in the follow card while a solution is followed, and
    // beside the scanner before, where a cube that sends its whole state
    // can be read in as the input.
    function placePanel() {
      var panel = document.getElementById('cub-panou');
      var inFollow = panel.parentNode.id === 'urmarire' ? panel.parentNode : document.getElementById('urmarire');
      var beforeSolve = document.getElementById('cub-loc-intrare');
      function place() {
        var home = document.body.classList.contains('urmareste') ? inFollow : beforeSolve;
        if (panel.parentNode !== home) home.appendChild(panel);
      }
      new root.MutationObserver(place).observe(document.body, { attributes: true, attributeFilter: ['class'] });
      place();
    }

    function status(text) { el.stare.textContent = text; }

    function say(text) {
      el.mesaj.textContent = text || '';
      el.mesaj.hidden = !text;
    }

    // ---- the link ------------------------------------------------------------

    function choose() {
      status(texts.caut);
      var filters = [];
      MAKES.forEach(function (m) {
        m.prefixes.forEach(function (p) { filters.push({ namePrefix: p }); });
        filters.push({ services: [m.service] });
      });
      root.navigator.bluetooth.requestDevice({
        filters: filters,
        optionalServices: MAKES.map(function (m) { return m.service; }).concat(MAKES.filter(function (m) {
          return m.side;
        }).map(function (m) { return m.side.service; })),
        optionalManufacturerData: GAN_COMPANIES
      }).then(function (device) {
        if (link) forget(link);
        link = { device: device, make: null, dropped: function () { dropped(device); }, mac: null, count: -1, noise: 0,
          writer: null, writing: Promise.resolve(), watch: null };
        device.addEventListener('gattserverdisconnected', link.dropped);
        var kept = root.localStorage.getItem(MAC_KEY + device.id);
        if (kept) link.mac = macBytes(kept);
        return connect(device);
      }).then(function () {
        status(fill(texts.conectat, [link.device.name || '']));
        if (link.make.mac && !link.mac) askMac('');
      }).catch(function (e) {
        if (e && (e.name === 'NotAllowedError' || e.name === 'SecurityError')) {
          status(texts.refuzat);
          return;
        }
        // No cube chosen, or no adapter to find one with.
        root.navigator.bluetooth.getAvailability().then(function (available) {
          status(available ? texts.negasit : texts.oprit);
        }, function () { status(texts.negasit); });
      });
    }

    // Connects, finds the make by its service and listens to its cube.
    function connect(device) {
      var server = null;
      return device.gatt.connect().then(function (s) {
        server = s;
        return findService(server, 0);
      }).then(function (found) {
        link.make = found.make;
        return listen(device, found.service.getCharacteristic(found.make.notify), function (characteristic) {
          if (found.make.read) return characteristic.readValue().then(function (v) { heard(v, true); });
          return null;
        }, heard).then(function () {
          if (!found.make.write) return null;
          // A cube without it is followed all the same, unasked.
          return found.service.getCharacteristic(found.make.write).then(function (c) {
            link.writer = c;
            return askCube();
          }, function () { link.writer = null; });
        }).then(function () {
          return found.make.side ? listenSide(device, server, found.make.side) : null;
        });
      });
    }

    // Subscribes to a characteristic (found, a promise of it), then does
    // then(characteristic); each value goes to use.
    function listen(device, found, then, use) {
      return found.then(function (characteristic) {
        return characteristic.startNotifications().then(function () {
          // The tests hand the page a stand-in of this object, which they
          // feed with their own packets.
          var source = root.QaroSmartCubeSeam ? root.QaroSmartCubeSeam(characteristic) : characteristic;
          source.addEventListener('characteristicvaluechanged', function (e) {
            if (link && link.device === device) use(e.target.value, false);
          });
          return then(characteristic);
        });
      });
    }

    // The side service where a cube answers requests apart from its turns;
    // a cube without it is followed all the same.
    function listenSide(device, server, side) {
      return server.getPrimaryService(side.service).then(function (service) {
        return listen(device, service.getCharacteristic(side.notify), function () {
          return service.getCharacteristic(side.write);
        }, function (value) {
          showBattery(core.smartCube(side.make, tutor.net(), bytesOf(value)));
        }).then(function (writer) {
          return write(core.smartCube(side.make, tutor.net(), '').ask, writer);
        });
      }).catch(function () {});
    }

    function bytesOf(value) {
      return core.bytesOf(new Uint8Array(value.buffer, value.byteOffset, value.byteLength));
    }

    function showBattery(answer) {
      if (answer.battery < 0) return;
      status(fill(texts.conectat, [link.device.name || '']) + ' ' + fill(texts.baterie, [String(answer.battery)]));
    }

    // A GAN cube's requests are encrypted with its address, so it is asked
    // nothing until the address is known.
    function canAsk() {
      return link.writer !== null && !(link.make.mac && !link.mac);
    }

    // What the core says to write on connecting (a GAN cube's requests need
    // its address first), each write after the one before.
    function askCube() {
      if (!canAsk()) return link.writing;
      return write(core.smartCube(letter(), tutor.net(), context()).ask);
    }

    // Where a sub-step ends, a cube that tells its state when asked is asked,
    // so that its state is checked there.
    function askState() {
      if (!canAsk()) return;
      write(core.smartCube(letter(), tutor.net(), context()).ask.slice(0, 1));
    }

    function write(requests, to) {
      var writer = to || link.writer;
      requests.forEach(function (bytes) {
        link.writing = link.writing.then(function () { return writer.writeValue(Uint8Array.from(bytes)); })
          .catch(function () {});
      });
      return link.writing;
    }

    // The core's letter for the cube linked.
    function letter() {
      var name = link.device.name || '';
      return link.make.make === 'n' && name.indexOf(MOYU_NAME) === 0 ? 'm' : link.make.make;
    }

    // What a GAN cube's packets are read with: its address and the turn
    // count last heard.
    function context() {
      if (!link.make.mac) return '';
      return link.mac + (link.count < 0 ? '\x00\x00' : '\x01' + String.fromCharCode(link.count));
    }

    function forget(old) {
      old.device.removeEventListener('gattserverdisconnected', old.dropped);
      stopWatching(old);
    }

    function findService(server, k) {
      var make = MAKES[k];
      return server.getPrimaryService(make.service).then(function (service) {
        return { make: make, service: service };
      }, function (e) {
        if (k + 1 >= MAKES.length) throw e;
        return findService(server, k + 1);
      });
    }

    // ---- the MAC address a GAN cube's packets are read with ------------------

    // Exactly the 17 bytes the core reads, whatever was typed or kept: what
    // is no address is refused by the core, and said at once.
    function macBytes(text) {
      return (String(text).trim().replace(/[^\x20-\x7e]/g, '?') + ' '.repeat(17)).slice(0, 17);
    }

    function askMac(shown) {
      el.mac.hidden = false;
      el['mac-text'].value = shown;
      el['mac-text'].focus();
      watchForMac(link);
    }

    // Where the browser hands the page the cube's advertisements, the
    // address is read from them; the field stays open until then, since the
    // cube may never say it.
    function watchForMac(watched) {
      var device = watched.device;
      if (watched.watch || typeof device.watchAdvertisements !== 'function' || !root.AbortController) return;
      watched.watch = new root.AbortController();
      function seen(e) {
        var mac = '';
        e.manufacturerData.forEach(function (data) {
          var answer = core.smartCube('a', tutor.net(), bytesOf(data));
          if (!mac && answer.ok) mac = answer.mac;
        });
        if (!mac || link !== watched || el.mac.hidden) return;
        stopWatching(watched);
        el['mac-text'].value = mac;
        useMac();
      }
      device.addEventListener('advertisementreceived', seen);
      watched.stopSeen = function () { device.removeEventListener('advertisementreceived', seen); };
      device.watchAdvertisements({ signal: watched.watch.signal }).catch(function () { stopWatching(watched); });
    }

    function stopWatching(watched) {
      if (watched.stopSeen) watched.stopSeen();
      if (watched.watch) watched.watch.abort();
      watched.watch = null;
    }

    function useMac() {
      if (!link) return;
      stopWatching(link);
      link.mac = macBytes(el['mac-text'].value);
      link.count = -1;
      link.noise = 0;
      // Only the address, which the cube itself sends in the clear, and only
      // for this device; the key made from it is never kept.
      root.localStorage.setItem(MAC_KEY + link.device.id, link.mac.trim());
      el.mac.hidden = true;
      say('');
      askCube();
    }

    // A wrong address turns every packet into noise: said once, and the
    // address asked again; nothing of it is followed.
    function noisy() {
      link.noise += 1;
      if (link.noise === NOISE_FOR_WRONG_MAC) {
        say(texts['mac-gresit']);
        askMac(link.mac);
      }
    }

    function dropped(device) {
      status(texts.intrerupt);
      retry(device, RECONNECTS);
    }

    function retry(device, left) {
      if (!link || link.device !== device) return;
      connect(device).then(function () {
        status(texts.reconectat);
      }, function () {
        if (left > 1) retry(device, left - 1);
        else status(texts.pierdut);
      });
    }

    // ---- what the cube says --------------------------------------------------

    function heard(value, read) {
      var bytes = bytesOf(value);
      if (link.make.mac && (!link.mac || !el.mac.hidden)) return;
      var answer = core.smartCube(letter(), tutor.net(), context() + bytes);
      if (!answer.ok) {
        if (answer.fault === 'adresa') {
          say(texts['mac-gresit']);
          askMac(link.mac.trim());
        } else if (link.make.mac && answer.fault === 'zgomot') noisy();
        else if (answer.fault === 'zgomot') say(texts.zgomot);
        return;
      }
      if (answer.count >= 0) {
        link.count = answer.count;
        link.noise = 0;
      }
      if (answer.ask.length && link.writer) write(answer.ask);
      showBattery(answer);
      if (answer.net) {
        lastNet = answer.net;
        el.citeste.hidden = false;
      }
      var f = followerNow();
      if (!f) return;
      if (!read) answer.turns.forEach(function (t) { show(f.turn(t[0], t[1])); });
      if (answer.codes) show(f.state(answer.codes));
    }

    // The follower of the solution on the page, standing where the page does.
    function followerNow() {
      var solution = tutor.solution();
      if (!solution || !solution.pos) return null;
      if (!follower || followed !== solution) {
        followed = solution;
        follower = root.QaroSmartFollow.create(solution.tokens, shownIndex, solution.ends, function (i) {
          return core.codesAfter(solution.pos, solution.tokens.slice(0, i).join(''));
        });
      } else if (follower.index() !== shownIndex && el.real.hidden) {
        follower.jump(shownIndex);
      }
      return follower;
    }

    function notation(token) { return V.facts.turns[token].notation; }

    function show(result) {
      switch (result.kind) {
        case 'inainte':
          drawReal(null);
          say('');
          el['rezolva-real'].hidden = true;
          V.jumpTo(result.index);
          if (followed.ends.indexOf(result.index) >= 0 || result.index === followed.tokens.length) askState();
          break;
        case 'gresit':
          say(fill(texts.gresit, [notation(result.made), result.asked ? notation(result.asked) : '—',
            result.mend.map(notation).join(' ')]));
          drawReal(core.codesAfter(followed.pos, result.shown.join('')));
          break;
        case 'jumatate':
          say('');
          break;
        case 'inapoi':
          drawReal(null);
          say(texts.inapoi);
          break;
        case 'alt-cub':
          say(texts['alt-cub']);
          break;
        case 'nepotrivit':
          say(texts.nepotrivit);
          el['rezolva-real'].hidden = false;
          break;
        default:
          break;
      }
    }

    // ---- the cube in hand while a slip is open -----------------------------

    function buildNet(holder) {
      return V.facts.stickers.map(function (s) {
        var node = document.createElement('div');
        node.className = 'celula';
        node.style.cssText = '--r:' + s[0] + ';--c:' + s[1] + ';--rn:' + s[0] + ';--cn:' + s[1];
        holder.appendChild(node);
        return node;
      });
    }

    function drawReal(codes) {
      el.real.hidden = codes === null;
      realCells.forEach(function (node, n) {
        if (codes) node.setAttribute('data-cod', codes.charAt(n));
        else node.removeAttribute('data-cod');
      });
    }
  }

  root.QaroSmartCube = { create: create };
})(this);
