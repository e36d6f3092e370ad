'use strict';
// Every property of CSS level 1 and of CSS 2.1 with what it does, in our words, and the values it takes
// (the value lists follow each level's own property definitions). Both sets are small and closed, so
// they are kept here; the generator only checks the names against a public property list.

const SIDES = ['top', 'right', 'bottom', 'left'];

// prop-top, prop-right, ... from one description with "{side}" in it.
function perSide(pattern, description, values) {
    return SIDES.map((side) => [pattern.replace('{side}', side), description.replace('{side}', side), values]);
}

const LENGTH_PCT = '<length> | <percentage>';
const CSS1_COLOR = '<color>';
const CSS1_BORDER_STYLE = 'none | dotted | dashed | solid | double | groove | ridge | inset | outset';
const BORDER_WIDTH = 'thin | medium | thick | <length>';

const CSS1 = [
    ['background', 'Sets all background properties at once', 'color || image || repeat || attachment || position'],
    ['background-attachment', 'Whether the background image scrolls with the content or stays put', 'scroll | fixed'],
    ['background-color', 'Colour painted behind the content and padding', `${CSS1_COLOR} | transparent`],
    ['background-image', 'Picture painted behind the content and padding', 'url(...) | none'],
    ['background-position', 'Where the background image starts',
        '[<percentage> | <length>]{1,2} | [top | center | bottom] || [left | center | right]'],
    ['background-repeat', 'How the background image tiles', 'repeat | repeat-x | repeat-y | no-repeat'],
    ['border', 'Width, style and colour of all four borders at once', 'width || style || color'],
    ...perSide('border-{side}', 'Width, style and colour of the {side} border at once', 'width || style || color'),
    ['border-color', 'Colour of the borders, one to four sides', `${CSS1_COLOR}{1,4}`],
    ['border-style', 'Line drawn for the borders, one to four sides', `[${CSS1_BORDER_STYLE}]{1,4}`],
    ...perSide('border-{side}-width', 'Thickness of the {side} border', BORDER_WIDTH),
    ['border-width', 'Thickness of the borders, one to four sides', `[${BORDER_WIDTH}]{1,4}`],
    ['clear', 'Sides on which no floating box may stand beside this one', 'none | left | right | both'],
    ['color', 'Colour of the text', CSS1_COLOR],
    ['display', 'How the element takes part in the layout', 'block | inline | list-item | none'],
    ['float', 'Moves the box to one side and lets the text flow around it', 'left | right | none'],
    ['font', 'Style, variant, weight, size, line height and family at once',
        '[style || variant || weight]? size [/ line-height]? family'],
    ['font-family', 'Typefaces to try, in order of preference',
        '[<family-name> | serif | sans-serif | cursive | fantasy | monospace], ...'],
    ['font-size', 'Size of the letters',
        'xx-small | x-small | small | medium | large | x-large | xx-large | larger | smaller | <length> | <percentage>'],
    ['font-style', 'Upright or slanted letters', 'normal | italic | oblique'],
    ['font-variant', 'Small capitals or ordinary lower case', 'normal | small-caps'],
    ['font-weight', 'How dark the letters are', 'normal | bold | bolder | lighter | 100 | 200 | ... | 900'],
    ['height', 'Height of the box', '<length> | auto'],
    ['letter-spacing', 'Extra room between the characters', 'normal | <length>'],
    ['line-height', 'Distance between the baselines of lines', 'normal | <number> | <length> | <percentage>'],
    ['list-style', 'Marker type, position and image of list items at once', 'type || position || image'],
    ['list-style-image', 'Picture used as the list item marker', 'url(...) | none'],
    ['list-style-position', 'Whether the marker stands inside or outside the item box', 'inside | outside'],
    ['list-style-type', 'Marker drawn before list items',
        'disc | circle | square | decimal | lower-roman | upper-roman | lower-alpha | upper-alpha | none'],
    ['margin', 'Room outside the border, one to four sides', `[${LENGTH_PCT} | auto]{1,4}`],
    ...perSide('margin-{side}', 'Room outside the {side} border', `${LENGTH_PCT} | auto`),
    ['padding', 'Room between the content and the border, one to four sides', `[${LENGTH_PCT}]{1,4}`],
    ...perSide('padding-{side}', 'Room between the content and the {side} border', LENGTH_PCT),
    ['text-align', 'How the lines of a block line up', 'left | right | center | justify'],
    ['text-decoration', 'Lines drawn with the text', 'none | [underline || overline || line-through || blink]'],
    ['text-indent', 'Indent of the first line of a block', LENGTH_PCT],
    ['text-transform', 'Changes the letter case of the text', 'capitalize | uppercase | lowercase | none'],
    ['vertical-align', 'Vertical position of an inline box on its line',
        'baseline | sub | super | top | text-top | middle | bottom | text-bottom | <percentage>'],
    ['white-space', 'Whether blanks and line breaks of the source are kept', 'normal | pre | nowrap'],
    ['width', 'Width of the box', `${LENGTH_PCT} | auto`],
    ['word-spacing', 'Extra room between words', 'normal | <length>'],
];

