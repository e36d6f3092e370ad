#TITLE Html 4.0
#T A - link or named anchor
<A HREF=""></A>
#T ABBR - abbreviation
<ABBR TITLE=""></ABBR>
#T ACRONYM - acronym
<ACRONYM TITLE=""></ACRONYM>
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
#T BDO - text in a forced writing direction
<BDO DIR="LTR"></BDO>
#T BIG - larger text
<BIG></BIG>
#T BLOCKQUOTE - long quotation
<BLOCKQUOTE></BLOCKQUOTE>
#T BODY - content of the document
<BODY></BODY>
#T BR - line break
<BR>
#T BUTTON - push button with content
<BUTTON TYPE="SUBMIT" NAME="" VALUE=""></BUTTON>
#T CAPTION - table caption
<CAPTION></CAPTION>
#T CENTER - centred block
<CENTER></CENTER>
#T CITE - title of a cited work
<CITE></CITE>
#T CODE - computer code
<CODE></CODE>
#T COL - attributes for table columns
<COL SPAN="1" WIDTH="">
#T COLGROUP - group of table columns
<COLGROUP SPAN="1" WIDTH=""></COLGROUP>
#T DD - description in a definition list
<DD></DD>
#T DEL - text removed in a revision
<DEL DATETIME=""></DEL>
#T DFN - term being defined
<DFN></DFN>
#T DIR - directory list
<DIR><LI></LI></DIR>
#T DIV - generic block
<DIV></DIV>
#T DL - definition list
<DL><DT></DT><DD></DD></DL>
#T DT - term in a definition list
<DT></DT>
#T EM - emphasis
<EM></EM>
#T FIELDSET - group of form controls
<FIELDSET><LEGEND></LEGEND></FIELDSET>
#T FONT - font size and colour
<FONT SIZE="" COLOR="" FACE=""></FONT>
#T FORM - form sent to a server
<FORM ACTION="" METHOD="POST"></FORM>
#T FRAME - one frame of a frameset
<FRAME SRC="" NAME="">
#T FRAMESET - window divided into frames
<FRAMESET COLS=""><FRAME SRC="" NAME=""></FRAMESET>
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
#T IFRAME - frame inside the text
<IFRAME SRC="" WIDTH="" HEIGHT=""></IFRAME>
#T IMG - image
<IMG SRC="" ALT="" WIDTH="" HEIGHT="">
#T INPUT - form control
<INPUT TYPE="TEXT" NAME="" VALUE="">
#T INS - text added in a revision
<INS DATETIME=""></INS>
#T ISINDEX - single-line search prompt
<ISINDEX PROMPT="">
#T KBD - text the user types
<KBD></KBD>
#T LABEL - caption of a form control
<LABEL FOR=""></LABEL>
#T LEGEND - caption of a fieldset
<LEGEND></LEGEND>
#T LI - list item
<LI></LI>
#T LINK - related document
<LINK REL="stylesheet" TYPE="text/css" HREF="">
#T MAP - client-side image map
<MAP NAME=""><AREA SHAPE="RECT" COORDS="" HREF="" ALT=""></MAP>
#T MENU - menu list
<MENU><LI></LI></MENU>
#T META - information about the document
<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">
#T NOFRAMES - content without frames
<NOFRAMES></NOFRAMES>
#T NOSCRIPT - content without scripts
<NOSCRIPT></NOSCRIPT>
#T OBJECT - embedded object
<OBJECT DATA="" TYPE="" WIDTH="" HEIGHT=""></OBJECT>
#T OL - numbered list
<OL><LI></LI></OL>
#T OPTGROUP - group of options
<OPTGROUP LABEL=""></OPTGROUP>
#T OPTION - choice in a selection list
<OPTION VALUE=""></OPTION>
#T P - paragraph
<P></P>
#T PARAM - value handed to an applet or object
<PARAM NAME="" VALUE="">
#T PRE - preformatted text
<PRE></PRE>
#T Q - short quotation
<Q></Q>
#T S - struck-out text
<S></S>
#T SAMP - sample output
<SAMP></SAMP>
#T SCRIPT - script
<SCRIPT TYPE="text/javascript"></SCRIPT>
#T SELECT - selection list
<SELECT NAME=""><OPTION VALUE=""></OPTION></SELECT>
#T SMALL - smaller text
<SMALL></SMALL>
#T SPAN - generic inline text
<SPAN></SPAN>
#T STRIKE - struck-out text
<STRIKE></STRIKE>
#T STRONG - strong emphasis
<STRONG></STRONG>
#T STYLE - style sheet
<STYLE TYPE="text/css"></STYLE>
#T SUB - subscript
<SUB></SUB>
#T SUP - superscript
<SUP></SUP>
#T TABLE - table
<TABLE BORDER="1"><TR><TD></TD></TR></TABLE>
#T TBODY - body rows of a table
<TBODY><TR><TD></TD></TR></TBODY>
#T TD - table cell
<TD></TD>
#T TEXTAREA - multi-line text field
<TEXTAREA NAME="" ROWS="" COLS=""></TEXTAREA>
#T TFOOT - footer rows of a table
<TFOOT><TR><TD></TD></TR></TFOOT>
#T TH - table header cell
<TH></TH>
#T THEAD - header rows of a table
<THEAD><TR><TH></TH></TR></THEAD>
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
#T (end of list)
