// The genre's usual JavaScript big-number library on operands drawn like bench_bignumber's:
// prints nanoseconds per operation, median of five runs, for the same rows.
//
//   npm install --prefix /tmp/bi break_infinity.js
//   node bench/js/break_infinity_compare.mjs /tmp/bi/node_modules/break_infinity.js/dist/break_infinity.common.js
import { createRequire } from "node:module";

const require = createRequire(import.meta.url);
const Decimal = require(process.argv[2] ?? "break_infinity.js");

const COUNT = 1 << 16;
const MASK = COUNT - 1;
const ITERATIONS = 20_000_000;

let state = 12345n;
const M64 = (1n << 64n) - 1n;
function next() {
  state = (state * 6364136223846793005n + 1442695040888963407n) & M64;
  return state >> 11n;
}
const unit = () => Number(next()) * 2 ** -53;
const sign = () => (unit() < 0.2 ? -1 : 1);

// Game: magnitudes 10^-2..10^15 with a fifth negative; Wide: mantissa 1..10, exponents 0..600.
const gameA = [], gameB = [], wideA = [], wideB = [];
for (let i = 0; i < COUNT; ++i) {
  gameA.push(new Decimal(10 ** (-2 + unit() * 17) * sign()));
  gameB.push(new Decimal(10 ** (-2 + unit() * 17) * sign()));
  wideA.push(Decimal.fromMantissaExponent((1 + unit() * 9) * sign(), Number(next() % 600n)));
  wideB.push(Decimal.fromMantissaExponent((1 + unit() * 9) * sign(), Number(next() % 600n)));
}

function time(a, b, op) {
  let sink = 0;
  const start = process.hrtime.bigint();
  for (let i = 0; i < ITERATIONS; ++i) {
    const r = op(a[i & MASK], b[(i * 7 + 3) & MASK]);
    if (r === null) sink++;
  }
  const ns = Number(process.hrtime.bigint() - start) / ITERATIONS;
  return sink < 0 ? -1 : ns;
}

function median(values) {
  const sorted = [...values].sort((x, y) => x - y);
  return sorted[Math.floor(sorted.length / 2)];
}

const rows = [
  ["Add", (x, y) => x.add(y)],
  ["Subtract", (x, y) => x.sub(y)],
  ["Multiply", (x, y) => x.mul(y)],
  ["Divide", (x, y) => x.div(y)],
  ["Compare", (x, y) => x.lt(y)],
  ["Floor", (x) => x.floor()],
];
for (const [name, op] of rows)
  for (const [set, a, b] of [["", gameA, gameB], ["Wide", wideA, wideB]]) {
    time(a, b, op); // warm the JIT
    const runs = [];
    for (let r = 0; r < 5; ++r) runs.push(time(a, b, op));
    console.log(`BreakInfinity${name}${set}`.padEnd(32), median(runs).toFixed(2), "ns");
  }
