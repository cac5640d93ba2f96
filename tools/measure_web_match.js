// The page's side of tools/measure-web-match, in Debian's chromium driven by playwright-core:
//   node measure_web_match.js SITE ROUNDS PARAMETERS
// serves SITE, runs its index.html with empty.script and with match.script (and the machine's
// PARAMETERS) ROUNDS times each, alternating, each run in a fresh browser context, and prints
// the fastest time of each from the start of the page's load to its report of the program's end,
// in seconds, with the exit status: "EMPTY STATUS MATCH STATUS".
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

function serve(site) {
  const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                  '.css': 'text/css', '.json': 'application/json', '.svg': 'image/svg+xml',
                  '.png': 'image/png', '.webmanifest': 'application/manifest+json' };
  const server = http.createServer((request, answer) => {
    const file = path.join(site, decodeURIComponent(new URL(request.url, 'http://x').pathname));
    fs.readFile(file, (error, data) => {
      if (error) {
        answer.writeHead(404);
        answer.end();
        return;
      }
      answer.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'text/plain' });
      answer.end(data);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

// Seconds from the start of the page's load to the end of the program, and its status.
async function run(browser, base, script, parameters) {
  const context = await browser.newContext({ serviceWorkers: 'block' });
  try {
    const page = await context.newPage();
    // The moment the page writes its report, noted as it happens.
    await page.addInitScript(() => document.addEventListener('DOMContentLoaded', () => {
      const report = document.getElementById('report');
      new MutationObserver(() => {
        if (window.endedAt === undefined) window.endedAt = performance.now();
      }).observe(report, { childList: true, characterData: true, subtree: true });
    }));
    await page.goto(base + 'index.html?script=' + script + '&' + parameters);
    const ended = await page.waitForFunction(() => window.endedAt !== undefined &&
      [window.endedAt, document.getElementById('report').textContent.split(/\s/)[1]],
    null, { polling: 100, timeout: 600000 });
    const [ms, status] = await ended.jsonValue();
    return [ms / 1000, status];
  } finally {
    await context.close();
  }
}

async function main() {
  const [site, rounds, parameters] = process.argv.slice(2);
  const { chromium } = require('playwright-core');
  const server = await serve(site);
  const base = 'http://127.0.0.1:' + server.address().port + '/';
  const browser = await chromium.launch({
    executablePath: process.env.VELDAR_CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
  try {
    const best = { empty: [Infinity, ''], match: [Infinity, ''] };
    for (let round = 0; round < Number(rounds); round++) {
      for (const name of ['empty', 'match']) {
        const [seconds, status] = await run(browser, base, name + '.script', parameters);
        if (seconds < best[name][0]) best[name] = [seconds, status];
      }
    }
    const shown = ([seconds, status]) => seconds.toFixed(3) + ' ' + status;
    process.stdout.write(shown(best.empty) + ' ' + shown(best.match) + '\n');
  } finally {
    await browser.close();
    server.close();
  }
}

main().catch((error) => {
  console.error(error.message);
  process.exit(1);
});
