// € euro, été, “quotes”
var unassigned = "";
