// The page as a phone's browser has it, in Debian's chromium driven by playwright-core:
//   node web_phone.js touch-script SCRIPT    prints SCRIPT as a finger plays it (below)
//   node web_phone.js run SITE OUT            serves SITE and plays the phases in OUT/*/given
// Each phase's folder holds `given` (its script), `url` (the page's parameters) and `device`
// (phone-portrait, phone-landscape or desktop-offline); the run writes the page's pictures into
// its page/ folder, and the facts it checked into its `facts`. A line of the script goes to the
// page each time the program rests waiting for input, as the browser's own input: a finger's
// touches on a phone, the mouse and the keys on a desktop. A line `screen FILE.png`, for the
// page alone, takes a picture of the whole screen as the phone shows it.
//
// A finger cannot hover: it touches the picture where the mouse's button is pressed, moves only
// while it is down, and types only the on-screen keys. So a mouse script is played by touch as
// its presses, drags and releases, each press where the mouse last went; `touch-script` writes
// the script that a native run plays to the same pictures. A finger that taps and lets go
// leaves the pointer parked at the picture's right edge, in the row where it let go (PARK_COL of
// the 640 columns that the phone phases' pictures have).
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch } = require('./lib/page_server.js');

const ON_SCREEN = { y: 'KeyY', n: 'KeyN', enter: 'Enter', esc: 'Escape', pgup: 'PageUp',
                    pgdn: 'PageDown' };
const KEYS = { enter: 'Enter', esc: 'Escape', space: 'Space', up: 'ArrowUp', down: 'ArrowDown',
               left: 'ArrowLeft', right: 'ArrowRight', pgup: 'PageUp', pgdn: 'PageDown' };
const DEVICES = {
  'phone-portrait': { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3,
                      isMobile: true, hasTouch: true },
  'phone-landscape': { viewport: { width: 844, height: 390 }, deviceScaleFactor: 2,
                       isMobile: true, hasTouch: true },
  'desktop-offline': { viewport: { width: 1024, height: 768 } },
};

const PARK_COL = 639;

function fail(why) {
  throw new Error(why);
}

function lines(file) {
  return fs.readFileSync(file, 'utf8').split('\n').map((l) => l.trim())
    .filter((l) => l && !l.startsWith('#'));
}

// The script's lines as a finger's actions, and the native script that plays the same.
function forTouch(given) {
  const actions = [];
  const native = [];
  let point = [0, 0];
  let held = false;
  let tapped = false; // the finger has not moved since it went down
  for (const line of given) {
    const [command, ...words] = line.split(/\s+/);
    const numbers = words.map(Number);
    switch (command) {
    case 'mouse':
      if (held && (numbers[0] !== point[0] || numbers[1] !== point[1])) tapped = false;
      point = numbers;
      if (held) {
        actions.push({ touch: 'touchMove', point });
        native.push(line);
      }
      break;
    case 'press':
    case 'release':
      if (words.length && words[0] !== 'left') fail('a finger has no ' + words[0] + ' button');
      held = command === 'press';
      actions.push({ touch: held ? 'touchStart' : 'touchEnd', point });
      native.push(...(held ? ['mouse ' + point.join(' '), 'press']
                    : ['release', ...(tapped ? ['mouse ' + point[0] + ' ' + PARK_COL] : [])]));
      tapped = held;
      break;
    case 'click':
      point = numbers;
      actions.push({ touch: 'touchStart', point }, { touch: 'touchEnd', point });
      native.push(line, 'mouse ' + point[0] + ' ' + PARK_COL);
      break;
    case 'key':
      if (!(words[0] in ON_SCREEN)) fail('no on-screen key types ' + words[0]);
      actions.push({ key: words[0] });
      native.push(line);
      break;
    case 'wait':
    case 'shot':
      actions.push({ [command]: words[0] });
      native.push(line);
      break;
    case 'screen':
      actions.push({ screen: words[0] });
      break;
    case 'expect-said': // the page's live region must have read the line
      actions.push({ said: line.replace(/^expect-said\s+"(.*)"$/, '$1') });
      native.push(line);
      break;
    default:
      fail('a finger cannot play ' + line);
    }
  }
  return { actions, native };
}

