// The page for a screen reader, for failures and for its service worker, in Debian's chromium
// driven by playwright-core:   node web_access.js SITE OUT
// SITE holds the page, driven.html (the page with web_events.js, which plays ?drive=SCRIPT through
// the page's own handlers) and keys.script; OUT holds native.said, the lines the native run of
// keys.script said. The server answers from SITE, or with what a phase puts in its place, and
// can be cut off; a second server stands for another site.
'use strict';
const fs = require('fs');
const path = require('path');
const { serve, launch } = require('./lib/page_server.js');

const AXE = require.resolve('axe-core/axe.min.js');
const PHONE = { viewport: { width: 412, height: 915 }, deviceScaleFactor: 2.625, isMobile: true,
                hasTouch: true };
const DESKTOP = { viewport: { width: 1024, height: 768 } };

function fail(why) {
  throw new Error(why);
}

// In the page before its own scripts: the lines its live region is given, and the keys that
// reach the program, as the page hands them to page_key.
function hook() {
  window.pageSaid = [];
  window.pageKeys = [];
  new MutationObserver((changes) => {
    for (const change of changes) {
      if (change.target.id !== 'said') continue;
      for (const node of change.addedNodes) window.pageSaid.push(node.textContent);
    }
  }).observe(document, { childList: true, subtree: true });
  let module;
  Object.defineProperty(window, 'Module', {
    configurable: true,
    get: () => module,
    set: (value) => {
      if (value === module) return;
      module = value;
      const ready = value.onRuntimeInitialized;
      value.onRuntimeInitialized = () => {
        const call = value.ccall;
        value.ccall = (name, ...rest) => {
          if (name === 'page_key') window.pageKeys.push(rest[2][0] + (rest[2][2] & 1 ? '+shift' : ''));
          return call(name, ...rest);
        };
        ready();
      };
    },
  });
}

async function newPage(browser, device, out, name) {
  const context = await browser.newContext({ ...device, serviceWorkers: 'allow' });
  const page = await context.newPage();
  const log = path.join(out, name + '.console');
  page.on('pageerror', (error) => fs.appendFileSync(log, error + '\n'));
  page.on('console', (m) => fs.appendFileSync(log, m.text() + '\n'));
  await page.addInitScript(hook);
  return { context, page };
}

async function ended(page, why) {
  await page.waitForFunction(() => document.getElementById('message').dataset.status !== undefined,
                             null, { timeout: 180000 })
    .catch(() => fail(why + ': the program did not end'));
  return page.evaluate(() => ({
    status: document.getElementById('message').dataset.status,
    says: document.getElementById('says').textContent,
    again: !document.getElementById('again').hidden &&
      document.getElementById('again').textContent,
  }));
}

// axe-core's rules over the page as it stands: none may be broken. The driver's report is the
// test's, not the page's.
async function audit(page, when) {
  await page.addScriptTag({ path: AXE });
  const violations = await page.evaluate(async () => (await axe.run({ exclude: ['#driven'] }))
    .violations
    .map((v) => v.id + ' (' + v.nodes.map((n) => n.target.join(' ')).join(', ') + ')'));
  if (violations.length) fail(when + ': axe finds ' + violations.join('; '));
}

// The keyboard's whole game, played through the page's own key handler, read out line for line
// as the native run says it.
async function keyboardGame(browser, server, out) {
  const { context, page } = await newPage(browser, DESKTOP, out, 'keyboard');
  try {
    await page.goto(server.base + 'driven.html?drive=keys.script&args=K&clock=12:00:00' +
                    '&clock_step=13');
    await page.waitForFunction(() => window.pageSaid.length > 3, null, { timeout: 60000 })
      .catch(() => fail('the live region read nothing'));
    await audit(page, 'while the game is played');
    const end = await ended(page, 'the keyboard game');
    if (end.status !== '0') fail('the keyboard game ended with status ' + end.status);
    if (end.says !== 'The program has ended. Thank you for playing.')
      fail('at its end the page says "' + end.says + '"');
    if (end.again !== 'Play again') fail('at its end the page offers no "Play again"');
    await audit(page, 'at the end');
    const said = await page.evaluate(() => window.pageSaid);
    const native = fs.readFileSync(path.join(out, 'native.said'), 'utf8').split('\n')
      .filter((l) => l);
    fs.writeFileSync(path.join(out, 'page.said'), said.join('\n') + '\n');
    if (said.join('\n') !== native.join('\n'))
      fail(`the live region read ${said.length} lines, not the native run's ${native.length} ` +
           '(page.said against native.said)');
    const region = await page.evaluate(() => {
      const r = document.getElementById('said');
      return [r.getAttribute('role'), r.getAttribute('aria-live')];
    });
    if (region.join(' ') !== 'status polite') fail('the live region is ' + region.join(' '));
  } finally {
    await context.close();
  }
}

