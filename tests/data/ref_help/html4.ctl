#TITLE Html 4.0
#T I - italic
<I></I>
#T A - link
  <A HREF=
></A>
#T (end of list)