const BORDER_STYLE = 'none | hidden | dotted | dashed | solid | double | groove | ridge | inset | outset';
const OFFSET = `${LENGTH_PCT} | auto`;

const CSS21 = [
    ['azimuth', 'Speech: direction the voice seems to come from',
        '<angle> | [left-side | far-left | left | center-left | center | center-right | right | far-right | right-side] || behind | leftwards | rightwards'],
    ['background', 'Sets all background properties at once', 'color || image || repeat || attachment || position'],
    ['background-attachment', 'Whether the background image scrolls with the content or stays put', 'scroll | fixed'],
    ['background-color', 'Colour painted behind the content and padding', '<color> | transparent'],
    ['background-image', 'Picture painted behind the content and padding', 'url(...) | none'],
    ['background-position', 'Where the background image starts',
        '[<percentage> | <length> | left | center | right] [<percentage> | <length> | top | center | bottom]?'],
    ['background-repeat', 'How the background image tiles', 'repeat | repeat-x | repeat-y | no-repeat'],
    ['border', 'Width, style and colour of all four borders at once', 'width || style || color'],
    ...perSide('border-{side}', 'Width, style and colour of the {side} border at once', 'width || style || color'),
    ...perSide('border-{side}-color', 'Colour of the {side} border', '<color> | transparent'),
    ...perSide('border-{side}-style', 'Line drawn for the {side} border', BORDER_STYLE),
    ...perSide('border-{side}-width', 'Thickness of the {side} border', BORDER_WIDTH),
    ['border-collapse', 'Whether neighbouring table cells share one border', 'collapse | separate'],
    ['border-color', 'Colour of the borders, one to four sides', '[<color> | transparent]{1,4}'],
    ['border-spacing', 'Room between the borders of separate cells', '<length> <length>?'],
    ['border-style', 'Line drawn for the borders, one to four sides', `[${BORDER_STYLE}]{1,4}`],
    ['border-width', 'Thickness of the borders, one to four sides', `[${BORDER_WIDTH}]{1,4}`],
    ['bottom', 'Distance of a positioned box from the bottom of its container', OFFSET],
    ['caption-side', 'Whether a table caption goes above or below the table', 'top | bottom'],
    ['clear', 'Sides on which no floating box may stand beside this one', 'none | left | right | both'],
    ['clip', 'Visible part of an absolutely positioned box', 'rect(top, right, bottom, left) | auto'],
    ['color', 'Colour of the text', '<color>'],
    ['content', 'Text or image generated by :before and :after',
        'normal | none | [<string> | url(...) | counter(...) | attr(name) | open-quote | close-quote | no-open-quote | no-close-quote]+'],
    ['counter-increment', 'Counters to step up at this element', '[<identifier> <integer>?]+ | none'],
    ['counter-reset', 'Counters to set back at this element', '[<identifier> <integer>?]+ | none'],
    ['cue', 'Speech: sounds played before and after the element', 'cue-before || cue-after'],
    ['cue-after', 'Speech: sound played after the element', 'url(...) | none'],
    ['cue-before', 'Speech: sound played before the element', 'url(...) | none'],
    ['cursor', 'Mouse pointer shown over the box',
        '[url(...),]* [auto | crosshair | default | pointer | move | e-resize | ne-resize | nw-resize | n-resize | se-resize | sw-resize | s-resize | w-resize | text | wait | help | progress]'],
    ['direction', 'Writing direction of the text', 'ltr | rtl'],
    ['display', 'How the element takes part in the layout',
        'inline | block | list-item | inline-block | table | inline-table | table-row-group | table-header-group | table-footer-group | table-row | table-column-group | table-column | table-cell | table-caption | none'],
    ['elevation', 'Speech: height the voice seems to come from', '<angle> | below | level | above | higher | lower'],
    ['empty-cells', 'Whether borders and background of empty cells are drawn', 'show | hide'],
    ['float', 'Moves the box to one side and lets the text flow around it', 'left | right | none'],
    ['font', 'Style, variant, weight, size, line height and family at once, or a system font',
        '[style || variant || weight]? size [/ line-height]? family | caption | icon | menu | message-box | small-caption | status-bar'],
    ['font-family', 'Typefaces to try, in order of preference',
        '[<family-name> | serif | sans-serif | cursive | fantasy | monospace], ...'],
    ['font-size', 'Size of the letters',
        'xx-small | x-small | small | medium | large | x-large | xx-large | larger | smaller | <length> | <percentage>'],
    ['font-style', 'Upright or slanted letters', 'normal | italic | oblique'],
    ['font-variant', 'Small capitals or ordinary lower case', 'normal | small-caps'],
    ['font-weight', 'How dark the letters are', 'normal | bold | bolder | lighter | 100 | 200 | ... | 900'],
    ['height', 'Height of the content box', OFFSET],
    ['left', 'Distance of a positioned box from the left of its container', OFFSET],
    ['letter-spacing', 'Extra room between the characters', 'normal | <length>'],
    ['line-height', 'Distance between the baselines of lines', 'normal | <number> | <length> | <percentage>'],
    ['list-style', 'Marker type, position and image of list items at once', 'type || position || image'],
    ['list-style-image', 'Picture used as the list item marker', 'url(...) | none'],
    ['list-style-position', 'Whether the marker stands inside or outside the item box', 'inside | outside'],
    ['list-style-type', 'Marker drawn before list items',
        'disc | circle | square | decimal | decimal-leading-zero | lower-roman | upper-roman | lower-greek | lower-latin | upper-latin | armenian | georgian | lower-alpha | upper-alpha | none'],
    ['margin', 'Room outside the border, one to four sides', `[${LENGTH_PCT} | auto]{1,4}`],
    ...perSide('margin-{side}', 'Room outside the {side} border', `${LENGTH_PCT} | auto`),
    ['max-height', 'Largest height the box may take', `${LENGTH_PCT} | none`],
    ['max-width', 'Largest width the box may take', `${LENGTH_PCT} | none`],
    ['min-height', 'Smallest height the box may take', LENGTH_PCT],
    ['min-width', 'Smallest width the box may take', LENGTH_PCT],
    ['orphans', 'Fewest lines of a paragraph left at the bottom of a page', '<integer>'],
    ['outline', 'Line drawn around the box without taking room, all at once', 'color || style || width'],
    ['outline-color', 'Colour of the outline', '<color> | invert'],
    ['outline-style', 'Line drawn for the outline', 'none | dotted | dashed | solid | double | groove | ridge | inset | outset'],
    ['outline-width', 'Thickness of the outline', BORDER_WIDTH],
    ['overflow', 'What happens to content too big for its box', 'visible | hidden | scroll | auto'],
    ['padding', 'Room between the content and the border, one to four sides', `[${LENGTH_PCT}]{1,4}`],
    ...perSide('padding-{side}', 'Room between the content and the {side} border', LENGTH_PCT),
    ['page-break-after', 'Page break after the element when printed', 'auto | always | avoid | left | right'],
    ['page-break-before', 'Page break before the element when printed', 'auto | always | avoid | left | right'],
    ['page-break-inside', 'Whether a page break may fall inside the element', 'avoid | auto'],
    ['pause', 'Speech: silence before and after the element', '[<time> | <percentage>]{1,2}'],
    ['pause-after', 'Speech: silence after the element', '<time> | <percentage>'],
    ['pause-before', 'Speech: silence before the element', '<time> | <percentage>'],
    ['pitch', 'Speech: average pitch of the voice', '<frequency> | x-low | low | medium | high | x-high'],
    ['pitch-range', 'Speech: how much the pitch varies', '<number>'],
    ['play-during', 'Speech: background sound while the element is spoken', 'url(...) [mix || repeat]? | auto | none'],
    ['position', 'How the box is placed', 'static | relative | absolute | fixed'],
    ['quotes', 'Quotation marks used by open-quote and close-quote', '[<string> <string>]+ | none'],
    ['richness', 'Speech: how full the voice sounds', '<number>'],
    ['right', 'Distance of a positioned box from the right of its container', OFFSET],
    ['speak', 'Speech: whether the text is spoken, and how', 'normal | none | spell-out'],
    ['speak-header', 'Speech: whether table headers are spoken before every cell', 'once | always'],
    ['speak-numeral', 'Speech: numbers read digit by digit or as a whole', 'digits | continuous'],
    ['speak-punctuation', 'Speech: whether punctuation is read aloud', 'code | none'],
    ['speech-rate', 'Speech: speaking speed', '<number> | x-slow | slow | medium | fast | x-fast | faster | slower'],
    ['stress', 'Speech: how strongly stressed syllables stand out', '<number>'],
    ['table-layout', 'How the column widths of a table are worked out', 'auto | fixed'],
    ['text-align', 'How the lines of a block line up', 'left | right | center | justify'],
    ['text-decoration', 'Lines drawn with the text', 'none | [underline || overline || line-through || blink]'],
    ['text-indent', 'Indent of the first line of a block', LENGTH_PCT],
    ['text-transform', 'Changes the letter case of the text', 'capitalize | uppercase | lowercase | none'],
    ['top', 'Distance of a positioned box from the top of its container', OFFSET],
    ['unicode-bidi', 'How text of mixed writing directions is ordered', 'normal | embed | bidi-override'],
    ['vertical-align', 'Vertical position of an inline box on its line, or of cell content',
        'baseline | sub | super | top | text-top | middle | bottom | text-bottom | <percentage> | <length>'],
    ['visibility', 'Whether the box is drawn; a hidden box still takes its room', 'visible | hidden | collapse'],
    ['voice-family', 'Speech: voices to try, in order of preference', '[<specific-voice> | male | female | child], ...'],
    ['volume', 'Speech: loudness',
        '<number> | <percentage> | silent | x-soft | soft | medium | loud | x-loud'],
    ['white-space', 'How blanks and line breaks of the source are treated', 'normal | pre | nowrap | pre-wrap | pre-line'],
    ['widows', 'Fewest lines of a paragraph carried over to the top of a page', '<integer>'],
    ['width', 'Width of the content box', OFFSET],
    ['word-spacing', 'Extra room between words', 'normal | <length>'],
    ['z-index', 'Stacking order of positioned boxes', 'auto | <integer>'],
];

