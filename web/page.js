// The page around the program: the canvas that shows the emulated PC's picture, the host's keys
// and pointer brought to the PC, and the machine's settings taken from the page's address:
//   ?adapter=cga&mouse=no&args=K      VELDAR_ADAPTER, VELDAR_MOUSE, the program's command line
//   ?script=FILE&clock_step=13        a scripted run, its script fetched from FILE
// When the program ends, the page says so, and #report holds what a test reads from it.
'use strict';
(function () {
  const params = new URLSearchParams(location.search);
  const monitor = document.getElementById('monitor');
  const canvas = document.getElementById('screen');
  const message = document.getElementById('message');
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

  function layout() {
    if (!running || source.width === 0) return;
    const at = Module._page_layout(innerWidth, innerHeight) >> 2;
    const r = Module.HEAP32.subarray(at, at + 8);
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
    message.textContent = text;
  }

  // The picture pixel under the host pointer, kept inside the picture.
  function pixelAt(event) {
    const box = canvas.getBoundingClientRect();
    const clamp = (v, n) => Math.min(n - 1, Math.max(0, Math.floor(v)));
    return [clamp((event.clientY - box.top) * source.height / box.height, source.height),
            clamp((event.clientX - box.left) * source.width / box.width, source.width)];
  }

  function rouse() {
    if (wake) wake();
  }

  function onKey(event) {
    if (!running) return;
    const letter = event.key.length === 1 && /[a-z]/i.test(event.key)
      ? event.key.toLowerCase().charCodeAt(0) : 0;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
      (event.getModifierState('CapsLock') ? 8 : 0) | (event.getModifierState('NumLock') ? 16 : 0);
    const taken = Module.ccall('page_key', 'number', ['string', 'number', 'number'],
                               [event.code, letter, modifiers]);
    // The browser keeps its own shortcuts with Ctrl and the system key.
    if (taken && !event.ctrlKey && !event.metaKey) event.preventDefault();
    rouse();
  }

  function onPointer(event) {
    if (!running || source.width === 0) return;
    const [row, col] = pixelAt(event);
    Module._page_mouse_place(row, col);
    // A second button pressed while one is held comes as a move: the buttons are compared.
    if ((event.buttons & 7) !== buttons) {
      buttons = event.buttons & 7;
      Module._page_mouse_buttons(buttons);
    }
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
    document.title = "Nine Men's Morris: ended with status " + status;
    say((output.length ? output.join('\n') + '\n' : '') +
        'The program has ended (exit status ' + status + '). Reload the page to play again.');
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
  for (const type of ['pointermove', 'pointerdown', 'pointerup'])
    addEventListener(type, onPointer);
  addEventListener('contextmenu', (event) => event.preventDefault());
})();
