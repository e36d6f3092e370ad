var e = "€";
var z = 'ß';
