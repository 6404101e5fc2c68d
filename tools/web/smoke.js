// The page in headless Chromium on an emulated phone: without WebAssembly or site storage it says
// why it cannot start; else it loads, the card taken by a finger opens the story, taps through the
// story lead into the room, the browser's back button closes the question the home button asks,
// and the music switched off on the start window stays off after a reload. Each state is recognised by comparing the page's picture with
// the native program's screenshot of it (tools/web/smoke/*.replay), through a coarse grid.
// Usage: node tools/web/smoke.js CHROMIUM URL REFERENCES_DIR SCREENS_DIR
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const png = require('./png.js');
const { Chromium, sleep } = require('./cdp.js');

const [chromiumPath, url, refDir, screensDir] = process.argv.slice(2);
// A phone of today: its size in CSS pixels held upright, and its pixels per CSS pixel.
const PHONE = {
  width: 412, height: 915, scale: 2.625,
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 7) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/120.0.0.0 Mobile Safari/537.36',
};
const REFERENCE = [1920, 1080];  // the game's canvas
const ref = (name) => png.decode(fs.readFileSync(path.join(refDir, name + '.png')));
const refs = { start: ref('start'), story: ref('story'), room: ref('room'), dialog: ref('dialog'), muted: ref('start-muted') };
const whole = (p) => [0, 0, p.width, p.height];
// The sound button on the start window, in canvas units from the top left.
const SOUND = [1821 - 70, 981 - 70, 140, 140];
// The home button at the room's top left, its centre in canvas units.
const HOME = [254, 92];

// Where the letterboxed canvas lies in a screenshot of the given size.
function letterbox(width, height) {
  const scale = Math.min(width / REFERENCE[0], height / REFERENCE[1]);
  return { scale, x: (width - REFERENCE[0] * scale) / 2, y: (height - REFERENCE[1] * scale) / 2 };
}
function inShot(box, rect) {
  return [box.x + rect[0] * box.scale, box.y + rect[1] * box.scale, rect[2] * box.scale, rect[3] * box.scale];
}
const refRect = (p, rect) => rect.map((v, i) => (v * (i % 2 ? p.height / REFERENCE[1] : p.width / REFERENCE[0])));

async function shot(page, file) {
  const buffer = await page.screenshot();
  if (file) fs.writeFileSync(file, buffer);
  return png.decode(buffer);
}

// The states the picture is nearest to, with their distances.
function nearest(picture, names, rect = [0, 0, ...REFERENCE]) {
  const box = letterbox(picture.width, picture.height);
  return names
    .map((name) => ({ name, distance: png.gridDistance(picture, inShot(box, rect), refs[name], refRect(refs[name], rect)) }))
    .sort((a, b) => a.distance - b.distance);
}

// Waits until the page shows the state (nearest among the candidates and close to it).
async function waitFor(page, state, candidates, seconds, act) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    if (act) await act();
    const ranked = nearest(await shot(page), candidates);
    last = ranked;
    if (ranked[0].name === state && ranked[0].distance < 14) return ranked;
    await sleep(250);
  }
  throw new Error(`the page did not show the ${state} within ${seconds} s; nearest: ` +
    last.map((r) => `${r.name} ${r.distance.toFixed(1)}`).join(', '));
}

async function waitRunning(page) {
  const until = Date.now() + 60000;
  let status = null;
  while (Date.now() < until) {
    status = await page.evaluate('window.tenrooms ? JSON.stringify(window.tenrooms) : null');
    status = status && JSON.parse(status);
    if (status && status.state !== 'loading') break;
    await sleep(100);
  }
  if (!status || status.state === 'loading') throw new Error('the page still loads after 60 s');
  if (status.state !== 'running') throw new Error(`the page did not start the game: ${status.error}`);
  return status.firstFrameMs;
}

async function tapCanvas(page, x, y) {
  const box = letterbox(page.viewport.width, page.viewport.height);
  await page.tap(box.x + x * box.scale, box.y + y * box.scale);
}

// The state held landscape and upright (letterboxed), saved for a person to look at.
async function both(page, name) {
  fs.writeFileSync(path.join(screensDir, `${name}-landscape.png`), await page.screenshot());
  await page.emulate(PHONE, false);
  await sleep(600);
  fs.writeFileSync(path.join(screensDir, `${name}-portrait.png`), await page.screenshot());
  await page.emulate(PHONE, true);
  await sleep(600);
}

