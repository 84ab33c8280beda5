// What the cube's canvas shows, as the tests work it out on their own: where
// each sticker's centre lands for a view (the CSS meaning of the view's two
// angles, the canvas's perspective and its back-face corner), the pixels
// read back from the canvas, and the page's shade of each colour code.
'use strict';

const net = require('./net.js');

// The drawing's proportions: the cube's side per cubie against the canvas's
// smaller side, the eye's distance in cubie sides, the back face's square.
const UNIT_OF_SIDE = 0.16;
const EYE = 19;
const BACK = { cellOfUnit: 0.28, minCell: 12, margin: 8, frame: 4 };
// A sticker counts as seen when its normal points this much at the viewer.
const SEEN = 0.3;

// rotateX(ax) rotateY(ay) of CSS, applied to a point in CSS axes (x right,
// y down, z towards the viewer).
function cssRotate([ax, ay], [x, y, z]) {
  const a = ax * Math.PI / 180, b = ay * Math.PI / 180;
  const x1 = Math.cos(b) * x + Math.sin(b) * z;
  const z1 = -Math.sin(b) * x + Math.cos(b) * z;
  return [x1, Math.cos(a) * y - Math.sin(a) * z1, Math.sin(a) * y + Math.cos(a) * z1];
}

// A point in cube units from the centre (x to R, y to U, z to B) in CSS axes.
const toCss = ([x, y, z]) => [x, -y, -z];

function unitOf(size) { return Math.min(size.width, size.height) * UNIT_OF_SIDE; }

// Where the cube point p lands on a canvas of size for the view, and how
// much the normal n there faces the viewer.
function onScreen(view, size, p, n = [0, 0, 0]) {
  const [x, y, z] = cssRotate(view, toCss(p));
  const s = EYE / (EYE - z);
  return { x: size.width / 2 + x * unitOf(size) * s, y: size.height / 2 + y * unitOf(size) * s, facing: cssRotate(view, toCss(n))[2] };
}

// Each sticker n of a pos value: its cubie's offset and its outward normal.
function stickerGeometry(n) {
  const cell = net.APPLET_CELLS[n];
  const offset = cell.pos.map((v) => v - 2);
  const normal = [0, 0, 0];
  normal[cell.axis] = offset[cell.axis];
  return { offset, normal, cell };
}

// The centre of sticker n's face on the surface, moved by (du, dv) cubie
// sides along the face's two other axes.
function stickerPoint(n, du = 0, dv = 0) {
  const { offset, normal, cell } = stickerGeometry(n);
  const p = offset.map((v, a) => v + normal[a] * 0.5);
  const [u, v] = [0, 1, 2].filter((a) => a !== cell.axis);
  p[u] += du;
  p[v] += dv;
  return { p, normal };
}

// The stickers seen in the view (facing it at least as much as seen), with
// the point of each on screen.
function seenStickers(view, size, seen = SEEN) {
  const out = [];
  for (let n = 0; n < 54; n++) {
    const { p, normal } = stickerPoint(n);
    const at = onScreen(view, size, p, normal);
    if (at.facing > seen) out.push({ n, x: at.x, y: at.y });
  }
  return out;
}

// The back face's square in the lower right corner and each back sticker's
// centre in it: the back seen from behind, the R side on the left.
function backSquare(size) {
  const cell = Math.max(BACK.minCell, Math.round(unitOf(size) * BACK.cellOfUnit));
  const side = 3 * cell + BACK.frame;
  const x = size.width - BACK.margin - side, y = size.height - BACK.margin - side;
  return { x, y, side, cell };
}

// A view turned more than a quarter round about the vertical shows the back
// half of the cube: the corner then shows the front face, seen from ahead,
// the R side on the right.
function cornerShowsFront(view) {
  return Math.cos(view[1] * Math.PI / 180) < 0;
}

function backStickers(size) {
  const sq = backSquare(size);
  const mirror = cornerShowsFront(size.view) ? 1 : -1;
  const out = [];
  for (let n = 0; n < 54; n++) {
    const { offset, normal } = stickerGeometry(n);
    if (normal[2] !== -mirror) continue;
    out.push({ n, x: sq.x + sq.side / 2 + mirror * offset[0] * sq.cell, y: sq.y + sq.side / 2 - offset[1] * sq.cell });
  }
  return out;
}

// Lets two frames pass, so that the canvas shows the page's last change.
function drawn(page) {
  return page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
}

