// The page around the program: the canvas that shows the emulated PC's picture, the host's keys
// and pointer brought to the PC, and the machine's settings taken from the page's address:
//   ?adapter=cga&mouse=no&args=K      VELDAR_ADAPTER, VELDAR_MOUSE, the program's command line
//   ?script=FILE&clock_step=13        a scripted run, its script fetched from FILE
//   ?cpu=xt                           VELDAR_CPU; else the PC last chosen beside "New match"
// (?record= is refused, with the program's message: only the window records a session.)
// On a touch screen a finger is the mouse's left button, and a row of keys beside the picture
// types the keys that only a keyboard has. When the program ends, the page says so and offers a
// new match, and #report holds what a test reads from it. A service worker keeps the page's
// files, so that after one visit it plays with the network gone.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const monitor = document.getElementById('monitor');
  const canvas = document.getElementById('screen');
  const message = document.getElementById('message');
  const says = document.getElementById('says');
  const again = document.getElementById('again');
  const machine = document.getElementById('machine');
  const cpu = document.getElementById('cpu');
  // The PC chosen last, kept by the browser for the page's next visit.
  const CPU_KEPT = 'veldar-cpu';
  const keys = document.getElementById('keys');
  const report = document.getElementById('report');
  const context = canvas.getContext('2d');
  // The picture at the mode's own resolution, repeated whole times onto the canvas, which the
  // browser then stretches smoothly the rest of the way to the 4:3 screen: sharp pixels, and
  // every one-pixel line equally thick.
  const source = document.createElement('canvas');
  const sourceContext = source.getContext('2d');
  const kept = [];
  const output = [];
  let wake = null;
  let running = false;
  let buttons = 0;
  let failure = null;
  // A touch screen shows the keys: one whose main pointer is a finger, or any once touched.
  const coarse = matchMedia('(pointer: coarse)');
  let touched = false;
  // The keys' row below the picture, or their column beside it, in CSS pixels.
  const KEYS_ROW = 64;
  const KEYS_COLUMN = 112;

  function layout() {
    if (!running || source.width === 0) return;
    const showKeys = coarse.matches || touched;
    // Beside a screen wider than 4:3 the keys stand in a column, below a taller one in a row;
    // the monitor and the keys are centred together.
    const column = innerWidth * 3 > innerHeight * 4;
    const width = innerWidth - (showKeys && column ? KEYS_COLUMN : 0);
    const height = innerHeight - (showKeys && !column ? KEYS_ROW : 0);
    const at = Module._page_layout(width, height) >> 2;
    const r = Array.from(Module.HEAP32.subarray(at, at + 8));
    keys.hidden = !showKeys;
    if (showKeys) {
      keys.classList.toggle('column', column);
      const [x, y] = column ? [Math.floor((innerWidth - r[2] - KEYS_COLUMN) / 2), r[1]]
                            : [r[0], Math.floor((innerHeight - r[3] - KEYS_ROW) / 2)];
      r[4] += x - r[0];
      r[5] += y - r[1];
      r[0] = x;
      r[1] = y;
      Object.assign(keys.style, column
        ? { left: x + r[2] + 'px', top: '0', width: KEYS_COLUMN + 'px', height: innerHeight + 'px' }
        : { left: '0', top: y + r[3] + 'px', width: innerWidth + 'px', height: KEYS_ROW + 'px' });
    }
    Object.assign(monitor.style, { left: r[0] + 'px', top: r[1] + 'px', width: r[2] + 'px',
                                   height: r[3] + 'px' });
    Object.assign(canvas.style, { left: (r[4] - r[0]) + 'px', top: (r[5] - r[1]) + 'px',
                                  width: r[6] + 'px', height: r[7] + 'px' });
    const ratio = devicePixelRatio || 1;
    const across = Math.max(1, Math.floor(r[6] * ratio / source.width));
    const down = Math.max(1, Math.floor(r[7] * ratio / source.height));
    if (canvas.width !== source.width * across || canvas.height !== source.height * down) {
      canvas.width = source.width * across;
      canvas.height = source.height * down;
    }
    context.imageSmoothingEnabled = false;
    context.drawImage(source, 0, 0, canvas.width, canvas.height);
  }

  function say(text) {
    says.textContent = text;
    message.hidden = text === '' && again.hidden;
  }

  // The pointer to the PC, over the device pixel under it in the canvas's box: the program finds
  // the picture pixel shown there as the window does.
  function pointerAt(event) {
    const box = canvas.getBoundingClientRect();
    const ratio = devicePixelRatio || 1;
    Module._page_pointer_at(Math.floor((event.clientX - box.left) * ratio),
                            Math.floor((event.clientY - box.top) * ratio),
                            Math.round(box.width * ratio), Math.round(box.height * ratio),
                            source.width, source.height);
  }

  function rouse() {
    if (wake) wake();
  }

  // A key by its code, with the letter the host's layout marks it with; true if the PC took it.
  function typeKey(code, letter, modifiers) {
    const taken = Module.ccall('page_key', 'number', ['string', 'number', 'number'],
                               [code, letter, modifiers]);
    rouse();
    return taken !== 0;
  }

  function onKey(event) {
    if (!running) return;
    const letter = event.key.length === 1 && /[a-z]/i.test(event.key)
      ? event.key.toLowerCase().charCodeAt(0) : 0;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
      (event.getModifierState('CapsLock') ? 8 : 0) | (event.getModifierState('NumLock') ? 16 : 0);
    // The browser keeps its own shortcuts with Ctrl and the system key.
    if (typeKey(event.code, letter, modifiers) && !event.ctrlKey && !event.metaKey)
      event.preventDefault();
  }

  // An on-screen key types as the real key does, without Shift, as it is touched.
  function onScreenKey(event) {
    event.preventDefault();
    if (!running) return;
    const button = event.currentTarget;
    typeKey(button.dataset.code, (button.dataset.letter || '\0').charCodeAt(0), 0);
  }

  function onPointer(event) {
    // A second finger is no second mouse.
    if (!running || source.width === 0 || !event.isPrimary) return;
    if (event.pointerType === 'touch' && !touched) {
      touched = true;
      layout();
    }
    // The on-screen keys are no part of the mouse's world, unless a drag comes over them.
    if (buttons === 0 && event.target.closest && event.target.closest('#keys, #message')) return;
    pointerAt(event);
    buttons = event.buttons & 7;
    Module._page_mouse_buttons(buttons);
    if (event.type === 'pointerdown') {
      canvas.focus();
      // A drag goes on outside the page.
      if (event.isTrusted) document.body.setPointerCapture(event.pointerId);
      event.preventDefault();
    }
    rouse();
  }

  function finish(status) {
    running = false;
    monitor.classList.remove('in-use');
    keys.hidden = true;
    document.title = "Nine Men's Morris: ended with status " + status;
    again.hidden = false;
    machine.hidden = false;
    say((output.length ? output.join('\n') + '\n' : '') +
        'The program has ended (exit status ' + status + ').');
    const lines = ['status ' + status, 'picture ' + source.width + ' ' + source.height,
                   'canvas ' + canvas.width + ' ' + canvas.height];
    const box = canvas.getBoundingClientRect();
    lines.push('box ' + box.width + ' ' + box.height);
    for (const [name, url] of kept) lines.push('kept ' + name + ' ' + url);
    if (source.width) lines.push('final ' + canvas.toDataURL('image/png'));
    report.textContent = lines.join('\n') + '\n';
  }

  // The machine reads its settings as the program is loaded, so they are in place before.
  function setUp() {
    const env = Module.ENV;
    for (const [name, value] of params) {
      if (name !== 'args' && name !== 'script') env['VELDAR_' + name.toUpperCase()] = value;
    }
    let kept = null;
    try {
      kept = localStorage.getItem(CPU_KEPT);
    } catch (error) {
      // A browser that keeps nothing for the page: the PC is the address's, or the host's.
    }
    if (!params.has('cpu') && kept !== null) env.VELDAR_CPU = kept;
    cpu.value = params.get('cpu') || kept || 'host';
    const script = params.get('script');
    if (script === null) return;
    Module.addRunDependency('script');
    fetch(script)
      .then((answer) => {
        if (!answer.ok) throw new Error(answer.status + ' ' + answer.statusText);
        return answer.text();
      })
      .then((text) => {
        // The program reads the text from there, and names the script as the address does.
        Module.FS.writeFile('/script', text);
        env.VELDAR_SCRIPT = script || '/script';
      })
      .catch((error) => {
        failure = 'The script ' + script + ' cannot be fetched: ' + error.message;
      })
      .finally(() => Module.removeRunDependency('script'));
  }

  function start() {
    if (failure) {
      say(failure);
      finish(2);
      return;
    }
    say('');
    running = true;
    Module.callMain((params.get('args') || '').split(/\s+/).filter(Boolean));
  }

  window.Module = {
    print: (line) => { output.push(line); console.log(line); },
    printErr: (line) => { output.push(line); console.error(line); },
    preRun: [setUp],
    onRuntimeInitialized: start,
    pageShow(rgba, width, height, border) {
      if (source.width !== width || source.height !== height) {
        source.width = width;
        source.height = height;
      }
      sourceContext.putImageData(new ImageData(new Uint8ClampedArray(rgba), width, height), 0, 0);
      if (border >= 0) monitor.style.background = '#' + border.toString(16).padStart(6, '0');
      if (monitor.hidden) {
        monitor.hidden = false;
        monitor.classList.add('in-use');
        canvas.focus();
      }
      layout();
    },
    pictureSize: () => [source.width, source.height],
    pageKeep(name) {
      kept.push([name, canvas.toDataURL('image/png')]);
    },
    pageRest(ms, untilInput) {
      return new Promise((resolve) => {
        const done = () => {
          clearTimeout(timer);
          wake = null;
          resolve();
        };
        // A turn handed to the browser in the middle of work: a message comes back at once,
        // where a timer of 0 waits 4 ms once timers nest.
        if (ms === 0 && !untilInput) {
          const channel = new MessageChannel();
          channel.port1.onmessage = done;
          channel.port2.postMessage(0);
        }
        const timer = ms === 0 && !untilInput ? null : setTimeout(done, ms);
        if (untilInput) wake = done;
      });
    },
    pageEnded: finish,
  };

  addEventListener('resize', layout);
  addEventListener('keydown', onKey);
  // A finger the browser takes back for its own gesture lets go of the button.
  for (const type of ['pointermove', 'pointerdown', 'pointerup', 'pointercancel'])
    addEventListener(type, onPointer);
  addEventListener('contextmenu', (event) => event.preventDefault());
  coarse.addEventListener('change', layout);
  for (const button of keys.querySelectorAll('button'))
    button.addEventListener('pointerdown', onScreenKey);
  // A new match is the program started afresh, as the page loads it, on the PC chosen.
  again.addEventListener('click', () => {
    if (!params.has('cpu') || params.get('cpu') === cpu.value) {
      location.reload();
      return;
    }
    params.set('cpu', cpu.value);
    location.search = params.toString();
  });
  // The PC chosen is remembered, and a running program has it from the computer's next choice.
  cpu.addEventListener('change', () => {
    try {
      localStorage.setItem(CPU_KEPT, cpu.value);
    } catch (error) {
      // Not remembered, but chosen all the same.
    }
    if (running) Module.ccall('page_cpu', null, ['string'], [cpu.value]);
  });
  // Without its worker (a page opened from a file, an old browser) the page plays all the same,
  // only not offline.
  if ('serviceWorker' in navigator) {
    addEventListener('load', () => {
      navigator.serviceWorker.register('service_worker.js').catch(() => {});
    });
  }
})();
