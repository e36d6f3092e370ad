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
#T FORM - form sent to a server
<FORM ACTION="" METHOD="POST"></FORM>
#T H1 - heading, level 1
<H1></H1>
#T H2 - heading, level 2
<H2></H2>
#T H3 - heading, level 3
<H3></H3>
#T H4 - heading, level 4
<H4></H4>
#T H5 - heading, level 5
<H5></H5>
#T H6 - heading, level 6
<H6></H6>
#T HEAD - document head
<HEAD><TITLE></TITLE></HEAD>
#T HR - horizontal rule
<HR>
#T HTML - whole document
<HTML><HEAD><TITLE></TITLE></HEAD><BODY></BODY></HTML>
#T I - italic text
<I></I>
#T IMG - image
<IMG SRC="" ALT="" WIDTH="" HEIGHT="">
#T INPUT - form control
<INPUT TYPE="TEXT" NAME="" VALUE="">
#T ISINDEX - single-line search prompt
<ISINDEX PROMPT="">
#T KBD - text the user types
<KBD></KBD>
#T LI - list item
<LI></LI>
#T LINK - related document
<LINK REL="" HREF="">
#T LISTING - preformatted listing (obsolete)
<LISTING></LISTING>
#T MAP - client-side image map
<MAP NAME=""><AREA SHAPE="RECT" COORDS="" HREF="" ALT=""></MAP>
#T MENU - menu list
<MENU><LI></LI></MENU>
#T META - information about the document
<META NAME="" CONTENT="">
#T OL - numbered list
<OL><LI></LI></OL>
#T OPTION - choice in a selection list
<OPTION VALUE=""></OPTION>
#T P - paragraph
<P></P>
#T PARAM - value handed to an applet or object
<PARAM NAME="" VALUE="">
#T PLAINTEXT - rest of the file as plain text (obsolete)
<PLAINTEXT>
#T PRE - preformatted text
<PRE></PRE>
#T SAMP - sample output
<SAMP></SAMP>
#T SCRIPT - script
<SCRIPT></SCRIPT>
#T SELECT - selection list
<SELECT NAME=""><OPTION VALUE=""></OPTION></SELECT>
#T SMALL - smaller text
<SMALL></SMALL>
#T STRIKE - struck-out text
<STRIKE></STRIKE>
#T STRONG - strong emphasis
<STRONG></STRONG>
#T STYLE - style sheet
<STYLE></STYLE>
#T SUB - subscript
<SUB></SUB>
#T SUP - superscript
<SUP></SUP>
#T TABLE - table
<TABLE BORDER="1"><TR><TD></TD></TR></TABLE>
#T TD - table cell
<TD></TD>
#T TEXTAREA - multi-line text field
<TEXTAREA NAME="" ROWS="" COLS=""></TEXTAREA>
#T TH - table header cell
<TH></TH>
#T TITLE - document title
<TITLE></TITLE>
#T TR - table row
<TR><TD></TD></TR>
#T TT - teletype text
<TT></TT>
#T U - underlined text
<U></U>
#T UL - bulleted list
<UL><LI></LI></UL>
#T VAR - variable
<VAR></VAR>
#T XMP - example text (obsolete)
<XMP></XMP>
#T (end of list)