// The script's lines as the desktop's mouse and keys.
function forDesktop(given) {
  return given.map((line) => {
    const [command, ...words] = line.split(/\s+/);
    if (command === 'mouse') return { mouse: words.map(Number) };
    if (command === 'press' || command === 'release') return { button: command };
    if (command === 'key') return { press: KEYS[words[0]] || words[0] };
    if (command === 'wait' || command === 'shot') return { [command]: words[0] };
    return fail('the desktop driver cannot play ' + line);
  });
}

// In the page before its own scripts: each rest of the program waiting for input asks the
// driver for the next line first; the input events the page receives are counted.
function hook() {
  window.pageSeen = { pointerdown: 0, pointermove: 0, pointerup: 0, pointercancel: 0,
                      keydown: 0 };
  // What the live region was given, line by line.
  window.pageSaid = [];
  new MutationObserver((changes) => {
    for (const change of changes)
      for (const node of change.addedNodes) window.pageSaid.push(node.textContent);
  }).observe(document, { childList: true, subtree: true });
  for (const type of ['pointerdown', 'pointermove', 'pointerup', 'pointercancel', 'keydown'])
    addEventListener(type, () => ++window.pageSeen[type], true);
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value === module) return;
      module = value;
      const rest = value.pageRest;
      value.pageRest = (ms, untilInput) => (untilInput
        ? window.pageStep().then((gave) => rest(gave ? 0 : ms, untilInput))
        : rest(ms, untilInput));
      const ended = value.pageEnded;
      value.pageEnded = (status) => {
        ended(status);
        window.pageEnd(status);
      };
    },
  });
}

class Driver {
  constructor(page, cdp, dir) {
    this.page = page;
    this.cdp = cdp;
    this.dir = dir;
    this.actions = [];
    this.waits = 0;
    this.rests = 0;
    this.expected = { pointerdown: 0, pointermove: 0, pointerup: 0, keydown: 0 };
    this.last = null;
    this.heard = [];
    this.ended = null;
    this.onEnd = () => {};
    this.onRest = () => {};
    this.onError = () => {};
  }

  async expect(type, count = 1) {
    this.expected[type] += count;
    const want = this.expected[type];
    const seen = await this.page.waitForFunction(([t, n]) => window.pageSeen[t] >= n,
                                                 [type, want], { timeout: 60000 })
      .catch(() => null);
    if (!seen) {
      const cancelled = await this.page.evaluate(() => window.pageSeen.pointercancel);
      fail(`the page received no ${type} (the browser took ${cancelled} touches for itself)`);
    }
  }

  // The client point at the middle of a picture pixel.
  async pointOf([row, col]) {
    return this.page.evaluate(([r, c]) => {
      const box = document.getElementById('screen').getBoundingClientRect();
      const [width, height] = Module.pictureSize();
      return [box.left + (c + 0.5) * box.width / width, box.top + (r + 0.5) * box.height / height];
    }, [row, col]);
  }

  async keyPoint(name) {
    const box = await this.page.locator('#keys button[data-code="' + ON_SCREEN[name] + '"]')
      .boundingBox({ timeout: 30000 }).catch(() => null);
    if (!box) fail('the on-screen key ' + name + ' is not shown');
    return [box.x + box.width / 2, box.y + box.height / 2];
  }

  async touch(type, [x, y]) {
    await this.cdp.send('Input.dispatchTouchEvent',
                        { type, touchPoints: type === 'touchEnd' ? [] : [{ x, y }] });
  }

  async shot(name) {
    const url = await this.page.evaluate(() => document.getElementById('screen').toDataURL());
    fs.mkdirSync(path.join(this.dir, 'page'), { recursive: true });
    fs.writeFileSync(path.join(this.dir, 'page', name),
                     Buffer.from(url.replace(/^data:image\/png;base64,/, ''), 'base64'));
  }

