#TITLE Html 3.2
#T B - bold
<B></B>
#T BR - no end tag
<BR>
#T comment
	No tags here!
#T (end of list)
