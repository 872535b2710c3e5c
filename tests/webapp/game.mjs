// Driving the built game in a page: its UI as the engine describes it (Module.sixagesUiState, drawable
// pixels from the bottom-left) and taps on its selectables by name, as a phone's finger.
// A portrait phone of the game's own window size, so every control is on the screen however the page fits
// its canvas.
export const PHONE = { width: 540, height: 960, deviceScaleFactor: 2, isMobile: true, hasTouch: true };

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

/** The game's UI state, or null while the game has not started. */
export function uiState(page) {
  return page.evaluate(() => {
    try {
      return window.Module?.sixagesStartedAfterMs !== undefined ? window.Module.sixagesUiState() : null;
    } catch {
      return null;
    }
  }).catch(() => null);  // the page may be reloading
}

/** Waits until `pick(state)` gives something, and returns it. */
export async function waitForUi(page, pick, what, timeoutMs = 60000) {
  const end = Date.now() + timeoutMs;
  while (Date.now() < end) {
    const state = await uiState(page);
    const found = state && pick(state);
    if (found) return found;
    await sleep(100);
  }
  throw new Error(`the game never showed ${what}`);
}

/** The selectable called `name` once it can be used. */
export function selectable(page, name, timeoutMs) {
  return waitForUi(page, (s) => s.selectables.find((e) => e.name === name && e.interactable), name, timeoutMs);
}

/** Whether a selectable called `name` is shown (and, with `usable`, can be used). */
export async function shows(page, name, usable = false) {
  const state = await uiState(page);
  return Boolean(state?.selectables.some((e) => e.name === name && (!usable || e.interactable)));
}

/** Taps the middle of the selectable called `name`, once it can be used. */
export async function tap(page, name, timeoutMs) {
  const element = await selectable(page, name, timeoutMs);
  const point = await page.evaluate((rect) => {
    const canvas = document.getElementById("canvas");
    const box = canvas.getBoundingClientRect();
    const x = rect.x + rect.w / 2;
    const y = rect.y + rect.h / 2;
    return { x: box.left + (x * box.width) / canvas.width, y: box.top + ((canvas.height - y) * box.height) / canvas.height };
  }, element.rect);
  await page.touchscreen.tap(point.x, point.y);
  await sleep(300);
}

/** Opens the page and waits for the main menu, its fade over. */
export async function openMenu(page, url, options = {}) {
  if (url) await page.goto(url, options);
  await selectable(page, "NewGame");
  await sleep(1500);
}

/** Taps `name` until `next` shows: a tap while a window still fades in may not reach it. */
export async function tapUntil(page, name, next, tries = 10) {
  for (let i = 0; i < tries; ++i) {
    if (await shows(page, next)) return;
    // The window may go between the look and the tap: a missed tap is tried again.
    if (await shows(page, name, true)) await tap(page, name, 1000).catch(() => {});
    await sleep(700);
  }
  await selectable(page, next, 5000);
}

/** From the menu: New game, OK on the start pop-up; resolves once play runs (the HUD's pause button) with
 * the frames drawn in a second of play. */
export async function startPlaying(page) {
  await selectable(page, "NewGame");
  await tapUntil(page, "NewGame", "OkButton");
  await tapUntil(page, "OkButton", "Button");
  const first = (await uiState(page)).frame;
  await sleep(1000);
  return (await uiState(page)).frame - first;
}

/** The text of a stored file of the game's data folder, or null. */
export function storedFile(page, file) {
  return page.evaluate((name) => {
    try {
      return window.Module.FS.readFile(name, { encoding: "utf8" });
    } catch {
      return null;
    }
  }, file);
}
