'use strict';
// The word lists of the language reference: language words, operators by category, event handler
// attributes and form controls.

const { compareNames } = require('./objects');

// Every reserved word of ECMAScript 2023 (those of strict mode included), the words with a meaning in
// some places only (as, async, from, get, meta, of, set, target), and the value-like globals arguments,
// Infinity, NaN and undefined. The same section is the editor's keyword list, so every entry is coloured.
const LENGUAJE = `
    arguments as async await break case catch class const continue debugger default delete do else enum
    export extends false finally for from function get if implements import in Infinity instanceof
    interface let meta NaN new null of package private protected public return set static super switch
    target this throw true try typeof undefined var void while with yield
`.split(/\s+/).filter(Boolean).sort(compareNames);

// Operator categories, each its own section. An operator never begins or ends with a blank, which the
// settings reader would trim away; "=" inside a value is fine (the key ends at the line's first "=").
const OPERATORS = {
    Arithmetic: ['+', '-', '*', '/', '%', '**', '++', '--'],
    Assignment: ['=', '+=', '-=', '*=', '/=', '%=', '**=', '<<=', '>>=', '>>>=', '&=', '^=', '|=', '&&=', '||=', '??='],
    Comparison: ['==', '!=', '===', '!==', '<', '<=', '>', '>='],
    Logical: ['&&', '||', '!', '??'],
    Bitwise: ['&', '|', '^', '~', '<<', '>>', '>>>'],
    Conditional: ['?:', '?.'],
    Keyword: ['await', 'delete', 'in', 'instanceof', 'new', 'typeof', 'void', 'yield', 'yield*'],
    Other: [',', '.', '...', '=>', '()', '[]'],
};

// The scriptable form controls, by the names scripts of every age have called them.
const CONTROL = `
    Button Checkbox FileUpload Form Hidden Image Option Password Radio Reset Select Submit Text Textarea
`.split(/\s+/).filter(Boolean);

// Event handler attributes: HTML's own list together with the handlers of the window, the document and
// elements in the object model (pointer, touch, animation and transition events come from there).
function eventos(htmlEventAttributes, objects) {
    const names = new Set(htmlEventAttributes);
    for (const object of ['window', 'document', 'HTMLElement', 'video']) {
        for (const member of objects.get(object) || []) {
            if (member.endsWith('#3')) names.add(member.slice(0, -2));
        }
    }
    return [...names].sort(compareNames);
}

module.exports = { LENGUAJE, OPERATORS, CONTROL, eventos };
