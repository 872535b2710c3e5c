// The web app manifest: the members a phone needs to install the game, and icons that exist, decode and
// have the sizes they claim. Reads the built folder when SIXAGES_WEB_DIR names one, else web/app.
import { test } from "node:test";
import assert from "node:assert/strict";
import { readFileSync, existsSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { decodePng } from "./png.mjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const dir = process.env.SIXAGES_WEB_DIR || path.join(here, "..", "..", "web", "app");
const manifest = JSON.parse(readFileSync(path.join(dir, "manifest.webmanifest"), "utf8"));

test("manifest has the members an install needs", () => {
  assert.equal(manifest.name, "Six Ages");
  assert.ok(manifest.short_name && manifest.short_name.length <= 12, "short_name of at most 12 characters");
  for (const key of ["start_url", "scope", "id"]) assert.equal(typeof manifest[key], "string", key);
  assert.ok(["fullscreen", "standalone"].includes(manifest.display), "display");
  for (const key of ["theme_color", "background_color"]) assert.match(manifest[key], /^#[0-9a-f]{6}$/i, key);
  assert.ok(["any", "natural", "portrait"].includes(manifest.orientation), "portrait allowed");
});

test("icons exist, decode as PNG of their stated size, in the sizes phones ask for", () => {
  const seen = new Set();
  for (const icon of manifest.icons) {
    const file = path.join(dir, icon.src);
    assert.ok(existsSync(file), `${icon.src} exists`);
    assert.equal(icon.type, "image/png", icon.src);
    const { width, height } = decodePng(readFileSync(file));
    assert.equal(`${width}x${height}`, icon.sizes, icon.src);
    for (const purpose of (icon.purpose || "any").split(" ")) seen.add(`${icon.sizes} ${purpose}`);
  }
  for (const need of ["192x192 any", "512x512 any", "192x192 maskable", "512x512 maskable"]) {
    assert.ok(seen.has(need), need);
  }
});

test("the PNG reader refuses what is not a whole PNG", () => {
  const good = readFileSync(path.join(dir, manifest.icons[0].src));
  const flipped = Buffer.from(good);
  flipped[40] ^= 0xff;
  for (const [name, bytes] of [["truncated", good.subarray(0, good.length - 20)], ["corrupt", flipped],
    ["text", Buffer.from("<html>")]]) {
    assert.throws(() => decodePng(bytes), undefined, name);
  }
});
