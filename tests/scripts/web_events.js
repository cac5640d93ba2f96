// Plays a script in the page through the page's own event handlers, as a person at the browser
// would: each time the program rests waiting for input, the next line becomes DOM events (keys
// by their code, the pointer over the pixel's place on the canvas, buttons). `shot NAME` keeps
// the canvas; when the script is used up, #driven lists the pictures and the canvas at the end.
// `busy ROW COL`, for the page alone, clicks there when the program next rests busy, not
// waiting for input (the pointer then goes back), and the click must be lost.
'use strict';
(function () {
  const keys = {
    enter: ['Enter', 'Enter'], space: ['Space', ' '], esc: ['Escape', 'Escape'],
    up: ['ArrowUp', 'ArrowUp'], down: ['ArrowDown', 'ArrowDown'],
    left: ['ArrowLeft', 'ArrowLeft'], right: ['ArrowRight', 'ArrowRight'],
  };
  const canvas = document.getElementById('screen');
  const kept = [];
  let lines = null;
  let waits = 0;
  let buttons = 0;
  let point = [0, 0];
  let busy = null;

  fetch(new URLSearchParams(location.search).get('drive'))
    .then((answer) => answer.text())
    .then((text) => {
      lines = text.split('\n').map((l) => l.trim()).filter((l) => l && !l.startsWith('#'));
    });

  function pointer(type, row, col) {
    const box = canvas.getBoundingClientRect();
    const [width, height] = Module.pictureSize();
    const clientX = box.left + (col + 0.5) * box.width / width;
    const clientY = box.top + (row + 0.5) * box.height / height;
    point = [row, col];
    canvas.dispatchEvent(new PointerEvent(type, { bubbles: true, clientX, clientY, buttons,
                                                  pointerId: 1, isPrimary: true }));
  }

  function finish(why) {
    const report = document.createElement('pre');
    report.id = 'driven';
    report.textContent = kept.map(([name, url]) => 'kept ' + name + ' ' + url).join('\n') +
      '\nfinal ' + canvas.toDataURL('image/png') + '\n' + why + '\n';
    document.body.appendChild(report);
  }

  function click(row, col) {
    pointer('pointermove', row, col);
    buttons = 1;
    pointer('pointerdown', row, col);
    buttons = 0;
    pointer('pointerup', row, col);
  }

  // One line of the script; false when it gives the program nothing and the next comes at once.
  function play(line) {
    const [command, ...words] = line.split(/\s+/);
    const [row, col] = words.map(Number);
    switch (command) {
    case 'key': {
      const name = words[0];
      // A capital letter is its key with Shift; f1 to f10 the function keys.
      const [code, key] = keys[name] || (/^f([1-9]|10)$/.test(name)
        ? [name.toUpperCase(), name.toUpperCase()]
        : [/^[a-z]$/i.test(name) ? 'Key' + name.toUpperCase() : 'Digit' + name, name]);
      const shiftKey = /^[A-Z]$/.test(name);
      dispatchEvent(new KeyboardEvent('keydown', { code, key, shiftKey, bubbles: true }));
      return true;
    }
    case 'mouse':
      pointer('pointermove', row, col);
      return true;
    case 'click': // a quick one: both buttons' events before the program looks again
      click(row, col);
      return true;
    case 'press':
      buttons = 1;
      pointer('pointerdown', point[0], point[1]);
      return true;
    case 'release':
      buttons = 0;
      pointer('pointerup', point[0], point[1]);
      return true;
    case 'wait': // this rest and the next N - 1
      waits = Math.max(0, Number(words[0]) - 1);
      return Number(words[0]) > 0;
    case 'shot':
      kept.push([words[0], canvas.toDataURL('image/png')]);
      return false;
    case 'busy': // a click on (ROW, COL) while the program next rests busy, not for input
      busy = [row, col];
      return false;
    }
    throw new Error('the driver cannot play ' + line);
  }

  const rest = Module.pageRest;
  Module.pageRest = function (ms, untilInput) {
    if (busy && !untilInput) {
      const back = point;
      click(busy[0], busy[1]);
      pointer('pointermove', back[0], back[1]);
      busy = null;
    }
    if (untilInput && lines) {
      if (waits > 0) {
        --waits;
      } else {
        while (lines.length && !play(lines.shift()));
        if (!lines.length && waits === 0) {
          finish(busy ? 'the program never rested busy for the click at ' + busy.join(' ')
                      : 'used up');
          lines = null;
        }
      }
    }
    return rest(ms, untilInput);
  };
  const ended = Module.pageEnded;
  Module.pageEnded = function (status) {
    ended(status);
    if (!lines) return;
    // Pictures asked for after the last input are taken at the end, as in a scripted run.
    while (lines.length && lines[0].startsWith('shot ')) play(lines.shift());
    finish(lines.length ? 'the program ended with status ' + status + ' before the script'
                        : 'used up');
    lines = null;
  };
})();
