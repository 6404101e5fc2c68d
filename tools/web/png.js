// Reads 8-bit PNG files (grey, grey+alpha, RGB, RGBA; not interlaced) into RGBA pixels, and
// measures how far two pictures differ. Enough for the game's screenshots and Chromium's.
'use strict';
const zlib = require('zlib');

function decode(buffer) {
  const signature = [137, 80, 78, 71, 13, 10, 26, 10];
  if (buffer.length < 8 || signature.some((b, i) => buffer[i] !== b)) throw new Error('not a PNG');
  let width = 0, height = 0, colour = 0, depth = 0, interlace = 0;
  const data = [];
  for (let at = 8; at + 8 <= buffer.length;) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString('latin1', at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      colour = body[9];
      interlace = body[12];
    } else if (type === 'IDAT') {
      data.push(body);
    } else if (type === 'IEND') {
      break;
    }
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[colour];
  if (depth !== 8 || !channels || interlace !== 0) throw new Error(`unsupported PNG (depth ${depth}, colour ${colour})`);
  const raw = zlib.inflateSync(Buffer.concat(data));
  const stride = width * channels;
  const rows = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = rows.subarray(y * stride, (y + 1) * stride);
    const prev = y > 0 ? rows.subarray((y - 1) * stride, y * stride) : Buffer.alloc(stride);
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? out[x - channels] : 0;
      const b = prev[x];
      const c = x >= channels ? prev[x - channels] : 0;
      let v = line[x];
      if (filter === 1) v += a;
      else if (filter === 2) v += b;
      else if (filter === 3) v += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      } else if (filter !== 0) throw new Error(`bad PNG filter ${filter}`);
      out[x] = v & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    const s = rows.subarray(i * channels, (i + 1) * channels);
    const grey = channels < 3;
    rgba[i * 4] = s[0];
    rgba[i * 4 + 1] = grey ? s[0] : s[1];
    rgba[i * 4 + 2] = grey ? s[0] : s[2];
    rgba[i * 4 + 3] = channels === 2 ? s[1] : channels === 4 ? s[3] : 255;
  }
  return { width, height, rgba };
}

// The mean colour of each cell of a cols x rows grid laid over the rectangle [x, y, w, h].
function grid(picture, rect, cols, rows) {
  const [rx, ry, rw, rh] = rect;
  const cells = [];
  for (let gy = 0; gy < rows; gy++) {
    for (let gx = 0; gx < cols; gx++) {
      const x0 = Math.floor(rx + (gx * rw) / cols), x1 = Math.floor(rx + ((gx + 1) * rw) / cols);
      const y0 = Math.floor(ry + (gy * rh) / rows), y1 = Math.floor(ry + ((gy + 1) * rh) / rows);
      const sum = [0, 0, 0];
      let n = 0;
      for (let y = y0; y < y1; y++) {
        for (let x = x0; x < x1; x++) {
          const i = (y * picture.width + x) * 4;
          sum[0] += picture.rgba[i];
          sum[1] += picture.rgba[i + 1];
          sum[2] += picture.rgba[i + 2];
          n++;
        }
      }
      cells.push(sum.map((v) => v / Math.max(1, n)));
    }
  }
  return cells;
}

// How far two pictures are apart, seen through a coarse grid: the mean colour distance of the
// cells (0 to 255). Scaling and font smoothing barely move it; another window on screen does.
function gridDistance(a, rectA, b, rectB, cols = 32, rows = 18) {
  const ga = grid(a, rectA, cols, rows), gb = grid(b, rectB, cols, rows);
  let total = 0;
  for (let i = 0; i < ga.length; i++) {
    total += (Math.abs(ga[i][0] - gb[i][0]) + Math.abs(ga[i][1] - gb[i][1]) + Math.abs(ga[i][2] - gb[i][2])) / 3;
  }
  return total / ga.length;
}

module.exports = { decode, grid, gridDistance };
