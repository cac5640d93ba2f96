// The page's rules for fingers and for its kept files, in Debian's chromium driven by
// playwright-core: node web_rules.js SITE OUT serves SITE and checks, each in a new browser
// context:
// - a drag that starts on the picture and is let go over the on-screen keys lets go of the
//   mouse's button;
// - a second finger during a game is no second mouse: it moves and presses nothing;
// - a desktop with a touch screen beside its mouse shows the keys from its first tap;
// - a page started with ?script= plays its script offline, from what the worker kept;
// - a new version of the worker deletes the caches of the old ones;
// - on the real clock, the exit screen's text cursor blinks.
// What the page gives the PC is read where it gives it: each call of the program's mouse
// entries is counted. A failure names the check; the page's console goes to OUT/console.
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch } = require('./lib/page_server.js');

function fail(why) {
  throw new Error(why);
}

// In the page before its own scripts: every call of the program's mouse entries is kept in
// window.pcMouse, as ['place', x, y, ...] (the device pixel under the pointer, then the sizes
// of the box and the picture) and ['buttons', state]; where the driver gives
// window.rulesStep, each rest of the program waiting for input asks it for the next key first.
function hook() {
  window.pcMouse = [];
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value === module) return;
      module = value;
      const rest = value.pageRest;
      value.pageRest = (ms, untilInput) => (untilInput && window.rulesStep
        ? window.rulesStep().then((gave) => rest(gave ? 0 : ms, untilInput))
        : rest(ms, untilInput));
      for (const [entry, kind] of [['_page_pointer_at', 'place'],
                                   ['_page_mouse_buttons', 'buttons']]) {
        let inner;
        Object.defineProperty(value, entry, {
          configurable: true,
          get: () => inner && ((...args) => {
            window.pcMouse.push([kind, ...args]);
            return inner(...args);
          }),
          set: (f) => { inner = f; },
        });
      }
    },
  });
}

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 2, isMobile: true,
                hasTouch: true };

async function open(browser, server, out, options, query = '', before = async () => {}) {
  const context = await browser.newContext({ ...options, serviceWorkers: 'allow' });
  const page = await context.newPage();
  await before(page);
  const log = (line) => fs.appendFileSync(path.join(out, 'console'), line + '\n');
  page.on('pageerror', (error) => log(String(error)));
  page.on('console', (m) => log(m.text()));
  await page.addInitScript(hook);
  await page.goto(server.base + 'index.html' + query);
  // The program shows its first picture once it runs.
  await page.waitForFunction(() => window.Module && Module.pictureSize()[0] > 0, null,
                             { timeout: 120000 });
  const cdp = await context.newCDPSession(page);
  const touch = (type, touchPoints) => cdp.send('Input.dispatchTouchEvent', { type, touchPoints });
  // The client point at the middle of picture pixel (row, col).
  const pointOf = (row, col) => page.evaluate(([r, c]) => {
    const box = document.getElementById('screen').getBoundingClientRect();
    const [width, height] = Module.pictureSize();
    return { x: box.left + (c + 0.5) * box.width / width,
             y: box.top + (r + 0.5) * box.height / height };
  }, [row, col]);
  const calls = () => page.evaluate(() => window.pcMouse.slice());
  // Waits until the page has given the PC `count` calls in all.
  const called = (count, what) => page.waitForFunction((n) => window.pcMouse.length >= n, count,
                                                       { timeout: 60000 })
    .catch(() => fail(what + ': the page gave the mouse nothing'));
  return { context, page, touch, pointOf, calls, called };
}

