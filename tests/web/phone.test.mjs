// End-to-end test of the web build in Debian's Chromium, set up as a phone (touch, mobile viewport, DPR 3):
// the menu loads, New game and OK are tapped, a finger drag walks the player (the picture moves), the player
// is steered by touch onto a pickable until the HUD counts one, and after a reload Continue is enabled and
// the counts are as before. The sound starts with the first touch and pauses while the page is hidden, which
// also opens the in-game menu.
// Then the same in landscape. A second tab is refused, a page served without cross-origin isolation says so,
// and a notch the browser reports moves the menu down.
//
//   node phone.test.mjs [--site DIR] [--chromium PATH] [--measure [--scale N]] [--keep-screenshots DIR]
//
// --measure also plays 600 frames at 393 x 851 DPR 3 and prints the frame rate and the frame-time p99
// (--scale: the page's render scale cap for it).
import { spawn } from "node:child_process";
import fs from "node:fs";
import http from "node:http";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { PNG } from "pngjs";
import puppeteer from "puppeteer-core";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");

function option(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && at + 1 < process.argv.length ? process.argv[at + 1] : fallback;
}
const site = path.resolve(option("--site", path.join(root, "build/web/site")));
const measure = process.argv.includes("--measure");
const keep = option("--keep-screenshots", "");
const measureScale = option("--scale", "");

function findChromium() {
  const given = option("--chromium", process.env.SIXAGES_CHROMIUM || "");
  if (given) return given;
  for (const dir of (process.env.PATH || "").split(":").concat(["/usr/bin"])) {
    for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
      const candidate = path.join(dir, name);
      if (fs.existsSync(candidate)) return candidate;
    }
  }
  throw new Error("no Chromium found: install Debian's chromium (scripts/install-deps web) or pass --chromium");
}

const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const phone = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
  "Chrome/126.0 Mobile Safari/537.36";

// scripts/serve-web on a free port; resolves with its address once it listens.
function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn(path.join(root, "scripts/serve-web"), ["--port", "0", "--quiet", site],
      { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.on("exit", (code) => reject(new Error(`serve-web ended with status ${code}`)));
    server.stdout.on("data", (text) => {
      const found = /(https?:\/\/\S+)/.exec(String(text));
      if (found) resolve({ url: found[1], stop: () => server.kill() });
    });
  });
}

// The same folder without the isolation headers, to see the page explain what is missing.
function serveWithoutIsolation() {
  return new Promise((resolve) => {
    const server = http.createServer((request, response) => {
      const file = path.join(site, request.url === "/" ? "index.html" : path.basename(request.url));
      if (!fs.existsSync(file)) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200).end(fs.readFileSync(file));
    });
    server.listen(0, "127.0.0.1", () => resolve({
      url: `http://localhost:${server.address().port}/`,
      stop: () => server.close(),
    }));
  });
}

async function launch() {
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "sixages-chromium-"));
  const args = ["--headless", "--disable-gpu", "--enable-unsafe-swiftshader", "--disable-quic", "--no-first-run",
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--autoplay-policy=user-gesture-required", `--user-data-dir=${profile}`];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args });
  return {
    browser,
    close: async () => {
      await browser.close();
      fs.rmSync(profile, { recursive: true, force: true });
    },
  };
}

class Phone {
  constructor(page, orientation) {
    this.page = page;
    this.orientation = orientation;
  }

