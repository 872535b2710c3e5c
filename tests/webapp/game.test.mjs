// The built game as an app, in Chromium set up as a phone: after a first visit it plays with the network
// gone, a new build's first visit replaces every kept file, going out of sight opens the in-game menu, and
// a save exported from one browser profile and imported into a fresh one brings the progress and the saved
// world along. Runs on a copy of build/web/site (SIXAGES_WEB_SITE names another), skipped without one.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { cpSync, existsSync, mkdtempSync, readdirSync, rmSync, appendFileSync } from "node:fs";
import { execFileSync } from "node:child_process";
import os from "node:os";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { keptFiles, launchBrowser, serveFolder, siteFiles } from "./browser.mjs";
import { PHONE, openMenu, selectable, shows, startPlaying, storedFile, tap, tapUntil, uiState } from "./game.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const built = process.env.SIXAGES_WEB_SITE || path.join(repo, "build", "web", "site");
const skip = !existsSync(path.join(built, "sixages.wasm")) && "no web build (scripts/build-web)";
const work = mkdtempSync(path.join(os.tmpdir(), "sixages-app-"));
const site = path.join(work, "site");
const downloads = path.join(work, "downloads");
const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));
const PROGRESS = "/sixages/filescommonPlayerData";
const WORLD = "/sixages/files/gameState";

let server;
let browser;
let page;

async function workerBuild() {
  return page.evaluate(() => new Promise((resolve) => {
    navigator.serviceWorker.addEventListener("message", (e) => resolve(e.data.build), { once: true });
    navigator.serviceWorker.controller.postMessage("build");
  }));
}

before(async () => {
  if (skip) return;
  cpSync(built, site, { recursive: true });
  server = await serveFolder(site);
  browser = await launchBrowser();
  page = await browser.newPage();
  await page.setViewport(PHONE);
});

after(async () => {
  await browser?.close();
  await server?.stop();
  rmSync(work, { recursive: true, force: true });
});

test("after a first visit the game reaches the menu and plays offline", { skip }, async () => {
  await openMenu(page, server.url);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
  const build = await workerBuild();
  assert.deepEqual(await keptFiles(page), { [`sixages-${build}`]: siteFiles(site) }, "the whole build is kept");

  await server.stop();
  await page.setOfflineMode(true);
  await page.reload();
  await openMenu(page);
  assert.equal(await page.evaluate(() => crossOriginIsolated), true, "isolated from the cache too");
  assert.ok((await startPlaying(page)) > 10, "frames go on in play");
  await page.setOfflineMode(false);
  await server.start();
});

test("going out of sight during play opens the in-game menu, which stays open on return", { skip }, async () => {
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden, { timeout: 5000 });
  await page.bringToFront();
  await other.close();
  await page.waitForFunction(() => !document.hidden, { timeout: 5000 });
  await selectable(page, "SaveGame", 10000);
  await sleep(1000);
  assert.ok(await shows(page, "SaveGame"), "still in the menu");
});

test("a new build is fetched whole beside the old one, and the switch replaces every kept file", { skip }, async () => {
  const old = await workerBuild();
  appendFileSync(path.join(site, "index.html"), "\n<!-- next build -->\n");
  appendFileSync(path.join(site, "page.css"), "\n/* next build */\n");
  const next = execFileSync(path.join(repo, "scripts", "web-app"), [site], { encoding: "utf8" }).match(/build (\w+)/)[1];
  assert.notEqual(next, old);
  await page.reload();
  // The old build answers this visit while the new one installs beside it; when it is in within the first
  // seconds the page switches at once, else the next visit does.
  const has = (name) => page.evaluate(async (n) => (await caches.keys()).includes(n), name).catch(() => false);
  for (let i = 0; i < 240 && !(await has(`sixages-${next}`)); ++i) await sleep(500);
  await page.waitForFunction(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    return registration.waiting !== null || registration.active.scriptURL && !registration.installing;
  }, { timeout: 120000, polling: 500 });
  const nextPage = () => Array.from(document.childNodes).some((n) => n.nodeType === 8 && n.data.includes("next build"));
  if (!(await page.evaluate(nextPage).catch(() => false))) await page.reload();
  await page.waitForFunction(async (name) => (await caches.keys()).join() === name, { timeout: 60000, polling: 500 }, `sixages-${next}`);
  await page.waitForFunction(nextPage, { timeout: 30000 });
  await openMenu(page);
  assert.equal(await workerBuild(), next);
  assert.deepEqual(await keptFiles(page), { [`sixages-${next}`]: siteFiles(site) }, "every kept file is the new one");
});

test("export, then import on a fresh profile, restores the progress and the saved world", { skip }, async () => {
  await startPlaying(page);
  await tapUntil(page, "Button", "SaveGame");
  await tap(page, "SaveGame");
  for (let i = 0; i < 100 && !(await storedFile(page, WORLD)); ++i) await sleep(100);
  await tapUntil(page, "GoMenu", "NewGame");
  await openMenu(page);
  const progress = await storedFile(page, PROGRESS);
  const world = await storedFile(page, WORLD);
  assert.ok(progress && world && world.includes("SaveState"), "something to take along");

  const cdp = await page.createCDPSession();
  await cdp.send("Browser.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
  await tap(page, "Export");
  for (let i = 0; i < 100 && !existsSync(path.join(downloads, "six-ages-save.json")); ++i) await sleep(100);
  assert.deepEqual(readdirSync(downloads), ["six-ages-save.json"]);

  const fresh = await launchBrowser();
  try {
    const other = await fresh.newPage();
    await other.setViewport(PHONE);
    await openMenu(other, server.url);
    assert.equal((await uiState(other)).selectables.find((e) => e.name === "Continue").interactable, false,
      "a fresh profile has nothing to continue");
    const [chooser] = await Promise.all([other.waitForFileChooser(), tap(other, "Import")]);
    await chooser.accept([path.join(downloads, "six-ages-save.json")]);
    await selectable(other, "Continue", 30000);
    assert.equal(await storedFile(other, PROGRESS), progress, "the progress");
    for (let i = 0; i < 100 && (await storedFile(other, WORLD)) !== world; ++i) await sleep(100);
    assert.equal(await storedFile(other, WORLD), world, "the saved world");
  } finally {
    await fresh.close();
  }
});
