// What the browser tests share: Debian's Chromium started headless on a fresh profile, and a loopback
// server for a folder of static files with the headers the game needs (cross-origin isolation), which a
// test can stop and start again on the same port to take the network away for real.
import http from "node:http";
import { readFile } from "node:fs/promises";
import { readFileSync } from "node:fs";
import { createHash } from "node:crypto";
import { execFileSync } from "node:child_process";
import path from "node:path";
import puppeteer from "puppeteer-core";

const TYPES = {
  ".html": "text/html", ".js": "text/javascript", ".wasm": "application/wasm", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".data": "application/octet-stream",
};

export const ISOLATION_HEADERS = {
  "Cross-Origin-Opener-Policy": "same-origin",
  "Cross-Origin-Embedder-Policy": "require-corp",
};

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser", "google-chrome"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {
      // try the next name
    }
  }
  throw new Error("no Chromium on PATH: install Debian's chromium or set CHROMIUM");
}

/** A headless Chromium with an empty profile of its own. */
export async function launchBrowser() {
  const args = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--use-angle=swiftshader", "--enable-unsafe-swiftshader"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: chromiumPath(), headless: true, args });
}

/** Serves `dir` on 127.0.0.1; `routes` may answer some paths itself: (request, response) => handled. */
export async function serveFolder(dir, routes = () => false) {
  const root = path.resolve(dir);
  const server = http.createServer(async (request, response) => {
    for (const [name, value] of Object.entries(ISOLATION_HEADERS)) response.setHeader(name, value);
    if (await routes(request, response)) return;
    const url = new URL(request.url, "http://localhost");
    const relative = decodeURIComponent(url.pathname).replace(/^\/+/, "") || "index.html";
    const file = path.join(root, relative);
    if (!file.startsWith(root + path.sep)) {
      response.writeHead(403).end();
      return;
    }
    try {
      const body = await readFile(file);
      response.writeHead(200, { "Content-Type": TYPES[path.extname(file)] || "application/octet-stream",
        "Cache-Control": "no-cache" }).end(body);
    } catch {
      response.writeHead(404).end("not found");
    }
  });
  let port = 0;
  const listen = () => new Promise((resolve) => server.listen(port, "127.0.0.1", () => {
    port = server.address().port;
    resolve();
  }));
  await listen();
  return {
    get url() { return `http://127.0.0.1:${port}/`; },
    stop: () => new Promise((resolve) => { server.close(resolve); server.closeAllConnections(); }),
    start: listen,
  };
}

/** Every file the page's caches keep, as SHA-256 by path, per cache. */
export function keptFiles(page) {
  return page.evaluate(async () => {
    const result = {};
    for (const name of await caches.keys()) {
      const cache = await caches.open(name);
      result[name] = {};
      for (const request of await cache.keys()) {
        const bytes = await (await cache.match(request)).arrayBuffer();
        const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
        result[name][new URL(request.url).pathname.slice(1)] = Array.from(digest, (b) => b.toString(16).padStart(2, "0")).join("");
      }
    }
    return result;
  });
}

/** The files the service worker of the site in `dir` keeps, as SHA-256 by path, from the disk. */
export function siteFiles(dir) {
  const worker = readFileSync(path.join(dir, "sw.js"), "utf8");
  const files = JSON.parse(worker.match(/const FILES = (.*);/)[1]);
  return Object.fromEntries(files.map((f) => [f, createHash("sha256").update(readFileSync(path.join(dir, f))).digest("hex")]));
}