  static async open(browser, url, landscape) {
    const page = await browser.newPage();
    const errors = [];
    page.on("pageerror", (error) => errors.push(error.message));
    page.on("console", (message) => {
      if (message.type() === "error" && message.text().startsWith("sixages: ")) errors.push(message.text());
    });
    await page.emulate({
      viewport: landscape
        ? { width: 851, height: 393, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true }
        : { width: 393, height: 851, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
      userAgent: phone,
    });
    const phoneView = new Phone(page, landscape ? "landscape" : "portrait");
    phoneView.errors = errors;
    phoneView.url = url;
    return phoneView;
  }

  fail(what) {
    throw new Error(`${this.orientation}: ${what}${this.errors.length ? ` (page: ${this.errors.join("; ")})` : ""}`);
  }

  async message() {
    return this.page.evaluate(() => {
      const box = document.getElementById("message");
      return box && !box.hidden ? document.getElementById("message-text").textContent : null;
    });
  }

  async state() {
    return this.page.evaluate(() => (window.Module && Module.sixagesStartedAfterMs ? Module.sixagesUiState() : null));
  }

  async waitFor(what, test, ms = 60000) {
    const start = Date.now();
    for (;;) {
      const state = await this.state();
      if (state && test(state)) return state;
      const message = await this.message();
      if (message) this.fail(`waiting for ${what}, the page says: ${message}`);
      if (Date.now() - start > ms) this.fail(`no ${what} after ${ms / 1000} s`);
      await sleep(100);
    }
  }

  // CSS pixels of a point in canvas pixels from the bottom-left.
  async toPage(x, y) {
    const [width, height, cssWidth, cssHeight] = await this.page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const box = canvas.getBoundingClientRect();
      return [canvas.width, canvas.height, box.width, box.height];
    });
    return [x / width * cssWidth, (height - y) / height * cssHeight];
  }

  // The count ("3/10") shown by the text `name`, or kept by it while its window is hidden (paused).
  static count(state, name) {
    return state.texts.find((t) => t.name === name && /^\d+\/\d+$/.test(t.text))?.text;
  }

  static selectable(state, name) {
    return state.selectables.find((s) => s.name === name);
  }

  // The shown text called `name`.
  static text(state, name) {
    return state.texts.find((t) => t.name === name && t.active)?.text;
  }

  // Taps the selectable `name` until `done(state)`: a menu takes taps only once its opening fade ends.
  async tapUntil(name, done) {
    for (let attempt = 0; attempt < 30; ++attempt) {
      const state = await this.waitFor(`an enabled ${name}`, (s) => Phone.selectable(s, name)?.interactable);
      const { rect } = Phone.selectable(state, name);
      const [x, y] = await this.toPage(rect.x + rect.w / 2, rect.y + rect.h / 2);
      await this.page.touchscreen.tap(x, y);
      await sleep(300);
      if (done(await this.state())) return;
    }
    this.fail(`tapping ${name} had no effect`);
  }

  async screenshot(name) {
    const shot = PNG.sync.read(await this.page.screenshot());
    if (keep) {
      fs.mkdirSync(keep, { recursive: true });
      fs.writeFileSync(path.join(keep, `${this.orientation}-${name}.png`), PNG.sync.write(shot));
    }
    return shot;
  }

  // The place the thumb rests on when it walks: the lower middle of the screen, clear of the HUD.
  async thumbRest() {
    const [width, height] = await this.page.evaluate(() => [innerWidth, innerHeight]);
    return [width / 2, height * 0.75];
  }

  // Whether the browser's IndexedDB (the data directory's mirror) holds the file at `path`.
  async stored(path) {
    return this.page.evaluate((key) => new Promise((resolve) => {
      const open = indexedDB.open("/sixages");
      open.onerror = () => resolve(false);
      open.onsuccess = () => {
        const files = open.result.transaction("FILE_DATA", "readonly").objectStore("FILE_DATA");
        const get = files.get(key);
        get.onerror = () => resolve(false);
        get.onsuccess = () => resolve(get.result !== undefined);
      };
    }), path);
  }

  // The state of the game's AudioContext ("suspended", "running"), or null before the sound opens.
  async sound() {
    return this.page.evaluate(() => window.Module?.SDL2?.audioContext?.state ?? null);
  }

  // Tells the page it is hidden or shown again, as a switch of tabs or apps does on a phone.
  async setHidden(hidden) {
    await this.page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => value });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (value ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await sleep(300);
  }

  async screenPoints(object) {
    return this.page.evaluate((name) => Module.sixagesScreenPoints(name, "MainCamera"), object);
  }
}

// Whether the HUD shows its counts ("3/10"); the start pop-up uses the same text element for the resource.
const counting = (state) => /^\d+\/\d+$/.test(Phone.text(state, "ResourceText") || "");

// Fraction of pixels whose colour moved by more than a little between two screenshots.
function changed(a, b) {
  let count = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const d = Math.abs(a.data[i] - b.data[i]) + Math.abs(a.data[i + 1] - b.data[i + 1]) +
      Math.abs(a.data[i + 2] - b.data[i + 2]);
    if (d > 48) ++count;
  }
  return count / (a.data.length / 4);
}

async function drag(phone, dx, dy, ms) {
  const [x, y] = await phone.thumbRest();
  const touch = phone.page.touchscreen;
  await touch.touchStart(x, y);
  for (let step = 1; step <= 8; ++step) await touch.touchMove(x + dx * step / 8, y + dy * step / 8);
  await sleep(ms);
  await touch.touchEnd();
}