  // One action; true when it gave the program input.
  async play(action) {
    if ('shot' in action) {
      await this.shot(action.shot);
      return false;
    }
    if ('said' in action) {
      this.heard.push(...await this.page.evaluate(() => window.pageSaid.splice(0)));
      const at = this.heard.indexOf(action.said);
      if (at < 0)
        fail(`the live region has not read "${action.said}": ${this.heard.join(' | ')}`);
      this.heard = this.heard.slice(at + 1);
      return false;
    }
    if ('screen' in action) {
      await this.page.screenshot({ path: path.join(this.dir, action.screen) });
      return false;
    }
    if ('key' in action) {
      const at = await this.keyPoint(action.key);
      await this.touch('touchStart', at);
      await this.touch('touchEnd', at);
      await this.expect('pointerup');
      return true;
    }
    if ('touch' in action) {
      const at = await this.pointOf(action.point);
      const type = { touchStart: 'pointerdown', touchMove: 'pointermove',
                     touchEnd: 'pointerup' }[action.touch];
      if (type === 'pointermove' && this.last && at[0] === this.last[0] && at[1] === this.last[1])
        return false;
      this.last = at;
      await this.touch(action.touch, at);
      await this.expect(type);
      return true;
    }
    if ('mouse' in action) {
      const at = await this.pointOf(action.mouse);
      if (this.last && at[0] === this.last[0] && at[1] === this.last[1]) return false;
      this.last = at;
      await this.page.mouse.move(at[0], at[1]);
      await this.expect('pointermove');
      return true;
    }
    if ('button' in action) {
      await (action.button === 'press' ? this.page.mouse.down() : this.page.mouse.up());
      await this.expect(action.button === 'press' ? 'pointerdown' : 'pointerup');
      return true;
    }
    if ('press' in action) {
      await this.page.keyboard.press(action.press);
      await this.expect('keydown');
      return true;
    }
    return fail('no such action');
  }

  // The program rests waiting for input: the next line that gives it some, if any.
  async step() {
    try {
      return await this.next();
    } catch (error) {
      this.onError(error);
      return false;
    }
  }

  async next() {
    ++this.rests;
    this.onRest();
    if (this.waits > 0) {
      --this.waits;
      return false;
    }
    while (this.actions.length) {
      const action = this.actions.shift();
      // `wait N` is this rest and the N - 1 after it.
      if ('wait' in action) {
        this.waits = Math.max(0, Number(action.wait) - 1);
        if (Number(action.wait) > 0) return false;
      } else if (await this.play(action)) {
        return true;
      }
    }
    return false;
  }

  // Plays the actions; resolves when they are used up and the program rests again, or ends.
  run(actions) {
    this.actions = actions;
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error('the page did not play its script in ' +
                                                      'time')), 240000);
      const done = () => {
        clearTimeout(timer);
        resolve();
      };
      this.onEnd = done;
      this.onError = (error) => {
        clearTimeout(timer);
        reject(error);
      };
      this.onRest = () => {
        if (!this.actions.length && this.waits === 0) done();
      };
    });
  }
}

