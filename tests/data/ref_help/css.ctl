#TITLE Cascade Sheets Style 1
#T color
Colour of the text. Values: <color>
#T (end of list)