// Steers the player by touch toward the nearest pickable on the screen until the HUD's count goes up.
async function collectOne(phone, before) {
  const [x, y] = await phone.thumbRest();
  const touch = phone.page.touchscreen;
  await touch.touchStart(x, y);
  await touch.touchMove(x, y - 10);
  const start = Date.now();
  try {
    while (Date.now() - start < 40000) {
      const state = await phone.state();
      const count = Phone.text(state, "ResourceText");
      if (count !== before) return count;
      const [player] = await phone.screenPoints("Player");
      const targets = (await phone.screenPoints("Pickable")).filter((p) => p[2] > 0 && Math.abs(p[0]) < 1e4);
      if (!player || targets.length === 0) phone.fail("no player or no pickable to walk to");
      const near = (p) => Math.hypot(p[0] - player[0], p[1] - player[1]);
      const target = targets.reduce((a, b) => (near(a) <= near(b) ? a : b));
      const length = Math.max(near(target), 1);
      await touch.touchMove(x + 60 * (target[0] - player[0]) / length, y - 60 * (target[1] - player[1]) / length);
      await sleep(120);
    }
  } finally {
    await touch.touchEnd();
  }
  phone.fail(`the count ${before} did not go up while walking onto pickables`);
}

// Turns the phone to the other orientation and back: the canvas must follow the viewport each time, at the
// device pixel ratio capped by the page, and the HUD must be laid out inside it.
async function turnAround(phone, landscape) {
  const views = [!landscape, landscape];
  for (const turned of views) {
    const [width, height] = turned ? [851, 393] : [393, 851];
    await phone.page.setViewport({ width, height, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
      isLandscape: turned });
    const scale = await phone.page.evaluate(() => window.sixagesPage.scaleCap);
    const want = [Math.round(width * scale), Math.round(height * scale)];
    let size = null;
    for (let i = 0; i < 50; ++i) {
      size = await phone.page.evaluate(() => [canvas.width, canvas.height]);
      if (Math.abs(size[0] - want[0]) <= 2 && Math.abs(size[1] - want[1]) <= 2) break;
      await sleep(100);
    }
    if (Math.abs(size[0] - want[0]) > 2 || Math.abs(size[1] - want[1]) > 2) {
      phone.fail(`at ${width} x ${height} the canvas draws ${size[0]} x ${size[1]}, not ${want[0]} x ${want[1]}`);
    }
    await sleep(300);
    const pause = Phone.selectable(await phone.state(), "Button");
    const r = pause?.rect;
    if (!r || r.x < 0 || r.y < 0 || r.x + r.w > size[0] + 1 || r.y + r.h > size[1] + 1) {
      phone.fail(`at ${width} x ${height} the pause button lies outside the canvas: ${JSON.stringify(r)}`);
    }
  }
  console.log(`${phone.orientation}: the canvas follows a turn of the phone and back`);
}

async function waitForMenu(phone) {
  const start = Date.now();
  await phone.page.goto(phone.url);
  const menu = await phone.waitFor("menu", (s) => Phone.selectable(s, "NewGame")?.interactable);
  return { menu, ms: Date.now() - start };
}

