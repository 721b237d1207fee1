// The browser build's tests: headless Chromium (Debian's) driven by playwright-core, the app
// served from out/web. `node tests/run.mjs [NAME...]` runs the named tests (all by default).
// Needs the native build's muddle (for the fake camera's video) and scripts/web's out/web.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import { cpSync, existsSync, mkdirSync, mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { fileURLToPath } from 'node:url';
import { startServer } from './server.mjs';

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, '../..');
const site = path.join(root, 'out/web');
const results = path.join(root, 'build/web-tests');
const muddle = path.join(root, 'build/debug/tools/muddle');
const scenarios = path.join(root, 'tests/scenarios');
mkdirSync(results, { recursive: true });

// Chromium as the machine has it: no network, software WebGL 2, no sandbox only for root.
const chromiumFlags = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-background-networking',
                       '--disable-component-update', '--disable-sync', '--no-first-run',
                       '--autoplay-policy=no-user-gesture-required'];
function launch(extraFlags = []) {
  return chromium.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    chromiumSandbox: typeof process.getuid === 'function' && process.getuid() !== 0,
    args: [...chromiumFlags, ...extraFlags],
  });
}

// A page whose console lines are kept (and shown when a test fails).
async function openPage(browser, address, viewport = { width: 540, height: 960 }, options = {}) {
  const context = await browser.newContext({ viewport, ...options });
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  page.on('pageerror', (e) => lines.push('page error: ' + e.message));
  if (address) await page.goto(address);
  return { context, page, lines };
}

const waitForTitle = (page, pattern, timeout = 60000) =>
  page.waitForFunction((p) => new RegExp(p).test(document.title), pattern.source, { timeout });

function fail(message, lines) {
  const error = new Error(message);
  error.lines = lines;
  throw error;
}

// The photos a scenario kept in the browser against those of the same scenario run natively: the
// page, the desk and the scene come from the same code, so they may differ only by rounding (a
// few pixels, a few levels), never by what they show.
async function comparePhotos(page, name, photos, dataFolder, lines) {
  const folder = mkdtempSync(path.join(tmpdir(), 'muddle-photos-'));
  try {
    if (existsSync(dataFolder)) cpSync(dataFolder, folder, { recursive: true });
    execFileSync(muddle, ['--headless', '--data-dir', folder, '--scenario', path.join(scenarios, name)], { stdio: 'ignore' });
    for (const [photo, bytes] of photos) {
      const nativeFile = path.join(folder, 'Pictures', photo);
      if (!existsSync(nativeFile)) fail(`${name}: the native run kept no ${photo}`, lines);
      const difference = await page.evaluate(async (pngs) => {
        const pixels = await Promise.all(pngs.map(async (png) => {
          const picture = new Image();
          picture.src = 'data:image/png;base64,' + png;
          await picture.decode();
          const canvas = new OffscreenCanvas(picture.width, picture.height);
          const context = canvas.getContext('2d');
          context.drawImage(picture, 0, 0);
          return context.getImageData(0, 0, picture.width, picture.height);
        }));
        const [a, b] = pixels;
        if (a.width !== b.width || a.height !== b.height) return { size: `${a.width} x ${a.height} against ${b.width} x ${b.height}` };
        let differing = 0, most = 0;
        for (let i = 0; i < a.data.length; i += 4) {
          const d = Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]), Math.abs(a.data[i + 2] - b.data[i + 2]));
          if (d) ++differing;
          most = Math.max(most, d);
        }
        return { share: differing / (a.width * a.height), most };
      }, [Buffer.from(bytes).toString('base64'), readFileSync(nativeFile).toString('base64')]);
      if (difference.size) fail(`${name}: ${photo} is ${difference.size} natively`, lines);
      if (difference.share > 0.001 || difference.most > 16)
        fail(`${name}: ${photo} is not the native one: ${(difference.share * 100).toFixed(3)} % of its pixels differ, by up to ${difference.most}`, lines);
    }
  } finally {
    rmSync(folder, { recursive: true, force: true });
  }
}

