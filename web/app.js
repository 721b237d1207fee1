// The page around the app: it reads the data folder back from IndexedDB, opens the camera (or
// says why there is none and starts the page chooser), starts the app with the matching
// arguments, and offers the app what only the browser has (links, the device's names, the
// keyboard, the back gesture). `?scenario=URL` runs a scenario file instead and reports it.
'use strict';

const params = new URLSearchParams(location.search);
const messageBox = document.getElementById('message');
const outcomeBox = document.getElementById('outcome');
const canvas = document.getElementById('canvas');
const DATA = '/data';          // the data folder, kept in IndexedDB
const FEATURES = '/features';  // the page features made at build time, shipped with the app

// A message over the top of the app until the first tap or a while has passed; taps go through it
// to the app (its menu and sound buttons lie under it).
function showMessage(text) {
  messageBox.textContent = text;
  messageBox.hidden = false;
  const hide = () => { messageBox.hidden = true; };
  window.addEventListener('pointerdown', hide, { once: true, passive: true });
  setTimeout(hide, 10000);
}

// Scenario runs collect the app's output to show it on the page.
const scenarioLines = [];

// Emscripten's file system (3.1.6) leaves the file a rename replaces in its table of names: once
// the new file is deleted, the old one is found again, with its old contents. Every save is a
// rename over the file before it, so a deleted record would come back. The replaced file is taken
// out of the table.
function mendRename() {
  const rename = FS.rename;
  FS.rename = (oldPath, newPath) => {
    let replaced = null;
    try { replaced = FS.lookupPath(newPath).node; } catch (e) { /* nothing there */ }
    rename(oldPath, newPath);
    if (replaced && FS.lookupPath(newPath).node !== replaced) FS.hashRemoveNode(replaced);
  };
}

var Module = {
  canvas,
  noInitialRun: true,
  print(text) {
    console.log(text);
    if (params.has('scenario')) scenarioLines.push(text);
  },
  printErr(text) {
    console.error(text);
    if (params.has('scenario')) scenarioLines.push(text);
  },
  preRun: [() => {
    mendRename();
    FS.mkdir(DATA);
    FS.mount(IDBFS, {}, DATA);
    Module.addRunDependency('data-folder');
    FS.syncfs(true, (error) => {
      if (error) console.error('muddle: cannot read the data folder back from IndexedDB: ' + error);
      Module.removeRunDependency('data-folder');
    });
  }],
  onRuntimeInitialized() { start(); },

  // Called after each save (engine/io): stores every file changed since the last time in one
  // IndexedDB transaction, so that a closed tab leaves the old file or the new one.
  persistDataFolder: (() => {
    let running = false, again = false;
    const run = () => {
      running = true;
      FS.syncfs(false, (error) => {
        if (error) console.error('muddle: cannot store the data folder in IndexedDB: ' + error);
        running = false;
        if (again) { again = false; run(); }
      });
    };
    return () => { if (running) again = true; else run(); };
  })(),

  browser: {
    openURL(link) {
      if (!/^(https?:|mailto:)/i.test(link)) return false;
      if (/^mailto:/i.test(link)) { location.href = link; return true; }
      // With noopener the browser hands back no window, opened or blocked alike.
      window.open(link, '_blank', 'noopener');
      return true;
    },
    deviceModel() {
      const ua = navigator.userAgent || '';
      const android = /Android [^;)]*; ([^;)]+)/.exec(ua);
      if (android) return android[1].replace(/ Build\/.*$/, '').trim();
      const apple = /iPhone|iPad|iPod/.exec(ua);
      if (apple) return apple[0];
      return /Mobile/.test(ua) ? 'Phone' : 'Desktop computer';
    },
    operatingSystem() {
      const ua = navigator.userAgent || '';
      const system = /Android [0-9.]+|(iPhone )?OS [0-9_]+|Windows NT [0-9.]+|Mac OS X [0-9_.]+|CrOS|Linux/.exec(ua);
      const browser = /(Firefox|Edg|Chrome|Version)\/([0-9]+)/.exec(ua);
      let name = system ? system[0].replace(/_/g, '.') : 'unknown system';
      if (browser) {
        const names = { Version: 'Safari', Edg: 'Edge' };
        name += ' (' + (names[browser[1]] || browser[1]) + ' ' + browser[2] + ')';
      }
      return name;
    },
    keyboardHeight() {
      const viewport = window.visualViewport;
      return viewport ? Math.max(0, Math.round(window.innerHeight - viewport.height)) : 0;
    },
    // A photo of the scene: the phone's share sheet where there is one, else a download.
    offerPicture(name, bytes) {
      const file = new File([bytes], name, { type: 'image/png' });
      if (navigator.canShare && navigator.canShare({ files: [file] })) {
        navigator.share({ files: [file], title: name }).catch(() => {});
        return true;
      }
      const link = document.createElement('a');
      link.href = URL.createObjectURL(file);
      link.download = name;
      document.body.appendChild(link);
      link.click();
      link.remove();
      setTimeout(() => URL.revokeObjectURL(link.href), 10000);
      return true;
    },
    // The gate's answer on a phone: a hidden field takes the focus so that its keyboard comes up.
    showKeyboard(shown) {
      const field = document.getElementById('keyboard');
      if (shown && document.activeElement !== field) field.focus();
      if (!shown && document.activeElement === field) { field.blur(); canvas.focus(); }
    },
    // What the phone's keyboard typed into the hidden field since the app last asked:
    // backspace as "\b", the keyboard's Enter as "\n".
    backPresses: 0,
    takeBackPresses() {
      const presses = this.backPresses;
      this.backPresses = 0;
      return presses;
    },
    typing: '',
    takeTyping() {
      const typed = this.typing;
      this.typing = '';
      return typed;
    },
  },
};

