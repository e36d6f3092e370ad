// valid start Ã©
// then a lone ÿ and Ã( broken