// The canvas as the page shows it: its size in CSS pixels, the view it
// says it shows, its state, and its pixels (RGBA, device pixels). Under a
// clock the test drives (settle false), as the last frame left it.
async function readCanvas(page, settle = true) {
  if (settle) await drawn(page);
  const shot = await page.evaluate(() => {
    const c = document.getElementById('cub');
    const copy = document.createElement('canvas');
    copy.width = c.width;
    copy.height = c.height;
    const g = copy.getContext('2d');
    g.drawImage(c, 0, 0);
    const data = g.getImageData(0, 0, c.width, c.height).data;
    let text = '';
    for (let i = 0; i < data.length; i += 8192) text += String.fromCharCode.apply(null, data.subarray(i, i + 8192));
    return {
      width: c.clientWidth, height: c.clientHeight, pixelWidth: c.width, pixelHeight: c.height,
      view: c.dataset.vedere.split(',').map(Number), state: c.dataset.stare, pixels: btoa(text),
    };
  });
  const pixels = Buffer.from(shot.pixels, 'base64');
  const k = shot.pixelWidth / shot.width;
  shot.at = (x, y) => {
    const i = (Math.round(y * k) * shot.pixelWidth + Math.round(x * k)) * 4;
    return [pixels[i], pixels[i + 1], pixels[i + 2]];
  };
  // Every pixel as [x, y] in CSS pixels with its colour, for the areas.
  shot.each = (visit) => {
    for (let py = 0; py < shot.pixelHeight; py++)
      for (let px = 0; px < shot.pixelWidth; px++) {
        const i = (py * shot.pixelWidth + px) * 4;
        visit(px / k, py / k, [pixels[i], pixels[i + 1], pixels[i + 2], pixels[i + 3]]);
      }
  };
  return shot;
}

// The page's shade of each colour code and of its other named colours, as
// [r, g, b].
async function shades(page, names) {
  return page.evaluate((list) => {
    const probe = document.createElement('canvas').getContext('2d');
    const out = {};
    for (const name of list) {
      probe.fillStyle = getComputedStyle(document.documentElement).getPropertyValue('--' + name).trim();
      const hex = probe.fillStyle;
      out[name] = [1, 3, 5].map((i) => parseInt(hex.substr(i, 2), 16));
    }
    return out;
  }, names);
}

const CODES = 'abcdefg'.split('');
const near = (a, b, tolerance = 10) => a.every((v, i) => Math.abs(v - b[i]) <= tolerance);

// The stickers whose centre pixel is not their code's shade, in the cube's
// view and in the back face's square; empty when all are right.
async function wrongStickers(page, codes, settle = true) {
  const shot = await readCanvas(page, settle);
  const shade = await shades(page, CODES.map((c) => 'cod-' + c));
  const wrong = [];
  const check = (where) => (s) => {
    const want = shade['cod-' + codes[s.n]];
    const got = shot.at(s.x, s.y);
    if (!near(got, want)) wrong.push(`${where} sticker ${s.n + 1}: ${got} for ${codes[s.n]}`);
  };
  const sq = backSquare(shot);
  const inBack = (s) => s.x >= sq.x && s.x <= sq.x + sq.side && s.y >= sq.y && s.y <= sq.y + sq.side;
  seenStickers(shot.view, shot).filter((s) => !inBack(s)).forEach(check('cube'));
  backStickers(shot).forEach(check('back'));
  return { wrong, shot };
}

// Eight points just inside a sticker's edge, where a mark's ring runs, off
// its middle lines where an arrow's shaft runs.
const RING_POINTS = [[0.41, 0.22], [0.41, -0.22], [-0.41, 0.22], [-0.41, -0.22],
  [0.22, 0.41], [-0.22, 0.41], [0.22, -0.41], [-0.22, -0.41]];
// Stickers seen well enough to judge a ring of a few pixels on them.
const WELL_SEEN = 0.5;

// The stickers seen well in the cube's view (not under the back face's
// square) whose ring points mostly show the named mark's shade; a sticker
// whose own colour (at its centre) is that shade cannot tell and is passed
// over.
async function ringedStickers(page, markName, settle = true) {
  const shot = await readCanvas(page, settle);
  const shade = await shades(page, [markName]);
  const sq = backSquare(shot);
  const out = [];
  for (const s of seenStickers(shot.view, shot, WELL_SEEN)) {
    if (s.x >= sq.x - 30 && s.y >= sq.y - 30) continue;
    if (near(shot.at(s.x, s.y), shade[markName], 24)) continue;
    const hits = RING_POINTS.filter(([u, v]) => {
      const at = onScreen(shot.view, shot, stickerPoint(s.n, u, v).p);
      return near(shot.at(at.x, at.y), shade[markName], 24);
    }).length;
    if (hits >= 5) out.push(s.n);
  }
  return out.sort((a, b) => a - b);
}

module.exports = {
  cssRotate, toCss, onScreen, stickerGeometry, stickerPoint, seenStickers, backSquare, backStickers, cornerShowsFront,
  readCanvas, shades, near, wrongStickers, ringedStickers, drawn, SEEN,
};
