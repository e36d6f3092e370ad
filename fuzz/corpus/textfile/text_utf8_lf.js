// café ☕ 😀
var s = "naïve";
function f() {
  return s;
}
