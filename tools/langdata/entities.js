'use strict';
// The character map: the named character entities of HTML 4 (names and code points from the public
// list) with a short description of each in our own words. Accented letters are described from their
// canonical decomposition; Greek letters from their entity names; everything else from the table below.

const ACCENTS = {
    '\u0300': 'grave accent', '\u0301': 'acute accent', '\u0302': 'circumflex', '\u0303': 'tilde',
    '\u0308': 'diaeresis', '\u030A': 'ring above', '\u030C': 'caron', '\u0327': 'cedilla',
};

const GREEK_SPECIAL = {
    sigmaf: 'Greek small final sigma', thetasym: 'Greek theta, symbol form', upsih: 'Greek upsilon with hook',
    piv: 'Greek pi, symbol form',
};

const WORDS = {
    // Markup characters and Latin-1 signs
    quot: 'double quotation mark', amp: 'ampersand', lt: 'less-than sign', gt: 'greater-than sign',
    nbsp: 'space that never breaks a line', iexcl: 'upside-down exclamation mark', cent: 'cent sign',
    pound: 'pound sterling sign', curren: 'generic currency sign', yen: 'yen sign', brvbar: 'broken vertical bar',
    sect: 'section sign', uml: 'diaeresis on its own', copy: 'copyright sign', ordf: 'ordinal indicator, feminine',
    laquo: 'left-pointing double angle quote', not: 'logical not sign', shy: 'optional hyphen (soft hyphen)',
    reg: 'registered trade mark sign', macr: 'macron on its own', deg: 'degree sign', plusmn: 'plus or minus',
    sup2: 'raised two (squared)', sup3: 'raised three (cubed)', acute: 'acute accent on its own',
    micro: 'micro sign', para: 'paragraph sign (pilcrow)', middot: 'middle dot', cedil: 'cedilla on its own',
    sup1: 'raised one', ordm: 'ordinal indicator, masculine', raquo: 'right-pointing double angle quote',
    frac14: 'fraction one quarter', frac12: 'fraction one half', frac34: 'fraction three quarters',
    iquest: 'upside-down question mark', times: 'multiplication sign', divide: 'division sign',
    // Letters without an accent to describe
    AElig: 'capital AE ligature', aelig: 'small ae ligature', ETH: 'capital eth', eth: 'small eth',
    Oslash: 'capital O with stroke', oslash: 'small o with stroke', THORN: 'capital thorn', thorn: 'small thorn',
    szlig: 'sharp s (German double s)', OElig: 'capital OE ligature', oelig: 'small oe ligature',
    fnof: 'function sign (f with hook)',
    // Spacing accents, spaces and invisible marks
    circ: 'circumflex on its own', tilde: 'small tilde on its own', ensp: 'space one en wide',
    emsp: 'space one em wide', thinsp: 'thin space', zwnj: 'invisible mark that keeps letters apart',
    zwj: 'invisible mark that joins letters', lrm: 'invisible left-to-right direction mark',
    rlm: 'invisible right-to-left direction mark',
    // Punctuation
    ndash: 'dash one en long', mdash: 'dash one em long', lsquo: 'opening single quote',
    rsquo: 'closing single quote or apostrophe', sbquo: 'low single quote', ldquo: 'opening double quote',
    rdquo: 'closing double quote', bdquo: 'low double quote', dagger: 'dagger (footnote mark)',
    Dagger: 'double dagger (footnote mark)', permil: 'per thousand sign', lsaquo: 'left-pointing single angle quote',
    rsaquo: 'right-pointing single angle quote', euro: 'euro sign', bull: 'round bullet',
    hellip: 'three dots (ellipsis)', prime: 'prime: minutes or feet', Prime: 'double prime: seconds or inches',
    oline: 'line above (overline)', frasl: 'slash for fractions',
    // Letter-like symbols
    weierp: 'script P (power set)', image: 'black-letter I (imaginary part)', real: 'black-letter R (real part)',
    trade: 'trade mark sign', alefsym: 'alef (first transfinite cardinal)',
    // Arrows
    larr: 'arrow pointing left', uarr: 'arrow pointing up', rarr: 'arrow pointing right', darr: 'arrow pointing down',
    harr: 'arrow pointing left and right', crarr: 'arrow down then left (carriage return)',
    lArr: 'double arrow pointing left', uArr: 'double arrow pointing up', rArr: 'double arrow pointing right (implies)',
    dArr: 'double arrow pointing down', hArr: 'double arrow left and right (if and only if)',
    // Mathematics
    forall: 'for all', part: 'partial derivative', exist: 'there exists', empty: 'empty set', nabla: 'nabla',
    isin: 'is an element of', notin: 'is not an element of', ni: 'has as an element', prod: 'product of a series',
    sum: 'sum of a series', minus: 'minus sign', lowast: 'asterisk operator', radic: 'square root', prop: 'proportional to',
    infin: 'infinity', ang: 'angle', and: 'logical and (wedge)', or: 'logical or (vee)', cap: 'intersection',
    cup: 'union', int: 'integral', there4: 'therefore', sim: 'similar to (tilde operator)', cong: 'congruent to',
    asymp: 'almost equal to', ne: 'not equal to', equiv: 'identical to', le: 'less than or equal to',
    ge: 'greater than or equal to', sub: 'proper subset of', sup: 'proper superset of', nsub: 'not a subset of',
    sube: 'subset of or equal to', supe: 'superset of or equal to', oplus: 'plus in a circle (direct sum)',
    otimes: 'times in a circle (tensor product)', perp: 'perpendicular to', sdot: 'dot operator',
    lceil: 'left ceiling bracket', rceil: 'right ceiling bracket', lfloor: 'left floor bracket',
    rfloor: 'right floor bracket', lang: 'left angle bracket', rang: 'right angle bracket',
    // Shapes
    loz: 'lozenge (diamond outline)', spades: 'spades, black', clubs: 'clubs, black', hearts: 'hearts, black',
    diams: 'diamonds, black',
};

function describe(name, character) {
    if (WORDS[name]) return WORDS[name];
    if (GREEK_SPECIAL[name]) return GREEK_SPECIAL[name];
    const cp = character.codePointAt(0);
    if (cp >= 0x391 && cp <= 0x3C9) {
        const capital = name[0] === name[0].toUpperCase();
        return `Greek ${capital ? 'capital' : 'small'} ${name.toLowerCase()}`;
    }
    const [base, ...marks] = character.normalize('NFD');
    if (marks.length === 1 && ACCENTS[marks[0]] && /[A-Za-z]/.test(base)) {
        const capital = base === base.toUpperCase();
        return `${capital ? 'capital' : 'small'} ${base} with ${ACCENTS[marks[0]]}`;
    }
    return null;
}

// "code;character;description" per entity, in code-point order. The map splits at every ";", so the
// code is the entity reference without its closing ";".
function characterMap(entities) {
    const problems = [];
    const entries = Object.entries(entities)
        .map(([name, character]) => ({ name, character }))
        .sort((a, b) => a.character.codePointAt(0) - b.character.codePointAt(0));
    const values = [];
    for (const { name, character } of entries) {
        const description = describe(name, character);
        if (!description) {
            problems.push(`mapahtml: no description for &${name};`);
            continue;
        }
        values.push(`&${name};${character};${description}`);
    }
    return { values, problems };
}

module.exports = { characterMap };
