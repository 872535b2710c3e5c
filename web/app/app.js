// The page's app side: the service worker that keeps the game for offline play, and the fullscreen
// button.
//
// A new build installs in the background while the old one plays. When it is in place within the first
// seconds of a visit (the usual case: the check runs as the page opens), the page switches to it at once
// and reloads, so the new build's first visit is already the new build; later, it waits, and the next visit
// switches before the game has got far. A page that reloads this way has written its saves already: the
// engine flushes the stores on every write and when the page is hidden.
(() => {
  const UPDATE_WINDOW_MS = 20000;
  const opened = performance.now();

  function watchUpdates(registration) {
    const hadController = Boolean(navigator.serviceWorker.controller);
    const offer = (worker) => {
      if (hadController && worker && performance.now() - opened < UPDATE_WINDOW_MS) worker.postMessage("activate");
    };
    offer(registration.waiting);
    registration.addEventListener("updatefound", () => {
      const worker = registration.installing;
      worker.addEventListener("statechange", () => {
        if (worker.state === "installed") offer(worker);
      });
    });
    let reloading = false;
    navigator.serviceWorker.addEventListener("controllerchange", () => {
      if (hadController && !reloading) {
        reloading = true;
        location.reload();
      }
    });
  }

  if ("serviceWorker" in navigator && window.isSecureContext) {
    navigator.serviceWorker.register("sw.js").then(watchUpdates, (error) => {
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
    button.textContent = "\u26F6";
    Object.assign(button.style, {
      position: "fixed", zIndex: "10", width: "44px", height: "44px", border: "0", borderRadius: "10px",
      left: "calc(8px + env(safe-area-inset-left))", bottom: "calc(8px + env(safe-area-inset-bottom))",
      background: "rgba(16, 24, 32, 0.55)", color: "#f2efe6", font: "24px sans-serif", touchAction: "manipulation",
    });
    const update = () => {
      const standalone = matchMedia("(display-mode: fullscreen)").matches;
      button.hidden = Boolean(document.fullscreenElement) || standalone;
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
