// What the page's browser tests share: a server of the built page on a free port of 127.0.0.1,
// whose answers a test may replace and whose connections it may cut, and Debian's chromium
// started as every one of them starts it.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.css': 'text/css',
                '.wasm': 'application/wasm', '.png': 'image/png', '.svg': 'image/svg+xml',
                '.webmanifest': 'application/manifest+json' };

// serve(SITE): `base` is its address and `site` its folder; what `files` holds (a name such as
// 'index.html' to its contents) is answered in place of the folder's file; `cut` ends the
// server and every connection to it.
function serve(site) {
  const files = new Map();
  const sockets = new Set();
  const server = http.createServer((request, answer) => {
    let name = decodeURIComponent(new URL(request.url, 'http://x').pathname).slice(1);
    if (name === '' || name.endsWith('/')) name += 'index.html';
    const send = (data) => {
      answer.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] || 'text/plain',
                              'Cache-Control': 'no-cache', 'Access-Control-Allow-Origin': '*' });
      answer.end(data);
    };
    if (files.has(name)) {
      send(files.get(name));
      return;
    }
    fs.readFile(path.join(site, name), (error, data) => {
      if (error) {
        answer.writeHead(404, { 'Content-Type': 'text/plain' });
        answer.end('no such file');
        return;
      }
      send(data);
    });
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve({
    base: 'http://127.0.0.1:' + server.address().port + '/',
    site,
    files,
    cut: () => new Promise((done) => {
      server.close(done);
      for (const socket of sockets) socket.destroy();
    }),
  })));
}

// Debian's chromium (or VELDAR_CHROMIUM), with none of its calls to the network of its own.
function launch() {
  const { chromium } = require('playwright-core');
  return chromium.launch({
    executablePath: process.env.VELDAR_CHROMIUM || '/usr/bin/chromium',
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync'],
  });
}

module.exports = { serve, launch };
