// The page around the game: checks what the browser must offer, claims the saved games for this tab,
// downloads the game with a progress bar, sizes the canvas, keeps the browser's gestures off it, and looks
// after the page's life (sound and storage when hidden or closed). Everything the game asks of the page
// goes through Module (see sixages-pre.js and the engine's *Web.cpp files).
"use strict";

(function () {
  // The render resolution: CSS pixels times the device pixel ratio, at most this ratio. A DPR-3 phone then
  // draws 491 x 1063 pixels instead of 1179 x 2553: in software WebGL that keeps 60 frames/s, where a cap
  // of 1.5 gives about 56 and 2 about 45. "?scale=N" sets another cap (0.5 to 4).
  const params = new URLSearchParams(location.search);
  const requestedScale = Number(params.get("scale"));
  const scaleCap = requestedScale >= 0.5 && requestedScale <= 4 ? requestedScale : 1.25;
  const lockName = "sixages-saved-games";

  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const progress = document.getElementById("progress");
  const status = document.getElementById("status");

  function showMessage(text) {
    loading.hidden = true;
    document.getElementById("message-text").textContent = text;
    document.getElementById("message").hidden = false;
  }

  function missingFeature() {
    if (typeof WebAssembly !== "object") {
      return "This browser cannot run WebAssembly, which Six Ages is built as. Please open it in a current " +
        "Chrome, Firefox, Safari or Edge.";
    }
    if (!document.createElement("canvas").getContext("webgl2")) {
      return "This browser offers no WebGL2, which Six Ages draws with. Please use a current browser, and " +
        "check that hardware acceleration is not turned off in its settings.";
    }
    if (!window.crossOriginIsolated || typeof SharedArrayBuffer !== "function") {
      return "This page is not cross-origin isolated, so the game's threads cannot start.\n" +
        "It must come from https (or from localhost) with the headers Cross-Origin-Opener-Policy: same-origin " +
        "and Cross-Origin-Embedder-Policy: require-corp; scripts/serve-web sends them.";
    }
    return null;
  }

  // The browser's own gestures stay off the game: the long-press menu, pinch zoom (Safari's gesture
  // events), double-tap zoom and scrolling.
  function keepGesturesOff() {
    const stop = (event) => event.preventDefault();
    canvas.addEventListener("contextmenu", stop);
    for (const name of ["gesturestart", "gesturechange", "gestureend", "dblclick"]) {
      document.addEventListener(name, stop, { passive: false });
    }
    document.addEventListener("touchmove", stop, { passive: false });
  }

  // SDL sizes the canvas's backing store as its CSS size times devicePixelRatio, on start and on every
  // resize (orientation changes included); the ratio it reads is capped here.
  function capPixelRatio() {
    const real = Object.getOwnPropertyDescriptor(Window.prototype, "devicePixelRatio") ||
      Object.getOwnPropertyDescriptor(window, "devicePixelRatio");
    const read = real && real.get ? () => real.get.call(window) : () => 1;
    Object.defineProperty(window, "devicePixelRatio", {
      configurable: true,
      get: () => Math.min(read() || 1, scaleCap),
    });
  }

  function followViewport() {
    const refit = () => window.dispatchEvent(new Event("resize"));
    if (window.visualViewport) window.visualViewport.addEventListener("resize", refit);
    screen.orientation?.addEventListener?.("change", refit);
  }

  // Downloads `url` with progress; `report(bytes)` gets the bytes so far.
  async function download(url, report) {
    const response = await fetch(url);
    if (!response.ok) throw new Error(`${url}: HTTP ${response.status}`);
    const reader = response.body.getReader();
    const chunks = [];
    let bytes = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      bytes += value.length;
      report(bytes);
    }
    const whole = new Uint8Array(bytes);
    let at = 0;
    for (const chunk of chunks) {
      whole.set(chunk, at);
      at += chunk.length;
    }
    return whole.buffer;
  }

  async function downloadGame() {
    const files = ["sixages.wasm", "sixages.data"];
    const sizes = await Promise.all(files.map(async (file) => {
      const head = await fetch(file, { method: "HEAD" });
      return Number(head.headers.get("Content-Length")) || 0;
    }));
    const total = sizes.reduce((a, b) => a + b, 0) || 1;
    const loaded = files.map(() => 0);
    const show = () => {
      const fraction = Math.min(1, loaded.reduce((a, b) => a + b, 0) / total);
      progress.style.width = `${Math.round(fraction * 100)}%`;
      status.textContent = `Loading… ${Math.round(fraction * 100)}%`;
    };
    const [wasm, data] = await Promise.all(files.map((file, i) =>
      download(file, (bytes) => { loaded[i] = bytes; show(); })));
    return { wasm, data };
  }

  // Sound: browsers start an AudioContext only from a user's gesture. SDL's own resume listens for the first
  // touchstart, which Chrome does not count as one, so the context is resumed here on every gesture that
  // counts while it is suspended. The sound pauses while the page is hidden and comes back when it shows,
  // and the saved games are flushed to IndexedDB when the page is hidden or closed.
  function watchPageLife() {
    const audio = () => Module.SDL2 && Module.SDL2.audioContext;
    const flush = () => Module.sixagesFlushStorage && Module.sixagesFlushStorage();
    let pausedByHiding = false;
    const resumeOnGesture = () => {
      const context = audio();
      if (context && context.state === "suspended" && !document.hidden) context.resume();
    };
    for (const name of ["touchend", "pointerup", "mousedown", "keydown"]) {
      document.addEventListener(name, resumeOnGesture, true);
    }
    document.addEventListener("visibilitychange", () => {
      const context = audio();
      if (document.hidden) {
        flush();
        pausedByHiding = !!context && context.state === "running";
        if (pausedByHiding) context.suspend();
      } else if (pausedByHiding) {
        pausedByHiding = false;
        context.resume();
      }
    });
    window.addEventListener("pagehide", flush);
  }

  function startGame(files) {
    const started = performance.now();
    const errors = [];
    window.Module = {
      canvas,
      wasmBinary: files.wasm,
      getPreloadedPackage: () => files.data,
      sixagesInstanceLockHeld: true,
      print: (text) => console.log(text),
      printErr: (text) => {
        console.error(text);
        if (text.startsWith("sixages: ")) errors.push(text.slice(9));
      },
      onAbort: (what) => showMessage(`The game stopped: ${what}\nReload the page to start it again.`),
      sixagesExited: (code, message) => {
        if (code === 0) {
          showMessage("The game has ended. Reload the page to play again.");
        } else {
          showMessage(`The game stopped: ${message || errors.join("\n") || `exit status ${code}`}\n` +
            "Your progress up to the last save is kept. Reload the page to start again.");
        }
      },
      onRuntimeInitialized: () => {
        status.textContent = "Starting…";
        const args = (params.get("args") || "").split(" ").filter((a) => a.length > 0);
        Module.callMain(args);
        if (errors.length > 0) {
          showMessage(`The game could not start: ${errors.join("\n")}`);
          return;
        }
        loading.hidden = true;
        Module.sixagesStartedAfterMs = performance.now() - started;
        window.dispatchEvent(new Event("resize"));  // SDL takes the canvas's CSS size as the window's
        canvas.focus();
      },
      // The game's UI as the engine describes it (see PageHooksWeb.cpp), for tests and tools.
      sixagesUiState: () => JSON.parse(Module.UTF8ToString(Module._sixages_ui_state())),
      // Where the objects called `object` show through the camera on `camera`, in canvas pixels from the
      // bottom-left.
      sixagesScreenPoints: (object, camera) => JSON.parse(Module.ccall("sixages_screen_points", "string",
        ["string", "string", "number", "number"], [object, camera, canvas.width, canvas.height])),
    };
    const script = document.createElement("script");
    script.src = "sixages.js";
    script.onerror = () => showMessage("Could not load sixages.js. Check the connection and reload the page.");
    document.body.appendChild(script);
  }

  async function run() {
    const missing = missingFeature();
    if (missing) {
      showMessage(missing);
      return;
    }
    keepGesturesOff();
    capPixelRatio();
    followViewport();
    let files;
    try {
      files = await downloadGame();
    } catch (error) {
      showMessage(`Could not download the game (${error.message}). Check the connection and reload the page.`);
      return;
    }
    watchPageLife();
    startGame(files);
  }

  // One tab at a time plays, as one program at a time on the desktop: the saved games are one IndexedDB
  // per origin, and two tabs writing them would overwrite each other's progress. The lock is held for as
  // long as the tab lives.
  function claimThenRun() {
    if (!navigator.locks) {
      run();
      return;
    }
    navigator.locks.request(lockName, { ifAvailable: true }, (lock) => {
      if (!lock) {
        showMessage("Six Ages is already open in another tab or window of this browser.\n" +
          "Close it, then reload this page to play here.");
        return undefined;
      }
      run();
      return new Promise(() => {});
    });
  }

  window.sixagesPage = { scaleCap };
  claimThenRun();
})();
