'use strict';
// The elements of HTML 3.2 and HTML 4.01 (strict, transitional and frameset together) and a snippet
// for each. The element lists are the two document types' own; the descriptions are ours. A snippet
// leaves the values a page must supply empty and gives enumerated attributes their usual value.

// Element -> [our short description, snippet]. A snippet never holds "!" or "^": the help topic reader
// removes both from HTML bodies, which is also why there is no comment or DOCTYPE topic.
const ELEMENTS = {
    a: ['link or named anchor', '<A HREF=""></A>'],
    abbr: ['abbreviation', '<ABBR TITLE=""></ABBR>'],
    acronym: ['acronym', '<ACRONYM TITLE=""></ACRONYM>'],
    address: ['contact information of the author', '<ADDRESS></ADDRESS>'],
    applet: ['Java applet', '<APPLET CODE="" WIDTH="" HEIGHT=""></APPLET>'],
    area: ['clickable region of an image map', '<AREA SHAPE="RECT" COORDS="" HREF="" ALT="">'],
    b: ['bold text', '<B></B>'],
    base: ['base address for relative links', '<BASE HREF="">'],
    basefont: ['default font size of the page', '<BASEFONT SIZE="">'],
    bdo: ['text in a forced writing direction', '<BDO DIR="LTR"></BDO>'],
    big: ['larger text', '<BIG></BIG>'],
    blockquote: ['long quotation', '<BLOCKQUOTE></BLOCKQUOTE>'],
    body: ['content of the document', '<BODY></BODY>'],
    br: ['line break', '<BR>'],
    button: ['push button with content', '<BUTTON TYPE="SUBMIT" NAME="" VALUE=""></BUTTON>'],
    caption: ['table caption', '<CAPTION></CAPTION>'],
    center: ['centred block', '<CENTER></CENTER>'],
    cite: ['title of a cited work', '<CITE></CITE>'],
    code: ['computer code', '<CODE></CODE>'],
    col: ['attributes for table columns', '<COL SPAN="1" WIDTH="">'],
    colgroup: ['group of table columns', '<COLGROUP SPAN="1" WIDTH=""></COLGROUP>'],
    dd: ['description in a definition list', '<DD></DD>'],
    del: ['text removed in a revision', '<DEL DATETIME=""></DEL>'],
    dfn: ['term being defined', '<DFN></DFN>'],
    dir: ['directory list', '<DIR><LI></LI></DIR>'],
    div: ['generic block', '<DIV></DIV>'],
    dl: ['definition list', '<DL><DT></DT><DD></DD></DL>'],
    dt: ['term in a definition list', '<DT></DT>'],
    em: ['emphasis', '<EM></EM>'],
    fieldset: ['group of form controls', '<FIELDSET><LEGEND></LEGEND></FIELDSET>'],
    font: ['font size and colour', '<FONT SIZE="" COLOR=""></FONT>'],
    form: ['form sent to a server', '<FORM ACTION="" METHOD="POST"></FORM>'],
    frame: ['one frame of a frameset', '<FRAME SRC="" NAME="">'],
    frameset: ['window divided into frames', '<FRAMESET COLS=""><FRAME SRC="" NAME=""></FRAMESET>'],
    h1: ['heading, level 1', '<H1></H1>'],
    h2: ['heading, level 2', '<H2></H2>'],
    h3: ['heading, level 3', '<H3></H3>'],
    h4: ['heading, level 4', '<H4></H4>'],
    h5: ['heading, level 5', '<H5></H5>'],
    h6: ['heading, level 6', '<H6></H6>'],
    head: ['document head', '<HEAD><TITLE></TITLE></HEAD>'],
    hr: ['horizontal rule', '<HR>'],
    html: ['whole document', '<HTML><HEAD><TITLE></TITLE></HEAD><BODY></BODY></HTML>'],
    i: ['italic text', '<I></I>'],
    iframe: ['frame inside the text', '<IFRAME SRC="" WIDTH="" HEIGHT=""></IFRAME>'],
    img: ['image', '<IMG SRC="" ALT="" WIDTH="" HEIGHT="">'],
    input: ['form control', '<INPUT TYPE="TEXT" NAME="" VALUE="">'],
    ins: ['text added in a revision', '<INS DATETIME=""></INS>'],
    isindex: ['single-line search prompt', '<ISINDEX PROMPT="">'],
    kbd: ['text the user types', '<KBD></KBD>'],
    label: ['caption of a form control', '<LABEL FOR=""></LABEL>'],
    legend: ['caption of a fieldset', '<LEGEND></LEGEND>'],
    li: ['list item', '<LI></LI>'],
    link: ['related document', '<LINK REL="" HREF="">'],
    listing: ['preformatted listing (obsolete)', '<LISTING></LISTING>'],
    map: ['client-side image map', '<MAP NAME=""><AREA SHAPE="RECT" COORDS="" HREF="" ALT=""></MAP>'],
    menu: ['menu list', '<MENU><LI></LI></MENU>'],
    meta: ['information about the document', '<META NAME="" CONTENT="">'],
    noframes: ['content without frames', '<NOFRAMES></NOFRAMES>'],
    noscript: ['content without scripts', '<NOSCRIPT></NOSCRIPT>'],
    object: ['embedded object', '<OBJECT DATA="" TYPE="" WIDTH="" HEIGHT=""></OBJECT>'],
    ol: ['numbered list', '<OL><LI></LI></OL>'],
    optgroup: ['group of options', '<OPTGROUP LABEL=""></OPTGROUP>'],
    option: ['choice in a selection list', '<OPTION VALUE=""></OPTION>'],
    p: ['paragraph', '<P></P>'],
    param: ['value handed to an applet or object', '<PARAM NAME="" VALUE="">'],
    plaintext: ['rest of the file as plain text (obsolete)', '<PLAINTEXT>'],
    pre: ['preformatted text', '<PRE></PRE>'],
    q: ['short quotation', '<Q></Q>'],
    s: ['struck-out text', '<S></S>'],
    samp: ['sample output', '<SAMP></SAMP>'],
    script: ['script', '<SCRIPT></SCRIPT>'],
    select: ['selection list', '<SELECT NAME=""><OPTION VALUE=""></OPTION></SELECT>'],
    small: ['smaller text', '<SMALL></SMALL>'],
    span: ['generic inline text', '<SPAN></SPAN>'],
    strike: ['struck-out text', '<STRIKE></STRIKE>'],
    strong: ['strong emphasis', '<STRONG></STRONG>'],
    style: ['style sheet', '<STYLE></STYLE>'],
    sub: ['subscript', '<SUB></SUB>'],
    sup: ['superscript', '<SUP></SUP>'],
    table: ['table', '<TABLE BORDER="1"><TR><TD></TD></TR></TABLE>'],
    tbody: ['body rows of a table', '<TBODY><TR><TD></TD></TR></TBODY>'],
    td: ['table cell', '<TD></TD>'],
    textarea: ['multi-line text field', '<TEXTAREA NAME="" ROWS="" COLS=""></TEXTAREA>'],
    tfoot: ['footer rows of a table', '<TFOOT><TR><TD></TD></TR></TFOOT>'],
    th: ['table header cell', '<TH></TH>'],
    thead: ['header rows of a table', '<THEAD><TR><TH></TH></TR></THEAD>'],
    title: ['document title', '<TITLE></TITLE>'],
    tr: ['table row', '<TR><TD></TD></TR>'],
    tt: ['teletype text', '<TT></TT>'],
    u: ['underlined text', '<U></U>'],
    ul: ['bulleted list', '<UL><LI></LI></UL>'],
    var: ['variable', '<VAR></VAR>'],
    xmp: ['example text (obsolete)', '<XMP></XMP>'],
};

