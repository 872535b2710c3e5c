// The page's app side: the service worker that keeps the game for offline play, and the fullscreen
// button.
//
// A new build installs in the background while the old one plays; no page ever runs a mix of the two. When
// the new build is in within the first seconds of a visit, the page switches to it at once and reloads;
// when it comes later, it waits, and the next visit switches before the game has got far (a waiting build
// is taken up as the page opens). The switch replaces every kept file. A page that reloads this way has
// written its saves already: the engine flushes the stores on every write and when the page is hidden.
(() => {
  const UPDATE_WINDOW_MS = 20000;
  const opened = performance.now();
  const container = navigator.serviceWorker;

  function watchUpdates(registration) {
    const hadController = Boolean(container.controller);
    const offer = (worker) => {
      if (hadController && worker && performance.now() - opened < UPDATE_WINDOW_MS) worker.postMessage("activate");
    };
    const follow = (worker) => {
      if (!worker) return;
      if (worker.state === "installed") offer(worker);
      else worker.addEventListener("statechange", () => worker.state === "installed" && offer(worker));
    };
    follow(registration.waiting);
    follow(registration.installing);
    registration.addEventListener("updatefound", () => follow(registration.installing));
    let reloading = false;
    container.addEventListener("controllerchange", () => {
      if (hadController && !reloading) {
        reloading = true;
        location.reload();
      }
    });
  }

  if (container && window.isSecureContext) {
    // The registration the browser has is looked at first: registering again waits for the update check,
    // which may take a while, and a build already waiting should be taken up before the game starts.
    container.getRegistration().then((existing) => {
      if (existing) watchUpdates(existing);
      return container.register("sw.js").then((registration) => {
        if (!existing) watchUpdates(registration);
        // Ask for the worker's script now rather than when the browser next gets round to it; offline this
        // fails, and the kept build plays on.
        registration.update().catch(() => {});
      });
    }).catch((error) => {
      console.warn("Offline play is off: the service worker did not register:", error.message);
    });
  }

  function fullscreenButton() {
    const root = document.documentElement;
    if (!document.fullscreenEnabled || !root.requestFullscreen) return;
    const button = document.createElement("button");
    button.id = "fullscreen";
    button.type = "button";
    button.title = "Fullscreen";
    button.setAttribute("aria-label", "Fullscreen");
    // Four corners drawn as an SVG: a phone's fonts need not have the fullscreen glyph.
    button.innerHTML = '<svg viewBox="0 0 24 24" width="26" height="26" fill="none" stroke="currentColor" ' +
      'stroke-width="2.5" stroke-linecap="round" aria-hidden="true">' +
      '<path d="M4 9V4h5M15 4h5v5M20 15v5h-5M9 20H4v-5"/></svg>';
    Object.assign(button.style, {
      position: "fixed", zIndex: "10", width: "48px", height: "48px", border: "0", borderRadius: "10px",
      display: "flex", alignItems: "center", justifyContent: "center", padding: "0",
      left: "calc(8px + env(safe-area-inset-left))", bottom: "calc(8px + env(safe-area-inset-bottom))",
      background: "rgba(16, 24, 32, 0.55)", color: "#f2efe6", font: "24px sans-serif", touchAction: "manipulation",
    });
    const update = () => {
      const standalone = matchMedia("(display-mode: fullscreen)").matches;
      button.hidden = Boolean(document.fullscreenElement) || standalone;
      button.style.display = button.hidden ? "none" : "flex";  // the inline display would override hidden
    };
    button.addEventListener("click", () => {
      root.requestFullscreen({ navigationUI: "hide" }).catch((error) => {
        console.warn("Fullscreen refused:", error.message);
      });
    });
    document.addEventListener("fullscreenchange", update);
    update();
    document.body.appendChild(button);
  }

  if (document.readyState === "loading") document.addEventListener("DOMContentLoaded", fullscreenButton);
  else fullscreenButton();
})();
