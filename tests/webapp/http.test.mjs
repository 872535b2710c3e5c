// The web HTTP back end (the browser's fetch) in Chromium against a loopback server of this test: a good
// JSON answer, an error status, a slow answer and a stalled connection running into their timeouts, a body
// over the 1 MiB cap and one just at it, a redirect to plain http, and a plain http address elsewhere refused
// without a connection; secrets in addresses never reach an error text. The check program is built by
// scripts/build-web (build/web/checks/http_check.js); SIXAGES_WEB_BUILD names another build folder.
import { test, before, after } from "node:test";
import assert from "node:assert/strict";
import { existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser, serveFolder } from "./browser.mjs";

const repo = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "..", "..");
const checks = path.join(process.env.SIXAGES_WEB_BUILD || path.join(repo, "build", "web"), "checks");
const MiB = 1024 * 1024;
const page = `<!doctype html><meta charset="utf-8"><script>
var Module = { print: (t) => console.log(t), printErr: (t) => console.error(t),
  onRuntimeInitialized: () => Module.callMain([location.origin + "/"]) };
</script><script src="http_check.js"></script>`;

let server;
let browser;
let hits = {};

function routes(request, response) {
  const url = new URL(request.url, "http://localhost");
  hits[url.pathname] = (hits[url.pathname] || 0) + 1;
  const later = (ms, fn) => setTimeout(fn, ms);
  switch (url.pathname) {
    case "/": response.writeHead(200, { "Content-Type": "text/html" }).end(page); return true;
    case "/ok":
      response.writeHead(200, { "Content-Type": "application/json", "Access-Control-Allow-Origin": "*" })
        .end('{"a":1}');
      return true;
    case "/missing": response.writeHead(404).end("not here"); return true;
    case "/slow": later(1500, () => response.writeHead(200).end("late")); return true;
    case "/stall": later(2000, () => response.writeHead(200).end("late")); return true;
    case "/big": response.writeHead(200).end(Buffer.alloc(2 * MiB, 120)); return true;
    case "/fits": response.writeHead(200).end(Buffer.alloc(MiB, 121)); return true;
    case "/redirect":
      response.writeHead(302, { Location: `http://localhost:${server.port}/ok` }).end();
      return true;
    default: return false;
  }
}

before(async () => {
  server = await serveFolder(checks, routes);
  server.port = new URL(server.url).port;
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

test("the browser's fetch keeps the native limits", { skip: !existsSync(path.join(checks, "http_check.js")) && "no web build" }, async () => {
  const tab = await browser.newPage();
  const lines = [];
  const finished = new Promise((resolve) => tab.on("console", (message) => {
    if (message.text() === "done") resolve();
    else if (message.text().startsWith("{")) lines.push(JSON.parse(message.text()));
  }));
  await tab.goto(server.url);
  let timer;
  await Promise.race([finished, new Promise((_, reject) => { timer = setTimeout(() => reject(new Error("no done")), 30000); })]);
  clearTimeout(timer);
  if (process.env.SIXAGES_TEST_VERBOSE) console.log(lines);
  const got = Object.fromEntries(lines.map((line) => [line.case, line]));
  assert.deepEqual({ ...got.json, case: undefined }, { case: undefined, status: 200, error: "", bytes: 7, body: '{"a":1}' });
  assert.equal(got.missing.status, 404);
  assert.match(got.missing.error, /^HTTP 404 from http:\/\/127\.0\.0\.1:\d+\/missing\?key=\*\*\*$/);
  assert.match(got.slow.error, /timed out after 400 ms/);
  assert.equal(got.slow.bytes, 0);
  assert.match(got.stall.error, /^connecting to .* timed out after 300 ms$/);
  assert.match(got.big.error, /longer than 1048576 bytes/);
  assert.equal(got.big.bytes, 0);
  assert.deepEqual([got.fits.error, got.fits.bytes], ["", MiB]);
  assert.match(got.redirect.error, /redirects may only lead to https/);
  assert.equal(got.plain.status, 0);
  assert.match(got.plain.error, /^refused "http:\/\/192\.0\.2\.1\/x\?token=\*\*\*": only https/);
  for (const line of lines) assert.doesNotMatch(line.error, /s3cret|abc/, line.case);
  assert.equal(hits["/x"], undefined, "nothing asked for the refused address");
});
