// Helpers for the order form
function total(items, tax) {
  var sum = 0;
  return sum;
}
}function next(x)
  Function Reset()
/*
function old(x)
*/
var f = function g() {};
function my_func() {}
function split
(a,
 b) {
}
function (anon) {}
function größe(w)
