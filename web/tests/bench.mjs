// The browser build's figures, in headless Chromium on this machine: the download, the time from
// navigation to the first page drawn (the fake camera shows page 5), the frame time while the
// page is tracked and the WebAssembly heap; beside them, in the same run, the native release
// build's tracker search and follow and its headless frame, pinned to one core, and the ratios.
// `node web/tests/bench.mjs` (after scripts/web and a release build of bench_tracking and
// bench_startup; NATIVE_CORE=N picks the core, 12 unless told, NATIVE=off leaves them out).
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdirSync, readdirSync, readFileSync, statSync } from 'node:fs';
import { loadavg } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { gzipSync } from 'node:zlib';
import { startServer } from './server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.join(root, 'out/web');
const results = path.join(root, 'build/web-tests');
mkdirSync(results, { recursive: true });

const load = () => loadavg().map((l) => l.toFixed(1)).join(' ');
console.log(`bench: load ${load()} (1, 5, 15 min)`);

const video = path.join(results, 'camera-Page05.y4m');
// A second video looks at the desk for a second after every two over the page: each return is a
// search of the whole image.
const awayVideo = path.join(results, 'camera-Page05-away.y4m');
const muddle = path.join(root, 'build/debug/tools/muddle');
execFileSync(muddle, ['camera-video', '--page', 'Page05', '--seconds', '20', '--out', video]);
execFileSync(muddle, ['camera-video', '--page', 'Page05', '--seconds', '12', '--look-away', '1', '--out', awayVideo]);

// The native release build's figures, each benchmark's own median, pinned to one core.
const nativeCore = process.env.NATIVE_CORE || '12';
const release = path.join(root, 'build/release/bench');
const runNative = (program, filter, env = {}) => {
  const out = path.join(results, `native-${program}.json`);
  execFileSync('taskset', ['-c', nativeCore, path.join(release, program), `--benchmark_filter=${filter}`,
                           `--benchmark_out=${out}`, '--benchmark_out_format=json'],
               { stdio: 'ignore', env: { ...process.env, TRACKING_BENCH_TIMES_ONLY: '1', ...env } });
  return JSON.parse(readFileSync(out, 'utf8')).benchmarks;
};
let native = null;
if (process.env.NATIVE !== 'off') {
  if (!existsSync(path.join(release, 'bench_tracking')) || !existsSync(path.join(release, 'bench_startup')))
    throw new Error('no native release benchmarks: cmake --preset release && cmake --build --preset release --target bench_tracking bench_startup');
  // BM_FindInVideo: the tracker over the same video as the browser's finds, timed as the page times them.
  const tracking = runNative('bench_tracking', '^BM_(Search|Follow)/|^BM_FindInVideo', { TRACKING_BENCH_VIDEO: awayVideo });
  const counter = (list, name, key) => list.find((b) => b.name.split('/')[0] === name)[key];
  const frame = runNative('bench_startup', '^BM_DefaultPathFrame');
  native = { search: counter(tracking, 'BM_Search', 'median_ms'), follow: counter(tracking, 'BM_Follow', 'median_ms'),
             find: counter(tracking, 'BM_FindInVideo', 'find_median_ms'),
             detect: counter(tracking, 'BM_FindInVideo', 'detect_median_ms'), frame: frame[0].frame_ms };
  console.log(`bench: native (taskset -c ${nativeCore}): on the browser's video find median ${native.find.toFixed(2)} ms ` +
              `(the search alone ${native.detect.toFixed(2)} ms); on generated views search median ${native.search.toFixed(2)} ms, ` +
              `follow median ${native.follow.toFixed(2)} ms; headless frame ${native.frame.toFixed(2)} ms`);
}

let raw = 0, compressed = 0;
for (const name of readdirSync(site)) {
  const bytes = readFileSync(path.join(site, name));
  raw += statSync(path.join(site, name)).size;
  compressed += gzipSync(bytes, { level: 9 }).length;
}
const mb = (n) => (n / 1e6).toFixed(1) + ' MB';
console.log(`bench: download ${mb(raw)}, ${mb(compressed)} compressed (gzip -9)`);

const launch = (camera) => chromium.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium', headless: true,
  chromiumSandbox: typeof process.getuid === 'function' && process.getuid() !== 0,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
         '--disable-component-update', '--disable-sync', '--no-first-run', '--autoplay-policy=no-user-gesture-required',
         '--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream', `--use-file-for-fake-video-capture=${camera}`],
});
let browser = await launch(video);
const server = await startServer({ '/': site });
const starts = [];
let frames = [], follows = [], finds = [], findSearches = [], heap = 0;
for (let run = 0; run < 3; ++run) {
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  await page.addInitScript(() => { window.addEventListener('load', () => { Module.figures = {}; }); });
  await page.goto(server.address);
  await page.waitForFunction(() => /Page05/.test(document.title), null, { timeout: 60000 });
  starts.push(await page.evaluate(() => performance.now()));
  await page.evaluate(() => { Module.figures = {}; });
  await page.waitForTimeout(5000);
  const figures = await page.evaluate(() => Module.figures);
  frames = frames.concat(figures.frame || []);
  follows = follows.concat(figures.follow || []);
  heap = Math.max(heap, await page.evaluate(() => HEAP8.length));
  await context.close();
}
await browser.close();
// Finds: the page searched for and found again after each look at the desk (the first find left out).
browser = await launch(awayVideo);
{
  const context = await browser.newContext({ viewport: { width: 540, height: 960 } });
  const page = await context.newPage();
  await page.goto(server.address);
  await page.waitForFunction(() => /Page05/.test(document.title), null, { timeout: 60000 });
  await page.evaluate(() => { Module.figures = {}; });
  // 20 s: a dozen returns to the page.
  await page.waitForTimeout(20000);
  // Each find, and within it the search of the whole image alone (the tracker's own times).
  finds = (await page.evaluate(() => Module.figures.find)) || [];
  findSearches = (await page.evaluate(() => Module.figures['find-search'])) || [];
  await context.close();
}
await browser.close();
await server.close();
const median = (values) => { const v = [...values].sort((a, b) => a - b); return v[Math.floor(v.length / 2)]; };
console.log(`bench: navigation to page 5 found and drawn: median ${median(starts).toFixed(0)} ms (${starts.map((s) => s.toFixed(0)).join(', ')})`);
console.log(`bench: frame with the camera and the page tracked: median ${median(frames).toFixed(2)} ms over ${frames.length} frames`);
console.log(`bench: page tracker while following page 5: median ${median(follows).toFixed(2)} ms over ${follows.length} images`);
const medianOf = (values) => (values.length ? median(values).toFixed(2) : '-');
console.log(`bench: page tracker finding the page in a whole image: median ${medianOf(finds)} ms over ${finds.length} images ` +
            `(the search alone ${medianOf(findSearches)} ms over ${findSearches.length})`);
console.log(`bench: WebAssembly heap ${mb(heap)}`);
if (native) {
  const ratio = (browser, nativeFigure) => (browser.length ? (median(browser) / nativeFigure).toFixed(2) + ' x' : '-');
  console.log(`bench: browser / native on the same video: find ${ratio(finds, native.find)}, ` +
              `the search alone ${ratio(findSearches, native.detect)}; ` +
              `find against the generated views' search ${ratio(finds, native.search)}, ` +
              `follow ${ratio(follows, native.follow)}, frame ${ratio(frames, native.frame)}`);
}
console.log(`bench: load ${load()} (1, 5, 15 min)`);
