// The site kept for offline use: the files of one version of the site,
// fetched whole when the service worker is installed, then served from
// that store. A new version (another sw.js) stores its own files before
// it takes over, and then drops the old version's.
'use strict';

const ALMACEN = 'ventanas-@VERSION@';
const ARCHIVOS = [@ARCHIVOS@];

self.addEventListener('install', (e) => {
  e.waitUntil(caches.open(ALMACEN)
                  .then((a) => a.addAll(ARCHIVOS.map((f) => new Request(f, {cache: 'reload'}))))
                  .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (e) => {
  e.waitUntil(caches.keys()
                  .then((todos) => Promise.all(todos.filter((n) => n.startsWith('ventanas-') && n !== ALMACEN)
                                                   .map((n) => caches.delete(n))))
                  .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (e) => {
  if (e.request.method !== 'GET') return;
  const url = new URL(e.request.url);
  const pedido = url.pathname.endsWith('/') ? new URL('index.html', url) : e.request;
  e.respondWith(caches.open(ALMACEN)
                    .then((a) => a.match(pedido, {ignoreSearch: true}))
                    .then((r) => r || fetch(e.request)));
});