// On a phone: the keys pressed as a screen reader presses them, by a finger, and from the
// keyboard while one has the focus, each once; then the exit screen typed on by the phone's own
// keyboard.
async function phoneKeys(browser, server, out) {
  const { context, page } = await newPage(browser, PHONE, out, 'phone');
  const cdp = await context.newCDPSession(page);
  const keys = () => page.evaluate(() => window.pageKeys.splice(0));
  // Waits for the live region to read a line that holds `words`, after the last one waited for.
  let read = 0;
  const hear = async (words) => {
    const at = await page.waitForFunction(([w, from]) => {
      const i = window.pageSaid.findIndex((l, n) => n >= from && l.includes(w));
      return i >= 0 ? i + 1 : 0;
    }, [words, read], { timeout: 60000 })
      .catch(() => fail(`the live region did not read "${words}"`));
    read = await at.jsonValue();
  };
  try {
    await page.goto(server.base + 'index.html?args=K');
    await hear('Do you want to read the instructions?');
    await page.locator('#screen').tap();
    await keys();
    await audit(page, 'on a phone');
    // Y by a screen reader's click: the instructions' first page.
    await page.evaluate(() => document.querySelector('#keys [data-code="KeyY"]').click());
    await hear('F1 to F3 = skip to later section');
    let typed = await keys();
    if (typed.join() !== 'KeyY') fail('a click on Y typed ' + typed.join());
    // PAGE DOWN by a finger: its press and its click type it once.
    const box = await page.locator('#keys [data-code="PageDown"]').boundingBox();
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchStart',
      touchPoints: [{ x: box.x + box.width / 2, y: box.y + box.height / 2 }] });
    await cdp.send('Input.dispatchTouchEvent', { type: 'touchEnd', touchPoints: [] });
    await hear('PAGE DOWN = next page');
    typed = await keys();
    if (typed.join() !== 'PageDown') fail('a tap on PAGE DOWN typed ' + typed.join());
    // ENTER from the keyboard on the focused ESC: the key's ESC, not the keyboard's ENTER too.
    await page.locator('#keys [data-code="Escape"]').focus();
    await page.keyboard.press('Enter');
    await hear('Do you want to read the instructions again?');
    typed = await keys();
    if (typed.join() !== 'Escape') fail('ENTER on the focused ESC typed ' + typed.join());
    await page.evaluate(() => document.querySelector('#keys [data-code="KeyN"]').click());
    await hear('turn');
    // The game: resigned with the keyboard's R and Y, then the pages after it, no more games,
    // and the exit screen.
    await page.locator('#screen').focus();
    const steps = [['r', 'Do you really want to resign?'], ['y', 'I win!'],
                   ['Space', 'NINE MEN\'S MORRIS'], ['Space', 'THE OLD GAME OF MERELS'],
                   ['Space', 'A GAME FOR EVERYONE TO SHARE'], ['Space', 'Play again?']];
    for (const [key, words] of steps) {
      await page.keyboard.press(key);
      await hear(words);
    }
    await page.keyboard.press('n');
    await page.waitForFunction(() => !document.getElementById('turn').hidden, null,
                               { timeout: 30000 })
      .catch(() => fail('upright, the exit screen does not offer to turn the phone'));
    await keys();
    // The exit screen is a text screen: a tap brings up the phone's keyboard, which types.
    const screen = await page.locator('#screen').boundingBox();
    fs.writeFileSync(path.join(out, 'exit-screen.facts'),
                     JSON.stringify({ width: screen.width, perCharacter: screen.width / 80 }) +
                     '\n');
    await page.locator('#screen').tap();
    const focused = await page.evaluate(() => document.activeElement.id);
    if (focused !== 'typing') fail('a tap on the exit screen focused #' + focused);
    await keys();
    await page.keyboard.insertText('Hi 2');
    typed = await keys();
    if (typed.join() !== 'KeyH+shift,KeyI,Space,Digit2')
      fail('the phone\'s keyboard typed ' + typed.join());
    await page.screenshot({ path: path.join(out, 'exit-screen.png') });
  } finally {
    await context.close();
  }
}

// Each failure in the page's words, its status kept for tests.
async function failures(browser, server, other, out) {
  server.files.set('close.script', 'close\n');
  other.files.set('far.script', 'close\n');
  const cases = [
    ['index.html?script=nosuch.script', '2', 'The script nosuch.script cannot be fetched from ' +
      server.base + 'nosuch.script: HTTP status 404 Not Found\nThe program has ended with ' +
      'status 2.'],
    ['index.html?script=', '2', 'The address\'s script= names no script: give it the name of a ' +
      'script file of this site, as in ?script=game.script\nThe program has ended with status 2.'],
    ['index.html?script=' + encodeURIComponent(other.base + 'far.script'), '2',
     'The script ' + other.base + 'far.script is refused: it is on ' + other.base.slice(0, -1) +
     ', and only a script from this page\'s own site (' + server.base.slice(0, -1) + ') is run' +
     '\nThe program has ended with status 2.'],
    ['index.html?script=close.script', '0', 'The program has ended. Thank you for playing.'],
  ];
  for (const [address, status, says] of cases) {
    const { context, page } = await newPage(browser, DESKTOP, out, 'failures');
    try {
      await page.goto(server.base + address);
      const end = await ended(page, address);
      if (end.status !== status) fail(`${address}: status ${end.status}, not ${status}`);
      if (end.says !== says) fail(`${address}: the page says "${end.says}", not "${says}"`);
      if (end.again !== 'Play again') fail(`${address}: no "Play again"`);
    } finally {
      await context.close();
    }
  }
}

