// Serves a folder on this machine's network: `node serve.mjs DIR PORT [CERT KEY]` (HTTPS with a
// certificate and key). Only files inside DIR are served; nothing is listed.
import { createServer as createHttp } from 'node:http';
import { createServer as createHttps } from 'node:https';
import { readFileSync, promises as fs } from 'node:fs';
import { networkInterfaces } from 'node:os';
import path from 'node:path';

const [root, portText = '8080', cert, key] = process.argv.slice(2);
const folder = path.resolve(root);
const port = Number(portText);
const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.mjs': 'text/javascript; charset=utf-8',
  '.wasm': 'application/wasm', '.data': 'application/octet-stream', '.json': 'application/json',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.scn': 'text/plain; charset=utf-8',
  '.y4m': 'application/octet-stream',
};

async function handle(request, response) {
  let name;
  try {
    name = decodeURIComponent(new URL(request.url, 'http://here').pathname);
  } catch {
    response.writeHead(400).end();
    return;
  }
  if (name.endsWith('/')) name += 'index.html';
  const file = path.resolve(folder, '.' + name);
  if (file !== folder && !file.startsWith(folder + path.sep)) {
    response.writeHead(404).end();
    return;
  }
  try {
    const body = await fs.readFile(file);
    response.writeHead(200, {
      'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Cache-Control': 'no-cache',
    });
    response.end(request.method === 'HEAD' ? undefined : body);
  } catch {
    response.writeHead(404).end();
  }
}

const server = cert ? createHttps({ cert: readFileSync(cert), key: readFileSync(key) }, handle) : createHttp(handle);
server.listen(port, () => {
  const scheme = cert ? 'https' : 'http';
  const actual = server.address().port;
  console.log(`web: serving ${folder} at ${scheme}://localhost:${actual}/`);
  if (cert) {
    for (const addresses of Object.values(networkInterfaces()))
      for (const a of addresses || [])
        if (a.family === 'IPv4' && !a.internal) console.log(`web: on a phone on the same network: ${scheme}://${a.address}:${actual}/`);
  }
});
