// The drawing floor of the speed benchmark: the least a WebGL2 page does to
// show 27 cubies with one layer turning, all the time. Each cubie is six
// coloured squares; one buffer, one draw per frame. The benchmark compares
// the tutor's frames with these, and the tutor's opening with this page's,
// which also shows a line of words and a button: the least a page does to
// show a cube and say something of it.
(function () {
  'use strict';

  var canvas = document.getElementById('panza');
  var gl = canvas.getContext('webgl2');
  var vs = '#version 300 es\nin vec3 p;\nin vec3 c;\nout vec3 k;\nuniform mat4 m;\n' +
    'void main() { gl_Position = m * vec4(p, 1.0); k = c; }\n';
  var fs = '#version 300 es\nprecision mediump float;\nin vec3 k;\nout vec4 o;\nvoid main() { o = vec4(k, 1.0); }\n';
  function shader(type, text) {
    var s = gl.createShader(type);
    gl.shaderSource(s, text);
    gl.compileShader(s);
    return s;
  }
  var program = gl.createProgram();
  gl.attachShader(program, shader(gl.VERTEX_SHADER, vs));
  gl.attachShader(program, shader(gl.FRAGMENT_SHADER, fs));
  gl.linkProgram(program);
  gl.useProgram(program);
  var colours = [[1, 0, 0], [1, 0.5, 0], [1, 1, 1], [1, 1, 0], [0, 0.6, 0], [0, 0.3, 1]];
  var data = new Float32Array(27 * 6 * 6 * 6);
  var buffer = gl.createBuffer();
  gl.bindBuffer(gl.ARRAY_BUFFER, buffer);
  gl.enableVertexAttribArray(gl.getAttribLocation(program, 'p'));
  gl.vertexAttribPointer(gl.getAttribLocation(program, 'p'), 3, gl.FLOAT, false, 24, 0);
  gl.enableVertexAttribArray(gl.getAttribLocation(program, 'c'));
  gl.vertexAttribPointer(gl.getAttribLocation(program, 'c'), 3, gl.FLOAT, false, 24, 12);
  gl.enable(gl.DEPTH_TEST);

  function fill(angle) {
    var k = 0;
    var c = Math.cos(angle), s = Math.sin(angle);
    for (var x = -1; x <= 1; x++) for (var y = -1; y <= 1; y++) for (var z = -1; z <= 1; z++) {
      for (var f = 0; f < 6; f++) {
        var axis = f >> 1, out = f & 1 ? 0.47 : -0.47;
        var u = (axis + 1) % 3, v = (axis + 2) % 3;
        [[-1, -1], [1, -1], [1, 1], [-1, -1], [1, 1], [-1, 1]].forEach(function (q) {
          var p = [x, y, z];
          p[axis] += out;
          p[u] += q[0] * 0.47;
          p[v] += q[1] * 0.47;
          if (x === 1) p = [p[0], c * p[1] - s * p[2], s * p[1] + c * p[2]];
          data.set(p.concat(colours[f]), k);
          k += 6;
        });
      }
    }
  }

  var a = 0.6, b = 0.45;
  var view = [Math.cos(a), Math.sin(a) * Math.sin(b), 0, 0, 0, Math.cos(b), 0, 0,
    Math.sin(a), -Math.cos(a) * Math.sin(b), 0.1, 0, 0, 0, 0, 1].map(function (v, i) { return i < 12 && i % 4 < 2 ? v * 0.3 : v; });
  gl.uniformMatrix4fv(gl.getUniformLocation(program, 'm'), false, view);

  function frame(now) {
    fill(now / 1000 * Math.PI);
    gl.bufferData(gl.ARRAY_BUFFER, data, gl.DYNAMIC_DRAW);
    gl.clear(gl.COLOR_BUFFER_BIT | gl.DEPTH_BUFFER_BIT);
    gl.drawArrays(gl.TRIANGLES, 0, data.length / 6);
    requestAnimationFrame(frame);
  }
  requestAnimationFrame(frame);
})();
