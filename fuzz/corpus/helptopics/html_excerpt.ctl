#TITLE Html 3.2
#T A - link or named anchor
<A HREF=""></A>
#T ADDRESS - contact information of the author
<ADDRESS></ADDRESS>
#T APPLET - Java applet
<APPLET CODE="" WIDTH="" HEIGHT=""></APPLET>
#T AREA - clickable region of an image map
<AREA SHAPE="RECT" COORDS="" HREF="" ALT="">
#T B - bold text
<B></B>
#T BASE - base address for relative links
<BASE HREF="">
#T BASEFONT - default font size of the page
<BASEFONT SIZE="">
#T BIG - larger text
<BIG></BIG>
#T BLOCKQUOTE - long quotation
<BLOCKQUOTE></BLOCKQUOTE>
#T BODY - content of the document
<BODY BGCOLOR="" TEXT=""></BODY>
#T BR - line break
<BR>
#T CAPTION - table caption
<CAPTION></CAPTION>
#T CENTER - centred block
<CENTER></CENTER>
#T CITE - title of a cited work
<CITE></CITE>
#T CODE - computer code
<CODE></CODE>
#T DD - description in a definition list
<DD></DD>
#T DFN - term being defined
<DFN></DFN>
#T DIR - directory list
<DIR><LI></LI></DIR>
#T DIV - generic block
<DIV ALIGN="LEFT"></DIV>
#T DL - definition list
<DL><DT></DT><DD></DD></DL>
#T DT - term in a definition list
<DT></DT>
#T EM - emphasis
<EM></EM>
#T FONT - font size and colour
<FONT SIZE="" COLOR=""></FONT>