const tests = {
  // The fake camera plays the printed page 5 through the virtual camera: the tracker finds it and
  // the page's scene is drawn over the camera's picture.
  async camera(server) {
    const video = path.join(results, 'camera-Page05.y4m');
    execFileSync(muddle, ['camera-video', '--page', 'Page05', '--seconds', '6', '--out', video]);
    const browser = await launch(['--use-fake-ui-for-media-stream', '--use-fake-device-for-media-stream',
                                  `--use-file-for-fake-video-capture=${video}`]);
    try {
      const { page, lines } = await openPage(browser, server.address);
      await waitForTitle(page, /Page05/).catch(() => fail('the page in the camera was not found', lines));
      if (!lines.some((l) => /camera open/.test(l))) fail('the camera did not open', lines);
      if (!lines.some((l) => /Page05/.test(l))) fail('the console does not tell of the find', lines);
      await page.mouse.click(160, 520);  // the book question's Yes: the page's scene in full view
      await page.waitForTimeout(2500);   // its figures come up
      const shot = await page.locator('canvas').screenshot({ path: path.join(results, 'camera.png') });
      // The canvas is not blank: its picture has many colours.
      const spread = await page.evaluate(async (png) => {
        const picture = new Image();
        picture.src = 'data:image/png;base64,' + png;
        await picture.decode();
        const probe = document.createElement('canvas');
        probe.width = 54; probe.height = 96;
        const context = probe.getContext('2d');
        context.drawImage(picture, 0, 0, 54, 96);
        const data = context.getImageData(0, 0, 54, 96).data;
        const colours = new Set();
        for (let i = 0; i < data.length; i += 4) colours.add((data[i] >> 4) << 8 | (data[i + 1] >> 4) << 4 | data[i + 2] >> 4);
        return colours.size;
      }, shot.toString('base64'));
      if (spread < 40) fail(`the canvas shows hardly anything (${spread} colours)`, lines);
    } finally {
      await browser.close();
    }
  },

  // Every scenario file in tests/scenarios runs in the browser as it does natively.
  async scenarios(server) {
    const browser = await launch();
    try {
      const names = readdirSync(scenarios).filter((n) => n.endsWith('.scn')).sort();
      for (const name of names) {
        const dataFolder = path.join(scenarios, name.replace(/\.scn$/, '.data'));
        const data = existsSync(dataFolder) ? readdirSync(dataFolder) : [];
        const address = `${server.address}?scenario=scenarios/${name}` + (data.length ? `&data=${data.join(',')}` : '');
        const { context, page, lines } = await openPage(browser, address);
        await page.waitForFunction(() => document.body.dataset.scenario, null, { timeout: 120000 })
          .catch(() => fail(`${name} did not finish`, lines));
        const outcome = await page.evaluate(() => document.body.dataset.scenario);
        if (outcome !== 'passed') fail(`${name} failed in the browser`, lines);
        // The photos the scenario kept (its data folder's Pictures), to look at and to hold to the native ones.
        const photos = await page.evaluate(() => {
          const folder = '/scenario-data/Pictures';
          if (!FS.analyzePath(folder).exists) return [];
          return FS.readdir(folder).filter((n) => n.endsWith('.png'))
            .map((n) => [n, Array.from(FS.readFile(folder + '/' + n))]);
        });
        for (const [photo, bytes] of photos)
          writeFileSync(path.join(results, `${name.replace(/\.scn$/, '')}-${photo}`), Buffer.from(bytes));
        if (photos.length) await comparePhotos(page, name, photos, dataFolder, lines);
        console.log(`web:   ${name} passed`);
        await context.close();
      }
    } finally {
      await browser.close();
    }
  },

  // Settings are kept in IndexedDB: the book question answered, a reload does not ask again.
  async reload(server) {
    const browser = await launch();
    try {
      const { page, lines } = await openPage(browser, server.address + '?camera=off');
      await waitForTitle(page, /no page in view/);
      await page.waitForTimeout(2000);  // the book question is up
      await page.mouse.click(166, 487);  // its Yes button (the app's screen above the chooser's bar)
      await page.waitForFunction(() => {
        try { return /"hasBook": true/.test(FS.readFile('/data/settings.json', { encoding: 'utf8' })); } catch { return false; }
      }, null, { timeout: 20000 }).catch(() => fail('the answer was not saved', lines));
      await page.waitForTimeout(1000);  // the store into IndexedDB
      await page.reload();
      await waitForTitle(page, /no page in view/);
      const settings = await page.evaluate(() => FS.readFile('/data/settings.json', { encoding: 'utf8' }));
      if (!/"hasBook": true/.test(settings)) fail('settings.json did not survive the reload: ' + settings, lines);
    } finally {
      await browser.close();
    }
  },

  // After one visit the app starts with the server gone.
  async offline(server) {
    const browser = await launch();
    try {
      const { page, lines } = await openPage(browser, server.address + '?camera=off');
      await waitForTitle(page, /no page in view/);
      await page.evaluate(async () => {
        await navigator.serviceWorker.ready;
        if (!navigator.serviceWorker.controller)
          await new Promise((resolve) => navigator.serviceWorker.addEventListener('controllerchange', resolve));
      });
      await server.close();
      await page.reload();
      await waitForTitle(page, /no page in view/).catch(() => fail('the app did not start offline', lines));
      await page.keyboard.press('ArrowRight');
      await waitForTitle(page, /FrontCover/).catch(() => fail('the page chooser does not work offline', lines));
    } finally {
      await browser.close();
    }
  },

  // The camera button keeps a photo of the scene as a download: a PNG of the app's screen, named
  // by the date, and nothing of the app's buttons is needed to take it.
  async photo(server) {
    const browser = await launch();
    try {
      const context = await browser.newContext({ viewport: { width: 540, height: 960 }, acceptDownloads: true });
      const page = await context.newPage();
      const lines = [];
      page.on('console', (m) => lines.push(m.text()));
      await page.goto(server.address + '?camera=off');
      await waitForTitle(page, /no page in view/);
      await page.waitForTimeout(2000);  // the book question is up
      await page.mouse.click(166, 487);  // its Yes button
      await page.waitForTimeout(500);
      const downloading = page.waitForEvent('download', { timeout: 20000 });
      await page.mouse.click(68, 140);   // the camera button, top left of the app's screen
      const download = await downloading.catch(() => fail('the camera button gave no download', lines));
      if (!/^wondrous-muddle-\d{4}-\d{2}-\d{2}-\d{6}\.png$/.test(download.suggestedFilename()))
        fail('the photo is named ' + download.suggestedFilename(), lines);
      const file = path.join(results, 'photo.png');
      await download.saveAs(file);
      const head = readFileSync(file).subarray(0, 24);
      if (head.toString('latin1', 1, 4) !== 'PNG') fail('the download is not a PNG', lines);
      if (head.readUInt32BE(16) < 100 || head.readUInt32BE(20) < 100) fail('the photo is tiny', lines);
    } finally {
      await browser.close();
    }
  },

  // A refused camera on a phone: the message says so and the page chooser takes its place; the
  // canvas has the device's pixels, a finger on the chooser's arrow steps on, and the back
  // gesture is the back key.
  async refused(server) {
    const browser = await launch(['--use-fake-device-for-media-stream', '--deny-permission-prompts']);
    try {
      // A phone: touches, twice the pixels.
      const { page, lines } = await openPage(browser, server.address, { width: 540, height: 960 },
                                             { hasTouch: true, isMobile: true, deviceScaleFactor: 2 });
      await waitForTitle(page, /no page in view/).catch(() => fail('the app did not start without the camera', lines));
      const pixels = await page.evaluate(() => [canvas.width, canvas.height]);
      if (pixels[0] !== 1080 || pixels[1] !== 1920) fail(`the canvas is ${pixels.join(' x ')}, not the device's 1080 x 1920`, lines);
      const message = await page.locator('#message').textContent();
      if (!/No camera/.test(message) || !(await page.locator('#message').isVisible())) fail('no message: ' + message, lines);
      await page.keyboard.press('ArrowRight');
      await waitForTitle(page, /FrontCover/).catch(() => fail('no page chooser', lines));
      await page.touchscreen.tap(500, 930);  // the chooser's right arrow, by finger
      await waitForTitle(page, /\(2 of 28\)/).catch(() => fail("the chooser's arrow does not step", lines));
      // The back gesture stays in the app and reaches it as one press of the back key.
      await page.evaluate(() => {
        const take = Module.browser.takeBackPresses.bind(Module.browser);
        window.backPressesTaken = 0;
        Module.browser.takeBackPresses = () => { const n = take(); window.backPressesTaken += n; return n; };
      });
      await page.goBack();
      await page.waitForFunction(() => window.backPressesTaken === 1, null, { timeout: 10000 })
        .catch(() => fail('the back gesture did not reach the app as the back key', lines));
      if (!(await page.evaluate(() => document.body.dataset.started === 'yes'))) fail('the back gesture left the app', lines);
      await page.waitForTimeout(1500);
      await page.screenshot({ path: path.join(results, 'refused.png') });
    } finally {
      await browser.close();
    }
  },
};

