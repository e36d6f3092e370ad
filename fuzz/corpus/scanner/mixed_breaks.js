function a(x) {}
function b(y) {}function c(z) {}
	function	d (w)