// Properties of speech style sheets that no current property list carries any more.
const SPEECH_ONLY = new Set(['azimuth', 'elevation', 'pitch', 'pitch-range', 'play-during', 'richness', 'speak-header',
    'speak-numeral', 'speak-punctuation', 'speech-rate', 'stress', 'voice-family', 'volume', 'cue', 'cue-after',
    'cue-before', 'pause', 'pause-after', 'pause-before', 'speak']);

function topics(table, allowInherit) {
    return table
        .map(([name, what, values]) => ({
            title: name,
            body: `${what}. Values: ${values}${allowInherit ? ' | inherit' : ''}`,
        }))
        .sort((a, b) => (a.title < b.title ? -1 : a.title > b.title ? 1 : 0));
}

// Refuses a property name that the public property list does not know and a name listed twice.
function check(knownProperties) {
    const problems = [];
    for (const [level, table] of [['CSS1', CSS1], ['CSS 2.1', CSS21]]) {
        const seen = new Set();
        for (const [name] of table) {
            if (seen.has(name)) problems.push(`${level}: ${name} listed twice`);
            seen.add(name);
            if (!knownProperties.has(name) && !SPEECH_ONLY.has(name)) problems.push(`${level}: unknown property ${name}`);
        }
    }
    return problems;
}

module.exports = {
    check,
    css1Topics: () => topics(CSS1, false),
    css21Topics: () => topics(CSS21, true),
    CSS1_COUNT: CSS1.length,
    CSS21_COUNT: CSS21.length,
};
