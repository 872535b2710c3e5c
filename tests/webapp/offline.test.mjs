// The service worker on a small stand-in build (a page that loads a script, a wasm file and a data file
// as the game's page does): the first visit keeps every file, a reload with the server gone and the
// browser offline still gets the whole page cross-origin isolated, and a new build's first visit replaces
// every kept file and leaves no older cache behind.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { mkdtempSync, writeFileSync, rmSync } from "node:fs";
import { execFileSync } from "node:child_process";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { keptFiles, launchBrowser, serveFolder, siteFiles } from "./browser.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const dir = mkdtempSync(path.join(os.tmpdir(), "sixages-sw-"));

function writeBuild(label) {
  writeFileSync(path.join(dir, "index.html"), `<!doctype html><html><head><meta charset="utf-8">
<link rel="manifest" href="manifest.webmanifest"><script src="app.js" defer></script></head>
<body><p id="page">${label}</p><p id="data"></p><script src="game.js"></script></body></html>`);
  // As the game's page does: a HEAD for the size, then the file itself.
  writeFileSync(path.join(dir, "game.js"), `fetch("game.data", { method: "HEAD" })
  .then((h) => Promise.all([h.headers.get("Content-Length"), fetch("game.data").then((r) => r.text())]))
  .then(([size, t]) => { document.getElementById("data").textContent = t + "|" + size + "|" + crossOriginIsolated; });`);
  writeFileSync(path.join(dir, "game.data"), `data ${label}`);
  writeFileSync(path.join(dir, "game.wasm"), Buffer.from([0, 0x61, 0x73, 0x6d, 1, 0, 0, 0, label.length]));
  return execFileSync(path.join(repo, "scripts", "web-app"), [dir], { encoding: "utf8" }).match(/build (\w+)/)[1];
}

const text = (page, id) => page.$eval(`#${id}`, (e) => e.textContent);
let browser;
let server;
let page;

before(async () => {
  server = await serveFolder(dir);
  browser = await launchBrowser();
  page = await browser.newPage();
});

after(async () => {
  await browser?.close();
  await server?.stop();
  rmSync(dir, { recursive: true, force: true });
});

test("first visit keeps the whole build; offline reload is whole and isolated; a new build replaces it", async () => {
  const first = writeBuild("A");
  await page.goto(server.url, { waitUntil: "load" });
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 15000 });
  assert.deepEqual(await keptFiles(page), { [`sixages-${first}`]: siteFiles(dir) });

  await server.stop();
  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  await page.waitForFunction(() => document.getElementById("data").textContent !== "");
  assert.equal(await text(page, "page"), "A");
  assert.equal(await text(page, "data"), "data A|6|true", "data and size from the cache, cross-origin isolated");

  await page.setOfflineMode(false);
  await server.start();
  const second = writeBuild("B");
  assert.notEqual(second, first);
  await page.reload({ waitUntil: "load" });
  // The old build answers this visit; the new one installs, takes over and reloads the page itself.
  await page.waitForFunction(() => document.getElementById("page")?.textContent === "B", { timeout: 20000 });
  await page.waitForFunction(() => document.getElementById("data").textContent !== "");
  assert.equal(await text(page, "data"), "data B|6|true");
  assert.deepEqual(await keptFiles(page), { [`sixages-${second}`]: siteFiles(dir) });
});
