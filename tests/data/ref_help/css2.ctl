#TITLE Cascade Sheets Style 2
#T z-index
Stacking order. Values: auto | <integer>
#T (end of list)
