#TITLE Ansi Characters
#T ! 33
!
#T ^ 94
^
#T é 233
é
#T   32
 