async function play(browser, url, landscape) {
  const phone = await Phone.open(browser, url, landscape);
  const { menu, ms } = await waitForMenu(phone);
  console.log(`${phone.orientation}: menu after ${ms} ms`);
  if (Phone.selectable(menu, "Continue")?.interactable) phone.fail("Continue is enabled before any game");
  // Headless Chromium does not hold sound back until a gesture as a phone's browser does; the context is
  // put where a phone's would be, so the taps below must start it.
  await phone.page.evaluate(() => Module.SDL2?.audioContext?.suspend());

  await phone.tapUntil("NewGame", (s) => !Phone.selectable(s, "NewGame"));
  await phone.tapUntil("OkButton", (s) => !Phone.selectable(s, "OkButton"));
  const hud = await phone.waitFor("the HUD", counting);
  const counted = Phone.text(hud, "ResourceText");
  if ((await phone.sound()) !== "running") phone.fail(`after the first touches the sound is ${await phone.sound()}`);
  await phone.setHidden(true);
  if ((await phone.sound()) !== "suspended") phone.fail(`with the page hidden the sound is ${await phone.sound()}`);
  await phone.setHidden(false);
  if ((await phone.sound()) !== "running") phone.fail(`shown again, the sound is ${await phone.sound()}`);
  console.log(`${phone.orientation}: sound runs after the first touch, pauses while hidden and resumes`);
  // Going out of sight during play opened the in-game menu, which waits for the player's Continue.
  await phone.waitFor("the in-game menu", (s) => Phone.selectable(s, "GoMenu")?.interactable);
  await phone.tapUntil("Continue", (s) => !Phone.selectable(s, "GoMenu"));
  await sleep(1500);  // the opening fade ends

  const still = await phone.screenshot("still");
  await sleep(1000);
  const idle = changed(still, await phone.screenshot("idle"));
  const [player] = await phone.screenPoints("Player");
  await drag(phone, 0, -60, 1200);
  const walked = changed(still, await phone.screenshot("walked"));
  const [moved] = await phone.screenPoints("Player");
  console.log(`${phone.orientation}: a drag changed ${(walked * 100).toFixed(1)}% of the pixels ` +
    `(${(idle * 100).toFixed(1)}% without one)`);
  if (!(walked > 0.05 && walked > 3 * idle)) phone.fail("the picture did not move under a finger drag");
  if (!player || !moved) phone.fail("no player on the screen");

  await turnAround(phone, landscape);
  const count = await collectOne(phone, counted);
  console.log(`${phone.orientation}: collected, the HUD counts ${count} (was ${counted})`);
  // The pause button stops the enemies, so the counts hold still until the reload; nothing is saved by hand.
  await phone.tapUntil("Button", (s) => s.selectables.length > 1);
  const kills = Phone.count(await phone.state(), "KillText");
  // Save game from the menu: its notice says "Game saved" only once IndexedDB holds the file.
  await phone.tapUntil("SaveGame", (s) => Phone.text(s, "Notice") !== undefined && Phone.text(s, "Notice") !== "");
  await phone.waitFor('"Game saved"', (s) => Phone.text(s, "Notice") === "Game saved");
  if (!(await phone.stored("/sixages/files/gameState"))) phone.fail('"Game saved" shows, but IndexedDB has no gameState');
  console.log(`${phone.orientation}: "Game saved" shows once IndexedDB holds the saved game`);
  await sleep(1500);  // the last save reaches IndexedDB

  const again = await waitForMenu(phone);
  if (!Phone.selectable(again.menu, "Continue")?.interactable) phone.fail("Continue is not enabled after a reload");
  await phone.tapUntil("Continue", (s) => !Phone.selectable(s, "Continue"));
  await phone.tapUntil("OkButton", (s) => !Phone.selectable(s, "OkButton"));
  const back = await phone.waitFor("the HUD again", (s) => counting(s) && Phone.text(s, "ResourceText") !== "0/0");
  // Play resumes with the OK, and an enemy waiting by the player may be knocked out at once: the knock-outs
  // may have gone up, never down; the collected count must be the same.
  const [killed, target] = kills.split("/").map(Number);
  const [killedNow, targetNow] = (Phone.text(back, "KillText") || "").split("/").map(Number);
  if (Phone.text(back, "ResourceText") !== count || targetNow !== target || !(killedNow >= killed)) {
    phone.fail(`after the reload the HUD counts ${Phone.text(back, "ResourceText")} / ${Phone.text(back, "KillText")}, ` +
      `not ${count} / ${kills}`);
  }
  console.log(`${phone.orientation}: after a reload Continue is enabled and the HUD counts ${count} / ${kills}`);
  return phone;
}

// A notch the browser reports (CSS env(safe-area-inset-top), given here through the DevTools protocol) moves
// the menu down by about its height; the safe-area margin the menu keeps anyway may take up some of it.
async function safeAreaKept(browser, url) {
  const inset = 59;  // CSS pixels, as a phone with a notch reports
  const tops = [];
  for (const top of [0, inset]) {
    const phone = await Phone.open(browser, url, false);
    const cdp = await phone.page.createCDPSession();
    await cdp.send("Emulation.setSafeAreaInsetsOverride", { insets: { top, left: 0, right: 0, bottom: 0 } });
    const { menu } = await waitForMenu(phone);
    const { rect } = Phone.selectable(menu, "Continue");
    tops.push((await phone.toPage(rect.x, rect.y + rect.h))[1]);
    await phone.page.close();
  }
  const moved = tops[1] - tops[0];
  if (!(moved >= 0.6 * inset && moved <= 1.2 * inset)) {
    throw new Error(`safe area: a ${inset} px notch moved the menu by ${moved.toFixed(1)} px`);
  }
  console.log(`safe area: a ${inset} px notch moves the menu down by ${moved.toFixed(1)} px`);
}