// The rear camera, 640 x 480 or the nearest it has, shown in the hidden video element; the app
// copies its pictures out (tracking/camera/web).
async function openCamera() {
  if (!navigator.mediaDevices || !navigator.mediaDevices.getUserMedia)
    throw new Error(window.isSecureContext ? 'this browser has no camera access'
                                           : 'the camera needs a secure page (https or localhost)');
  const stream = await navigator.mediaDevices.getUserMedia({
    audio: false,
    video: { facingMode: { ideal: 'environment' }, width: { ideal: 640 }, height: { ideal: 480 } },
  });
  const video = document.getElementById('camera');
  video.srcObject = stream;
  await video.play();
  // The app takes each picture as RGBA (1), BGRA (2), I420 (3) or NV12 (4) and converts it
  // itself. Where the browser has WebCodecs, the camera's pictures are copied out in the form the
  // camera made them, which costs far less than drawing them into a canvas to read them back.
  // Where the browser hands the camera's pictures over as they arrive (MediaStreamTrackProcessor),
  // they come from the capture itself, in memory: copying one out is a plain copy, made while the
  // app draws. A picture taken from the video element instead lives on the GPU, and copying it out
  // waits for the GPU to read it back (in a software GL, most of a frame).
  // Each copy is handed to the app on its next frame.
  const layouts = { RGBA: 1, RGBX: 1, BGRA: 2, BGRX: 2, I420: 3, NV12: 4 };
  let copier = null;
  let copying = false, copied = null, copiedLayout = 0, copiedWidth = 0, copiedHeight = 0, copiedNumber = 0;
  let codecs = typeof VideoFrame === 'function';
  // Two buffers take turns: the camera's next picture goes into the spare one while the app may
  // still read the latest, so no picture allocates.
  let spare = null;
  const keep = (frame) => {
    const layout = layouts[frame.format];
    if (!layout) throw new Error('camera pictures in ' + frame.format);
    const size = frame.allocationSize();
    if (!spare || spare.length !== size) spare = new Uint8Array(size);
    const bytes = spare, width = frame.codedWidth, height = frame.codedHeight;
    return frame.copyTo(bytes).then(() => {
      spare = copied;
      copied = bytes; copiedLayout = layout; copiedWidth = width; copiedHeight = height; copiedNumber += 1;
    });
  };
  const track = stream.getVideoTracks()[0];
  const streamed = codecs && typeof MediaStreamTrackProcessor === 'function' && track;
  if (streamed) {
    const reader = new MediaStreamTrackProcessor({ track }).readable.getReader();
    (async () => {
      for (;;) {
        const { value: frame, done } = await reader.read();
        if (done) return;
        try {
          await keep(frame);
        } catch (e) {
          codecs = false;  // the canvas from now on
          return;
        } finally {
          frame.close();
        }
      }
    })();
  }
  // Otherwise a picture is taken from the video element, only one the camera has not handed over
  // yet (the app draws more often than the camera delivers), where the browser says when one arrives.
  let fresh = true;
  const watchPictures = typeof video.requestVideoFrameCallback === 'function';
  if (watchPictures && !streamed) {
    const arrived = () => { fresh = true; video.requestVideoFrameCallback(arrived); };
    video.requestVideoFrameCallback(arrived);
  }
  const copyNext = () => {
    if (streamed || copying || video.readyState < 2 || !fresh) return;
    if (watchPictures) fresh = false;
    let frame;
    try {
      frame = new VideoFrame(video);
      copying = true;
      keep(frame).catch(() => { codecs = false; }).finally(() => { frame.close(); copying = false; });
    } catch (e) {
      if (frame) frame.close();
      copying = false;
      codecs = false;
    }
  };
  Module.camera = {
    playing: () => video.readyState >= 2 && !video.ended,
    width: () => video.videoWidth,
    height: () => video.videoHeight,
    // Copies the latest picture to `pointer` (room for `capacity` bytes); its layout, 0 for none.
    // `known` is the number of the picture the app has already; then nothing is copied and the
    // layout is -1 (the same picture).
    copyFrame(pointer, capacity, width, height, known) {
      if (video.readyState < 2) return 0;
      if (codecs) {
        copyNext();
        if (copied && copiedWidth === width && copiedHeight === height && copied.length <= capacity) {
          if (copiedNumber === known) return -1;
          HEAPU8.set(copied, pointer);
          return copiedLayout;
        }
        if (codecs) return 0;  // the first copy is on its way
      }
      if (!copier || copier.canvas.width !== width || copier.canvas.height !== height) {
        const surface = document.createElement('canvas');
        surface.width = width;
        surface.height = height;
        copier = surface.getContext('2d', { willReadFrequently: true });
      }
      copier.drawImage(video, 0, 0, width, height);
      HEAPU8.set(copier.getImageData(0, 0, width, height).data, pointer);
      return 1;
    },
    // The number of the latest picture copied out (0 for none yet).
    pictureNumber: () => copiedNumber,
  };
  console.log('muddle: camera open (' + video.videoWidth + ' x ' + video.videoHeight + ')');
}

