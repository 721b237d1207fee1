// A small static file server: each mount maps an address prefix to a folder.
import { createServer as createHttp } from 'node:http';
import { createServer as createHttps } from 'node:https';
import { promises as fs } from 'node:fs';
import path from 'node:path';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.json': 'application/json', '.webmanifest': 'application/manifest+json',
  '.png': 'image/png', '.scn': 'text/plain; charset=utf-8',
};

export async function startServer(mounts, port = 0, tls = null, host = '127.0.0.1') {
  const folders = Object.entries(mounts)
    .map(([prefix, folder]) => [prefix, path.resolve(folder)])
    .sort((a, b) => b[0].length - a[0].length);
  const handle = async (request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://here').pathname);
    } catch {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const mount = folders.find(([prefix]) => name.startsWith(prefix));
    const folder = mount && mount[1];
    const file = folder && path.resolve(folder, '.' + name.slice(mount[0].length - 1));
    if (!file || (file !== folder && !file.startsWith(folder + path.sep))) {
      response.writeHead(404).end();
      return;
    }
    try {
      const body = await fs.readFile(file);
      response.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'no-cache' });
      response.end(request.method === 'HEAD' ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  };
  const server = tls ? createHttps(tls, handle) : createHttp(handle);
  await new Promise((resolve) => server.listen(port, host, resolve));
  const address = `${tls ? 'https' : 'http'}://localhost:${server.address().port}/`;
  return { server, address, close: () => new Promise((resolve) => { server.closeAllConnections(); server.close(resolve); }) };
}