// The manifest: an id of its own, a maskable icon, and a narrow and a wide screenshot, each the
// size it says.
async function manifest(browser, server, out) {
  const { context, page } = await newPage(browser, DESKTOP, out, 'manifest');
  try {
    await page.goto(server.base + 'index.html?script=close.script');
    const facts = await page.evaluate(async () => {
      const m = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
      const size = async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return image.naturalWidth + 'x' + image.naturalHeight;
      };
      const pictures = [];
      for (const p of m.icons.filter((i) => i.purpose === 'maskable').concat(m.screenshots || []))
        pictures.push([p.form_factor || p.purpose, p.sizes, await size(p.src)]);
      return { id: m.id, pictures };
    });
    if (!facts.id) fail('the manifest has no id');
    const kinds = facts.pictures.map(([kind]) => kind).sort().join(' ');
    if (kinds !== 'maskable narrow wide')
      fail('the manifest has ' + kinds + ', not a maskable icon and narrow and wide screenshots');
    for (const [kind, said, found] of facts.pictures)
      if (said !== found) fail(`the ${kind} picture is ${found}, not ${said} as the manifest says`);
  } finally {
    await context.close();
  }
}

// The worker: a script from the network first and its kept copy offline; a new build only whole.
async function worker(browser, server, site, out) {
  const { context, page } = await newPage(browser, DESKTOP, out, 'worker');
  const says = async (why) => (await ended(page, why)).says;
  const build = () => page.evaluate(async () => {
    const wasm = await (await fetch('veldar.wasm')).arrayBuffer();
    return (window.veldarBuild || 'A') + ' ' + wasm.byteLength;
  });
  try {
    server.files.set('s.script', 'key n\nfly one\n');
    await page.goto(server.base + 'index.html?script=s.script');
    await page.evaluate(() => navigator.serviceWorker.ready);
    await page.reload();
    if (!await page.evaluate(() => navigator.serviceWorker.controller !== null))
      fail('the worker does not serve the page once it is ready');
    if (!(await says('the first script')).includes('"fly one"')) fail('the first script ran not');
    server.files.set('s.script', 'key n\nfly two\n');
    await page.reload();
    if (!(await says('the changed script')).includes('"fly two"'))
      fail('a script changed on the server ran as it was before');
    await context.setOffline(true);
    await page.reload();
    if (!(await says('offline')).includes('"fly two"'))
      fail('offline, the page did not run the kept copy of its script');
    await context.setOffline(false);

    // Build B on the server: a script, a wasm and a worker of its own.
    const file = (name) => fs.readFileSync(path.join(site, name));
    const wasmA = file('veldar.wasm');
    const section = Buffer.from([0, 8, 7, ...Buffer.from('build-B')]);
    const wasmB = Buffer.concat([wasmA, section]);
    server.files.set('veldar.js', Buffer.concat([file('veldar.js'),
                                                 Buffer.from('\nwindow.veldarBuild = "B";\n')]));
    server.files.set('veldar.wasm', wasmB);
    server.files.set('service_worker.js', file('service_worker.js').toString()
      .replace(/const BUILD = '([0-9a-f]+)'/, "const BUILD = '$1b'"));
    const A = 'A ' + wasmA.length;
    const B = 'B ' + wasmB.length;
    // Each load is one build's whole; a load that has found B waiting hands over to it, and
    // B serves the loads after.
    let seen = '';
    for (let load = 0; load < 4 && seen !== B; ++load) {
      await page.reload();
      await ended(page, 'a load with B on the server');
      seen = await build();
      if (seen !== A && seen !== B) fail('a load mixed the builds: ' + seen);
      if (load === 0 && seen !== A) fail('the first load took the new build before it was kept');
      await page.waitForTimeout(500);
    }
    if (seen !== B) {
      const state = await page.evaluate(async () => {
        const r = await navigator.serviceWorker.getRegistration();
        const url = (w) => w && (w.state + ' ' + w.scriptURL);
        return [url(r.active), url(r.waiting), url(r.installing)].join(' / ');
      });
      fail('the new build never took over: ' + seen + '; the workers: ' + state);
    }
  } finally {
    await context.close();
  }
}

async function main() {
  const [site, out] = process.argv.slice(2);
  const browser = await launch();
  const server = await serve(site);
  const other = await serve(site);
  try {
    for (const [name, phase] of [['keyboard game', () => keyboardGame(browser, server, out)],
                                 ['phone keys', () => phoneKeys(browser, server, out)],
                                 ['failures', () => failures(browser, server, other, out)],
                                 ['manifest', () => manifest(browser, server, out)],
                                 ['worker', () => worker(browser, server, site, out)]]) {
      try {
        await phase();
      } catch (error) {
        throw new Error(name + ': ' + error.message);
      }
    }
  } finally {
    await server.cut();
    await other.cut();
    await browser.close();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
