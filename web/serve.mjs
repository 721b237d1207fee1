// Serves the browser build: `node serve.mjs DIR PORT [CERT KEY]` (HTTPS with a certificate and
// key). Only files inside the served folders are served; nothing is listed.
import { readFileSync } from 'node:fs';
import { networkInterfaces } from 'node:os';
import { startServer } from './tests/server.mjs';

const [root, portText = '8080', cert, key] = process.argv.slice(2);
const tls = cert ? { cert: readFileSync(cert), key: readFileSync(key) } : null;
const { server, address } = await startServer({ '/': root }, Number(portText), tls, tls ? '0.0.0.0' : '127.0.0.1');
console.log(`web: serving ${root} at ${address}`);
if (tls) {
  for (const addresses of Object.values(networkInterfaces()))
    for (const a of addresses || [])
      if (a.family === 'IPv4' && !a.internal)
        console.log(`web: from a phone on the same network: https://${a.address}:${server.address().port}/`);
}
