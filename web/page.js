// The page around the program: the canvas that shows the emulated PC's picture, the host's keys
// and pointer brought to the PC, and the machine's settings taken from the page's address:
//   ?adapter=cga&mouse=no&args=K      VELDAR_ADAPTER, VELDAR_MOUSE, the program's command line
//   ?script=FILE&clock_step=13        a scripted run, its script fetched from FILE
//   ?cpu=xt                           VELDAR_CPU; else the PC last chosen beside "Play again"
// (?record= is refused, with the program's message: only the window records a session.)
// On a touch screen a finger is the mouse's left button, and a row of keys beside the picture
// types the keys that only a keyboard has; on a text screen a tap brings up the phone's own
// keyboard. What the program says for a listener is read out from a live region. When the
// program ends, the page says so and offers a new match; #message keeps the exit status in
// data-status, and #report holds what a test reads. A service worker keeps the page's files,
// so that after one visit it plays with the network gone.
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
  const said = document.getElementById('said');
  const typing = document.getElementById('typing');
  const turn = document.getElementById('turn');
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
  let textShown = false;
  // Where a finger went down, while it has not moved since.
  let tapAt = null;
  // A touch screen shows the keys: one whose main pointer is a finger, or any once touched.
  const coarse = matchMedia('(pointer: coarse)');
  let touched = false;
  // The keys' two rows below the picture, or their two columns beside it, in CSS pixels.
  const KEYS_ROW = 104;
  const KEYS_COLUMN = 112;
  // The lines of the live region kept on the page; older ones have long been read.
  const SAID_KEPT = 40;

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
    turn.hidden = !(showKeys && textShown && innerHeight > innerWidth);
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
    // A key that presses a button of the page is the button's.
    if (!running || (event.target.closest && event.target.closest('button'))) return;
    const letter = event.key.length === 1 && /[a-z]/i.test(event.key)
      ? event.key.toLowerCase().charCodeAt(0) : 0;
    const modifiers = (event.shiftKey ? 1 : 0) | (event.ctrlKey ? 2 : 0) | (event.altKey ? 4 : 0) |
      (event.getModifierState('CapsLock') ? 8 : 0) | (event.getModifierState('NumLock') ? 16 : 0);
    // The browser keeps its own shortcuts with Ctrl and the system key.
    if (typeKey(event.code, letter, modifiers) && !event.ctrlKey && !event.metaKey)
      event.preventDefault();
  }

  // An on-screen key types as the real key does, without Shift, as it is touched; pressed
  // otherwise (the keyboard, a screen reader), as it is clicked. A click that a pointer makes
  // counts its presses in `detail`, and that pointer's press has typed the key already.
  function onScreenKey(event) {
    if (event.type === 'pointerdown') event.preventDefault();
    if (!running || (event.type === 'click' && event.detail !== 0)) return;
    const button = event.currentTarget;
    typeKey(button.dataset.code, (button.dataset.letter || '\0').charCodeAt(0), 0);
  }

  // The phone's keyboard, typing into the hidden input: each character as the key that types
  // it, Shift held where it needs it; the other keys come as keydown, which onKey takes.
  const TYPED = { ' ': 'Space', '.': 'Period', ',': 'Comma', '-': 'Minus', "'": 'Quote',
                  '/': 'Slash', ';': 'Semicolon', '=': 'Equal' };
  const SHIFTED = { '!': 'Digit1', '?': 'Slash', '"': 'Quote', ':': 'Semicolon', '(': 'Digit9',
                    ')': 'Digit0', '+': 'Equal' };
  function onTyped(event) {
    event.preventDefault();
    if (!running) return;
    if (event.inputType === 'deleteContentBackward') typeKey('Backspace', 0, 0);
    if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph')
      typeKey('Enter', 0, 0);
    for (const c of event.data || '') {
      if (/[a-z]/i.test(c)) {
        typeKey('Key' + c.toUpperCase(), c.toLowerCase().charCodeAt(0), c === c.toLowerCase() ? 0 : 1);
      } else if (/[0-9]/.test(c)) {
        typeKey('Digit' + c, 0, 0);
      } else if (c in TYPED) {
        typeKey(TYPED[c], 0, 0);
      } else if (c in SHIFTED) {
        typeKey(SHIFTED[c], 0, 1);
      }
    }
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
    // A finger that taps and lets go leaves no pointer over the picture: it is parked at the
    // picture's right edge, beside every box, so that nothing stays lit under it. (A drag ends
    // on the board, where nothing lights up.)
    if (event.pointerType === 'touch') {
      const at = [event.clientX, event.clientY];
      if (event.type === 'pointerdown') tapAt = at;
      if (event.type === 'pointermove' && tapAt && (tapAt[0] !== at[0] || tapAt[1] !== at[1]))
        tapAt = null;
      if (buttons === 0 && event.type !== 'pointermove' && tapAt)
        pointerAt({ clientX: canvas.getBoundingClientRect().right - 0.5, clientY: at[1] });
    }
    if (event.type === 'pointerdown') {
      // On a text screen a finger brings up the phone's keyboard.
      if (event.pointerType === 'touch' && textShown) typing.focus();
      else canvas.focus();
      // A drag goes on outside the page.
      if (event.isTrusted) document.body.setPointerCapture(event.pointerId);
      event.preventDefault();
    }
    rouse();
  }

  // The program's end in a player's words; what went wrong, if anything, above them.
  function finish(status) {
    running = false;
    monitor.classList.remove('in-use');
    keys.hidden = true;
    turn.hidden = true;
    document.title = "Nine Men's Morris: ended with status " + status;
    again.hidden = false;
    machine.hidden = false;
    message.dataset.status = status;
    const why = (failure ? [failure] : []).concat(output);
    say((why.length ? why.join('\n') + '\n' : '') + (status === 0
      ? 'The program has ended. Thank you for playing.'
      : 'The program has ended with status ' + status + '.'));
    again.focus();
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
    if (script === '') {
      failure = 'The address\'s script= names no script: give it the name of a script file ' +
        'of this site, as in ?script=game.script';
      return;
    }
    // Only the page's own site may give it a script to run.
    const address = new URL(script, location.href);
    if (address.origin !== location.origin) {
      failure = 'The script ' + script + ' is refused: it is on ' + address.origin +
        ', and only a script from this page\'s own site (' + location.origin + ') is run';
      return;
    }
    Module.addRunDependency('script');
    fetch(address)
      .then((answer) => {
        if (!answer.ok) {
          throw new Error('HTTP status ' + answer.status +
                          (answer.statusText ? ' ' + answer.statusText : ''));
        }
        return answer.text();
      })
      .then((text) => {
        // The program reads the text from there, and names the script as the address does.
        Module.FS.writeFile('/script', text);
        env.VELDAR_SCRIPT = script || '/script';
      })
      .catch((error) => {
        failure = 'The script ' + script + ' cannot be fetched from ' + address.href + ': ' +
          error.message;
      })
      .finally(() => Module.removeRunDependency('script'));
  }

  function start() {
    loaded = true;
    handOver();
    if (failure) {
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
    pageShow(rgba, width, height, border, text) {
      if (text >= 0) textShown = text > 0;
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
    pageSay(line) {
      const p = document.createElement('p');
      p.textContent = line;
      said.appendChild(p);
      while (said.childElementCount > SAID_KEPT) said.firstElementChild.remove();
    },
  };

  addEventListener('resize', layout);
  addEventListener('keydown', onKey);
  // A finger the browser takes back for its own gesture lets go of the button.
  for (const type of ['pointermove', 'pointerdown', 'pointerup', 'pointercancel'])
    addEventListener(type, onPointer);
  addEventListener('contextmenu', (event) => event.preventDefault());
  coarse.addEventListener('change', layout);
  for (const button of keys.querySelectorAll('button')) {
    button.addEventListener('pointerdown', onScreenKey);
    button.addEventListener('click', onScreenKey);
  }
  typing.addEventListener('beforeinput', onTyped);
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
  // only not offline. A new build's worker, once it has all its files, takes over when this
  // page has loaded its own script and wasm, so that the next load is the new build's whole.
  let loaded = false;
  let registered = null;
  function handOver() {
    if (loaded && registered && registered.waiting) registered.waiting.postMessage('take over');
  }
  if ('serviceWorker' in navigator) {
    addEventListener('load', () => {
      navigator.serviceWorker.register('service_worker.js').then((registration) => {
        registered = registration;
        registration.addEventListener('updatefound', () => {
          const next = registration.installing;
          next.addEventListener('statechange', () => {
            if (next.state === 'installed') handOver();
          });
        });
        handOver();
        // Each load looks for a new build.
        return registration.update();
      }).catch(() => {});
    });
  }
})();