async function newPage(browser, device, dir) {
  const context = await browser.newContext({ ...DEVICES[device], serviceWorkers: 'allow' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  const driver = new Driver(page, cdp, dir);
  page.on('pageerror', (error) => fs.appendFileSync(path.join(dir, 'console'), error + '\n'));
  page.on('console', (m) => fs.appendFileSync(path.join(dir, 'console'), m.text() + '\n'));
  await page.exposeFunction('pageStep', () => driver.step());
  await page.exposeFunction('pageEnd', (status) => {
    driver.ended = status;
    // Pictures asked for after the last input are taken at the end, as in a scripted run.
    const shots = [];
    while (driver.actions.length && 'shot' in driver.actions[0]) shots.push(driver.actions.shift());
    Promise.all(shots.map((a) => driver.shot(a.shot))).then(() => driver.onEnd());
  });
  await page.addInitScript(hook);
  return { context, page, driver };
}

// Where the monitor, the picture and the keys lie, and whether the page moved under a finger.
function layoutFacts() {
  const rect = (element) => {
    const r = element.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  };
  const keys = document.getElementById('keys');
  return {
    width: innerWidth, height: innerHeight,
    monitor: rect(document.getElementById('monitor')),
    keys: keys.hidden ? null : rect(keys),
    buttons: keys.hidden ? [] : Array.from(keys.querySelectorAll('button'), rect),
    scroll: [scrollX, scrollY], scale: visualViewport.scale, selection: String(getSelection()),
    seen: window.pageSeen,
  };
}

function checkLayout(facts, device) {
  const { monitor: m, keys: k } = facts;
  const near = (a, b) => Math.abs(a - b) < 1.5;
  if (Math.abs(m.width * 3 - m.height * 4) >= 4)
    fail(`the monitor is ${m.width} x ${m.height}, not 4:3`);
  if (device === 'phone-portrait' && !near(m.width, facts.width))
    fail(`the monitor is ${m.width} wide on a ${facts.width} wide screen`);
  if (device === 'phone-landscape' && !near(m.height, facts.height))
    fail(`the monitor is ${m.height} high on a ${facts.height} high screen`);
  if (device === 'desktop-offline') {
    if (k) fail('the on-screen keys are shown without a touch screen');
    return;
  }
  if (!k) fail('the on-screen keys are not shown on a touch screen');
  if (facts.buttons.length !== 9) fail(`${facts.buttons.length} on-screen keys, not 9`);
  for (const b of facts.buttons) {
    const inside = b.left >= 0 && b.top >= 0 && b.left + b.width <= facts.width + 0.5 &&
      b.top + b.height <= facts.height + 0.5;
    const apart = b.left >= m.left + m.width - 0.5 || b.top >= m.top + m.height - 0.5;
    if (!inside || !apart) fail('an on-screen key lies off the screen or over the picture');
    if (b.width < 44 || b.height < 44) fail(`an on-screen key is only ${b.width} x ${b.height}`);
  }
}

// A finger's gestures that would move the page: a pinch and a swipe over the picture.
async function gestures(driver) {
  const { page } = driver;
  const box = await page.locator('#screen').boundingBox();
  const x = box.x + box.width / 2;
  const y = box.y + box.height / 2;
  const send = (type, touchPoints) => driver.cdp.send('Input.dispatchTouchEvent',
                                                      { type, touchPoints });
  await send('touchStart', [{ x: x - 20, y, id: 1 }, { x: x + 20, y, id: 2 }]);
  for (let d = 30; d <= 150; d += 30)
    await send('touchMove', [{ x: x - d, y, id: 1 }, { x: x + d, y, id: 2 }]);
  await send('touchEnd', []);
  await send('touchStart', [{ x, y: y + 60 }]);
  for (let d = 10; d <= 120; d += 10) await send('touchMove', [{ x, y: y + 60 - d }]);
  await send('touchEnd', []);
  await page.waitForTimeout(300);
  const facts = await page.evaluate(layoutFacts);
  if (facts.scale !== 1) fail(`a pinch zoomed the page to ${facts.scale}`);
  if (facts.scroll[0] !== 0 || facts.scroll[1] !== 0) fail(`a swipe scrolled the page`);
  if (facts.selection) fail(`a finger selected "${facts.selection}"`);
  return facts;
}

async function phase(browser, server, dir, device) {
  const given = lines(path.join(dir, 'given'));
  const query = fs.readFileSync(path.join(dir, 'url'), 'utf8').trim();
  const { context, page, driver } = await newPage(browser, device, dir);
  const facts = {};
  const record = () => fs.writeFileSync(path.join(dir, 'facts'), JSON.stringify(facts, null, 1));
  try {
    if (device === 'desktop-offline') {
      // One visit, until the worker has the page's files; it serves the page from the next
      // load on. Then the server is gone.
      await page.goto(server.base + 'index.html?' + query);
      await page.evaluate(() => navigator.serviceWorker.ready);
      await page.reload();
      await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                                 { timeout: 60000 })
        .catch(() => fail('no service worker took the page in a minute'));
      await server.cut();
      await context.setOffline(true);
      await page.reload();
      await driver.run(forDesktop(given));
      facts.layout = await page.evaluate(layoutFacts);
      checkLayout(facts.layout, device);
      facts.offline = await page.evaluate(async () => {
        const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href))
          .json();
        const icons = [];
        for (const icon of manifest.icons) {
          const image = new Image();
          image.src = icon.src;
          await image.decode();
          icons.push([icon.src, icon.sizes, image.naturalWidth + 'x' + image.naturalHeight]);
        }
        return { name: manifest.name, display: manifest.display, icons,
                 controlled: navigator.serviceWorker.controller !== null };
      });
      const o = facts.offline;
      if (!o.controlled) fail('the page was not served by its worker');
      if (!o.name || !['fullscreen', 'standalone'].includes(o.display))
        fail('the manifest names no name or display mode');
      const sizes = o.icons.filter(([, s]) => s !== 'any').map(([, s, got]) => {
        if (s !== got) fail(`the ${s} icon is ${got}`);
        return s;
      });
      for (const s of ['192x192', '512x512'])
        if (!sizes.includes(s)) fail(`the manifest has no ${s} icon`);
      return;
    }
    await page.goto(server.base + 'index.html?' + query);
    await driver.run(forTouch(given).actions);
    if (driver.ended === null) {
      facts.layout = await page.evaluate(layoutFacts);
      checkLayout(facts.layout, device);
      return;
    }
    // The program has ended: the page offers a new match, which starts the program again.
    facts.status = driver.ended;
    facts.gestures = await gestures(driver);
    await page.screenshot({ path: path.join(dir, 'ended.png') });
    const again = await page.locator('#again').boundingBox();
    if (!again) fail('the page offers no new match when the program ends');
    // Beside it, the PC's processor for the new match, which the page remembers.
    await page.selectOption('#cpu', '386');
    const restarted = new Promise((resolve) => {
      driver.onRest = () => {
        if (driver.rests > 2) resolve();
      };
    });
    driver.rests = 0;
    await driver.touch('touchStart', [again.x + again.width / 2, again.y + again.height / 2]);
    await driver.touch('touchEnd', []);
    await restarted;
    await driver.shot('again.png');
    const chosen = await page.evaluate(() => [document.getElementById('cpu').value,
                                              localStorage.getItem('veldar-cpu')]);
    if (chosen[0] !== '386' || chosen[1] !== '386')
      fail(`the new match is on the ${chosen[0]}, the page remembers the ${chosen[1]}, not the 386`);
    facts.layout = await page.evaluate(layoutFacts);
    checkLayout(facts.layout, device);
  } finally {
    record();
    await context.close();
  }
}

async function main() {
  const [command, ...args] = process.argv.slice(2);
  if (command === 'touch-script') {
    process.stdout.write(forTouch(lines(args[0])).native.join('\n') + '\n');
    return;
  }
  if (command !== 'run') fail('usage: web_phone.js touch-script SCRIPT | run SITE OUT');
  const [site, out] = args;
  const browser = await launch();
  try {
    for (const name of fs.readdirSync(out).sort()) {
      const dir = path.join(out, name);
      if (!fs.existsSync(path.join(dir, 'device'))) continue;
      const device = fs.readFileSync(path.join(dir, 'device'), 'utf8').trim();
      const server = await serve(site);
      try {
        await phase(browser, server, dir, device);
      } catch (error) {
        throw new Error(name + ': ' + error.message);
      } finally {
        await server.cut();
      }
    }
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