// Where HTML 4.01 asks for more than HTML 3.2 did, or offers a better-suited attribute.
const HTML401_SNIPPETS = {
    body: '<BODY></BODY>',
    font: '<FONT SIZE="" COLOR="" FACE=""></FONT>',
    link: '<LINK REL="stylesheet" TYPE="text/css" HREF="">',
    script: '<SCRIPT TYPE="text/javascript"></SCRIPT>',
    style: '<STYLE TYPE="text/css"></STYLE>',
    meta: '<META HTTP-EQUIV="Content-Type" CONTENT="text/html; charset=UTF-8">',
};
const HTML32_SNIPPETS = {
    body: '<BODY BGCOLOR="" TEXT=""></BODY>',
    div: '<DIV ALIGN="LEFT"></DIV>',
};

// The element types of the HTML 3.2 document type, with the three it keeps as deprecated.
const HTML32 = `
    a address applet area b base basefont big blockquote body br caption center cite code dd dfn dir div dl
    dt em font form h1 h2 h3 h4 h5 h6 head hr html i img input isindex kbd li link listing map menu meta ol
    option p param plaintext pre samp script select small strike strong style sub sup table td textarea th
    title tr tt u ul var xmp
`.split(/\s+/).filter(Boolean);

// The element types of HTML 4.01, all three document types.
const HTML401 = `
    a abbr acronym address applet area b base basefont bdo big blockquote body br button caption center cite
    code col colgroup dd del dfn dir div dl dt em fieldset font form frame frameset h1 h2 h3 h4 h5 h6 head hr
    html i iframe img input ins isindex kbd label legend li link map menu meta noframes noscript object ol
    optgroup option p param pre q s samp script select small span strike strong style sub sup table tbody td
    textarea tfoot th thead title tr tt u ul var
`.split(/\s+/).filter(Boolean);

// Inserting an HTML topic inserts its body, and the file's last topic never gets one: it says so.
const CLOSING = '(end of list)';

function topics(names, overrides) {
    return names.map((name) => {
        const [what, snippet] = ELEMENTS[name];
        return { title: `${name.toUpperCase()} - ${what}`, body: overrides[name] || snippet };
    });
}

// Refuses element names no data set knows and attributes an element never had.
function check(tagNames, attributes) {
    const problems = [];
    for (const name of new Set(HTML32.concat(HTML401))) {
        if (!ELEMENTS[name]) problems.push(`html: no snippet for ${name}`);
        if (!tagNames.includes(name)) problems.push(`html: ${name} is no known element`);
    }
    const snippets = Object.entries(ELEMENTS).map(([n, v]) => [n, v[1]])
        .concat(Object.entries(HTML401_SNIPPETS), Object.entries(HTML32_SNIPPETS));
    for (const [name, snippet] of snippets) {
        const allowed = new Set((attributes[name] || []).concat(attributes['*'] || []));
        const first = /^<(\w+)((?:\s+[\w-]+="[^"]*")*)>/.exec(snippet);
        if (!first || first[1].toLowerCase() !== name) {
            problems.push(`html: the snippet of ${name} does not start with its own tag`);
            continue;
        }
        for (const attr of first[2].matchAll(/([\w-]+)=/g)) {
            if (!allowed.has(attr[1].toLowerCase())) problems.push(`html: ${name} has no attribute ${attr[1]}`);
        }
    }
    return problems;
}

module.exports = {
    HTML32, HTML401, CLOSING, check,
    html32Topics: () => topics(HTML32, HTML32_SNIPPETS),
    html401Topics: () => topics(HTML401, HTML401_SNIPPETS),
};