// The browser's services to the app: a link opens in a new tab (nothing but web and mail links),
// and the device and system are named from what the browser tells of itself.
tests.links = async (server) => {
  const browser = await launch();
  try {
    const { context, page, lines } = await openPage(browser, server.address + '?camera=off');
    await waitForTitle(page, /no page in view/);
    const opening = context.waitForEvent('page', { timeout: 10000 });
    const opened = await page.evaluate(() => Module.browser.openURL(location.origin + '/manifest.webmanifest'));
    if (!opened) fail('a web link was not opened', lines);
    const tab = await opening.catch(() => fail('no new tab for the link', lines));
    if (!/manifest\.webmanifest$/.test(tab.url())) fail('the new tab shows ' + tab.url(), lines);
    const refused = await page.evaluate(() => [Module.browser.openURL('javascript:alert(1)'), Module.browser.openURL('file:///etc/passwd')]);
    if (refused.some(Boolean)) fail('a link that is no web or mail link was opened', lines);
    const names = await page.evaluate(() => [Module.browser.deviceModel(), Module.browser.operatingSystem()]);
    if (names[0] !== 'Desktop computer' || !/Linux.*Chrome/.test(names[1])) fail('the browser is named ' + names.join(', '), lines);
  } finally {
    await browser.close();
  }
};

const wanted = process.argv.slice(2).length ? process.argv.slice(2) : Object.keys(tests);
let failed = 0;
for (const name of wanted) {
  if (!tests[name]) {
    console.error(`web: no test ${name} (tests: ${Object.keys(tests).join(', ')})`);
    process.exit(2);
  }
  // Each test has a server of its own (the offline test stops its server).
  const server = await startServer({ '/': site, '/scenarios/': scenarios });
  const started = Date.now();
  try {
    await tests[name](server);
    console.log(`web: ${name} passed (${((Date.now() - started) / 1000).toFixed(1)} s)`);
  } catch (error) {
    ++failed;
    console.error(`web: ${name} FAILED: ${error.message}`);
    if (error.lines) console.error(error.lines.slice(-40).map((l) => '  | ' + l).join('\n'));
    writeFileSync(path.join(results, `${name}.log`), (error.lines || []).join('\n'));
  } finally {
    await server.close().catch(() => {});
  }
}
process.exit(failed ? 1 : 0);
