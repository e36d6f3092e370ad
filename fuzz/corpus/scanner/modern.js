// Today's syntax around the headers the scanner looks for.
export async function load(url, { retries = 3, ...rest } = {}) {
  const res = await fetch(url);
  return res.json();
}
function* ids(start /* first */, step = 1) { let i = start; while (true) yield i += step; }
class Shape { area() { return 0; } }
const f = function named(a, b) { return a + b; };
function $_ünïcode(x) {}
function unterminated(a, b
  , c) {
function never_closes() {
