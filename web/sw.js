// Keeps every file of the app so that it starts without a network after one visit. scripts/web
// writes this build's name and file list into the two lines below; a new build is a new worker,
// which takes over at once and throws the old build's files away.
const BUILD = 'BUILD_ID';
const FILES = FILE_LIST;
const CACHE = 'wondrous-muddle-' + BUILD;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(
    caches.keys()
      .then((names) => Promise.all(names.filter((n) => n.startsWith('wondrous-muddle-') && n !== CACHE)
                                        .map((n) => caches.delete(n))))
      .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  const url = new URL(event.request.url);
  if (url.origin !== self.location.origin) return;
  // The page itself whatever its query (?scenario=...); any other file by its address.
  const isPage = url.pathname.endsWith('/') || url.pathname.endsWith('/index.html');
  const lookup = isPage ? new URL('index.html', url).href : event.request;
  event.respondWith(caches.open(CACHE).then((cache) => cache.match(lookup)).then((hit) => hit || fetch(event.request)));
});
