// The WebGL2 drawer of the cube's canvas: the scene's polygons, cut into
// triangles, projected and drawn with a depth test, the cube first and the
// back face over it. One buffer and one draw per panel: the whole cube is a
// few thousand triangles, sent afresh each frame, of which only the turning
// layer's are made afresh. The drawing buffer is kept
// after each frame so that what the canvas shows can be read back.
(function (root) {
  'use strict';

  var FLOATS = 7;
  // Depth of a camera-space point, small enough to stay inside the clip box.
  var DEPTH = 0.1;

  var VERTEX = '#version 300 es\nin vec4 place;\nin vec3 colour;\nout vec3 shade;\n' +
    'void main() { gl_Position = place; shade = colour; }\n';
  var FRAGMENT = '#version 300 es\nprecision mediump float;\nin vec3 shade;\nout vec4 pixel;\n' +
    'void main() { pixel = vec4(shade, 1.0); }\n';

  function compile(gl, type, source) {
    var shader = gl.createShader(type);
    gl.shaderSource(shader, source);
    gl.compileShader(shader);
    if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
    return shader;
  }

  // The drawer, or null where the browser has no WebGL2. A context lost
  // (the graphics driver restarted) is built again once the browser gives
  // it back, and restored() asks for the frame that it missed.
  function create(canvas, restored) {
    var gl = canvas.getContext('webgl2', { antialias: true, alpha: true, premultipliedAlpha: true, preserveDrawingBuffer: true });
    if (!gl) return null;
    var program, buffer, vao;

    function setUp() {
      program = gl.createProgram();
      gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, VERTEX));
      gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, FRAGMENT));
      gl.linkProgram(program);
      if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
      buffer = gl.createBuffer();
      vao = gl.createVertexArray();
      gl.bindVertexArray(vao);
      gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
      var place = gl.getAttribLocation(program, 'place');
      var colour = gl.getAttribLocation(program, 'colour');
      gl.enableVertexAttribArray(place);
      gl.vertexAttribPointer(place, 4, gl.FLOAT, false, FLOATS * 4, 0);
      gl.enableVertexAttribArray(colour);
      gl.vertexAttribPointer(colour, 3, gl.FLOAT, false, FLOATS * 4, 16);
    }
    setUp();
    canvas.addEventListener('webglcontextlost', function (e) { e.preventDefault(); });
    canvas.addEventListener('webglcontextrestored', function () {
      setUp();
      restored();
    });
    var data = new Float32Array(FLOATS * 3 * 4096);

    function grow(need) {
      if (need <= data.length) return;
      var bigger = new Float32Array(Math.max(need, data.length * 2));
      bigger.set(data);
      data = bigger;
    }

    // Fills the triangles of polys as seen on panel into data from vertex
    // count at; gives the new count.
    function fill(polys, panel, size, at) {
      var sx = 2 / size.width, sy = 2 / size.height;
      function vertex(p, rgb) {
        grow((at + 1) * FLOATS);
        var w = panel.eye ? (panel.eye - p[2]) / panel.eye : 1;
        var k = at * FLOATS;
        data[k] = (panel.cx * w + p[0] * panel.unit) * sx - w;
        data[k + 1] = w - (panel.cy * w - p[1] * panel.unit) * sy;
        data[k + 2] = -p[2] * DEPTH;
        data[k + 3] = w;
        data[k + 4] = rgb[0]; data[k + 5] = rgb[1]; data[k + 6] = rgb[2];
        at++;
      }
      function triangle(p, q, r, rgb) { vertex(p, rgb); vertex(q, rgb); vertex(r, rgb); }
      polys.forEach(function (poly) {
        var a = poly.a, b = poly.b, rgb = poly.colour, i;
        if (poly.kind === 'fan') {
          for (i = 1; i + 1 < a.length; i++) triangle(a[0], a[i], a[i + 1], rgb);
          return;
        }
        var n = poly.kind === 'ring' ? a.length : a.length - 1;
        for (i = 0; i < n; i++) {
          var j = (i + 1) % a.length;
          triangle(a[i], a[j], b[j], rgb);
          triangle(a[i], b[j], b[i], rgb);
        }
      });
      return at;
    }

    // The vertices of a panel's still part, as last made: while a layer
    // turns they are copied, not made again.
    var made = { main: { polys: null, size: null, data: null }, back: { polys: null, size: null, data: null } };

    // Fills a panel's two parts into data from vertex count at; gives the
    // new count.
    function fillPanel(parts, panel, size, at, name) {
      var still = made[name];
      if (still.polys !== parts.still || still.size !== size) {
        var end = fill(parts.still, panel, size, at);
        made[name] = { polys: parts.still, size: size, data: data.slice(at * FLOATS, end * FLOATS) };
        return fill(parts.moving, panel, size, end);
      }
      grow(at * FLOATS + still.data.length);
      data.set(still.data, at * FLOATS);
      return fill(parts.moving, panel, size, at + still.data.length / FLOATS);
    }

    // scene: the panels' polygons; size: the layout of the canvas in CSS
    // pixels; the canvas's own size is its pixels.
    function draw(scene, size) {
      if (gl.isContextLost()) return;
      gl.viewport(0, 0, canvas.width, canvas.height);
      gl.clearColor(0, 0, 0, 0);
      gl.clearDepth(1);
      gl.enable(gl.DEPTH_TEST);
      gl.depthFunc(gl.LEQUAL);
      gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
      gl.useProgram(program);
      gl.bindVertexArray(vao);
      gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
      var mainCount = fillPanel(scene.main, size.main, size, 0, 'main');
      var count = fillPanel(scene.back, size.back, size, mainCount, 'back');
      gl.bufferData(gl.ARRAY_BUFFER, data.subarray(0, count * FLOATS), gl.DYNAMIC_DRAW);
      gl.drawArrays(gl.TRIANGLES, 0, mainCount);
      // The back face lies over the cube's corner of the canvas.
      gl.clear(gl.DEPTH_BUFFER_BIT);
      var box = size.backBox;
      var ratio = canvas.width / size.width;
      gl.enable(gl.SCISSOR_TEST);
      gl.scissor(Math.floor(box.x * ratio), Math.floor((size.height - box.y - box.size) * ratio),
        Math.ceil(box.size * ratio), Math.ceil(box.size * ratio));
      gl.clearColor(scene.backdrop[0], scene.backdrop[1], scene.backdrop[2], 1);
      gl.clear(gl.COLOR_BUFFER_BIT);
      gl.disable(gl.SCISSOR_TEST);
      gl.drawArrays(gl.TRIANGLES, mainCount, count - mainCount);
    }

    return { draw: draw, animates: true };
  }

  root.QaroCubeGL = { create: create };
})(this);
