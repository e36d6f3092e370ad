#!/usr/bin/python3
"""Writes the five help topic files of the program folder: ansi.ctl, html.ctl, html4.ctl, css.ctl, css2.ctl.

A file is a "#TITLE" header line, then per topic a "#T title" line and one body line, CRLF throughout.
The reader never reads the body of a file's last topic line, so every file ends with one extra topic
chosen so that its empty body costs nothing. Standard library only:

    /usr/bin/python3 tools/make_help_topics.py
"""

import pathlib
import sys

DATA = pathlib.Path(__file__).resolve().parent.parent / "data"


def ansi_topics():
    """Every printable character of the Windows-1252 code page, titled with the character and its code."""
    topics = []
    for code in range(33, 256):
        if code == 127:
            continue
        try:
            character = bytes([code]).decode("cp1252")
        except UnicodeDecodeError:  # the five unassigned codes of the 0x80 row
            continue
        topics.append((f"{character} {code}", character))
    return topics


# The blank is the natural last ANSI entry: its body would be trimmed to nothing in any position.
ANSI_CLOSING = " 32"

# Tag name -> snippet; the caret lands just after the snippet's first ">".
HTML32_TOPICS = [
    ("A", '<A HREF=""></A>'),
    ("ADDRESS", "<ADDRESS></ADDRESS>"),
    ("B", "<B></B>"),
    ("BIG", "<BIG></BIG>"),
    ("BLOCKQUOTE", "<BLOCKQUOTE></BLOCKQUOTE>"),
    ("BODY", '<BODY BGCOLOR="#FFFFFF" TEXT="#000000"></BODY>'),
    ("BR", "<BR>"),
    ("CAPTION", "<CAPTION></CAPTION>"),
    ("CENTER", "<CENTER></CENTER>"),
    ("CODE", "<CODE></CODE>"),
    ("DIV", '<DIV ALIGN="LEFT"></DIV>'),
    ("DL", "<DL><DT><DD></DL>"),
    ("EM", "<EM></EM>"),
    ("FONT", '<FONT SIZE="3" COLOR=""></FONT>'),
    ("FORM", '<FORM ACTION="" METHOD="POST"></FORM>'),
    ("H1", "<H1></H1>"),
    ("H2", "<H2></H2>"),
    ("H3", "<H3></H3>"),
    ("HR", "<HR>"),
    ("I", "<I></I>"),
    ("IMG", '<IMG SRC="" ALT="" WIDTH="" HEIGHT="">'),
    ("INPUT", '<INPUT TYPE="TEXT" NAME="" VALUE="">'),
    ("LI", "<LI>"),
    ("MAP", '<MAP NAME=""><AREA SHAPE="RECT" COORDS="" HREF=""></MAP>'),
    ("OL", "<OL><LI></OL>"),
    ("OPTION", '<OPTION VALUE="">'),
    ("P", "<P></P>"),
    ("PRE", "<PRE></PRE>"),
    ("SELECT", '<SELECT NAME=""><OPTION VALUE=""></SELECT>'),
    ("STRONG", "<STRONG></STRONG>"),
    ("SUB", "<SUB></SUB>"),
    ("SUP", "<SUP></SUP>"),
    ("TABLE", '<TABLE BORDER="1"></TABLE>'),
    ("TD", "<TD></TD>"),
    ("TEXTAREA", '<TEXTAREA NAME="" ROWS="4" COLS="40"></TEXTAREA>'),
    ("TH", "<TH></TH>"),
    ("TITLE", "<TITLE></TITLE>"),
    ("TR", "<TR></TR>"),
    ("TT", "<TT></TT>"),
    ("U", "<U></U>"),
    ("UL", "<UL><LI></UL>"),
]

HTML401_TOPICS = [
    ("A", '<A HREF="" TITLE=""></A>'),
    ("ABBR", '<ABBR TITLE=""></ABBR>'),
    ("ACRONYM", '<ACRONYM TITLE=""></ACRONYM>'),
    ("B", "<B></B>"),
    ("BUTTON", '<BUTTON TYPE="BUTTON" NAME=""></BUTTON>'),
    ("COLGROUP", '<COLGROUP SPAN="1"></COLGROUP>'),
    ("DEL", '<DEL DATETIME=""></DEL>'),
    ("DIV", '<DIV CLASS=""></DIV>'),
    ("FIELDSET", "<FIELDSET><LEGEND></LEGEND></FIELDSET>"),
    ("I", "<I></I>"),
    ("IFRAME", '<IFRAME SRC="" WIDTH="" HEIGHT=""></IFRAME>'),
    ("INS", '<INS DATETIME=""></INS>'),
    ("LABEL", '<LABEL FOR=""></LABEL>'),
    ("LINK", '<LINK REL="stylesheet" TYPE="text/css" HREF="">'),
    ("META", '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">'),
    ("NOSCRIPT", "<NOSCRIPT></NOSCRIPT>"),
    ("OBJECT", '<OBJECT DATA="" TYPE=""></OBJECT>'),
    ("OPTGROUP", '<OPTGROUP LABEL=""></OPTGROUP>'),
    ("Q", "<Q></Q>"),
    ("SCRIPT", '<SCRIPT TYPE="text/javascript"></SCRIPT>'),
    ("SPAN", '<SPAN CLASS=""></SPAN>'),
    ("STYLE", '<STYLE TYPE="text/css"></STYLE>'),
    ("TBODY", "<TBODY></TBODY>"),
    ("TFOOT", "<TFOOT></TFOOT>"),
    ("THEAD", "<THEAD></THEAD>"),
]