// The phone's back gesture (and the browser's back button) is the app's back key, as Escape is.
function keepBackGesture() {
  history.pushState({ app: true }, '');
  window.addEventListener('popstate', () => {
    history.pushState({ app: true }, '');
    Module.browser.backPresses += 1;  // the app takes them on its next frame
  });
}

async function runScenario(address) {
  const response = await fetch(address, { cache: 'no-store' });
  if (!response.ok) throw new Error('cannot fetch the scenario ' + address + ' (' + response.status + ')');
  FS.writeFile('/scenario.scn', await response.text());
  // Stored files the scenario starts from: &data=settings.json,... beside it in NAME.data/.
  const folder = '/scenario-data';
  FS.mkdir(folder);
  for (const name of (params.get('data') || '').split(',').filter(Boolean)) {
    if (!/^[A-Za-z0-9_.-]+$/.test(name) || name.startsWith('.')) throw new Error('not a data file name: ' + name);
    const file = await fetch(new URL(address.replace(/\.scn$/, '.data/') + name, location.href), { cache: 'no-store' });
    if (!file.ok) throw new Error('cannot fetch the data file ' + name);
    FS.writeFile(folder + '/' + name, new Uint8Array(await file.arrayBuffer()));
  }
  const args = ['--headless', '--data-dir', folder, '--cache-dir', FEATURES, '--scenario', '/scenario.scn'];
  if (params.has('seed')) args.push('--seed', params.get('seed'));
  let status;
  try {
    status = Module.callMain(args);
  } catch (thrown) {
    status = thrown && typeof thrown.status === 'number' ? thrown.status : 1;
    if (!(thrown && typeof thrown.status === 'number')) console.error('muddle: ' + thrown);
  }
  const passed = status === 0;
  const summary = 'scenario ' + address + (passed ? ' passed' : ' failed (status ' + status + ')');
  console.log(summary);
  outcomeBox.textContent = scenarioLines.concat([summary]).join('\n');
  outcomeBox.hidden = false;
  document.title = (passed ? 'passed: ' : 'failed: ') + address;
  document.body.dataset.scenario = passed ? 'passed' : 'failed';
}

// The hidden field's typing goes to the app; the field itself stays empty.
function keepKeyboardField() {
  const field = document.getElementById('keyboard');
  field.addEventListener('beforeinput', (event) => {
    if (event.inputType === 'deleteContentBackward') Module.browser.typing += '\b';
    else if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph') Module.browser.typing += '\n';
    else if (event.data) Module.browser.typing += event.data;
    event.preventDefault();
  });
}

async function start() {
  if ('serviceWorker' in navigator && location.protocol !== 'file:')
    navigator.serviceWorker.register('sw.js').catch((e) => console.error('muddle: no offline copy: ' + e));
  if (params.has('scenario')) {
    try {
      await runScenario(params.get('scenario'));
    } catch (error) {
      console.error('muddle: ' + error.message);
      outcomeBox.textContent = error.message;
      outcomeBox.hidden = false;
      document.body.dataset.scenario = 'failed';
    }
    return;
  }
  // --verbose: every line of the engine's log goes to the console.
  const args = ['--data-dir', DATA, '--cache-dir', FEATURES, '--verbose'];
  try {
    if (params.get('camera') === 'off') throw new Error('the camera is switched off (camera=off)');
    await openCamera();
    args.push('--camera', '0');
  } catch (error) {
    const why = error && error.name === 'NotAllowedError' ? 'the camera was not allowed'
              : error && error.name === 'NotFoundError' ? 'no camera was found' : error.message || String(error);
    console.log('muddle: no camera (' + why + '): the page chooser instead');
    showMessage('No camera: ' + why + '. Choose a page with the arrows at the bottom (or the arrow keys).');
    args.push('--page-picker');
  }
  keepBackGesture();
  keepKeyboardField();
  canvas.focus();
  document.body.dataset.started = 'yes';
  Module.callMain(args);
}
