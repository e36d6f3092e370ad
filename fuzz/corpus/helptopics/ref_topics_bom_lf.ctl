#TITLE Test
#T café
naïve €
#T (end)