async function dragOverTheKeys(browser, server, out) {
  const { context, page, touch, pointOf, calls, called } = await open(browser, server, out, PHONE);
  try {
    await page.waitForSelector('#keys:not([hidden])', { timeout: 60000 });
    const key = await page.locator('#keys button[data-code="Enter"]').boundingBox();
    const start = await pointOf(100, 100);
    const over = { x: key.x + key.width / 2, y: key.y + key.height / 2 };
    await touch('touchStart', [start]);
    await called(2, 'a drag over the keys');
    for (let step = 1; step <= 5; ++step) {
      await touch('touchMove', [{ x: start.x + (over.x - start.x) * step / 5,
                                  y: start.y + (over.y - start.y) * step / 5 }]);
    }
    await touch('touchEnd', []);
    await page.waitForFunction(() => window.pcMouse.some(([k, b]) => k === 'buttons' && b === 0),
                               null, { timeout: 60000 })
      .catch(async () => fail('a drag let go over the keys leaves the button held: ' +
                              JSON.stringify((await calls()).filter(([k]) => k === 'buttons'))));
    const typed = await page.evaluate(() => document.title);
    if (!/Morris/.test(typed)) fail('a drag let go over the keys changed the page: ' + typed);
  } finally {
    await context.close();
  }
}

async function secondFinger(browser, server, out) {
  const { context, page, touch, pointOf, calls, called } = await open(browser, server, out, PHONE);
  try {
    const first = { ...(await pointOf(100, 100)), id: 1 };
    await touch('touchStart', [first]);
    await called(2, 'the first finger');
    const before = await calls();
    // A second finger lands and moves while the first stays; then the first lets go.
    const second = await pointOf(250, 500);
    await touch('touchStart', [first, { ...second, id: 2 }]);
    for (let d = 10; d <= 50; d += 10)
      await touch('touchMove', [first, { x: second.x - d, y: second.y - d, id: 2 }]);
    // What the page gave while the second finger was down; a tap's release then moves the
    // pointer aside, as a tap does.
    await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(resolve)));
    const during = (await calls()).slice(before.length);
    await touch('touchEnd', []);
    await page.waitForFunction(() => window.pcMouse.some(([k, b]) => k === 'buttons' && b === 0),
                               null, { timeout: 60000 })
      .catch(() => fail('the first finger let go, but the button stays held'));
    const [, x, y] = before.find(([k]) => k === 'place');
    const moved = during.filter(([k, ...at]) => k === 'place' && (at[0] !== x || at[1] !== y));
    if (moved.length) fail('a second finger moved the mouse: ' + JSON.stringify(moved));
    const pressed = during.filter(([k, b]) => k === 'buttons' && b !== 0);
    if (pressed.length) fail('a second finger pressed a button: ' + JSON.stringify(pressed));
  } finally {
    await context.close();
  }
}

async function desktopWithTouch(browser, server, out) {
  // Its main pointer is the mouse: the browser's touch is not emulated, only a finger's input.
  const { context, page, touch, pointOf } = await open(browser, server, out,
    { viewport: { width: 1024, height: 768 } });
  try {
    if (await page.evaluate(() => matchMedia('(pointer: coarse)').matches))
      fail('the desktop\'s main pointer is coarse');
    const hidden = () => page.evaluate(() => document.getElementById('keys').hidden);
    if (!await hidden()) fail('a desktop shows the keys before it is touched');
    // A mouse's click is no touch.
    const at = await pointOf(100, 100);
    await page.mouse.click(at.x, at.y);
    if (!await hidden()) fail('a click of the mouse shows the keys');
    await touch('touchStart', [at]);
    await touch('touchEnd', []);
    await page.waitForSelector('#keys:not([hidden])', { timeout: 60000 })
      .catch(() => fail('the first tap on a desktop with a touch screen does not show the keys'));
  } finally {
    await context.close();
  }
}

// A page visit that the worker controls, its files all kept: the worker takes the next load.
async function controlled(page) {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.reload();
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, null,
                             { timeout: 120000 })
    .catch(() => fail('no service worker took the page'));
}