async function secondTabRefused(browser, url) {
  const second = await Phone.open(browser, url, false);
  await second.page.goto(url);
  for (let i = 0; i < 100; ++i) {
    const message = await second.message();
    if (message) {
      if (!/already open in another tab/.test(message)) second.fail(`the second tab says: ${message}`);
      console.log("second tab: refused while the first plays");
      await second.page.close();
      return;
    }
    await sleep(100);
  }
  second.fail("a second tab started the game beside the first");
}

async function isolationExplained(browser) {
  const plain = await serveWithoutIsolation();
  try {
    const phone = await Phone.open(browser, plain.url, false);
    await phone.page.goto(plain.url);
    for (let i = 0; i < 50; ++i) {
      const message = await phone.message();
      if (message) {
        if (!/not cross-origin isolated/.test(message)) phone.fail(`without isolation the page says: ${message}`);
        console.log("without COOP/COEP: the page says it is not cross-origin isolated");
        await phone.page.close();
        return;
      }
      await sleep(100);
    }
    phone.fail("without COOP/COEP the page said nothing");
  } finally {
    plain.stop();
  }
}

// 600 frames of walking in a circle at 393 x 851 DPR 3, timed by the page's animation frames.
async function measureFrames(browser, url) {
  const phone = await Phone.open(browser, measureScale ? `${url}?scale=${measureScale}` : url, false);
  const { menu } = await waitForMenu(phone);
  const start = Phone.selectable(menu, "Continue")?.interactable ? "Continue" : "NewGame";
  await phone.tapUntil(start, (s) => !Phone.selectable(s, start));
  await phone.tapUntil("OkButton", (s) => !Phone.selectable(s, "OkButton"));
  await phone.waitFor("the HUD", counting);
  await sleep(1500);
  const [x, y] = await phone.thumbRest();
  await phone.page.touchscreen.touchStart(x, y);
  const frames = phone.page.evaluate(() => new Promise((resolve) => {
    const times = [];
    const step = (now) => {
      times.push(now);
      if (times.length <= 600) requestAnimationFrame(step);
      else resolve(times);
    };
    requestAnimationFrame(step);
  }));
  let angle = 0;
  let done = false;
  frames.then(() => { done = true; });
  while (!done) {
    angle += 0.15;
    await phone.page.touchscreen.touchMove(x + 60 * Math.cos(angle), y + 60 * Math.sin(angle));
    await sleep(50);
  }
  await phone.page.touchscreen.touchEnd();
  const times = await frames;
  const gaps = times.slice(1).map((t, i) => t - times[i]).sort((a, b) => a - b);
  const total = times[times.length - 1] - times[0];
  const p99 = gaps[Math.min(gaps.length - 1, Math.ceil(gaps.length * 0.99) - 1)];
  const size = await phone.page.evaluate(() => [canvas.width, canvas.height]);
  console.log(`measure: ${gaps.length} frames at 393 x 851 DPR 3 (drawn at ${size[0]} x ${size[1]}): ` +
    `${(gaps.length / total * 1000).toFixed(1)} frames/s, frame time median ${gaps[gaps.length >> 1].toFixed(1)} ms, ` +
    `p99 ${p99.toFixed(1)} ms`);
  await phone.page.close();
}

async function main() {
  if (!fs.existsSync(path.join(site, "index.html"))) {
    throw new Error(`${site} has no web build: run scripts/build-web first`);
  }
  const server = await serve();
  try {
    for (const landscape of [false, true]) {
      const { browser, close } = await launch();  // a fresh profile: empty storage
      try {
        const first = await play(browser, server.url, landscape);
        if (!landscape) {
          await secondTabRefused(browser, server.url);
          await isolationExplained(browser);
        }
        await first.page.close();
        if (!landscape) await safeAreaKept(browser, server.url);  // one tab at a time: after the first
        if (measure && !landscape) await measureFrames(browser, server.url);
      if (process.argv.includes("--measure-only")) break;
      } finally {
        await close();
      }
    }
  } finally {
    server.stop();
  }
  console.log("web phone test: passed");
}

main().catch((error) => {
  console.error(`web phone test: FAILED: ${error.message}`);
  process.exit(1);
});