# Inserting an HTML topic inserts its body, so the closing entry says plainly that it holds none.
HTML_CLOSING = "(end of list)"

# Property name -> what it does and the values it takes. Inserting a CSS topic inserts its title only,
# so the closing entry of each file is simply one more property.
CSS1_TOPICS = [
    ("background", "Shorthand for the background properties. Values: colour, image, repeat, attachment, position"),
    ("background-attachment", "Whether a background image scrolls with the content. Values: scroll | fixed"),
    ("background-color", "Colour painted behind content and padding. Values: <color> | transparent"),
    ("background-image", "Picture painted behind content and padding. Values: url(...) | none"),
    ("background-position", "Where the background image starts. Values: <percentage> | <length> | top | center | bottom | left | right"),
    ("background-repeat", "How the background image tiles. Values: repeat | repeat-x | repeat-y | no-repeat"),
    ("border", "Shorthand for the width, style and colour of all four borders. Values: <width> <style> <color>"),
    ("border-color", "Colour of the borders. Values: one to four <color> values"),
    ("border-style", "Line drawn for the borders. Values: none | dotted | dashed | solid | double | groove | ridge | inset | outset"),
    ("border-width", "Thickness of the borders. Values: thin | medium | thick | <length>"),
    ("clear", "Sides on which no floating element may stand beside this one. Values: none | left | right | both"),
    ("color", "Colour of the text. Values: <color>"),
    ("display", "How the element takes part in layout. Values: block | inline | list-item | none"),
    ("float", "Moves the element to one side and lets text flow around it. Values: left | right | none"),
    ("font", "Shorthand for style, variant, weight, size, line height and family. Values: [style variant weight] size[/line-height] family"),
    ("font-family", "Typefaces to try, in order of preference. Values: <family-name> | serif | sans-serif | cursive | fantasy | monospace"),
    ("font-size", "Size of the text. Values: xx-small ... xx-large | larger | smaller | <length> | <percentage>"),
    ("font-style", "Slant of the text. Values: normal | italic | oblique"),
    ("font-variant", "Small capitals or not. Values: normal | small-caps"),
    ("font-weight", "Darkness of the text. Values: normal | bold | bolder | lighter | 100 ... 900"),
    ("height", "Height of the element's box. Values: <length> | auto"),
    ("letter-spacing", "Extra room between characters. Values: normal | <length>"),
    ("line-height", "Distance between the baselines of lines. Values: normal | <number> | <length> | <percentage>"),
    ("list-style-type", "Marker drawn before list items. Values: disc | circle | square | decimal | lower-roman | upper-roman | lower-alpha | upper-alpha | none"),
    ("margin", "Room outside the border, one to four sides. Values: <length> | <percentage> | auto"),
    ("padding", "Room between the content and the border, one to four sides. Values: <length> | <percentage>"),
    ("text-align", "Horizontal alignment of the lines. Values: left | right | center | justify"),
    ("text-decoration", "Lines drawn with the text. Values: none | underline | overline | line-through | blink"),
    ("text-indent", "Indent of the first line. Values: <length> | <percentage>"),
    ("text-transform", "Changes the letter case of the text. Values: capitalize | uppercase | lowercase | none"),
    ("vertical-align", "Vertical position of an inline element. Values: baseline | sub | super | top | text-top | middle | bottom | text-bottom | <percentage>"),
    ("white-space", "How blanks and line breaks in the source are kept. Values: normal | pre | nowrap"),
    ("width", "Width of the element's box. Values: <length> | <percentage> | auto"),
]
CSS1_CLOSING = "word-spacing"