async function offlineScript(browser, server, out) {
  const query = '?script=rules.script&clock=12:00:00&clock_step=9';
  const { context, page } = await open(browser, server, out, {}, query);
  try {
    await controlled(page);
    // Now through the worker, which keeps the script as it passes.
    await page.reload();
    await page.waitForFunction(() => document.getElementById('report').textContent !== '', null,
                               { timeout: 120000 })
      .catch(() => fail('online, the scripted page did not end'));
    const online = await page.evaluate(() => document.getElementById('report').textContent);
    // The script is used up at the table, where the program waits: its own status.
    if (!/^status 3$/m.test(online)) fail('online, the scripted page ended with ' + online);
    await server.cut();
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => document.getElementById('report').textContent !== '', null,
                               { timeout: 120000 })
      .catch(() => fail('offline, the scripted page did not end'));
    const report = await page.evaluate(() => document.getElementById('report').textContent);
    const says = await page.evaluate(() => document.getElementById('says').textContent);
    if (!/^status 3$/m.test(report)) fail('offline, the scripted page said: ' + says);
  } finally {
    await context.close();
  }
}

async function updateDeletesOldCaches(browser, server, out) {
  const { context, page } = await open(browser, server, out, {});
  try {
    await controlled(page);
    const kept = (await page.evaluate(() => caches.keys())).filter((n) => n !== 'veldar-fetched');
    if (kept.length !== 1 || !kept[0].startsWith('veldar-'))
      fail('the worker keeps the caches ' + JSON.stringify(kept));
    const first = kept;
    // Another program's cache on the same site is not the page's to delete.
    await page.evaluate(() => caches.open('another-program'));
    // A new version of the page: its worker differs, and so does its cache's name.
    const worker = fs.readFileSync(path.join(server.site, 'service_worker.js'), 'utf8');
    server.files.set('service_worker.js', worker.replace(/const BUILD = '([^']*)'/,
                                                         "const BUILD = '$1-next'"));
    await page.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => r.update()));
    // The new worker deletes the old cache as it takes over, which may come after it controls.
    let names = [];
    for (let tries = 0; tries < 600; ++tries) {
      names = await page.evaluate(() => caches.keys());
      if (!names.includes(first[0])) break;
      await page.waitForTimeout(100);
    }
    names = names.filter((n) => n !== 'veldar-fetched');
    if (names.length !== 2 || !names.includes(first[0] + '-next') ||
        !names.includes('another-program'))
      fail('after an update the caches are ' + JSON.stringify(names));
  } finally {
    await context.close();
  }
}

// On the real clock the text cursor blinks: the exit screen, reached by keys typed each time
// the program waits for one, shows it lit and dark in turn while the program waits there.
async function cursorBlinks(browser, server, out) {
  const keys = ['n', 'r', 'y', 'Space', 'Space', 'Space', 'Space', 'n'];
  let restsAfter = 0;
  const { context, page } = await open(browser, server, out, {}, '?mouse=no', async (p) => {
    await p.exposeFunction('rulesStep', async () => {
      if (!keys.length) {
        ++restsAfter;
        return false;
      }
      await p.keyboard.press(keys.shift());
      return true;
    });
  });
  try {
    for (let tries = 0; tries < 1200 && restsAfter < 3; ++tries) await page.waitForTimeout(100);
    if (restsAfter < 3) fail('the keys did not bring the program to rest at the exit screen');
    // Two blinks' worth of pictures.
    const pictures = new Set();
    let last = '';
    for (let i = 0; i < 24; ++i) {
      last = await page.evaluate(() => document.getElementById('screen').toDataURL());
      pictures.add(last);
      await page.waitForTimeout(90);
    }
    fs.writeFileSync(path.join(out, 'exit-screen.png'),
                     Buffer.from(last.replace(/^data:image\/png;base64,/, ''), 'base64'));
    if (pictures.size !== 2)
      fail(`the exit screen showed ${pictures.size} pictures in two seconds, not the cursor ` +
           'lit and dark');
  } finally {
    await context.close();
  }
}

async function main() {
  const [site, out] = process.argv.slice(2);
  const browser = await launch();
  const checks = { dragOverTheKeys, secondFinger, desktopWithTouch, offlineScript,
                   updateDeletesOldCaches, cursorBlinks };
  try {
    for (const [name, check] of Object.entries(checks)) {
      const server = await serve(site);
      try {
        await check(browser, server, out);
        console.log('passed: ' + name);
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