// A browser without what the game needs: the page says so in words instead of staying blank.
const MISSING = [
  { what: 'WebAssembly', script: 'delete globalThis.WebAssembly;', error: 'noWasm', words: 'no WebAssembly' },
  { what: 'site storage', script: "Object.defineProperty(window, 'indexedDB', { get() { throw new DOMException('denied', 'SecurityError'); } });",
    error: 'noStorage', words: 'keep its progress' },
];

async function checkMissing(page) {
  for (const c of MISSING) {
    const handle = await page.beforeEachLoad(c.script);
    await page.load(url);
    await sleep(500);
    const seen = JSON.parse(await page.evaluate(`JSON.stringify({ status: window.tenrooms,
      message: document.getElementById('message').textContent,
      shown: getComputedStyle(document.getElementById('cover')).display !== 'none' })`));
    await page.stopBeforeEachLoad(handle);
    if (seen.status.state !== 'failed' || !String(seen.status.error).startsWith(c.error) ||
        !seen.shown || !seen.message.includes(c.words)) {
      throw new Error(`without ${c.what} the page shows ${JSON.stringify(seen)}`);
    }
    console.log(`without ${c.what} the page says: ${seen.message}`);
  }
  page.errors.length = 0;  // the game's script fails there on purpose
}

async function main() {
  fs.mkdirSync(screensDir, { recursive: true });
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'tenrooms-chromium-'));
  const browser = new Chromium(chromiumPath, profile,
    ['--disable-gpu', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--lang=en-US']);
  try {
    const page = await browser.firstPage();
    await page.start();
    await page.emulate(PHONE, true);
    await checkMissing(page);
    await page.load(url);
    const firstFrame = await waitRunning(page);
    console.log(`first frame after ${firstFrame} ms`);

    await waitFor(page, 'start', ['start', 'story', 'room'], 20);
    await both(page, 'start');
    await tapCanvas(page, 960, 560);  // the card
    await waitFor(page, 'story', ['start', 'story', 'room'], 20);
    console.log('the card opens the story');
    await both(page, 'story');
    await waitFor(page, 'room', ['start', 'story', 'room'], 30, () => tapCanvas(page, 960, 540));
    console.log('the story leads into the room');
    const heap = await page.evaluate("typeof HEAP8 === 'undefined' ? 0 : HEAP8.length");
    console.log(`the game's memory in the room: ${(heap / 1048576).toFixed(0)} MB`);
    await both(page, 'room');

    // The browser's back button closes what is on top: here the home button's question.
    await tapCanvas(page, ...HOME);
    await waitFor(page, 'dialog', ['room', 'dialog'], 10);
    await page.evaluate('history.back()');
    await waitFor(page, 'room', ['room', 'dialog'], 10);
    console.log('the back button closes the question over the room');

    // The music off on the start window, then a reload: the store came back from browser storage.
    await page.load(url, true);
    await waitRunning(page);
    await waitFor(page, 'start', ['start', 'story', 'room'], 20);
    const soundOn = nearest(await shot(page), ['start', 'muted'], SOUND);
    if (soundOn[0].name !== 'start') throw new Error('the sound button does not show the music on at first');
    await tapCanvas(page, SOUND[0] + SOUND[2] / 2, SOUND[1] + SOUND[3] / 2);
    await sleep(1000);
    await page.load(url, true);
    const again = await waitRunning(page);
    await waitFor(page, 'start', ['start', 'story', 'room'], 20);
    const after = nearest(await shot(page, path.join(screensDir, 'start-muted-after-reload.png')), ['start', 'muted'], SOUND);
    if (after[0].name !== 'muted') {
      throw new Error(`after a reload the music is on again (${after.map((r) => `${r.name} ${r.distance.toFixed(1)}`).join(', ')})`);
    }
    console.log(`the music stays off after a reload (first frame after ${again} ms)`);
    if (page.errors.length) throw new Error('the page logged errors:\n  ' + page.errors.join('\n  '));
  } finally {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
}

main().then(
  () => console.log('page smoke test: passed'),
  (e) => {
    console.error('page smoke test: FAILED: ' + e.message);
    process.exit(1);
  });