CSS2_TOPICS = [
    ("border-collapse", "Whether table cells share their borders. Values: collapse | separate | inherit"),
    ("border-spacing", "Distance between the borders of separate cells. Values: <length> [<length>] | inherit"),
    ("bottom", "Offset of a positioned box from the bottom of its container. Values: <length> | <percentage> | auto | inherit"),
    ("caption-side", "Where a table caption goes. Values: top | bottom | left | right | inherit"),
    ("clip", "Visible part of an absolutely positioned box. Values: rect(top, right, bottom, left) | auto | inherit"),
    ("content", "Generated text for :before and :after. Values: <string> | url(...) | counter(...) | attr(...) | open-quote | close-quote"),
    ("counter-increment", "Counters to raise at this element. Values: <identifier> [<integer>] | none | inherit"),
    ("counter-reset", "Counters to set back at this element. Values: <identifier> [<integer>] | none | inherit"),
    ("cursor", "Mouse pointer over the element. Values: auto | default | pointer | crosshair | move | text | wait | help | url(...)"),
    ("direction", "Writing direction of the text. Values: ltr | rtl | inherit"),
    ("empty-cells", "Whether borders and backgrounds of empty cells are drawn. Values: show | hide | inherit"),
    ("left", "Offset of a positioned box from the left of its container. Values: <length> | <percentage> | auto | inherit"),
    ("max-height", "Largest height the box may take. Values: <length> | <percentage> | none | inherit"),
    ("max-width", "Largest width the box may take. Values: <length> | <percentage> | none | inherit"),
    ("min-height", "Smallest height the box may take. Values: <length> | <percentage> | inherit"),
    ("min-width", "Smallest width the box may take. Values: <length> | <percentage> | inherit"),
    ("outline", "Line drawn around the box without taking room. Values: <color> <style> <width> | inherit"),
    ("overflow", "What happens to content too big for the box. Values: visible | hidden | scroll | auto | inherit"),
    ("page-break-after", "Page break after the element when printed. Values: auto | always | avoid | left | right | inherit"),
    ("page-break-before", "Page break before the element when printed. Values: auto | always | avoid | left | right | inherit"),
    ("position", "How the box is placed. Values: static | relative | absolute | fixed | inherit"),
    ("quotes", "Quotation marks used by open-quote and close-quote. Values: <string> <string> ... | none | inherit"),
    ("right", "Offset of a positioned box from the right of its container. Values: <length> | <percentage> | auto | inherit"),
    ("table-layout", "How column widths of a table are worked out. Values: auto | fixed | inherit"),
    ("top", "Offset of a positioned box from the top of its container. Values: <length> | <percentage> | auto | inherit"),
    ("visibility", "Whether the box is drawn; a hidden box still takes its room. Values: visible | hidden | collapse | inherit"),
    ("z-index", "Stacking order of positioned boxes. Values: auto | <integer> | inherit"),
]
CSS2_CLOSING = "unicode-bidi"

FILES = [
    # file, header, topics, closing title, whether the reader strips "!" and "^" from bodies
    ("ansi.ctl", "Ansi Characters", ansi_topics(), ANSI_CLOSING, False),
    ("html.ctl", "Html 3.2", HTML32_TOPICS, HTML_CLOSING, True),
    ("html4.ctl", "Html 4.0", HTML401_TOPICS, HTML_CLOSING, True),
    ("css.ctl", "Cascade Sheets Style 1", CSS1_TOPICS, CSS1_CLOSING, True),
    ("css2.ctl", "Cascade Sheets Style 2", CSS2_TOPICS, CSS2_CLOSING, True),
]


def check(name, topics, closing, strips_marks):
    """Refuses topics the reader would change or split; it reads each body back as one trimmed line."""
    problems = []
    for title, body in topics + [(closing, "")]:
        where = f"{name} {title!r}"
        if "\t" in title or "#TITLE" in title or "\r" in title or "\n" in title:
            problems.append(f"{where}: title holds a tab, a line break or #TITLE")
        if title != closing and title != title.strip(" "):
            problems.append(f"{where}: title padded with blanks")
        if title == closing:
            continue
        if not body or body != body.strip(" ") or "\t" in body or "\r" in body or "\n" in body:
            problems.append(f"{where}: body empty, padded or not one line")
        if body.startswith("#T") or "#TITLE" in body:
            problems.append(f"{where}: body would open a topic or be skipped")
        if strips_marks and ("!" in body or "^" in body):
            problems.append(f"{where}: body holds '!' or '^', which the reader removes")
    return problems


def render(header, topics, closing):
    lines = [f"#TITLE {header}"]
    for title, body in topics:
        lines += [f"#T {title}", body]
    lines.append(f"#T {closing}")
    return "\r\n".join(lines) + "\r\n"


def main():
    problems = []
    for name, _header, topics, closing, strips_marks in FILES:
        problems += check(name, topics, closing, strips_marks)
    if problems:
        sys.exit("\n".join(problems))
    for name, header, topics, closing, _strips_marks in FILES:
        (DATA / name).write_bytes(render(header, topics, closing).encode("utf-8"))
        print(f"{name}: {len(topics) + 1} topics ({len(topics)} with a body)")


if __name__ == "__main__":
    main()
