// Reads "latitude longitude" lines (decimal degrees, north and east
// positive) and writes the IANA zone whose boundary holds each point, one a
// line; several zones (a disputed area) are written comma-separated.
// Boundaries: timezone-boundary-builder through the npm package geo-tz, its
// product with every zone (not the ones merged since 1970).
const path = require("path");
const readline = require("readline");
const { find } = require(path.resolve(process.argv[2] || ".", "node_modules", "geo-tz", "dist", "find-all"));

const out = [];
readline.createInterface({ input: process.stdin }).on("line", (line) => {
    const [lat, lon] = line.trim().split(/\s+/).map(Number);
    out.push(find(lat, lon).join(","));
}).on("close", () => process.stdout.write(out.join("\n") + "\n"));
