// A small driver for headless Chromium over its DevTools protocol, on the pipe Chromium opens with
// --remote-debugging-pipe (file descriptors 3 and 4, messages ended by a NUL byte): no WebSocket
// and no package from outside, so it runs on the node of any Debian 12.
'use strict';
const { spawn } = require('child_process');

class Chromium {
  // Starts Chromium headless with a fresh profile in the given folder.
  constructor(executable, profile, extraArgs = []) {
    const args = ['--headless=new', '--remote-debugging-pipe', `--user-data-dir=${profile}`,
      '--no-first-run', '--no-default-browser-check', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--disable-extensions', '--mute-audio',
      '--autoplay-policy=user-gesture-required', ...extraArgs, 'about:blank'];
    // Chromium's sandbox cannot run as root (a container's CI user).
    if (process.getuid && process.getuid() === 0) args.unshift('--no-sandbox');
    this.process = spawn(executable, args, { stdio: ['ignore', 'ignore', 'pipe', 'pipe', 'pipe'] });
    this.stderr = '';
    this.process.stderr.on('data', (d) => { this.stderr = (this.stderr + d).slice(-4000); });
    this.next = 1;
    this.waiting = new Map();
    this.listeners = [];
    this.exited = new Promise((resolve) => this.process.on('exit', resolve));
    this.process.on('exit', (code) => {
      for (const { reject } of this.waiting.values()) {
        reject(new Error(`Chromium ended (${code}):\n${this.stderr}`));
      }
      this.waiting.clear();
    });
    let pending = Buffer.alloc(0);
    this.process.stdio[4].on('data', (chunk) => {
      pending = Buffer.concat([pending, chunk]);
      for (let end; (end = pending.indexOf(0)) >= 0;) {
        const message = JSON.parse(pending.subarray(0, end).toString('utf8'));
        pending = pending.subarray(end + 1);
        this.receive(message);
      }
    });
  }

  receive(message) {
    if (message.id !== undefined) {
      const call = this.waiting.get(message.id);
      if (!call) return;
      this.waiting.delete(message.id);
      if (message.error) call.reject(new Error(`${call.method}: ${message.error.message}`));
      else call.resolve(message.result);
      return;
    }
    for (const listener of this.listeners) listener(message.method, message.params, message.sessionId);
  }

  // Sends a command (to the browser, or to a page with its session) and gives its result.
  send(method, params = {}, sessionId = undefined) {
    const id = this.next++;
    const message = { id, method, params };
    if (sessionId) message.sessionId = sessionId;
    return new Promise((resolve, reject) => {
      this.waiting.set(id, { resolve, reject, method });
      this.process.stdio[3].write(JSON.stringify(message) + '\0');
    });
  }

  on(listener) {
    this.listeners.push(listener);
  }

  // The page Chromium opened, attached: a Page with its session.
  async firstPage() {
    const { targetInfos } = await this.send('Target.getTargets');
    const target = targetInfos.find((t) => t.type === 'page');
    const { sessionId } = await this.send('Target.attachToTarget', { targetId: target.targetId, flatten: true });
    return new Page(this, sessionId);
  }

  async close() {
    try {
      await Promise.race([this.send('Browser.close'), new Promise((r) => setTimeout(r, 3000))]);
    } catch (e) {
      // already gone
    }
    const killer = setTimeout(() => this.process.kill('SIGKILL'), 3000);
    await this.exited;
    clearTimeout(killer);
  }
}

class Page {
  constructor(browser, sessionId) {
    this.browser = browser;
    this.sessionId = sessionId;
    this.errors = [];
    this.loaded = null;
    browser.on((method, params, session) => {
      if (session !== sessionId) return;
      if (method === 'Runtime.exceptionThrown') {
        this.errors.push(params.exceptionDetails.exception?.description || params.exceptionDetails.text);
      } else if (method === 'Runtime.consoleAPICalled' && params.type === 'error') {
        this.errors.push(params.args.map((a) => a.value ?? a.description).join(' '));
      } else if (method === 'Page.loadEventFired' && this.loaded) {
        this.loaded();
        this.loaded = null;
      }
    });
  }

  send(method, params) {
    return this.browser.send(method, params, this.sessionId);
  }

  async start() {
    await this.send('Page.enable');
    await this.send('Runtime.enable');
  }

  // A phone: its size in CSS pixels, its pixel ratio, touch and its orientation.
  async emulate(device, landscape) {
    const [w, h] = landscape ? [device.height, device.width] : [device.width, device.height];
    this.viewport = { width: w, height: h };
    await this.send('Emulation.setDeviceMetricsOverride', {
      width: w, height: h, deviceScaleFactor: device.scale, mobile: true,
      screenOrientation: landscape ? { type: 'landscapePrimary', angle: 90 } : { type: 'portraitPrimary', angle: 0 },
    });
    await this.send('Emulation.setTouchEmulationEnabled', { enabled: true, maxTouchPoints: 5 });
    await this.send('Emulation.setUserAgentOverride', { userAgent: device.userAgent });
  }

  // Runs the script in every document loaded from now on, before the page's own; gives a handle.
  async beforeEachLoad(source) {
    return (await this.send('Page.addScriptToEvaluateOnNewDocument', { source })).identifier;
  }

  async stopBeforeEachLoad(identifier) {
    await this.send('Page.removeScriptToEvaluateOnNewDocument', { identifier });
  }

  async load(url, reload = false) {
    const done = new Promise((resolve) => { this.loaded = resolve; });
    if (reload) await this.send('Page.reload', { ignoreCache: false });
    else await this.send('Page.navigate', { url });
    await done;
  }

  async evaluate(expression) {
    const r = await this.send('Runtime.evaluate', { expression, returnByValue: true, awaitPromise: true });
    if (r.exceptionDetails) throw new Error(`${expression}: ${r.exceptionDetails.text}`);
    return r.result.value;
  }

  // A finger's tap at a point in CSS pixels.
  async tap(x, y) {
    await this.send('Input.dispatchTouchEvent', { type: 'touchStart', touchPoints: [{ x, y, id: 1 }] });
    await sleep(60);
    await this.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
  }

  // The picture on screen, as PNG bytes.
  async screenshot() {
    const { data } = await this.send('Page.captureScreenshot', { format: 'png' });
    return Buffer.from(data, 'base64');
  }
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

module.exports = { Chromium, Page, sleep };
