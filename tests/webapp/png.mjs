// A strict PNG reader for the tests: checks the signature, every chunk's CRC, the header, and that the
// inflated image data holds exactly one filtered row per line of the stated size.
import { inflateSync, crc32 } from "node:zlib";

const SIGNATURE = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);
const CHANNELS = { 0: 1, 2: 3, 3: 1, 4: 2, 6: 4 };

/** Returns {width, height} of a valid 8-bit PNG, or throws saying what is wrong. */
export function decodePng(bytes) {
  if (!bytes.subarray(0, 8).equals(SIGNATURE)) throw new Error("not a PNG signature");
  let offset = 8;
  let header = null;
  const data = [];
  let ended = false;
  while (offset + 12 <= bytes.length && !ended) {
    const length = bytes.readUInt32BE(offset);
    const kind = bytes.subarray(offset + 4, offset + 8).toString("latin1");
    const body = bytes.subarray(offset + 8, offset + 8 + length);
    const crc = bytes.readUInt32BE(offset + 8 + length);
    if (crc32(bytes.subarray(offset + 4, offset + 8 + length)) !== crc) throw new Error(`bad CRC in ${kind}`);
    if (kind === "IHDR") {
      header = { width: body.readUInt32BE(0), height: body.readUInt32BE(4), depth: body[8], colour: body[9] };
    } else if (kind === "IDAT") {
      data.push(body);
    }
    ended = kind === "IEND";
    offset += 12 + length;
  }
  if (!header || !ended) throw new Error("missing IHDR or IEND");
  if (header.depth !== 8 || !(header.colour in CHANNELS)) throw new Error("not an 8-bit PNG");
  const pixels = inflateSync(Buffer.concat(data));
  const stride = 1 + header.width * CHANNELS[header.colour];
  if (pixels.length !== stride * header.height) throw new Error("image data does not match the size");
  for (let row = 0; row < header.height; ++row) {
    if (pixels[row * stride] > 4) throw new Error(`bad filter on row ${row}`);
  }
  return { width: header.width, height: header.height };
}
